"""The cellar (floor top y -4.5, ceiling under the ground floor's slab at y -0.3): a damp stone
cellar of seven rooms under the house.

C1 the guillotine room, C2 the workshop, S2 the stairs down from the stair hall, C4 the boiler
room behind the steel door, C5 the corridor with the pressure plate and the sliding door
over the niche, C6 the prison block with the barred cell and its camera, C7 the storeroom
with the house coffin, C8 the flooded room reached through the small door. The rats, the
bats at the stair foot and the prison's noise objects live here too.
"""
import math

import kit
import props
from kit import (CEL, CEL_CEILING, DOOR_H, DOOR_W, HOLE_H, HOLE_W, LAYER_SEE_THROUGH,
                 SMALL_DOOR_H, SMALL_DOOR_W, box_collider, body, comp, group, nav_source, obj,
                 point, solid, trigger_between, visual)

Y = CEL
HEIGHT = CEL_CEILING - CEL  # 4.2 m from the cellar floor to the slab above

# The sliding door's two stops along x, as its behaviour drives it.
SLIDE_CLOSED_X = 20.607349
SLIDE_OPEN_X = 16.31
SLIDE_Z = 13.2

STONE = "cellarStone"
CONCRETE = "cellarConcrete"
PRISON = "prisonConcrete"

BULB = (1.0, 0.76, 0.48)


def at(x, y, z):
    """A point `y` metres above the cellar floor."""
    return [x, Y + y, z]


# --- small builders of this floor


def cwall(name, start, end, right, left=None, openings=()):
    """A cellar wall from floor to the slab above. `right` papers the side on your right as
    you walk from start to end, `left` the other side (the same when not given)."""
    return kit.wall(name, start, end, Y, HEIGHT, openings=openings, texture=right,
                    texture2=left or right)


def door(name, centre, along, opens, *, tag, clips, width=DOOR_W, height=DOOR_H,
         texture="doorWood", color=None):
    """A hinged door in a wall running along `along` ("x" or "z"), centred at `centre`
    (x, z), swinging toward +`along`'s normal when `opens` is +1 and the other way when -1."""
    x, z = centre
    if along == "x":
        yaw, hinge = (0, (x - width / 2, z)) if opens > 0 else (180, (x + width / 2, z))
    else:
        yaw, hinge = (90, (x, z + width / 2)) if opens > 0 else (-90, (x, z - width / 2))
    return kit.hinged(name, (hinge[0], Y, hinge[1]), yaw, width, height - 0.03, bottom=0.01,
                      tag=tag, clips=clips, texture=texture, color=color)


def bulb(name, pos, *, intensity=1.3, range_=8.5, color=BULB, cord=0.6):
    """A bare bulb hanging on its cord from the ceiling; the light sits just under the glass
    so the bulb itself shows lit."""
    x, y, z = pos
    kids = [visual("Cord", [0, 0.25 + cord / 2, 0], "cylinder", radius=0.012, height=cord,
                   color=[0.08, 0.07, 0.06]),
            visual("Glass", [0, 0.25, 0], "sphere", radius=0.11,
                   color=[1.0, 0.93, 0.7, 1])]
    return obj(name, [x, y - 0.25, z],
               comps=[comp("Light", type="point", color=list(color) + [1],
                           intensity=intensity, range=range_)], kids=kids)


def see_through(o):
    """Draws a visual's material blended (glass, jars)."""
    o["components"][0]["fields"]["kind"] = "transparent"
    return o


def noise_trigger(centre, size):
    """The small volume of a knock-over piece that meets the floor when the piece lies
    fallen."""
    return obj("NoiseTrigger", centre, comps=[box_collider(size, trigger=True)])


def room(name, kids):
    return group(name, [k for k in kids if k])


def floor(x0, x1, z0, z1, texture, color=(0.72, 0.7, 0.66), **kw):
    """A cellar slab, its stone or concrete darkened by the damp."""
    return kit.floor(x0, x1, z0, z1, Y, texture=texture, color=list(color), **kw)


def tinted(o, color):
    """Tints every drawn part of a piece (the shared recipes take no colour)."""
    for part, _ in kit.walk([o]):
        for c in part.get("components", []):
            if c["type"] == "MeshRenderer":
                c["fields"]["color"] = kit.vec(list(color) + [1])
    return o


RUST = (0.78, 0.58, 0.45)


def ceiling(x0, x1, z0, z1, texture=CONCRETE):
    return kit.ceiling(x0, x1, z0, z1, CEL_CEILING - 0.1, texture=texture)


def beam(name, x0, x1, z):
    """A rough ceiling beam across a room, along x."""
    return visual(name, [(x0 + x1) / 2, CEL_CEILING - 0.3, z], size=[x1 - x0, 0.3, 0.3],
                  texture="roughBeams", tiling=[max(1, (x1 - x0) / 2), 1])


def pipe(name, a, b, radius=0.07, texture="rustyMetal"):
    """A straight pipe between two points that differ along one axis."""
    (ax, ay, az), (bx, by, bz) = a, b
    length = math.dist(a, b)
    centre = [(ax + bx) / 2, (ay + by) / 2, (az + bz) / 2]
    if abs(ax - bx) > 1e-6:
        rot = [0, 0, 90]
    elif abs(az - bz) > 1e-6:
        rot = [90, 0, 0]
    else:
        rot = None
    return visual(name, centre, "cylinder", radius=radius, height=length, rot=rot,
                  texture=texture)


def open_shelf(name, pos, yaw, *, w, d, h, boards, texture="roughBeams"):
    """Shelving whose boards, sides and back collide each on their own, so what stands on a
    board can be seen and taken; Morva walks round its whole footprint."""
    def part(pname, centre, size):
        return obj(pname, centre, comps=[kit.mesh("box", size, texture=texture),
                                         box_collider(size)])
    kids = [part("SideL", [-w / 2 + 0.03, h / 2, 0], [0.06, h, d]),
            part("SideR", [w / 2 - 0.03, h / 2, 0], [0.06, h, d]),
            part("Back", [0, h / 2, -d / 2 + 0.02], [w, h, 0.04])]
    for i in range(boards):
        y = 0.1 + i * (h - 0.2) / max(1, boards - 1)
        kids.append(part(f"Board{i}", [0, y, 0], [w - 0.1, 0.05, d]))
    return obj(name, pos, [0, yaw, 0], comps=[nav_source([w, h, d], [0, h / 2, 0])], kids=kids)


def work_table(name, pos, *, w, d, h, texture="floorWoodDark"):
    """A heavy table whose top alone collides (what lies under it can be seen); Morva walks
    round its footprint."""
    kids = [obj("Top", [0, h - 0.05, 0], comps=[kit.mesh("box", [w, 0.1, d], texture=texture,
                                                          tiling=[2, 1]),
                                                 box_collider([w, 0.1, d])])]
    for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        kids.append(visual(f"Leg{i}", [sx * (w / 2 - 0.12), (h - 0.1) / 2, sz * (d / 2 - 0.12)],
                           size=[0.14, h - 0.1, 0.14], texture=texture))
    kids.append(visual("Stretcher", [0, 0.2, 0], size=[w - 0.3, 0.08, 0.1], texture=texture))
    return obj(name, pos, comps=[nav_source([w, h, d], [0, h / 2, 0])], kids=kids)


# --- clips of the cellar's own devices


def _turn_keys(length, axis, degrees, steps):
    keys = []
    for i in range(steps + 1):
        t = length * i / steps
        v = [0.0, 0.0, 0.0]
        v[axis] = degrees * i / steps
        keys.append([kit.r(t)] + kit.vec(v))
    return keys


