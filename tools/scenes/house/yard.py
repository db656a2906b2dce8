"""The backyard behind the house: gravel and grass at y 0 from the house's north wall to the
back fence, with the side path west of the house. In it stand the well (a 10 m shaft with its
crank, rope and bucket), the children's playhouse with the cog-locked toy box, the crow in its
cage beside a stump with the seed plate, the outhouse, the pond, the grave plot with the
backyard coffin, and the electric box on the house's north facade that feeds the exit lamp.

The fence, the hedge outside it and the land beyond are the boundary module's."""
import math

import kit
import props
from kit import (audio, body, box_collider, comp, floor, group, hinged, light, mesh, nav_source,
                 obj, place, point, solid, trigger_between, visual, wall, window_gap)

WELL = (6.0, 30.0)
WELL_R = 1.2
WELL_DEPTH = 10.0
POND = (14.0, 18.0, 33.0, 36.0)
POND_DEPTH = 0.3
PLAYHOUSE = (24.0, 29.0, 28.0, 33.0)
PLAYHOUSE_H = 3.4
OUTHOUSE = (-2.0, 1.0, 40.0, 43.0)
OUTHOUSE_H = 3.8
CAGE = (30.0, 38.0)
STUMP = (27.0, 38.5)

NIGHT_BLUE = (0.45, 0.55, 0.95)
WARM = (1.0, 0.78, 0.5)
CROW_BLACK = [0.11, 0.11, 0.15, 1]


def octagon(name, cx, cz, apothem, thick, length, y0, y1, *, texture, collide=True, nav="block",
            color=None):
    """Eight boxes round a vertical axis, each `thick` deep from `apothem` outward."""
    out = []
    mid = apothem + thick / 2
    for i in range(8):
        a = i * 45.0
        t = math.radians(a)
        centre = [cx + mid * math.sin(t), (y0 + y1) / 2, cz + mid * math.cos(t)]
        size = [length, y1 - y0, thick]
        if collide:
            out.append(solid(f"{name}{i}", centre, size, rot=[0, a, 0], texture=texture,
                             color=color, tiling=[1, max(1, (y1 - y0) / 2)], nav=nav))
        else:
            out.append(visual(f"{name}{i}", centre, size=size, rot=[0, a, 0], texture=texture,
                              color=color, tiling=[1, max(1, (y1 - y0) / 2)]))
    return out


# --- the ground -------------------------------------------------------------------------------


def ground():
    """The walkable yard: gravel-tagged slabs round the well shaft and the pond, which stay
    open, plus the side path and the nook north of the garage."""
    wx, wz = WELL
    hx0, hx1, hz0, hz1 = wx - WELL_R, wx + WELL_R, wz - WELL_R, wz + WELL_R
    px0, px1, pz0, pz1 = POND
    pieces = [
        ("YardWest", -4.0, hx0, 20.0, 44.0),
        ("YardWellSouth", hx0, hx1, 20.0, hz0),
        ("YardWellNorth", hx0, hx1, hz1, 44.0),
        ("YardMiddle", hx1, px0, 20.0, 44.0),
        ("YardPondSouth", px0, px1, 20.0, pz0),
        ("YardPondNorth", px0, px1, pz1, 44.0),
        ("YardEast", px1, 34.0, 20.0, 44.0),
        ("SidePath", -4.0, 0.0, 10.0, 20.0),
        ("GarageYard", 24.0, 34.0, 14.0, 20.0),
    ]
    kids = [group(n, [floor(x0, x1, z0, z1, 0.0, tag="grus", texture="grass")])
            for n, x0, x1, z0, z1 in pieces]
    # Gravel paths from the back door to the well, the playhouse and the outhouse (drawn
    # only, a finger's breadth above the grass).
    paths = [("PathBackDoor", 9.3, 11.3, 20.0, 30.4), ("PathEast", wx + 1.9, 23.4, 30.4, 32.0),
             ("PathWest", -1.3, wx - 1.9, 30.4, 32.0), ("PathOuthouse", -1.3, 0.3, 32.0, 39.9),
             ("PathSide", -3.0, -1.4, 10.5, 20.0), ("PathWindow", 12.9, 14.6, 20.0, 23.0)]
    for n, x0, x1, z0, z1 in paths:
        kids.append(visual(n, [(x0 + x1) / 2, 0.01, (z0 + z1) / 2],
                           size=[x1 - x0, 0.02, z1 - z0], texture="gravel",
                           tiling=[max(1, (x1 - x0) / 2), max(1, (z1 - z0) / 2)]))
    return group("YardGround", kids)


# --- the well ---------------------------------------------------------------------------------


