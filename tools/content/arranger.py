"""Plays a score with its bands: turns the melody, the chord symbols and the patterns into one track per player."""

import random
import re
from bisect import bisect
from dataclasses import dataclass, field
from fractions import Fraction

from .synth import Strike

_MELODY_ROLES = ("lead", "double")
_LOWEST_BASS = 33
_LOWEST_POWER_CHORD = 40
_LOWEST_VOICE = 54  # chords are folded into the octave above this, so that they move by small steps under the tune
_LEGATO = 0.94
_STACCATO = 0.55
_RING_SECONDS = 1.2
_BEAT_VELOCITY, _OFFBEAT_VELOCITY, _ACCENT_VELOCITY, _HARMONY_SOFTER = 98, 90, 112, 14
_BAND_VELOCITY, _BAND_OFFBEAT_SOFTER, _VELOCITY_SPREAD = 84, 9, 4
_DRUM_VELOCITIES = {"X": 116, "x": 92, "o": 62}


@dataclass
class Track:
    instrument: str
    role: str
    strikes: list = field(default_factory=list)


def arrange(score, library):
    """Gives the tracks, with times in seconds from the first note; raises ValueError on an unknown name."""
    tracks = {}
    for section in score.sections:
        for player in section.players:
            instrument, role, pattern, shift = _look_up(player, library)
            if role in _MELODY_ROLES:
                strikes = _melody(score, section, role)
            elif role == "drums":
                strikes = _drums(score, section, pattern, library["drum_keys"])
            else:
                strikes = _accompaniment(score, section, pattern, role)
            track = tracks.setdefault((instrument, role), Track(instrument, role))
            track.strikes += [strike._replace(pitch=strike.pitch + shift) for strike in strikes]
    return [_loosen(track) for track in tracks.values() if track.strikes]


def _look_up(player, library):
    match = re.fullmatch(r"(\w+):(\w+)([,']*)", player)
    if not match:
        raise ValueError(f'"{player}" is neither a band nor instrument:pattern')
    instrument, name, marks = match.groups()
    shift = 12 * (marks.count("'") - marks.count(","))
    if instrument in library["kits"]:
        if name in library["beats"]:
            return instrument, "drums", library["beats"][name], 0
    elif instrument not in library["instruments"]:
        raise ValueError(f'unknown instrument "{instrument}"')
    elif name in _MELODY_ROLES:
        return instrument, name, None, shift
    else:
        for role, patterns in library["patterns"].items():
            if name in patterns:
                return instrument, role, patterns[name], shift
    raise ValueError(f'unknown pattern in "{player}"')


def _melody(score, section, role):
    for note in score.notes:
        if not section.start <= note.start < section.end:
            continue
        start = score.seconds(note.start)
        length = (score.seconds(note.start + note.length) - start) * (_STACCATO if note.staccato else _LEGATO)
        velocity = _ACCENT_VELOCITY if note.accent else _BEAT_VELOCITY if _on_beat(note.start) else _OFFBEAT_VELOCITY
        yield Strike(start, length, note.pitches[-1], velocity)
        if role == "lead":
            yield from (Strike(start, length, pitch, velocity - _HARMONY_SOFTER) for pitch in note.pitches[:-1])


def _bars(score, section):
    """The bar lines of a section. An upbeat still belongs to the band of the bar that it ends."""
    return [score.bar * index for index in range(-(-section.start // score.bar), -(-section.end // score.bar))]


def _steps(score, pattern, bar_index, bar_start):
    """Gives (symbol, start, end) for each stroke in one bar of a pattern, up to the last note of the song."""
    bars = pattern.replace(" ", "").split("|")
    steps = bars[bar_index % len(bars)]
    step, final = score.bar / len(steps), score.notes[-1].start
    for stroke in re.finditer(r"[^.-]-*", steps):
        start = bar_start + step * stroke.start()
        if score.notes[0].start <= start < final:
            yield stroke[0][0], start, min(bar_start + step * stroke.end(), final)


def _accompaniment(score, section, pattern, role):
    changes = [start for start, _ in score.chords]
    for index, bar_start in enumerate(_bars(score, section)):
        for symbol, start, end in _steps(score, pattern, index, bar_start):
            # A held stroke is struck again where the harmony changes under it.
            edges = [start] + [change for change in changes if start < change < end] + [end]
            for begin, finish in zip(edges, edges[1:]):
                position = bisect(changes, begin)
                if not position:
                    continue
                second = score.seconds(begin)
                length = (score.seconds(finish) - second) * (1 if role == "pad" else _LEGATO)
                velocity = _BAND_VELOCITY - (0 if _on_beat(begin) else _BAND_OFFBEAT_SOFTER)
                for pitch in _pitches(symbol, score.chords[position - 1][1]):
                    yield Strike(second, length, pitch, velocity)
    if section is score.sections[-1] and score.chords:
        symbol = "R" if role == "bass" else "p" if "p" in pattern else "x"
        for pitch in _pitches(symbol, score.chords[-1][1]):
            yield Strike(score.seconds(score.notes[-1].start), _RING_SECONDS, pitch, _BAND_VELOCITY)


def _pitches(symbol, chord):
    if not chord.intervals:
        return []
    third, fifth = chord.intervals[1:3]
    bass = _fold(chord.bass, _LOWEST_BASS)
    # The bass has the root, so richer chords leave it out and stay clear.
    colour = chord.intervals[1:] if len(chord.intervals) > 3 else chord.intervals
    voicing = sorted(_fold(chord.root + interval, _LOWEST_VOICE) for interval in colour)
    if symbol == "x":
        return voicing
    if symbol == "p":
        root = _fold(chord.root, _LOWEST_POWER_CHORD)
        return [root, root + fifth, root + 12]
    if symbol.isdigit():
        octave, voice = divmod(int(symbol) - 1, len(voicing))
        return [voicing[voice] + 12 * octave]
    if symbol in "RO":
        return [bass + (12 if symbol == "O" else 0)]
    above_root = {"T": third, "F": fifth, "f": fifth, "S": 9, "V": 10}
    if symbol not in above_root:
        raise ValueError(f'unknown pattern symbol "{symbol}"')
    return [_fold(chord.root + above_root[symbol], _LOWEST_BASS - 2 if symbol == "f" else bass)]


def _drums(score, section, beat, keys):
    bars = _bars(score, section)
    for index, bar_start in enumerate(bars):
        rows = beat["fill"] if "fill" in beat and bar_start == bars[-1] else beat["groove"]
        for drum, pattern in rows.items():
            for symbol, start, _ in _steps(score, pattern, index, bar_start):
                yield Strike(score.seconds(start), 0.1, keys[drum], _DRUM_VELOCITIES[symbol])
    final = score.notes[-1].start
    landings = [start for start in bars[:1] if score.notes[0].start <= start < final]
    for start in landings + ([final] if section is score.sections[-1] else []):
        for drum in beat.get("landing", []):
            yield Strike(score.seconds(start), _RING_SECONDS, keys[drum], _DRUM_VELOCITIES["x"])


def _loosen(track):
    """Varies the touch a little, the same way on every build. Timing stays exact for the tiles."""
    touch = random.Random(track.instrument)
    track.strikes = [
        strike._replace(velocity=strike.velocity + touch.randint(-_VELOCITY_SPREAD, _VELOCITY_SPREAD))
        for strike in track.strikes
    ]
    return track


def _fold(pitch_class, lowest):
    return lowest + (pitch_class - lowest) % 12


def _on_beat(time):
    return Fraction(time * 4).denominator == 1
