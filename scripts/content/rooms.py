"""Makeover rooms: a diorama shell (floor, three walls, window, base) in a chapter's colours, and one furniture
target per (applied level, size) its layouts use, each in a fixed spot of the room.

Finished pieces reuse the item kinds' own primitives (scaled to the room), so the room is built from what the
hole swallowed; broken pieces are the same parts knocked askew with a part missing. Small things that belong
on another piece (books, cushions, pans) are set on that host's free top surfaces, found from its parts."""
import math

# The room, in world units: floor x from -W to W, z from FRONT to BACK, walls H tall.
W, FRONT, BACK, H = 4.6, -3.6, 4.6, 4.2
WALL_GAP = 0.06  # between a piece's back and its wall
FRAME = "#FFFDF8"
THIN = 0.08  # world units: a part no taller than this above a top does not block it

# Where each target stands: (position, turn). Wall spots name the wall the piece's back goes against.
SPOTS = {
    (1, "Medium"): ((2.9, 0, -1.5), -125, None),
    (2, "Medium"): ((-3.3, 0, 3.85), 0, "back"),
    (2, "Large"): ((-4.05, 0, 2.2), -90, "left"),
    (3, "Medium"): ((0.1, 0, 0.7), 0, None),
    (3, "Large"): ((2.55, 0, 4.05), 0, "back"),
    (3, "Huge"): ((-0.6, 0, 3.75), 0, "back"),
    (4, "Large"): ((-2.9, 0, -0.6), 50, None),
    (4, "Huge"): ((3.95, 0, 1.6), 90, "right"),
}


def part(shape, center, size, color, rotation=None):
    p = {"shape": shape, "center": [round(v, 3) for v in center], "size": [round(v, 3) for v in size],
         "color": color}
    if rotation and any(rotation):
        p["rotation"] = [round(v, 2) for v in rotation]
    return p


def box(center, size, color, rotation=None):
    return part("box", center, size, color, rotation)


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


# The shell.

def floor_parts(theme):
    kind, a, b = theme["floor"]
    parts = []
    depth = BACK - FRONT
    if kind == "planks":
        planks = 10
        width = 2 * W / planks
        for i in range(planks):
            x = -W + width * (i + 0.5)
            parts.append(box([x, -0.1, (FRONT + BACK) / 2], [width - 0.03, 0.2, depth], a if i % 2 == 0 else b))
        parts.append(box([0, -0.16, (FRONT + BACK) / 2], [2 * W, 0.2, depth], theme.get("seam", "#B98E66")))
    else:
        cells = 8 if kind == "tiles" else 6
        size_x, size_z = 2 * W / cells, depth / cells
        for i in range(cells):
            for j in range(cells):
                color = a if (i + j) % 2 == 0 else b
                gap = 0.04 if kind == "tiles" else 0.0
                parts.append(box([-W + size_x * (i + 0.5), -0.1, FRONT + size_z * (j + 0.5)],
                                 [size_x - gap, 0.2, size_z - gap], color))
        parts.append(box([0, -0.16, (FRONT + BACK) / 2], [2 * W, 0.2, depth], theme.get("seam", "#D8CFC8")))
    return parts


def wall_decor(theme, parts):
    """The wallpaper above the band: stripes, dots or tiles in the theme's second wall colour."""
    style, color = theme["paper"]
    if style == "stripes":
        stripes = 14
        for i in range(0, stripes, 2):
            x = -W + 2 * W / stripes * (i + 0.5)
            parts.append(box([x, (1.55 + H) / 2, BACK - 0.005], [2 * W / stripes, H - 1.55, 0.01], color))
    elif style == "dots":
        for i in range(9):
            for j in range(4):
                x = -W + 2 * W / 9 * (i + 0.5) + (0.25 if j % 2 else 0)
                if x < W - 0.2:
                    parts.append(part("sphere", [x, 1.95 + 0.6 * j, BACK - 0.01], [0.18, 0.18, 0.02], color))
    elif style == "tiles":
        for i in range(12):
            for j in range(4):
                if (i + j) % 2 == 0:
                    parts.append(box([-W + 2 * W / 12 * (i + 0.5), 1.55 + 0.3 * (j + 0.5), BACK - 0.005],
                                     [2 * W / 12 - 0.03, 0.27, 0.01], color))


