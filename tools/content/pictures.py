"""Finds every picture that content/art/ describes, and renders one."""

import csv
import re
import string
from dataclasses import dataclass, field
from pathlib import Path
from xml.etree import ElementTree

from . import glyphs
from .atlas import PADDING, PAGE_LIMIT
from .runner import ContentError, read_json, read_text, run_tool

PICTURE_FILE = "picture.png"
TEMPLATES = "templates"
PALETTES = "palettes.json"
SHAPES = "shapes.svg"


@dataclass
class Picture:
    path: str
    # A job's action and its arguments after the source's name.
    recipe: tuple
    source: Path
    scale: float = 1.0
    border: list = field(default_factory=list)
    size: tuple = (0, 0)


def render_svg(folder, source, markup, size):
    command = ["rsvg-convert", "--width", size[0], "--height", size[1], "--output", folder / PICTURE_FILE]
    run_tool(source, command, markup.encode())


def render_icon(folder, source, name):
    glyphs.draw_icon(source, name).save(folder / PICTURE_FILE)


def render_emoji(folder, source, emoji):
    glyphs.draw_emoji(source, emoji).save(folder / PICTURE_FILE)


def _references(markup):
    return set(re.findall(r'(?:url\(|href=")#([\w-]+)', markup))


def _read_shapes(source):
    """Returns the markup of each shared definition by its id."""
    if not source.exists():
        return {}
    root = _parse(source, read_text(source).replace(' xmlns="http://www.w3.org/2000/svg"', ""))
    return {shape.get("id"): ElementTree.tostring(shape, encoding="unicode") for shape in root}


def _with_shapes(source, markup, shapes):
    """Adds only the shared definitions in use, so that editing one re-renders few pictures."""
    while missing := _references(markup) - set(re.findall(r'\bid="([\w-]+)"', markup)):
        if unknown := missing - shapes.keys():
            raise ContentError(source, f"nothing has the id {min(unknown)}")
        body, end, _ = markup.rpartition("</svg>")
        markup = f"{body}<defs>{''.join(shapes[name] for name in sorted(missing))}</defs>{end}"
    return markup


def _parse(source, markup):
    try:
        return ElementTree.fromstring(markup)
    except ElementTree.ParseError as error:
        raise ContentError(source, error) from error


def _svg_picture(path, source, markup, shapes):
    root = _parse(source, markup)
    try:
        scale = float(root.get("data-scale", 1))
        size = tuple(round(float(root.get(side, "")) / scale) for side in ("width", "height"))
        border = [round(float(edge) / scale) for edge in root.get("data-border", "").split()]
    except (ValueError, ZeroDivisionError) as error:
        raise ContentError(source, "width, height, data-scale and data-border take plain numbers") from error
    if min(size) < 1 or max(size) > PAGE_LIMIT - 2 * PADDING:
        raise ContentError(source, f"{size[0]} by {size[1]} pixels does not fit a page; change data-scale")
    if border and (len(border) != 4 or border[0] + border[2] > size[0] or border[1] + border[3] > size[1]):
        raise ContentError(source, "data-border takes left, bottom, right and top, within the picture")
    return Picture(path, (render_svg, _with_shapes(source, markup, shapes), size), source, scale, border, size)


def _drawn(art, shapes):
    for source in sorted(art.rglob("*.svg")):
        relative = source.relative_to(art)
        if relative.parts[0] not in (TEMPLATES, SHAPES):
            yield _svg_picture(relative.with_suffix("").as_posix(), source, read_text(source), shapes)


def _templated(art, shapes):
    """Each SVG beside a palette table is drawn once a palette. "*" in the palette's path is the SVG's name."""
    for table in sorted((art / TEMPLATES).rglob(PALETTES)):
        palettes = read_json(table)
        for source in sorted(table.parent.glob("*.svg")):
            template = string.Template(read_text(source))
            for pattern, palette in palettes.items():
                try:
                    markup = template.substitute(palette)
                except (KeyError, ValueError) as error:
                    raise ContentError(source, f"the palette {pattern} cannot fill {error}") from error
                yield _svg_picture(pattern.replace("*", source.stem), source, markup, shapes)


def _icons(source):
    if source.exists():
        for name in sorted(set(read_text(source).split())):
            yield Picture(f"Icons/{name}", (render_icon, name), source)


def _emoji(source):
    if source.exists():
        for row in csv.reader(read_text(source).splitlines()[1:]):
            if len(row) != 2:
                raise ContentError(source, f"{','.join(row)} is not a path and an emoji")
            yield Picture(row[0], (render_emoji, row[1]), source)


def find_pictures(art):
    """Returns the pictures by path. One drawn by hand replaces what a template or a table gives for its path."""
    shapes = _read_shapes(art / SHAPES)
    found = [*_icons(art / "icons.txt"), *_emoji(art / "emoji.csv"), *_templated(art, shapes), *_drawn(art, shapes)]
    return {picture.path: picture for picture in found}
