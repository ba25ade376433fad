"""Makes the audio and the level of every catalogue song from its score."""

import json

from . import catalogue, level, mixer, score, studio
from .runner import ContentError, read_json, read_text


def build_songs(build):
    listed = {song["SongNameDownload"]: song for song in catalogue.read(build.content)["ListSong"]}
    jobs = {}
    for source in sorted((build.content / "songs").glob("*.abc")):
        if source.stem not in listed:
            raise ContentError(source, "no catalogue entry names this score")
        difficulty = catalogue.DIFFICULTIES[listed[source.stem]["Difficult"]]
        jobs[source.stem] = build.job(_make_song, source, build.content / "band.json", difficulty)
    for name, job in jobs.items():
        audio, tiles = job.result() / "song.ogg", job.result() / "level.json"
        build.copy(audio, f"storage/Music/{name}.ogg")
        build.copy(tiles, f"storage/Music/{name}.json")
        if listed[name]["IsLocal"]:
            build.copy(audio, f"resources/Music/{name}.ogg.bytes")
            build.copy(tiles, f"resources/Music/{name}.json")


def _make_song(folder, source, band_file, difficulty):
    with studio.blame(source):
        song = score.parse(read_text(source))
        tiles, seconds = level.build(song), level.song_seconds(song)
        level.check(tiles, seconds, difficulty)
        audio = studio.record(song, read_json(band_file), level.LEAD_IN_SECONDS, seconds, mixer.SONG_LUFS)
    (folder / "level.json").write_text(json.dumps(tiles, separators=(",", ":")) + "\n")
    (folder / "song.ogg").write_bytes(audio)
