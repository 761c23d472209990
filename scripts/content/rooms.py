"""Makeover rooms: a diorama shell (floor, three walls, window, base) in a chapter's colours, and one furniture
target per (applied level, size) its layouts use, each in a fixed spot of the room.

Finished pieces reuse the item kinds' own primitives (scaled to the room), so the room is built from what the
hole swallowed; broken pieces are the same parts knocked askew with a part missing. Small things that belong
on another piece (books, cushions, pans) are set on that host's free top surfaces, found from its parts."""
import math

import shapes
import surroundings
from shapes import FRAME, Floorplan, Shape, box, part

THIN = 0.08  # world units: a part no taller than this above a top does not block it

# What stands where. Free-standing things take open floor near their slot's preferred place (fractions of the
# room's half width and of its depth from the front); things that fill out a corner stand at a wall's end;
# everything else puts its back to a wall.
FREE = {"chair", "side_table", "cafe_table", "kitchen_stool", "office_chair", "dining_table", "rocking_horse", "drum",
        "armchair", "laundry_basket", "sawhorse", "crate", "globe", "toy_chest"}
CORNER = {"floor_lamp", "potted_tree", "reading_lamp", "parasol", "guitar"}
PREFER = {(1, "Medium"): (0.6, 0.3), (3, "Medium"): (-0.05, 0.5), (4, "Large"): (-0.55, 0.42),
          (2, "Large"): (0.55, 0.55), (3, "Large"): (-0.5, 0.6), (4, "Medium"): (0.5, 0.6)}
SIZE_ORDER = ["Huge", "Large", "Medium", "Small"]


def scaled(parts, scale, lift=0.0):
    """Parts scaled about the pivot (bottom centre) and lifted."""
    return [part(p["shape"], [p["center"][0] * scale, p["center"][1] * scale + lift, p["center"][2] * scale],
                 [s * scale for s in p["size"]], p["color"], p.get("rotation")) for p in parts]


def extent(parts):
    """(min x, max x, min z, max z, top) of the parts' boxes, rotation ignored."""
    return (min(p["center"][0] - p["size"][0] / 2 for p in parts), max(p["center"][0] + p["size"][0] / 2 for p in parts),
            min(p["center"][2] - p["size"][2] / 2 for p in parts), max(p["center"][2] + p["size"][2] / 2 for p in parts),
            max(p["center"][1] + p["size"][1] / 2 for p in parts))


def broken(parts, drop, seed):
    """The same parts knocked about: some tilted, some slid, the dropped ones gone."""
    out = []
    for i, p in enumerate(parts):
        if i in drop:
            continue
        angle = 9 + 13 * ((seed * 7 + i * 5) % 3)
        sign = 1 if (seed + i) % 2 else -1
        q = dict(p)
        q["center"] = [round(p["center"][0] + sign * 0.06 * (i % 3), 3),
                       round(max(p["size"][1] / 2, p["center"][1] - 0.08 * (i % 2)), 3),
                       round(p["center"][2] - sign * 0.05 * ((i + 1) % 3), 3)]
        rot = list(p.get("rotation", [0, 0, 0]))
        rot[2 if i % 2 else 0] += sign * angle
        q["rotation"] = [round(v, 2) for v in rot]
        out.append(q)
    return out


def piece(parts, position=(0, 0, 0), rotation=0.0):
    p = {"position": [round(v, 3) for v in position], "parts": parts}
    if rotation:
        p["rotation"] = rotation
    return p


def single(name, level, size, item, position, rotation, parts, seed):
    # Drop the part that says most about the piece (its biggest after the body), so the broken one reads as
    # incomplete, never as a different thing.
    ranked = sorted(range(len(parts)), key=lambda i: -math.prod(parts[i]["size"]))
    drop = {ranked[1]} if len(parts) > 2 else set()
    return {"name": name, "level": level, "size": size, "kind": "single", "item": item,
            "position": [round(v, 3) for v in position], "rotation": rotation,
            "finished": piece(parts), "broken": piece(broken(parts, drop, seed))}


def multiple(name, level, size, item, position, rotation, pieces):
    return {"name": name, "level": level, "size": size, "kind": "multiple", "item": item,
            "position": [round(v, 3) for v in position], "rotation": rotation, "pieces": pieces}


# Free surfaces: the tops of a host's boxes with room above them.

