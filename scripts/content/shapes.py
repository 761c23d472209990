"""A makeover room's own shape: its width and depth, an alcove or a bay in the back wall, a step in a side wall
(an L), its windows and its door; or, outdoors, a deck with a railing under a graded, clouded sky. The shape
builds the room's shell and says where furniture may stand: the runs of wall a piece can put its back
against (clear of the door, and of the windows for anything tall) and the open floor.

Coordinates are the room's: floor x from -half_width to half_width, z from front (the open side, towards the
camera) to back; a wall's `at` is x along the back wall and z along a side wall."""
import math

FRAME = "#FFFDF8"
BAND = 1.5  # height of the wainscot band under the wallpaper
WINDOW_Y, WINDOW_H = 2.85, 1.6


def part(shape, center, size, color, rotation=None):
    p = {"shape": shape, "center": [round(v, 3) for v in center], "size": [round(v, 3) for v in size],
         "color": color}
    if rotation and any(rotation):
        p["rotation"] = [round(v, 2) for v in rotation]
    return p


def box(center, size, color, rotation=None):
    return part("box", center, size, color, rotation)


class Wall:
    """A straight run of wall: from a to b along its axis, standing at `fixed` on the other axis, its inner face
    looking along `normal` (+1 or -1 on that other axis). Back walls run along x, side walls along z."""

    def __init__(self, name, axis, fixed, a, b, normal):
        self.name, self.axis, self.fixed, self.a, self.b, self.normal = name, axis, fixed, a, b, normal

    def point(self, along, y, out):
        """World point `along` the wall, at height y, `out` units into the room from its inner face."""
        if self.axis == "x":
            return [along, y, self.fixed + self.normal * out]
        return [self.fixed + self.normal * out, y, along]

    def size(self, length, height, depth):
        return [length, height, depth] if self.axis == "x" else [depth, height, length]

    @property
    def turn(self):
        """The turn that puts a piece's back (+z) against this wall."""
        if self.axis == "x":
            return 0 if self.normal < 0 else 180
        return -90 if self.normal > 0 else 90


