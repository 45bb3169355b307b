#!/usr/bin/python3
"""An independent reckoning of the general number format's golden table
(FormatCases in tests/calc/GeneralFormatTest.cpp), with Python's decimal
module: the double's exact decimal value, rounded half away from zero to P
significant digits; fixed notation while the rounded number's decimal
exponent (d.ddd x 10^e) lies in -4 .. P-1, else mantissa "E" exponent; trailing
zeros dropped; "," as the separator. Zero, infinities and NaNs are not
reckoned here.

    format_reference.py GeneralFormatTest.cpp   checks every finite row
"""
import re
import sys
from decimal import ROUND_HALF_UP, Decimal


def general(value, digits):
    if value == 0:
        return "0"
    exact = Decimal(value)
    exponent = exact.adjusted()
    rounded = exact.scaleb(-exponent).quantize(Decimal(1).scaleb(1 - digits), rounding=ROUND_HALF_UP)
    rounded = rounded.scaleb(exponent)
    exponent = rounded.adjusted()  # 9999.6 at 4 digits is 1E4
    if -4 <= exponent < digits:
        text = format(rounded.normalize(), "f")
    else:
        text = format(rounded.scaleb(-exponent).normalize(), "f") + "E" + str(exponent)
    return text.replace(".", ",")


def main(test_path):
    with open(test_path) as source:
        rows = re.findall(r'\{(-?[0-9.]+(?:e[+-]?[0-9]+)?), "([^"]+)", "([^"]+)"\}', source.read())
    wrong = 0
    for value, four, seven in rows:
        for digits, want in ((4, four), (7, seven)):
            got = general(float(value), digits)
            if got != want:
                wrong += 1
                print(f"{value} at {digits} digits: the table has {want!r}, the reckoning gives {got!r}")
    print(f"{len(rows)} rows, {wrong} disagree")
    return wrong == 0 and len(rows) > 0


if __name__ == "__main__":
    sys.exit(0 if main(sys.argv[1]) else 1)