def _rect(p):
    return [p["center"][0] - p["size"][0] / 2, p["center"][0] + p["size"][0] / 2,
            p["center"][2] - p["size"][2] / 2, p["center"][2] + p["size"][2] / 2]


def _cut(rect, blocker):
    """What is left of rect beside the blocker: the largest of the four strips around it."""
    x0, x1, z0, z1 = rect
    b0, b1, c0, c1 = blocker
    if b1 <= x0 or b0 >= x1 or c1 <= z0 or c0 >= z1:
        return rect
    strips = [[x0, b0, z0, z1], [b1, x1, z0, z1], [x0, x1, z0, c0], [x0, x1, c1, z1]]
    best = max(strips, key=lambda r: max(0.0, r[1] - r[0]) * max(0.0, r[3] - r[2]))
    return best if best[1] > best[0] and best[3] > best[2] else None


def surfaces(parts, clearance, min_width, min_depth):
    """(top, [x0, x1, z0, z1]) of every box top with `clearance` free above it, lowest first."""
    found = []
    for p in parts:
        if p["shape"] != "box" or any(abs(a) > 1 for a in p.get("rotation", [0, 0, 0])):
            continue
        top = p["center"][1] + p["size"][1] / 2
        rect = _rect(p)
        for q in parts:
            if q is p or rect is None:
                continue
            bottom, q_top = q["center"][1] - q["size"][1] / 2, q["center"][1] + q["size"][1] / 2
            # Thin things on top (burners, mats) are stood on, not walked round.
            if q_top <= top + 1e-3 or bottom >= top + clearance or q_top - top < THIN:
                continue
            rect = _cut(rect, _rect(q))
        if rect and rect[1] - rect[0] >= min_width and rect[3] - rect[2] >= min_depth:
            found.append((round(top, 3), rect))
    return sorted(found, key=lambda s: (s[0], s[1][0]))