class Shape:
    def __init__(self, half_width=4.6, front=-3.6, back=4.6, height=4.2, windows=None, door=None, nook=None,
                 step=None, outdoors=False):
        self.W, self.front, self.back, self.H = half_width, front, back, height
        self.windows = windows if windows is not None else [{"wall": "back", "at": -0.6, "width": 2.4}]
        self.door, self.nook, self.step, self.outdoors = door, nook, step, outdoors

    # Plan.
    def floor_rects(self):
        """[x0, x1, z0, z1] rectangles that make the floor."""
        W, front, back = self.W, self.front, self.back
        rects = [[-W, W, front, back]]
        if self.step:
            side, z, inset = self.step["wall"], self.step["z"], self.step["inset"]
            rects = [[-W, W, front, z], [-W + (inset if side == "left" else 0), W - (inset if side == "right" else 0),
                                         z, back]]
        if self.nook:
            x, w, d = self.nook["at"], self.nook["width"], self.nook["depth"]
            rects.append([x - w / 2, x + w / 2, back, back + d])
        return rects

    def walls(self):
        if self.outdoors:
            return [Wall("back", "x", self.back, -self.W, self.W, -1),
                    Wall("left", "z", -self.W, self.front + 1.6, self.back, 1),
                    Wall("right", "z", self.W, self.front + 1.6, self.back, -1)]
        W, front, back = self.W, self.front, self.back
        left, right = -W, W
        walls = []
        for side, name in ((-1, "left"), (1, "right")):
            if self.step and self.step["wall"] == name:
                # The back part of the room is narrower: the side wall steps in at z, facing the front.
                z, inset = self.step["z"], self.step["inset"]
                inner = side * (W - inset)
                walls += [Wall(name, "z", side * W, front, z, -side), Wall(name, "z", inner, z, back, -side),
                          Wall("step", "x", z, min(inner, side * W), max(inner, side * W), -1)]
                left, right = (inner, right) if side < 0 else (left, inner)
            else:
                walls.append(Wall(name, "z", side * W, front, back, -side))
        if self.nook:
            x, w, d = self.nook["at"], self.nook["width"], self.nook["depth"]
            walls += [Wall("back", "x", back, left, x - w / 2, -1), Wall("back", "x", back, x + w / 2, right, -1),
                      Wall("nook", "x", back + d, x - w / 2, x + w / 2, -1),
                      Wall("nook side", "z", x - w / 2, back, back + d, 1),
                      Wall("nook side", "z", x + w / 2, back, back + d, -1)]
        else:
            walls.append(Wall("back", "x", back, left, right, -1))
        return walls

    def wall_named(self, name):
        return [w for w in self.walls() if w.name == name]

    def wall_at(self, name, at):
        return next(w for w in self.walls() if w.name == name and w.a <= at <= w.b)

    def openings(self, wall):
        """(a, b, bottom) along the wall of every window and of the door on it: tall pieces keep clear of a
        window, every piece of the door (its bottom is the floor)."""
        out = []
        for win in self.windows:
            if win["wall"] == wall.name and wall.a <= win["at"] <= wall.b:
                half = win["width"] / 2
                out.append((win["at"] - half - 0.2, win["at"] + half + 0.2,
                            win.get("y", WINDOW_Y) - win.get("height", WINDOW_H) / 2 - 0.15))
        door = self.door
        if door and door["wall"] == wall.name and wall.a <= door["at"] <= wall.b:
            half = door.get("width", 1.3) / 2
            out.append((door["at"] - half - 0.2, door["at"] + half + 0.2, 0.0))
        return out

    # Where the hole stands: in front, centred, with its rim clear of the front edge.
    @property
    def hole(self):
        return [0, 0, round(self.front + 1.25, 2)]

    def sill_spot(self):
        """Where the window sill's (or, outdoors, the back railing's) three pieces stand."""
        if self.outdoors:
            return (self.windows[0]["at"] if self.windows else 0.0, RAIL_TOP + 0.02, self.back - 0.12)
        win = next(w for w in self.windows if w["wall"] in ("back", "nook"))
        wall = self.wall_at(win["wall"], win["at"])
        bottom = win.get("y", WINDOW_Y) - win.get("height", WINDOW_H) / 2
        return (win["at"], bottom - 0.06 + 0.1, wall.fixed - 0.16)


RAIL_TOP = 1.25


# Shell.

def floor_parts(shape, theme):
    kind, a, b = theme["floor"]
    parts = []
    x0, x1 = min(r[0] for r in shape.floor_rects()), max(r[1] for r in shape.floor_rects())
    z0, z1 = min(r[2] for r in shape.floor_rects()), max(r[3] for r in shape.floor_rects())
    seam = theme.get("seam", "#B98E66" if kind == "planks" else "#D8CFC8")
    for rx0, rx1, rz0, rz1 in shape.floor_rects():
        parts.append(box([(rx0 + rx1) / 2, -0.16, (rz0 + rz1) / 2], [rx1 - rx0, 0.2, rz1 - rz0], seam))
        if kind == "planks":
            width = (x1 - x0) / round((x1 - x0) / 0.92)
            i = 0
            x = x0
            while x < x1 - 1e-6:
                lo, hi = max(x, rx0), min(x + width, rx1)
                if hi - lo > 0.05:
                    parts.append(box([(lo + hi) / 2, -0.1, (rz0 + rz1) / 2], [hi - lo - 0.03, 0.2, rz1 - rz0],
                                     a if i % 2 == 0 else b))
                x += width
                i += 1
        else:
            cell = 1.15 if kind == "tiles" else 1.5
            gap = 0.04 if kind == "tiles" else 0.0
            nx, nz = max(1, round((x1 - x0) / cell)), max(1, round((z1 - z0) / cell))
            sx, sz = (x1 - x0) / nx, (z1 - z0) / nz
            for i in range(nx):
                for j in range(nz):
                    lo, hi = max(x0 + sx * i, rx0), min(x0 + sx * (i + 1), rx1)
                    near, far = max(z0 + sz * j, rz0), min(z0 + sz * (j + 1), rz1)
                    if hi - lo > 0.05 and far - near > 0.05:
                        parts.append(box([(lo + hi) / 2, -0.1, (near + far) / 2], [hi - lo - gap, 0.2, far - near - gap],
                                         a if (i + j) % 2 == 0 else b))
    return parts, (x0, x1, z0, z1)


