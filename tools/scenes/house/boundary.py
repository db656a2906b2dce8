"""The edge of the site: the board fence round the backyard and the side path, the tall hedge
behind it, the dark land and trees beyond (so that windows and the yard never look onto a
void) and the "resetfloor" volume far below everything.

The fence line, walked from the side path's south end: along z 10 from the house's west wall
to x -4, north along x -4 to the back fence at z 44, east to x 34, south along x 34 to the
garage's north-east corner at z 14 and west to the garage's east wall at x 32. The house and
the garage close the rest; in front of the house (z < 0) there is no way out: the exit door
ends the game, and the brick wall the garage module builds stands in front of the garage
door, with a short cheek at each of its ends closing the gap back to the garage's front."""
import kit
from kit import box_collider, group, nav_source, obj, solid, trigger_between, visual, wall

FENCE_H = 3.5
FENCE_T = 0.15
# An unseen wall over the fence, so no jump from a roof or a well head clears it.
GUARD_TOP = 14.0
HEDGE_H = 4.6
HEDGE_D = 1.4
OUT_Y = -0.03  # the land beyond sits a little lower than the yard, out of its way

# Each stretch runs from start to end (x, z); the fence's ends overlap by half its thickness
# so the corners close.
FENCE = [
    ("FenceSouthPath", (0.0, 10.0), (-4.0, 10.0)),
    ("FenceWest", (-4.0, 10.0), (-4.0, 44.0)),
    ("FenceNorth", (-4.0, 44.0), (34.0, 44.0)),
    ("FenceEast", (34.0, 44.0), (34.0, 14.0)),
    ("FenceGarage", (34.0, 14.0), (32.0, 14.0)),
]


def stretch(name, start, end):
    (sx, sz), (ex, ez) = start, end
    along_x = abs(ex - sx) > abs(ez - sz)
    e = FENCE_T / 2
    # Lengthen the stretch by half the thickness at each end.
    if along_x:
        d = 1 if ex > sx else -1
        s2, e2 = (sx - d * e, sz), (ex + d * e, ez)
    else:
        d = 1 if ez > sz else -1
        s2, e2 = (sx, sz - d * e), (ex, ez + d * e)
    length = abs(ex - sx) + abs(ez - sz) + FENCE_T
    # The boards are the same on both sides.
    fence = wall(name, s2, e2, 0.0, FENCE_H, texture="fenceBoards", texture2="fenceBoards",
                 thick=FENCE_T, tiling=[max(1, length / 2.5), 1])
    mid = [(sx + ex) / 2, 0, (sz + ez) / 2]
    size = [length, 1, FENCE_T] if along_x else [FENCE_T, 1, length]
    rail = visual(name + "Rail", [mid[0], FENCE_H + 0.05, mid[2]],
                  size=[size[0] + 0.1, 0.1, size[2] + 0.1], texture="roughBeams")
    guard_h = GUARD_TOP - FENCE_H
    guard = obj(name + "Guard", [mid[0], FENCE_H + guard_h / 2, mid[2]],
                comps=[box_collider([size[0], guard_h, size[2]])])
    return [fence, rail, guard]


def hedges():
    """Tall hedges just outside the fence, dark green over its top."""
    d = HEDGE_D
    o = FENCE_T / 2 + 0.05
    rows = [
        ("HedgeWest", -4.0 - o - d / 2, 10.0 - o, 44.0 + o + d, "z"),
        ("HedgeNorth", 44.0 + o + d / 2, -4.0 - o - d, 34.0 + o + d, "x"),
        ("HedgeEast", 34.0 + o + d / 2, 14.0 - o, 44.0 + o, "z"),
        ("HedgeSouthPath", 10.0 - o - d / 2, -4.0 - o - d, -0.2, "x"),
    ]
    out = []
    for name, at, a, b, axis in rows:
        length = b - a
        if axis == "z":
            centre, size = [at, HEDGE_H / 2, (a + b) / 2], [d, HEDGE_H, length]
        else:
            centre, size = [(a + b) / 2, HEDGE_H / 2, at], [length, HEDGE_H, d]
        out.append(solid(name, centre, size, texture="hedge", shade=0.5, nav=None,
                         tiling=[max(1, length / 3), 2]))
    return out