def well():
    wx, wz = WELL
    top = 1.0
    ring_in, ring_thick = WELL_R, 0.55
    ring_len = 2 * (ring_in + ring_thick) * math.tan(math.radians(22.5)) + 0.02
    # "brunn": the look-ray target of the well head, one box over the ring (the crank is
    # fitted by looking at it; fitting it switches this collider off, the stones stay).
    brunn = obj("brunn", [wx, 0, wz], tag="brunn",
                comps=[box_collider([2 * (ring_in + ring_thick), top, 2 * (ring_in + ring_thick)],
                                    [0, top / 2, 0])])
    ring = octagon("WellRing", wx, wz, ring_in, ring_thick, ring_len, 0.0, top,
                   texture="cellarStone", color=[0.75, 0.72, 0.68])
    cap = octagon("WellCap", wx, wz, ring_in - 0.05, ring_thick + 0.1, ring_len + 0.06, top,
                  top + 0.08, texture="cellarStone", collide=False, color=[0.6, 0.58, 0.55])
    shaft_len = 2 * (WELL_R + 0.2) * math.tan(math.radians(22.5)) + 0.02
    shaft = octagon("WellShaft", wx, wz, WELL_R, 0.2, shaft_len, -WELL_DEPTH, 0.0,
                    texture="cellarStone", nav=None, color=[0.45, 0.45, 0.45])
    bottom = group("WellBottom", [
        floor(wx - WELL_R - 0.1, wx + WELL_R + 0.1, wz - WELL_R - 0.1, wz + WELL_R + 0.1,
              -WELL_DEPTH, tag="grus", texture="soilDark", nav=False),
        visual("WellWater", [wx, -WELL_DEPTH + 0.02, wz], "cylinder", radius=WELL_R - 0.05,
               height=0.03, texture="water", color=[0.4, 0.45, 0.55]),
    ])
    # A fall into the shaft counts from just below the rim; the yard's night sounds fade and
    # the house's come up, where the player will wake.
    fall = trigger_between("stratFallTimer", wx - WELL_R + 0.05, wx + WELL_R - 0.05,
                           -WELL_DEPTH + 0.5, -0.5, wz - WELL_R + 0.05, wz + WELL_R - 0.05,
                           comps=[comp("stratFallTimer", player="Player", Sound1="YardAmbience",
                                       Sound2="HouseAmbience")])
    # The winch: two posts, a little gable roof and a drum whose axis runs along x. The drum
    # and the fitted crank turn about their own z, which is world x.
    post_x = ring_in + ring_thick + 0.25
    posts = [solid(f"WinchPost{i}", [wx + s * post_x, 1.6, wz], [0.25, 3.2, 0.25],
                   texture="roughBeams") for i, s in enumerate((-1, 1))]
    roof = [visual(f"WellRoof{i}", [wx, 3.45, wz + s * 0.62], size=[2 * post_x + 0.6, 0.06, 1.5],
                   rot=[s * 28, 0, 0], texture="roofSlate") for i, s in enumerate((-1, 1))]
    beam = visual("WellRidge", [wx, 3.15, wz], size=[2 * post_x + 0.3, 0.16, 0.16],
                  texture="roughBeams")
    drum_y = 2.4
    winch = obj("winch", [wx, drum_y, wz], [0, 90, 0], kids=[
        visual("Drum", [0, 0, 0], "cylinder", rot=[90, 0, 0], radius=0.22,
               height=2 * post_x - 0.1, texture="roughBeams", segments=12),
        visual("Coil", [0, 0, 0], "cylinder", rot=[90, 0, 0], radius=0.26, height=0.7,
               texture="roughBeams", color=[0.55, 0.45, 0.3], segments=12),
        visual("Axle", [0, 0, 0], "cylinder", rot=[90, 0, 0], radius=0.05,
               height=2 * post_x + 0.4, texture="rustyMetal", segments=8),
    ])
    crank = obj("brunnsvevInPlace", [wx + post_x + 0.2, drum_y, wz], [0, 90, 0],
                tag="brunnsvev", active=False,
                comps=[box_collider([0.35, 1.0, 0.5], [0, 0.25, 0.15])],
                kids=[visual("Arm", [0, 0.27, 0], size=[0.09, 0.62, 0.06], texture="rustyMetal"),
                      visual("Grip", [0, 0.55, 0.17], "cylinder", rot=[90, 0, 0], radius=0.045,
                             height=0.34, texture="roughBeams", segments=8),
                      visual("Hub", [0, 0, 0], "cylinder", rot=[90, 0, 0], radius=0.09,
                             height=0.08, texture="rustyMetal", segments=10)])
    # The rope climbs along its own -z (turned so that -z is up) and carries the bucket; the
    # line from the drum hangs fixed down the shaft.
    bucket_y = -8.0
    bucket = obj("Bucket", [0, 0, 0], [-90, 0, 0], tag="stoprope",
                 comps=[box_collider([0.8, 0.05, 0.8], [0, 0.025, 0]),
                        body(2.0, kinematic=True)],
                 kids=[visual("Pail", [0, 0.3, 0], "cylinder", radius=0.4, height=0.6,
                              texture="woodPanel", color=[0.7, 0.6, 0.45], segments=12),
                       visual("Hoop", [0, 0.45, 0], "cylinder", radius=0.415, height=0.06,
                              texture="rustyMetal", segments=12),
                       visual("Bail", [0, 0.95, 0], size=[0.84, 0.04, 0.04],
                              texture="rustyMetal")])
    rope = obj("rope", [wx, bucket_y, wz], [90, 0, 0], kids=[bucket])
    line_top, line_bottom = drum_y - 0.2, -WELL_DEPTH + 0.4
    rope_line = visual("RopeLine", [wx, (line_top + line_bottom) / 2, wz], "cylinder",
                       radius=0.025, height=line_top - line_bottom, color=[0.55, 0.45, 0.3],
                       segments=6)
    # The bucket's slab reaches this when the bucket stands at y 0.8, just over the rim.
    stop = trigger_between("stopRopeTrigger", wx - 0.8, wx + 0.8, 0.8 + 0.05, 1.5,
                           wz - 0.8, wz + 0.8)
    holder = obj("BrunnsvevsHolder", [wx, 1.5, wz], kids=[
        audio("brunnsLjud", [post_x, 0.9, 0], "wellWinch", loop=True, volume=0.8,
              max_d=15.0)])
    return group("Well", [brunn] + ring + cap + shaft + [bottom, fall] + posts + roof +
                 [beam, winch, crank, rope, rope_line, stop, holder])


# --- the playhouse ----------------------------------------------------------------------------


def playhouse():
    x0, x1, z0, z1 = PLAYHOUSE
    h = PLAYHOUSE_H
    fl = 0.05
    inside, outside = "wallpaperNursery", "paintedWood"
    door_z = 30.8
    kids = [floor(x0, x1, z0, z1, fl, texture="atticPlanks"),
            # Walked round clockwise, so each wall's front is the inside.
            wall("PlayWallW", (x0, z0), (x0, z1), 0.0, h, texture=inside, texture2=outside,
                 openings=[(door_z - z0, 1.6, 0.0, 3.0)]),
            wall("PlayWallN", (x0, z1), (x1, z1), 0.0, h, texture=inside, texture2=outside,
                 openings=[window_gap(0.8, 1.2, 1.3, 2.4)]),
            wall("PlayWallE", (x1, z1), (x1, z0), 0.0, h, texture=inside, texture2=outside),
            wall("PlayWallS", (x1, z0), (x0, z0), 0.0, h, texture=inside, texture2=outside,
                 openings=[window_gap(1.5, 1.2, 1.3, 2.4)]),
            props.window("PlayWindowN", [x0 + 1.4, 1.85, z1], 0, 1.2, 1.1),
            props.window("PlayWindowS", [x1 - 2.1, 1.85, z0], 180, 1.2, 1.1),
            kit.ceiling(x0 + 0.1, x1 - 0.1, z0 + 0.1, z1 - 0.1, h - 0.1, texture="paintedWood")]
    # A gable roof along z.
    run, rise = (x1 - x0) / 2 + 0.3, 1.0
    slope = math.degrees(math.atan2(rise, run))
    length = math.hypot(run, rise)
    cx = (x0 + x1) / 2
    for i, s in enumerate((-1, 1)):
        kids.append(visual(f"PlayRoof{i}", [cx + s * run / 2, h + rise / 2 + 0.05, (z0 + z1) / 2],
                           size=[length + 0.05, 0.1, z1 - z0 + 0.6], rot=[0, 0, -s * slope],
                           texture="roofSlate", tiling=[2, 3]))
        kids.append(visual(f"PlayGable{i}", [cx, h + 0.3, z0 if s < 0 else z1],
                           size=[x1 - x0 - 1.2, 0.6, 0.12], texture=outside))
    # The door opens outward (west); it carries no state tag until the padlock falls, so
    # Morva cannot open it.
    kids.append(hinged("playhouseDoor", (x0, 0.0, door_z), -90, 1.6, 3.0, tag="Untagged",
                       clips=["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"],
                       texture="paintedWood", color=[0.75, 0.55, 0.5]))
    kids.append(obj("phpadlock", [x0 - 0.14, 1.2, 31.9], tag="phpadlock",
                    comps=[box_collider([0.14, 0.34, 0.24], [0, -0.02, 0]), body(0.6, kinematic=True)],
                    kids=[visual("LockBody", [0, -0.06, 0], size=[0.1, 0.2, 0.18],
                                 texture="brassMetal"),
                          visual("Shackle", [0, 0.1, 0], "cylinder", rot=[90, 0, 0], radius=0.06,
                                 height=0.03, texture="rustyMetal", segments=10)]))
    kids.append(visual("Hasp", [x0 - 0.11, 1.2, 32.05], size=[0.03, 0.1, 0.45],
                       texture="rustyMetal"))
    kids.append(toy_box())
    kids.append(props.shelf("PlayhouseShelf", [x1 - 0.38, fl, 30.2], -90, w=2.0, d=0.5, h=2.1,
                            boards=3, texture="paintedWood"))
    kids.append(props.table("PlayTable", [25.9, fl, 29.2], 0, w=1.3, d=0.9, h=0.75,
                            texture="paintedWood"))
    kids.append(props.chair("PlayChair", [25.9, fl, 30.1], 180, texture="paintedWood", seat=0.45))
    kids.append(props.rug("PlayRug", [26.6, fl, 30.6], 0, w=2.4, d=1.8))
    kids.append(visual("RagDoll", [25.7, fl + 0.75 + 0.18, 29.1], "capsule", radius=0.12,
                       height=0.4, color=[0.75, 0.6, 0.55]))
    kids.append(light("PlayhouseLamp", [26.6, h - 0.55, 30.5], intensity=0.6, range_=5.0,
                      color=WARM))
    kids.append(trigger_between("hideTrigger", x0 + 0.3, x1 - 0.3, fl, 3.0, z0 + 0.3, z1 - 0.3))
    return group("Playhouse", kids)


