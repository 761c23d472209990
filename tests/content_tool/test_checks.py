"""The content tool's checks: each refuses a small bad description with a line that says where the problem is,
and then nothing is made."""
import copy
import json
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts/content"))

import chapters  # noqa: E402
import checks  # noqa: E402
import palette  # noqa: E402
import places  # noqa: E402
import writer  # noqa: E402

D = chapters.D


def made_from(*changes):
    content = copy.deepcopy(writer.shipped())
    for change in changes:
        change(content)
    return writer.make(content)


def kitchen(content):
    return content.chapters[0]


def set_in(get, key, value):
    return lambda content: get(content).__setitem__(key, value)


# (what is wrong, the change to the shipped descriptions, a line the tool prints for it)
BAD = [
    ("unknown item kind in a group",
     set_in(lambda c: kitchen(c)["groups"]["stovetop"], 0, ("saucepn", 0, 0, 0)),
     "kitchen: group stovetop: member 1: unknown item kind 'saucepn' (nearest: saucepan)"),
    ("unknown item kind in a spot",
     set_in(lambda c: kitchen(c)["room"], "l1", ("stov", "Stove")),
     "kitchen: spot l1: unknown item kind 'stov' (nearest: stove)"),
    ("unknown group in the first home's first steps",
     set_in(lambda c: c.home_first_steps, 0, "tea_pary"),
     "home: first steps: unknown group 'tea_pary' (nearest: tea_party)"),
    ("unknown palette colour",
     set_in(lambda c: kitchen(c)["hole_room"], "floorColor", "Creme"),
     "kitchen: hole room: floorColor: unknown palette colour 'Creme' (nearest: Cream)"),
    ("unknown palette colour of a rug",
     set_in(lambda c: c.home_layouts[2][1]["rugs"], 0, "Skye"),
     "home: layout_2: room: rug 1: unknown palette colour 'Skye' (nearest: Sky)"),
    ("misspelt member",
     set_in(lambda c: kitchen(c)["theme"], "clok", "#80E3B8"),
     "kitchen: theme: unknown member 'clok' (nearest: clock)"),
    ("countdown out of range",
     set_in(lambda c: kitchen(c)["difficulty"], 1, D((5, 3, 1, 0), 700, 1.02, 1.05)),
     "kitchen: difficulty level 2: seconds: 700 is greater than the maximum of 600"),
    ("item scale out of range",
     set_in(lambda c: kitchen(c)["difficulty"], 2, D((5, 3, 1, 1), 25, 0.1, 1.05)),
     "kitchen: difficulty level 3: scale: 0.1 is less than the minimum of 0.25"),
    ("cell size out of range",
     set_in(lambda c: kitchen(c)["hole_room"], "cellSize", 0.1),
     "kitchen: hole room: cellSize: 0.1 is less than the minimum of 0.2"),
    ("part size out of range",
     set_in(lambda c: c.kinds[0]["parts"][0], "size", [-0.45, 0.5, 0.45]),
     "item kind mug: parts[0] size[0]: -0.45 is less than or equal to the minimum of 0"),
    ("piece scale out of range",
     set_in(lambda c: kitchen(c)["room"], "h2_scale", 3),
     "kitchen: spot h2_scale: 3 is greater than the maximum of 2"),
    ("item above its level's size class",
     set_in(lambda c: c.home_first_steps, 0, "reading_nook"),
     "home: layout_0: group reading_nook: chair is Medium; the level may hold nothing above Small"),
    ("spot without a thing",
     lambda c: kitchen(c)["room"].pop("m2"),
     "kitchen: room: spot m2 has no thing"),
    ("first home's spot without a thing",
     lambda c: c.home["targets"].pop((2, "Medium")),
     "home: spot 2 Medium: no thing, and its levels hold Medium items at level 2"),
    ("pieces on a host that is not there",
     lambda c: c.home["targets"][(3, "Small")].__setitem__("on", (2, "Huge")),
     "home: spot 3 Small: Books: on: no thing in spot 2 Huge"),
    ("pieces too large for their host's surfaces",
     set_in(lambda c: kitchen(c)["room"], "on_l1", ("saucepan", "Pans", {"count": 4, "scale": 2})),
     "kitchen: Pans: its host has no free surface wide and high enough for them"),
    ("size class below its neighbour's",
     set_in(lambda c: c.kinds[0], "size", "Medium"),
     "item kind mug: size Medium: its footprint 0.34 is not above 0.9 of the largest Small kind's "
     "(saucepan, 0.64): make it larger or a Small kind"),
    ("level holding a size above its tier",
     set_in(lambda c: kitchen(c)["difficulty"], 0, D((5, 2, 1, 0), 20, 1.02, 1.05)),
     "kitchen: difficulty level 1: groups: holds 1 large group; level 1 may hold nothing above Medium"),
    ("level asking for groups the chapter lacks",
     lambda c: [kitchen(c)["groups"].pop(name) for name in ("cooking", "table", "cold", "counter_run")],
     "kitchen: difficulty level 2: groups: asks for 1 large group and the chapter has none "
     "(a group's size is its largest item's)"),
    ("empty level",
     set_in(lambda c: kitchen(c)["difficulty"], 0, D((0, 0, 0, 0), 20, 1.02, 1.05)),
     "kitchen: difficulty level 1: groups: holds no group, and the game skips a chapter with an empty level"),
    ("level whose growth cannot take its largest piece",
     set_in(lambda c: kitchen(c)["difficulty"], 2, D((5, 3, 1, 1), 34, 1.1, 1.05)),
     "chapters/kitchen/layout_3.json: the fridge (footprint radius 1.98 at item scale 1.1) is out of reach of a "
     "hole grown from the rest (opening 2.04, takes up to 1.84): lower the row's scale or give the level more to "
     "eat"),
    ("two chapters with one id",
     set_in(lambda c: c.chapters[1], "id", "kitchen"),
     "chapter id 'kitchen' is used 2 times"),
]

