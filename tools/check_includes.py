#!/usr/bin/env python3
"""Fails on an include that crosses the layers of docs/architecture.md the wrong way."""

import re
import sys
from pathlib import Path

GAME = {"core", "gameplay", "home", "ads", "backend", "battle"}
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')
STANDARD_HEADER = re.compile(r"[a-z_0-9]+")
COMMON_LIBRARIES = ("fmt/", "glm/", "cxxabi.h")
DATA_LIBRARIES = ("nlohmann/", "utf8proc.h", "fribidi.h")


def may_include_ours(layer, header):
    target = header.split("/")[0]
    if layer == "engine":
        return target == "engine"
    if layer == "platform":
        return target in ("engine", "platform")
    if layer in GAME:
        return target == "engine" or target in GAME
    if layer == "services":
        # House ads draw with the widget kit, which holds no rules of the game.
        is_interface = target in GAME and "/sdk/" in header
        return target in ("engine", "services") or is_interface or header.startswith("core/widgets/")
    return True


def may_include_library(layer, source, header):
    if layer != "engine" and layer not in GAME:
        return True
    if STANDARD_HEADER.fullmatch(header) or header.startswith(COMMON_LIBRARIES):
        return True
    return source.match("engine/data/*.cpp") and header.startswith(DATA_LIBRARIES)


def faults(src):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = path.relative_to(src)
        layer = source.parts[0]
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, header = match.groups()
            allowed = may_include_ours(layer, header) if bracket == '"' else may_include_library(layer, source, header)
            if not allowed:
                yield f"src/{source}:{number}: {layer} may not include {header}"


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    found = list(faults(root / "src"))
    for fault in found:
        print(fault, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
