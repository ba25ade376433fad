"""Renders the art, packs it into pages and lists it in sprites.json and the cover index."""

from collections import defaultdict
from pathlib import PurePosixPath

from . import atlas
from .pictures import PICTURE_FILE, find_pictures
from .runner import ContentError, read_json

APP_ICON = "UI/logo"
INTERFACE_FOLDERS = ("UI", "Icons")
COVER_FOLDERS = {"normalPaths": "Textures/SongCoverNormal/", "customPaths": "Textures/SongCoverCustom/"}
# Pages load whole, so a picture of this many pixels is not made to come along with its neighbours.
OWN_PAGE_AREA = 400_000
# The first frame waits for these, and should wait for nothing else.
SPLASH_PICTURES = {"UI/logo"}


def _atlas_name(picture):
    path = PurePosixPath(picture.path)
    if picture.size[0] * picture.size[1] >= OWN_PAGE_AREA or picture.path in SPLASH_PICTURES:
        return "_".join(path.parts)
    if path.parts[0] in INTERFACE_FOLDERS:
        return "UI"
    return "_".join(path.parent.parts)


def _sprite_entry(picture, page, rectangle):
    entry = {"Path": picture.path, "Page": page, **dict(zip(("X", "Y", "Width", "Height"), rectangle))}
    entry["Scale"] = picture.scale
    if picture.border:
        entry["Border"] = picture.border
    return entry


def _render(build, pictures):
    jobs = {}
    for path, picture in pictures.items():
        action, *arguments = picture.recipe
        # Named from the content folder on, so that every checkout shares the cached picture.
        jobs[path] = build.job(action, str(picture.source.relative_to(build.content.parent)), *arguments)
    return {path: job.result() / PICTURE_FILE for path, job in jobs.items()}


def _cover_index(pictures, folder):
    covers = {}
    for picture in (picture for path, picture in pictures.items() if path.startswith(folder)):
        number = picture.path.removeprefix(folder).partition("_")[0]
        if not number.isdecimal() or int(number) in covers:
            raise ContentError(picture.source, "a cover's name starts with an id that no other cover has")
        covers[int(number)] = picture.path
    return [covers[number] for number in sorted(covers)]


def build_sprites(build):
    pictures = find_pictures(build.content / "art")
    covers = {key: _cover_index(pictures, folder) for key, folder in COVER_FOLDERS.items()}
    build.write_json("resources/Database/SongCoverPathCache.json", covers)
    files = _render(build, pictures)
    groups = defaultdict(list)
    for path in sorted(pictures):
        groups[_atlas_name(pictures[path])].append(path)
    jobs = {name: build.job(atlas.pack, [files[path] for path in paths]) for name, paths in groups.items()}

    pages, sprites = [], []
    for name, job in jobs.items():
        folder = job.result()
        for page in read_json(folder / atlas.LAYOUT_FILE):
            for index, *rectangle in page["Rectangles"]:
                sprites.append(_sprite_entry(pictures[groups[name][index]], len(pages), rectangle))
            file = f"Atlas/{name}_{page['File']}"
            build.copy(folder / page["File"], f"resources/{file}")
            pages.append({"File": file, "Width": page["Width"], "Height": page["Height"]})
    build.write_json("resources/sprites.json", {"Pages": pages, "Sprites": sprites})
    if APP_ICON in files:
        build.copy(files[APP_ICON], "resources/icon.png")
