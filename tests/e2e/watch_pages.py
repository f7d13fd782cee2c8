#!/usr/bin/env python3
"""Reads the pages a watch wrote, for the watch tests.

  watch_pages.py placed OUT CELLS [STATE]
      Prints the file names on the BMP pages in OUT, page by page, cell by cell, through their
      index records. With STATE (the page the watch was building, as kept beside the pages), the
      pages from its number on are replaced by its cells: after SIGKILL the page on disk may be
      an older, smaller save of it. Fails when a page's record cannot be read, or a page other
      than the last holds fewer than CELLS cells.
  watch_pages.py monitor OUT CELLS LOG STOPFILE
      Until STOPFILE exists, looks at the BMP pages every few hundredths of a second and writes to
      LOG every time a page was replaced by anything but the same page grown: a full page must
      never change again, a partly filled one may only gain cells after those it had.
  watch_pages.py check --out OUT --format jpg|pdf --grid CxR --state STATE --expected FILE
                       --watched DIR --scratch DIR [--indexed] [--journal JOURNAL]
      Checks that the JPEG pages or PDFs in OUT and the kept page STATE hold, page by page, the
      files FILE lists (one name a line, cells in order; an empty line ends a page early): every
      file on exactly one page, the pages numbered from 1 without a gap, each PDF as many pages
      as its name says, the kept page numbered on from the last page saved. With --indexed, the
      page index records must name those files in those cells; without, there must be none. With
      --journal, the journal must list exactly the files placed. Writes into the scratch folder,
      for check_index, each saved page (a PDF's pages taken out as the JPEGs they hold) with a
      record of the cells it must show, and prints their paths.
  watch_pages.py recorded --out OUT --format jpg|pdf --state STATE --journal JOURNAL
      Fails when the journal lists a file that neither an indexed page on disk nor the kept page
      shows: a file the next start would take as placed, and lose.
  watch_pages.py shown --out OUT --format jpg|pdf --state STATE
      Prints the name of every file the indexed pages in OUT and the kept page show, once for
      each page it is on.
"""
import argparse
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import urllib.parse

PAGE = re.compile(r"(Quiltra(\d+)\.bmp)\.json")
BASE = "Quiltra"
PAGE_FILES = {"jpg": re.compile(BASE + r"(\d+)\.jpg"), "pdf": re.compile(BASE + r"(\d+)-(\d+)\.pdf")}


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


# File names are bytes: one that is not UTF-8 is compared, and shown, as its bytes.
def shown(names):
    return "[" + ", ".join(n.decode("utf-8", "backslashreplace") for n in names) + "]"


def json_file(path):
    # A name that is not UTF-8 may reach a JSON file as a lone surrogate, U+DC80 + its byte.
    with open(path, "rb") as f:
        return json.loads(f.read().decode("utf-8", "surrogatepass"))


def cell_names(cells):
    """The base names of the files of a record's or a kept page's cells, in cell order."""
    names = []
    for cell in sorted(cells, key=lambda c: c["cell"]):
        if "fileBytes" in cell:
            path = urllib.parse.unquote_to_bytes(cell["fileBytes"])
        else:
            path = os.fsencode(cell["file"])
        names.append(os.path.basename(path))
    return names