def base_parts(theme, bounds):
    x0, x1, z0, z1 = bounds
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2 + 0.15
    return [box([cx, -0.5, cz], [x1 - x0 + 0.8, 0.5, z1 - z0 + 0.6], theme["base"]),
            box([cx, -0.27, cz], [x1 - x0 + 0.9, 0.06, z1 - z0 + 0.7], theme["base_top"])]


def wall_parts(shape, wall, theme):
    length, mid = wall.b - wall.a, (wall.a + wall.b) / 2
    H = shape.H
    out = [box(wall.point(mid, H / 2, -0.15), wall.size(length + (0.3 if wall.axis == "x" else 0.0), H, 0.3),
               theme["wall"]),
           box(wall.point(mid, BAND / 2, 0.01), wall.size(length, BAND, 0.02), theme["wall_low"]),
           box(wall.point(mid, 0.12, 0.04), wall.size(length, 0.24, 0.08), theme["skirting"]),
           box(wall.point(mid, BAND + 0.02, 0.03), wall.size(length, 0.06, 0.06), theme["skirting"])]
    style, color = theme["paper"]
    if style == "stripes":
        count = max(2, round(length / 0.66))
        for i in range(0, count, 2):
            at = wall.a + length / count * (i + 0.5)
            out.append(box(wall.point(at, (BAND + 0.05 + H) / 2, 0.005), wall.size(length / count, H - BAND - 0.05, 0.01),
                           color))
    elif style == "dots":
        count = max(1, round(length / 1.0))
        for i in range(count):
            for j in range(4):
                at = wall.a + length / count * (i + 0.5) + (0.25 if j % 2 else 0)
                if at < wall.b - 0.2:
                    out.append(part("sphere", wall.point(at, 1.95 + 0.6 * j, 0.01), wall.size(0.18, 0.18, 0.02), color))
    elif style == "tiles":
        count = max(2, round(length / 0.77))
        for i in range(count):
            for j in range(4):
                if (i + j) % 2 == 0:
                    out.append(box(wall.point(wall.a + length / count * (i + 0.5), BAND + 0.05 + 0.3 * (j + 0.5), 0.005),
                                   wall.size(length / count - 0.03, 0.27, 0.01), color))
    return out


def window_parts(wall, at, y, w, h, theme, curtain):
    """Sky, sun and a cloud (or leaves, for a garden) behind a frame with its bars and sill, curtains beside."""
    sky = theme.get("sky", "#A8D8FF")
    frame = theme.get("frame", FRAME)
    out = [box(wall.point(at, y, 0.02), wall.size(w, h, 0.02), sky),
           part("sphere", wall.point(at + 0.3 * w, y + 0.22 * h, 0.025), wall.size(0.42, 0.42, 0.02), "#FFF1A8"),
           box(wall.point(at - 0.22 * w, y - 0.3 * h, 0.03), wall.size(min(1.0, w * 0.4), 0.3, 0.02), "#FFFFFF")]
    for d in (-w / 2, w / 2):
        out.append(box(wall.point(at + d, y, 0.06), wall.size(0.12, h + 0.12, 0.08), frame))
    for d in (-h / 2, h / 2):
        out.append(box(wall.point(at, y + d, 0.06), wall.size(w + 0.12, 0.12, 0.08), frame))
    out.append(box(wall.point(at, y, 0.05), wall.size(0.06, h, 0.05), frame))
    out.append(box(wall.point(at, y, 0.05), wall.size(w, 0.06, 0.05), frame))
    out.append(box(wall.point(at, y - h / 2 - 0.1, 0.16), wall.size(w + 0.4, 0.08, 0.3), frame))
    if curtain:
        for d in (-1, 1):
            out.append(box(wall.point(at + d * (w / 2 + 0.22), y + 0.1, 0.12), wall.size(0.36, h + 0.7, 0.1), curtain))
        out.append(box(wall.point(at, y + h / 2 + 0.42, 0.14), wall.size(w + 1.0, 0.06, 0.06), "#6E7B91"))
    return out