def add_clips():
    # The guillotine: the blade falls in a quarter second, rests on the block and is wound
    # back up; the lever is pulled down and springs back.
    drop = 1.9
    kit.add_clip({"name": "giljotinOn", "length": 1.6, "wrap": "once", "curves": [
        {"path": "BladeFrame/Blade", "property": "localPosition",
         "keys": [[0, 0, 0, 0], [0.25, 0, -drop, 0], [0.9, 0, -drop, 0], [1.6, 0, 0, 0]]},
        {"path": "giljotinSpak/Handle", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [0.15, 55, 0, 0], [1.2, 55, 0, 0], [1.6, 0, 0, 0]]}]})
    # Fuse-box screws turn out of the plate (the screw's axis is its frame's z).
    for name in ("Screw1Open", "Screw2Open"):
        kit.add_clip({"name": name, "length": 0.8, "wrap": "once", "curves": [
            {"path": "", "property": "localRotation", "keys": _turn_keys(0.8, 2, 720, 8)},
            {"path": "", "property": "localPosition",
             "keys": [[0, 0, 0, 0], [0.8, 0, 0, -0.08]]}]})
    # The steel door's lock: the bolt slides out of the door, the latch drops.
    kit.add_clip(kit.move_clip("skjutPlatta", (-0.32, 0, 0), 0.8))
    kit.add_clip(kit.hinge_clip("skjutPlattaDel1", 0, 0.8))
    kit.CLIPS["skjutPlattaDel1"]["curves"][0]["keys"] = [[0, 0, 0, 0], [0.5, 0, 0, 80],
                                                          [0.8, 0, 0, 90]]
    # The extreme-lock lever in the boiler room: thrown from up to down; as it comes down it
    # starts the generator.
    kit.add_clip({"name": "Spak", "length": 0.7, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [0.5, 100, 0, 0], [0.7, 95, 0, 0]]}],
        "events": [{"time": 0.5, "operation": "startGen"}]})
    # The prison door: it rests open (turned -95 on its hinge) when the house loads.
    kit.add_clip(kit.hinge_clip("prisondoorClose", 0, 1.0, start=-95))
    kit.add_clip(kit.hinge_clip("prisondoorOpen", -95, 1.0))
    kit.add_clip({"name": "prisondoorLocked", "length": 0.5, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [0.08, 0, -2.5, 0], [0.16, 0, 0, 0], [0.28, 0, -1.8, 0],
                  [0.36, 0, 0, 0], [0.5, 0, 0, 0]]}]})
    # A hinge pin is worked up out of its knuckle.
    kit.add_clip({"name": "sprintAnim", "length": 1.0, "wrap": "once", "curves": [
        {"path": "", "property": "localPosition",
         "keys": [[0, 0, 0, 0], [0.6, 0, 0.25, 0], [1.0, 0, 0.32, 0]]},
        {"path": "", "property": "localRotation", "keys": _turn_keys(1.0, 1, 300, 4)}]})
    # Rats: a sniffing head at rest, a scurrying bob on the run.
    kit.add_clip({"name": "RatIdle", "length": 1.6, "wrap": "loop", "curves": [
        {"path": "Head", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [0.3, -12, 8, 0], [0.6, 0, 0, 0], [1.0, -8, -10, 0],
                  [1.6, 0, 0, 0]]}]})
    kit.add_clip({"name": "RatRun", "length": 0.24, "wrap": "loop", "curves": [
        {"path": "Body", "property": "localPosition",
         "keys": [[0, 0, 0.16, 0], [0.12, 0, 0.21, 0], [0.24, 0, 0.16, 0]]},
        {"path": "Tail", "property": "localRotation",
         "keys": [[0, 80, 18, 0], [0.12, 80, -18, 0], [0.24, 80, 18, 0]]}]})
    # The bats burst out of the stairwell and up toward the cellar door.
    kit.add_clip({"name": "CellarBatsFly", "length": 3.0, "wrap": "once", "curves": [
        {"path": "", "property": "localPosition",
         "keys": [[0, 0, 0, 0], [0.6, 0.4, 1.6, -1.5], [1.6, -0.3, 3.2, -4.0],
                  [3.0, 0.2, 5.5, -8.5]]}]})
    for i in range(6):
        kit.add_clip({"name": f"CellarBatFlap{i}", "length": 0.18 + 0.02 * i, "wrap": "loop",
                      "curves": [
                          {"path": "WingL", "property": "localRotation",
                           "keys": [[0, 0, 0, 40], [0.09 + 0.01 * i, 0, 0, -30],
                                    [0.18 + 0.02 * i, 0, 0, 40]]},
                          {"path": "WingR", "property": "localRotation",
                           "keys": [[0, 0, 0, -40], [0.09 + 0.01 * i, 0, 0, 30],
                                    [0.18 + 0.02 * i, 0, 0, -40]]}]})


# --- the rooms


def outer_walls():
    """The cellar's four walls against the earth."""
    return room("CellarOuterWalls", [
        cwall("CellarWallSouth", (0, 0), (24, 0), STONE),
        cwall("CellarWallNorth", (24, 20), (0, 20), STONE),
        cwall("CellarWallWest", (0, 20), (0, 0), STONE),
        cwall("CellarWallEast", (24, 0), (24, 20), STONE),
    ])


def guillotine():
    """The guillotine at (4, -4.5, 4): two uprights in the plane z = 4 with the blade between
    them, the lunette block where a head (or a melon) goes, the plank bed running south, a
    basket on the north side, and the lever at (6.5, -4.5, 2). The object carries the clip
    and the volume the falling blade passes through."""
    gx, gz = 4.0, 4.0
    wood = "floorWoodDark"
    blade_top = 3.0  # the blade's lower edge at rest, above the floor
    kids = [
        visual("UprightW", [-0.65, 1.95, 0], size=[0.16, 3.9, 0.22], texture=wood),
        visual("UprightE", [0.65, 1.95, 0], size=[0.16, 3.9, 0.22], texture=wood),
        visual("Crossbar", [0, 3.95, 0], size=[1.6, 0.2, 0.3], texture=wood),
        visual("Foot", [0, 0.1, 0], size=[1.8, 0.2, 0.7], texture=wood),
        visual("Lunette", [0, 0.72, 0], size=[1.14, 0.36, 0.22], texture=wood, shade=0.3),
        visual("Bed", [0, 0.82, -1.45], size=[0.7, 0.12, 2.6], texture=wood),
        visual("BedLegs", [0, 0.38, -1.45], size=[0.55, 0.76, 2.3], texture=wood, shade=0.5),
        visual("Basket", [0, 0.35, 0.55], "cylinder", radius=0.3, height=0.7,
               texture="roughBeams", color=[0.55, 0.45, 0.3]),
        visual("Stain", [0, 0.01, 0.35], size=[1.1, 0.01, 0.9], color=[0.25, 0.03, 0.02, 1]),
        obj("BladeFrame", [0, blade_top, 0], kids=[
            obj("Blade", [0, 0, 0], tag="giljotinklinga",
                comps=[box_collider([1.1, 0.7, 0.06], [0, 0.3, 0]),
                       body(20, kinematic=True, gravity=False)],
                kids=[visual("Steel", [0, 0.3, 0], size=[1.1, 0.5, 0.04],
                             texture="steelPlate", color=[0.75, 0.75, 0.78]),
                      visual("Weight", [0, 0.65, 0], size=[1.12, 0.25, 0.12],
                             texture="rustyMetal")])]),
        # The cut area on top of the lunette, where the melon is laid.
        solid("giljoCutArea", [0, 0.95, 0.02], [0.9, 0.1, 0.3], tag="giljocutarea",
              texture="roughBeams", color=[0.5, 0.35, 0.25], nav=None),
        obj("melonInPlace", [0, 1.16, 0.02], active=False, kids=[
            visual("Melon", [0, 0, 0], "sphere", radius=0.2, color=[0.25, 0.45, 0.15, 1])]),
        obj("deladMelon", [0, 1.06, 0.02], active=False, kids=[
            visual("HalfW", [-0.18, 0, 0], "sphere", radius=0.18, color=[0.8, 0.22, 0.18, 1]),
            visual("HalfE", [0.2, 0, 0.05], "sphere", radius=0.18, color=[0.25, 0.45, 0.15, 1])]),
        obj("keyShow", [0, 1.08, 0.02], active=False, kids=[
            visual("Core", [0, 0, 0], "sphere", radius=0.09, color=[0.85, 0.75, 0.45, 1])]),
        # The lever, pulled by the player; its handle turns in the clip.
        obj("giljotinSpak", [6.5 - gx, 0, 2.0 - gz], tag="giljotinspak",
            comps=[box_collider([0.5, 1.9, 0.5], [0, 0.95, 0])],
            kids=[visual("Post", [0, 0.6, 0], size=[0.25, 1.2, 0.25], texture="rustyMetal"),
                  obj("Handle", [0, 1.15, 0], kids=[
                      visual("Rod", [0, 0.4, 0], "cylinder", radius=0.04, height=0.8,
                             texture="rustyMetal"),
                      visual("Grip", [0, 0.82, 0], "sphere", radius=0.08,
                             color=[0.12, 0.1, 0.08, 1])]),
                  visual("Chain", [-1.2, 2.4, 0.9], size=[0.03, 0.03, 3.2], rot=[0, 0, 0],
                         color=[0.2, 0.2, 0.2, 1])]),
    ]
    return obj("giljotin", [gx, Y, gz],
               comps=[kit.animation(["giljotinOn"]),
                      # The blade passes this volume at the bottom of its fall.
                      box_collider([1.0, 0.45, 0.5], [0, 1.15, 0], trigger=True),
                      # The frame blocks; the bed's length is furniture too.
                      nav_source([1.8, 4.0, 3.4], [0, 2.0, -1.15])],
               kids=[obj("GiljotinUprightWCollider", [-0.72, 2.0, 0],
                         comps=[box_collider([0.36, 4.0, 0.3])]),
                     obj("GiljotinUprightECollider", [0.72, 2.0, 0],
                         comps=[box_collider([0.36, 4.0, 0.3])]),
                     obj("GiljotinCrossbarCollider", [0, 3.95, 0],
                         comps=[box_collider([1.8, 0.2, 0.3])]),
                     obj("GiljotinFootCollider", [0, 0.45, 0],
                         comps=[box_collider([1.2, 0.9, 0.3])]),
                     obj("GiljotinBedCollider", [0, 0.45, -1.45],
                         comps=[box_collider([0.75, 0.9, 2.6])])] + kids)


