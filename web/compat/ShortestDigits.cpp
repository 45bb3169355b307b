// The shortest digits of a double, from the script engine (ShortestDouble.h).
// Linked into each module itself: nothing calls for it by name, so an
// archive would leave it out.
#include <emscripten.h>

// The fewest digits of a finite magnitude > 0 that read back to it, and of
// those the nearest, ties to the even one, as std::to_chars chooses: written
// at `out` (at most 17 and a NUL); returns the power of ten of the first.
//  - toExponential() has the fewest digits that read back, but its last
//    digit is not pinned down;
//  - toExponential(n) is the nearest decimal of n + 1 digits, the larger
//    one when halfway;
//  - Number() reads up to 20 digits to the nearest double.
// Halfway cases are settled exactly, with BigInt (called by name: the
// build's script tools predate its literals).
// clang-format off
EM_JS(int, ldfo_shortest_digits, (double magnitude, char* out), {
  function parts(text) {
    const at = text.indexOf("e");
    return { digits: text.slice(0, at).replace(".", ""), exponent: Number(text.slice(at + 1)) };
  }
  const fewest = parts(magnitude.toExponential());
  const count = fewest.digits.length;
  let chosen = fewest;
  const nearest = parts(magnitude.toExponential(count - 1));
  if (Number(nearest.digits + "e" + (nearest.exponent - count + 1)) === magnitude) {
    chosen = nearest;
    const last = nearest.digits.charCodeAt(count - 1) - 48;
    if (last % 2 === 1) {
      const lower = nearest.digits.slice(0, count - 1) + String(last - 1);
      const power = nearest.exponent - count + 1;
      if (Number(lower + "e" + power) === magnitude) {
        // Both read back: the even one when the magnitude is exactly halfway.
        const big = BigInt;
        const bits = new BigUint64Array(new Float64Array([magnitude]).buffer)[0];
        const biased = Number((bits >> big(52)) & big(0x7ff));
        const fraction = bits & ((big(1) << big(52)) - big(1));
        const mantissa = biased === 0 ? fraction : fraction | (big(1) << big(52));
        const two = biased === 0 ? -1074 : biased - 1075;
        const ten = power - 1;
        const half = big(lower + "5");
        const left = half * big(10) ** big(Math.max(ten, 0)) * big(2) ** big(Math.max(-two, 0));
        const right = mantissa * big(2) ** big(Math.max(two, 0)) * big(10) ** big(Math.max(-ten, 0));
        if (left === right)
          chosen = { digits: lower, exponent: nearest.exponent };
      }
    }
  }
  for (let i = 0; i < chosen.digits.length; ++i)
    HEAPU8[out + i] = chosen.digits.charCodeAt(i);
  HEAPU8[out + chosen.digits.length] = 0;
  return chosen.exponent;
});
// clang-format on
