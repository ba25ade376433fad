#!/usr/bin/python3
"""Measures the built songs: how far notes begin from their tiles, loudness and peak. Fails when one is out of bounds.

Drums land on the beat too and could hide a late melody, so the onsets are also measured on the lead played alone.
"""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

from content import catalogue, level, mixer, score, studio, synth
from content.runner import read_json, read_text

MAX_OFFSET_MS = 30
MAX_LOUDNESS_ERROR = 1
_SEARCH_SECONDS = 0.08  # under half of the shortest tile, and well over the bound
_WINDOW, _HOP, _RISE_HOPS = 1024, 44, 8


def onset_offsets(audio, times):
    """Gives, for each time, the milliseconds to the sharpest rise of the spectrum near it."""
    reach = round(_SEARCH_SECONDS * synth.RATE) + _WINDOW // 2
    mono = np.pad(audio.mean(axis=1), reach)
    offsets = []
    for time in times:
        first = round(time * synth.RATE)
        frames = np.lib.stride_tricks.sliding_window_view(mono[first:first + 2 * reach], _WINDOW)[::_HOP]
        spectra = np.abs(np.fft.rfft(frames * np.hanning(_WINDOW))) ** 0.7
        rise = np.maximum(spectra[_RISE_HOPS:] - spectra[:-_RISE_HOPS], 0).sum(axis=1)
        centre = (rise.argmax() + _RISE_HOPS / 2) * _HOP + _WINDOW / 2
        offsets.append((centre - reach) / synth.RATE * 1000)
    return np.array(offsets)


def measure(content, out, name):
    """Gives a line of the report, and whether the song is within bounds."""
    audio = synth.decode((out / f"storage/Music/{name}.ogg").read_bytes())
    times = [event["StartTime"] for event in read_json(out / f"storage/Music/{name}.json")["eventList"]]
    song, seconds = score.parse(read_text(content / f"songs/{name}.abc")), len(audio) / synth.RATE
    for section in song.sections:
        section.players = [player for player in section.players if ":lead" in player]
    stems = studio.play_tracks(song, read_json(content / "band.json"), level.LEAD_IN_SECONDS, seconds)
    mixed, alone = onset_offsets(audio, times), onset_offsets(sum(stem for _, stem in stems), times)
    lufs, peak = mixer.loudness(audio), 20 * np.log10(np.abs(audio).max())
    line = f"{name:22}{seconds:6.1f}{seconds - times[-1]:6.2f}{lufs:7.1f}{peak:6.1f}{len(times):6}"
    for offsets in (mixed, alone):
        line += f"{np.median(offsets):9.1f}{np.abs(offsets).max():6.1f}{(np.abs(offsets) > MAX_OFFSET_MS).sum():5}"
    in_time = np.abs([mixed, alone]).max() <= MAX_OFFSET_MS
    return line, in_time and abs(lufs - mixer.SONG_LUFS) <= MAX_LOUDNESS_ERROR and peak < -0.1


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, default=Path("content"), help="the folder of sources")
    parser.add_argument("--out", type=Path, default=Path("build/release/share/sonarra"), help="the built content")
    parser.add_argument("songs", nargs="*", help="names of scores; all of them by default")
    options = parser.parse_args()
    names = options.songs or [song["SongNameDownload"] for song in catalogue.read(options.content)["ListSong"]]
    print(f"{'':53}{'mix, ms':>20}{'lead alone, ms':>20}")
    onset_columns = f"{'median':>9}{'worst':>6}{'off':>5}"
    print(f"{'song':22}{'s':>6}{'tail':>6}{'LUFS':>7}{'peak':>6}{'tiles':>6}{onset_columns * 2}")
    with ProcessPoolExecutor() as pool:
        results = [job.result() for job in [pool.submit(measure, options.content, options.out, name) for name in names]]
    for line, passed in results:
        print(line if passed else f"{line}  out of bounds")
    return 0 if all(passed for _, passed in results) else 1


if __name__ == "__main__":
    sys.exit(main())
