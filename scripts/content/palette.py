"""The palette's colour names: assets/palette.json, the one list of them, which the game reads at run time too.
A hole-scene room's colours must be names from it; a new colour is a new entry there, with no build."""
import json
from pathlib import Path

PALETTE_FILE = Path(__file__).resolve().parents[2] / "assets" / "palette.json"


def names(path=None):
    """The colour names of the palette file, in its order."""
    return list(json.loads(Path(path or PALETTE_FILE).read_text())["colors"])
