"""Measures loudness, and mixes tracks so that every song has the same balance and the same volume."""

import numpy as np

from . import synth

SONG_LUFS = -16
_CEILING = 10 ** (-2 / 20)  # Vorbis overshoots a little
_FADE_SECONDS = 0.6
_LIMITER_BLOCK = 128
_LIMITER_RECOVERY = 1.004  # gain regained per block: about 12 dB a second
_BLOCK = synth.RATE // 10

# Each track is measured and set to its role's level, whatever the instrument's own volume.
_ROLES = {  # role: (decibels against the lead, pan from -1 to 1, share sent to the room)
    "lead": (0, 0, 0.4),
    "double": (-8, 0.2, 0.55),
    "bass": (-7, 0, 0.05),
    "chords": (-9.5, -0.3, 0.4),
    "arpeggio": (-10.5, 0.35, 0.55),
    "pad": (-13, -0.1, 0.8),
    "drums": (-7, 0, 0.12),
}


def loudness(audio):
    """Gives the gated, K-weighted loudness in LUFS, with the weighting applied to each tenth of a second's spectrum."""
    padded = np.pad(audio, ((0, -len(audio) % _BLOCK + 3 * _BLOCK * (len(audio) < 4 * _BLOCK)), (0, 0)))
    spectra = np.abs(np.fft.rfft(padded.reshape(-1, _BLOCK, 2), axis=1)) ** 2
    hertz = np.fft.rfftfreq(_BLOCK, 1 / synth.RATE)
    low_cut = (hertz**2 / (hertz**2 + 38**2)) ** 2
    head_shelf = (1 + 2.51 * (hertz / 1682) ** 4) / (1 + (hertz / 1682) ** 4)
    powers = spectra.sum(axis=2) @ (low_cut * head_shelf) * 2 / _BLOCK**2
    powers = np.convolve(powers, np.ones(4) / 4, "valid")
    powers = powers[powers > powers.max() * 1e-5]
    if not len(powers):
        raise ValueError("an instrument is silent; its notes may be out of its range")
    return -0.691 + 10 * np.log10(powers[powers > powers.mean() / 10].mean())


def set_loudness(audio, lufs):
    return audio * np.float32(10 ** ((lufs - loudness(audio)) / 20))


def mix(stems):
    """Sums (role, audio) stems at their roles' levels, in one room."""
    dry = send = 0
    for role, audio in stems:
        decibels, pan, room = _ROLES[role]
        placed = set_loudness(audio, SONG_LUFS + decibels) * np.sqrt([1 - pan, 1 + pan], dtype=np.float32)
        dry, send = dry + placed, send + placed * room
    return dry + synth.reverberate(send)


def master(audio, lufs):
    audio = _limit(set_loudness(audio, lufs))
    frames = min(round(_FADE_SECONDS * synth.RATE), len(audio) // 2)
    audio[-frames:] *= np.cos(np.linspace(0, np.pi / 2, frames))[:, None] ** 2
    return audio


def _limit(audio):
    starts = np.arange(0, len(audio), _LIMITER_BLOCK)
    peaks = np.maximum.reduceat(np.abs(audio).max(axis=1), starts)
    allowed = _CEILING / np.maximum(peaks, _CEILING)
    # The gain at a block's edge must suit the blocks on both sides, since it is interpolated across them.
    gains = np.minimum(np.append(allowed, 1), np.insert(allowed, 0, 1))
    for index in range(1, len(gains)):
        gains[index] = min(gains[index], gains[index - 1] * _LIMITER_RECOVERY)
    curve = np.interp(np.arange(len(audio)), np.append(starts, len(audio)), gains)
    return audio * curve[:, None].astype(np.float32)