def toy_box():
    """The toy box against the playhouse's north wall: an open box of boards (so what lies in
    it can be looked at once the lid is up) under a lid hinged at its back edge. The lid
    carries the big cog socket and the two cogs that show once fitted."""
    cx, back, front = 27.5, 32.85, 32.0
    bottom, top = 0.05, 0.5
    w, d = 1.6, back - front
    cz = (back + front) / 2
    hgt = top - bottom
    boards = [solid("Bottom", [0, 0.04, 0], [w, 0.08, d], texture="paintedWood", nav=None),
              solid("Front", [0, hgt / 2, -d / 2 + 0.03], [w, hgt, 0.06], texture="paintedWood",
                    color=[0.55, 0.7, 0.85], nav=None),
              solid("Back", [0, hgt / 2, d / 2 - 0.03], [w, hgt, 0.06], texture="paintedWood",
                    nav=None),
              solid("SideL", [-w / 2 + 0.03, hgt / 2, 0], [0.06, hgt, d], texture="paintedWood",
                    color=[0.55, 0.7, 0.85], nav=None),
              solid("SideR", [w / 2 - 0.03, hgt / 2, 0], [0.06, hgt, d], texture="paintedWood",
                    color=[0.55, 0.7, 0.85], nav=None)]
    box = obj("ToyBox", [cx, bottom, cz], comps=[nav_source([w, hgt, d], [0, hgt / 2, 0])],
              kids=boards)
    cog = [0.7, 0.6, 0.3]
    lid = obj("playHouseLucka", [0, 0, 0],
              comps=[kit.animation(["openToyLock"]),
                     box_collider([w, 0.06, d], [0, 0.03, -d / 2])],
              kids=[visual("Board", [0, 0.03, -d / 2], size=[w, 0.06, d], texture="paintedWood",
                           color=[0.8, 0.45, 0.4]),
                    obj("stortkugg", [0, 0.075, -d / 2], tag="stortkugg",
                        comps=[mesh("cylinder", radius=0.24, height=0.03, texture="rustyMetal",
                                    segments=12),
                               box_collider([0.52, 0.07, 0.52])],
                        kids=[visual("Teeth", [0, 0, 0], "cylinder", radius=0.3, height=0.02,
                                     texture="rustyMetal", segments=12)]),
                    visual("kugg1inPlace", [-0.52, 0.08, -d / 2], "cylinder", radius=0.15,
                           height=0.04, texture="brassMetal", color=cog, segments=10,
                           active=False),
                    visual("kugg2inPlace", [0.52, 0.08, -d / 2], "cylinder", radius=0.15,
                           height=0.04, texture="brassMetal", color=cog, segments=10,
                           active=False)])
    frame = obj("playHouseLuckaFrame", [cx, top, back], kids=[lid])
    # The lid swings up about its back edge, to just short of upright.
    kit.add_clip({"name": "openToyLock", "length": 1.2, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [0.3, 8, 0, 0], [1.2, 86, 0, 0]]}]})
    return group("ToyBoxCorner", [box, frame])


# --- the crow ---------------------------------------------------------------------------------


def crow_model(name, *, flying=False, dead=False, pos=(0, 0, 0), rot=None, active=None, tag=None,
               comps=(), kids=()):
    """A crow facing its local +z: body, head, beak, tail and wings."""
    parts = [visual("Body", [0, 0, 0], "sphere", radius=0.2, color=CROW_BLACK),
             visual("Head", [0, 0.12, 0.2], "sphere", radius=0.11, color=CROW_BLACK),
             visual("Beak", [0, 0.11, 0.33], "cone", rot=[90, 0, 0], radius=0.04, height=0.12,
                    color=[0.38, 0.36, 0.32, 1]),
             # Pale eyes that catch the light, so the black bird reads in the dark cage.
             visual("EyeL", [-0.075, 0.16, 0.27], "sphere", radius=0.022,
                    color=[0.95, 0.9, 0.6, 1], emission=1.5),
             visual("EyeR", [0.075, 0.16, 0.27], "sphere", radius=0.022,
                    color=[0.95, 0.9, 0.6, 1], emission=1.5),
             visual("Tail", [0, -0.02, -0.3], size=[0.16, 0.04, 0.26], rot=[-15, 0, 0],
                    color=CROW_BLACK)]
    if flying:
        parts += [visual("WingL", [-0.42, 0.05, 0], size=[0.62, 0.03, 0.28], rot=[0, 0, 14],
                         color=CROW_BLACK),
                  visual("WingR", [0.42, 0.05, 0], size=[0.62, 0.03, 0.28], rot=[0, 0, -14],
                         color=CROW_BLACK)]
    else:
        parts += [visual("WingL", [-0.17, 0.02, -0.04], size=[0.06, 0.2, 0.36], color=CROW_BLACK),
                  visual("WingR", [0.17, 0.02, -0.04], size=[0.06, 0.2, 0.36], color=CROW_BLACK)]
        if not dead:
            parts += [visual("Legs", [0, -0.24, 0.02], size=[0.1, 0.12, 0.03],
                             color=[0.2, 0.18, 0.15, 1])]
    if dead:
        rot = rot or [0, 0, 90]
    return obj(name, pos, rot, tag=tag, active=active, comps=comps, kids=parts + list(kids))


