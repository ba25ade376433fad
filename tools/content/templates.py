"""Fills the templates in content/art/templates/: every file beside a palette table is made once for each palette."""

import string

from .runner import ContentError, read_json, read_text

TEMPLATES = "templates"
PALETTES = "palettes.json"


def fill_templates(art, suffix):
    """Yields (resource path, source, text). A palette's key is the path, with "*" for the template's name."""
    for table in sorted((art / TEMPLATES).rglob(PALETTES)):
        palettes = read_json(table)
        for source in sorted(set(table.parent.glob(f"*{suffix}")) - {table}):
            template = string.Template(read_text(source))
            for pattern, palette in palettes.items():
                try:
                    text = template.substitute(palette)
                except KeyError as error:
                    raise ContentError(source, f"the palette {pattern} has no {error.args[0]}") from error
                except ValueError as error:
                    raise ContentError(source, error) from error
                yield pattern.replace("*", source.stem), source, text
