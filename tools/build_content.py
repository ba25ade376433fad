#!/usr/bin/python3
"""Turns the sources in content/ into what the app carries (resources/) and what a server serves (storage/)."""

import argparse
import sys
from pathlib import Path

from content import catalogue, data, fonts, songs, sounds, sprites
from content.runner import Build, ContentError

# Each step is a function of the Build. They run side by side, so none may read another's output.
STEPS = [
    catalogue.build_catalogue,
    songs.build_songs,
    sounds.build_sounds,
    data.build_data,
    data.build_templated_data,
    fonts.build_fonts,
    sprites.build_sprites,
]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, required=True, help="the folder of sources")
    parser.add_argument("--out", type=Path, required=True, help="the folder that receives resources/ and storage/")
    options = parser.parse_args()
    try:
        Build(options.content, options.out).run(STEPS)
    except ContentError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
