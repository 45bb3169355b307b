#!/usr/bin/python3
"""Feeds ldfo-calc one huge field text as C1 (the other five are the
defaults) through --stdin, since one argument may hold at most 128 KiB on
Linux, checks the answer, and prints the median CPU time (user and system),
the median wall time and the peak memory of three runs.

Usage: big-texts.py LDFO_CALC [SIZE...]   (sizes default to 10^5 10^6 10^7)
"""
import itertools
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

OTHERS = b"\n820\n330\n6,3\n8862,531\n8866,043\n"
DEFAULT_LINE = "Lкв =13.72 мГн;    Fo =8862.1 кГц;\n".encode()
REFUSAL_END = b"' is not a valid floating point value.\n"


def texts(n):
    # From 4933 digits on these leave the extended range (1.23e4932 is
    # beyond 1.19e4932); fewer make a number beyond the double range.
    yield "digits", (b"1234567890" * (n // 10 + 1))[:n], "refused" if n >= 4933 else "overflow"
    yield "zeros22", b"0" * (n - 2) + b"22", "value"
    yield "spaces", b" " * n, "refused"
    yield "commas", b"," * n, "refused"
    # Line breaks would end the field early.
    yield "random", random.Random(n).randbytes(n).replace(b"\n", b"\r"), "refused"


# Peak memory from /usr/bin/time: the fork of this interpreter would count
# in the child's own maximum. CPU time from wait4, which is finer.
def run(calc, stdin_path):
    rss_path = stdin_path + ".rss"
    with open(stdin_path, "rb") as stdin, tempfile.TemporaryFile() as out:
        start = time.perf_counter()
        child = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", rss_path, calc, "--stdin"],
                                 stdin=stdin, stdout=out, stderr=out, env={"LANG": "C"})
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
        out.seek(0)
        answer = out.read()
    with open(rss_path) as f:
        rss = int(f.read().split()[-1])
    return os.waitstatus_to_exitcode(status), answer, usage.ru_utime + usage.ru_stime, wall, rss


def main():
    calc = sys.argv[1]
    sizes = [int(s) for s in sys.argv[2:]] or [10**5, 10**6, 10**7]
    print(f"{'kind':8} {'bytes':>9} {'exit':>4} {'cpu_s':>7} {'wall_s':>7} {'maxrss_kb':>9}  answer")
    with tempfile.TemporaryDirectory() as work:
        # The defaults first: what starting the process costs.
        cases = itertools.chain([("default", b"22", "value")], *(texts(n) for n in sizes))
        for kind, text, expected in cases:
            n = len(text)
            path = os.path.join(work, "in")
            with open(path, "wb") as f:
                f.write(text + OTHERS)
            runs = [run(calc, path) for _ in range(3)]
            status, answer = runs[0][0], runs[0][1]
            if expected == "value":
                right = status == 0 and answer == DEFAULT_LINE
            elif expected == "overflow":
                right = status == 1 and answer == b"Floating point overflow.\n"
            else:
                right = status == 1 and answer.startswith(b"'") and answer.endswith(REFUSAL_END)
            cpu = statistics.median(r[2] for r in runs)
            wall = statistics.median(r[3] for r in runs)
            rss = max(r[4] for r in runs)
            verdict = ("right" if right else "WRONG") + f": {expected}, {len(answer)} bytes out"
            print(f"{kind:8} {n:9d} {status:4d} {cpu:7.3f} {wall:7.3f} {rss:9d}  {verdict}")


main()