def crow_clips():
    # The perched crow: a slow look round, and the peck at a hand in the cage.
    kit.add_clip({"name": "CrowIdle", "length": 3.0, "wrap": "loop", "curves": [
        {"path": "Head", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [0.8, 0, 35, 0], [1.4, 10, 35, 0], [2.2, 0, -30, 0],
                  [3.0, 0, 0, 0]]},
        {"path": "Tail", "property": "localRotation",
         "keys": [[0, -15, 0, 0], [1.5, -22, 0, 0], [3.0, -15, 0, 0]]}]})
    kit.add_clip({"name": "CrowAttack", "length": 1.5, "wrap": "once", "curves": [
        {"path": "Head", "property": "localPosition",
         "keys": [[0, 0, 0.12, 0.2], [0.15, 0, 0.02, 0.42], [0.3, 0, 0.12, 0.2],
                  [0.45, 0, 0.02, 0.42], [0.6, 0, 0.12, 0.2], [0.75, 0, 0.02, 0.42],
                  [0.9, 0, 0.12, 0.2], [1.5, 0, 0.12, 0.2]]},
        {"path": "WingL", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [0.2, 0, 0, 60], [0.4, 0, 0, 0], [0.6, 0, 0, 60],
                  [0.8, 0, 0, 0], [1.5, 0, 0, 0]]},
        {"path": "WingR", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [0.2, 0, 0, -60], [0.4, 0, 0, 0], [0.6, 0, 0, -60],
                  [0.8, 0, 0, 0], [1.5, 0, 0, 0]]}]})


def flap(bird, length, beat=0.16):
    """The wing beats of a flying crow, for as long as its flight lasts."""
    keys_l, keys_r, t, up = [], [], 0.0, True
    while t < length + 1e-6:
        keys_l.append([round(t, 3), 0, 0, 40 if up else -25])
        keys_r.append([round(t, 3), 0, 0, -40 if up else 25])
        t += beat / 2
        up = not up
    return [{"path": bird + "/WingL", "property": "localRotation", "keys": keys_l},
            {"path": bird + "/WingR", "property": "localRotation", "keys": keys_r}]


def flight_clips(perch, plate):
    """Flights of the two flying crows, in the frame of `CrowFlyAnim` (which stands at the
    perch): out of the cage door to the seed plate and back, and the startled dash out of the
    door and in again when a bolt comes into the cage."""
    px, py, pz = plate[0] - perch[0], plate[1] - perch[1], plate[2] - perch[2]
    door = [0, -0.5, -1.5]
    high = [px * 0.55, 0.9, -1.6]
    kit.add_clip({"name": "FlyEat", "length": 1.1, "wrap": "once", "curves": flap("CrowFlyEat", 1.1) + [
        {"path": "CrowFlyEat", "property": "localPosition",
         "keys": [[0, 0, 0, 0], [0.3] + door, [0.75] + high, [1.1, px, py, pz]]},
        {"path": "CrowFlyEat", "property": "localRotation",
         "keys": [[0, 0, 180, 0], [0.3, -10, 200, 0], [0.75, 0, 250, 0], [1.1, 0, 275, 0]]}]})
    kit.add_clip({"name": "CrowFlyBack", "length": 1.1, "wrap": "once", "curves": flap("CrowFlyBack", 1.1) + [
        {"path": "CrowFlyBack", "property": "localPosition",
         "keys": [[0, px, py, pz], [0.35] + high, [0.8] + door, [1.1, 0, 0, 0]]},
        {"path": "CrowFlyBack", "property": "localRotation",
         "keys": [[0, -20, 95, 0], [0.35, 0, 70, 0], [0.8, 0, 10, 0], [1.1, 0, 0, 0]]}]})
    kit.add_clip({"name": "crowShootOut", "length": 0.3, "wrap": "once", "curves": flap("CrowFlyEat", 0.3) + [
        {"path": "CrowFlyEat", "property": "localPosition",
         "keys": [[0, 0, 0, 0], [0.15] + door, [0.3, 0.3, 0.6, -2.6]]},
        {"path": "CrowFlyEat", "property": "localRotation",
         "keys": [[0, 0, 180, 0], [0.3, -25, 190, 0]]}]})
    kit.add_clip({"name": "crowShootIn", "length": 0.3, "wrap": "once", "curves": flap("CrowFlyBack", 0.3) + [
        {"path": "CrowFlyBack", "property": "localPosition",
         "keys": [[0, 0.3, 0.6, -2.6], [0.15] + door, [0.3, 0, 0, 0]]},
        {"path": "CrowFlyBack", "property": "localRotation",
         "keys": [[0, 20, 10, 0], [0.3, 0, 0, 0]]}]})


