"""The outside audio programs: fluidsynth plays notes, sox adds the room, oggenc encodes.

Audio is a float32 array of stereo frames.
"""

import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import mido
import numpy as np

RATE = 44100
_SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
_DRUM_CHANNEL = 9
_TICKS_PER_BEAT = 1000
_TICKS_PER_SECOND = 2 * _TICKS_PER_BEAT  # MIDI's default tempo is two beats a second
_OGG_QUALITY = 4
_RAW_FLOAT = ["-t", "f32", "-r", str(RATE), "-c", "2", "-"]


class Strike(NamedTuple):
    start: float  # seconds
    length: float
    pitch: int
    velocity: int


def play(strikes, program, is_kit, seconds):
    """Gives exactly `seconds` of one General MIDI instrument, dry."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "track.mid"), Path(folder, "track.raw")
        _midi_file(strikes, program, _DRUM_CHANNEL if is_kit else 0, seconds).save(midi)
        _run(["fluidsynth", "-niq", "-R0", "-C0", "-r", RATE, "-o", "synth.dynamic-sample-loading=1",
              "-o", "synth.lock-memory=0", "-o", "synth.default-soundfont=", "-T", "raw", "-O", "float", "-F", raw,
              _SOUND_FONT, midi])
        return _fit(np.fromfile(raw, np.float32).reshape(-1, 2), round(seconds * RATE))


def reverberate(audio):
    """Gives only the room's answer to the audio."""
    headroom = 4 * max(float(np.abs(audio).max()), 1e-9)  # sox clips at full scale
    wet = _run(["sox", *_RAW_FLOAT, *_RAW_FLOAT, "reverb", "-w", 60, 50, 90, 100, 18, "highpass", 220],
               (audio / headroom).astype(np.float32).tobytes())
    return _fit(np.frombuffer(wet, np.float32).reshape(-1, 2), len(audio)) * headroom


def encode(audio):
    samples = np.round(np.clip(audio, -1, 1) * 32767).astype("<i2")
    # A fixed serial number makes the same audio give the same bytes.
    return _run(["oggenc", "-Q", "-r", "-R", RATE, "-q", _OGG_QUALITY, "--serial", 1, "-"], samples.tobytes())


def decode(ogg):
    return np.frombuffer(_run(["sox", "-t", "ogg", "-", *_RAW_FLOAT], ogg), np.float32).reshape(-1, 2)


def _midi_file(strikes, program, channel, seconds):
    events = []
    for strike in strikes:
        events.append((round(strike.start * _TICKS_PER_SECOND), strike.velocity, strike.pitch))
        events.append((round((strike.start + strike.length) * _TICKS_PER_SECOND) - 1, 0, strike.pitch))
    track, now = mido.MidiTrack([mido.Message("program_change", channel=channel, program=program)]), 0
    for tick, velocity, pitch in sorted(events):
        track.append(mido.Message("note_on", channel=channel, note=pitch, velocity=velocity, time=tick - now))
        now = tick
    track.append(mido.MetaMessage("end_of_track", time=max(round(seconds * _TICKS_PER_SECOND) - now, 0)))
    return mido.MidiFile(ticks_per_beat=_TICKS_PER_BEAT, tracks=[track])


def _fit(audio, frames):
    return np.pad(audio[:frames], ((0, max(frames - len(audio), 0)), (0, 0)))


def _run(command, data=None):
    result = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    if result.returncode:
        raise ValueError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
