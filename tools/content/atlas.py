"""Packs pictures into texture pages."""

import json

from PIL import Image, ImageFilter

PAGE_LIMIT = 2048
PADDING = 2
JPEG_QUALITY = 93
LAYOUT_FILE = "layout.json"


def arrange(sizes):
    """Returns pages as (width, height, {index: (x, y)}), trying several widths for the least area."""
    widest = max(width for width, _ in sizes) + 2 * PADDING
    limits = [*range(widest, PAGE_LIMIT, 64), PAGE_LIMIT]
    layouts = (_shelve(sizes, limit) for limit in limits)
    return min(layouts, key=lambda pages: (len(pages), sum(width * height for width, height, _ in pages)))


def _shelve(sizes, width_limit):
    pages, places = [], {}
    x = y = right = bottom = 0
    for index in sorted(range(len(sizes)), key=lambda index: -sizes[index][1]):
        width, height = (side + 2 * PADDING for side in sizes[index])
        if x + width > width_limit:
            x, y = 0, bottom
        if y + height > PAGE_LIMIT:
            pages.append((right, bottom, places))
            places = {}
            x = y = right = bottom = 0
        places[index] = (x + PADDING, y + PADDING)
        x += width
        right, bottom = max(right, x), max(bottom, y + height)
    return [*pages, (right, bottom, places)]


def _bleed(picture):
    """Gives clear pixels their neighbours' colour: filtering straight alpha would otherwise darken every edge."""
    alpha = picture.getchannel("A")
    spread = picture.convert("RGBa").filter(ImageFilter.BoxBlur(1)).convert("RGBA")
    result = Image.composite(picture, spread, alpha.point(lambda value: 255 if value else 0))
    result.putalpha(alpha)
    return result


def _paste_extruded(page, picture, x, y):
    for reach in range(PADDING, 0, -1):
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1)):
            page.paste(picture, (x + dx * reach, y + dy * reach))
    page.paste(picture, (x, y))


def pack(folder, files):
    """Writes the pages and a layout: for each page its file, its size and the rectangle of each picture by index."""
    pictures = [_bleed(Image.open(file).convert("RGBA")) for file in files]
    layout = []
    for number, (width, height, places) in enumerate(arrange([picture.size for picture in pictures])):
        page = Image.new("RGBA", (width, height))
        for index, (x, y) in places.items():
            _paste_extruded(page, pictures[index], x, y)
        if page.getchannel("A").getextrema()[0] == 255:
            name = f"{number}.jpg"
            page.convert("RGB").save(folder / name, quality=JPEG_QUALITY, subsampling=0)
        else:
            name = f"{number}.png"
            page.save(folder / name)
        rectangles = [[index, x, y, *pictures[index].size] for index, (x, y) in sorted(places.items())]
        layout.append({"File": name, "Width": width, "Height": height, "Rectangles": rectangles})
    (folder / LAYOUT_FILE).write_text(json.dumps(layout))
