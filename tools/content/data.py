"""Puts the text resources in place: content/data/ as it stands, and the documents made from templates."""

import json

from .runner import ContentError, read_json
from .templates import fill_templates

TEXT_SUFFIXES = (".json", ".csv", ".txt")


def build_data(build):
    root = build.content / "data"
    for source in sorted(path for path in root.rglob("*") if path.is_file()):
        if source.suffix not in TEXT_SUFFIXES:
            raise ContentError(source, f"the game reads only {', '.join(TEXT_SUFFIXES)} files")
        if source.suffix == ".json":
            read_json(source)
        build.copy(source, f"resources/{source.relative_to(root)}")


def build_templated_data(build):
    for path, source, text in fill_templates(build.content / "art", ".json"):
        try:
            build.write_json(f"resources/{path}.json", json.loads(text))
        except json.JSONDecodeError as error:
            raise ContentError(source, error) from error
