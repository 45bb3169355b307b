// The one type every extended step of the calculation computes in: the
// 80-bit format with a 64-bit significand and the x87 exponent range,
// rounding to nearest with ties to even.
//
// Where long double is that format (x86) it is the processor's type. Everywhere
// else (64-bit ARM, WebAssembly, or x86 built with LDFO_SOFT_EXTENDED) it is
// Boost.Multiprecision's binary float with the same significand and exponent
// range; its +, -, *, / and square root round correctly, as the x87 does.
// The one difference: it has no subnormals. A value only an extended
// subnormal could hold arises nowhere but at the end of the number text's
// scaling, and is stored as zero either way.
#pragma once

#include <cfloat>
#include <cstdint>

#if !defined(LDFO_SOFT_EXTENDED) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384                        \
    && LDBL_MIN_EXP == -16381
#define LDFO_HARDWARE_EXTENDED 1
#include <cmath>
#else
#define LDFO_HARDWARE_EXTENDED 0
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/version.hpp>
// Boost 1.74, Debian 12's default, rounds a difference whose operands lie
// exactly 65 binades apart one unit too small when the larger one's
// significand is odd (Boost.Multiprecision issue 251); 1.81 does not.
static_assert(BOOST_VERSION >= 108100, "the software extended type needs Boost 1.81 or later");
#endif

namespace calc {

#if LDFO_HARDWARE_EXTENDED

using Extended = long double;

inline bool IsInfinite(Extended x) { return std::isinf(x); }
inline bool HasSignBit(Extended x) { return std::signbit(x); }
inline Extended Sqrt(Extended x) { return std::sqrt(x); }
inline double ToDouble(Extended x) { return static_cast<double>(x); }

// A constant written in decimal, rounded once to extended by the compiler.
#define LDFO_EXTENDED_CONSTANT constexpr
#define LDFO_EXTENDED(decimal) decimal##L

#else

using Extended = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2, void, std::int16_t,
                                         -16382, 16383>,
    boost::multiprecision::et_off>;

inline bool IsInfinite(const Extended& x) { return boost::multiprecision::isinf(x); }
inline bool HasSignBit(const Extended& x) { return boost::multiprecision::signbit(x) != 0; }
inline Extended Sqrt(const Extended& x) { return boost::multiprecision::sqrt(x); }
// Rounds once, to nearest with ties to even, to a subnormal or zero below the
// double range and to an infinity above it.
inline double ToDouble(const Extended& x) { return static_cast<double>(x); }

// A constant written in decimal, rounded once to extended when the program
// starts; the library reads decimal text correctly rounded.
#define LDFO_EXTENDED_CONSTANT const
#define LDFO_EXTENDED(decimal) ::calc::Extended(#decimal)

#endif

}  // namespace calc
