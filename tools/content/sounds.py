"""Makes the sound events: content/sounds/<path>.abc is played as "event:/<path>"."""

from . import score, studio
from .runner import read_json, read_text

_TAIL_SECONDS = 0.35


def build_sounds(build):
    root = build.content / "sounds"
    jobs = {source: build.job(_make_sound, source, build.content / "band.json") for source in root.rglob("*.abc")}
    for source, job in jobs.items():
        build.copy(job.result() / "sound.ogg", f"resources/Sounds/{source.relative_to(root).with_suffix('.ogg')}")


def _make_sound(folder, source, band_file):
    with studio.blame(source):
        sound = score.parse(read_text(source))
        seconds = sound.seconds(sound.sections[-1].end) + _TAIL_SECONDS
        (folder / "sound.ogg").write_bytes(studio.record(sound, read_json(band_file), 0, seconds, sound.lufs))
