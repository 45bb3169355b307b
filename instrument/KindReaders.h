// The reader of each kind of file, behind ReadPoints (FilePoints.cpp).
#pragma once

#include "FilePoints.h"

#include <optional>
#include <string_view>
#include <variant>

namespace instrument {

using PointsRead = std::variant<PointsEnd, FileProblem>;

// portsNamed: the count a *.s1p or *.s2p name gives.
PointsRead ReadTouchstoneOne(std::string_view bytes, std::optional<int> portsNamed, PointReceiver& receiver);
PointsRead ReadTouchstoneTwo(std::string_view bytes, PointReceiver& receiver);
PointsRead ReadCsv(std::string_view bytes, PointReceiver& receiver);

}  // namespace instrument
