"""The music tools: reading scores, making levels, mixing, and the catalogue."""

import json
import shutil
import sys
import tempfile
import unittest
from fractions import Fraction
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from content import arranger, catalogue, level, mixer, score, synth
from content.runner import Build, ContentError, read_json
from measure_songs import onset_offsets

BAND = read_json(ROOT / "content/band.json")


def parse(music, key="C", players="piano:lead", form="A:all", extra=""):
    """An eighth lasts 0.25 s, which is also one tile. The music is on line 10."""
    header = f"T:Test\nM:4/4\nL:1/8\nQ:1/4=120\nK:{key}\n%%tile 0.25\n%%band all {players}\n%%form {form}\nP:A\n"
    return score.parse(f"{header}{music}\n{extra}")


def tiles(music):
    """Gives (seconds from the first note, kind) for each tile."""
    def kind(event):
        shape = "special" if event["IsBig"] else "hold" if level.is_hold(event, 0.25) else "short"
        return shape + (" pair" if event["IsDuet"] else "")

    events = level.build(parse(music))["eventList"]
    return [(round(event["StartTime"] - level.LEAD_IN_SECONDS, 3), kind(event)) for event in events]


class ScoreTest(unittest.TestCase):
    def test_pitches_follow_the_key_and_accidentals_last_one_bar(self):
        for key, music, pitches in [
            ("D", "F =F F f c' C, z2 | F", [66, 65, 65, 78, 85, 49, 66]),
            ("Gm", "B E A ^F", [70, 63, 69, 66]),
        ]:
            with self.subTest(key):
                self.assertEqual([note.pitches[0] for note in parse(music, key).notes], pitches)

    def test_lengths_of_broken_rhythms_triplets_and_ties(self):
        eighths = [note.length * 8 for note in parse("C>D (3EFG A/B/ c3- | c2").notes]
        self.assertEqual(eighths, [1.5, 0.5, *[Fraction(2, 3)] * 3, 0.5, 0.5, 5])

    def test_swing_delays_only_the_offbeat(self):
        song = parse("CDE", extra="%%swing 0.7")
        np.testing.assert_allclose([song.seconds(note.start) for note in song.notes], [0, 0.35, 0.5])

    def test_faults_are_named(self):
        for music, form, reason in [
            ("C8 | D7 | E8", "A:all", "line 10: a bar line"),
            ("C4- D4", "A:all", "line 10: a tie"),
            ('"Cwhat"C8', "A:all", "line 10: unknown chord"),
            ("C4 ?", "A:all", "line 10: cannot read"),
            ("C8", "B:all", "form entry"),
        ]:
            with self.subTest(music), self.assertRaisesRegex(ValueError, reason):
                parse(music, form=form)


class ArrangerTest(unittest.TestCase):
    def test_the_bass_waits_for_the_upbeat_and_follows_the_chords(self):
        song = parse('G2 | "C"c4 "G/B"d4 | "C"c8', players="upright_bass:roots")
        (bass,) = arranger.arrange(song, BAND)
        self.assertEqual([(strike.start, strike.pitch) for strike in bass.strikes], [(0.5, 36), (1.5, 35), (2.5, 36)])

    def test_unknown_players_are_refused(self):
        for player in ("kazoo:lead", "piano:rock", "kit:lead", "piano"):
            with self.subTest(player), self.assertRaises(ValueError):
                arranger.arrange(parse("C8", players=player), BAND)


class LevelTest(unittest.TestCase):
    def test_notes_become_their_kinds_of_tile_but_the_edges_stay_plain(self):
        self.assertEqual(
            tiles("[CE]4 D4 | [EG]2 LF4 G2 | [CE]4 [CE]4"),
            [(0, "short"), (1, "hold"), (2, "short pair"), (2.5, "special"), (3.5, "short"), (4, "hold pair"),
             (5, "short")],
        )

    def test_thinning_keeps_the_beat_the_long_notes_and_the_last_note(self):
        self.assertEqual([time for time, _ in tiles("C/D/E/F/ G/A3/2 B/c/d/e/")], [0, 0.25, 0.625, 1, 1.375])

    def test_broken_levels_are_refused(self):
        song = parse("C4 D2 E2 | " * 24 + "C8")
        seconds = level.song_seconds(song)
        level.check(level.build(song), seconds, "Hard")
        for index, change, audio, difficulty, reason in [
            (0, {}, seconds, "Easy", "tile time"),
            (0, {}, seconds + 1, "Hard", "after the last tile"),
            (0, {}, 91, "Hard", "length of the song"),
            (-1, {"IsDuet": True}, seconds, "Hard", "single short"),
            (1, {"EndTime": 1.7}, seconds, "Hard", "overlaps"),
        ]:
            with self.subTest(reason), self.assertRaisesRegex(ValueError, reason):
                broken = level.build(song)
                broken["eventList"][index].update(change)
                level.check(broken, audio, difficulty)


class AudioTest(unittest.TestCase):
    def tone(self, amplitude):
        wave = amplitude * np.sin(2 * np.pi * 1000 * np.arange(5 * synth.RATE) / synth.RATE)
        return np.stack([wave, wave], axis=1)

    def test_a_stereo_kilohertz_tone_is_as_loud_as_its_level(self):
        self.assertAlmostEqual(mixer.loudness(self.tone(0.1)), -20, delta=0.2)

    def test_mastering_tames_a_spike(self):
        audio = self.tone(0.01)
        audio[synth.RATE] = 0.5
        self.assertLess(np.abs(mixer.master(audio, mixer.SONG_LUFS)).max(), 0.8)

    def test_a_late_note_is_measured_as_late(self):
        strikes = [synth.Strike(0.5, 0.4, 72, 100), synth.Strike(1.045, 0.4, 76, 100)]
        audio = synth.decode(synth.encode(synth.play(strikes, BAND["instruments"]["piano"], False, 2)))
        np.testing.assert_allclose(onset_offsets(audio, [0.5, 1]), [0, 45], atol=8)


class CatalogueTest(unittest.TestCase):
    def build(self, change):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name in ("songs", "data"):
            shutil.copytree(ROOT / "content" / name, folder / name)
        document = read_json(ROOT / "content/catalogue.json")
        change(document)
        (folder / "catalogue.json").write_text(json.dumps(document))
        Build(folder, folder / "out", folder / "cache").run([catalogue.build_catalogue])
        return folder / "out"

    def test_a_new_version_reaches_the_storage(self):
        out = self.build(lambda document: document.update(Version=7))
        self.assertEqual(read_json(out / "storage/sonarra_GameConfigVersion.json")["VersionSongServes"], 7)
        self.assertEqual(read_json(out / "storage/sonarra_ListSongServers.json")["Version"], 7)
        self.assertTrue(all(song["IsLocal"] for song in read_json(out / "resources/ListSongBasic.json")["ListSong"]))

    def test_faulty_entries_stop_the_build(self):
        for index, change, reason in [
            (1, {"ID": 1}, "two songs"),
            (1, {"Tags": ["Polka"]}, "Polka"),
            (1, {"Auther": "x"}, "Auther"),
            (1, {"SongNameDownload": "nowhere"}, "nowhere.abc"),
            (0, {"IsLocal": False}, "free and built in"),
            (6, {"ID": 999}, "album"),
        ]:
            with self.subTest(reason), self.assertRaisesRegex(ContentError, reason):
                self.build(lambda document: document["Songs"][index].update(change))


if __name__ == "__main__":
    unittest.main()
