// The Calculate road down both extended types in one process: the
// processor's x87 long double and the software 80-bit type of every other
// platform. Same input as fuzz_road (separator byte, then six texts split on
// zero bytes); both roads must store the same bits in all twelve
// quantities, fail with the same kind and message, and print the same line.
#include "FuzzCheck.h"
#include "RoadOutcome.h"

#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

void Print(const char* road, const fuzz::RoadOutcome& outcome)
{
    std::fprintf(stderr, "%s road: %s '%s' line '%s'\n", road, outcome.failureKind.c_str(),
                 outcome.message.c_str(), outcome.resultLine.c_str());
    for (std::uint64_t bits : outcome.quantityBits)
        std::fprintf(stderr, " %016" PRIx64, bits);
    std::fprintf(stderr, "\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto [separator, texts] = fuzz::SplitRoadInput(data, size);

    const fuzz::RoadOutcome hardware = calc::RunRoadOutcome(separator, texts);
    const fuzz::RoadOutcome software = calc_soft::RunRoadOutcome(separator, texts);
    if (!(hardware == software)) {
        Print("x87", hardware);
        Print("software", software);
    }
    fuzz::Require(hardware == software, "the two extended types left different outcomes");
    fuzz::RequireArithmeticMode(true);
    return 0;
}
