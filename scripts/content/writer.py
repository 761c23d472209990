"""The game's content files, made in memory from the descriptions and written only once every check passes:

  items.json                 every item kind (items.py)
  upgrade_prices.json        the upgrades' price lists (economy.py)
  levels/layout_0..4.json    the first home's levels, room.json its makeover room (chapters.HOME)
  chapters.json              the later chapters in play order, and for each chapters/<id>/:
    layout_1..4.json         its hole levels, composed as rooms from its furniture groups (places.py) by its
                             difficulty table
    room.json                its makeover room in its own shape (shapes.py), one target per (applied level,
                             size) its levels use

Everything is reproducible: jitter comes from fixed seeds.
"""
import json
from collections import namedtuple

import chapters
import checks
import economy
import items
import layouts
import places
import rooms

# Every description the files are made from; tests hand in altered copies.
Content = namedtuple("Content", "kinds home home_groups home_first_steps home_layouts chapters")
# One hole level as made, with what the checks need to name a problem: where it is, its groups, the anchors
# they were placed at, its items and the item scale the game grows them by.
Level = namedtuple("Level", "where index groups anchors items scale")
# One makeover room's spots as described, and the (level, size) pairs its levels use.
Room = namedtuple("Room", "where spots used")
Made = namedtuple("Made", "files levels rooms")


def shipped():
    return Content(items.KINDS, chapters.HOME, chapters.HOME_GROUPS, chapters.HOME_FIRST_STEPS, chapters.HOME_LAYOUTS,
                   chapters.CHAPTERS)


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


def level_total(groups, names, row):
    """The level's item count: the row's, or two and a half times what its groups hold, within 60 to 150."""
    held = sum(len(groups[name]) for name in names)
    return row.items if row.items is not None else max(held, min(150, max(60, round(2.5 * held))))


def make_level(catalog, made, path, name, where, index, seed, groups, names, style, row):
    """One composed level: its items, its room (rugs under the biggest pieces, decorated walls), its tuning."""
    its, floor = places.compose(catalog, groups, names, index, seed, level_total(groups, names, row), row.scale)
    room = {k: v for k, v in style.items() if k != "rugs"}
    room["rugs"] = places.rugs(its, catalog, style["rugs"], seed)
    room["decor"] = places.wall_decor(index or 1, style["rugs"] + ["Butter", "Coral", "Sky", "Mint"],
                                      frame=style.get("skirtingColor", "White"))
    made.files[path] = layouts.layout_json(name, its, room, tuning(row))
    made.levels.append(Level(where, index, groups, floor.anchors, its, row.scale))
    return its


def make_room(catalog, made, path, spec, used, seed, chapter):
    """A makeover room in the chapter's own shape, with a target for every (level, size) its levels use."""
    shape = rooms.Shape(**chapter.get("shape", {}))
    targets, plan = rooms.build_targets(catalog.kinds, spec, used, seed=seed, shape=shape)
    targets = rooms.recolor(targets, chapter.get("recolor", {}))
    made.files[path] = rooms.room_json(chapter["theme"], targets, shape, plan, catalog.kinds, chapter["accents"])


def make_home(content, catalog, made):
    home = content.home
    level_items = {}
    for index, (name, style) in enumerate(content.home_layouts):
        row = home["difficulty"][index]
        names = (content.home_first_steps if index == 0 else
                 layouts.pick_groups(catalog, content.home_groups, row.groups, index))
        level_items[index] = make_level(catalog, made, f"levels/layout_{index}.json", name, "home", index,
                                        1000 + index, content.home_groups, names, style, row)
    used = used_spots(catalog, level_items)
    made.rooms.append(Room("home", home["targets"], used))
    make_room(catalog, made, "room.json", dict(home, furniture=home.get("furniture", {})), used, 0, home)


def make_chapter(catalog, number, chapter, made):
    folder = f"chapters/{chapter['id']}"
    groups = chapter["groups"]
    level_items = {}
    for level, row in enumerate(chapter["difficulty"], start=1):
        names = layouts.pick_groups(catalog, groups, row.groups, level)
        level_items[level] = make_level(catalog, made, f"{folder}/layout_{level}.json", f"{chapter['name']} {level}",
                                        chapter["id"], level, 100 * number + level, groups, names,
                                        chapter["hole_room"], row)
    spots = chapters.standard_targets(chapter["room"])
    used = used_spots(catalog, level_items)
    made.rooms.append(Room(chapter["id"], spots, used))
    spec = {"targets": spots, "accents": chapter["accents"], "furniture": chapter.get("furniture", {})}
    make_room(catalog, made, f"{folder}/room.json", spec, used, number * 10, chapter)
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
