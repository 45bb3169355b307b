#include "MatchingReport.h"

#include "JsonText.h"
#include "Shortest.h"

namespace filter {

namespace {

struct Inductor {
    std::string name;
    const LNetwork* network;
};

std::vector<Inductor> Inductors(const Ladder& ladder)
{
    std::vector<Inductor> inductors;
    for (int end = 0; ladder.system && end < 2; ++end) {
        if (const auto& network = ladder.system->network[end])
            inductors.push_back({"LM" + std::to_string(end + 1), &*network});
    }
    return inductors;
}

}  // namespace

std::string MatchingTable(const Ladder& ladder)
{
    if (!ladder.system)
        return "";
    const SystemMatch& match = *ladder.system;
    std::vector<Row> rows{{"matching", "R_ohm", "CM_pF", "CM_across", "LM_uH", "LM_ohm_at_fd"}};
    for (int end = 0; end < 2; ++end) {
        const std::string port = "port " + std::to_string(end + 1);
        const std::string r = Shortest(match.endOhm[end]);
        if (const auto& network = match.network[end])
            rows.push_back({port, r, Shortest(network->capacitance * 1e12),
                            network->capacitorAtFilter ? "filter" : "system",
                            Shortest(network->inductance * 1e6),
                            Shortest(InductorReactance(*network, ladder.meshHz))});
        else
            rows.push_back({port, r, "none", "", "none", "",
                            "within " + Shortest(MatchedWithin * 100) + " % of "
                                + Shortest(match.systemOhm) + " Ω: no network"});
    }
    return Columns(rows) + '\n';
}

std::vector<Row> MatchingRows(const Ladder& ladder)
{
    if (!ladder.system)
        return {};
    return {
        {"system", Shortest(ladder.system->systemOhm) + " Ω, each end matched at fd (matching, above)"}};
}

std::string MatchingJson(const Ladder& ladder)
{
    if (!ladder.system)
        return "null";
    const SystemMatch& match = *ladder.system;
    const auto end = [&](int i) {
        const auto& network = match.network[i];
        const std::string r = "{\"end_ohm\": " + Shortest(match.endOhm[i]);
        if (!network)
            return r
                + ", \"C_pF\": null, \"L_uH\": null, \"reactance_ohm\": null, \"capacitor_across\": "
                  "null}";
        return r + ", \"C_pF\": " + Shortest(network->capacitance * 1e12)
            + ", \"L_uH\": " + Shortest(network->inductance * 1e6) + ", \"reactance_ohm\": "
            + Shortest(InductorReactance(*network, ladder.meshHz)) + ", \"capacitor_across\": "
            + JsonText(network->capacitorAtFilter ? "filter" : "system") + '}';
    };
    return "{\"system_ohm\": " + Shortest(match.systemOhm) + ", \"ends\": [" + end(0) + ", " + end(1)
        + "]}";
}

std::string InductorsText(const Ladder& ladder)
{
    std::string text;
    for (const auto& [name, network] : Inductors(ladder))
        text += (text.empty() ? "" : ", ") + name + " " + Shortest(network->inductance * 1e6) + " µH ("
            + Shortest(InductorReactance(*network, ladder.meshHz)) + " Ω at fd)";
    return text;
}

std::string InductorsJson(const Ladder& ladder)
{
    return List(Inductors(ladder), [&](const Inductor& inductor) {
        return "{\"name\": " + JsonText(inductor.name)
            + ", \"L_uH\": " + Shortest(inductor.network->inductance * 1e6) + ", \"reactance_ohm\": "
            + Shortest(InductorReactance(*inductor.network, ladder.meshHz)) + '}';
    });
}

}  // namespace filter
