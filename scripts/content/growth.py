"""How far the hole grows from what a level holds, as the game grows it (its growth bar and size-ups), and
whether that lets it take every piece without a size upgrade: a level is a contest that skill can win, and an
upgrade makes it easier, never possible."""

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


def first_out_of_reach(catalog, items, scale):
    """The first piece a hole eating everything it can, smallest first, still cannot take, as (kind, its
    footprint radius, the opening's radius then); None when it can take them all."""
    eaten = 0
    for footprint, point, kind in sorted((catalog.footprint(item["kind"]) * scale, catalog.point(item["kind"]),
                                          item["kind"]) for item in items):
        opening = opening_after(eaten)
        if footprint > FIT_SHARE * opening:
            return kind, footprint, opening
        eaten += point
    return None


def check(catalog, name, items, scale):
    """Refuses a level whose growth alone cannot take one of its pieces."""
    stuck = first_out_of_reach(catalog, items, scale)
    if stuck:
        kind, footprint, opening = stuck
        raise SystemExit(f"{name}: the {kind} (footprint radius {footprint:.2f}) is out of reach of a hole grown "
                         f"from the rest (opening {opening:.2f}, fits up to {FIT_SHARE * opening:.2f}): lower the "
                         f"row's scale or give the level more to eat")
