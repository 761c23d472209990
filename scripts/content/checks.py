"""Checks on the content: the descriptions before anything is made from them, then the levels and rooms as
made, then the files as the game will read them. Every problem is one line that starts with where it is (the
chapter, then the group, spot or level, then the member), so a content author finds it without the code.

The shapes and ranges are in schema.json (the ranges are the game's loaders'); what refers to another
description (an item kind, a palette colour, a group) and the rules across descriptions are here.
"""
import difflib
import json
import math
import re
from pathlib import Path

import jsonschema

import chapters
import growth
import layouts
import palette

ROOT = Path(__file__).resolve().parents[2]
SCHEMA = json.loads(Path(__file__).with_name("schema.json").read_text())
SIZES = ["Small", "Medium", "Large", "Huge"]

# The largest size class a level of the cycle may hold: level 1 up to medium, level 2 up to large, levels 3
# and 4 anything. The first home's guided level 0 holds small items only.
LARGEST_TIER = {0: 0, 1: 1, 2: 2, 3: 3, 4: 3}
# Where the hole's centre can go (src/game/hole/HoleMovement.h): an item beyond can never be swallowed.
PLAY_AREA = (40.0, -30.0, 120.0)  # half width on x, lowest and highest z
# The first level's tutorial holds the hole inside x -5..5, z -3..11; it reaches one unit beyond.
TUTORIAL_AREA = (5.5, -3.5, 11.5)
# Two items whose centres are closer than this share of their footprints (grown by the level's item scale, as
# the game grows them) start inside each other, and bodies that overlap at spawn jump apart (the composer keeps
# a group's own items 0.8 apart and everything else 0.85 apart, plus a gap).
INSIDE_SHARE = 0.75
# Two groups whose boxes share more than this part of the smaller one's stand on top of each other.
GROUP_OVERLAP_SHARE = layouts.GROUP_OVERLAP_SHARE
# The makeover room's loader keeps at most this many parts (RoomLayout::MaxParts); the rest are skipped.
ROOM_PARTS = 1500


def known_palette_names():
    """The palette's colour names, from assets/palette.json: the one list, which the game reads too."""
    return set(palette.names())


def nearest(name, known):
    close = difflib.get_close_matches(str(name), sorted(known), n=1)
    return f" (nearest: {close[0]})" if close else ""


def unknown(what, name, known):
    return f"unknown {what} {name!r}{nearest(name, known)}"


# Descriptions as the schema sees them: tuples as lists, difficulty rows as objects, spot keys as text.

