#!/usr/bin/python3
"""Lays built sprites out on one picture, cut from their pages as the game would cut them."""

import argparse
import fnmatch
import json
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

GROUND = "#241C52"
GAP = 8
LABEL_HEIGHT = 18


def load_sprites(resources, patterns):
    """Returns the sprites whose path matches a pattern, by path, one pixel to a canvas unit."""
    index = json.loads((resources / "sprites.json").read_text(encoding="utf-8"))
    pages = [Image.open(resources / page["File"]) for page in index["Pages"]]
    sprites = {}
    for sprite in index["Sprites"]:
        if any(fnmatch.fnmatch(sprite["Path"], pattern) for pattern in patterns):
            x, y, width, height = (sprite[key] for key in ("X", "Y", "Width", "Height"))
            picture = pages[sprite["Page"]].crop((x, y, x + width, y + height)).convert("RGBA")
            sprites[sprite["Path"]] = picture.resize((round(width * sprite["Scale"]), round(height * sprite["Scale"])))
    return sprites


def lay_out(pictures, cell, columns, font):
    for picture in pictures.values():
        picture.thumbnail((cell, cell))
    step_x = max(picture.width for picture in pictures.values()) + GAP
    step_y = max(picture.height for picture in pictures.values()) + GAP + LABEL_HEIGHT
    sheet = Image.new("RGBA", (columns * step_x + GAP, -(-len(pictures) // columns) * step_y + GAP), GROUND)
    for number, (path, picture) in enumerate(sorted(pictures.items())):
        x, y = GAP + number % columns * step_x, GAP + number // columns * step_y
        sheet.alpha_composite(picture, (x, y + LABEL_HEIGHT))
        ImageDraw.Draw(sheet).text((x, y), path[-(step_x // 7) :], font=font)
    return sheet.convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", type=Path, help="the built resources folder")
    parser.add_argument("sheet", type=Path, help="the picture to write")
    parser.add_argument("patterns", nargs="*", default=["*"], help="sprite paths, with wildcards")
    parser.add_argument("--cell", type=int, default=180, help="the longest side of a sprite, in pixels")
    parser.add_argument("--columns", type=int, default=10)
    options = parser.parse_args()
    sprites = load_sprites(options.resources, options.patterns)
    if not sprites:
        parser.error("no sprite matches")
    font = ImageFont.truetype(str(options.resources / "Fonts/Fallback.ttf"), 11)
    lay_out(sprites, options.cell, options.columns, font).save(options.sheet)


if __name__ == "__main__":
    main()