def c1_guillotine_room():
    kit.place("cellarRoomGuillotine", (4.0, Y, 7.0))
    return room("C1GuillotineRoom", [
        floor(0, 8, 0, 9.5, CONCRETE),
        ceiling(0, 8, 0, 9.5),
        beam("C1Beam1", 0, 8, 3.0), beam("C1Beam2", 0, 8, 6.5),
        cwall("C1C6Wall", (0, 9.5), (8, 9.5), STONE, PRISON,
              openings=[kit.door_gap(5.5)]),
        guillotine(),
        door("C1ToC6Door", (6.3, 9.5), "x", +1, tag="innerdoorClosed",
             clips=["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"]),
        # The crawl hole to the workshop: being in it hides the player.
        trigger_between("crawlHoleTriggerCellar", 7, 9, Y, Y + HOLE_H, 6.0, 6.0 + HOLE_W),
        props.crate("C1Crate", at(1.0, 0, 8.6), 10, size=(1.2, 0.9, 1.0)),
        tinted(props.barrel("C1Barrel", at(0.8, 0, 0.8)), RUST),
        visual("C1Chains", at(0.2, 2.6, 5.0), size=[0.05, 1.6, 0.05], color=[0.2, 0.2, 0.2, 1]),
        visual("C1Shackles", at(0.15, 1.8, 5.0), size=[0.08, 0.12, 0.5], texture="rustyMetal"),
        bulb("C1Bulb", at(4.0, 3.4, 5.5), intensity=1.3),
        kit.spot("Nav12", at(3.5, 0, 5)),
    ])


def workbench():
    """The bench along the workshop's south wall, x 8.6..11.4: a thick top, a cupboard base
    and, between them, the drawer loda12 (its front faces north)."""
    x0, x1, z0, z1 = 8.6, 11.4, 0.1, 1.1
    cx, cz, w, d = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    wood = "floorWoodDark"
    drawer = kit.slider("loda12", at(10.0, 0.8, 0.6), 180, [0.8, 0.22, 0.9], tag="loda1Closed",
                        clips=["Loda1Open", "Loda1Close"], texture="woodPanel",
                        kids=[visual("Pull", [0, 0, 0.47], size=[0.25, 0.05, 0.05],
                                     texture="brassMetal")])
    return group("WorkshopBench", [
        solid("WorkshopBenchTop", at(cx, 1.025, cz), [w, 0.15, d], texture=wood, tiling=[2, 1]),
        solid("WorkshopBenchBase", at(cx, 0.33, cz), [w, 0.66, d], texture="woodPanel",
              shade=0.4),
        visual("WorkshopBenchBack", at(cx, 0.8, z0 + 0.04), size=[w, 0.3, 0.08], texture=wood),
        visual("WorkshopBenchSideW", at(x0 + 0.04, 0.8, cz), size=[0.08, 0.3, d], texture=wood),
        visual("WorkshopBenchSideE", at(x1 - 0.04, 0.8, cz), size=[0.08, 0.3, d], texture=wood),
        visual("Vise", at(11.0, 1.2, 0.9), size=[0.3, 0.22, 0.35], texture="rustyMetal"),
        visual("OilCan", at(9.0, 1.22, 0.6), "cylinder", radius=0.1, height=0.25,
               color=[0.55, 0.12, 0.08, 1]),
        drawer,
    ])


def tool_rack():
    """A pegboard of tools on the workshop's west wall beside the door to the guillotine room
    (z 0.25..2.0), its hook row 1.5 m up."""
    x = 8.13
    return group("ToolRack", [
        visual("Pegboard", at(x, 1.9, 1.12), size=[0.04, 1.4, 1.75], texture="woodPanel",
               color=[0.75, 0.62, 0.45]),
        visual("RackHookRail", at(x + 0.05, 1.55, 1.12), size=[0.06, 0.05, 1.7],
               texture="brassMetal"),
        visual("RackSaw", at(x + 0.04, 2.2, 0.75), size=[0.02, 0.3, 0.7], texture="steelPlate"),
        visual("RackSawGrip", at(x + 0.05, 2.2, 1.15), size=[0.05, 0.2, 0.18],
               color=[0.35, 0.2, 0.1, 1]),
        visual("RackPliers", at(x + 0.05, 1.95, 1.5), size=[0.03, 0.5, 0.08],
               texture="rustyMetal"),
        visual("RackSpanner", at(x + 0.05, 2.05, 0.45), size=[0.02, 0.6, 0.07],
               texture="steelPlate"),
    ])


def fuse_box():
    """The fuse box on the workshop's north wall at (14, -3.0, 9.3): the plate held by two
    screws, and behind it the blue cable that keeps the exit door's second lamp red."""
    x, y, zw = 14.0, 1.5, 9.4  # zw: the wall's face
    screws = []
    for i, dx in ((1, -0.33), (2, 0.33)):
        screws.append(obj(f"Screw{i}Frame", [dx, 0.42, -0.035], kids=[
            obj(f"screw{i}", [0, 0, 0], tag=f"screw{i}",
                comps=[kit.animation([f"Screw{i}Open"]),
                       box_collider([0.1, 0.1, 0.06])],
                kids=[visual("Head", [0, 0, 0], "cylinder", radius=0.04, height=0.04,
                             rot=[90, 0, 0], texture="brassMetal")])]))
    plate = obj("skruvPlatta", at(x, y, zw - 0.27),
                comps=[kit.mesh("box", [0.9, 1.05, 0.03], texture="steelPlate",
                                color=[0.6, 0.62, 0.6]),
                       box_collider([0.9, 1.05, 0.04]), body(3, kinematic=True)],
                kids=screws + [visual("Warning", [0, 0.05, -0.02], size=[0.3, 0.3, 0.005],
                                      color=[0.85, 0.7, 0.1, 1])])
    return group("FuseBox", [
        visual("FuseBoxCase", at(x, y, zw - 0.12), size=[1.0, 1.15, 0.24], texture="rustyMetal",
               shade=0.2),
        visual("FuseBoxInside", at(x, y, zw - 0.015), size=[0.85, 1.0, 0.02],
               color=[0.15, 0.14, 0.12, 1]),
        visual("FuseBoxConduit", at(x, 2.9, zw - 0.08), "cylinder", radius=0.05, height=1.8,
               texture="rustyMetal"),
        obj("bluekabelcellar", at(x, y, zw - 0.1), tag="bluekabelcellar",
            comps=[box_collider([0.12, 0.8, 0.08])],
            kids=[visual("Wire", [0, 0, 0], "cylinder", radius=0.025, height=0.8,
                         color=[0.1, 0.25, 0.85, 1])]),
        obj("avklipptKabelCellar", at(x, y, zw - 0.1), active=False, kids=[
            visual("WireTop", [0, 0.25, 0], "cylinder", radius=0.025, height=0.3,
                   color=[0.1, 0.25, 0.85, 1]),
            visual("WireBottom", [0.03, -0.3, -0.02], "cylinder", radius=0.025, height=0.2,
                   rot=[0, 0, 12], color=[0.1, 0.25, 0.85, 1])]),
        plate,
    ])


