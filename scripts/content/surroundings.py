"""What lies around a makeover room: drawn with it, never framed by its camera, so a tall phone sees the room's
walls rising on and a wide window sees the rooms beside it, not the sky. Indoors: the walls above the room's own
height, dressed as that room would be (a picture rail, a two-tone striped upper wall, a fanlight over each
window, pictures, a shelf, a pendant lamp, a cornice), the floor running on in front as a hall with a runner, and
a room beside each side wall, its own floor, wall, window and plant. Outdoors: the lawn round the deck, flower
beds, the hedge, trees, hills and a tall graded sky with clouds. Every colour comes from the chapter's theme and
accents, so a new chapter gets its surroundings from them alone."""
import math

import shapes
from shapes import FRAME, Wall, box, part

FRONT = 16.0   # how far the floor runs on towards the camera
RAIL_GAP = 0.12  # the picture rail sits this far above the room's own wall top
TIER = 5.2  # the plate rail, between the upper wall's two tiers, this far above the room's own wall top


def tall(shape):
    """The walls' full height: what the top edge of a 20:9 phone sees of the back wall, also with the room
    standing as low as the content viewer puts it."""
    return round(max(26.0, 5.6 * shape.W), 2)


def beside(shape):
    """How wide the room beside each side wall is: enough for a landscape window's sides."""
    return round(2.2 * shape.W, 2)


def mix(a, b, t):
    """The hex colour a fraction t of the way from a to b."""
    pa, pb = [int(a[i:i + 2], 16) for i in (1, 3, 5)], [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(pa, pb))


