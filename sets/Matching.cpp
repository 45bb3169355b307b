// How the optimum is found.
//
// Sort the crystals by Fo. A group whose lowest member sits at sorted
// position i lies inside the window of the crystals from i up to some
// spread s; rounding in double keeps the spread monotone in both ends, so
// every N-subset of that window that meets the Ld tolerance has a spread of
// at most s. For each start i the key is (s_i, L_i): s_i the smallest window
// spread at which the window holds a counting N-subset, L_i the smallest
// sorted row list among the counting N-subsets of that window. The best
// group is the one of the smallest key, ties included: every group of the
// optimal spread lies in the window of its lowest member.
//
// Within a window, the Ld tolerance is monotone too (a higher minimum can
// only help), so the counting subsets are exactly the N-subsets of the
// ranges [Ld_a, largest Ld within tolerance of Ld_a] of the window's Ld
// values; the smallest row list of a range is its N smallest rows.
//
// Keys only grow as crystals are taken away. A heap holds, per start, its
// exact key or a lower bound (a scan cut off a little beyond the spread of
// the heap's top). An exact key is still exact when nothing inside its scanned window
// was taken since; a Fenwick tree of taken positions tells. The top of the
// heap, exact and current, is the next group. Cost: sorting, then for each
// start a window scan of O(w^2) for a window of w crystals, and again for
// the starts whose window lost a crystal, each with a heap step of
// O(log M); w is the number of crystals a window needs before it holds a
// group, which stays near N for real sets, so the whole grows as M log M.
#include "Matching.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace sets {

double SpreadHz(double foMin, double foMax) { return (foMax - foMin) * 1000; }

bool LdWithinTolerance(double ldMin, double ldMax, double percent)
{
    return (ldMax - ldMin) / ldMin * 100 <= percent;
}

namespace {

constexpr double Infinite = std::numeric_limits<double>::infinity();

class Fenwick {
public:
    explicit Fenwick(std::size_t size) : tree_(size + 1, 0) {}
    void Add(std::size_t at)
    {
        for (std::size_t i = at + 1; i < tree_.size(); i += i & -i)
            ++tree_[i];
    }
    long Prefix(std::size_t end) const  // positions [0, end)
    {
        long sum = 0;
        for (std::size_t i = end; i > 0; i -= i & -i)
            sum += tree_[i];
        return sum;
    }
    long Range(std::size_t first, std::size_t last) const { return Prefix(last + 1) - Prefix(first); }

private:
    std::vector<long> tree_;
};

struct Entry {
    double spread;
    std::vector<long> rows;  // empty for a lower bound, which then sorts first
    std::size_t start;
    std::size_t last;                  // last position scanned
    long takenInWindow;                // taken positions in [start, last] when computed
    std::vector<std::size_t> members;  // positions, for an exact key

    bool Exact() const { return !rows.empty(); }
};

struct Later {
    bool operator()(const Entry& a, const Entry& b) const
    {
        if (a.spread != b.spread)
            return a.spread > b.spread;
        return b.rows < a.rows;
    }
};

class Matcher {
public:
    Matcher(const std::vector<Candidate>& candidates, const MatchOptions& options)
        : candidates_(candidates), options_(options), taken_(candidates.size())
    {
        order_.resize(candidates.size());
        std::iota(order_.begin(), order_.end(), std::size_t(0));
        std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            if (candidates[a].Fo != candidates[b].Fo)
                return candidates[a].Fo < candidates[b].Fo;
            return candidates[a].row < candidates[b].row;
        });
        const std::size_t count = order_.size();
        sorted_.reserve(count);
        for (const std::size_t i : order_)
            sorted_.push_back(candidates[i]);
        next_.resize(count);
        previous_.resize(count);
        for (std::size_t p = 0; p < count; ++p) {
            next_[p] = p + 1;
            previous_[p] = p == 0 ? NoPosition : p - 1;
        }
        isTaken_.assign(count, false);
        left_ = count;
    }

    std::vector<MatchedGroup> Run()
    {
        std::vector<MatchedGroup> groups;
        const std::size_t n = options_.groupSize;
        if (n < 2 || order_.size() < n)
            return groups;
        double bestSoFar = Infinite;
        for (std::size_t p = 0; p < order_.size(); ++p) {
            auto entry = Compute(p, bestSoFar);
            if (entry) {
                if (entry->Exact())
                    bestSoFar = std::min(bestSoFar, entry->spread);
                Push(std::move(*entry));
            }
        }
        while (left_ >= n && !heap_.empty()) {
            std::pop_heap(heap_.begin(), heap_.end(), Later());
            Entry top = std::move(heap_.back());
            heap_.pop_back();
            if (isTaken_[top.start])
                continue;
            if (top.Exact() && taken_.Range(top.start, top.last) == top.takenInWindow) {
                groups.push_back(Take(top));
                // The start need not be a member; its old key bounds its next.
                if (!isTaken_[top.start])
                    Push(Entry{top.spread, {}, top.start, top.start, 0, {}});
                continue;
            }
            // Any bound is right; a little beyond the next key saves scans.
            const double bound = heap_.empty() ? Infinite : 2 * heap_.front().spread;
            if (auto entry = Compute(top.start, bound))
                Push(std::move(*entry));
        }
        return groups;
    }