def garage_cheeks():
    """Short brick walls from the garage's front to the ends of the brick wall in front of its
    door (x 24.5 .. 31.5 at z -1.2), so the strip between them leads nowhere."""
    out = []
    for name, x in (("GarageFrontCheekWest", 24.35), ("GarageFrontCheekEast", 31.65)):
        out.append(solid(name, [x, FENCE_H / 2, -0.65], [0.3, FENCE_H, 1.3], texture="outerBrick",
                         tiling=[1, 2]))
    return out


def land():
    """The ground beyond the fence: grass on every side, a little below the yard's top."""
    t = 0.3
    pieces = [
        ("LandSouth", -60.0, 90.0, -60.0, 0.0),
        ("LandSouthWest", -60.0, 0.0, 0.0, 10.0),
        ("LandWest", -60.0, -4.0, 10.0, 44.0),
        ("LandNorth", -60.0, 90.0, 44.0, 90.0),
        ("LandEast", 34.0, 90.0, 0.0, 44.0),
        ("LandGarageEast", 32.0, 34.0, 0.0, 14.0),
    ]
    out = []
    for name, x0, x1, z0, z1 in pieces:
        out.append(solid(name, [(x0 + x1) / 2, OUT_Y - t / 2, (z0 + z1) / 2], [x1 - x0, t, z1 - z0],
                         texture="grass", color=[0.55, 0.6, 0.6], nav=None,
                         tiling=[(x1 - x0) / 3, (z1 - z0) / 3]))
    # A lane past the front of the house.
    out.append(visual("FrontLane", [12.0, OUT_Y + 0.01, -9.0], size=[150.0, 0.02, 5.0],
                      texture="gravel", color=[0.6, 0.6, 0.65], tiling=[50, 2]))
    return out


def tree(name, x, z, h, r):
    """A dark spruce: a trunk and a cone of needles."""
    return obj(name, [x, OUT_Y, z], kids=[
        visual("Trunk", [0, h * 0.15, 0], "cylinder", radius=r * 0.12, height=h * 0.3,
               color=[0.12, 0.09, 0.07, 1], segments=6),
        visual("Crown", [0, h * 0.6, 0], "cone", radius=r, height=h * 0.8,
               color=[0.05, 0.1, 0.07, 1], segments=8)])


TREES = [
    # behind the back fence
    (-1.0, 49.0, 11.0, 2.6), (7.0, 51.0, 13.0, 3.0), (15.0, 48.5, 10.0, 2.4),
    (22.0, 52.0, 14.0, 3.2), (30.0, 49.5, 12.0, 2.8), (38.0, 47.0, 11.0, 2.6),
    # west of the side path and the yard
    (-9.0, 16.0, 10.0, 2.4), (-10.0, 27.0, 12.0, 2.8), (-8.5, 38.0, 11.0, 2.5),
    # east of the yard and the garage
    (39.0, 20.0, 11.0, 2.6), (41.0, 33.0, 13.0, 3.0), (37.5, 6.0, 9.0, 2.2),
    # in front of the house, across the lane
    (2.0, -15.0, 12.0, 2.8), (14.0, -16.0, 10.0, 2.4), (27.0, -14.5, 13.0, 3.0),
    (-7.0, -4.0, 9.0, 2.2),
]


def build():
    fence = []
    for name, start, end in FENCE:
        fence += stretch(name, start, end)
    trees = [tree(f"Spruce{i}", x, z, h, r) for i, (x, z, h, r) in enumerate(TREES)]
    reset = trigger_between("ResetFloor", -20.0, 50.0, -20.0, -15.0, -20.0, 60.0,
                            tag="resetfloor")
    kit.place("boundaryFenceNorthWest", (-3.5, 0.0, 43.5))
    kit.place("boundaryFenceSouthEast", (33.5, 0.0, 14.5))
    return [group("Boundary", [
        group("Fence", fence),
        group("Hedges", hedges()),
        group("GarageFront", garage_cheeks()),
        group("Land", land()),
        group("Trees", trees),
        reset,
    ])]