# The composer keeps every level on its floor, its items apart and its groups off each other; the checks catch a
# composer that stops doing so. (what goes wrong, the composer's fault, a line the tool prints for it)
FAULTY_COMPOSER = [
    ("a floor wider than where the hole can go",
     mock.patch.dict(places.FLOORS, {4: (45.0, -4.6, 23.5)}),
     "home: layout_4: group lounge: sofa at (42.99, 16.8) is off the floor "
     "(x within 40 of the middle, z from -30 to 120)"),
    ("a first level beyond the tutorial's bounds",
     mock.patch.dict(places.FLOORS, {0: (4.6, -2.8, 14.0)}),
     "home: layout_0: group strewn: cushion at (0.62, 11.53) is off the floor "
     "(x within 5.5 of the middle, z from -3.5 to 11.5)"),
    ("items set inside each other",
     mock.patch.object(places, "GAP", -5.0),
     "home: layout_0: group strewn: mug at (-1.63, 1.63) stands inside cushion of group tea_party "
     "(0.28 apart, needs 0.59)"),
    ("groups set on top of each other",
     mock.patch.object(places, "GROUP_OVERLAP_SHARE", 1.0),
     "cafe: level 2: group cups overlaps group long_table: they share 55% of the smaller one's floor"),
]


class ChecksTest(unittest.TestCase):
    def test_the_shipped_descriptions_pass(self):
        files, problems = made_from()
        self.assertEqual(problems, [])
        self.assertIn("chapters/workshop/room.json", files)
        self.assertIn("chapters/hallway/room.json", files)

    def test_each_bad_description_is_refused_with_its_message(self):
        for name, change, line in BAD:
            with self.subTest(name):
                files, problems = made_from(change)
                self.assertEqual(files, {})
                self.assertIn(line, problems)

    def test_a_faulty_composition_is_refused_with_its_message(self):
        for name, fault, line in FAULTY_COMPOSER:
            with self.subTest(name), fault:
                files, problems = made_from()
                self.assertEqual(files, {})
                self.assertIn(line, problems)

    def test_every_problem_is_listed_not_only_the_first(self):
        bedroom_seconds = set_in(lambda c: c.chapters[1]["difficulty"], 0, D((5, 2, 0, 0), 4, 1.04, 1.1))
        _, problems = made_from(BAD[0][1], BAD[3][1], BAD[4][1], bedroom_seconds)
        for _, _, line in (BAD[0], BAD[3], BAD[4]):
            self.assertIn(line, problems)
        self.assertIn("bedroom: difficulty level 1: seconds: 4 is less than the minimum of 5", problems)

    def test_palette_names_come_from_the_palette_file(self):
        self.assertIn("Oak", checks.known_palette_names())
        with tempfile.TemporaryDirectory() as root:
            (Path(root) / "assets").mkdir()
            (Path(root) / "assets/palette.json").write_text(json.dumps({"colors": {"Creme": [1, 1, 0.9, 1]}}))
            with mock.patch.object(palette, "PALETTE_FILE", Path(root) / "assets/palette.json"):
                self.assertEqual(checks.known_palette_names(), {"Creme"})


if __name__ == "__main__":
    unittest.main()