def door_parts(wall, at, width, theme):
    colour = theme.get("door", "#FFFDF8")
    frame = theme.get("frame", FRAME)
    h = 2.9
    return [box(wall.point(at, h / 2, 0.09), wall.size(width, h, 0.04), colour),
            box(wall.point(at - width / 2 - 0.06, h / 2, 0.1), wall.size(0.12, h + 0.1, 0.1), frame),
            box(wall.point(at + width / 2 + 0.06, h / 2, 0.1), wall.size(0.12, h + 0.1, 0.1), frame),
            box(wall.point(at, h + 0.05, 0.1), wall.size(width + 0.24, 0.12, 0.1), frame),
            box(wall.point(at, h * 0.7, 0.115), wall.size(width * 0.7, h * 0.22, 0.02), theme["wall_low"]),
            part("sphere", wall.point(at + width * 0.36, 1.35, 0.14), [0.12, 0.12, 0.12], "#FFD970")]


def clock_parts(wall, at, theme):
    y = 3.1
    return [part("cylinder", wall.point(at, y, 0.04), [0.7, 0.06, 0.7], FRAME, [90, 0, 0] if wall.axis == "x" else [0, 0, 90]),
            part("cylinder", wall.point(at, y, 0.08), [0.56, 0.04, 0.56], theme.get("clock", "#FFB38A"),
                 [90, 0, 0] if wall.axis == "x" else [0, 0, 90]),
            box(wall.point(at, y + 0.1, 0.11), wall.size(0.05, 0.22, 0.02), "#3C4254"),
            box(wall.point(at + 0.08, y, 0.11), wall.size(0.18, 0.05, 0.02), "#3C4254")]


def railing_parts(wall, theme):
    colour = theme.get("rail", FRAME)
    length, mid = wall.b - wall.a, (wall.a + wall.b) / 2
    out = [box(wall.point(mid, RAIL_TOP, 0.0), wall.size(length + 0.12, 0.1, 0.16), colour),
           box(wall.point(mid, 0.55, 0.0), wall.size(length, 0.06, 0.08), colour)]
    posts = max(2, round(length / 0.9) + 1)
    for i in range(posts):
        out.append(box(wall.point(wall.a + length * i / (posts - 1), RAIL_TOP / 2, 0.0), wall.size(0.1, RAIL_TOP, 0.1),
                       colour))
    return out


def shell(shape, theme, curtain):
    """The room's fixed pieces: floor and base, walls with their windows, door and clock; outdoors, the railing
    (the garden beyond is its surroundings)."""
    parts, bounds = floor_parts(shape, theme)
    parts += base_parts(theme, bounds)
    if shape.outdoors:
        for wall in shape.walls():
            parts += railing_parts(wall, theme)
        return parts
    for wall in shape.walls():
        parts += wall_parts(shape, wall, theme)
    for win in shape.windows:
        wall = shape.wall_at(win["wall"], win["at"])
        parts += window_parts(wall, win["at"], win.get("y", WINDOW_Y), win["width"], win.get("height", WINDOW_H),
                              theme, curtain)
    if shape.door:
        wall = shape.wall_at(shape.door["wall"], shape.door["at"])
        parts += door_parts(wall, shape.door["at"], shape.door.get("width", 1.3), theme)
    clock = clock_spot(shape)
    if clock:
        parts += clock_parts(*clock, theme)
    return parts


def clock_spot(shape, avoid_clock=False):
    """A stretch of back wall clear of windows (and of the clock) for the clock or pictures, if there is one."""
    for wall in shape.wall_named("back"):
        taken = [(a, b) for a, b, _ in shape.openings(wall)]
        spots = (wall.a + 1.2, wall.b - 1.2, (wall.a + wall.b) / 2)
        for at in (spots[1:] + spots[:1] if avoid_clock else spots):
            if wall.a + 0.5 < at < wall.b - 0.5 and all(not (a - 0.4 < at < b + 0.4) for a, b in taken):
                return wall, at
    return None


# Where furniture stands.