def plain(value):
    if hasattr(value, "_asdict"):
        return {k: plain(v) for k, v in value._asdict().items()}
    if isinstance(value, dict):
        return {spot_name(k) if isinstance(k, tuple) else k: plain(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [plain(v) for v in value]
    return value


def spot_name(spot):
    level, size = spot
    return f"{level} {size}"


def schema_errors(definition, instance):
    validator = jsonschema.Draft202012Validator({"$ref": f"#/$defs/{definition}", "$defs": SCHEMA["$defs"]})
    return sorted(validator.iter_errors(instance), key=lambda e: [str(p) for p in e.absolute_path])


def error_text(error):
    if error.validator == "additionalProperties":
        allowed = set(error.schema.get("properties", {}))
        extra = sorted(set(error.instance) - allowed)
        return "; ".join(unknown("member", key, allowed) for key in extra)
    if error.validator == "required":
        missing = error.message.split("'")[1]
        # A later chapter's room is its spots: name the one without a thing.
        return f"spot {missing} has no thing" if "m1" in error.schema["properties"] else f"{missing} is missing"
    return error.message


class Where:
    """Readable places in the descriptions, from a schema error's path."""

    def __init__(self, data):
        self.data = data

    def __call__(self, path):
        path = list(path)
        if not path:
            return "content"
        head = path.pop(0)
        if head == "items":
            return self.kind(path)
        if head == "home":
            return "home: " + self.inside_home(path)
        if head == "home_groups":
            return "home: " + self.group(self.data["home_groups"], path)
        if head == "home_layouts":
            return "home: " + self.home_layout(path)
        if head == "home_first_steps":
            return "home: first steps: " + member(path)
        return self.chapter(path)

    def kind(self, path):
        entry = self.data["items"][path.pop(0)] if path else {}
        return f"item kind {entry.get('id', '?')}: " + member(path)

    def inside_home(self, path):
        key = path.pop(0) if path else ""
        if key == "difficulty" and path:
            return f"difficulty level {path.pop(0)}: " + member(path)
        if key == "targets" and path:
            return f"spot {path.pop(0)}: " + member(path)
        return member([key] + path)

    @staticmethod
    def group(groups, path):
        name = path.pop(0) if path else "?"
        if not path:
            return f"group {name}"
        index = path.pop(0)
        entries = groups.get(name, [])
        kind = entries[index][0] if index < len(entries) and entries[index] else "?"
        return f"group {name}: member {index + 1} ({kind}): " + member(path, ["kind", "x", "z", "turn"])

    def home_layout(self, path):
        index = path.pop(0)
        if not path:
            return f"layout_{index}"
        part = path.pop(0)
        return f"layout_{index}: " + ("room: " if part == 1 else "") + member(path)

    def chapter(self, path):
        index = path.pop(0) if path else 0
        entry = self.data["chapters"][index]
        name = entry.get("id", f"chapter {index + 1}") if isinstance(entry, dict) else f"chapter {index + 1}"
        key = path.pop(0) if path else ""
        if key == "difficulty" and path:
            return f"{name}: difficulty level {path.pop(0) + 1}: " + member(path)
        if key == "groups" and path:
            return f"{name}: " + self.group(entry["groups"], path)
        if key == "room" and path:
            return f"{name}: spot {path.pop(0)}: " + member(path, ["item", "name", "how"])
        if key == "hole_room":
            return f"{name}: hole room: " + member(path)
        return f"{name}: " + member([key] + path if key != "" else path)


def member(path, names=None):
    """A path inside an entry in words; `names` names the fields of a tuple (its first step)."""
    words = []
    for step, p in enumerate(path):
        if step == 0 and names and isinstance(p, int) and p < len(names):
            words.append(names[p])
        elif isinstance(p, int) and words:
            words[-1] += f"[{p}]"
        else:
            words.append(str(p))
    return " ".join(words)


# What refers to other descriptions.

def kind_ids(content):
    return {kind["id"] for kind in content.kinds}


def group_kind_problems(where, groups, ids):
    return [f"{where}: group {name}: member {i + 1}: {unknown('item kind', entry[0], ids)}"
            for name, entries in groups.items() for i, entry in enumerate(entries) if entry[0] not in ids]


def palette_problems(where, room, palette):
    lines = []
    for key in ("floorColor", "lineColor", "wallColor", "skirtingColor"):
        if key in room and room[key] not in palette:
            lines.append(f"{where}: {key}: {unknown('palette colour', room[key], palette)}")
    for i, rug in enumerate(room.get("rugs", [])):
        color = rug["color"] if isinstance(rug, dict) else rug
        if color not in palette:
            lines.append(f"{where}: rug {i + 1}: {unknown('palette colour', color, palette)}")
    for i, decor in enumerate(room.get("decor", [])):
        for key in ("frame", "color"):
            if key in decor and decor[key] not in palette:
                lines.append(f"{where}: decor {i + 1} ({decor['kind']}): {key}: "
                             f"{unknown('palette colour', decor[key], palette)}")
    return lines


def spot_things(chapter):
    """(spot key, item kind) of a later chapter's room."""
    room = chapter["room"]
    return [("rug_item", room["rug_item"])] + [(key, thing[0]) for key, thing in room.items()
                                               if isinstance(thing, (list, tuple)) and key != "rug"]


def home_name_problems(content, ids, palette):
    lines = group_kind_problems("home", content.home_groups, ids)
    for group in content.home_first_steps:
        if group not in content.home_groups:
            lines.append(f"home: first steps: {unknown('group', group, content.home_groups)}")
    for index, (_, room) in enumerate(content.home_layouts):
        lines += palette_problems(f"home: layout_{index}: room", room, palette)
    for spot, spec in content.home["targets"].items():
        if spec["item"] not in ids:
            lines.append(f"home: spot {spot_name(spot)}: {spec['name']}: {unknown('item kind', spec['item'], ids)}")
    for item in content.home.get("furniture", {}):
        if item not in ids:
            lines.append(f"home: furniture: {unknown('item kind', item, ids)}")
    return lines


def chapter_name_problems(chapter, ids, palette):
    where = chapter["id"]
    lines = group_kind_problems(where, chapter["groups"], ids)
    lines += palette_problems(f"{where}: hole room", chapter["hole_room"], palette)
    for key, item in spot_things(chapter):
        if item not in ids:
            lines.append(f"{where}: spot {key}: {unknown('item kind', item, ids)}")
    for item in chapter.get("furniture", {}):
        if item not in ids:
            lines.append(f"{where}: furniture: {unknown('item kind', item, ids)}")
    return lines


# Rules across descriptions.

def size_class_problems(kinds):
    """Every kind of a size class needs a larger opening than the kinds of the class below (within 10%):
    the size classes are what the hole's growth and the makeover's buttons are counted in."""
    footprint = layouts.Catalog(kinds).footprint
    lines = []
    for lower, upper in zip(SIZES, SIZES[1:]):
        below = [k for k in kinds if k["size"] == lower]
        if not below:
            continue
        largest = max(below, key=lambda k: footprint(k["id"]))
        floor = 0.9 * footprint(largest["id"])
        for kind in kinds:
            if kind["size"] == upper and footprint(kind["id"]) <= floor:
                lines.append(f"item kind {kind['id']}: size {upper}: its footprint {footprint(kind['id']):.2f} is "
                             f"not above 0.9 of the largest {lower} kind's ({largest['id']}, "
                             f"{footprint(largest['id']):.2f}): make it larger or a {lower} kind")
    return lines


def duplicate_problems(content):
    lines = []
    for what, values in (("item kind", [k["id"] for k in content.kinds]),
                         ("chapter id", [c["id"] for c in content.chapters]),
                         ("chapter name", [content.home["name"]] + [c["name"] for c in content.chapters])):
        for value in sorted({v for v in values if values.count(v) > 1}):
            lines.append(f"{what} {value!r} is used {values.count(value)} times")
    return lines


def difficulty_problems(catalog, name, groups, rows, first=1):
    """Each level's groups: some, none above its tier, and only tiers the chapter has groups of. The first
    home's rows start at its guided level 0."""
    lines = []
    tiers = [0, 0, 0, 0]
    for group in groups.values():
        tiers[layouts.group_tier(catalog, group)] += 1
    for level, row in enumerate(rows, start=first):
        where = f"{name}: difficulty level {level}"
        if not any(row.groups):
            lines.append(f"{where}: groups: holds no group, and the game skips a chapter with an empty level")
        for tier, count in enumerate(row.groups):
            size = SIZES[tier].lower()
            if count and tier > LARGEST_TIER[level]:
                lines.append(f"{where}: groups: holds {count} {size} group{'s' * (count > 1)}; level {level} may "
                             f"hold nothing above {SIZES[LARGEST_TIER[level]]}")
            elif count and not tiers[tier]:
                lines.append(f"{where}: groups: asks for {count} {size} group{'s' * (count > 1)} and the chapter "
                             f"has none (a group's size is its largest item's)")
    return lines


def target_problems(where, spots):
    """Pieces set on a host need the host's spot, earlier in the room's level order. (A piece on its own finds
    its place from the room's shape, so any spot may hold one.)"""
    lines = []
    for spot, spec in spots.items():
        host = spec.get("on")
        if host is None:
            continue
        host = tuple(host)
        if host not in spots:
            lines.append(f"{where}: spot {spot_name(spot)}: {spec['name']}: on: no thing in spot {spot_name(host)}")
        elif (host[0], SIZES.index(host[1])) >= (spot[0], SIZES.index(spot[1])):
            lines.append(f"{where}: spot {spot_name(spot)}: {spec['name']}: on: its host in spot "
                         f"{spot_name(host)} comes after it")
    return lines


def description_problems(content, palette=None):
    """Every problem of the descriptions, each on one line; none means they can be made into files. A chapter
    whose shape is wrong is checked no further until it is mended: the later checks read its members."""
    palette = palette if palette is not None else known_palette_names()
    data = plain(content._asdict())
    data["items"] = data.pop("kinds")
    errors = schema_errors("descriptions", data)
    where = Where(data)
    lines = [f"{where(e.absolute_path).rstrip(': ')}: {error_text(e)}" for e in errors]
    misshapen = {tuple(e.absolute_path)[:2] for e in errors}
    if any(path[:1] != ("chapters",) for path in misshapen):
        # The item kinds and the first home are what every chapter is checked against.
        return lines
    ids = kind_ids(content)
    catalog = layouts.Catalog(content.kinds)
    lines += duplicate_problems(content) + size_class_problems(content.kinds)
    home = home_name_problems(content, ids, palette)
    lines += home or (difficulty_problems(catalog, "home", content.home_groups, content.home["difficulty"], first=0) +
                      target_problems("home", content.home["targets"]))
    for index, chapter in enumerate(content.chapters):
        if ("chapters", index) not in misshapen:
            names = chapter_name_problems(chapter, ids, palette)
            lines += names or (difficulty_problems(catalog, chapter["id"], chapter["groups"], chapter["difficulty"]) +
                               target_problems(chapter["id"], chapters.standard_targets(chapter["room"])))
    return lines


# The levels and rooms as made.

def group_box(catalog, level, anchor):
    """The floor a group covers where it was placed: turned as it stands, its items grown by the level's scale."""
    name, x, z, turn = anchor
    x0, x1, z0, z1 = layouts.group_extent(catalog, level.groups[name], turn, level.scale)
    return x + x0, x + x1, z + z0, z + z1


def level_name(level):
    return f"{level.where}: " + (f"layout_{level.index}" if level.where == "home" else f"level {level.index}")


def level_problems(catalog, level):
    where = level_name(level)
    lines = []
    half_x, low_z, high_z = TUTORIAL_AREA if level.where == "home" and level.index == 0 else PLAY_AREA
    largest = SIZES[LARGEST_TIER[level.index]]
    for item in level.items:
        size = catalog.size(item["kind"])
        if SIZES.index(size) > SIZES.index(largest):
            lines.append(f"{where}: group {item['group']}: {item['kind']} is {size}; the level may hold nothing "
                         f"above {largest}")
        x, z = item["position"]
        if abs(x) > half_x or not low_z <= z <= high_z:
            lines.append(f"{where}: group {item['group']}: {item['kind']} at ({x}, {z}) is off the floor "
                         f"(x within {half_x:g} of the middle, z from {low_z:g} to {high_z:g})")
    for i, item in enumerate(level.items):
        for other in level.items[:i]:
            apart = math.dist(item["position"], other["position"])
            needed = INSIDE_SHARE * level.scale * (catalog.footprint(item["kind"]) + catalog.footprint(other["kind"]))
            if apart < needed:
                lines.append(f"{where}: group {item['group']}: {item['kind']} at {tuple(item['position'])} stands "
                             f"inside {other['kind']} of group {other['group']} ({apart:.2f} apart, needs "
                             f"{needed:.2f})")
                break
    boxes = [(anchor[0], group_box(catalog, level, anchor)) for anchor in level.anchors]
    for i, (name, box) in enumerate(boxes):
        for other, other_box in boxes[:i]:
            share = layouts.overlap_share(box, other_box)
            if share > GROUP_OVERLAP_SHARE:
                lines.append(f"{where}: group {name} overlaps group {other}: they share {share:.0%} "
                             f"of the smaller one's floor")
    return lines


def room_problems(room):
    """Every (level, size) the levels use needs a thing in the room, or the game skips the chapter."""
    return [f"{room.where}: spot {spot_name(spot)}: no thing, and its levels hold {spot[1]} items at level "
            f"{spot[0]}" for spot in sorted(room.used, key=lambda s: (s[0], SIZES.index(s[1])))
            if spot not in room.spots]


# The files as the game will read them.

FILE_SCHEMAS = (("items.json", "itemsFile"), ("chapters.json", "chaptersFile"), ("room.json", "roomFile"),
                ("layout_", "layoutFile"), ("upgrade_prices.json", "pricesFile"))


def file_schema(path):
    name = path.rsplit("/", 1)[-1]
    return next(definition for start, definition in FILE_SCHEMAS if name.startswith(start))


def file_problems(path, text, ids, palette):
    data = json.loads(text)
    lines = [f"{path}: {'/'.join(str(p) for p in e.absolute_path) or 'top'}: {error_text(e)}"
             for e in schema_errors(file_schema(path), data)]
    if lines:
        return lines
    if "layout_" in path:
        lines += [f"{path}: items {i}: {unknown('item kind', item['kind'], ids)}"
                  for i, item in enumerate(data["items"]) if item["kind"] not in ids]
        lines += palette_problems(f"{path}: room", data["room"], palette)
    if path.endswith("upgrade_prices.json"):
        lines += [f"{path}: {kind}: a price below the one before it"
                  for kind, prices in data.items() if prices["upgradePriceList"] != sorted(prices["upgradePriceList"])]
    if path.endswith("room.json"):
        lines += [f"{path}: {t['name']}: {unknown('item kind', t['item'], ids)}"
                  for t in data["targets"] if t["item"] not in ids]
        parts = sum(len(p["parts"]) for p in data["room"]["shell"] + data["room"].get("surroundings", []))
        for target in data["targets"]:
            pieces = target.get("pieces", []) + [target[k] for k in ("finished", "broken") if k in target]
            parts += sum(len(p["parts"]) for p in pieces)
        if parts > ROOM_PARTS:
            lines.append(f"{path}: {parts} parts; the game keeps the first {ROOM_PARTS}")
    return lines


def made_problems(catalog, made, palette=None):
    palette = palette if palette is not None else known_palette_names()
    lines = []
    for level in made.levels:
        lines += level_problems(catalog, level)
    for room in made.rooms:
        lines += room_problems(room)
    unreadable = [line for path, text in made.files.items()
                  for line in file_problems(path, text, set(catalog.kinds), palette)]
    lines += unreadable
    for path, text in made.files.items() if not unreadable else ():
        layout = json.loads(text) if "layout_" in path else None
        stuck = layout and growth.problem(catalog, path, layout["items"], layout["tuning"].get("itemScale", 1.0))
        lines += [stuck] if stuck else []
    return lines