def workshop_shelf():
    """The shelf against the workshop's east wall, z 0.4..3.0, its middle board 1.3 m up where
    the candlestick and the two bottles stand."""
    kids = []
    candle = props.candlestick("LjusstakeCellar", at(15.5, 1.3, 1.0), static=False)
    candle["components"].append(kit.capsule_collider(0.05, 0.66, [0, 0.33, 0]))
    candle["children"].append(noise_trigger([0, 0.62, 0], [0.2, 0.12, 0.2]))
    kids.append(candle)
    kids.append(point("LjusstakeCellarPos", at(15.5, 1.3, 1.0)))
    for i, z in ((1, 2.35), (2, 2.65)):
        kids.append(obj(f"cellarBottle{i}", at(15.6, 1.3, z),
                        comps=[box_collider([0.16, 0.6, 0.16], [0, 0.3, 0]), body(0.6)],
                        kids=[see_through(visual("Glass", [0, 0.2, 0], "cylinder", radius=0.075,
                                                 height=0.4, color=[0.2, 0.45, 0.25, 0.7])),
                              see_through(visual("Neck", [0, 0.5, 0], "cylinder", radius=0.03,
                                                 height=0.2, color=[0.2, 0.45, 0.25, 0.7])),
                              noise_trigger([0, 0.3, 0], [0.22, 0.66, 0.22])]))
    return group("WorkshopShelf", [
        open_shelf("WorkshopShelfFrame", at(15.9, 0, 1.7), -90, w=2.6, d=0.9, h=2.55, boards=3),
        visual("ShelfPaintTins", at(15.9, 0.15, 2.6), "cylinder", radius=0.15, height=0.3,
               texture="rustyMetal"),
        visual("ShelfRope", at(15.9, 2.52, 1.0), "cylinder", radius=0.2, height=0.14,
               color=[0.55, 0.45, 0.3, 1]),
    ] + kids)


def c2_workshop():
    kit.place("cellarRoomWorkshop", (12.0, Y, 3.0))
    kit.place("ch2", (8.0, Y, 6.8))
    # The work table stands a little north of the waypoint so she reaches it.
    table = work_table("WorkTable", at(12.0, 0, 5.55), w=2.6, d=1.4, h=0.8)
    return room("C2Workshop", [
        floor(8, 16.5, 0, 9.5, CONCRETE),
        ceiling(8, 16.5, 0, 9.5),
        beam("C2Beam1", 8, 16.5, 2.5), beam("C2Beam2", 8, 16.5, 7.0),
        cwall("C1C2Wall", (8, 0), (8, 9.5), CONCRETE, STONE,
              openings=[kit.door_gap(2.0), (6.0, HOLE_W, 0.0, HOLE_H)]),
        cwall("C2C5Wall", (8, 9.5), (16.5, 9.5), CONCRETE, STONE,
              openings=[kit.door_gap(4.0)]),
        cwall("C2S2Wall", (16.5, 0), (16.5, 9.5), STONE, CONCRETE),
        door("C2ToC1Door", (8.0, 2.8), "z", +1, tag="innerdoorClosed",
             clips=["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"]),
        door("C2ToC5Door", (12.8, 9.5), "x", +1, tag="innerdoorClosed",
             clips=["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"]),
        table,
        visual("WorkTableVise", at(13.0, 0.9, 5.0), size=[0.3, 0.2, 0.3], texture="rustyMetal"),
        trigger_between("DeliverShotgunParts", 10.3, 13.7, Y, Y + 2.5, 4.0, 7.2),
        workbench(),
        tool_rack(),
        fuse_box(),
        workshop_shelf(),
        tinted(props.barrel("C2Barrel", at(9.0, 0, 8.7), radius=0.4, h=1.1), RUST),
        props.crate("C2Crate", at(15.6, 0, 8.5), 0, size=(1.2, 0.8, 1.2)),
        bulb("C2Bulb1", at(12.0, 3.4, 3.5), intensity=1.4),
        bulb("C2Bulb2", at(12.5, 3.4, 7.5), intensity=0.9, range_=6.5),
        kit.spot("Nav10", at(12, 0, 4.5)),
        kit.spot("MorvaStartPos", at(11, 0, 3)),
    ])


def cellar_stairs():
    """S2: the ramp from the stair hall (z 2.5, y 0) down to the corridor (z 9.5), the bats
    that burst out when the player first comes down, and the volumes at its foot."""
    kit.place("s2Foot", (17.75, Y, 9.5))
    bats = []
    for i in range(6):
        dx, dy, dz = ((i * 0.37) % 1.2 - 0.6, 0.3 * (i % 3), 0.35 * i - 0.9)
        bats.append(obj(f"CellarBat{i}", [dx, dy, dz], comps=[
            kit.animation([f"CellarBatFlap{i}"], default=f"CellarBatFlap{i}", auto=True)],
            kids=[visual("Body", [0, 0, 0], "sphere", radius=0.09, color=[0.06, 0.05, 0.05, 1]),
                  obj("WingL", [-0.05, 0, 0], kids=[
                      visual("Skin", [-0.2, 0, 0], size=[0.4, 0.02, 0.22],
                             color=[0.1, 0.08, 0.08, 1])]),
                  obj("WingR", [0.05, 0, 0], kids=[
                      visual("Skin", [0.2, 0, 0], size=[0.4, 0.02, 0.22],
                             color=[0.1, 0.08, 0.08, 1])])]))
    return room("S2CellarStairs", [
        *kit.ramp(16.5, 19.0, 9.5, 2.5, CEL, 0.0, texture="cellarConcrete"),
        cwall("S2C4Wall", (19, 0), (19, 9.5), CONCRETE, STONE),
        cwall("S2UnderWall", (16.5, 2.5), (19, 2.5), STONE),
        obj("cellarBats", at(17.75, 1.2, 10.2), active=False,
            comps=[kit.animation(["CellarBatsFly"], default="CellarBatsFly", auto=True),
                   comp("AudioSource", clip="batsFlap", volume=0.9, loop=False,
                        playOnAwake=True, spatialBlend=1.0, minDistance=2.0, maxDistance=20.0)],
            kids=bats),
        # The first step down into the cellar lets the bats out once.
        trigger_between("resetFloorTrigger", 16.6, 18.9, Y, Y + 2.8, 9.4, 10.9),
        # House ambience gives way to the cellar's at the foot of the stairs.
        trigger_between("fadeBGsoundsCellar", 16.6, 18.9, Y + 0.5, Y + 3.5, 8.0, 9.4),
        bulb("S2Bulb", at(17.75, 3.6, 8.9), intensity=0.9, range_=6.5),
    ])


