"""Ships the system's fonts with the game, and the licences of all that the art and the music are made with."""

from pathlib import Path

from .runner import ContentError

FONT_ROOT = Path("/usr/share/fonts")
ICON_FONT = FONT_ROOT / "truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
EMOJI_FONT = FONT_ROOT / "truetype/noto/NotoColorEmoji.ttf"

SHIPPED_FONTS = {
    "Regular.otf": FONT_ROOT / "opentype/sora/Sora-SemiBold.otf",
    "Bold.otf": FONT_ROOT / "opentype/sora/Sora-Bold.otf",
    "Heavy.otf": FONT_ROOT / "opentype/sora/Sora-ExtraBold.otf",
    "Fallback.ttf": FONT_ROOT / "truetype/dejavu/DejaVuSans.ttf",
}

LICENSED_PACKAGES = {
    "Sora": "fonts-sora",
    "DejaVu": "fonts-dejavu-core",
    "MaterialIcons": "fonts-material-design-icons-iconfont",
    "NotoColorEmoji": "fonts-noto-color-emoji",
    "FluidR3": "fluid-soundfont-gm",
}


def installed(font):
    if not font.exists():
        raise ContentError(font, "the font is not installed")
    return font


def build_fonts(build):
    for name, font in SHIPPED_FONTS.items():
        build.copy(installed(font), f"resources/Fonts/{name}")
    for name, package in LICENSED_PACKAGES.items():
        licence = Path("/usr/share/doc") / package / "copyright"
        if not licence.exists():
            raise ContentError(licence, f"the licence of {package} is missing")
        build.copy(licence, f"resources/Licences/{name}.txt")
