"""The game's content files, made in memory from the descriptions and written only once every check passes:

  items.json                 every item kind (items.py)
  upgrade_prices.json        the upgrades' price lists (economy.py)
  levels/layout_0..4.json    the first home's levels, room.json its makeover room (chapters.HOME)
  chapters.json              the later chapters in play order, and for each chapters/<id>/:
    layout_1..4.json         its hole levels, packed from its furniture groups by its difficulty table
    room.json                its makeover room, one target per (applied level, size) its levels use

Everything is reproducible: jitter comes from fixed seeds.
"""
import json
from collections import namedtuple

import chapters
import checks
import economy
import items
import layouts
import rooms

# Every description the files are made from; tests hand in altered copies.
Content = namedtuple("Content", "kinds home home_groups home_layouts chapters")
# One hole level as made, with what the checks need to name a problem: where it is, its groups and anchors.
Level = namedtuple("Level", "where index groups anchors items")
# One makeover room's spots as described, and the (level, size) pairs its levels use.
Room = namedtuple("Room", "where spots used")
Made = namedtuple("Made", "files levels rooms")


def shipped():
    return Content(items.KINDS, chapters.HOME, chapters.HOME_GROUPS, chapters.HOME_LAYOUTS, chapters.CHAPTERS)


def items_json(kinds):
    lines = []
    for kind in kinds:
        head = {k: v for k, v in kind.items() if k != "parts"}
        parts = ",\n".join("      " + json.dumps(p) for p in kind["parts"])
        lines.append("    " + json.dumps(head)[:-1] + ', "parts": [\n' + parts + "\n    ]}")
    return '{\n  "items": [\n' + ",\n".join(lines) + "\n  ]\n}\n"


def tuning(row):
    return {"seconds": row.seconds, "itemScale": row.scale, "itemMass": row.mass}


def used_spots(catalog, level_items):
    return {(level, catalog.size(item["kind"])) for level, its in level_items.items() for item in its}


def make_home(content, catalog, made):
    home = content.home
    level_items = {}
    for index, (name, anchors, room) in enumerate(content.home_layouts):
        its = layouts.place(catalog, content.home_groups, anchors, seed=1000 + index)
        made.files[f"levels/layout_{index}.json"] = layouts.layout_json(name, its, room,
                                                                      tuning(home["difficulty"][index]))
        made.levels.append(Level("home", index, content.home_groups, anchors, its))
        level_items[index] = its
    used = used_spots(catalog, level_items)
    made.rooms.append(Room("home", home["targets"], used))
    room = dict(home, furniture=home.get("furniture", {}))
    made.files["room.json"] = rooms.room_json(home["theme"], rooms.build_targets(catalog.kinds, room, used))


def make_chapter(catalog, number, chapter, made):
    folder = f"chapters/{chapter['id']}"
    groups = chapter["groups"]
    style = chapter["hole_room"]
    level_items = {}
    for level, row in enumerate(chapter["difficulty"], start=1):
        names = layouts.pick_groups(catalog, groups, row.groups, level)
        seed = 100 * number + level
        anchors = layouts.pack(catalog, groups, names, seed)
        its = layouts.place(catalog, groups, anchors, seed)
        room = {k: v for k, v in style.items() if k != "rugs"}
        room["rugs"] = layouts.rugs_under(anchors, groups, catalog, style["rugs"], seed)
        made.files[f"{folder}/layout_{level}.json"] = layouts.layout_json(f"{chapter['name']} {level}", its, room,
                                                                          tuning(row))
        made.levels.append(Level(chapter["id"], level, groups, anchors, its))
        level_items[level] = its
    spots = chapters.standard_targets(chapter["room"])
    used = used_spots(catalog, level_items)
    made.rooms.append(Room(chapter["id"], spots, used))
    spec = {"targets": spots, "accents": chapter["accents"], "furniture": chapter.get("furniture", {})}
    targets = rooms.recolor(rooms.build_targets(catalog.kinds, spec, used, seed=number * 10),
                            chapter.get("recolor", {}))
    made.files[f"{folder}/room.json"] = rooms.room_json(chapter["theme"], targets)
    return {"name": chapter["name"], "folder": folder}


def make(content):
    """(files by path inside assets/, problems): no files unless there are no problems."""
    problems = checks.description_problems(content)
    if problems:
        return {}, problems
    made = Made({"items.json": items_json(content.kinds), "upgrade_prices.json": economy.text()}, [], [])
    catalog = layouts.Catalog(content.kinds)
    where = "home"
    try:
        make_home(content, catalog, made)
        index = []
        for number, chapter in enumerate(content.chapters, start=1):
            where = chapter["id"]
            index.append(make_chapter(catalog, number, chapter, made))
    except ValueError as problem:
        # What the placers and the room builder cannot do, the checks above have not foreseen.
        return {}, [f"{where}: {problem}"]
    lines = ",\n".join("    " + json.dumps(entry, ensure_ascii=False) for entry in index)
    made.files["chapters.json"] = '{\n  "chapters": [\n' + lines + "\n  ]\n}\n"
    problems = checks.made_problems(catalog, made)
    return ({}, problems) if problems else (made.files, [])


def summary(content, files):
    """One line per layout: its items, points and sizes."""
    catalog = layouts.Catalog(content.kinds)
    lines = []
    for path, text in files.items():
        if "layout_" in path:
            its = json.loads(text)["items"]
            lines.append(f"{path}: {layouts.summary(catalog, its)}")
    return lines
