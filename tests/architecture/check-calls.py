#!/usr/bin/env python3
"""Fails when the built objects of src/ call up or sideways through the layer map.

The include check reads the sources; this reads what the compiler made of them, so a call that
reaches another folder through a forward declaration or a copied prototype is seen too. An
object belongs to the first folder of its source below src/; files directly in src/ sit above
everything and are not checked, nor are objects built from anywhere else (tests, generated code).

    check-calls.py BUILD_DIR SRC_DIR [LAYERS_FILE]
"""
import json
import os
import shlex
import subprocess
import sys
from collections import defaultdict

# Only these definitions decide where a symbol lives: weak ones (W, V, u) are the copies of a
# header's inline code that every user of the header gets, and the include check covers those.
STRONG = set("TDBR")
DEFINED = STRONG | set("WVu")


def read_layers(path):
    allowed, settings = {}, {}
    for line in open(path, encoding="utf-8"):
        line = line.split("#", 1)[0].strip()
        if "=" in line:
            key, value = line.split("=", 1)
            settings[key.strip()] = value.split()
        elif ":" in line:
            folder, value = line.split(":", 1)
            allowed[folder.strip()] = set(value.split())
    return allowed, settings["form1-folder"][0], set(settings["engine-side"]), set(settings["window-side"])


def folder_below(path, src):
    """The first folder of path below src, or None for a file outside any folder of src."""
    relative = os.path.relpath(os.path.realpath(path), src)
    return None if relative.startswith("..") or os.sep not in relative else relative.split(os.sep)[0]


def src_objects(build, src):
    """(source file, object file, folder) of each object built from a folder of src."""
    database = os.path.join(build, "compile_commands.json")
    if not os.path.isfile(database):
        sys.exit(f"{database} is missing: configure the build with CMAKE_EXPORT_COMPILE_COMMANDS ON")
    for entry in json.load(open(database, encoding="utf-8")):
        source = os.path.join(entry["directory"], entry["file"])
        folder = folder_below(source, src)
        if folder is None:
            continue
        # The object is named in the command: CMake 3.25 writes no "output" entry.
        words = entry.get("arguments") or shlex.split(entry["command"])
        output = words[words.index("-o") + 1]
        yield os.path.relpath(source, src), os.path.join(entry["directory"], output), folder


def run(*command, lines=None):
    return subprocess.run(command, input=None if lines is None else "\n".join(lines),
                          check=True, capture_output=True, text=True).stdout.splitlines()


def symbols(objects):
    """(object, name, nm type) of each global symbol the objects define or use, names mangled.
    One nm for all: starting nm costs more than reading an object."""
    for line in run("nm", "-A", "-P", *objects):
        obj, symbol = line.rsplit(": ", 1)
        name, kind = symbol.split()[:2]
        yield obj, name, kind


def demangle(names):
    names = sorted(names)
    return dict(zip(names, run("c++filt", lines=names)))


def weak_definition_files(objects):
    """(object, symbol) -> the source file each weak definition was written in, from the debug
    information. nm -l guesses wrong for an alias (a complete-object constructor sharing its
    base-object one's code), so an alias takes the file of the function its COMDAT section is
    named after."""
    files = {}
    for line in run("nm", "-A", "-l", "-P", "--defined-only", *objects) if objects else []:
        symbol, tab, place = line.partition("\t")
        if tab:
            obj, symbol = symbol.rsplit(": ", 1)
            files[obj, symbol.split()[0]] = place.rsplit(":", 1)[0]
    for obj in objects:
        for words in map(str.split, run("objdump", "-t", obj)):
            if len(words) > 4 and "._Z" in words[-3]:
                owner = words[-3][words[-3].index("._Z") + 1:]
                if (obj, owner) in files:
                    files[obj, words[-1]] = files[obj, owner]
    return files


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    build, src = sys.argv[1], os.path.realpath(sys.argv[2])
    layers = sys.argv[3] if len(sys.argv) == 4 else os.path.join(os.path.dirname(__file__), "layers.txt")
    allowed, form1_folder, engine_side, window_side = read_layers(layers)

    problems = set()
    objects = list(src_objects(build, src))
    if not objects:
        sys.exit(f"no object of the build in {build} is made from {src}: is it the build of these sources?")
    for source, obj, folder in objects:
        if folder not in allowed:
            problems.add(f"{source}: folder '{folder}' is not in the layer map")
        if not os.path.isfile(obj):
            sys.exit(f"{obj} ({source}) is not built: build the program before this check")

    strong_folders = defaultdict(set)  # symbol -> folders whose objects define it strongly
    uses, form1_definitions = [], []
    of_object = {obj: (source, folder) for source, obj, folder in objects}
    for obj, name, kind in symbols(list(of_object)):
        source, folder = of_object[obj]
        if kind == "U":
            uses.append((source, folder, name))
        elif kind in STRONG:
            strong_folders[name].add(folder)
        # Every member of Form1 mangles to a nested name starting with its length-prefixed name.
        if kind in DEFINED and "5Form1" in name:
            form1_definitions.append((source, obj, folder, name, kind))

    crossing = [(source, folder, name, strong_folders[name]) for source, folder, name in uses
                if (strong_folders[name] and not strong_folders[name] & allowed.get(folder, set()))
                or (folder in engine_side and strong_folders[name] & window_side)]
    names = demangle({name for _, _, name, _ in crossing} | {d[3] for d in form1_definitions})

    for source, folder, name, defined_in in crossing:
        where = " ".join(f"{f}/" for f in sorted(defined_in))
        if folder in engine_side and defined_in & window_side:
            rule = f"{folder}/ runs without a window and never calls into {' '.join(sorted(window_side))}"
        else:
            rule = f"{folder}/ may not call {where}"
        problems.add(f"{source}: uses {names[name]}, defined in {where} -- {rule}")

    outside = [(source, obj, folder, name, kind) for source, obj, folder, name, kind in form1_definitions
               if folder != form1_folder and names[name].startswith("Form1::")]
    files = weak_definition_files(sorted({obj for _, obj, _, _, kind in outside if kind not in STRONG}))
    for source, obj, folder, name, kind in outside:
        written_in = f"{folder}/"
        if kind not in STRONG:
            # A weak copy of an inline member from Form1's own header is the class's own code.
            # Without debug information there is no telling where a weak copy was written.
            file = files.get((obj, name))
            if file is None or folder_below(file, src) == form1_folder:
                continue
            written_in = os.path.relpath(os.path.realpath(file), src)
        problems.add(f"{source}: defines {names[name]}, in {written_in} -- "
                     f"members of Form1 are defined only in {form1_folder}/")

    for problem in sorted(problems):
        print(problem, file=sys.stderr)
    if problems:
        sys.exit(1)
    print(f"every call between the folders of {src} goes downwards")


if __name__ == "__main__":
    main()
