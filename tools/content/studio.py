"""Records a score: what songs and sound effects share."""

from contextlib import contextmanager

from . import arranger, mixer, synth
from .runner import ContentError


@contextmanager
def blame(source):
    """Reports a fault that the music modules raise as a fault of this file."""
    try:
        yield
    except (ValueError, ZeroDivisionError) as error:
        raise ContentError(source, error) from error


def play_tracks(score, band, lead_in, seconds):
    """Gives (role, dry audio) for each player, with the first note at `lead_in` seconds."""
    programs = band["instruments"] | band["kits"]
    for track in arranger.arrange(score, band):
        strikes = [strike._replace(start=strike.start + lead_in) for strike in track.strikes]
        yield track.role, synth.play(strikes, programs[track.instrument], track.role == "drums", seconds)


def record(score, band, lead_in, seconds, lufs):
    """Gives the bytes of the finished Ogg file."""
    return synth.encode(mixer.master(mixer.mix(play_tracks(score, band, lead_in, seconds)), lufs))
