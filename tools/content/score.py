"""Reads a score: an ABC lead sheet (one melody with chord symbols) and the directives that arrange it.

The notation is read here, not through MIDI, because MIDI drops the chord symbols and accents that the band and the
level are made from. Times are fractions of a whole note.
"""

import re
from dataclasses import dataclass, field, replace
from fractions import Fraction

from . import harmony

_PITCH = r"(\^|_|=)?([A-Ga-g])([,']*)"
_TOKEN = re.compile(
    rf"""\s+ | "(?P<symbol>[^"]*)" | (?P<bar>\|[|\]]?) | (?P<accent>L|!>!) | (?P<staccato>\.) | (?P<triplet>\(3)
    | (?P<broken>[<>]) | (?P<tie>-) | (?P<sound>z|{_PITCH}|\[(?:{_PITCH})+\]) (?P<times>\d*) (?P<over>/\d*)?""",
    re.VERBOSE,
)
_ACCIDENTALS = {"^": 1, "_": -1, "=": 0}
_MIDDLE_C = 60
_SOUND_LUFS = -19


@dataclass
class Note:
    pitches: tuple  # MIDI numbers, ascending: none for a rest, several for a chord
    length: Fraction
    chord: harmony.Chord = None  # the harmony that begins here
    accent: bool = False
    staccato: bool = False
    tied: bool = False
    opens_bar: bool = False
    line: int = 0
    start: Fraction = None


@dataclass
class Section:
    start: Fraction
    end: Fraction
    players: list  # "instrument:pattern" entries


@dataclass
class Score:
    title: str
    bar: Fraction
    whole_seconds: float
    swing: float  # where the second eighth of a beat falls; 0.5 is straight
    tile_seconds: float  # of a song
    lufs: float  # of a sound effect
    notes: list = field(default_factory=list)  # the melody in playing order; time 0 is a bar line
    chords: list = field(default_factory=list)  # (start, chord)
    sections: list = field(default_factory=list)

    def seconds(self, time):
        """Gives the seconds from the first note to a time of the score."""
        return self._swung(time) - self._swung(self.notes[0].start)

    def _swung(self, time):
        beat, share = divmod(time * 4, 1)
        share = share * 2 * self.swing if share < 0.5 else 1 - (1 - share) * 2 * (1 - self.swing)
        return (beat + share) * self.whole_seconds / 4


class _PartReader:
    """Turns the music lines of one part into notes."""

    def __init__(self, unit):
        self.notes = []
        self._unit = unit
        self._marks = {}
        self._accidentals = {}
        self._factors = []  # length factors owed to the coming notes

    def read(self, text, key, line):
        position = 0
        while position < len(text):
            token = _TOKEN.match(text, position)
            if not token:
                raise ValueError(f'cannot read "{text[position:position + 12]}"')
            position = token.end()
            if token["sound"]:
                self._add_note(token, key, line)
            else:
                self._add_mark(token)

    def _add_mark(self, token):
        kind = token.lastgroup
        if kind in ("tie", "broken") and not self.notes:
            raise ValueError(f'"{token[0]}" follows no note')
        if kind == "symbol":
            self._marks["chord"] = harmony.parse_chord(token["symbol"])
        elif kind in ("accent", "staccato"):
            self._marks[kind] = True
        elif kind == "bar":
            self._marks["opens_bar"] = True
            self._accidentals.clear()
        elif kind == "triplet":
            self._factors = [Fraction(2, 3)] * 3
        elif kind == "tie":
            self.notes[-1].tied = True
        elif kind == "broken":
            factor = Fraction(3 if token[0] == ">" else 1, 2)
            self.notes[-1].length *= factor
            self._factors = [2 - factor]

    def _add_note(self, token, key, line):
        length = self._unit * int(token["times"] or 1)
        if token["over"]:
            length /= int(token["over"][1:] or 2)
        if self._factors:
            length *= self._factors.pop()
        pitches = sorted(self._pitch(*name, key) for name in re.findall(_PITCH, token["sound"]))
        self.notes.append(Note(tuple(pitches), length, line=line, **self._marks))
        self._marks = {}

    def _pitch(self, accidental, letter, marks, key):
        octave = letter.islower() + marks.count("'") - marks.count(",")
        letter = letter.upper()
        if accidental:
            self._accidentals[letter, octave] = _ACCIDENTALS[accidental]
        shift = self._accidentals.get((letter, octave), key.get(letter, 0))
        return _MIDDLE_C + 12 * octave + harmony.SEMITONES[letter] + shift


