// The matching against brute force: every N-subset of small random sets,
// with ties in Fo, in Ld and in the rounded spread.
#include "sets/Matching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using sets::Candidate;
using sets::MatchedGroup;
using sets::MatchOptions;

// Chooses groups exactly as the rules say, by looking at every subset.
std::vector<MatchedGroup> BruteForce(const std::vector<Candidate>& candidates,
                                     const MatchOptions& options)
{
    std::vector<MatchedGroup> groups;
    std::vector<bool> taken(candidates.size(), false);
    const std::size_t n = options.groupSize;
    for (;;) {
        std::vector<std::size_t> left;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (!taken[i])
                left.push_back(i);
        }
        std::sort(left.begin(), left.end(),
                  [&](std::size_t a, std::size_t b) { return candidates[a].row < candidates[b].row; });
        if (left.size() < n)
            return groups;
        std::optional<MatchedGroup> best;
        std::vector<long> bestRows;
        std::vector<bool> chosen(left.size(), false);
        std::fill(chosen.begin(), chosen.begin() + n, true);  // lexicographic first
        do {
            std::vector<std::size_t> members;
            std::vector<long> rows;
            double foMin = 0, foMax = 0, ldMin = 0, ldMax = 0;
            for (std::size_t k = 0; k < left.size(); ++k) {
                if (!chosen[k])
                    continue;
                const auto& c = candidates[left[k]];
                if (members.empty()) {
                    foMin = foMax = c.Fo;
                    ldMin = ldMax = c.Ld;
                }
                foMin = std::min(foMin, c.Fo), foMax = std::max(foMax, c.Fo);
                ldMin = std::min(ldMin, c.Ld), ldMax = std::max(ldMax, c.Ld);
                members.push_back(left[k]);
                rows.push_back(c.row);
            }
            if (options.ldTolerancePercent
                && !sets::LdWithinTolerance(ldMin, ldMax, *options.ldTolerancePercent))
                continue;
            const double spread = sets::SpreadHz(foMin, foMax);
            if (!best || spread < best->spreadHz || (spread == best->spreadHz && rows < bestRows)) {
                best = MatchedGroup{members, spread};
                bestRows = rows;
            }
        } while (std::prev_permutation(chosen.begin(), chosen.end()));
        if (!best || (options.maxSpreadHz && best->spreadHz > *options.maxSpreadHz))
            return groups;
        for (const std::size_t member : best->members)
            taken[member] = true;
        groups.push_back(*best);
    }
}

TEST(Matching, AgreesWithBruteForceOnRandomSets)
{
    std::mt19937 random(20261216);
    int setsWithGroups = 0;
    for (int trial = 0; trial < 10000; ++trial) {
        const std::size_t count = 2 + random() % 11;
        // Few distinct values, so that ties are common; steps of 0.001 kHz
        // also make different pairs round to the same spread.
        const int foValues = 1 + random() % 8, ldValues = 1 + random() % 6;
        std::vector<Candidate> candidates;
        std::vector<long> rows(count);
        for (std::size_t i = 0; i < count; ++i)
            rows[i] = static_cast<long>(i + 1);
        std::shuffle(rows.begin(), rows.end(), random);
        for (std::size_t i = 0; i < count; ++i) {
            const double fo =
                8862.099 + 0.001 * (random() % foValues) + (random() % 3 == 0 ? 0.0005 : 0.0);
            const double ld = 13.5 + 0.1 * (random() % ldValues);
            candidates.push_back({rows[i], fo, ld});
        }
        MatchOptions options;
        options.groupSize = 2 + random() % 4;
        if (random() % 2)
            options.ldTolerancePercent = 0.5 * (random() % 6);
        if (random() % 3 == 0)
            options.maxSpreadHz = 0.5 * (random() % 8);
        SCOPED_TRACE("trial " + std::to_string(trial));
        const auto expected = BruteForce(candidates, options);
        const auto got = sets::MatchGroups(candidates, options);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t g = 0; g < got.size(); ++g) {
            EXPECT_EQ(got[g].members, expected[g].members) << "group " << g + 1;
            EXPECT_EQ(got[g].spreadHz, expected[g].spreadHz);
        }
        setsWithGroups += !got.empty();
    }
    EXPECT_GT(setsWithGroups, 3000);
}

TEST(Matching, BestGroupNeedNotBeContiguousInFo)
{
    // Rows 2 and 4 lie between 1 and 3 in Fo but far off in Ld.
    const std::vector<Candidate> candidates{
        {1, 8000.000, 10.0}, {2, 8000.001, 12.0}, {3, 8000.003, 10.1},
        {4, 8000.002, 12.5}, {5, 8000.010, 10.0},
    };
    MatchOptions options;
    options.groupSize = 3;
    options.ldTolerancePercent = 2;
    const auto groups = sets::MatchGroups(candidates, options);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].members, (std::vector<std::size_t>{0, 2, 4}));
    EXPECT_EQ(groups[0].spreadHz, sets::SpreadHz(8000.000, 8000.010));
}

TEST(Matching, StopsAtTheLimits)
{
    const std::vector<Candidate> candidates{
        {1, 8000.0, 10}, {2, 8000.001, 10}, {3, 8000.1, 10}, {4, 8000.2, 10}, {5, 8000.3, 10}};
    MatchOptions options;
    options.groupSize = 2;
    EXPECT_EQ(sets::MatchGroups(candidates, options).size(), 2u) << "one crystal is left over";
    options.maxSpreadHz = 50;
    const auto groups = sets::MatchGroups(candidates, options);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].members, (std::vector<std::size_t>{0, 1}));
    options.groupSize = 6;
    EXPECT_TRUE(sets::MatchGroups(candidates, options).empty());
}

}  // namespace
