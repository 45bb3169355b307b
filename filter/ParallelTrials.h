// Independent pieces of work spread over the machine's cores. Each index
// runs once and writes only its own result, so the outcome does not depend
// on the threads; without threads (one core, a build without them, or
// threads that cannot start) the work runs in order on the caller's.
#pragma once

#include <cstddef>
#include <functional>

namespace filter {

void ForEachIndex(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace filter
