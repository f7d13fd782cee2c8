#!/usr/bin/env python3
"""Runs check-calls.py over tiny builds made here, each from a few C++ files compiled into a
fake src/ with a compile_commands.json like CMake's, and compares what it reports.

    check-calls-test.py [CXX]
"""
import json
import os
import subprocess
import sys
import tempfile
from dataclasses import dataclass

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-calls.py")
CXX = sys.argv[1] if len(sys.argv) > 1 else "g++"

LAYERS = """
platform: platform
engine:   engine platform
controls: controls platform
window:   window engine controls platform
qt:       qt window engine controls platform
form1-folder = window
engine-side = engine
window-side = window controls
"""

# The destructor, inline and not trivial, is emitted as a pair of aliases in every object that
# destroys a Form1, and nm -l places one of them in the wrong file.
FORM1_H = """
struct Form1 {
  void paint();
  int extra() const;
  int size() const { return 3; }
  ~Form1() { ++closed; }
  static int closed;
};
"""


@dataclass
class Case:
    name: str
    files: dict  # path below the temporary folder -> text; every .cpp is compiled
    complaints: list  # a fragment of each line the check must report; none: the check passes
    layers: str = LAYERS
    database: str = "command"  # how compile_commands.json gives each compile: "command", "arguments", or ""
    unbuilt: str = ""  # a source whose object is deleted after the build


SHOW = {"src/window/Show.cpp": "void show(int) {}",
        "src/engine/Run.cpp": "void show(int); void run() { show(1); }"}
SHOWN_FROM_ENGINE = "engine/Run.cpp: uses show(int), defined in window/ -- engine/ runs without a window"
FORM1 = {"src/window/Form1.h": FORM1_H, "src/window/Form1.cpp": '#include "Form1.h"\nint Form1::closed = 0;'}

CASES = [
    Case("a folder calls the folder below it",
         {"src/engine/Work.cpp": "int engineWork() { return 1; }",
          "src/window/Use.cpp": "int engineWork(); int windowUse() { return engineWork(); }"},
         []),
    Case("a folder calls a folder its line does not list",
         {"src/controls/Button.cpp": "int buttonWork() { return 1; }",
          "src/platform/Low.cpp": "int buttonWork(); int low() { return buttonWork(); }"},
         ["platform/Low.cpp: uses buttonWork(), defined in controls/ -- platform/ may not call controls/"]),
    Case("an engine-side folder calls the window", SHOW, [SHOWN_FROM_ENGINE]),
    Case("an engine-side folder calls the window though the map allows it", SHOW, [SHOWN_FROM_ENGINE],
         layers=LAYERS.replace("engine:   engine platform", "engine:   engine window platform")),
    Case("a database in the arguments form", SHOW, [SHOWN_FROM_ENGINE],
         database="arguments"),
    Case("a member of Form1 defined outside its folder",
         FORM1 | {"src/controls/Paint.cpp": '#include "../window/Form1.h"\nvoid Form1::paint() {}'},
         ["controls/Paint.cpp: defines Form1::paint(), in controls/ -- members of Form1 are defined only in window/"]),
    Case("inline members of Form1 copied from its own header into a folder above",
         FORM1 | {"src/qt/View.cpp": '#include "../window/Form1.h"\nint view() { Form1 form; return form.size(); }'},
         []),
    Case("an inline member of Form1 written in another folder's header",
         FORM1 | {"src/controls/Extra.h": '#include "../window/Form1.h"\ninline int Form1::extra() const { return 2; }',
                  "src/qt/View.cpp": '#include "../controls/Extra.h"\nint view(const Form1& form) { return form.extra(); }'},
         ["qt/View.cpp: defines Form1::extra() const, in controls/Extra.h -- members of Form1 are defined only in window/"]),
    Case("a weak copy of a platform template, emitted only in the window, is no call into the window",
         {"src/platform/Twice.h": "template <class T> T twice(T v) { return v + v; }\n"
                                  "extern template int twice<int>(int);",
          "src/engine/Run.cpp": '#include "../platform/Twice.h"\nint run() { return twice(2); }',
          "src/window/Twice.cpp": '#include "../platform/Twice.h"\ntemplate int twice<int>(int);'},
         []),
    Case("objects built outside the folders of src/ are not checked",
         FORM1 | {"src/window/Show.cpp": "void show(int) {}",
                  "src/main.cpp": "void show(int); int main() { show(1); }",
                  "tests/Fake.cpp": '#include "../src/window/Form1.h"\nvoid Form1::paint() {}\n'
                                    "void show(int); void probe() { show(2); }"},
         []),
    Case("a folder missing from the layer map",
         {"src/extras/Extra.cpp": "int extra() { return 1; }"},
         ["extras/Extra.cpp: folder 'extras' is not in the layer map"]),
    Case("a build with no object made from src/", {"tests/Fake.cpp": "void probe() {}"},
         ["no object of the build"]),
    Case("a build without compile_commands.json", SHOW, ["compile_commands.json is missing"], database=""),
    Case("a build with an object missing", SHOW, ["engine/Run.cpp) is not built"], unbuilt="src/engine/Run.cpp"),
]


def build(root, case):
    """Writes the case's files under root and compiles each .cpp into root/build as CMake would."""
    for path, text in case.files.items():
        os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as out:
            out.write(text + "\n")
    directory = os.path.join(root, "build")
    entries = []
    for path in case.files:
        if path.endswith(".cpp"):
            source, obj = os.path.join(root, path), f"CMakeFiles/{path}.o"
            arguments = [CXX, "-std=c++20", "-g", "-o", obj, "-c", source]
            os.makedirs(os.path.dirname(os.path.join(directory, obj)), exist_ok=True)
            subprocess.run(arguments, cwd=directory, check=True)
            if case.database == "arguments":
                entries.append({"directory": directory, "arguments": arguments, "file": source})
            else:
                entries.append({"directory": directory, "command": " ".join(arguments), "file": source})
    if case.unbuilt:
        os.remove(os.path.join(directory, f"CMakeFiles/{case.unbuilt}.o"))
    if case.database:
        with open(os.path.join(directory, "compile_commands.json"), "w", encoding="utf-8") as out:
            json.dump(entries, out)
    with open(os.path.join(root, "layers.txt"), "w", encoding="utf-8") as out:
        out.write(case.layers)


def main():
    failures = []
    for case in CASES:
        with tempfile.TemporaryDirectory() as root:
            build(root, case)
            result = subprocess.run([CHECK, os.path.join(root, "build"), os.path.join(root, "src"),
                                     os.path.join(root, "layers.txt")], capture_output=True, text=True)
        reported = result.stderr.splitlines()
        if (result.returncode != (1 if case.complaints else 0) or len(reported) != len(case.complaints)
                or not all(any(c in line for line in reported) for c in case.complaints)):
            failures.append(f"{case.name}: expected {case.complaints or 'no complaint'}, "
                            f"got exit {result.returncode} and {reported}")
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
