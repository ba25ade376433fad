"""Finds every picture that content/art/ describes, and renders one."""

import base64
import csv
import io
import re
from dataclasses import dataclass, field
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

from . import glyphs
from .atlas import PADDING, PAGE_LIMIT
from .runner import ContentError, read_text, run_tool
from .templates import TEMPLATES, fill_templates

PICTURE_FILE = "picture.png"
SHAPES = "shapes"
IMAGE = re.compile(r"<image\b[^>]*?(?:/>|>.*?</image>)", re.S)
# What a drawing may hold that shows nothing by itself.
UNDRAWN = {"defs", "clipPath", "mask", "pattern", "symbol", "marker", "linearGradient", "radialGradient", "filter",
           "style", "title", "desc", "metadata"}
GRAPHICS = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text", "image", "use"}


@dataclass
class Picture:
    path: str
    # A job's action and its arguments after the source's name.
    recipe: tuple
    source: Path
    scale: float = 1.0
    border: list = field(default_factory=list)
    size: tuple = (0, 0)


def _data_link(link, media_type, data):
    # The link as written stays beside its data, to be named when the picture does not come out.
    return f'data-href="{link}" href="data:{media_type};base64,{base64.b64encode(data).decode()}"'


def _emoji_link(source, emoji):
    file = io.BytesIO()
    glyphs.draw_emoji(source, emoji).save(file, "PNG")
    return _data_link(f"emoji:{emoji}", "image/png", file.getvalue())


def _rasterize(source, markup, size):
    command = ["rsvg-convert", "--width", size[0], "--height", size[1]]
    return run_tool(source, command, markup.encode())


def _image_name(element):
    link = re.search(r'\bdata-href="([^"]*)"', element) or re.search(r'\bhref="([^"]*)"', element)
    return link[1][:60] if link else "an image without a link"


def _draws(element):
    name = element.tag.rpartition("}")[2]
    return name not in UNDRAWN and (name in GRAPHICS or any(_draws(child) for child in element))


def render_svg(folder, source, markup, size):
    """Renders the drawing, and stops where the renderer quietly left out a picture or all of it."""
    # rsvg-convert draws colour emoji as black shapes, so they reach it as pictures.
    markup = re.sub(r'href="emoji:([^"]+)"', lambda link: _emoji_link(source, link[1]), markup)
    picture = _rasterize(source, markup, size)
    # rsvg-convert draws nothing, and says nothing, for a picture that it cannot load.
    for image in IMAGE.finditer(markup):
        if _rasterize(source, markup[: image.start()] + markup[image.end() :], size) == picture:
            reason = "it could not load it (are its image loaders installed?), or the drawing hides it"
            raise ContentError(source, f"rsvg-convert left out {_image_name(image[0])}: {reason}")
    (folder / PICTURE_FILE).write_bytes(picture)
    with Image.open(folder / PICTURE_FILE) as result:
        blank = result.convert("RGBA").getextrema()[3][1] == 0
    if blank and _draws(_parse(source, markup)):
        raise ContentError(source, "it draws something, yet renders wholly transparent")


def render_icon(folder, source, name):
    glyphs.draw_icon(source, name).save(folder / PICTURE_FILE)


def render_emoji(folder, source, emoji, side):
    glyphs.draw_emoji(source, emoji).resize((side, side), Image.Resampling.LANCZOS).save(folder / PICTURE_FILE)


def _references(markup):
    return set(re.findall(r'(?:url\(|href=")#([\w-]+)', markup))


def _read_shapes(folder):
    """Returns the markup of each shared definition by its id."""
    shapes = {}
    for source in sorted(folder.glob("*.svg")):
        for shape in _parse(source, read_text(source).replace(' xmlns="http://www.w3.org/2000/svg"', "")):
            if shape.get("id") in shapes:
                raise ContentError(source, f"the id {shape.get('id')} is taken")
            shapes[shape.get("id")] = ElementTree.tostring(shape, encoding="unicode")
    return shapes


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


def _with_sprites(path, drawings, shapes, enclosing=()):
    """Returns a drawing that stands alone: with its shared definitions and the drawings that it shows."""
    source, markup = drawings[path]
    _parse(source, markup)

    def embed(link):
        if link[1] not in drawings or link[1] in (*enclosing, path):
            raise ContentError(source, f"{link[1]} is not another drawing")
        embedded = _with_sprites(link[1], drawings, shapes, (*enclosing, path))
        return _data_link(f"sprite:{link[1]}", "image/svg+xml", embedded.encode())

    return re.sub(r'href="sprite:([^"]+)"', embed, _with_shapes(source, markup, shapes))


def _svg_picture(path, source, markup):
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
    return Picture(path, (render_svg, markup, size), source, scale, border, size)


def _drawings(art):
    drawings = {path: (source, markup) for path, source, markup in fill_templates(art, ".svg")}
    for source in sorted(art.rglob("*.svg")):
        relative = source.relative_to(art)
        if relative.parts[0] not in (TEMPLATES, SHAPES):
            drawings[relative.with_suffix("").as_posix()] = (source, read_text(source))
    shapes = _read_shapes(art / SHAPES)
    for path, (source, _) in drawings.items():
        yield _svg_picture(path, source, _with_sprites(path, drawings, shapes))


def _icons(source):
    if source.exists():
        for name in sorted(set(read_text(source).split())):
            yield Picture(f"Icons/{name}", (render_icon, name), source)


def _emoji(source):
    if source.exists():
        for row in csv.reader(read_text(source).splitlines()[1:]):
            if len(row) != 3 or not row[2].isdecimal() or int(row[2]) == 0:
                raise ContentError(source, f"{','.join(row)} is not a path, an emoji and a size")
            yield Picture(row[0], (render_emoji, row[1], int(row[2])), source)


def find_pictures(art):
    """Returns the pictures by path. One drawn by hand replaces what a template or a table gives for its path."""
    found = [*_icons(art / "icons.txt"), *_emoji(art / "emoji.csv"), *_drawings(art)]
    return {picture.path: picture for picture in found}
