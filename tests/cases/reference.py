#!/usr/bin/python3
"""An independent reckoning of the golden quantities in CrystalCases.h.

Every operation is done exactly in rationals and then rounded to nearest,
ties to even, at 64 significand bits (80-bit extended), and every store at
53 bits (double), in the grouping the calculation uses. The field texts go
text -> extended -> double, as a field's do. Nothing here shares code with
calc/; exponent range limits (subnormals, overflow) are not modelled, so
only cases whose values stay in the normal range are printed.

    reference.py                 prints each case's six derived quantities
                                 as the shortest text that reads back
    reference.py CrystalCases.h  checks the table's values against them
"""
import re
import sys
from fractions import Fraction
from math import isqrt


def rounded(x, bits):
    """x rounded to nearest, ties to even, with `bits` significand bits."""
    if x == 0:
        return Fraction(0)
    sign = -1 if x < 0 else 1
    x = abs(x)
    exponent = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** exponent > x:
        exponent -= 1
    scale = Fraction(2) ** (bits - 1 - exponent)  # x * scale lies in [2^(bits-1), 2^bits)
    scaled = x * scale
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return sign * whole / scale


def ext(x):
    return rounded(x, 64)


def store(x):
    return rounded(x, 53)


def ext_sqrt(x):
    """The square root of x rounded to extended: from 64 + 64 exact bits."""
    shift = 256
    root = Fraction(isqrt(x.numerator * 2 ** (2 * shift) // x.denominator), 2 ** shift)
    return ext(root)


def field(text):
    return store(ext(Fraction(text)))


TWO_PI = ext(Fraction("6.28318530716"))
TWO_PI_SQUARED = ext(TWO_PI * TWO_PI)


def crystal(c1, c2, c3, cs, f1, f2):
    one = Fraction(1)
    cl1 = store(ext(ext(one / ext(ext(one / c2) + ext(one / c3))) + cs))
    cl2 = store(ext(ext(one / ext(ext(ext(one / c1) + ext(one / c2)) + ext(one / c3))) + cs))
    numerator = ext(ext(cl1 * cl2) * ext(ext(f2 * f2) - ext(f1 * f1)))
    denominator = ext(ext(ext(f1 * f1) * cl1) - ext(ext(f2 * f2) * cl2))
    cd = store(ext(numerator / denominator))
    ce1 = store(ext(ext(cl1 * cd) / ext(cl1 + cd)))
    ld = store(ext(Fraction(1000000000) / ext(ext(ext(TWO_PI_SQUARED * f1) * f1) * ce1)))
    fo = store(ext(Fraction(1000000) / ext(ext_sqrt(ext(ext(1000 * cd) * ld)) * TWO_PI)))
    return cl1, cl2, cd, ce1, ld, fo


def shortest(x):
    return repr(float(x))  # exact: x is a double


DEFAULTS = ("22", "820", "330", "6.3", "8862.531", "8866.043")
CASES = {
    "Defaults": DEFAULTS,
    "FrequenciesSwapped": DEFAULTS[:4] + (DEFAULTS[5], DEFAULTS[4]),
    "F2Zero": DEFAULTS[:5] + ("0",),
}

def check(table_path):
    with open(table_path) as table:
        rows = dict(re.findall(r'\{"(\w+)",[^{}]*DerivedValues\{([^}]*)\}', table.read()))
    wrong = 0
    for name, texts in CASES.items():
        want = " ".join(shortest(value) for value in crystal(*(field(text) for text in texts)))
        have = " ".join(float(text).__repr__() for text in rows.get(name, "").replace(",", " ").split())
        if have != want:
            wrong += 1
            print(f"{name}: the table has {have or 'nothing'}, the reckoning gives {want}")
    print(f"{len(CASES) - wrong} of {len(CASES)} cases agree")
    return wrong == 0


if __name__ == "__main__":
    if len(sys.argv) > 1:
        sys.exit(0 if check(sys.argv[1]) else 1)
    for name, texts in CASES.items():
        values = crystal(*(field(text) for text in texts))
        print(name, " ".join(shortest(value) for value in values))