def crow_cage():
    cx, cz = CAGE
    stand_h = 0.8
    w, hgt = 1.6, 2.6
    x0, x1, z0, z1 = cx - w / 2, cx + w / 2, cz - w / 2, cz + w / 2
    y0, y1 = stand_h, stand_h + hgt
    kids = []
    # The stand: a table of rough beams the cage sits on.
    kids.append(solid("CageStand", [cx, stand_h / 2, cz], [w + 0.2, stand_h, w + 0.2],
                      texture="roughBeams", shade=0.4))
    kids.append(visual("CageFloor", [cx, y0 + 0.03, cz], size=[w, 0.06, w], texture="rustyMetal"))
    kids.append(visual("CageTop", [cx, y1 + 0.04, cz], size=[w + 0.08, 0.08, w + 0.08],
                       texture="rustyMetal"))
    kids.append(visual("CageCap", [cx, y1 + 0.35, cz], "cone", radius=0.95, height=0.55,
                       texture="rustyMetal", segments=8))
    # Bars: each side collides as one thin box on the see-through layer, so rays pass
    # between them and the player cannot walk or reach through.
    bar_h = hgt - 0.1
    sides = [("BarsN", [cx, y0 + hgt / 2, z1], [w, hgt, 0.06], "x", z1),
             ("BarsE", [x1, y0 + hgt / 2, cz], [0.06, hgt, w], "z", x1),
             ("BarsW", [x0, y0 + hgt / 2, cz], [0.06, hgt, w], "z", x0)]
    for name, centre, size, axis, _ in sides:
        bars = []
        for i in range(6):
            t = -w / 2 + (i + 0.5) * w / 6
            at = [t, 0, 0] if axis == "x" else [0, 0, t]
            bars.append(visual(f"Bar{i}", at, "cylinder", radius=0.025, height=bar_h,
                               texture="rustyMetal", segments=6))
        kids.append(obj(name, centre, layer=kit.LAYER_SEE_THROUGH,
                        comps=[box_collider(size)], kids=bars))
    # South side: a bar each side of the door.
    door_w, door_h = 1.0, 1.8
    door_x0, door_x1 = cx - door_w / 2, cx + door_w / 2
    door_y0 = y0 + 0.2
    south = []
    for i, bx in enumerate((x0 + 0.15, x1 - 0.15)):
        south.append(visual(f"Bar{i}", [bx - cx, 0, 0], "cylinder", radius=0.025, height=bar_h,
                            texture="rustyMetal", segments=6))
    south.append(visual("Lintel", [0, door_y0 + door_h - (y0 + hgt / 2) + 0.04, 0],
                        size=[door_w + 0.1, 0.05, 0.05], texture="rustyMetal"))
    kids.append(obj("BarsS", [cx, y0 + hgt / 2, z0], layer=kit.LAYER_SEE_THROUGH, kids=south,
                    comps=[box_collider([w, hgt, 0.06])]))
    # The door hangs on the east side of its opening and swings out to the south. Its solid
    # leaf is what the door ray hits; the bars round it let rays through.
    door_bars = [visual(f"Bar{i}", [-(i + 0.5) * door_w / 5, door_h / 2, 0], "cylinder",
                        radius=0.022, height=door_h, texture="rustyMetal", segments=6)
                 for i in range(5)]
    door_bars += [visual("RailTop", [-door_w / 2, door_h - 0.03, 0], size=[door_w, 0.05, 0.05],
                         texture="rustyMetal"),
                  visual("RailBottom", [-door_w / 2, 0.03, 0], size=[door_w, 0.05, 0.05],
                         texture="rustyMetal"),
                  visual("Latch", [-door_w + 0.06, door_h / 2, -0.05], size=[0.05, 0.14, 0.06],
                         texture="brassMetal")]
    bur_door = obj("BurDoor", [0, 0, 0], tag="burdoor",
                   comps=[kit.animation(["BurDoorOpen"]),
                          box_collider([door_w, door_h, 0.06], [-door_w / 2, door_h / 2, 0])],
                   kids=door_bars)
    kids.append(obj("BurDoorFrame", [door_x1, door_y0, z0 - 0.05], kids=[bur_door]))
    kit.add_clip(kit.hinge_clip("BurDoorOpen", -100.0, 0.8))
    # The crow on its perch at the back of the cage, facing the door.
    perch = (cx, y0 + 1.5, cz + 0.35)
    kids.append(visual("Perch", [cx, perch[1] - 0.27, perch[2]], "cylinder", rot=[0, 0, 90],
                       radius=0.03, height=w, texture="roughBeams", segments=6))
    crow_bur = crow_model("CrowBur", pos=perch, rot=[0, 180, 0], tag="crowbur",
                          comps=[box_collider([0.45, 0.55, 0.7], [0, 0.02, 0.02]),
                                 comp("Animator", states=["CrowIdle", "Attack"],
                                      clips=["CrowIdle", "CrowAttack"], defaultState="CrowIdle")])
    crow_clips()
    # In front of what lies on the cage floor: the crow pecks whoever reaches in.
    crow_gone = obj("crowGone", [cx, y0 + 0.6, cz], tag="playersteal",
                    comps=[box_collider([w - 0.2, 1.05, w - 0.2])])
    plate = (STUMP[0], 0.66, STUMP[1])
    fly = obj("CrowFlyAnim", list(perch),
              comps=[kit.animation(["FlyEat", "CrowFlyBack", "crowShootOut", "crowShootIn"])],
              kids=[crow_model("CrowFlyEat", flying=True, rot=[0, 180, 0], active=False),
                    crow_model("CrowFlyBack", flying=True, active=False)])
    flight_clips(perch, plate)
    kids.append(obj("Crow", kids=[crow_bur, crow_gone, fly]))
    # A storm lantern hung on the cage's front: the black bird would be lost in the night.
    kids.append(kit.light("CageLantern", [cx + 0.6, y1 - 0.5, z0 - 0.35], intensity=0.9,
                          range_=4.5, color=(1.0, 0.78, 0.5)))
    kids.append(crow_model("crowBurDead", dead=True, pos=[cx + 0.2, y0 + 0.2, cz + 0.3],
                           active=False))
    kids.append(point("MorvaHearSP", [cx, 0.3, z0 - 1.2]))
    kids.append(trigger_between("crowArrowShot", x0 + 0.05, x1 - 0.05, y0 + 0.05, y1 - 0.05,
                                z0 + 0.05, z1 - 0.05))
    return obj("CrowCage", [0, 0, 0], comps=[comp("AudioSource", clip="crowCaw", volume=0.7,
                                                  loop=False, playOnAwake=False,
                                                  spatialBlend=1.0, minDistance=1.0,
                                                  maxDistance=25.0)],
               kids=kids)


def stump():
    sx, sz = STUMP
    top = 0.6
    kids = [obj("StumpTrunk", [sx, top / 2, sz],
                comps=[mesh("cylinder", radius=0.5, height=top, texture="roughBeams", segments=12),
                       box_collider([0.9, top, 0.9]), nav_source([0.9, top, 0.9])]),
            visual("StumpRings", [sx, top + 0.005, sz], "cylinder", radius=0.46, height=0.01,
                   color=[0.55, 0.42, 0.3], segments=12),
            visual("StumpRoot", [sx + 0.45, 0.1, sz - 0.2], size=[0.5, 0.2, 0.25], rot=[0, 30, 15],
                   texture="roughBeams")]
    kids.append(obj("seedPlate", [sx, top, sz], tag="birdseedplate",
                    comps=[mesh("cylinder", radius=0.3, height=0.05, texture="linenWhite",
                                color=[0.8, 0.78, 0.7], segments=14),
                           box_collider([0.6, 0.12, 0.6], [0, 0.03, 0])]))
    kids.append(visual("Seed", [sx, top + 0.04, sz], "cylinder", radius=0.22, height=0.04,
                       color=[0.7, 0.6, 0.35], segments=10, active=False))
    kids.append(crow_model("CrowEat", pos=[sx, top + 0.3, sz - 0.05], rot=[0, 90, 0],
                           tag="croweat", active=False,
                           comps=[box_collider([0.45, 0.55, 0.7], [0, 0.02, 0.02])]))
    kids.append(crow_model("crowEatDead", dead=True, pos=[sx - 0.7, 0.18, sz - 0.3],
                           active=False))
    kids.append(trigger_between("crowArrowShotEat", sx - 0.6, sx + 0.6, top, top + 1.0,
                                sz - 0.6, sz + 0.6))
    return group("Stump", kids)


