"""Makes a song's level from its melody, and checks the rules that the game relies on."""

from bisect import bisect
from fractions import Fraction

LEAD_IN_SECONDS = 0.1  # silence before the first note, so that seeking to it never clips the attack
TAIL_SECONDS = 1.35  # from the start of the last tile to the end of the audio

TILE_SECONDS = {"Easy": (0.36, 0.45), "Medium": (0.28, 0.35), "Hard": (0.22, 0.27), "Extreme": (0.18, 0.21)}
_SONG_SECONDS = (45, 90)
_AFTER_LAST_TILE_SECONDS = (0.5, 1.5)
_LONG_TILE_RATIO = 1.3  # the game reads anything longer than this many tiles as a hold
_SHORTEST_HOLD_TILES = 1.9
_SHORTEST_HELD_BEAT_TILES = 2.9
_SHORTEST_HOLD_SECONDS = 0.55
_BEAT = Fraction(1, 4)
_RELEASE_TILES = 0.4  # room to lift a finger before the next tile
_EPSILON = 1e-6


def note_seconds(score, time):
    """Gives the second of the audio at which a time of the score sounds."""
    return LEAD_IN_SECONDS + score.seconds(time)


def song_seconds(score):
    return note_seconds(score, score.notes[-1].start) + TAIL_SECONDS


def build(score):
    if score.tile_seconds <= 0:
        raise ValueError("a song needs a %%tile line with the seconds of one tile")
    notes = _thin(score)
    events = []
    for note, following in zip(notes, notes[1:] + [None]):
        start = note_seconds(score, note.start)
        inner = bool(events) and following is not None
        length = _tile_length(score, note, following) if inner else score.tile_seconds
        pair = inner and len(note.pitches) > 1
        events.append({
            "StartTime": round(start, 4),
            "EndTime": round(start + length, 4),
            "IsDuet": pair,
            "IsBig": inner and note.accent,
            "NoteCount": 2 if pair else 1,
        })
    return {
        "SongName": score.title,
        "DurationNote": score.tile_seconds,
        "TilePerSecond": round(1 / score.tile_seconds, 4),
        "eventList": events,
    }


def check(level, audio_seconds, difficulty):
    """Raises ValueError when the level could not be played as meant."""
    tile, events = level["DurationNote"], level["eventList"]
    _check_range(f"the tile time of a song rated {difficulty}", tile, TILE_SECONDS[difficulty])
    _check_range("the length of the song", audio_seconds, _SONG_SECONDS)
    for edge in ("StartTime", "EndTime"):
        _check_range("the audio after the last tile", audio_seconds - events[-1][edge], _AFTER_LAST_TILE_SECONDS)
    for event in (events[0], events[-1]):
        if event["IsDuet"] or is_hold(event, tile):
            raise ValueError("the first and last tiles must be single short ones")
    for event, following in zip(events, events[1:]):
        if max(event["EndTime"], event["StartTime"] + tile) > following["StartTime"] + _EPSILON:
            raise ValueError(f"the tile at {event['StartTime']} s overlaps the next")


def is_hold(event, tile_seconds):
    return not event["IsBig"] and event["EndTime"] - event["StartTime"] > _LONG_TILE_RATIO * tile_seconds


def _check_range(what, seconds, limits):
    if not limits[0] <= seconds <= limits[1]:
        raise ValueError(f"{what} is {seconds:.2f} s, not {limits[0]} to {limits[1]} s")


def _thin(score):
    """Keeps the notes that a listener would tap along to, no two of them closer than a tile."""
    def prominence(note):
        at_edge = note is score.notes[0] or note is score.notes[-1]
        return at_edge, note.accent, len(note.pitches) > 1, note.length, -Fraction(note.start % score.bar).denominator

    times, kept = [], []
    for note in sorted(score.notes, key=prominence, reverse=True):
        time = round(note_seconds(score, note.start), 4)
        index = bisect(times, time)
        if all(abs(time - near) >= score.tile_seconds - _EPSILON for near in times[max(index - 1, 0):index + 1]):
            times.insert(index, time)
            kept.insert(index, note)
    return kept


def _tile_length(score, note, following):
    tile, start = score.tile_seconds, score.seconds(note.start)
    sounding = score.seconds(note.start + note.length) - start
    # In a slow song a plain beat is two tiles long, and holding every beat would be dull.
    shortest = _SHORTEST_HOLD_TILES if note.length > _BEAT else _SHORTEST_HELD_BEAT_TILES
    if note.accent or note.staccato or sounding < max(shortest * tile, _SHORTEST_HOLD_SECONDS):
        return tile
    return min(sounding, score.seconds(following.start) - start - _RELEASE_TILES * tile)
