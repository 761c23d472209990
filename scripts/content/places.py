"""Composed places: a hole level laid out as a room, not in rows.

A chapter's furniture groups are its scenes (a stove with its pans, a table with its chairs). The composer
stands the big ones with their backs to the walls (a run along the far wall, pieces along a side wall, into the
corners), sets the free-standing ones (tables, islands) in the middle of the floor, the small scenes round the
hole's start, and then strews the chapter's small things over the floor that is left, each near the scene it
belongs to, so that wherever the hole goes there is something to swallow. The hole starts at the origin, in the
lower part of the floor, with a little clear ring round it.

Four arrangements (plans) give a chapter's four levels four different rooms from the same description; the
room's walls carry windows, pictures and shelves from the chapter's own colours. Everything comes from the
chapter's groups, so a new chapter is composed without writing a plan of its own. All randomness comes from the
level's seed."""
import math
import random

from layouts import GROUP_OVERLAP_SHARE, SIZES, group_extent, group_tier, overlap_share, turned

# The floor items stand on, in world units: x from -half_width to half_width, z from near to far. The hole starts
# at (0, 0), so the band below it holds things too.
HOLE_CLEAR = 1.7  # nothing starts closer than this to the hole's start
SIDE_WALL_FROM = 3.0  # side-wall scenes stand beyond this z, clear of the hole's first moves
GAP = 0.15  # between two items' footprints
STREWN = "strewn"  # the group the content viewer names the strewn small things by

# Per level of the cycle: the floor's half width, near and far side. Later levels are bigger rooms; the guided
# first level stays inside the tutorial's bounds (x -5..5, z -3..11).
FLOORS = {0: (4.6, -2.8, 10.6), 1: (6.4, -4.6, 16.0), 2: (6.8, -4.6, 18.5), 3: (7.2, -4.6, 21.0),
          4: (7.6, -4.6, 23.5)}

# The walls each plan fills first, in order, and whether the far wall's run starts at its left end.
PLANS = {
    1: (("far", "left", "right"), True),
    2: (("left", "far", "right"), False),
    3: (("right", "far", "left"), True),
    4: (("far", "right", "left"), False),
}
# The turn that puts a group's front (-z) towards the room, and so its back to that wall.
WALL_TURN = {"far": 0.0, "left": -90.0, "right": 90.0}


class Floor:
    def __init__(self, catalog, scale, half_width, near, far):
        self.catalog, self.scale = catalog, scale
        self.half_width, self.near, self.far = half_width, near, far
        self.items = []
        # (group, x, z, turn) of every group placed whole: where the checks find its box.
        self.anchors = []
        self.boxes = []

    def radius(self, kind):
        return self.catalog.footprint(kind) * self.scale

    def inside(self, x, z, r):
        return abs(x) + r <= self.half_width and self.near + r <= z <= self.far - r

    def free(self, x, z, r, clear=HOLE_CLEAR):
        if math.hypot(x, z) < clear + r:
            return False
        return all(math.dist((x, z), (p["position"][0], p["position"][1])) >= 0.85 * (r + q) + GAP
                   for p, q in ((p, self.radius(p["kind"])) for p in self.items))

    def add(self, kind, x, z, turn, group):
        self.items.append({"kind": kind, "position": [round(x, 2), round(z, 2)], "rotation": round(turn, 1),
                           "group": group})

    def label(self, name):
        """What the content viewer labels: a group placed twice in a level is "stovetop" and "stovetop 2"."""
        copies = sum(anchor[0] == name for anchor in self.anchors)
        return name if copies == 0 else f"{name} {copies + 1}"


def facing_room(group):
    """The group with its furniture's backs to the wall: pieces authored turned about (180) face the room."""
    return [(kind, x, z, 0.0 if abs(turn) == 180 else turn) for kind, x, z, turn in group]


def extent(floor, group, turn):
    """min x, max x, min z, max z of a group turned by `turn`, footprints included."""
    return group_extent(floor.catalog, group, turn, floor.scale)


def role(catalog, group):
    """wall: big furniture that stands against a wall; island: what stands free; clutter: small scenes."""
    tier = group_tier(catalog, group)
    kind, _, _, turn = group[0]
    if tier >= 2 and abs(turn) == 180 or tier == 3:
        return "wall"
    return "island" if tier >= 1 else "clutter"


