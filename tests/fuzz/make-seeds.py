#!/usr/bin/python3
"""Writes the seed corpora: the edge cases of the number text, the crystal
calculation and the general number format. Run from anywhere; it rewrites
corpus/ next to it."""
import math
import pathlib
import shutil
import struct

here = pathlib.Path(__file__).resolve().parent

number_texts = {
    "c2": b"820", "cs-comma": b"6,3", "cs-point": b"6.3", "f1": b"8862,531",
    "two-points": b"1.5.5", "two-commas": b"1,5,5", "thousands": b"1,000.5",
    "empty": b"", "lead-space": b" 22", "trail-space": b"22 ", "spaces-around": b" -5 ",
    "inner-space": b"2 2", "space-after-sign": b"- 5", "tab": b"\t22", "no-break-space": b"\xa022",
    "plus": b"+5", "minus": b"-5", "sign-only": b"+", "two-signs": b"+-5", "double-minus": b"--5",
    "point-only": b".", "comma-only": b",", "point-five": b".5", "five-point": b"5.",
    "exp": b"1e3", "exp-capital": b"1E3", "exp-plus": b"1e+3", "exp-minus": b"1e-3",
    "exp-empty": b"1e", "exp-sign-only": b"1e-", "exp-no-mantissa": b"e3", "exp-point": b".e3",
    "exp-fraction": b"1.5e3", "exp-with-point": b"1e3.5", "space-before-exp": b"1 e3",
    "space-after-exp": b"1e 3", "hex": b"0x10", "word": b"abc", "inf-word": b"INF",
    "exp-leading-zeros": b"1e0005", "exp-308": b"1e308", "exp-309": b"1e309", "exp-500": b"1e500",
    "exp-4932": b"1e4932", "exp-4933": b"1e4933", "exp-4999": b"1e4999", "exp-5000": b"1e5000",
    "exp-minus-5000": b"1e-5000", "exp-minus-320": b"1e-320", "exp-minus-400": b"1e-400",
    "exp-minus-4999": b"1e-4999", "exp-minus-4950": b"1e-4950", "negative-zero": b"-0",
    "largest-extended": b"1.18973149535723176e4932", "ie-capital": b"1\xc53", "ie-small": b"1\xe53",
    "digits-4933": b"1" + b"0" * 4932, "digits-4934": b"1" + b"0" * 4933,
    "leading-zeros": b"0" * 5000 + b"1", "scale-5120": b"0." + b"0" * 5119 + b"1" + b"e4999",
}

defaults = [b"22", b"820", b"330", b"6,3", b"8862,531", b"8866,043"]


def road(separator, **fields):
    texts = list(defaults)
    for name, text in fields.items():
        texts[["c1", "c2", "c3", "cs", "f1", "f2"].index(name)] = text
    return separator + b"\0".join(texts)


roads = {
    "default-comma": road(b","), "default-point": road(b"."), "default-other": road(b";"),
    "swapped": road(b",", f1=b"8866,043", f2=b"8862,531"), "f2-zero": road(b",", f2=b"0"),
    "c2-zero": road(b",", c2=b"0"), "c3-zero": road(b",", c3=b"0"),
    "c3-minus-c2": road(b",", c3=b"-820"), "c1-zero": road(b",", c1=b"0"),
    "f-equal": road(b",", f2=b"8862,531"), "f-zero": road(b",", f1=b"0", f2=b"0"),
    "f1-zero": road(b",", f1=b"0"), "c1-huge": road(b",", c1=b"1e30", f2=b"8862,531"),
    "step6-invalid": road(b",", f1=b"1000", f2=b"3030"), "step6-fine": road(b",", f1=b"1000", f2=b"3020"),
    "ld-overflow": road(b",", f1=b"8862,531e-160", f2=b"8866,043e-160"),
    "ld-subnormal": road(b",", f1=b"8862,531e160", f2=b"8866,043e160"),
    "ld-zero": road(b",", f1=b"8862,531e170", f2=b"8866,043e170"),
    "input-overflow": road(b",", c1=b"1e400"), "input-underflow": road(b",", c2=b"1e-400"),
    "not-a-number": road(b",", c3=b"abc"), "last-not-a-number": road(b".", f2=b"1,5,5"),
    "missing-fields": b",22\x00820", "only-separator": b",",
}

formats = [
    13.71526750249538, 8862.099725242651, -13.71526750249538, 0.0, -0.0, 1.0, 0.5, 12.5,
    1000.0, 9.9996, 9999.4, 9999.6, 10000.0, 1234567.0, 9999999.6, 12345678.0, 123456789.0,
    3.14159265358979, 1.0625, -1.0625, 8862.0625, 0.0001, 0.000123, 0.00012345678,
    0.000099996, 0.00009999, 0.0000123, 0.00001, 1.5e-7, 1.23456789e-10, 1e20, 6.02e23,
    1e100, 1.7976931348623157e308, 5e-324, math.inf, -math.inf, math.nan,
]


def write(folder, seeds):
    path = here / "corpus" / folder
    shutil.rmtree(path, ignore_errors=True)
    path.mkdir(parents=True)
    for name, data in seeds.items():
        (path / name).write_bytes(data)


write("number_text", number_texts)
write("road", roads)
general = {}
for value in formats:
    sign = "minus-" if math.copysign(1, value) < 0 else ""
    for digits, separator in ((4, 0), (7, 1)):
        general[f"{sign}{abs(value)!r}-p{digits}"] = struct.pack("<di", value, digits) + bytes([separator])
for digits in (-2147483648, 0, 2, 17, 18, 19, 2147483647):
    general[f"0.1-p{digits}"] = struct.pack("<di", 0.1, digits) + b"\0"
write("general_format", general)

# Crystal tables: the separator byte, then the table.
tables = {
    "plain": b",id,F1,F2\n1,8862.531,8866.043\n2,8866.043,8862.531\n",
    "bom-crlf": b",\xef\xbb\xbfid;F1;F2\r\n1;8862,531;8866,043\r\n2;\"8862,5\r\n\";x\r\n",
    "tabs": b".F1\tF2\tC1\n8862.531\t8866.043\t0\n\n\n1\t2\n",
    "cp1251": b",F1;F2;\xcf\xf0\n\"8862,531\";88\xe53;\"a\"\"b\"\n",
    "open-quote": b",F1,F2\n\"1,2\n",
    "duplicate": b",F1,F2,f1\n",
    "motional-si": b".PART,FS,CM,LM,RM,QU,CO\nX1,7027674,1.4946e-14,0.034316,18.39,82401,3.2514e-12\n"
                   b"X2,7.027,,34.2,,-1,\nX3,0,1e-400,1e400,x,0,3,3\n",
    "motional-units": b",Name;Fs (MHz);Cm(\xd1\x84\xd0\xa4);Q;C0 pF\nA;7,027674;14,946;82401;3,25\nB;;;;\n",
    "own-output": b",id,F1,F2,note,Ld_mH,Cd_fF,Fo_kHz,group,note\n1,8862.531,8866.043,a,1,2,3,4,b,extra\n",
}
write("table", tables)
