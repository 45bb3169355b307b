// Elementary functions that give the same bits on every IEEE-754 platform.
//
// The C libraries' exp, log, sin, ... are each a little different (glibc
// and musl disagree in the last bit of log10 for one argument in twenty),
// so a figure computed with them reads differently in the browser page
// than from the command. These are written with only + - * / sqrt, frexp,
// ldexp, floor and integer operations, which IEEE-754 defines exactly, so
// the page and the command agree to the bit. Compile without contraction
// (calc/ sets -ffp-contract=off for its users).
//
// Accuracy against the true value, measured on random arguments
// (tests/calc/PortableMathTest.cpp):
//   Exp, Log, Log10, Sin (|x| <= 2^18 pi, NaN beyond)   within 1 ulp
//   Expm1, Log1p                                       within 3 ulp
//   Sinh, Cosh, Tanh, Acosh                            within 4 ulp
//   Hypot (never overflows)                            within 2 ulp
//   Atan2 (the angle of (x, y) in [-pi, pi])           within 4 ulp
//   Pow(a, b), a > 0, as Exp(b Log a)                  within 5 ulp for
//                        |b log a| <= 2.5; the error grows with |b log a|
//   Pow10(k) and Pow(10, k), |k| <= 22                 correctly rounded
//                        (exact for k >= 0); beyond, k/22 roundings
// Log10 of the double nearest a power of ten 1e-22 ... 1e22 is exactly
// its integer exponent.
#pragma once

namespace calc::portable {

double Exp(double x);
double Expm1(double x);  // e^x - 1, accurate near 0
double Log(double x);
double Log1p(double x);  // log(1 + x), accurate near 0
double Log10(double x);
double Pow(double base, double exponent);
double Pow10(int exponent);
double Sin(double x);
double Sinh(double x);
double Cosh(double x);
double Tanh(double x);
double Acosh(double x);
double Hypot(double a, double b);
double Atan2(double y, double x);

}  // namespace calc::portable