# --- the outhouse -----------------------------------------------------------------------------


def outhouse():
    x0, x1, z0, z1 = OUTHOUSE
    h = OUTHOUSE_H
    fl = 0.1
    inside, outside = "roughBeams", "weatherBoards"
    kids = [floor(x0, x1, z0, z1, fl, texture="atticPlanks"),
            wall("OutWallW", (x0, z0), (x0, z1), 0.0, h, texture=inside, texture2=outside),
            wall("OutWallN", (x0, z1), (x1, z1), 0.0, h, texture=inside, texture2=outside),
            wall("OutWallE", (x1, z1), (x1, z0), 0.0, h, texture=inside, texture2=outside,
                 openings=[window_gap(1.2, 0.5, 2.7, 3.2)]),
            wall("OutWallS", (x1, z0), (x0, z0), 0.0, h, texture=inside, texture2=outside,
                 openings=[kit.door_gap(x1 - 0.3)]),  # the door spans x 0.3 .. -1.3
            visual("OutRoof", [(x0 + x1) / 2, h + 0.12, (z0 + z1) / 2],
                   size=[x1 - x0 + 0.6, 0.12, z1 - z0 + 0.8], rot=[-6, 0, 0],
                   texture="roofSlate", tiling=[2, 2]),
            visual("OutVent", [x1, 2.95, z1 - 1.45], size=[0.06, 0.5, 0.5], texture="nightWindow",
                   color=[0.4, 0.5, 0.8])]
    # The door (hinged east) swings out to the south.
    kids.append(hinged("OuthouseDoor", (0.3, 0.0, z0), 0, 1.6, 3.2, tag="innerdoorClosed",
                       hinge_side="right", texture="weatherBoards",
                       clips=["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"]))
    # The seat bench along the back wall, with its hole.
    bench_top = 0.6
    kids.append(solid("OuthouseBench", [-0.5, (fl + bench_top) / 2, 42.5],
                      [2.8, bench_top - fl, 0.8], texture="woodPanel", shade=0.3))
    kids.append(visual("BenchHole", [0.35, bench_top + 0.004, 42.5], "cylinder", radius=0.24,
                       height=0.01, color=[0.02, 0.02, 0.02], segments=12))
    can = obj("MetalCanOuthouse", [-0.5, bench_top, 42.5],
              comps=[box_collider([0.3, 0.38, 0.3], [0, 0.19, 0]), body(0.8)],
              kids=[visual("Can", [0, 0.19, 0], "cylinder", radius=0.15, height=0.38,
                           texture="rustyMetal", segments=12),
                    visual("Rim", [0, 0.37, 0], "cylinder", radius=0.16, height=0.03,
                           texture="steelPlate", segments=12),
                    # Lying on its side, the can's flank is what meets the floor.
                    kit.trigger("NoiseTrigger", [0, 0.19, 0], [0.42, 0.2, 0.42])])
    kids.append(can)
    # A ledge under the old picture, so it leans there until knocked.
    kids.append(solid("TavlaLedge", [-0.5, 1.325, 42.82], [1.4, 0.05, 0.16], texture="roughBeams",
                      nav=None))
    tavla = props.painting("OldHouseTavla", [-0.5, 1.8, 42.84], 180, w=1.1, h=0.9)
    # Fallen face down, the canvas side meets the floor.
    tavla["children"].append(kit.trigger("NoiseTrigger", [0, 0, 0.07], [0.9, 0.7, 0.06]))
    kids.append(tavla)
    kids.append(props.crate("OuthouseCrate", [-1.4, fl, 40.9], 20, size=(0.8, 0.6, 0.6),
                            texture="woodPanel"))
    kids.append(light("OuthouseLantern", [-0.5, h - 0.45, 41.4], intensity=0.5, range_=4.5,
                      color=WARM))
    kids.append(trigger_between("hideTrigger", x0 + 0.2, x1 - 0.2, fl, 3.0, z0 + 0.2, 42.05))
    return group("Outhouse", kids)


# --- pond, graves, electric box ---------------------------------------------------------------


def pond():
    x0, x1, z0, z1 = POND
    # Not a "Golv": the pond's bed is water underfoot, not floor.
    kids = [floor(x0, x1, z0, z1, -POND_DEPTH, name="PondFloor", tag="water", texture="soilDark"),
            visual("PondSurface", [(x0 + x1) / 2, -0.07, (z0 + z1) / 2], "plane",
                   size=[x1 - x0, 1, z1 - z0], texture="water", color=[0.55, 0.65, 0.8],
                   tiling=[2, 2])]
    stones = [(x0 - 0.2, 33.6, 0.6, 35), (x0 + 1.2, z1 + 0.15, 0.5, 10), (x1 + 0.2, 34.8, 0.7, 60),
              (x0 + 2.6, z0 - 0.2, 0.55, -20), (x1 - 0.3, z1 + 0.1, 0.4, 80)]
    for i, (x, z, s, yaw) in enumerate(stones):
        kids.append(visual(f"PondStone{i}", [x, 0.08, z], size=[s, 0.22, s * 0.7],
                           rot=[0, yaw, 0], texture="cellarStone", color=[0.55, 0.55, 0.52]))
    for i, (x, z) in enumerate([(x0 + 0.3, z1 - 0.35), (x0 + 0.55, z1 - 0.25), (x1 - 0.4, z0 + 0.3)]):
        kids.append(visual(f"Reeds{i}", [x, 0.35, z], "cone", radius=0.18, height=1.3,
                           color=[0.18, 0.24, 0.12, 1], segments=6))
    return group("Pond", kids)