private:
    double FoAt(std::size_t p) const { return sorted_[p].Fo; }
    double LdAt(std::size_t p) const { return sorted_[p].Ld; }
    long RowAt(std::size_t p) const { return sorted_[p].row; }

    bool Within(double ldMin, double ldMax) const
    {
        return !options_.ldTolerancePercent
            || LdWithinTolerance(ldMin, ldMax, *options_.ldTolerancePercent);
    }

    // The largest index b >= a of the Ld-sorted window within tolerance of
    // its element a, for every a (monotone, so one sweep).
    std::vector<std::size_t> RangeEnds(const std::vector<std::size_t>& byLd) const
    {
        std::vector<std::size_t> ends(byLd.size());
        std::size_t b = 0;
        for (std::size_t a = 0; a < byLd.size(); ++a) {
            b = std::max(b, a);
            while (b + 1 < byLd.size() && Within(LdAt(byLd[a]), LdAt(byLd[b + 1])))
                ++b;
            ends[a] = b;
        }
        return ends;
    }

    bool HoldsGroup(const std::vector<std::size_t>& byLd) const
    {
        const std::size_t n = options_.groupSize;
        if (byLd.size() < n)
            return false;
        if (!options_.ldTolerancePercent)
            return true;
        // Some run of n consecutive Ld values within tolerance.
        for (std::size_t a = 0; a + n <= byLd.size(); ++a) {
            if (Within(LdAt(byLd[a]), LdAt(byLd[a + n - 1])))
                return true;
        }
        return false;
    }

    // The smallest sorted row list among the window's counting N-subsets.
    void SmallestRows(const std::vector<std::size_t>& byLd, Entry& entry) const
    {
        const std::size_t n = options_.groupSize;
        const auto ends = RangeEnds(byLd);
        std::vector<std::size_t> range;
        for (std::size_t a = 0; a < byLd.size(); ++a) {
            // A range from the first of equal Ld values holds the others.
            if (a > 0 && LdAt(byLd[a - 1]) == LdAt(byLd[a]))
                continue;
            if (ends[a] - a + 1 < n)
                continue;
            range.assign(byLd.begin() + a, byLd.begin() + ends[a] + 1);
            std::partial_sort(range.begin(), range.begin() + n, range.end(),
                              [&](std::size_t x, std::size_t y) { return RowAt(x) < RowAt(y); });
            range.resize(n);
            std::vector<long> rows(n);
            for (std::size_t k = 0; k < n; ++k)
                rows[k] = RowAt(range[k]);
            if (entry.rows.empty() || rows < entry.rows) {
                entry.rows = std::move(rows);
                entry.members = range;
            }
        }
    }

    // The key of start p, or a lower bound when its window passes `bound`;
    // nothing when no group can ever start there.
    std::optional<Entry> Compute(std::size_t p, double bound) const
    {
        const double limit = options_.maxSpreadHz.value_or(Infinite);
        bound = std::min(bound, limit);
        const std::size_t end = order_.size();
        std::vector<std::size_t>& byLd = window_;  // the window, sorted by Ld
        byLd.clear();
        std::size_t q = p;
        std::size_t last = p;
        while (q != end) {
            const double spread = SpreadHz(FoAt(p), FoAt(q));
            if (spread > bound) {
                if (spread > limit)
                    return std::nullopt;
                return Entry{spread, {}, p, last, taken_.Range(p, last), {}};
            }
            // Everything at this spread joins at once.
            while (q != end && SpreadHz(FoAt(p), FoAt(q)) == spread) {
                const auto at =
                    std::upper_bound(byLd.begin(), byLd.end(), q,
                                     [&](std::size_t x, std::size_t y) { return LdAt(x) < LdAt(y); });
                byLd.insert(at, q);
                last = q;
                q = next_[q];
            }
            if (HoldsGroup(byLd)) {
                Entry entry{spread, {}, p, last, taken_.Range(p, last), {}};
                SmallestRows(byLd, entry);
                return entry;
            }
        }
        return std::nullopt;
    }

    MatchedGroup Take(const Entry& entry)
    {
        MatchedGroup group{{}, entry.spread};
        for (const std::size_t p : entry.members) {
            group.members.push_back(order_[p]);
            isTaken_[p] = true;
            taken_.Add(p);
            --left_;
            Unlink(p);
        }
        std::sort(group.members.begin(), group.members.end(),
                  [&](std::size_t a, std::size_t b) { return candidates_[a].row < candidates_[b].row; });
        return group;
    }

    // Takes position p out of the list of those left.
    void Unlink(std::size_t p)
    {
        const std::size_t before = previous_[p], after = next_[p];
        if (before != NoPosition)
            next_[before] = after;
        if (after != order_.size())
            previous_[after] = before;
    }

    static constexpr std::size_t NoPosition = std::numeric_limits<std::size_t>::max();

    const std::vector<Candidate>& candidates_;
    MatchOptions options_;
    std::vector<std::size_t> order_;     // sorted position -> candidate
    std::vector<Candidate> sorted_;      // the candidates in that order, for scans that stay in cache
    std::vector<std::size_t> next_;      // next position not taken
    std::vector<std::size_t> previous_;  // previous one, or NoPosition
    mutable std::vector<std::size_t> window_;  // scratch of Compute
    std::vector<bool> isTaken_;
    Fenwick taken_;
    std::size_t left_ = 0;
    void Push(Entry entry)
    {
        heap_.push_back(std::move(entry));
        std::push_heap(heap_.begin(), heap_.end(), Later());
    }

    std::vector<Entry> heap_;  // a heap under Later: the smallest key in front
};

}  // namespace

std::vector<MatchedGroup> MatchGroups(const std::vector<Candidate>& candidates,
                                      const MatchOptions& options)
{
    return Matcher(candidates, options).Run();
}

}  // namespace sets
