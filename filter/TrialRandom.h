// The random numbers of one Monte Carlo trial, the same on every machine and
// whatever thread runs it: a SplitMix64 stream whose start is
// mix(mix(seed) + trial), each draw mix(state += 0x9E3779B97F4A7C15), and a
// uniform double in [0, 1) from its top 53 bits (bits >> 11) · 2^-53.
#pragma once

#include <cstdint>

namespace filter {

class TrialRandom {
public:
    TrialRandom(std::uint64_t seed, std::uint64_t trial) : state_(Mix(Mix(seed) + trial)) {}

    double Uniform() { return static_cast<double>(Mix(state_ += Golden) >> 11) * 0x1.0p-53; }

    // Uniform in [-half, half).
    double Within(double half) { return (2 * Uniform() - 1) * half; }

private:
    static constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15u;

    static std::uint64_t Mix(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace filter
