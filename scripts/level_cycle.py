"""The game's level numbers, as the scripts need them: the applied layout of a level and its chapter."""

MAX_LEVEL = 4


def applied_layout(level):
    return level if level <= MAX_LEVEL else (level - 1) % MAX_LEVEL + 1


def chapter_of(level):
    return 0 if level <= MAX_LEVEL else (level - 1) // MAX_LEVEL


def chapter_levels(chapter):
    """The level numbers of a chapter: 0 to MAX_LEVEL for chapter 0, then MAX_LEVEL each."""
    if chapter == 0:
        return list(range(MAX_LEVEL + 1))
    return list(range(MAX_LEVEL * chapter + 1, MAX_LEVEL * chapter + MAX_LEVEL + 1))