def try_group(floor, name, group, ax, az, turn, rng, jitter=0.1):
    """Places the whole group at the anchor if every piece fits and is free; nothing otherwise. A piece the group
    sets on another of its own (a vase on the table) is left out: everything starts on the floor. Nor may its
    box cover much of another group's: two scenes in one place read as a jumble."""
    x0, x1, z0, z1 = extent(floor, group, turn)
    box = (ax + x0, ax + x1, az + z0, az + z1)
    if any(overlap_share(box, other) > GROUP_OVERLAP_SHARE for other in floor.boxes):
        return False
    spots = []
    for kind, x, z, rotation in group:
        wx, wz = turned(x * floor.scale, z * floor.scale, turn)
        wx, wz = ax + wx + rng.uniform(-jitter, jitter), az + wz + rng.uniform(-jitter, jitter)
        r = floor.radius(kind)
        if not floor.inside(wx, wz, r) or not floor.free(wx, wz, r):
            return False
        if any(math.dist((wx, wz), (sx, sz)) < 0.8 * (r + floor.radius(k)) + 0.1 for k, sx, sz, _ in spots):
            continue
        spots.append((kind, wx, wz, turn + rotation + rng.uniform(-5, 5)))
    label = floor.label(name)
    for kind, wx, wz, t in spots:
        floor.add(kind, wx, wz, t, label)
    floor.anchors.append((name, ax, az, turn))
    floor.boxes.append(box)
    return True


def along_wall(floor, name, group, wall, position, rng):
    """Tries the group against a wall at a fraction `position` of the wall's free run."""
    turn = WALL_TURN[wall]
    x0, x1, z0, z1 = extent(floor, group, turn)
    if wall == "far":
        span = (-floor.half_width - x0, floor.half_width - x1)
        ax, az = span[0] + (span[1] - span[0]) * position, floor.far - z1
    else:
        span = (SIDE_WALL_FROM - z0, floor.far - z1)
        az = span[1] - (span[1] - span[0]) * position
        ax = -floor.half_width - x0 if wall == "left" else floor.half_width - x1
    if span[1] < span[0]:
        return False
    return try_group(floor, name, group, ax, az, turn, rng, jitter=0.05)


def place_wall_groups(floor, groups, plan, rng):
    walls, from_left = PLANS[plan]
    placed = []
    steps = [i / 12 for i in range(13)]
    for n, (name, group) in enumerate(groups):
        done = False
        # Each wall in the plan's order, along it from the plan's end; then anywhere it fits.
        for wall in walls[n % len(walls):] + walls[:n % len(walls)]:
            order = steps if from_left or wall != "far" else steps[::-1]
            for position in order:
                if along_wall(floor, name, group, wall, position, rng):
                    done = True
                    break
            if done:
                break
        placed.append(done)
    return placed


def open_spots(floor, rng, z_low, z_high, count=400):
    return [(rng.uniform(-floor.half_width, floor.half_width), rng.uniform(z_low, z_high)) for _ in range(count)]


def place_free_groups(floor, groups, rng, z_low, z_high, near_hole=False):
    """Each group where it fits: near the hole's start, or else as far from what stands as the floor allows."""
    for name, group in groups:
        candidates = open_spots(floor, rng, z_low, z_high)
        if near_hole:
            candidates.sort(key=lambda s: math.hypot(*s))
        else:
            # The spot farthest from what stands already: the scenes spread over the floor.
            candidates.sort(key=lambda s: -min((math.dist(s, p["position"]) for p in floor.items), default=99))
        turn = rng.uniform(-20, 20)
        if not any(try_group(floor, name, group, ax, az, turn, rng) for ax, az in candidates):
            raise ValueError(f"no room on the floor for group {name}: make the floor larger")


def strew(floor, small_kinds, total, rng, scenes):
    """Small things over the free floor until the level holds `total` items: most of them beside a scene, of a
    kind it holds (pans by the stove, ducks by the tub), the rest anywhere, in little rows of one to three so
    they read as things put down, not sprinkled."""
    tries = 0
    while len(floor.items) < total and tries < 6000:
        tries += 1
        if scenes and rng.random() < 0.7:
            host = scenes[rng.randrange(len(scenes))]
            angle, reach = rng.uniform(0, 2 * math.pi), floor.radius(host["kind"]) + rng.uniform(0.6, 2.4)
            x, z = host["position"][0] + reach * math.cos(angle), host["position"][1] + reach * math.sin(angle)
        else:
            x, z = rng.uniform(-floor.half_width, floor.half_width), rng.uniform(floor.near, floor.far)
        # Each kind nearby once: a bed of ten plants does not make the whole floor plants.
        pool = sorted({p["kind"] for p in scenes if math.dist((x, z), p["position"]) < 3.0 and p["kind"] in small_kinds})
        pool = pool or small_kinds
        kind = pool[rng.randrange(len(pool))]
        # A row of one to three, side by side and turned alike: jars along a counter, boots by the door.
        row = 1 + (rng.random() < 0.55) + (rng.random() < 0.3)
        angle, turn = rng.uniform(0, math.pi), rng.choice((0, 90, 180, -90)) + rng.uniform(-8, 8)
        for i in range(row):
            if len(floor.items) >= total:
                break
            r = floor.radius(kind)
            hx, hz = x + i * 2.05 * r * math.cos(angle), z + i * 2.05 * r * math.sin(angle)
            if floor.inside(hx, hz, r) and floor.free(hx, hz, r):
                floor.add(kind, hx, hz, turn + rng.uniform(-4, 4), STREWN)


