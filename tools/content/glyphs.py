"""Draws sprites from the icon font and the emoji font."""

from PIL import Image, ImageDraw, ImageFont

from .fonts import EMOJI_FONT, ICON_FONT, installed
from .runner import ContentError

ICON_SIZE = 96
# The emoji font holds bitmaps, and opens at this size only.
EMOJI_FONT_SIZE = 109
EMOJI_CELL = (136, 128)


def draw_icon(source, name):
    font = ImageFont.truetype(str(installed(ICON_FONT)), ICON_SIZE)
    # An icon is the ligature of its name, so an unknown name comes out as a row of letters.
    if round(font.getlength(name)) != ICON_SIZE:
        raise ContentError(source, f"there is no icon named {name}")
    shape = Image.new("L", (ICON_SIZE, ICON_SIZE))
    ImageDraw.Draw(shape).text((0, ICON_SIZE), name, font=font, fill=255, anchor="ls")
    icon = Image.new("RGBA", shape.size, "white")
    icon.putalpha(shape)
    return icon


def draw_emoji(source, emoji):
    """Returns the emoji centred in a square."""
    font = ImageFont.truetype(str(installed(EMOJI_FONT)), EMOJI_FONT_SIZE)
    # Pasting onto a clear picture multiplies the colours by their alpha, which "RGBa" undoes.
    cell = Image.new("RGBA", EMOJI_CELL)
    ImageDraw.Draw(cell).text((0, 0), emoji, font=font, embedded_color=True)
    if cell.getbbox() is None or round(font.getlength(emoji)) > EMOJI_CELL[0]:
        raise ContentError(source, f"{emoji} is not one emoji of the font")
    glyph = Image.frombytes("RGBa", cell.size, cell.tobytes()).convert("RGBA").crop(cell.getbbox())
    side = max(EMOJI_CELL)
    square = Image.new("RGBA", (side, side))
    square.paste(glyph, ((side - glyph.width) // 2, (side - glyph.height) // 2))
    return square