def boiler_room():
    """C4 behind the steel door: the boiler, the generator, the extreme-lock lever on the
    south wall and the shelf where the car battery waits."""
    lever = obj("SpakFrame", at(22.0, 1.6, 0.14), kids=[
        visual("SpakPlate", [0, 0, 0], size=[0.5, 0.7, 0.06], texture="steelPlate"),
        obj("spak", [0, 0.1, 0.05], tag="spak",
            comps=[kit.animation(["Spak"]), box_collider([0.3, 0.7, 0.3], [0, 0.3, 0.12])],
            kids=[visual("Rod", [0, 0.3, 0.08], "cylinder", radius=0.035, height=0.6,
                         texture="rustyMetal"),
                  visual("Knob", [0, 0.62, 0.08], "sphere", radius=0.07,
                         color=[0.6, 0.08, 0.05, 1])])])
    return room("C4BoilerRoom", [
        floor(19, 24, 0, 9.5, "garageConcrete"),
        ceiling(19, 24, 0, 9.5),
        cwall("C4C5Wall", (19, 9.5), (24, 9.5), CONCRETE, STONE,
              openings=[kit.door_gap(2.1)]),
        door("steelDoor", (21.9, 9.5), "x", -1, tag="steeldoorLocked",
             clips=["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"],
             texture="steelPlate", color=[0.55, 0.57, 0.58]),
        lever,
        # Boiler: a riveted drum with its flue up into the slab.
        obj("Boiler", at(23.0, 0, 5.5),
                          comps=[box_collider([1.5, 3.0, 1.5], [0, 1.5, 0]),
                                 nav_source([1.5, 3.0, 1.5], [0, 1.5, 0])],
                          kids=[visual("Drum", [0, 1.5, 0], "cylinder", radius=0.72, height=3.0,
                                       texture="rustyMetal"),
                                visual("Door", [-0.72, 0.9, 0], size=[0.06, 0.5, 0.5],
                                       color=[0.1, 0.08, 0.07, 1]),
                                visual("Flue", [0, 3.45, 0], "cylinder", radius=0.18,
                                       height=0.9, texture="rustyMetal")]),
        pipe("BoilerPipe1", at(22.3, 2.6, 5.5), at(19.2, 2.6, 5.5)),
        pipe("BoilerPipe2", at(19.25, 2.6, 5.5), at(19.25, 2.6, 0.2)),
        # Generator: an engine block on skids with its tank and exhaust.
        obj("GeneratorModel", at(20.6, 0, 4.2),
            comps=[box_collider([1.2, 1.3, 2.0], [0, 0.65, 0]),
                   nav_source([1.2, 1.3, 2.0], [0, 0.65, 0])],
            kids=[visual("Skids", [0, 0.08, 0], size=[1.2, 0.16, 2.0], texture="rustyMetal"),
                  visual("Engine", [0, 0.6, -0.3], size=[0.9, 0.8, 1.1], texture="steelPlate",
                         color=[0.3, 0.4, 0.3]),
                  visual("Tank", [0, 0.95, 0.6], "cylinder", radius=0.3, height=0.9,
                         rot=[90, 0, 0], color=[0.6, 0.15, 0.08, 1]),
                  visual("Exhaust", [0.3, 1.6, -0.6], "cylinder", radius=0.06, height=1.2,
                         texture="rustyMetal")]),
        open_shelf("BoilerShelf", at(23.4, 0, 3.0), -90, w=2.0, d=1.0, h=1.9, boards=3),
        bulb("C4Bulb", at(21.5, 3.4, 4.5), intensity=1.2, range_=8),
    ])


def sliding_door_and_niche():
    """The corridor's north wall hides a pocket x 14.16..18.46 behind it; the iron panel runs
    in it along z 13.2 and covers the niche x 18.46..22.76 when it stands closed. Standing on
    the pressure plate at (19.5, -4.5, 11.5) slides it into the pocket."""
    panel = obj("slideDoor", [SLIDE_CLOSED_X, Y, SLIDE_Z],
                comps=[box_collider([4.3, 3.2, 0.15], [0, 1.6, 0]),
                       body(200, kinematic=True, gravity=False),
                       comp("AudioSource", clip="stoneSlide", loop=True, playOnAwake=False,
                            volume=0.9, spatialBlend=1.0, minDistance=1.0, maxDistance=18.0)],
                kids=[visual("Panel", [0, 1.6, 0], size=[4.3, 3.2, 0.14], texture="rustyMetal",
                             tiling=[2, 1.5], shade=0.25),
                      visual("RibLow", [0, 0.5, -0.08], size=[4.2, 0.12, 0.03],
                             texture="steelPlate"),
                      visual("RibHigh", [0, 2.7, -0.08], size=[4.2, 0.12, 0.03],
                             texture="steelPlate")])
    kit.place("doorSlide", (SLIDE_CLOSED_X, Y, SLIDE_Z))
    kit.place("doorSlideOpen", (SLIDE_OPEN_X, Y, SLIDE_Z))
    kit.place("cellarNiche", (20.61, Y, 14.2))
    plate = obj("tryckplatta", at(19.5, 0, 11.5),
                comps=[box_collider([1.2, 1.0, 1.2], [0, 0.5, 0], trigger=True),
                       comp("AudioSource", clip="lockClick", loop=False, playOnAwake=False,
                            volume=1.0, spatialBlend=1.0, minDistance=1.0, maxDistance=15.0)],
                kids=[visual("Plate", [0, 0.015, 0], size=[1.2, 0.03, 1.2], texture="steelPlate",
                             color=[0.7, 0.7, 0.68]),
                      visual("Rim", [0, 0.008, 0], size=[1.36, 0.016, 1.36],
                             texture="rustyMetal"),
                      point("standOnPlatta", [0, 0, 0])])
    kit.place("tryckplatta", (19.5, Y, 11.5))
    return group("SlidingDoor", [
        panel,
        plate,
        # The pocket's back skin and its west end.
        solid("PocketBack", at(16.26, HEIGHT / 2, 13.35), [4.4, HEIGHT, 0.1], texture=STONE),
        solid("PocketEnd", at(14.05, HEIGHT / 2, 13.2), [0.1, HEIGHT, 0.3], texture=STONE),
        # The niche behind the panel.
        floor(18.46, 22.76, 13, 15, STONE),
        ceiling(18.46, 22.76, 13, 15),
        solid("NicheWallW", at(18.46, HEIGHT / 2, 14.15), [0.2, HEIGHT, 1.7], texture=STONE),
        solid("NicheWallE", at(22.86, HEIGHT / 2, 14.05), [0.2, HEIGHT, 1.9], texture=STONE),
        visual("NicheLedge", at(20.6, 1.0, 14.6), size=[3.8, 0.1, 0.6], texture="roughBeams"),
    ])


def cardboard_box(name, pos, yaw=0):
    size = [0.8, 0.65, 0.7]
    return obj(name, pos, [0, yaw, 0],
               comps=[box_collider(size, [0, size[1] / 2, 0]), body(1.5)],
               kids=[visual("Box", [0, size[1] / 2, 0], size=size,
                            color=[0.62, 0.48, 0.3, 1], shade=0.3),
                     visual("Tape", [0, size[1] + 0.002, 0], size=[0.12, 0.004, size[2]],
                            color=[0.75, 0.68, 0.5, 1]),
                     noise_trigger([0, 0.02, 0], [size[0] + 0.04, 0.12, size[2] + 0.04])])


def hanging_corpse():
    """The nightmare's corpse hanging from a beam in the corridor."""
    skin = [0.55, 0.5, 0.45, 1]
    cloth = [0.28, 0.26, 0.24, 1]
    return obj("bloodHanging", at(15.6, 0, 11.9), [0, 30, 0], active=False, kids=[
        visual("Rope", [0, 3.7, 0], "cylinder", radius=0.02, height=1.0,
               color=[0.5, 0.42, 0.3, 1]),
        visual("Head", [0, 3.05, 0.03], "sphere", radius=0.17, color=skin),
        visual("Torso", [0, 2.35, 0], "capsule", radius=0.24, height=1.1, color=cloth),
        visual("ArmL", [-0.3, 2.3, 0], "capsule", radius=0.07, height=0.9, color=cloth),
        visual("ArmR", [0.3, 2.3, 0], "capsule", radius=0.07, height=0.9, color=cloth),
        visual("LegL", [-0.1, 1.35, 0], "capsule", radius=0.09, height=1.0, color=cloth),
        visual("LegR", [0.12, 1.3, 0.05], "capsule", radius=0.09, height=1.0, color=cloth),
        visual("Pool", [0, 0.01, 0], "cylinder", radius=0.55, height=0.01,
               color=[0.3, 0.02, 0.02, 1]),
    ])


