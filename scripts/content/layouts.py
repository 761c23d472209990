"""Hole levels from furniture groups: the item catalogue as the content tool sees it, which groups a level
holds, and the layout file. Each group is a little scene (a sofa with its cushions, a stove with its pans);
places.py arranges a level's groups into a room."""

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


def pick_groups(catalog, groups, counts, level):
    """The groups of one level: for each size tier, as many of that tier's groups as the difficulty row asks,
    taken in turn from where the previous level stopped, so neighbouring levels mix their scenes."""
    tiers = [[name for name in groups if group_tier(catalog, groups[name]) == tier] for tier in range(4)]
    chosen = []
    for tier, count in enumerate(counts):
        pool = tiers[tier]
        if count and not pool:
            raise SystemExit(f"no {SIZES[tier].lower()} group to fill {count} of them")
        chosen += [pool[(level * 2 + i) % len(pool)] for i in range(count)]
    # Small scenes near the hole's start, the big furniture further in.
    return sorted(chosen, key=lambda name: (group_tier(catalog, groups[name]), chosen.index(name)))


def write_layout(path, name, items, room, tuning):
    lines = ",\n".join("    " + _dump(item) for item in items)
    head = f'{{\n  "name": "{name}",\n  "room": {_dump(room)},\n  "tuning": {_dump(tuning)},\n'
    path.write_text(head + f'  "items": [\n{lines}\n  ]\n}}\n')


def _dump(value):
    import json
    return json.dumps(value)


def summary(catalog, items):
    sizes = {}
    for item in items:
        sizes[catalog.size(item["kind"])] = sizes.get(catalog.size(item["kind"]), 0) + 1
    return f"{len(items)} items, {sum(catalog.point(i['kind']) for i in items)} points, {sizes}"
