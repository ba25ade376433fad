"""Pitch names, key signatures and chord symbols."""

import re
from dataclasses import dataclass

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_SIGNS = {"": 0, "#": 1, "b": -1}
_FIFTHS = "FCGDAEB"
_QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "dim": (0, 3, 6),
    "aug": (0, 4, 8),
    "sus4": (0, 5, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "dim7": (0, 3, 6, 9),
    "m7b5": (0, 3, 6, 10),
    "9": (0, 4, 7, 10, 14),
    "m9": (0, 3, 7, 10, 14),
}


@dataclass(frozen=True)
class Chord:
    root: int  # pitch class
    bass: int  # pitch class
    intervals: tuple  # semitones above the root: root, third, fifth, then any extensions


NO_CHORD = Chord(0, 0, ())


def parse_chord(symbol):
    if symbol == "N.C.":
        return NO_CHORD
    match = re.fullmatch(r"([A-G])([#b]?)([^/]*)(?:/([A-G])([#b]?))?", symbol)
    if not match or match[3] not in _QUALITIES:
        raise ValueError(f'unknown chord "{symbol}"')
    root = _pitch_class(match[1], match[2])
    return Chord(root, _pitch_class(match[4], match[5]) if match[4] else root, _QUALITIES[match[3]])


def parse_key(name):
    """Gives the key signature as note letter to semitone shift."""
    match = re.fullmatch(r"([A-G])([#b]?)(m?)", name)
    if not match:
        raise ValueError(f'unknown key "{name}"')
    sharps = _FIFTHS.index(match[1]) - 1 + 7 * _SIGNS[match[2]] - (3 if match[3] else 0)
    return dict.fromkeys(_FIFTHS[:sharps], 1) if sharps >= 0 else dict.fromkeys(_FIFTHS[sharps:], -1)


def _pitch_class(letter, sign):
    return (SEMITONES[letter] + _SIGNS[sign]) % 12