def rat(name, tag, pos, yaw):
    fur = [0.3, 0.26, 0.22, 1]
    return obj(name, pos, [0, yaw, 0], tag=tag, comps=[
        comp("NavMeshAgent", speed=4.5, angularSpeed=540.0, acceleration=12.0,
             stoppingDistance=0.2, radius=0.25, height=0.4),
        comp("Animator", states=["Idle", "Run"], clips=["RatIdle", "RatRun"],
             defaultState="Idle"),
        box_collider([0.35, 0.35, 0.8], [0, 0.18, 0]),
        body(0.5, kinematic=True, gravity=False),
        comp("AudioSource", clip="ratSqueak", loop=False, playOnAwake=False, volume=0.8,
             spatialBlend=1.0, minDistance=0.5, maxDistance=10.0),
    ], kids=[
        obj("Body", [0, 0.16, 0], kids=[
            visual("Fur", [0, 0, 0], "capsule", radius=0.14, height=0.6, rot=[90, 0, 0],
                   color=fur)]),
        obj("Head", [0, 0.18, 0.3], kids=[
            visual("Snout", [0, 0, 0.1], "cone", radius=0.09, height=0.22, rot=[90, 0, 0],
                   color=fur),
            visual("EarL", [-0.07, 0.09, 0], "sphere", radius=0.04, color=[0.6, 0.45, 0.42, 1]),
            visual("EarR", [0.07, 0.09, 0], "sphere", radius=0.04, color=[0.6, 0.45, 0.42, 1]),
            # Beady eyes that glint in the dark, and the pink nose.
            visual("EyeL", [-0.055, 0.045, 0.06], "sphere", radius=0.018,
                   color=[0.6, 0.05, 0.03, 1], emission=1.2),
            visual("EyeR", [0.055, 0.045, 0.06], "sphere", radius=0.018,
                   color=[0.6, 0.05, 0.03, 1], emission=1.2),
            visual("Nose", [0, 0, 0.215], "sphere", radius=0.02, color=[0.8, 0.5, 0.5, 1])]),
        obj("Feet", [0, 0.03, 0], kids=[
            visual(f"Foot{i}", [x, 0, z], size=[0.06, 0.05, 0.09], color=[0.65, 0.48, 0.45, 1])
            for i, (x, z) in enumerate([(-0.1, 0.18), (0.1, 0.18), (-0.11, -0.16),
                                        (0.11, -0.16)])]),
        obj("Tail", [0, 0.12, -0.3], [80, 0, 0], kids=[
            visual("Strand", [0, 0.3, 0], "cylinder", radius=0.02, height=0.6,
                   color=[0.7, 0.52, 0.5, 1])]),
        trigger_between("ratBite", -0.35, 0.35, 0, 0.6, -0.45, 0.6),
        point(name + "NoisePoint", [0, 0.3, 0]),
    ])


def c5_corridor():
    kit.place("cellarRoomCorridor", (13.0, Y, 11.2))
    return room("C5Corridor", [
        floor(8, 24, 9.5, 13, "cellarFlagstones", color=(1, 1, 1)),
        ceiling(8, 24, 9.5, 13),
        beam("C5Beam", 8, 24, 11.9),
        pipe("C5Pipe", at(8.2, 3.7, 12.75), at(23.8, 3.7, 12.75), radius=0.06),
        cwall("C5NorthWall", (8, 13), (24, 13), STONE, "roughBeams",
              openings=[kit.door_gap(1.5), kit.door_gap(18.46 - 8, 22.76 - 18.46)]),
        door("C5ToC7Door", (10.3, 13), "x", +1, tag="innerdoorClosed",
             clips=["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"]),
        sliding_door_and_niche(),
        # The lock plate on the steel door's latch side: a bolt across the gap and its latch.
        obj("skjutplatta", at(21.0, 1.5, 9.64), tag="skjutplatta",
            comps=[box_collider([0.5, 0.6, 0.06]), kit.sphere_collider(0.4, trigger=True),
                   comp("AudioSource", clip="lockClick", loop=False, playOnAwake=False,
                        volume=1.0, spatialBlend=1.0, minDistance=1.0, maxDistance=15.0)],
            kids=[visual("Plate", [0, 0, 0], size=[0.5, 0.6, 0.04], texture="steelPlate",
                         color=[0.5, 0.5, 0.5]),
                  obj("lockDel1Frame", [0.1, 0.05, 0.05], kids=[
                      obj("lockDel1", [0, 0, 0], comps=[kit.animation(["skjutPlatta"])],
                          kids=[visual("Bolt", [0, 0, 0], size=[0.55, 0.09, 0.07],
                                       texture="rustyMetal")])]),
                  obj("lockDel2Frame", [-0.12, -0.15, 0.05], kids=[
                      obj("lockDel2", [0, 0, 0], comps=[kit.animation(["skjutPlattaDel1"])],
                          kids=[visual("Latch", [0, -0.08, 0], size=[0.08, 0.2, 0.05],
                                       texture="brassMetal")])])]),
        # Stacked beside the storeroom door, not across it.
        cardboard_box("cellarKartong1", at(8.8, 0, 12.3), 8),
        cardboard_box("cellarKartong2", at(11.85, 0, 12.45), -4),
        hanging_corpse(),
        bulb("C5Bulb1", at(12.0, 3.5, 11.2), intensity=1.1, range_=8),
        bulb("C5Bulb2", at(20.0, 3.5, 11.2), intensity=1.1, range_=8),
        kit.spot("Nav9", at(13, 0, 11.2)),
        kit.spot("MorvaStartPos1", at(22, 0, 11.2)),
    ])


def cell_bars():
    """The cell's barred front along x 4.5 (z 13.1..19.9, the prison door at 15.6..17.4):
    `galler` draws the bars and holds one collider over both barred stretches, switched off
    while the per-bar capsules of `gallerColliders` stand in (rays pass between them)."""
    x = 4.5
    stretches = [(13.1, 15.55), (17.45, 19.9)]
    spacing = 0.32
    bars, capsules = [], []
    n = 0
    for z0, z1 in stretches:
        count = int(round((z1 - z0) / spacing))
        for i in range(count + 1):
            z = z0 + 0.08 + (z1 - z0 - 0.16) * i / count
            bars.append(visual(f"Bar{n}", [x, Y + HEIGHT / 2, z], "cylinder", radius=0.035,
                               height=HEIGHT, texture="rustyMetal"))
            capsules.append(obj(f"BarCollider{n}", [x, Y + HEIGHT / 2, z],
                                layer=LAYER_SEE_THROUGH,
                                comps=[kit.capsule_collider(0.045, HEIGHT)]))
            n += 1
        bars.append(visual(f"RailLow{len(bars)}", [x, Y + 0.3, (z0 + z1) / 2],
                           size=[0.08, 0.08, z1 - z0], texture="rustyMetal"))
        bars.append(visual(f"RailHigh{len(bars)}", [x, Y + 3.7, (z0 + z1) / 2],
                           size=[0.08, 0.08, z1 - z0], texture="rustyMetal"))
    # One collider for both stretches: two boxes as one triangle mesh (the doorway stays open).
    verts, tris = [], []
    for z0, z1 in stretches:
        base = len(verts) // 3
        for cx in (x - 0.06, x + 0.06):
            for cy in (Y, Y + HEIGHT):
                for cz in (z0, z1):
                    verts += [cx, cy, cz]
        # The 8 corners are indexed by (x, y, z) bits: 4x + 2y + z.
        faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4),
                 (1, 5, 7, 3)]
        for a, b, c, d in faces:
            tris += [base + a, base + b, base + c, base + a, base + c, base + d]
    galler = obj("galler", None, layer=LAYER_SEE_THROUGH,
                 comps=[comp("MeshCollider", enabled=False, convex=False,
                             vertices=[kit.r(v) for v in verts], triangles=tris)],
                 kids=bars + [
                     obj(f"GallerNav{i}", [x, Y + HEIGHT / 2, (z0 + z1) / 2],
                         comps=[nav_source([0.12, HEIGHT, z1 - z0])])
                     for i, (z0, z1) in enumerate(stretches)] + [
                     solid("GallerLintel", [x, Y + 3.8, 16.5], [0.12, 0.8, 1.9],
                           texture="rustyMetal", layer=LAYER_SEE_THROUGH)])
    return [galler, obj("gallerColliders", None, kids=capsules)]


