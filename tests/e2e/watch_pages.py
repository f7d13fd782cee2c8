#!/usr/bin/env python3
"""Reads the pages a watch wrote, through their index records, for watch_restart.sh.

  watch_pages.py placed OUT CELLS [STATE]
      Prints the file names on the pages in OUT, page by page, cell by cell. With STATE (the page
      the watch was building, as kept beside the pages), the pages from its number on are
      replaced by its cells: after SIGKILL the page on disk may be an older, smaller save of it.
      Fails when a page's record cannot be read, or a page other than the last holds fewer
      than CELLS cells.
  watch_pages.py monitor OUT CELLS LOG STOPFILE
      Until STOPFILE exists, looks at the pages every few hundredths of a second and writes to LOG
      every time a page was replaced by anything but the same page grown: a full page must never
      change again, a partly filled one may only gain cells after those it had.
"""
import hashlib
import json
import os
import re
import sys
import time

PAGE = re.compile(r"(Quiltra(\d+)\.bmp)\.json")


def read_pages(folder):
    """{number: (page name, files in cell order, digest of the page's pixels)} for every page
    whose record reads whole; one caught halfway through being written is left for later."""
    pages = {}
    for name in os.listdir(folder):
        match = PAGE.fullmatch(name)
        if not match:
            continue
        try:
            with open(os.path.join(folder, name), "rb") as record:
                cells = json.load(record)["cells"]
            files = [os.path.basename(c["file"]) for c in sorted(cells, key=lambda c: c["cell"])]
            # The record is written after its page: once it lists the cells, the page shows them.
            with open(os.path.join(folder, match.group(1)), "rb") as page:
                digest = hashlib.sha256(page.read()).hexdigest()
        except (OSError, ValueError, KeyError, TypeError):
            continue
        pages[int(match.group(2))] = (match.group(1), files, digest)
    return pages


def placed(folder, cells, state_path=None):
    pages = read_pages(folder)
    records = sorted(n for n in os.listdir(folder) if PAGE.fullmatch(n))
    if len(records) != len(pages):
        sys.exit(f"a page record cannot be read: {records}")
    upto = None
    kept = []
    if state_path and os.path.exists(state_path):
        with open(state_path, encoding="utf-8") as f:
            state = json.load(f)
        upto = state["page"]
        kept = [os.path.basename(c["file"]) for c in sorted(state["cells"], key=lambda c: c["cell"])]
    numbers = sorted(n for n in pages if upto is None or n < upto)
    names = []
    for position, number in enumerate(numbers):
        name, files, _ = pages[number]
        last = position == len(numbers) - 1 and upto is None
        if len(files) != cells and not (last and 0 < len(files) < cells):
            sys.exit(f"{name} holds {len(files)} cells: {files}")
        names += files
    print("\n".join(names + kept))


def monitor(folder, cells, log_path, stop_path):
    full = {}
    history = {}
    problems = []

    def look():
        for number, (name, files, digest) in read_pages(folder).items():
            seen = history.setdefault(number, [])
            if not seen or seen[-1] != files:
                if seen and files[: len(seen[-1])] != seen[-1]:
                    problems.append(f"{name} held {seen[-1]}, then {files}")
                seen.append(files)
            if len(files) == cells:
                first = full.setdefault(number, (files, digest))
                if first != (files, digest):
                    change = "its pixels changed" if first[0] == files else f"{first[0]} then {files}"
                    problems.append(f"{name}, a full page, was written again: {change}")
                    full[number] = (files, digest)

    while not os.path.exists(stop_path):
        look()
        time.sleep(0.03)
    look()
    with open(log_path, "w", encoding="utf-8") as log:
        for line in problems:
            print(line, file=log)


def main(args):
    if len(args) in (3, 4) and args[0] == "placed":
        placed(args[1], int(args[2]), args[3] if len(args) == 4 else None)
    elif len(args) == 5 and args[0] == "monitor":
        monitor(args[1], int(args[2]), args[3], args[4])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