def grave_plot():
    x0, x1, z0, z1 = 16.0, 20.0, 38.0, 42.0
    kids = [visual("GraveSoil", [(x0 + x1) / 2, 0.012, (z0 + z1) / 2], size=[x1 - x0, 0.02, z1 - z0],
                   texture="soilDark", tiling=[2, 2])]
    for i, (x, tilt) in enumerate([(16.7, 4), (18.0, -3), (19.3, 7)]):
        kids.append(solid(f"Headstone{i}", [x, 0.6, 38.5], [0.75, 1.2, 0.2], rot=[tilt, 0, 0],
                          texture="cellarStone", color=[0.62, 0.62, 0.6], shade=0.5,
                          kids=[visual("Top", [0, 0.6, 0], "cylinder", rot=[90, 0, 0],
                                       radius=0.375, height=0.2, texture="cellarStone",
                                       color=[0.62, 0.62, 0.6], segments=10)]))
    kids.append(visual("Cross", [x0 + 0.35, 0.9, 41.6], size=[0.1, 1.8, 0.1], texture="roughBeams"))
    kids.append(visual("CrossBar", [x0 + 0.35, 1.4, 41.6], size=[0.7, 0.1, 0.1], texture="roughBeams"))
    # Low hedges close the plot on the south and west, leaving the north open.
    kids.append(solid("GraveHedgeS", [18.0, 0.55, 37.6], [4.4, 1.1, 0.5], texture="hedge"))
    kids.append(solid("GraveHedgeW", [15.6, 0.55, 39.6], [0.5, 1.1, 3.6], texture="hedge"))
    # The coffin lies east-west; its lid hangs on the south edge and starts open, flipped
    # over onto the south side (turned about its own x).
    cx, cz = 18.0, 40.5
    w, d, h = 3.0, 1.1, 0.8
    wood = "floorWoodDark"
    coffin = obj("BackyardCoffin", [cx, 0, cz],
                 comps=[box_collider([w, h, d], [0, h / 2, 0]), nav_source([w, h, d], [0, h / 2, 0])],
                 kids=[visual("Base", [0, 0.06, 0], size=[w, 0.12, d], texture=wood),
                       visual("SideS", [0, h / 2, -d / 2 + 0.04], size=[w, h, 0.08], texture=wood),
                       visual("SideN", [0, h / 2, d / 2 - 0.04], size=[w, h, 0.08], texture=wood),
                       visual("EndW", [-w / 2 + 0.04, h / 2, 0], size=[0.08, h, d], texture=wood),
                       visual("EndE", [w / 2 - 0.04, h / 2, 0], size=[0.08, h, d], texture=wood),
                       visual("Lining", [0, 0.13, 0], size=[w - 0.16, 0.02, d - 0.16],
                              texture="velvetRed")])
    lid = obj("coffinLockBY", [0, 0, 0], [165.669, 0, 0],
              kids=[visual("LidBoard", [0, 0.04, d / 2], size=[w + 0.06, 0.08, d + 0.04],
                           texture=wood, shade=0.2),
                    visual("LidCross", [0.6, 0.09, d / 2], size=[0.5, 0.02, 0.12],
                           texture="brassMetal")])
    kids += [coffin, obj("coffinLockBYFrame", [cx, h, cz - d / 2], kids=[lid]),
             trigger_between("bedTriggerCoffinBY", 16.0, 20.0, 0.0, 3.0, 39.2, 42.4),
             point("coffintargetTempBY", (18.0, 0.0, 41.6)),
             kit.body_point("PlayerCoffinBYPos", (18.0, 0.0, 41.8), 0)]
    return group("GravePlot", kids)


def electric_box():
    """The outdoor electric box on the north facade: a steel plate held by four screws in
    front of the cable that feeds the exit door's first lamp."""
    bx, by, bz = 21.5, 1.6, 20.25
    w, h = 1.0, 1.3
    kids = [visual("ElBoxBack", [bx, by, 20.13], size=[w, h, 0.04], texture="steelPlate",
                   color=[0.5, 0.52, 0.5]),
            visual("ElBoxTop", [bx, by + h / 2, bz + 0.02], size=[w + 0.04, 0.04, 0.3],
                   texture="steelPlate", color=[0.5, 0.52, 0.5]),
            visual("ElBoxBottom", [bx, by - h / 2, bz + 0.02], size=[w + 0.04, 0.04, 0.3],
                   texture="steelPlate", color=[0.5, 0.52, 0.5]),
            visual("ElBoxL", [bx - w / 2, by, bz + 0.02], size=[0.04, h, 0.3], texture="steelPlate",
                   color=[0.5, 0.52, 0.5]),
            visual("ElBoxR", [bx + w / 2, by, bz + 0.02], size=[0.04, h, 0.3], texture="steelPlate",
                   color=[0.5, 0.52, 0.5]),
            visual("Conduit", [bx + 0.25, by + h / 2 + 1.0, 20.2], "cylinder", radius=0.05,
                   height=2.0, texture="rustyMetal", segments=6),
            obj("bluekabel", [bx, by, bz], tag="bluekabel",
                comps=[mesh("cylinder", radius=0.045, height=1.1, color=[0.1, 0.25, 0.85],
                            segments=8),
                       box_collider([0.16, 1.1, 0.16])]),
            obj("avklipptKabel", [bx, by, bz], active=False, kids=[
                visual("StubTop", [0, 0.35, 0], "cylinder", radius=0.045, height=0.4,
                       color=[0.1, 0.25, 0.85], segments=8),
                visual("StubBottom", [0.03, -0.38, 0.02], "cylinder", rot=[0, 0, 12], radius=0.045,
                       height=0.34, color=[0.1, 0.25, 0.85], segments=8)])]
    screws = []
    for i, (sx, sy) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)]):
        name = f"screwout{i + 1}"
        screw = obj(name, [0, 0, 0], tag=name,
                    comps=[kit.animation(["ELscrew"]), box_collider([0.12, 0.12, 0.1], [0, 0, 0.03])],
                    kids=[visual("Head", [0, 0, 0.02], "cylinder", rot=[90, 0, 0], radius=0.045,
                                 height=0.03, texture="brassMetal", segments=8),
                          visual("Slot", [0, 0, 0.037], size=[0.07, 0.012, 0.005],
                                 color=[0.1, 0.1, 0.1])])
        screws.append(obj(name + "Frame", [sx * (w / 2 - 0.08), sy * (h / 2 - 0.08), 0.02],
                          kids=[screw]))
    kids.append(obj("skruvPlattaOutside", [bx, by, bz + 0.17],
                    comps=[mesh("box", [w, h, 0.03], texture="steelPlate", color=[0.6, 0.62, 0.6]),
                           box_collider([w, h, 0.04]), body(3.0, kinematic=True)],
                    kids=screws + [visual("Warning", [0, 0.25, 0.017], size=[0.3, 0.26, 0.005],
                                          color=[0.8, 0.7, 0.1])]))
    # Each screw turns out two full turns as it backs out of the plate.
    keys_r = [[0.1 * k, 0, 0, r] for k, r in enumerate([0, 90, 180, 270, 360, 450, 540, 630, 720])]
    kit.add_clip({"name": "ELscrew", "length": 0.8, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation", "keys": keys_r},
        {"path": "", "property": "localPosition", "keys": [[0, 0, 0, 0], [0.8, 0, 0, 0.12]]}]})
    kids.append(light("ElBoxLamp", [bx - 0.9, 3.4, 20.45], intensity=0.6, range_=4.5,
                      color=(0.9, 0.85, 0.7)))
    return group("ElectricBox", kids)


