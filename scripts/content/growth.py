"""How far the hole grows from what a level holds, as the game grows it (its growth bar and size-ups), and
whether that lets it take every piece without a size upgrade: a level is a contest that skill can win, and an
upgrade makes it easier, never possible."""

import math

INITIAL_FILL_GOAL = 20  # points of the first size-up (the game's HoleFill)
FILL_GOAL_INCREASE = 1.65  # each next size-up needs this many times the points of the one before
SIZE_UP_BASE = 0.3  # opening radius the first size-up adds (the game's HoleSize, radius 1 at scale 1)
SIZE_UP_MULTIPLIER = 1.15
# The share of the opening's radius a piece may span and still tip in whole: below the built-in player's own
# judgement (0.92), so a piece it dares also falls.
FIT_SHARE = 0.9


def opening_after(points):
    """The opening's radius once the hole has eaten this many points."""
    goal, left, radius, step = INITIAL_FILL_GOAL, points, 1.0, SIZE_UP_BASE
    while left >= goal:
        left -= goal
        goal *= FILL_GOAL_INCREASE
        radius += step
        step *= SIZE_UP_MULTIPLIER
    return radius


def _rotate(degrees, v):
    """v turned by a part's rotation, as the game turns it (a quaternion from Euler angles in degrees)."""
    c = [math.cos(math.radians(a) / 2) for a in degrees]
    s = [math.sin(math.radians(a) / 2) for a in degrees]
    w = c[0] * c[1] * c[2] + s[0] * s[1] * s[2]
    q = (s[0] * c[1] * c[2] - c[0] * s[1] * s[2], c[0] * s[1] * c[2] + s[0] * c[1] * s[2],
         c[0] * c[1] * s[2] - s[0] * s[1] * c[2])
    cross = lambda a, b: (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
    t = [2 * x for x in cross(q, v)]
    u = cross(q, t)
    return tuple(v[i] + w * t[i] + u[i] for i in range(3))


def reach(parts, scale):
    """How far an item's parts reach from its vertical axis: the opening it drops through upright, corners and
    all (engine::HorizontalReach in the game)."""
    best = 0.0
    for part in parts:
        center, half, turn = part["center"], [x / 2 for x in part["size"]], part.get("rotation", [0, 0, 0])
        if part["shape"] == "box":
            ends, radius = [(x, y, z) for x in (-half[0], half[0]) for y in (-half[1], half[1])
                            for z in (-half[2], half[2])], 0.0
        else:
            ends = [(0, 0, 0)] if part["shape"] == "sphere" else [(0, half[1], 0), (0, -half[1], 0)]
            radius = half[0]
        for end in ends:
            p = [scale * (c + d) for c, d in zip(center, _rotate(turn, end))]
            best = max(best, math.hypot(p[0], p[2]) + radius * scale)
    return best


def first_out_of_reach(catalog, items, scale):
    """The first piece a hole eating everything it can, smallest first, still cannot take, as (kind, its
    footprint radius, the opening's radius then); None when it can take them all."""
    eaten = 0
    for footprint, point, kind in sorted((reach(catalog.kinds[item["kind"]]["parts"], scale),
                                          catalog.point(item["kind"]), item["kind"]) for item in items):
        opening = opening_after(eaten)
        if footprint > FIT_SHARE * opening:
            return kind, footprint, opening
        eaten += point
    return None


def problem(catalog, where, items, scale):
    """A line naming the piece the level's growth alone cannot take, or None."""
    stuck = first_out_of_reach(catalog, items, scale)
    if not stuck:
        return None
    kind, footprint, opening = stuck
    return (f"{where}: the {kind} (footprint radius {footprint:.2f} at item scale {scale:g}) is out of reach of a "
            f"hole grown from the rest (opening {opening:.2f}, takes up to {FIT_SHARE * opening:.2f}): lower the "
            f"row's scale or give the level more to eat")