def prison_door():
    """The cell door: a barred leaf on hinges at (4.5, 15.6) swinging into the cell; it stands
    open when the house loads. Its two hinge pins can be worked out from inside the cell."""
    w, h = 1.8, 3.35
    bars = [visual(f"DoorBar{i}", [0.15 + i * (w - 0.3) / 4, h / 2, 0], "cylinder",
                   radius=0.035, height=h, texture="rustyMetal") for i in range(5)]
    bars += [visual(f"DoorRail{i}", [w / 2, y, 0], size=[w, 0.09, 0.08], texture="rustyMetal")
             for i, y in enumerate((0.12, h / 2, h - 0.1))]
    bars.append(visual("DoorLock", [w - 0.15, 1.5, 0.06], size=[0.18, 0.3, 0.08],
                       texture="steelPlate"))
    leaf = obj("prisonDoor", [0, 0, 0], [0, -95, 0], comps=[
        kit.animation(["prisondoorOpen", "prisondoorClose", "prisondoorLocked"]),
        comp("MeshCollider", convex=False, size=[w, h, 0.14], center=[w / 2, h / 2, 0]),
        box_collider([w + 0.4, h, 1.6], [w / 2, h / 2, 0], trigger=True),
        body(60, kinematic=True),
        comp("NavMeshObstacle", center=[w / 2, h / 2, 0], size=[w, h, 0.3], carving=False),
        comp("AudioSource", clip="doorRattle", loop=False, playOnAwake=False, volume=1.0,
             spatialBlend=1.0, minDistance=1.0, maxDistance=18.0),
    ], kids=bars)
    pins = []
    for i, y in ((1, 0.45), (2, h - 0.45)):
        pins.append(obj(f"Sprint{i}Frame", [4.42, Y + y, 15.6], kids=[
            obj(f"Sprint{i}", [0, 0, 0],
                comps=[kit.animation(["sprintAnim"]), box_collider([0.1, 0.3, 0.1]),
                       body(0.3, kinematic=True)],
                kids=[visual("Pin", [0, 0, 0], "cylinder", radius=0.025, height=0.32,
                             texture="brassMetal"),
                      visual("Cap", [0, 0.17, 0], "cylinder", radius=0.04, height=0.03,
                             texture="brassMetal")])]))
        pins.append(obj(f"Sparkle{i}", [4.36, Y + y + 0.05, 15.52], kids=[
            visual("Glint", [0, 0, 0], "sphere", radius=0.035, color=[1.0, 0.95, 0.6, 1])],
            comps=[comp("Light", type="point", color=[1.0, 0.9, 0.55, 1], intensity=0.35,
                        range=1.2)]))
        pins.append(visual(f"Knuckle{i}", [4.5, Y + y, 15.6], "cylinder", radius=0.05,
                           height=0.22, texture="rustyMetal"))
    kit.place("doorPrison", (4.5, Y, 16.5))
    return [obj("prisonDoorFrame", [4.5, Y, 15.6], [0, -90, 0], kids=[leaf])] + pins


def security_camera():
    """The camera on the prison block's east wall at (7.7, -3.3, 19.3), turned toward the
    cell, with its blinking lamp and the smashed camera shown once it is hit."""
    x, y, z = 7.7, 1.2, 19.3
    bracket = visual("CameraBracket", at(7.85, y + 0.2, z), size=[0.1, 0.5, 0.1],
                     texture="steelPlate")
    kamera = obj("kamera", at(x, y, z), [0, -120, 0], tag="camera",
                 comps=[box_collider([0.3, 0.3, 0.55])],
                 kids=[visual("Housing", [0, 0, 0], size=[0.28, 0.26, 0.5], texture="steelPlate",
                              color=[0.82, 0.82, 0.8]),
                       visual("Lens", [0, 0, 0.28], "cylinder", radius=0.08, height=0.08,
                              rot=[90, 0, 0], color=[0.05, 0.05, 0.07, 1]),
                       visual("Hood", [0, 0.15, 0.1], size=[0.32, 0.03, 0.6],
                              texture="steelPlate")])
    broken = obj("kameraBroken", at(x, y - 0.25, z), [20, -120, 35], active=False, kids=[
        visual("Housing", [0, 0, 0], size=[0.28, 0.26, 0.5], texture="steelPlate",
               color=[0.5, 0.5, 0.48]),
        visual("Shard", [0.1, -0.2, 0.2], size=[0.12, 0.04, 0.1], color=[0.1, 0.1, 0.12, 1]),
        visual("Wire", [0, 0.25, -0.1], "cylinder", radius=0.015, height=0.45,
               color=[0.1, 0.1, 0.1, 1])])
    lamp = obj("Kameralampa", at(x + 0.02, y + 0.2, z - 0.2),
               comps=[comp("Light", type="point", color=[1.0, 0.1, 0.05, 1], intensity=0.4,
                           range=2.5),
                      comp("AudioSource", clip="click2", loop=False, playOnAwake=False,
                           volume=0.7, spatialBlend=1.0, minDistance=1.0, maxDistance=14.0)],
               kids=[visual("Bulb", [0, 0, 0], "sphere", radius=0.045, color=[0.9, 0.1, 0.05, 1])])
    return [bracket, kamera, broken, lamp]


def noise_maker(name, pos):
    """One of the prison's callers: switched on by the cell's camera, it drops the 0.3 m to
    the floor and calls her there."""
    return obj(name, pos, active=False,
               comps=[kit.sphere_collider(0.1, trigger=True), body(0.2)])


def c6_prison_block():
    kit.place("cellarRoomPrison", (6.3, Y, 11.5))
    kit.place("cellarCell", (2.4, Y, 16.5))
    gate_kids = [visual(f"GateBar{i}", [0, 1.2, -1.15 + i * 0.22], "cylinder", radius=0.03,
                        height=2.4, texture="rustyMetal") for i in range(6)]
    gate_kids += [visual(f"GateRail{i}", [0, y, -0.6], size=[0.06, 0.07, 1.2],
                         texture="rustyMetal") for i, y in enumerate((0.1, 1.2, 2.35))]
    gate_kids.append(noise_trigger([0, 2.3, -0.6], [0.3, 0.25, 1.2]))
    # A loose barred gate leaning on the east wall: it stands on its foot and rests its top
    # on the wall, so a push topples it toward the room.
    gate = obj("GallerDoor", at(7.5, 0, 19.0), [0, 0, -8],
               comps=[box_collider([0.12, 2.45, 1.22], [0, 1.22, -0.6]), body(25)],
               kids=gate_kids)
    cot = group("CellCot", [
        solid("CellCotFrame", at(1.0, 0.35, 18.3), [1.2, 0.7, 2.6], texture="rustyMetal",
              shade=0.5),
        visual("CellCotMattress", at(1.0, 0.76, 18.3), size=[1.1, 0.14, 2.5],
               texture="linenWhite", color=[0.62, 0.58, 0.5]),
        visual("CellCotBlanket", at(1.0, 0.84, 18.8), size=[1.14, 0.04, 1.2],
               texture="bedFabric", color=[0.4, 0.38, 0.35]),
    ])
    noisy = group("PrisonNoiseObjects", [
        noise_maker("noiceObject1", at(6.5, 0.3, 14)),
        noise_maker("noiceObject2", at(4, 0.3, 5)),
        noise_maker("noiceObject3", at(13, 0.3, 11.5)),
        noise_maker("noiceObject4", at(17.7, 0.3, 11)),
    ])
    return room("C6PrisonBlock", [
        floor(0, 8, 9.5, 20, PRISON),
        ceiling(0, 8, 9.5, 20, PRISON),
        cwall("C5C6Wall", (8, 9.5), (8, 13), STONE, PRISON, openings=[kit.door_gap(1.0)]),
        cwall("C6C7Wall", (8, 13), (8, 20), "roughBeams", PRISON),
        cwall("CellSouthWall", (0, 13), (4.6, 13), PRISON),
        door("C6ToC5Door", (8.0, 11.3), "z", -1, tag="innerdoorClosed",
             clips=["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"]),
        *cell_bars(),
        *prison_door(),
        *security_camera(),
        cot,
        visual("CellBucket", at(3.8, 0.3, 13.6), "cylinder", radius=0.22, height=0.6,
               texture="rustyMetal"),
        visual("CellStain", at(2.0, 0.005, 15.5), size=[1.5, 0.01, 1.2],
               color=[0.22, 0.16, 0.1, 1]),
        gate,
        point("GallerDoorPos", at(7.5, 0, 19.0)),
        trigger_between("kameraSeeTrigger", 0.2, 4.4, Y, Y + 3.0, 13.2, 19.8),
        trigger_between("closePrisonDoorSimpleCell", 0.2, 4.4, Y, Y + 3.0, 13.2, 19.8),
        trigger_between("PrisonDoorTrigger", 4.7, 6.9, Y, Y + 3.0, 15.3, 17.7, active=False),
        noisy,
        bulb("C6Bulb1", at(6.2, 3.5, 12.0), intensity=1.1, range_=8),
        bulb("C6Bulb2", at(2.4, 3.5, 16.5), intensity=0.8, range_=6.5, color=(0.9, 0.8, 0.6)),
        kit.spot("Nav11", at(6.3, 0, 15)),
    ])