# --- dressing ---------------------------------------------------------------------------------


def dead_tree(name, x, z, *, h=7.0, yaw=0):
    trunk = [0.16, 0.13, 0.11, 1]
    kids = [visual("Trunk", [0, h / 2, 0], "cone", radius=0.4, height=h, color=trunk, segments=8),
            visual("BranchA", [0.7, h * 0.62, 0], "cone", rot=[0, 0, -48], radius=0.12,
                   height=2.4, color=trunk, segments=6),
            visual("BranchB", [-0.55, h * 0.48, 0.2], "cone", rot=[12, 0, 52], radius=0.1,
                   height=2.0, color=trunk, segments=6),
            visual("BranchC", [0.1, h * 0.78, -0.5], "cone", rot=[-45, 0, 0], radius=0.08,
                   height=1.6, color=trunk, segments=6)]
    return obj(name, [x, 0, z], [0, yaw, 0],
               comps=[box_collider([0.7, 4.0, 0.7], [0, 2.0, 0]), nav_source([0.7, 4.0, 0.7], [0, 2.0, 0])],
               kids=kids)


def dressing():
    kids = [dead_tree("DeadTree1", 1.8, 24.5, yaw=20), dead_tree("DeadTree2", 10.5, 41.0, h=8.0),
            dead_tree("DeadTree3", 21.5, 26.0, h=6.5, yaw=140),
            dead_tree("DeadTree4", 32.3, 42.0, yaw=250),
            dead_tree("DeadTree5", -2.6, 34.0, h=6.0, yaw=80)]
    # A hedge along the east fence in front of the garage nook, and the woodpile by the outhouse.
    kids.append(solid("YardHedgeEast", [33.2, 1.3, 23.0], [1.2, 2.6, 6.0], texture="hedge",
                      tiling=[1, 2]))
    kids.append(solid("YardHedgeNorth", [24.0, 1.2, 43.2], [6.0, 2.4, 1.2], texture="hedge",
                      tiling=[2, 1]))
    kids.append(solid("Woodpile", [2.3, 0.5, 42.6], [2.2, 1.0, 0.9], texture="roughBeams",
                      tiling=[2, 1]))
    kids.append(props.barrel("RainBarrel", [8.7, 0, 20.8], radius=0.5, h=1.3))
    # A flat stone before the back door, low enough for the door's leaf to pass over it.
    kids.append(visual("BackStep", [10.3, 0.02, 20.65], size=[2.0, 0.04, 0.9],
                       texture="cellarStone"))
    return group("YardDressing", kids)


def sound_volumes():
    """Where the house's ambience hands over to the yard's: just outside the back door and
    round the spot where a jump out of the kitchen window lands; the night's low volume just
    inside; the forest along the back fence."""
    door = (9.5, 11.1)
    win = (12.4, 15.1)
    return group("YardSoundVolumes", [
        trigger_between("fadeBGsoundsBackDoor", door[0] - 0.5, door[1] + 0.5, 0, 3, 20.3, 21.6),
        trigger_between("fadeBGsoundsWindow", win[0], win[1], 0, 3, 20.3, 22.6),
        trigger_between("TriggerNightSoundHighBackDoor", door[0] - 0.5, door[1] + 0.5, 0, 3,
                        20.3, 21.6),
        trigger_between("TriggerNightSoundHighWindow", win[0], win[1], 0, 3, 20.3, 22.6),
        trigger_between("TriggerNightSoundLowBackDoor", door[0] - 0.3, door[1] + 0.3, 0, 3,
                        18.9, 19.8),
        trigger_between("TriggerNightSoundLowWindow", win[0], win[1], 0, 3, 18.2, 19.8),
        trigger_between("triggerForestSound", 12.0, 20.0, 0, 3, 42.6, 43.8),
    ])


def lights():
    # High, wide and faint: the moon. They keep to the north of the yard so that little of
    # their blue reaches into the rooms behind the north facade.
    moon = dict(intensity=2.0, range_=22.0, color=NIGHT_BLUE, fitting=False)
    return group("YardLights", [
        light("MoonLight1", [2.0, 8.0, 36.0], **moon),
        light("MoonLight2", [16.0, 8.0, 38.0], **moon),
        light("MoonLight3", [29.0, 8.0, 35.0], **moon),
        light("MoonLight4", [16.0, 7.0, 28.0], intensity=1.2, range_=12.0, color=NIGHT_BLUE,
              fitting=False),
        light("BackDoorLamp", [10.3, 3.75, 20.45], intensity=1.3, range_=8.0, color=WARM),
    ])


def points():
    return group("YardPoints", [
        # Where the window passage stands the player's body: its centre, as at "PlayerSpawn".
        point("PlayerOutPos", (13.75, kit.PLAYER_HEIGHT / 2 + 0.07, 21.6), 180),
        point("Nav8", (16.0, 0.0, 31.0)),
        point("MorvaStartPos4", (2.0, 0.0, 38.0)),
    ])


def register_places():
    for name, xyz in [
        ("nav8", (16.0, 0.0, 31.0)),
        ("playerOutPos", (13.75, 0.0, 21.6)),
        ("morvaStartPos4", (2.0, 0.0, 38.0)),
        ("coffintargetTempBY", (18.0, 0.0, 41.6)),
        ("playerCoffinBYPos", (18.0, 0.0, 41.8)),
        ("yardBackDoorStep", (10.3, 0.0, 21.4)),
        ("yardWellSide", (9.2, 0.0, 30.0)),
        ("yardWellBottom", (WELL[0], -WELL_DEPTH, WELL[1])),
        ("doorPlayhouse", (23.2, 0.0, 31.6)),
        ("yardPlayhouseInside", (26.5, 0.05, 30.6)),
        ("doorOuthouse", (-0.5, 0.0, 39.2)),
        ("yardOuthouseInside", (-0.5, 0.1, 41.2)),
        ("yardCageFront", (30.0, 0.0, 36.0)),
        ("yardSeedPlate", (27.0, 0.0, 37.4)),
        ("yardPondMiddle", (16.0, -POND_DEPTH, 34.5)),
        ("yardElectricBox", (21.5, 0.0, 21.0)),
        ("yardGarageNook", (29.0, 0.0, 17.0)),
        ("sidePathSecretDoor", (-1.6, 0.0, 14.8)),
        ("sidePathSouthEnd", (-2.0, 0.0, 11.0)),
        ("yardNorthEastCorner", (32.5, 0.0, 39.0)),
    ]:
        place(name, xyz)


def build():
    register_places()
    return [group("Backyard", [ground(), well(), playhouse(), crow_cage(), stump(), outhouse(),
                               pond(), grave_plot(), electric_box(), dressing(), sound_volumes(),
                               lights(), points()])]