def compose(catalog, groups, names, level, seed, total, scale=1.0):
    """The items of one level: the named groups arranged as a room by the level's plan, then strewn small things
    up to `total` items (never fewer than the groups hold). Returns the items, each naming its group, and the
    floor, whose anchors say where each group stands."""
    rng = random.Random(seed)
    half_width, near, far = FLOORS[level]
    floor = Floor(catalog, scale, half_width, near, far)
    by_role = {"wall": [], "island": [], "clutter": []}
    for name in names:
        kind = role(catalog, groups[name])
        by_role[kind].append((name, facing_room(groups[name]) if kind == "wall" else groups[name]))
    by_role["wall"].sort(key=lambda named: -group_tier(catalog, named[1]))
    plan = level if level in PLANS else 1
    left_over = [named for named, ok in zip(by_role["wall"], place_wall_groups(floor, by_role["wall"], plan, rng))
                 if not ok]
    place_free_groups(floor, left_over + by_role["island"], rng, min(3.0, far / 3), far - 1.0)
    place_free_groups(floor, by_role["clutter"], rng, near, far, near_hole=True)
    scenes = list(floor.items)
    small_kinds = sorted({kind for name in names for kind, *_ in groups[name]
                          if SIZES.index(catalog.size(kind)) == 0})
    strew(floor, small_kinds, total, rng, scenes)
    return floor.items, floor


def rugs(floor_items, catalog, colors, seed):
    """Up to two rugs, under the two biggest free-standing pieces of the level."""
    rng = random.Random(seed)
    big = sorted((p for p in floor_items if SIZES.index(catalog.size(p["kind"])) >= 1),
                 key=lambda p: -SIZES.index(catalog.size(p["kind"])) - catalog.footprint(p["kind"]) / 10)
    out = []
    for p in big:
        if len(out) == 2:
            break
        x, z = p["position"]
        if any(abs(x - r["center"][0]) < 4 and abs(z - r["center"][1]) < 3.5 for r in out):
            continue
        size = round(2 * catalog.footprint(p["kind"]) + 2.6, 1)
        out.append({"center": [x, z], "size": [size, round(size * 0.8, 1)],
                    "color": colors[(len(out) + rng.randrange(len(colors))) % len(colors)]})
    return out


# Wall decoration: windows, pictures and shelves, from the level's plan and the chapter's colours.
FAR_WINDOWS = [(0.3, 0.7), (0.5,), (0.22, 0.78), (0.2, 0.5, 0.8)]


def wall_decor(level, art, frame="White", glass="Sky"):
    """The decoration of a level's walls: the far wall's windows (pictures beside a single one), pictures
    along one side wall and a shelf on the other, sides swapping from level to level."""
    windows = FAR_WINDOWS[(level - 1) % len(FAR_WINDOWS)]
    decor = [{"kind": "window", "wall": "far", "at": at, "height": 1.7, "size": [2.6, 1.5], "frame": frame,
              "color": glass} for at in windows]
    if len(windows) == 1:
        decor += [{"kind": "picture", "wall": "far", "at": at, "height": 1.9, "size": [1.2, 0.9], "frame": frame,
                   "color": art[(i + level) % len(art)]} for i, at in enumerate((0.22, 0.78))]
    pictures, shelf = ("left", "right") if level % 2 else ("right", "left")
    decor += [{"kind": "picture", "wall": pictures, "at": at, "height": 1.8, "size": [1.3 + 0.3 * i, 1.0],
               "frame": frame, "color": art[(i + level + 1) % len(art)]} for i, at in enumerate((0.3, 0.65))]
    decor.append({"kind": "shelf", "wall": shelf, "at": 0.5, "height": 1.6, "size": [3.0, 0.45], "frame": frame,
                  "color": art[level % len(art)]})
    return decor
