"""What the content tool writes: the committed assets/ exactly, only members the game reads, and nothing at all
when a check fails; --watch writes again when a description changes."""
import json
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path
from unittest import mock

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts/content"))

import layouts  # noqa: E402
import writer  # noqa: E402


class WrittenMembersTest(unittest.TestCase):
    """Each written file is checked against what its loader reads, so a member the game would ignore stops the
    tool: a layout whose tuning says "mass" would play every item at its default mass without a word."""

    CASES = [
        ("tuning member the game does not read",
         mock.patch.object(writer, "tuning", lambda row: {"seconds": row.seconds, "itemScale": row.scale,
                                                         "mass": row.mass}),
         "chapters/kitchen/layout_1.json: tuning: unknown member 'mass' (nearest: itemMass)"),
        ("item member the game does not read",
         mock.patch.object(layouts, "layout_json", lambda name, items, room, tuning: json.dumps(
             {"name": name, "room": room, "tuning": tuning,
              "items": [dict(item, weight=1) for item in items]})),
         "levels/layout_0.json: items/0: unknown member 'weight'"),
        ("chapter folder outside chapters/",
         mock.patch.object(writer, "make_chapter", lambda catalog, number, chapter, made: {
             "name": chapter["name"], "folder": "../" + chapter["id"]}),
         "chapters.json: chapters/0/folder: '../kitchen' does not match '^chapters/[a-z][a-z0-9_]*$'"),
    ]

    def test_a_member_outside_what_the_loaders_read_is_refused(self):
        for name, fault, line in self.CASES:
            with self.subTest(name), fault:
                files, problems = writer.make(writer.shipped())
                self.assertEqual(files, {})
                self.assertIn(line, problems)


def run_tool(root, *args, **kwargs):
    return subprocess.run([sys.executable, str(root / "scripts/make-content"), *args], capture_output=True,
                          text=True, timeout=120, **kwargs)


def snapshot(folder):
    return {path: path.read_bytes() for path in sorted(folder.rglob("*")) if path.is_file()}


class CommandTest(unittest.TestCase):
    """The tool on a copy of the repository's content, so a test may spoil a description or an asset."""

    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.root = Path(self.scratch.name)
        shutil.copytree(ROOT / "scripts/content", self.root / "scripts/content",
                        ignore=shutil.ignore_patterns("__pycache__"))
        shutil.copy(ROOT / "scripts/make-content", self.root / "scripts/make-content")
        shutil.copytree(ROOT / "assets", self.root / "assets")
        (self.root / "src/game/content").mkdir(parents=True)
        shutil.copy(ROOT / "src/game/content/RoomStyle.cpp", self.root / "src/game/content/RoomStyle.cpp")
        self.chapters = self.root / "scripts/content/chapters.py"

    def tearDown(self):
        self.scratch.cleanup()

    def spoil_chapters(self, old, new):
        text = self.chapters.read_text()
        self.assertIn(old, text)
        self.chapters.write_text(text.replace(old, new, 1))

    def test_the_committed_assets_are_what_the_tool_writes(self):
        result = run_tool(ROOT, "--check")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_check_names_an_asset_that_differs(self):
        layout = self.root / "assets/chapters/kitchen/layout_2.json"
        layout.write_text(layout.read_text().replace('"itemMass"', '"mass"'))
        result = run_tool(self.root, "--check")
        self.assertEqual(result.returncode, 1)
        self.assertIn("assets/chapters/kitchen/layout_2.json differs from what make-content writes", result.stderr)

    def test_a_refused_description_writes_nothing(self):
        before = snapshot(self.root / "assets")
        self.spoil_chapters('"wallColor": "Lemon", "skirtingColor": "White", "rugs": ["Coral", "Mint"]',
                            '"wallColor": "Lemmon", "skirtingColor": "White", "rugs": ["Coral", "Mint"]')
        self.spoil_chapters('("pillow", 0, 0, 0)', '("pilow", 0, 0, 0)')
        result = run_tool(self.root)
        self.assertEqual(result.returncode, 1)
        self.assertIn("kitchen: hole room: wallColor: unknown palette colour 'Lemmon' (nearest: Lemon)",
                      result.stderr)
        self.assertIn("bedroom: group pillow_fight: member 1: unknown item kind 'pilow' (nearest: pillow)",
                      result.stderr)
        self.assertIn("make-content: 2 problems; nothing written", result.stderr)
        self.assertEqual(snapshot(self.root / "assets"), before)

    def test_watch_writes_a_changed_description_and_keeps_the_files_when_a_check_fails(self):
        layout = self.root / "assets/chapters/kitchen/layout_1.json"
        log = self.root / "watch.log"
        with log.open("w") as out:
            watcher = subprocess.Popen([sys.executable, str(self.root / "scripts/make-content"), "--watch",
                                        "--interval", "0.1"], stdout=out, stderr=subprocess.STDOUT)
        try:
            self.wait_for(lambda: "wrote" in log.read_text(), "the first round", log)
            self.spoil_chapters("D((5, 2, 0, 0), 32, 1.02, 1.05)", "D((5, 2, 0, 0), 33, 1.02, 1.05)")
            self.wait_for(lambda: '"seconds": 33' in layout.read_text(), "the changed countdown", log)
            before = snapshot(self.root / "assets")
            self.spoil_chapters('"cellSize": 1.2,', '"cellSize": 12,')
            self.wait_for(lambda: "nothing written" in log.read_text(), "the refused description", log)
            self.assertIn("kitchen: hole room: cellSize: 12 is greater than the maximum of 8", log.read_text())
            self.assertEqual(snapshot(self.root / "assets"), before)
        finally:
            watcher.terminate()
            watcher.wait(timeout=10)

    def wait_for(self, condition, what, log, seconds=60):
        deadline = time.monotonic() + seconds
        while not condition():
            if time.monotonic() > deadline:
                self.fail(f"--watch never showed {what}: {log.read_text()}")
            time.sleep(0.1)


if __name__ == "__main__":
    unittest.main()
