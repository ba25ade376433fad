"""Copies content/data/ into the resources."""

from .runner import ContentError, read_json

TEXT_SUFFIXES = (".json", ".csv", ".txt")


def build_data(build):
    root = build.content / "data"
    for source in sorted(path for path in root.rglob("*") if path.is_file()):
        if source.suffix not in TEXT_SUFFIXES:
            raise ContentError(source, f"the game reads only {', '.join(TEXT_SUFFIXES)} files")
        if source.suffix == ".json":
            read_json(source)
        build.copy(source, f"resources/{source.relative_to(root)}")