def house_coffin():
    """The coffin on the storeroom floor, x 12.5..15.5, z 14..15.1, its lid a hand's breadth
    open; lying in it hides the player."""
    x0, x1, z0, z1 = 12.5, 15.5, 14.0, 15.1
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    return group("CellarCoffin", [
        solid("CellarCoffinBox", at(cx, 0.4, cz), [x1 - x0, 0.8, z1 - z0],
              texture="floorWoodDark", shade=0.4),
        # The lid hangs on its far edge (`coffinLock`), so Morva can throw it open.
        obj("coffinLockFrame", at(cx + 0.15, 0.81, cz + 0.12 - 0.575), [0, 4, 0], kids=[
            obj("coffinLock", [0, 0, 0], [0, 0, 0], kids=[
                visual("CellarCoffinLid", [0, 0.05, 0.575], size=[3.05, 0.1, 1.15],
                       texture="floorWoodDark", color=[0.7, 0.6, 0.5]),
                visual("CellarCoffinCross", [0, 0.11, 0.575], size=[0.9, 0.02, 0.12],
                       texture="brassMetal")])]),
        trigger_between("bedTriggerCoffin", x0 - 0.8, x1 + 0.4, Y, Y + 2.8, 13.45, 16.8),
        kit.spot("coffintargetTemp4", at(14, 0, 16.0)),
        kit.body_point("PlayerCoffinPos", at(14, 0, 16.2), 0),
    ])


def c7_storeroom():
    kit.place("cellarRoomStoreroom", (11.0, Y, 16.5))
    kit.place("door6", (16.0, Y, 17.3))
    skull_shelf = open_shelf("SkullShelf", at(12.0, 0, 19.6), 180, w=2.2, d=0.6, h=3.95,
                             boards=3)
    skull = obj("cellarSkull", at(12.0, 2.0, 19.5), [0, 160, 0],
                comps=[kit.sphere_collider(0.16, [0, 0.15, 0]), body(1.0, kinematic=True)],
                kids=[visual("Cranium", [0, 0.17, 0], "sphere", radius=0.16,
                             color=[0.85, 0.8, 0.68, 1]),
                      visual("Jaw", [0, 0.05, 0.06], size=[0.16, 0.08, 0.14],
                             color=[0.8, 0.75, 0.62, 1]),
                      visual("EyeL", [-0.06, 0.18, 0.14], "sphere", radius=0.035,
                             color=[0.05, 0.04, 0.03, 1]),
                      visual("EyeR", [0.06, 0.18, 0.14], "sphere", radius=0.035,
                             color=[0.05, 0.04, 0.03, 1])])
    return room("C7Storeroom", [
        floor(8, 16, 13, 20, "atticPlanks"),
        ceiling(8, 16, 13, 20),
        beam("C7Beam", 8, 16, 16.5),
        cwall("C7C8Wall", (16, 13.4), (16, 20), STONE, "roughBeams",
              openings=[(16.55 - 13.4, SMALL_DOOR_W, 0.0, SMALL_DOOR_H)]),
        kit.hinged("door6", (16.0, Y + 0.01, 17.3 + SMALL_DOOR_W / 2), 90, SMALL_DOOR_W,
                   SMALL_DOOR_H - 0.03, tag="smalldoorClosed",
                   clips=["SmallDoorOpen", "SmallDoorClose", "SmallDoorLocked"],
                   texture="paintedWood", color=[0.45, 0.4, 0.33]),
        house_coffin(),
        skull_shelf,
        skull,
        trigger_between("skullTrigger", 10.6, 13.4, Y, Y + 2.8, 17.6, 19.3),
        see_through(visual("SkullShelfJars", at(11.3, 2.15, 19.55), "cylinder", radius=0.1,
                           height=0.3, color=[0.5, 0.55, 0.3, 0.7])),
        props.crate("C7Crate1", at(9.0, 0, 19.2), 5, size=(1.2, 1.0, 1.0)),
        props.crate("C7Crate2", at(9.1, 1.0, 19.2), -10, size=(0.9, 0.7, 0.8)),
        props.crate("C7Crate3", at(15.2, 0, 19.3), 0, size=(1.0, 0.9, 0.9)),
        tinted(props.barrel("C7Barrel", at(8.75, 0, 13.95), radius=0.4, h=1.1), RUST),
        cardboard_box("cellarKartong3", at(9.0, 0, 17.0), 20),
        bulb("C7Bulb", at(12.0, 3.4, 16.8), intensity=1.1, range_=8, color=(1.0, 0.72, 0.45)),
    ])


def c8_flooded_room():
    """Ankle-deep water over the flooded room's floor, and in its north-east corner an alcove
    to hide in."""
    kit.place("cellarRoomFlooded", (19.5, Y, 17.5))
    kit.place("cellarAlcove", (23.0, Y, 19.0))
    puddle = dict(texture="cellarWater", color=[1.0, 1.0, 1.0, 1], nav="walk")
    return room("C8FloodedRoom", [
        floor(16, 24, 15, 20, "soilDark"),
        ceiling(16, 24, 15, 20, STONE),
        solid("CellarPuddle", at(19.0, 0.05, 17.5), [6.0, 0.1, 5.0], tag="water",
              tiling=[3, 2.5], **puddle),
        solid("CellarPuddleEast", at(23.0, 0.05, 16.5), [2.0, 0.1, 3.0], tag="water",
              tiling=[1, 1.5], **puddle),
        cwall("C8SouthWall", (16, 15), (24, 15), STONE),
        cwall("AlcoveSouthWall", (22.0, 18.0), (24, 18.0), STONE),
        cwall("AlcoveWestWall", (22.0, 18.0), (22.0, 20), STONE,
              openings=[kit.door_gap(0.2, 1.6, 3.2)]),
        trigger_between("hideTriggerCellar", 22.2, 23.9, Y, Y + 2.8, 18.2, 19.9),
        pipe("C8Pipe", at(16.2, 3.8, 19.7), at(23.8, 3.8, 19.7), radius=0.09),
        see_through(visual("C8Ripple", at(19.5, 0.105, 19.0), "cylinder", radius=0.45,
                           height=0.004, color=[0.45, 0.55, 0.6, 0.35])),
        tinted(props.barrel("C8Barrel", at(17.0, 0.1, 19.2), radius=0.4, h=1.0), RUST),
        bulb("C8Bulb", at(19.0, 3.4, 17.5), intensity=0.9, range_=7.5, color=(0.85, 0.8, 0.7)),
    ])


def rats():
    return group("rats", [
        rat("Rat1", "rat1", at(12, 0, 16.3), 70),
        rat("Rat2", "rat2", at(20, 0, 11), -100),
    ], active=False)


def build():
    add_clips()
    return [group("Cellar", [
        outer_walls(),
        c1_guillotine_room(),
        c2_workshop(),
        cellar_stairs(),
        boiler_room(),
        c5_corridor(),
        c6_prison_block(),
        c7_storeroom(),
        c8_flooded_room(),
        rats(),
    ])]
