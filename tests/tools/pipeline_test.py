"""Runs the art and data steps of the content build on small folders of sources."""

import json
import os
import shutil
import sys
import tempfile
import unittest
import unittest.mock
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from content import atlas, data, sprites
from content.runner import Build, ContentError

RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)


def svg(body='<rect width="40" height="20" fill="red"/>', attributes='width="40" height="20"'):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content = self.root / "content"
        self.resources = self.root / "out/resources"

    def build(self, sources):
        for name, text in sources.items():
            (self.content / name).parent.mkdir(parents=True, exist_ok=True)
            (self.content / name).write_text(text, encoding="utf-8")
        steps = [data.build_data, data.build_templated_data, sprites.build_sprites]
        Build(self.content, self.root / "out", self.root / "cache").run(steps)

    def document(self, path):
        return json.loads((self.resources / f"{path}.json").read_text(encoding="utf-8"))

    def sprite(self, path):
        return next(sprite for sprite in self.document("sprites")["Sprites"] if sprite["Path"] == path)

    def pixel(self, path, x=0, y=0):
        sprite = self.sprite(path)
        with Image.open(self.resources / self.document("sprites")["Pages"][sprite["Page"]]["File"]) as page:
            return page.convert("RGBA").getpixel((sprite["X"] + x, sprite["Y"] + y))

    def write_times(self):
        return {path: path.stat().st_ctime_ns for path in self.resources.rglob("*") if path.is_file()}

    def test_a_drawing_becomes_a_scaled_sliced_and_padded_sprite(self):
        attributes = 'width="40" height="20" data-scale="2" data-border="2 4 6 8"'
        self.build({"art/UI/bar.svg": svg(attributes=attributes), "art/icons.txt": "home"})
        bar = self.sprite("UI/bar")
        self.assertEqual([bar[key] for key in ("Width", "Height", "Scale", "Border")], [20, 10, 2, [1, 2, 3, 4]])
        self.assertEqual({self.pixel("UI/bar", x, y) for x in (-2, 0, 21) for y in (-2, 0, 11)}, {RED})
        self.assertEqual(bar["Page"], self.sprite("Icons/home")["Page"])

    def test_templates_take_palettes_shared_shapes_and_other_drawings(self):
        self.build({
            "art/shapes/basic.svg": svg('<rect id="box" width="20" height="20"/>'),
            "art/templates/t/palettes.json": json.dumps({"A/*": {"ink": "red"}, "B/*": {"ink": "blue"}}),
            "art/templates/t/tile.svg": svg('<use href="#box" fill="$ink"/>'),
            "art/templates/t/spark.json": '{"Color": "$ink"}',
            "art/C/copy.svg": svg('<image href="sprite:B/tile" width="40" height="20"/>'),
        })
        self.assertEqual([self.pixel(path, 5, 5) for path in ("A/tile", "B/tile", "C/copy")], [RED, BLUE, BLUE])
        self.assertEqual(self.document("B/spark"), {"Color": "blue"})
        self.assertEqual(self.pixel("A/tile", 20, 5), (255, 0, 0, 0), "a clear pixel takes its neighbour's colour")

    def test_outputs_follow_their_sources_and_are_otherwise_left_alone(self):
        self.build({"art/UI/a.svg": svg(), "art/icons.txt": "home", "data/Old/gone.txt": "x"})
        before = self.write_times()
        self.build({})
        self.assertEqual(self.write_times(), before)

        (self.content / "data/Old/gone.txt").unlink()
        self.build({"art/UI/a.svg": svg().replace("red", "blue")})
        self.assertEqual(self.pixel("UI/a"), BLUE)
        self.assertFalse((self.resources / "Old").exists())

    def test_covers_are_indexed_in_order_of_id(self):
        folder = "Textures/SongCoverCustom"
        self.build({f"art/{folder}/{name}.svg": svg() for name in ("10_b", "2_a")})
        index = self.document("Database/SongCoverPathCache")
        self.assertEqual(index, {"normalPaths": [], "customPaths": [f"{folder}/2_a", f"{folder}/10_b"]})

    def test_a_fault_names_its_file_and_reason(self):
        square = '<rect width="9" height="9"/>'
        faults = [
            ("data/a.json", "{", "line 1"),
            ("art/UI/a.svg", "<svg", "line 1"),
            ("art/UI/a.svg", svg(attributes='width="50%"'), "plain numbers"),
            ("art/UI/a.svg", svg(attributes='width="4000" height="9"'), "does not fit"),
            ("art/UI/a.svg", svg('<use href="#nothing"/>'), "id nothing"),
            ("art/UI/a.svg", svg('<image href="sprite:UI/a"/>'), "not another drawing"),
            ("art/UI/a.svg", svg(f'{square}<image href="nowhere.png" width="9" height="9"/>'), "left out nowhere.png"),
            ("art/UI/a.svg", svg('<rect x="50" width="9" height="9"/>'), "wholly transparent"),
            ("art/icons.txt", "no_such_icon", "no_such_icon"),
            ("art/emoji.csv", "Path,Emoji,Size\nEmoji/a,word,64", "not one emoji"),
            ("art/templates/t/a.svg", svg("$ink"), "has no ink"),
            ("art/Textures/SongCoverCustom/nameless.svg", svg(), "starts with an id"),
        ]
        for name, text, reason in faults:
            shutil.rmtree(self.content, ignore_errors=True)
            with self.subTest(reason), self.assertRaisesRegex(ContentError, f"{name}: .*{reason}"):
                self.build({name: text, "art/templates/t/palettes.json": '{"A/*": {}}'})

    def test_an_embedded_drawing_that_the_renderer_cannot_load_stops_the_build(self):
        # With no image loaders, the renderer drops an embedded drawing without a word.
        (self.root / "loaders.cache").touch()
        self.enterContext(unittest.mock.patch.dict(os.environ, GDK_PIXBUF_MODULE_FILE=str(self.root / "loaders.cache")))
        sources = {"art/UI/a.svg": svg(), "art/UI/b.svg": svg('<circle r="9"/><image href="sprite:UI/a" width="9"/>')}
        with self.assertRaises(ContentError) as raised:
            self.build(sources)
        message = str(raised.exception)
        self.assertRegex(message, r"^\S*content/art/UI/b\.svg: rsvg-convert left out sprite:UI/a: it could not load it")
        self.assertNotIn("\n", message)

    def test_a_crowded_atlas_spills_onto_more_pages_without_overlap(self):
        sizes = [(100 + 37 * n % 500, 80 + 91 * n % 450) for n in range(90)]
        pages = atlas.arrange(sizes)
        self.assertGreater(len(pages), 1)
        self.assertEqual(sorted(index for _, _, places in pages for index in places), list(range(len(sizes))))
        for width, height, places in pages:
            self.assertLessEqual(max(width, height), atlas.PAGE_LIMIT)
            taken = Image.new("1", (width, height))
            for index, (x, y) in places.items():
                box = (x - 2, y - 2, x + sizes[index][0] + 2, y + sizes[index][1] + 2)
                self.assertTrue(min(box) >= 0 and box[2] <= width and box[3] <= height)
                self.assertIsNone(taken.crop(box).getbbox())
                taken.paste(1, box)


if __name__ == "__main__":
    unittest.main()