def journal_names(path):
    """The names a journal lists, but the pages the run wrote into its folder."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\n")
    page_file = re.compile(rb"Quiltra\d+(-\d+)?\.(jpg|pdf|bmp)(\.json)?")
    # The first line names the folder; the last is cut short, or empty after the last newline.
    names = [urllib.parse.unquote_to_bytes(line) for line in lines[1:-1]]
    return [n for n in names if not page_file.fullmatch(n)]


def jpeg_size(path):
    with open(path, "rb") as f:
        data = f.read()
    at = 2
    while at + 9 < len(data) and data[at] == 0xFF:
        marker = data[at + 1]
        if marker in (0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xC7, 0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF):
            return int.from_bytes(data[at + 7 : at + 9], "big"), int.from_bytes(data[at + 5 : at + 7], "big")
        at += 2 + int.from_bytes(data[at + 2 : at + 4], "big")
    sys.exit(f"{path}: no JPEG frame header")


class SavedPage:
    def __init__(self, image, source, cells=None, rects=None):
        self.image = image  # the page's JPEG: the page itself, or taken out of its PDF
        self.source = source  # the file it is in, for the messages
        self.cells = cells  # the names its record gives, None without a record
        self.rects = rects


def saved_pages(out, page_format, scratch, problems):
    """{number: SavedPage} of the pages in OUT, and whether any has a record."""
    pattern = PAGE_FILES[page_format]
    pages = {}
    any_record = False
    for name in sorted(os.listdir(out)):
        if not name.startswith(BASE):
            continue
        if name.endswith(".json"):
            if not pattern.fullmatch(name[: -len(".json")]):
                problems.append(f"a record of no page: {name}")
            continue
        match = pattern.fullmatch(name)
        if not match:
            problems.append(f"a stray file among the pages: {name}")
            continue
        path = os.path.join(out, name)
        record = json_file(path + ".json") if os.path.exists(path + ".json") else None
        any_record = any_record or record is not None
        if page_format == "jpg":
            number = int(match.group(1))
            cells = record["cells"] if record else None
            pages[number] = SavedPage(path, name, cell_names(cells) if record else None,
                                      [c["rect"] for c in sorted(cells, key=lambda c: c["cell"])] if record else None)
            continue
        first, last = int(match.group(1)), int(match.group(2))
        info = subprocess.run(["pdfinfo", path], capture_output=True, text=True)
        count = re.search(r"^Pages:\s+(\d+)", info.stdout, re.M)
        if info.returncode != 0 or not count:
            problems.append(f"{name} is no PDF pdfinfo reads: {info.stderr.strip()}")
            continue
        if int(count.group(1)) != last - first + 1:
            problems.append(f"{name} holds {count.group(1)} pages, its name {last - first + 1}")
            continue
        taken = os.path.join(scratch, f"pdf{first:03d}")
        os.makedirs(taken)
        subprocess.run(["pdfimages", "-j", path, os.path.join(taken, "p")], check=True)
        images = sorted(os.listdir(taken))
        if len(images) != last - first + 1 or not all(i.endswith(".jpg") for i in images):
            problems.append(f"{name}: each page should hold one JPEG, pdfimages found {images}")
            continue
        recorded = {}
        if record:
            recorded = {p["page"]: p["cells"] for p in record["pages"]}
            if sorted(recorded) != list(range(first, last + 1)):
                problems.append(f"{name}.json lists pages {sorted(recorded)}, the PDF {first} to {last}")
        for number, image in zip(range(first, last + 1), images):
            if number in pages:
                problems.append(f"page {number} is in {pages[number].source} and in {name}")
            cells = recorded.get(number, []) if record else None
            pages[number] = SavedPage(os.path.join(taken, image), name, cell_names(cells) if record else None,
                                      [c["rect"] for c in sorted(cells, key=lambda c: c["cell"])] if record else None)
    return pages, any_record


def kept_page(state_path):
    """(number, names of its cells) of the kept page, or None when there is none."""
    if not os.path.exists(state_path):
        return None
    state = json_file(state_path)
    return state["page"], cell_names(state["cells"])


def expected_pages(path, per_page):
    """The pages FILE lists: the cells fill a page, an empty line ends it early."""
    pages, page = [], []
    with open(path, "rb") as f:
        for line in f.read().split(b"\n")[:-1]:
            if line:
                page.append(line)
            if page and (not line or len(page) == per_page):
                pages.append(page)
                page = []
    if page:
        pages.append(page)
    return pages


def even_rects(image, columns, rows):
    width, height = jpeg_size(image)
    w, h = width // columns, height // rows
    return [{"x": (k % columns) * w, "y": (k // columns) * h, "width": w, "height": h} for k in range(columns * rows)]


def check(args):
    columns, rows = (int(v) for v in args.grid.split("x"))
    per_page = columns * rows
    problems = []
    os.makedirs(args.scratch, exist_ok=True)
    pages, any_record = saved_pages(args.out, args.format, args.scratch, problems)
    if any_record and not args.indexed:
        problems.append("page index records were written with the index off")
    if args.indexed:
        for number, page in pages.items():
            if page.cells is None:
                problems.append(f"page {number} ({page.source}) has no record")
    kept = kept_page(args.state)
    last_saved = max(pages, default=0)
    numbers = set(pages)
    if kept:
        number, cells = kept
        if cells:
            numbers.add(number)
            if number in pages and args.format == "pdf":
                problems.append(f"the kept page {number} is in {pages[number].source} already")
            elif number not in pages and number != last_saved + 1:
                problems.append(f"the kept page is page {number}, the last page saved {last_saved}")
        elif number != last_saved + 1:
            problems.append(f"the next start would begin page {number}; the last page saved is {last_saved}")
    if sorted(numbers) != list(range(1, len(numbers) + 1)):
        problems.append(f"the pages are numbered {sorted(numbers)}: not 1 to {len(numbers)}")

    want = expected_pages(args.expected, per_page)
    shown_on = {}  # name: the pages it is on, as far as records and the kept page tell
    images = []
    aliases = 0
    for number in sorted(numbers):
        files = want[number - 1] if number <= len(want) else []
        if kept and kept[1] and number == kept[0]:
            if kept[1] != files:
                problems.append(f"the kept page {number} holds {shown(kept[1])}; expected {shown(files)}")
            for name in kept[1]:
                shown_on.setdefault(name, set()).add(number)
        page = pages.get(number)
        if not page:
            continue
        if page.cells is not None:
            if page.cells != files:
                problems.append(f"page {number} ({page.source}) holds {shown(page.cells)}; expected {shown(files)}")
            for name in page.cells:
                shown_on.setdefault(name, set()).add(number)
        rects = even_rects(page.image, columns, rows)
        if page.rects is not None and page.rects != rects[: len(page.rects)]:
            problems.append(f"page {number}'s cells lie at {page.rects}, not on the even split {rects} "
                            "by which the pages without a record are checked")
        # The cells' files under plain names of their own, which check_index opens whatever
        # bytes the real names hold.
        cells = []
        for k, name in enumerate(files[: len(page.cells) if page.cells is not None else per_page]):
            aliases += 1
            alias = os.path.join(args.scratch, f"{aliases:03d}-" + name.decode("utf-8", "replace"))
            os.symlink(os.path.join(os.fsencode(args.watched), name), os.fsencode(alias))
            cells.append({"cell": k, "file": alias, "rect": rects[k]})
        image = os.path.join(args.scratch, f"page{number:03d}.jpg")
        os.symlink(os.path.abspath(page.image), image)
        with open(image + ".json", "w", encoding="utf-8") as record:
            json.dump({"cells": cells}, record)
        images.append(image)
    # What befell the files first, then what shows it in the pages.
    placed_files = [name for page in want for name in page]
    twice = sorted(n for n, on in shown_on.items() if len(on) > 1)
    lost = [n for n in placed_files if n not in shown_on] if args.indexed else []
    if len(numbers) != len(want):
        problems.insert(0, f"{len(numbers)} pages hold the files; expected {len(want)}: {[shown(p) for p in want]}")
    if twice:
        problems.insert(0, f"on more than one page: {shown(twice)}")
    if lost:
        problems.insert(0, f"on no page: {shown(lost)}")
    if args.journal:
        listed = journal_names(args.journal)
        if sorted(listed) != sorted(placed_files):
            problems.append(f"the journal lists {shown(sorted(listed))}; the files placed are {shown(sorted(placed_files))}")
    if problems:
        sys.exit("\n".join(problems))
    for image in images:
        print(image)


def shown_files(args, problems):
    """The files the indexed pages in OUT and the kept page show, once for each page."""
    with tempfile.TemporaryDirectory() as scratch:
        pages, _ = saved_pages(args.out, args.format, scratch, problems)
    names = [name for page in pages.values() for name in (page.cells or [])]
    kept = kept_page(args.state)
    # A page saved partly filled and kept to go on with is one page.
    if kept and kept[0] not in pages:
        names += kept[1]
    return names


def shown_once(args):
    problems = []
    names = shown_files(args, problems)
    if problems:
        sys.exit("\n".join(problems))
    sys.stdout.buffer.write(b"".join(name + b"\n" for name in names))


def recorded(args):
    problems = []
    shown_anywhere = set(shown_files(args, problems))
    lost = [n for n in journal_names(args.journal) if n not in shown_anywhere]
    if lost:
        problems.append(f"the journal lists {shown(lost)}, which neither a page on disk nor the kept page shows")
    if problems:
        sys.exit("\n".join(problems))


def main(args):
    if len(args) in (3, 4) and args[0] == "placed":
        placed(args[1], int(args[2]), args[3] if len(args) == 4 else None)
        return
    if len(args) == 5 and args[0] == "monitor":
        monitor(args[1], int(args[2]), args[3], args[4])
        return
    parser = argparse.ArgumentParser(usage=__doc__)
    commands = parser.add_subparsers(dest="command", required=True)
    checking = commands.add_parser("check")
    recording = commands.add_parser("recorded")
    showing = commands.add_parser("shown")
    for command in (checking, recording, showing):
        command.add_argument("--out", required=True)
        command.add_argument("--format", choices=sorted(PAGE_FILES), required=True)
        command.add_argument("--state", required=True)
    checking.add_argument("--grid", required=True)
    checking.add_argument("--expected", required=True)
    checking.add_argument("--watched", required=True)
    checking.add_argument("--scratch", required=True)
    checking.add_argument("--indexed", action="store_true")
    checking.add_argument("--journal")
    recording.add_argument("--journal", required=True)
    options = parser.parse_args(args)
    {"check": check, "recorded": recorded, "shown": shown_once}[options.command](options)


if __name__ == "__main__":
    main(sys.argv[1:])