def footprint(parts):
    """Half width (x) and the back's and front's reach (z) of parts about their pivot."""
    x = max(abs(p["center"][0]) + p["size"][0] / 2 for p in parts)
    z0 = min(p["center"][2] - p["size"][2] / 2 for p in parts)
    z1 = max(p["center"][2] + p["size"][2] / 2 for p in parts)
    top = max(p["center"][1] + p["size"][1] / 2 for p in parts)
    return x, z0, z1, top


def turned_box(half, z0, z1, turn, x, z):
    """[x0, x1, z0, z1] round a piece whose parts reach x -half..half, z z0..z1 about its pivot, turned and
    placed at (x, z)."""
    a = math.radians(turn)
    corners = [(px * math.cos(a) + pz * math.sin(a), -px * math.sin(a) + pz * math.cos(a))
               for px in (-half, half) for pz in (z0, z1)]
    return [x + min(c[0] for c in corners), x + max(c[0] for c in corners),
            z + min(c[1] for c in corners), z + max(c[1] for c in corners)]


def overlap(a, b, gap):
    return a[0] < b[1] + gap and b[0] < a[1] + gap and a[2] < b[3] + gap and b[2] < a[3] + gap


class Floorplan:
    """What stands where: every piece takes the rectangle of floor it covers, and no two may meet. Pieces
    against a wall also keep clear of its door, and tall ones of its windows."""

    GAP = 0.06  # between a piece's back and its wall

    def __init__(self, shape):
        self.shape = shape
        self.walls = shape.walls()
        hx, _, hz = shape.hole
        self.taken = [[hx - 1.9, hx + 1.9, hz - 1.9, hz + 1.9]]

    def against(self, parts, order, names=None):
        """(position, turn) for a piece with its back to a wall: the first wall in `names` (all walls if none)
        with room for it, at the first of the fractions in `order` that fits."""
        half, z0, z1, top = footprint(parts)
        for wall in self.walls:
            if (names and wall.name not in names) or wall.b - wall.a < 2 * half + 0.1:
                continue
            for fraction in order:
                at = wall.a + half + 0.05 + (wall.b - wall.a - 2 * half - 0.1) * fraction
                lo, hi = at - half, at + half
                if any(lo < b and hi > a and (top > bottom or bottom == 0.0)
                       for a, b, bottom in self.shape.openings(wall)):
                    continue
                position = wall.point(at, 0, self.GAP + z1)
                spot = self._take(turned_box(half, z0, z1, wall.turn, position[0], position[2]), 0.05)
                if spot:
                    return position, wall.turn
        return None

    def free(self, parts, prefer, turn):
        """(position, turn) for a free-standing piece: the open floor nearest to `prefer` (x, z)."""
        half, z0, z1, _ = footprint(parts)
        s = self.shape
        candidates = [(-s.W + 2 * s.W * i / 40, s.front + (s.back - s.front) * j / 40)
                      for i in range(41) for j in range(41)]
        candidates.sort(key=lambda c: math.dist(c, prefer))
        for x, z in candidates:
            if self._take(turned_box(half, z0, z1, turn, x, z), 0.2):
                return (round(x, 3), 0, round(z, 3)), turn
        raise ValueError("a makeover room has no floor left for a free-standing piece")

    def _take(self, rect, gap):
        """Takes the rectangle if it lies on the floor and meets nothing taken."""
        x0, x1, z0, z1 = rect
        on_floor = all(self._on_floor(x, z) for x in (x0 + 0.02, x1 - 0.02) for z in (z0 + 0.02, z1 - 0.02))
        if not on_floor or any(overlap(rect, other, gap) for other in self.taken):
            return False
        self.taken.append(rect)
        return True

    def _on_floor(self, x, z):
        return any(x0 <= x <= x1 and z0 <= z <= z1 for x0, x1, z0, z1 in self.shape.floor_rects())

    def corner(self):
        """A free back corner of the floor, for a plant that fills the room out."""
        s = self.shape
        for x, z in ((-s.W + 0.7, s.back - 0.7), (s.W - 0.7, s.back - 0.7), (-s.W + 0.7, 0.0), (s.W - 0.7, 0.0)):
            if self._take([x - 0.5, x + 0.5, z - 0.5, z + 0.5], 0.1):
                return x, z
        return None
