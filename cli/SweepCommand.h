// ldfo-calc sweep: crystals from network-analyser sweeps.
#pragma once

namespace cli {

// argv[0] is "sweep". Returns the exit status.
int RunSweepCommand(int argc, const char* const* argv);

}  // namespace cli
