#!/usr/bin/env python3
"""System time and minor page faults of each tool, from the benchmark kit's work folder.

bench/compare.sh runs the floor, libvips' C API and Pixquilt each under its own
`/usr/bin/time -v`, whose report ends up in the run's log (WORK/logs/rROUND-WORKLOAD-TOOL-Nt.log).
Per workload, tool and thread count this prints the median system seconds and minor page faults
of the good runs (WORK/runs.tsv: exit 0, every page written), and Pixquilt's median same-round
ratio to the floor on each. Work the kernel does for a program (zeroing fresh pages, system
calls) shows here before it shows in the wall time of a quiet machine.

usage: faults.py WORK [--floor TOOL] [--tool TOOL]
"""
import argparse
import csv
import pathlib
import re
import statistics
from collections import defaultdict

LOG_NAME = re.compile(r"^r(\d+)-([^-]+)-(.+)-(\d+)t\.log$")
FIELDS = {"sys": "System time (seconds)", "faults": "Minor (reclaiming a frame) page faults"}


def report(log):
    """The last /usr/bin/time -v figures in a log: {'sys': float, 'faults': int}, or None."""
    found = {}
    for line in log.read_text(errors="replace").splitlines():
        key, _, value = line.strip().partition(": ")
        for name, label in FIELDS.items():
            if key == label:
                found[name] = float(value)
    return found if len(found) == len(FIELDS) else None


def good_runs(work):
    """(round, workload tag, tool, threads) of every run that exited 0 with all its pages."""
    with open(work / "runs.tsv", newline="") as f:
        return {(r["round"], r["workload"].replace("/", "_"), r["tool"], r["threads"])
                for r in csv.DictReader(f, delimiter="\t")
                if r["exit"] == "0" and r["pages"] == r["expected_pages"]}


def collect(work):
    """{(workload, threads, tool): {round: figures}} over the good runs that have a report."""
    good = good_runs(work)
    runs = defaultdict(dict)
    for log in sorted((work / "logs").glob("r*.log")):
        m = LOG_NAME.match(log.name)
        if not m or m.groups() not in good:
            continue
        figures = report(log)
        if figures:
            rnd, workload, tool, threads = m.groups()
            runs[(workload, int(threads), tool)][rnd] = figures
    return runs


def paired_ratio(runs, key, ref_key, field):
    rounds = runs.get(ref_key, {})
    ratios = [f[field] / rounds[r][field] for r, f in runs[key].items() if r in rounds and rounds[r][field] > 0]
    return f"{statistics.median(ratios):.2f}" if ratios else "-"


def table(runs, floor, tool):
    out = [f"{'workload':<16}{'tool':<12}{'thr':>4}{'runs':>6}{'sys s':>8}{'minor faults':>14}"
           f"{'sys x floor':>13}{'faults x floor':>16}"]
    for key in sorted(runs, key=lambda k: (k[0], k[1], k[2] != floor, k[2])):
        workload, threads, name = key
        figures = list(runs[key].values())
        sys_s = statistics.median(f["sys"] for f in figures)
        faults = statistics.median(f["faults"] for f in figures)
        ref = (workload, threads, floor)
        xs = paired_ratio(runs, key, ref, "sys") if name == tool else ""
        xf = paired_ratio(runs, key, ref, "faults") if name == tool else ""
        out.append(f"{workload:<16}{name:<12}{threads:>4}{len(figures):>6}{sys_s:>8.2f}{faults:>14.0f}{xs:>13}{xf:>16}")
    out.append("sys s, minor faults: medians over the good runs, of the tool's own process (its /usr/bin/time -v);")
    out.append(f"x floor: median over rounds of the same-round ratio of {tool} to {floor}.")
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("work", type=pathlib.Path)
    ap.add_argument("--floor", default="floor")
    ap.add_argument("--tool", default="pixquilt")
    a = ap.parse_args()
    runs = collect(a.work)
    print(table(runs, a.floor, a.tool) if runs else f"no /usr/bin/time -v reports in {a.work / 'logs'}")


if __name__ == "__main__":
    main()