def shell(theme):
    parts = floor_parts(theme)
    # The diorama's base: a slab under floor and walls, so the room stands like a toy on the table.
    parts.append(box([0, -0.5, (FRONT + BACK) / 2 + 0.15], [2 * W + 0.8, 0.5, BACK - FRONT + 0.6], theme["base"]))
    parts.append(box([0, -0.27, (FRONT + BACK) / 2 + 0.15], [2 * W + 0.9, 0.06, BACK - FRONT + 0.7], theme["base_top"]))
    depth = BACK - FRONT
    wall, low, skirt = theme["wall"], theme["wall_low"], theme["skirting"]
    parts.append(box([0, H / 2, BACK + 0.15], [2 * W + 0.6, H, 0.3], wall))
    parts.append(box([0, 0.75, BACK - 0.01], [2 * W, 1.5, 0.02], low))
    parts.append(box([0, 0.12, BACK - 0.04], [2 * W, 0.24, 0.08], skirt))
    parts.append(box([0, 1.52, BACK - 0.03], [2 * W, 0.06, 0.06], skirt))
    wall_decor(theme, parts)
    for side in (-1, 1):
        x = side * (W + 0.15)
        parts.append(box([x, H / 2, (FRONT + BACK) / 2 + 0.15], [0.3, H, depth + 0.3], wall))
        parts.append(box([side * (W - 0.01), 0.75, (FRONT + BACK) / 2], [0.02, 1.5, depth], low))
        parts.append(box([side * (W - 0.04), 0.12, (FRONT + BACK) / 2], [0.08, 0.24, depth], skirt))
        parts.append(box([side * (W - 0.03), 1.52, (FRONT + BACK) / 2], [0.06, 0.06, depth], skirt))
    # The window: sky, sun, a cloud (or leaves, for a garden), frame, cross bars and sill.
    wx, wy, ww, wh = WINDOW
    z = BACK - 0.02
    parts.append(box([wx, wy, z], [ww, wh, 0.02], theme.get("sky", "#A8D8FF")))
    parts.append(part("sphere", [wx + 0.6, wy + 0.35, z + 0.005], [0.42, 0.42, 0.02], "#FFF1A8"))
    parts.append(box([wx - 0.55, wy - 0.5, z - 0.005], [1.0, 0.3, 0.02], "#FFFFFF"))
    frame = theme.get("frame", FRAME)
    for dx in (-ww / 2, ww / 2):
        parts.append(box([wx + dx, wy, z - 0.04], [0.12, wh + 0.12, 0.08], frame))
    for dy in (-wh / 2, wh / 2):
        parts.append(box([wx, wy + dy, z - 0.04], [ww + 0.12, 0.12, 0.08], frame))
    parts.append(box([wx, wy, z - 0.03], [0.06, wh, 0.05], frame))
    parts.append(box([wx, wy, z - 0.03], [ww, 0.06, 0.05], frame))
    parts.append(box([wx, wy - wh / 2 - 0.1, z - 0.14], [ww + 0.4, 0.08, 0.3], frame))
    # A wall clock left of the window, the room's own little sign on the right.
    cx, cy = -3.0, 3.1
    parts.append(part("cylinder", [cx, cy, BACK - 0.04], [0.7, 0.06, 0.7], FRAME, [90, 0, 0]))
    parts.append(part("cylinder", [cx, cy, BACK - 0.08], [0.56, 0.04, 0.56], theme.get("clock", "#FFB38A"), [90, 0, 0]))
    parts.append(box([cx, cy + 0.1, BACK - 0.11], [0.05, 0.22, 0.02], "#3C4254"))
    parts.append(box([cx + 0.08, cy, BACK - 0.11], [0.18, 0.05, 0.02], "#3C4254"))
    return [piece(parts)]


WINDOW = (-0.6, 2.85, 2.4, 1.6)  # centre x, centre y, width, height on the back wall
SILL_TOP = WINDOW[1] - WINDOW[3] / 2 - 0.06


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


def against_wall(parts, spot):
    """The spot moved so that the piece's back (+z, turned with it) rests against its wall."""
    (x, y, z), turn, wall = spot
    x0, x1, z0, z1, _ = extent(parts)
    if wall == "back":
        z = BACK - WALL_GAP - z1
    elif wall == "left":
        x = -W + WALL_GAP + z1
    elif wall == "right":
        x = W - WALL_GAP - z1
    return (x, y, z), turn


def build_targets(kinds, room, used, seed=0):
    """The room's targets from its description: one per (level, size) in `used`."""
    targets = []
    built = {}  # (level, size) -> (finished parts, position, turn): hosts for what stands on them

    def add_single(level, size, name, item, scale):
        kind = kinds[item]
        parts = scaled(room.get("furniture", {}).get(item, kind["parts"]), scale)
        position, turn = against_wall(parts, SPOTS[(level, size)])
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
            targets.append(multiple(name, level, size, item, (0, 0, spec.get("z", 0.9)), 0, rug(spec["rug"])))
        elif spec.get("frames"):
            targets.append(multiple(name, level, size, item, (2.6, 2.75, BACK - 0.06), 0, frames(spec["frames"])))
        elif spec.get("sill"):
            kind = kinds[item]
            scale = spec.get("scale", 0.42)
            pieces = [piece(scaled(kind["parts"], scale), (x, 0, 0)) for x in (-0.8, 0.0, 0.8)]
            targets.append(multiple(name, level, size, item, (WINDOW[0], SILL_TOP + 0.1, BACK - 0.16), 0, pieces))
        else:
            add_single(level, size, name, item, spec.get("scale", 0.7))
    return targets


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


def room_json(theme, targets):
    room = {
        "room": {
            "shell": shell(theme),
            "hole": {"position": [0, 0, -2.35], "scale": 1.5},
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
