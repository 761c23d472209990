"""Hole levels from furniture groups: the item catalogue as the content tool sees it, which groups a level
holds, and the layout file. Each group is a little scene (a sofa with its cushions, a stove with its pans);
places.py arranges a level's groups into a room."""
import json
import math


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


def turned(x, z, turn):
    """(x, z) turned by `turn` degrees about the anchor, as the game turns an item about y."""
    a = math.radians(turn)
    return x * math.cos(a) + z * math.sin(a), -x * math.sin(a) + z * math.cos(a)


def group_extent(catalog, group, turn=0.0, scale=1.0):
    """min x, max x, min z, max z of a group about its anchor, turned by `turn` and grown by the level's item
    scale, items' footprints included."""
    boxes = []
    for kind, x, z, _ in group:
        wx, wz = turned(x * scale, z * scale, turn)
        r = catalog.footprint(kind) * scale
        boxes.append((wx - r, wx + r, wz - r, wz + r))
    return (min(b[0] for b in boxes), max(b[1] for b in boxes), min(b[2] for b in boxes), max(b[3] for b in boxes))


# Two groups whose boxes share more than this part of the smaller one's stand on top of each other: their scenes
# read as one jumble. The composer keeps every level below it and the checks hold it there.
GROUP_OVERLAP_SHARE = 0.25


def overlap_share(box, other):
    """The part of the smaller of two boxes (min x, max x, min z, max z) that both cover."""
    x0, x1, z0, z1 = box
    u0, u1, v0, v1 = other
    shared = max(0.0, min(x1, u1) - max(x0, u0)) * max(0.0, min(z1, v1) - max(z0, v0))
    return shared / min((x1 - x0) * (z1 - z0), (u1 - u0) * (v1 - v0))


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


# What the game reads of a placed item.
WRITTEN = ("kind", "position", "rotation", "group")


def layout_json(name, items, room, tuning):
    lines = ",\n".join("    " + _dump({k: item[k] for k in WRITTEN}) for item in items)
    head = f'{{\n  "name": "{name}",\n  "room": {_dump(room)},\n  "tuning": {_dump(tuning)},\n'
    return head + f'  "items": [\n{lines}\n  ]\n}}\n'


def _dump(value):
    return json.dumps(value)


def summary(catalog, items):
    sizes = {}
    for item in items:
        sizes[catalog.size(item["kind"])] = sizes.get(catalog.size(item["kind"]), 0) + 1
    return f"{len(items)} items, {sum(catalog.point(i['kind']) for i in items)} points, {sizes}"
