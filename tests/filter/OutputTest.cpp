#include "CrystalGroups.h"
#include "cli/RunProgram.h"

#include "filter/DesignJson.h"
#include "filter/ResponsePlot.h"
#include "filter/Simulate.h"
#include "filter/SpiceNetlist.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace {

using filter::BandEdges;
using filter::FilterType;

filter::FilterDesign Design(const filter::Request& request, int poles, double c0, bool equal = false)
{
    const auto crystals = cases::Crystals(cases::Groups[equal ? 0 : 1], poles, c0);
    return std::get<filter::FilterDesign>(filter::DesignFilter(crystals, request, false));
}

TEST(FilterOutput, JsonHasTheAgreedShape)
{
    const filter::Request request{2400, FilterType::Butterworth, 0, BandEdges::ThreeDb, 500.0, {}};
    auto design = Design(request, 2, 0, true);
    design.ladder.crystals[0].id = "A \"1\"\\\n";
    const std::string json = filter::DesignJson(design);
    // Two equal crystals: neither mesh needs a tuning capacitor.
    const std::regex shape(
        R"(\{"crystals": \[\{"id": "A \\"1\\"\\\\\\u000a", "Ld_mH": 13\.715, "Cd_fF": [0-9.e-]+, "Fo_kHz": 8862\.1, "C0_pF": 0, "Rm_ohm": null, "loss_from": "none"\}, )"
        R"(\{"id": "2", "Ld_mH": 13\.715, "Cd_fF": [0-9.e-]+, "Fo_kHz": 8862\.1, "C0_pF": 0, "Rm_ohm": null, "loss_from": "none"\}\], )"
        R"("mesh_kHz": [0-9.]+, "coupling_pF": \[[0-9.]+\], "tuning_pF": \[(null|[0-9.]+), (null|[0-9.]+)\], )"
        R"("end_ohm": \[[0-9.]+, [0-9.]+\], "shunt_pF": \[[0-9.]+, [0-9.]+\], "source_ohm": 500, "load_ohm": 500, )"
        R"("design_bandwidth_Hz": 2400, "prototype": \{"g": \[1, [0-9.]+, [0-9.]+, 1\], "q": \[[0-9.]+, [0-9.]+\], "k": \[[0-9.]+\]\}, "simulated": \{"bandwidth_Hz": [0-9.]+, "centre_kHz": [0-9.]+, )"
        R"("ripple_dB": [0-9.e-]+, "loss_dB": [0-9.e-]+, "group_delay_us": \{"centre": [0-9.e-]+, "max": [0-9.e-]+, )"
        R"("variation": [0-9.e-]+\}\}\})");
    EXPECT_TRUE(std::regex_match(json, shape)) << json;
    EXPECT_NE(json.find("\"tuning_pF\": [null, null]"), std::string::npos) << json;
}

struct SpicePoint {
    int index;
    double gainDb;
};

std::vector<SpicePoint> SpicePrint(const std::string& out)
{
    std::vector<SpicePoint> points;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        int index;
        double hz, gain;
        if (std::sscanf(line.c_str(), "%d\t%lf\t%lf", &index, &hz, &gain) == 3)
            points.push_back({index, gain});
    }
    return points;
}

// ngspice, run on the netlist as written, must find our response at every
// point of its AC analysis (it prints six digits).
TEST(FilterOutput, NgspiceAgreesWithTheSimulator)
{
    if (std::system("command -v ngspice >/dev/null") != 0)
        GTEST_SKIP() << "ngspice is not installed";
    const filter::Request requests[] = {
        {2400, FilterType::Chebyshev, 0.5, BandEdges::ThreeDb, 600.0, 150000.0},
        {500, FilterType::Cohn, 0, BandEdges::ThreeDb, {}, {}},
        // Matched to a system: the capacitor across the filter, and across the system after a Cp.
        {2400, FilterType::Chebyshev, 0.1, BandEdges::ThreeDb, {}, 150000.0, 50.0},
        {2400, FilterType::Chebyshev, 0.5, BandEdges::ThreeDb, 500.0, {}, 600.0},
        // Six crystals, four meshes: the end meshes of two unequal, lossy ones in parallel.
        {2400, FilterType::Qer, 0, BandEdges::ThreeDb, 600.0, 150000.0},
    };
    for (const auto& request : requests) {
        const auto design = Design(request, 6, 4.2);
        char path[] = "/tmp/ldfo-filter-XXXXXX.cir";
        const int fd = mkstemps(path, 4);
        ASSERT_GE(fd, 0);
        close(fd);
        std::ofstream(path) << filter::SpiceNetlist(design, "test");
        const auto result =
            RunProgram("/bin/sh", {"-c", std::string("ngspice -b ") + path + " 2>/dev/null"});
        std::remove(path);
        const auto points = SpicePrint(result.out);
        ASSERT_EQ(points.size(), static_cast<std::size_t>(filter::SpicePoints)) << result.out;
        const auto& band = design.figures.threeDb;
        const double from = band.Centre() - band.Width(), to = band.Centre() + band.Width();
        for (const auto& [index, gain] : points) {
            const double hz = from + (to - from) * index / (filter::SpicePoints - 1);
            const double ours = -filter::InsertionLossDb(filter::MeshTransmission(design.circuit, hz));
            ASSERT_NEAR(gain, ours, 1e-4 + 1e-5 * std::abs(ours)) << "at " << hz << " Hz";
        }
    }
}

TEST(FilterOutput, PlotIsOneSvgWithTheMarks)
{
    const filter::Request request{2400, FilterType::Chebyshev, 0.1, BandEdges::ThreeDb, {}, {}};
    const auto svg = filter::ResponsePlotSvg(Design(request, 8, 3.5), 2400, "a <b> & c");
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("a &lt;b&gt; &amp; c"), std::string::npos);
    EXPECT_EQ(std::count(svg.begin(), svg.end(), '<') - std::count(svg.begin(), svg.end(), '>'), 0);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

}  // namespace
