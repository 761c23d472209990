"""Hole levels from furniture groups: each group is a little scene (a sofa with its cushions, a stove with its
pans) placed at an anchor with a turn; a small jitter from a fixed seed keeps it from looking gridded while
staying reproducible, and anything that would start inside another item is nudged apart."""
import math
import random

# Half the width of the floor groups are packed into, in world units, and the gap between two groups.
ROW_HALF_WIDTH = 5.6
GROUP_GAP = 1.4
FIRST_ROW_Z = 4.0


class Catalog:
    def __init__(self, kinds):
        self.kinds = {k["id"]: k for k in kinds}

    def footprint(self, kind):
        return max(max(abs(p["center"][0]) + p["size"][0] / 2, abs(p["center"][2]) + p["size"][2] / 2)
                   for p in self.kinds[kind]["parts"])

    def size(self, kind):
        return self.kinds[kind]["size"]

    def point(self, kind):
        return self.kinds[kind]["point"]


SIZES = ["Small", "Medium", "Large", "Huge"]


def group_tier(catalog, group):
    """The size class of a group's largest item: which difficulty column it counts in."""
    return max(SIZES.index(catalog.size(kind)) for kind, *_ in group)


def group_extent(catalog, group):
    """Half width and half depth of a group, items' footprints included."""
    half_x = max(abs(x) + catalog.footprint(kind) for kind, x, z, _ in group)
    half_z = max(abs(z) + catalog.footprint(kind) for kind, x, z, _ in group)
    return half_x, half_z


def pack(catalog, groups, names, seed):
    """Anchors for the named groups, nearest first, in rows across the floor; every row is centred."""
    rng = random.Random(seed)
    rows, row, width = [], [], 0.0
    for name in names:
        half_x, _ = group_extent(catalog, groups[name])
        if row and width + GROUP_GAP + 2 * half_x > 2 * ROW_HALF_WIDTH:
            rows.append(row)
            row, width = [], 0.0
        width += (GROUP_GAP if row else 0.0) + 2 * half_x
        row.append(name)
    if row:
        rows.append(row)
    anchors, z = [], FIRST_ROW_Z
    for row in rows:
        extents = [group_extent(catalog, groups[name]) for name in row]
        depth = max(e[1] for e in extents)
        total = sum(2 * e[0] for e in extents) + GROUP_GAP * (len(row) - 1)
        x = -total / 2
        z += depth
        for name, (half_x, half_z) in zip(row, extents):
            anchors.append((name, round(x + half_x, 2), round(z + rng.uniform(-0.4, 0.4), 2),
                            round(rng.uniform(-12, 12), 1)))
            x += 2 * half_x + GROUP_GAP
        z += depth + GROUP_GAP
    return anchors


def place(catalog, groups, anchors, seed):
    rng = random.Random(seed)
    placed = []
    seen = {}
    for name, ax, az, turn in anchors:
        # What the content viewer labels: a group placed twice in a level is "stovetop" and "stovetop 2".
        seen[name] = seen.get(name, 0) + 1
        group = name if seen[name] == 1 else f"{name} {seen[name]}"
        angle = math.radians(turn)
        for kind, x, z, rotation in groups[name]:
            wx = ax + x * math.cos(angle) + z * math.sin(angle) + rng.uniform(-0.12, 0.12)
            wz = az - x * math.sin(angle) + z * math.cos(angle) + rng.uniform(-0.12, 0.12)
            # Nudge apart anything that would start inside another item: overlapping bodies jump at spawn.
            for _ in range(40):
                clash = next((p for p in placed if math.dist((wx, wz), p["position"]) <
                              0.8 * (catalog.footprint(kind) + catalog.footprint(p["kind"])) + 0.1), None)
                if clash is None or kind == "vase" and clash["kind"] == "dining_table":
                    break
                dx, dz = wx - clash["position"][0], wz - clash["position"][1]
                length = math.hypot(dx, dz) or 1.0
                wx += dx / length * 0.25
                wz += dz / length * 0.25
            placed.append({"kind": kind, "position": [round(wx, 2), round(wz, 2)],
                           "rotation": round(turn + rotation + rng.uniform(-6, 6), 1), "group": group})
    return [p for p in placed if not (p["kind"] == "vase" and any(
        q["kind"] == "dining_table" and math.dist(p["position"], q["position"]) < 1.0 for q in placed))]


def pick_groups(catalog, groups, counts, level):
    """The groups of one level: for each size tier, as many of that tier's groups as the difficulty row asks,
    taken in turn from where the previous level stopped, so neighbouring levels mix their scenes."""
    tiers = [[name for name in groups if group_tier(catalog, groups[name]) == tier] for tier in range(4)]
    chosen = []
    for tier, count in enumerate(counts):
        pool = tiers[tier]
        if count and not pool:
            raise ValueError(f"no {SIZES[tier].lower()} group to fill {count} of them")
        chosen += [pool[(level * 2 + i) % len(pool)] for i in range(count)]
    # Small scenes near the hole's start, the big furniture further in.
    return sorted(chosen, key=lambda name: (group_tier(catalog, groups[name]), chosen.index(name)))


# What the game reads of a placed item; the rest (its group) is the tool's own, for the checks.
WRITTEN = ("kind", "position", "rotation", "group")


def layout_json(name, items, room, tuning):
    lines = ",\n".join("    " + _dump({k: item[k] for k in WRITTEN}) for item in items)
    head = f'{{\n  "name": "{name}",\n  "room": {_dump(room)},\n  "tuning": {_dump(tuning)},\n'
    return head + f'  "items": [\n{lines}\n  ]\n}}\n'


def _dump(value):
    import json
    return json.dumps(value)


def sizes_used(catalog, items):
    return sorted({catalog.size(item["kind"]) for item in items}, key=SIZES.index)


def summary(catalog, items):
    sizes = {}
    for item in items:
        sizes[catalog.size(item["kind"])] = sizes.get(catalog.size(item["kind"]), 0) + 1
    return f"{len(items)} items, {sum(catalog.point(i['kind']) for i in items)} points, {sizes}"


def rugs_under(anchors, groups, catalog, colors, seed):
    """Up to two rugs, under the biggest groups of the level, in the room's rug colours."""
    rng = random.Random(seed)
    ranked = sorted(anchors, key=lambda a: -group_tier(catalog, groups[a[0]]))[:2]
    rugs = []
    for i, (name, x, z, _) in enumerate(ranked):
        half_x, half_z = group_extent(catalog, groups[name])
        rugs.append({"center": [x, z], "size": [round(2 * half_x + 1.2, 1), round(2 * half_z + 1.0, 1)],
                     "color": colors[(i + rng.randrange(len(colors))) % len(colors)]})
    return rugs