def planks(x0, x1, z0, z1, pitch, phase, colors, lift=0.0):
    """Boards along z from x0 to x1, on the grid `phase + k * pitch`, cycling through the colours, with the seam
    colour (colors[0]) under them."""
    out = [box([(x0 + x1) / 2, -0.16 + lift, (z0 + z1) / 2], [x1 - x0, 0.2, z1 - z0], colors[0])]
    k = int((x0 - phase) // pitch)
    while phase + k * pitch < x1 - 1e-6:
        lo, hi = max(phase + k * pitch, x0), min(phase + (k + 1) * pitch, x1)
        if hi - lo > 0.05:
            out.append(box([(lo + hi) / 2, -0.1 + lift, (z0 + z1) / 2], [hi - lo - 0.03, 0.2, z1 - z0],
                           colors[1 + k % (len(colors) - 1)]))
        k += 1
    return out


def hall_woods(theme, shade=0.0):
    """The seam and three board tones of the floor beyond the room: a wood near the room's own (a shade darker
    for the rooms beside), never the room's own tones, so no one board colour covers room and hall together."""
    kind, a, b = theme["floor"]
    if kind != "planks":
        a, b = mix(a, "#C98F5E", 0.55), mix(b, "#B97F50", 0.55)
    seam = theme.get("seam", "#B98E66") if kind == "planks" else mix(a, "#6E4B33", 0.45)
    a, b = mix(a, "#A8714F", 0.12 + shade), mix(b, "#A8714F", 0.12 + shade)
    return [seam, a, b, mix(a, mix(b, "#FFFFFF", 0.2), 0.5)]


# Indoors.

def upper_wall(shape, wall, theme, accents, top):
    """The wall from the room's own top to the full height, in two tiers: over the picture rail and a frieze, a
    paper striped in three tones up to a plate rail with its plates; above that, raised panels in a second
    tone up to the cornice under the ceiling."""
    H = shape.H
    length, mid = wall.b - wall.a, (wall.a + wall.b) / 2
    upper = mix(theme["wall"], "#FFFFFF", 0.25)
    stripe = mix(theme["paper"][1], theme["wall_low"], 0.35)
    trim = theme["skirting"]
    plate_rail = H + TIER
    out = [box(wall.point(mid, (H + top) / 2, -0.15), wall.size(length + (0.3 if wall.axis == "x" else 0.0), top - H, 0.3),
               upper),
           box(wall.point(mid, H + RAIL_GAP, 0.04), wall.size(length, 0.12, 0.08), trim),
           box(wall.point(mid, H + RAIL_GAP + 0.38, 0.01), wall.size(length, 0.6, 0.02), theme["wall_low"]),
           box(wall.point(mid, plate_rail, 0.07), wall.size(length, 0.1, 0.14), trim),
           box(wall.point(mid, top - 0.35, 0.12), wall.size(length, 0.3, 0.24), trim),
           box(wall.point(mid, top - 0.62, 0.05), wall.size(length, 0.22, 0.1), mix(trim, theme["wall_low"], 0.4))]
    # Stripes in three tones, the wall's own between two shades of the paper, so no one tone covers the wall.
    count = max(3, round(length / 0.8))
    low, high = H + RAIL_GAP + 0.7, plate_rail - 0.05
    tones = [None, stripe, mix(stripe, upper, 0.5)]
    for i in range(count):
        if tones[i % 3]:
            at = wall.a + length / count * (i + 0.5)
            out.append(box(wall.point(at, (low + high) / 2, 0.005), wall.size(length / count, high - low, 0.01),
                           tones[i % 3]))
    disc = [90, 0, 0] if wall.axis == "x" else [0, 0, 90]
    plates = max(2, round(length / 1.1))
    for i in range(plates):
        at = wall.a + length * (i + 0.5) / plates
        out.append(part("cylinder", wall.point(at, plate_rail + 0.34, 0.1), [0.56, 0.04, 0.56], FRAME, disc))
        out.append(part("cylinder", wall.point(at, plate_rail + 0.34, 0.125), [0.36, 0.02, 0.36],
                        accents[i % len(accents)], disc))
    # The upper tier: its own tone between raised panels in two others, chequered, so no tone covers it.
    second = mix(theme["wall_low"], upper, 0.5)
    panels = [mix(upper, "#FFFFFF", 0.35), mix(stripe, upper, 0.3)]
    low, high = plate_rail + 0.8, top - 0.75
    out.append(box(wall.point(mid, (low + high) / 2, 0.004), wall.size(length, high - low, 0.008), second))
    columns = max(1, round(length / 1.8))
    rows = max(1, round((high - low) / 3.0))
    for i in range(columns):
        for j in range(rows):
            at, y = wall.a + length * (i + 0.5) / columns, low + (high - low) * (j + 0.5) / rows
            out.append(box(wall.point(at, y, 0.012), wall.size(length / columns - 0.35, (high - low) / rows - 0.4, 0.01),
                           panels[(i + j) % 2]))
    return out


def fanlight(wall, at, width, y, theme, h=0.9):
    """A glazed panel high in the wall: a graded sky behind a frame with bars."""
    frame = theme.get("frame", FRAME)
    sky = theme.get("sky", "#A8D8FF")
    out = [box(wall.point(at, y + h / 4, 0.02), wall.size(width, h / 2, 0.02), mix(sky, "#6FAEE8", 0.3)),
           box(wall.point(at, y - h / 4, 0.02), wall.size(width, h / 2, 0.02), mix(sky, "#FFFFFF", 0.35)),
           box(wall.point(at, y - h / 2, 0.06), wall.size(width + 0.16, 0.1, 0.1), frame),
           box(wall.point(at, y + h / 2, 0.06), wall.size(width + 0.16, 0.1, 0.1), frame)]
    for d in (-width / 2, -width / 6, width / 6, width / 2):
        out.append(box(wall.point(at + d, y, 0.06), wall.size(0.08, h, 0.08), frame))
    return out


def picture(wall, at, y, w, h, canvas, motif):
    """A framed picture: its canvas, a hill and a sun on it."""
    return [box(wall.point(at, y, 0.04), wall.size(w, h, 0.06), FRAME),
            box(wall.point(at, y, 0.075), wall.size(w - 0.16, h - 0.16, 0.02), canvas),
            box(wall.point(at, y - h * 0.22, 0.09), wall.size(w - 0.16, h * 0.24, 0.02), motif),
            part("sphere", wall.point(at + w * 0.18, y + h * 0.15, 0.09), wall.size(w * 0.22, w * 0.22, 0.02), "#FFF1A8")]


def shelf(wall, at, y, accents):
    """A wall shelf with its brackets, a row of books and a little plant."""
    out = [box(wall.point(at, y, 0.2), wall.size(1.8, 0.08, 0.4), FRAME),
           box(wall.point(at - 0.7, y - 0.15, 0.12), wall.size(0.06, 0.24, 0.24), "#C9B8A6"),
           box(wall.point(at + 0.7, y - 0.15, 0.12), wall.size(0.06, 0.24, 0.24), "#C9B8A6")]
    for i in range(5):
        h = 0.42 + 0.06 * (i % 3)
        out.append(box(wall.point(at - 0.8 + 0.14 * i + 0.07, y + 0.04 + h / 2, 0.2), wall.size(0.12, h, 0.3),
                       accents[i % len(accents)]))
    out.append(part("cylinder", wall.point(at + 0.5, y + 0.16, 0.2), [0.26, 0.24, 0.26], "#E08C62"))
    out.append(part("sphere", wall.point(at + 0.5, y + 0.42, 0.2), [0.42, 0.36, 0.42], "#6CC26A"))
    return out


def pendant(x, z, low, top, accent):
    """A lamp hanging on its cord from the ceiling."""
    return [box([x, (low + top) / 2, z], [0.04, top - low, 0.04], "#5A6275"),
            part("cone", [x, low - 0.35, z], [0.9, 0.7, 0.9], accent),
            part("sphere", [x, low - 0.72, z], [0.3, 0.3, 0.3], "#FFF6D6")]


def free_spans(shape, wall, low):
    """Where along the wall a picture or shelf at least `low` wide can hang: clear of its windows' fanlights and
    of its door."""
    taken = [(a, b) for a, b, _ in shape.openings(wall)]
    spans, start = [], wall.a + 0.3
    for a, b in sorted(taken):
        if a - start > 0:
            spans.append((start, a))
        start = max(start, b)
    if wall.b - 0.3 - start > 0:
        spans.append((start, wall.b - 0.3))
    return [(a, b) for a, b in spans if b - a >= low]


def dressing(shape, wall, theme, accents, n):
    """What hangs on a wall's upper part: fanlights over its windows, then a picture or a shelf in each free span
    wide enough, every other one a shelf on a side wall."""
    H = shape.H
    out = []
    for win in shape.windows:
        if win["wall"] == wall.name and wall.a <= win["at"] <= wall.b:
            out += fanlight(wall, win["at"], win["width"], H + RAIL_GAP + 0.95, theme)
    for i, (a, b) in enumerate(free_spans(shape, wall, 1.3)):
        at = (a + b) / 2
        canvas = accents[(n + i) % len(accents)]
        if wall.axis == "z" and (n + i) % 2 == 0 and b - a >= 2.0:
            out += shelf(wall, at, H + 1.35, accents[1:] + accents[:1])
        else:
            w = min(1.6, b - a - 0.2)
            out += picture(wall, at, H + 1.75, w, w * 0.75, canvas, mix(canvas, "#3C4254", 0.3))
    # Higher up, one large picture in the middle of the back wall and one on each side wall: what a tall phone sees.
    if wall.name in ("back", "nook", "left", "right") and wall.b - wall.a > 2.6:
        at = (wall.a + wall.b) / 2
        canvas = accents[(n + 2) % len(accents)]
        out += picture(wall, at, H + 3.6, 2.0, 1.5, mix(canvas, "#FFFFFF", 0.3), canvas)
    # Over the plate rail of the back wall, a high window letting in the sky.
    if wall.name in ("back", "nook") and wall.b - wall.a > 3.0:
        out += fanlight(wall, (wall.a + wall.b) / 2, min(3.2, wall.b - wall.a - 1.5), H + TIER + 2.4, theme, 1.8)
    return out


def hall(shape, theme, accents, side):
    """The floor running on in front of the room, with a striped runner down its middle."""
    W, front = shape.W, shape.front
    woods = hall_woods(theme)
    pitch = 2 * W / round(2 * W / 0.92)
    out = planks(-W - side, W + side, front - FRONT, front, pitch, -W, woods, lift=-0.004)
    width, start = round(0.4 * W, 2), front - 2.6
    length = FRONT - 3.0
    out.append(box([0, 0.01, start - length / 2], [2 * width + 0.3, 0.02, length + 0.3], mix(accents[0], "#3C4254", 0.35)))
    stripes = 11
    for i in range(stripes):
        z = start - length * (i + 0.5) / stripes
        out.append(box([0, 0.024, z], [2 * width, 0.02, length / stripes - 0.08], accents[i % len(accents)]))
    return out


def next_room(shape, theme, accents, kinds, sign, side, top):
    """The room beside a side wall: its floor, the back wall running on with its own window and a picture, its
    far wall, and a plant."""
    W, front, back = shape.W, shape.front, shape.back
    inner, outer = sign * (W + 0.3), sign * (W + side)
    x0, x1 = min(inner, outer), max(inner, outer)
    out = planks(x0, x1, front, back, 2 * W / round(2 * W / 0.92), -W, hall_woods(theme, 0.12), lift=-0.004)
    colour = mix(theme["wall_low"], theme["wall"], 0.5)
    own = dict(theme, wall=colour, wall_low=mix(theme["wall_low"], "#8C7BB8", 0.15))
    # The far wall runs on along the hall, so a wide window sees it close the hall off too.
    walls = [Wall("beside", "x", back, x0, x1, -1), Wall("beside", "z", outer, front - FRONT, back, -sign)]
    for wall in walls:
        out += tall_wall(wall, own, top)
    wall = walls[0]
    at = (x0 + x1) / 2
    out += shapes.window_parts(wall, at - sign * 0.8, shapes.WINDOW_Y + 0.4, 2.2, 2.4, own, accents[3 % len(accents)])
    out += picture(wall, at - sign * 0.8, 6.0, 1.6, 1.2, accents[(1 if sign < 0 else 4) % len(accents)], "#8FD88A")
    tree = kinds["potted_tree"]["parts"]
    out += [dict(p, center=[round(p["center"][0] * 0.8 + at + sign * 1.9, 3), round(p["center"][1] * 0.8, 3),
                            round(p["center"][2] * 0.8 + back - 1.0, 3)],
                 size=[round(s * 0.8, 3) for s in p["size"]]) for p in tree]
    return out


def tall_wall(wall, theme, top):
    """A plain wall of the room beside: wainscot, rail and skirting, the wall above."""
    length, mid = wall.b - wall.a, (wall.a + wall.b) / 2
    return [box(wall.point(mid, top / 2, -0.15), wall.size(length, top, 0.3), theme["wall"]),
            box(wall.point(mid, shapes.BAND / 2, 0.01), wall.size(length, shapes.BAND, 0.02), theme["wall_low"]),
            box(wall.point(mid, 0.12, 0.04), wall.size(length, 0.24, 0.08), theme["skirting"]),
            box(wall.point(mid, shapes.BAND + 0.02, 0.03), wall.size(length, 0.06, 0.06), theme["skirting"]),
            box(wall.point(mid, top - 0.35, 0.12), wall.size(length, 0.3, 0.24), theme["skirting"])]


def indoors(shape, theme, accents, kinds):
    top, side = tall(shape), beside(shape)
    out = []
    for n, wall in enumerate(shape.walls()):
        out += upper_wall(shape, wall, theme, accents, top)
        out += dressing(shape, wall, theme, accents, n)
    out += pendant(-0.55 * shape.W, shape.back - 1.5, shape.H + 1.6, top,
                   accents[1 % len(accents)])
    out += hall(shape, theme, accents, side)
    for sign in (-1, 1):
        out += next_room(shape, theme, accents, kinds, sign, side, top)
    return out


# Outdoors.

def sky(shape, side):
    """A tall graded sky far behind the garden, from a pale horizon up, with clouds and the sun. It leans back,
    facing up towards the light as well as towards the camera, so it reads as bright as a sky does."""
    W, z = shape.W + side + 8.0, shape.back + 14.0
    horizon, zenith = "#D2EDFF", "#5EA8F0"
    bands, height, lean = 22, 1.0, 45.0
    up = (math.cos(math.radians(lean)), math.sin(math.radians(lean)))  # (y, z) along the sky, upwards
    def at(h, out=0.0):
        return [h * up[0] - 0.5 - out * up[1], z + h * up[1] + out * up[0]]
    out = []
    for i in range(bands):
        y, zz = at(height * (i + 0.5))
        out.append(box([0, y, zz], [2 * W, height + 0.02, 0.05], mix(horizon, zenith, i / (bands - 1)), [lean, 0, 0]))
    for cx, h, s in ((-W * 0.35, 3.0, 1.6), (W * 0.15, 5.0, 2.0), (W * 0.45, 2.2, 1.3), (-W * 0.1, 7.5, 1.8)):
        for dx, dy, r in ((0, 0, 1.0), (0.7, 0.15, 0.8), (-0.7, 0.1, 0.75), (0.25, 0.45, 0.7)):
            y, zz = at(h + dy * s, 0.3)
            out.append(part("sphere", [cx + dx * s, y, zz], [1.4 * r * s, 0.9 * r * s, 0.25], "#FFFFFF", [lean, 0, 0]))
    y, zz = at(6.0, 0.2)
    out.append(part("sphere", [-W * 0.3, y, zz], [1.8, 1.8, 0.1], "#FFF1A8", [lean, 0, 0]))
    return out


def hills(shape, side):
    """Rolling hills between the garden and the sky, two rows in two greens."""
    out = []
    W = shape.W + side + 6.0
    for row, (z, colour, size) in enumerate(((shape.back + 12.5, "#A9DE98", 4.0), (shape.back + 9.5, "#86CD80", 3.0))):
        count = 7 - row
        for i in range(count):
            x = -W + 2 * W * (i + 0.5 * (row + 1)) / count
            out.append(part("sphere", [round(x, 2), 0.0, z], [size * 2.2, size * (0.6 + 0.15 * (i % 2)), 3.0],
                            colour if i % 2 else mix(colour, "#5FAF63", 0.35)))
    return out


def lawn(x0, x1, z0, z1, phase):
    """Mown grass in stripes of three greens."""
    greens = ["#8ED27F", "#7CC77A", "#9ADB8A", "#86CF7C", "#A3DE90"]
    out = []
    width, k = 1.3, 0
    x = x0
    while x < x1 - 1e-6:
        hi = min(x + width, x1)
        out.append(box([(x + hi) / 2, -0.12, (z0 + z1) / 2], [hi - x, 0.2, z1 - z0], greens[(k + phase) % len(greens)]))
        x, k = hi, k + 1
    return out


def flower_bed(x, z, length, accents):
    """A bed of soil with round plants and flowers along it."""
    out = [box([x, 0.05, z], [length, 0.22, 1.0], "#A7774F")]
    count = max(2, round(length / 0.8))
    for i in range(count):
        px = x - length / 2 + length * (i + 0.5) / count
        out.append(part("sphere", [px, 0.4, z], [0.7, 0.6, 0.7], "#6CC26A" if i % 2 else "#5BB25E"))
        out.append(part("sphere", [px + 0.1, 0.72, z - 0.15], [0.26, 0.26, 0.26], accents[i % len(accents)]))
    return out


def garden_tree(x, z, s):
    return [part("cylinder", [x, 1.2 * s, z], [0.35 * s, 2.4 * s, 0.35 * s], "#A8714F"),
            part("sphere", [x, 3.1 * s, z], [2.6 * s, 2.3 * s, 2.6 * s], "#5FB35F"),
            part("sphere", [x + 0.5 * s, 3.7 * s, z - 0.3 * s], [1.6 * s, 1.4 * s, 1.6 * s], "#7CC77A")]


def outdoors(shape, theme, accents):
    W, front, back = shape.W, shape.front, shape.back
    side = beside(shape) + 8.0
    far = back + 14.5
    out = sky(shape, side) + hills(shape, side)
    out += lawn(-W - side, W + side, front - FRONT, front, 0)
    for sign in (-1, 1):
        x0, x1 = sorted((sign * W, sign * (W + side)))
        out += lawn(x0, x1, front, far, 1)
    out += lawn(-W, W, back, far, 2)
    # The hedge beyond the back railing, the garden's edge.
    out.append(box([0, 0.55, back + 1.1], [2 * W + 1.2, 1.1, 0.8], "#7CC77A"))
    for i in range(7):
        out.append(part("sphere", [-W + (2 * W) * (i + 0.5) / 7, 1.15, back + 1.1], [1.5, 0.9, 1.0],
                        "#8FD88A" if i % 2 else "#6CC26A"))
    # A path from the deck's front steps down the lawn, flower beds and trees on either side.
    out.append(box([0, -0.01, front - FRONT / 2 - 0.35], [2.4, 0.2, FRONT], theme.get("skirting", "#E8E3D8")))
    for i in range(8):
        out.append(box([0, 0.1, front - 1.2 - 1.9 * i], [2.0, 0.04, 1.4], mix(theme["floor"][1], "#BFB6A8", 0.5)))
    for sign in (-1, 1):
        out += flower_bed(sign * (W + 1.5) / 2, front - 1.6, W - 1.7, accents[(1 if sign < 0 else 0):])
        out += flower_bed(sign * (W + 1.2), back - 1.5, 1.8, accents[2:] + accents[:2])
        out += garden_tree(sign * (W + 6.0), back + 2.5, 1.2)
        out += garden_tree(sign * (W + 4.0), front - 1.5, 1.0)
        out += flower_bed(sign * (W + 5.0), front + 3.0, 3.2, accents[3:] + accents[:3])
        out += garden_tree(sign * (W + 10.5), front + 6.0, 1.3)
    return out


def surroundings(shape, theme, accents, kinds):
    """The parts around the room, in the room's coordinates."""
    if shape.outdoors:
        return outdoors(shape, theme, accents)
    return indoors(shape, theme, accents, kinds)
