// The lowpass prototype of a coupled-resonator ladder: the g values of the
// classic tables or computed (ComputedPrototypes.h), and from them the end
// q's and the couplings k.
#pragma once

#include <vector>

namespace filter {

enum class FilterType { Chebyshev, Butterworth, Cohn, Qer, Gaussian, Bessel, Legendre };

// The name --type gives it: "chebyshev", "butterworth", ...
const char* FilterTypeName(FilterType type);
inline constexpr FilterType AllFilterTypes[] = {
    FilterType::Chebyshev, FilterType::Butterworth, FilterType::Cohn,    FilterType::Qer,
    FilterType::Gaussian,  FilterType::Bessel,      FilterType::Legendre};

// The types computed by the ladder synthesis, for 2 to 12 poles.
bool IsComputed(FilterType type);
// The types whose lossless response has no ripple.
bool IsMonotonic(FilterType type);

// Which band the design bandwidth means: the 3 dB band (as in Zverev's k/q
// tables) or the band between the ripple edges (as in the g-value tables).
enum class BandEdges { ThreeDb, Ripple };

// g0 ... g(n+1), normalised to the band edge at 1 rad/s.
std::vector<double> ButterworthG(int poles);
std::vector<double> ChebyshevG(int poles, double rippleDb);

// sinh(asinh(1/eps) / n): the Chebyshev poles lie at
// -gamma sin((2k-1) pi / 2n) + j sqrt(1 + gamma^2) cos((2k-1) pi / 2n).
double ChebyshevGamma(int poles, double rippleDb);

// The Chebyshev lowpass's half-power frequency relative to its ripple edge:
// cosh(acosh(1/eps)/n).
double HalfPowerWidth(int poles, double rippleDb);

struct Couplings {
    double q1 = 0;
    double qn = 0;
    std::vector<double> k;  // k(i,i+1), n - 1 values
};

// q1 = g0 g1, qn = gn g(n+1), k = 1/sqrt(gi g(i+1)); for Cohn's equal
// coupling k = 2^(1/n)/2 and q = 1/k; for QER those of QerPrototype.h. With BandEdges::ThreeDb a
// Chebyshev design is rescaled to its half-power band (q W3, k / W3).
Couplings PrototypeCouplings(FilterType type, int poles, double rippleDb, BandEdges edges);

// The couplings of g values, and the g values (g0 = 1) that give couplings.
Couplings CouplingsOf(const std::vector<double>& g);
std::vector<double> GValuesOf(const Couplings& couplings);

// g0 ... g(n+1) of any type, normalised to the 3 dB band (Cohn's and QER's
// from their couplings).
std::vector<double> ThreeDbG(FilterType type, int poles, double rippleDb);

// A design's prototype as it reports it: g values and couplings, both
// normalised to the 3 dB band.
struct PrototypeValues {
    std::vector<double> g;
    Couplings couplings;
};

PrototypeValues ThreeDbPrototype(FilterType type, int poles, double rippleDb);

}  // namespace filter
