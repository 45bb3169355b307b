// `ldfo-calc filter`: a crystal ladder filter designed for the measured
// crystals of a table, and proven by simulating it.
#pragma once

namespace cli {

// argv[0] is "filter". Returns the exit status: 0 designed, 1 the design
// failed, 2 wrong usage or an unreadable table.
int RunFilterCommand(int argc, const char* const* argv);

}  // namespace cli