def on_surfaces(host_parts, make, width, depth, height, count, lean=False):
    """Pieces made by make() (parts about their own pivot) set along the host's free surfaces, spread over
    them: each piece sits on a top, inside its edges; leaning pieces stand at the back, against what is behind."""
    tops = surfaces(host_parts, height, width, depth * 0.8)
    slots = []
    for top, (x0, x1, z0, z1) in tops:
        fit = int((x1 - x0 + 0.04) // (width + 0.04))
        for i in range(fit):
            x = x0 + (x1 - x0) * (i + 0.5) / fit
            z = z1 - depth / 2 - 0.02 if lean else (z0 + z1) / 2
            slots.append((x, top, z))
    if not slots:
        raise ValueError("its host has no free surface wide and high enough for them")
    # Take slots evenly from the whole list, so the pieces spread over every surface.
    chosen = [slots[int(i * len(slots) / min(count, len(slots)))] for i in range(min(count, len(slots)))]
    return [piece(make(i), (x, y, z)) for i, (x, y, z) in enumerate(chosen)]


def book_row(colors, width, height, depth, seed):
    """Upright books side by side, a row `width` wide with their spines to the front."""
    count = 4
    spine = width / count
    parts = []
    for b in range(count):
        h = height * (0.82 + 0.09 * ((b + seed) % 3))
        parts.append(box([-width / 2 + spine * (b + 0.5), h / 2, 0], [spine - 0.02, h, depth],
                         colors[(b + 2 * seed) % len(colors)]))
    return parts


def rug(colors, position_z=0.9):
    pieces = []
    for i, color in enumerate(colors):
        z = -1.0 + 0.5 * i
        strip = [box([0, 0.02, 0], [3.4, 0.04, 0.48], color)]
        strip.append(box([-1.78, 0.02, 0], [0.16, 0.03, 0.4], FRAME))
        strip.append(box([1.78, 0.02, 0], [0.16, 0.03, 0.4], FRAME))
        pieces.append(piece(strip, (0, 0, z)))
    return pieces


def frames(colors):
    specs = [((-0.7, 0.1), (0.7, 0.9)), ((0.15, 0.3), (0.6, 0.6)), ((0.85, -0.05), (0.55, 0.75))]
    pieces = []
    for i, ((x, y), (w, h)) in enumerate(specs):
        parts = [box([0, 0, 0], [w, h, 0.06], FRAME), box([0, 0, -0.035], [w - 0.14, h - 0.14, 0.02], colors[i % len(colors)]),
                 part("sphere", [0.08, 0.06, -0.045], [w * 0.35, w * 0.35, 0.02], "#FFF1A8")]
        pieces.append(piece(parts, (x, y, 0)))
    return pieces


def item_height(kind):
    return max(p["center"][1] + p["size"][1] / 2 for p in kind["parts"])


def item_width(kind):
    return max(abs(p["center"][0]) + p["size"][0] / 2 for p in kind["parts"]) * 2


def item_depth(kind):
    return max(abs(p["center"][2]) + p["size"][2] / 2 for p in kind["parts"]) * 2


def target_parts(kinds, room, spec):
    return scaled(room.get("furniture", {}).get(spec["item"], kinds[spec["item"]]["parts"]), spec.get("scale", 0.7))


def spots(kinds, room, shape, used, seed):
    """(position, turn) of every single piece standing on the floor, the biggest placed first so each finds its
    wall: huge pieces go to the nook or the back wall, large ones along the side walls, corner things to a wall's
    end, the rest on open floor near their slot's place."""
    plan = Floorplan(shape)
    singles = [(key, spec) for key, spec in room["targets"].items() if key in used and not (
        spec.get("on") or spec.get("rug") or spec.get("frames") or spec.get("sill"))]
    # Within a size: pieces for the walls first, then corner things, then what stands free, which goes anywhere.
    role = lambda item: 2 if item in FREE else 1 if item in CORNER else 0
    singles.sort(key=lambda e: (SIZE_ORDER.index(e[0][1]), role(e[1]["item"]), e[0][0]))
    along = [0.5, 0.2, 0.8, 0.35, 0.65, 0.05, 0.95]
    along = along[seed % 3:] + along[:seed % 3]
    found = {}
    for n, ((level, size), spec) in enumerate(singles):
        parts = target_parts(kinds, room, spec)
        item = spec["item"]
        spot = None
        if item in CORNER:
            spot = plan.against(parts, [0.0, 1.0, 0.12, 0.88, 0.25, 0.75], names=("left", "right", "back"))
        elif item not in FREE:
            walls = (("nook", "back", "left", "right") if size == "Huge" else
                     ("left", "right", "back", "step") if n % 2 == 0 else ("right", "left", "back", "step"))
            for name in walls:
                spot = plan.against(parts, along, names=(name,))
                if spot:
                    break
        if spot is None:
            fx, fz = PREFER.get((level, size), (0.0, 0.5))
            x, z = fx * shape.W, shape.front + fz * (shape.back - shape.front)
            spot = plan.free(parts, (x, z), -30 if x < 0 else 30)
        found[(level, size)] = spot
    return found, plan


def frames_spot(shape):
    """The back wall's widest stretch clear of windows, for the picture frames."""
    spot = shapes.clock_spot(shape, avoid_clock=True)
    if spot is None:
        raise ValueError("a makeover room has no wall left for its picture frames")
    wall, at = spot
    return (at, 2.75, wall.fixed - 0.06)


def build_targets(kinds, room, used, seed=0, shape=None):
    """The room's targets from its description: one per (level, size) in `used`. Returns them with the room's
    floor plan, which knows what floor is still free."""
    shape = shape or Shape()
    placed, plan = spots(kinds, room, shape, used, seed)
    targets = []
    built = {}  # (level, size) -> (finished parts, position, turn): hosts for what stands on them

    def add_single(level, size, name, item, parts):
        position, turn = placed[(level, size)]
        built[(level, size)] = (parts, position, turn)
        targets.append(single(name, level, size, item, position, turn, parts, seed + len(targets)))

    for (level, size), spec in sorted(room["targets"].items(), key=lambda e: (e[0][0], ["Small", "Medium", "Large", "Huge"].index(e[0][1]))):
        if (level, size) not in used:
            continue
        name, item = spec["name"], spec["item"]
        if spec.get("on"):
            # Pieces set on a host's surfaces: the host's target must come first in the level order.
            if spec["on"] not in built:
                raise ValueError(f"{name}: its host {spec['on']} is not in the room before it")
            host_parts, position, turn = built[spec["on"]]
            kind = kinds[item]
            scale = spec.get("scale", 0.45)
            if spec.get("books"):
                width, height, depth = spec["books"]
                make = lambda i, w=width, h=height, d=depth: book_row(room["accents"], w, h, d, i)
            elif spec.get("lean"):
                # Cushions and pillows stood up against the back, each leaning a little its own way.
                body = kind["parts"][-1]
                width, height, depth = body["size"][0] * scale, body["size"][2] * scale, body["size"][1] * scale
                make = lambda i, w=width, h=height, d=depth, c=[body["color"]] + room["accents"]: [
                    box([0, h * 0.48, 0], [w, h, d], c[i % len(c)], [14, 0, 8 * (1 if i % 2 else -1)])]
            else:
                width, height, depth = item_width(kind) * scale, item_height(kind) * scale, item_depth(kind) * scale
                make = lambda i, k=kind, s=scale: scaled(k["parts"], s)
            if spec.get("single"):
                tops = surfaces(host_parts, height, width, depth * 0.8)
                if not tops:
                    raise ValueError(f"{name}: its host has no free surface wide and high enough for it")
                top, (x0, x1, z0, z1) = max(tops, key=lambda t: (t[1][1] - t[1][0]) * (t[1][3] - t[1][2]))
                parts = scaled(kind["parts"], scale, top)
                for p in parts:
                    p["center"][0] = round(p["center"][0] + (x0 + x1) / 2, 3)
                    p["center"][2] = round(p["center"][2] + (z0 + z1) / 2, 3)
                targets.append(single(name, level, size, item, position, turn, parts, seed + len(targets)))
                continue
            try:
                pieces = on_surfaces(host_parts, make, width, depth, height, spec.get("count", 6),
                                     spec.get("lean", False))
            except ValueError as problem:
                raise ValueError(f"{name}: {problem}") from None
            targets.append(multiple(name, level, size, item, position, turn, pieces))
        elif spec.get("rug"):
            z = round((shape.front + shape.back) / 2 + 0.4, 2)
            targets.append(multiple(name, level, size, item, (0, 0, spec.get("z", z)), 0, rug(spec["rug"])))
        elif spec.get("frames"):
            targets.append(multiple(name, level, size, item, frames_spot(shape), 0, frames(spec["frames"])))
        elif spec.get("sill"):
            kind = kinds[item]
            scale = spec.get("scale", 0.42)
            pieces = [piece(scaled(kind["parts"], scale), (x, 0, 0)) for x in (-0.8, 0.0, 0.8)]
            targets.append(multiple(name, level, size, item, shape.sill_spot(), 0, pieces))
        else:
            add_single(level, size, name, item, target_parts(kinds, room, spec))
    return targets, plan


def recolor(targets, colors):
    """The chapter's own colours for furniture that other rooms share (a pink dresser becomes a grey tool
    cabinet): every part of every target whose colour is a key takes its value."""
    def parts_of(target):
        pieces = target.get("pieces", []) + [target[k] for k in ("finished", "broken") if k in target]
        return [p for pc in pieces for p in pc["parts"]]
    for target in targets:
        for p in parts_of(target):
            p["color"] = colors.get(p["color"], p["color"])
    return targets


def corner_plant(plan, kinds, theme):
    """A plant in a free back corner, if one is left: the room looks lived in before it is finished."""
    spot = plan.corner()
    if spot is None:
        return []
    return [piece(scaled(kinds["potted_plant"]["parts"], 0.6), (spot[0], 0, spot[1]))]


def room_json(theme, targets, shape, plan, kinds, accents):
    """The room file's text: its shell (the shape's floor, walls, windows, door and fixtures), its surroundings
    (what the camera may cut: the walls above, the floor and rooms beyond), the hole, the camera and light, and
    the targets."""
    parts = shapes.shell(shape, theme, accents[1])
    extra = corner_plant(plan, kinds, theme)
    room = {
        "room": {
            "shell": [piece(parts)] + extra,
            "surroundings": [piece(surroundings.surroundings(shape, theme, accents, kinds))],
            "hole": {"position": shape.hole, "scale": 1.5},
            "camera": {"position": [0, 24.8, -17.7], "lookAt": [0, 1.2, 0.8], "fieldOfView": 36},
            "lightDirection": [-0.4, -1.0, 0.55],
        },
        "targets": targets,
    }
    return compact(room) + "\n"


def compact(value, indent=0):
    """JSON with one primitive part per line: readable, and a third of the size of one value per line."""
    import json
    pad = " " * indent
    if isinstance(value, dict) and "shape" not in value:
        items = [f'{pad} {json.dumps(k)}: {compact(v, indent + 1).lstrip()}' for k, v in value.items()]
        return pad + "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list) and value and isinstance(value[0], dict):
        return pad + "[\n" + ",\n".join(compact(v, indent + 1) for v in value) + "\n" + pad + "]"
    return pad + json.dumps(value)
