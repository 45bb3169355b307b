// `ldfo-calc set`: a table of measured crystals in, their results, matched
// groups and a picture out.
#pragma once

namespace cli {

// argv[0] is "set". Returns the exit status: 0 every row a sound crystal,
// 1 some row not, 2 wrong usage or an unreadable table.
int RunSetCommand(int argc, const char* const* argv);

}  // namespace cli