class _Sheet:
    """The header fields, bands and parts of a score, as written."""

    def __init__(self, text):
        self.fields, self.bands, self.parts = {}, {}, {}
        self._reader = None
        for number, line in enumerate(text.splitlines(), 1):
            try:
                self._read_line(line.strip(), number)
            except (ValueError, ZeroDivisionError) as error:
                raise ValueError(f"line {number}: {error}") from None

    def need(self, name):
        if name not in self.fields:
            raise ValueError(f"the {name} line is missing")
        return self.fields[name]

    def _read_line(self, line, number):
        if line.startswith("%%band "):
            _, name, *players = line.split()
            self.bands[name] = [player for entry in players for player in self.bands.get(entry, [entry])]
        elif line.startswith("%%"):
            name, _, value = line.partition(" ")
            self.fields[name] = value
        elif line.startswith("P:"):
            self._reader = _PartReader(Fraction(self.need("L:")))
            self.parts[line[2:].strip()] = self._reader.notes
        elif re.match(r"[A-Z]:", line):
            self.fields[line[:2]] = line[2:].strip()
        elif music := line.partition("%")[0]:
            if not self._reader:
                raise ValueError("music before the first P: line")
            self._reader.read(music, harmony.parse_key(self.need("K:")), number)


def parse(text):
    """Gives the score with its parts laid end to end in the order of its form; raises ValueError on a fault."""
    sheet = _Sheet(text)
    tempo = re.fullmatch(r"(\d+/[1-9]\d*)=([1-9]\d*)", sheet.need("Q:"))
    if not tempo:
        raise ValueError("the tempo must read like Q:1/4=120")
    score = Score(
        title=sheet.need("T:"),
        bar=Fraction(sheet.need("M:")),
        whole_seconds=float(60 / (Fraction(tempo[1]) * int(tempo[2]))),
        swing=float(sheet.fields.get("%%swing", 0.5)),
        tile_seconds=float(sheet.fields.get("%%tile", 0)),
        lufs=float(sheet.fields.get("%%loudness", _SOUND_LUFS)),
    )
    time = None
    for entry in sheet.need("%%form").split():
        part, _, band = entry.partition(":")
        if not sheet.parts.get(part) or band not in sheet.bands:
            raise ValueError(f'the form entry "{entry}" is not a part and a band')
        notes = sheet.parts[part]
        start = _upbeat_start(notes, score.bar) if time is None else time
        time = _append_part(score, notes, start)
        score.sections.append(Section(start, time, sheet.bands[band]))
    if not score.notes:
        raise ValueError("the score has no notes")
    return score


def _upbeat_start(notes, bar):
    first_line = next((index for index, note in enumerate(notes) if note.opens_bar), 0)
    return -sum(note.length for note in notes[:first_line]) % bar


def _append_part(score, notes, time):
    for note in notes:
        if note.opens_bar and time % score.bar:
            raise ValueError(f"line {note.line}: a bar line falls {time % score.bar} into the bar")
        if note.chord:
            score.chords.append((time, note.chord))
        previous = score.notes[-1] if score.notes else None
        if previous and previous.tied:
            if previous.pitches != note.pitches:
                raise ValueError(f"line {note.line}: a tie joins different notes")
            previous.length += note.length
            previous.tied = note.tied
        elif note.pitches:
            score.notes.append(replace(note, start=time))
        time += note.length
    return time
