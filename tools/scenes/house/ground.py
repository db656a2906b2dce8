"""The ground floor (y 0, ceiling 4.0): the living room, the hall with the exit door and its
locks, the stair hall with the main stairs, the cellar door and the remote cupboard, the
kitchen with the window passage and the back door, the study with the weapon cabinet, the
bookshelf and the secret door, the shower room, the sauna and the laundry. Also the two
parents of the creaking boards of the whole house.

Where two plan features would collide the stairs win: the cellar stairs are walled in and
reached only through door3 at their top, so the hall's archway into the stair hall opens
onto the landing south of it, and the landing in front of the shower door is the slab left
over the cellar stairs' foot, where the headroom is more than 3 m. The back door keeps its
place in the kitchen's north wall, so the kitchen's counter starts east of it.
"""
import math

import kit
import props
from kit import (box_collider, body, comp, light, obj, point, solid, trigger_between, visual)

H = kit.CEILING
Y = kit.GF

# Papers and finishes, room by room.
BRICK = "outerBrick"
BOARDS = "weatherBoards"
LIVING = "wallpaperDamask"
HALL = "wallpaperStripes"
STAIRHALL = "wallpaperFloral"
KITCHEN = "tilesWhite"
STUDY = "woodPanel"
SHOWER = "tilesGreen"
SAUNA = "saunaWood"
LAUNDRY = "wallPlaster"


# --- small builders of this floor ------------------------------------------------------


def wx(name, z, x0, x1, south, north, gaps=(), h=H, base=Y):
    """A wall along x at `z`; `gaps` are (x from, x to, bottom, top) in world x."""
    ops = [(a - x0, b - a, lo, hi) for a, b, lo, hi in gaps]
    return kit.wall(name, (x0, z), (x1, z), base, h, openings=ops, texture=south, texture2=north)


def wz(name, x, z0, z1, east, west, gaps=(), h=H, base=Y):
    """A wall along z at `x`; `gaps` are (z from, z to, bottom, top) in world z."""
    ops = [(a - z0, b - a, lo, hi) for a, b, lo, hi in gaps]
    return kit.wall(name, (x, z0), (x, z1), base, h, openings=ops, texture=east, texture2=west)


def door(name, hinge, along, swing, width, height, *, tag, clips, texture="doorWood",
         thick=0.12, bottom=0.0, color=None, knob=True, frame_name=None, comps=(), kids=(),
         active=None, turns_right=False, carve=True):
    """A hinged leaf covering `width` from `hinge` along the unit vector `along` (x, z),
    opening toward `swing` (x, z). The family clips turn a leaf to a negative yaw, which
    swings it one way only, so the hinge goes to whichever end of the opening makes that the
    way of `swing`. `turns_right` is for the right leaf of a glass cabinet pair, whose clips
    turn the other way: its hinge stays where it is given."""
    ax, az = along
    sx, sz = swing
    if turns_right:
        side, yaw = "right", math.degrees(math.atan2(az, -ax))
    else:
        if sx * -az + sz * ax < 0:
            hinge = (hinge[0] + ax * width, hinge[1], hinge[2] + az * width)
            ax, az = -ax, -az
        side, yaw = "left", math.degrees(math.atan2(-az, ax))
    return kit.hinged(name, hinge, round(yaw, 3), width, height, tag=tag, clips=clips,
                      thick=thick, texture=texture, color=color, hinge_side=side,
                      bottom=bottom, knob=knob, frame_name=frame_name, comps=comps, kids=kids,
                      active=active, carve=carve)


INNER = ["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"]
SMALL = ["SmallDoorOpen", "SmallDoorClose", "SmallDoorLocked"]


def inner_door(name, centre, axis, swing, tag="innerdoorClosed", texture="doorWood", carve=True):
    """An inner door in a wall opening: `centre` is the opening's middle at the floor,
    `axis` "x" or "z" the wall's direction; the hinge is at the low end."""
    w = kit.DOOR_W - 0.04
    x, y, z = centre
    if axis == "x":
        hinge, along = (x - w / 2, y, z), (1, 0)
    else:
        hinge, along = (x, y, z - w / 2), (0, 1)
    return door(name, hinge, along, swing, w, kit.DOOR_H - 0.02, tag=tag, clips=INNER,
                texture=texture, carve=carve)


def noise_box(center, size):
    """Where a fallen piece touches the floor: a small trigger its noise source listens on."""
    return obj("NoiseTrigger", center, comps=[box_collider(size, trigger=True)])


def with_noise(piece, center, size):
    piece.setdefault("children", []).append(noise_box(center, size))
    return piece


def ledge(name, x, z, y, width, axis, out):
    """A narrow picture ledge on a wall: a painting stands on it with its back to the wall.
    `out` is the direction (x, z) the wall faces."""
    ox, oz = out
    cx, cz = x + ox * 0.07, z + oz * 0.07
    size = [width, 0.05, 0.14] if axis == "x" else [0.14, 0.05, width]
    return solid(name, [cx, y - 0.025, cz], size, texture="paintedWood", nav=None)


def hung_painting(name, wall_pos, out, y_centre, w=1.2, h=0.9, canvas="paintingCanvas"):
    """A picture (one of the furniture pieces) standing on its ledge in front of a wall."""
    ox, oz = out
    yaw = math.degrees(math.atan2(ox, oz))
    x, z = wall_pos
    p = props.painting(name, [x + ox * 0.06, y_centre, z + oz * 0.06], round(yaw, 3), w=w, h=h,
                       canvas=canvas)
    # Face down on the floor it lands on its canvas.
    return with_noise(p, [0, 0, 0.06], [w * 0.9, h * 0.9, 0.06])


def window_in(name, centre, yaw, w, h):
    return props.window(name, centre, yaw, w, h)


def room(name, x0, x1, z0, z1, *, floor_tex, kids, ceiling_tex="wallPlaster", ceilings=None):
    parts = [kit.floor(x0, x1, z0, z1, Y, texture=floor_tex)]
    for i, (a, b, c, d) in enumerate(ceilings or [(x0, x1, z0, z1)]):
        parts.append(kit.ceiling(a, b, c, d, H - 0.1, name=f"Ceiling{i}" if ceilings else
                                 "Ceiling", texture=ceiling_tex))
    return kit.group(name, parts + list(kids))


def slab_part(name, x0, x1, z0, z1, tex):
    """A floor piece of its own (a room whose slab is cut by a stair well)."""
    return kit.group(name, [kit.floor(x0, x1, z0, z1, Y, texture=tex)])


def pot_plant(name, pos):
    """The hall's flower pot on the window sill: a clay pot with leaves; it breaks when it
    falls."""
    parts = [visual("Pot", [0, 0.16, 0], "cylinder", radius=0.16, height=0.32,
                    color=[0.55, 0.28, 0.16]),
             visual("Soil", [0, 0.31, 0], "cylinder", radius=0.14, height=0.02, texture="soilDark"),
             visual("Leaves", [0, 0.55, 0], "sphere", radius=0.28, color=[0.12, 0.26, 0.1])]
    c = [box_collider([0.34, 0.8, 0.34], [0, 0.4, 0]), body(1.5)]
    p = obj(name, pos, comps=c, kids=parts)
    return with_noise(p, [0, 0.7, 0], [0.5, 0.2, 0.5])


# --- the rooms -----------------------------------------------------------------------------


def living_room():
    """G1: the family's living room, damask paper, a sofa, the glass cabinet on the west
    wall, a small table and a floor lamp."""
    kids = []
    # The glass cabinet "VR": body against the west wall, two glass leaves meeting in the
    # middle, opening toward the room.
    cab = [kit.shell("Body", [0.5, 1.25, 5], [0.8, 2.5, 1.3], "+x", texture="floorWoodDark",
                     shade=0.3),
           visual("ShelfA", [0.55, 0.9, 5], size=[0.62, 0.04, 1.16], texture="floorWoodDark"),
           visual("ShelfB", [0.55, 1.7, 5], size=[0.62, 0.04, 1.16], texture="floorWoodDark"),
           visual("Cornice", [0.52, 2.55, 5], size=[0.9, 0.1, 1.42], texture="floorWoodDark")]
    kids.append(kit.hollow("VRCabinet", [0.5, 1.25, 5], [0.8, 2.5, 1.3], "+x", kids=cab))
    glass = [0.65, 0.8, 0.85, 0.35]
    kids.append(door("vitrinDoor1", (0.92, 0.2, 5.6), (0, -1), (1, 0), 0.58, 2.1,
                     tag="vitrindoorVRLclosed", clips=["VitrindoorVRLOpen", "VitrindoorVRLClose"],
                     thick=0.04, color=glass, texture=None, knob=False))
    kids.append(door("vitrinDoor2", (0.92, 0.2, 4.4), (0, 1), (1, 0), 0.58, 2.1,
                     tag="vitrindoorVRRclosed", clips=["VitrindoorVRROpen", "VitrindoorVRRClose"],
                     thick=0.04, color=glass, texture=None, knob=False, turns_right=True))
    # Sofa facing north toward the fireplace wall, a rug, an armchair.
    kids.append(props.sofa("SofaVR", [2.6, Y, 3.7], 180))  # clear of the corner Morva is put in
    kids.append(props.rug("RugVR", [4.6, Y, 4.8], 0, w=4.2, d=3.2))
    kids.append(props.chair("ArmchairVR", [5.0, Y, 1.4], -60, texture="velvetRed"))
    table = props.table("LitetBordVR", [6, Y, 6], 0, w=1.1, d=0.8, h=0.85, static=False)
    kids.append(with_noise(table, [0, 0.85, 0.45], [1.1, 0.3, 0.2]))
    lamp = props.floor_lamp("LampaVR", [8, Y, 1.5])
    kids.append(with_noise(lamp, [0, 2.2, 0], [0.8, 0.4, 0.8]))
    # The picture stands on a ledge over the sofa's side of the north wall, clear of the door.
    kids.append(ledge("TavlaVRLedge", 7.0, 9.9, 1.95, 1.4, "x", (0, -1)))
    kids.append(hung_painting("TavlaVR", (7.0, 9.9), (0, -1), 2.4, w=1.2, h=0.9))
    # A cold fireplace in the south-west corner, a bookcase.
    kids.append(solid("FireplaceVR", [2.0, 0.7, 0.45], [2.0, 1.4, 0.7], texture="cellarStone"))
    kids.append(visual("FireplaceMouth", [2.0, 0.5, 0.79], size=[1.0, 0.8, 0.02],
                       color=[0.04, 0.03, 0.03]))
    kids.append(visual("Mantel", [2.0, 1.45, 0.5], size=[2.3, 0.1, 0.85], texture="floorWoodDark"))
    kids.append(props.shelf("BookcaseVR", [0.35, Y, 8.6], 90, w=1.6, d=0.45, h=2.6,
                            texture="floorWoodDark", books=True))
    kids.append(window_in("WindowVR1", [6.8, 2.0, 0], 0, 1.6, 1.6))
    kids.append(window_in("WindowVR2", [0, 2.0, 2.3], 90, 1.6, 1.6))
    kids.append(light("LightVR", [4.5, 3.5, 5.0], intensity=1.2, range_=9))
    kids.append(point("Nav2", [4.5, Y, 5]))
    kids.append(point("MorvaStartPos2", [2, Y, 2]))
    kit.place("nav2", (4.5, Y, 5))
    kit.place("morvaStartPos2", (2, Y, 2))
    kit.place("roomG1Living", (4.5, Y, 6.5))
    kit.place("doorG1G5", (4.5, Y, 10))
    kit.place("archG1G2", (9, Y, 4.8))
    return room("G1LivingRoom", 0, 9, 0, 10, floor_tex="floorWood", kids=kids)


def hall():
    """G2: the hall with the exit door and every lock on its inside, the hall cabinet, the
    table with the candlesticks, the coat stand and the grandfather clock."""
    kids = []
    # The exit door: one heavy leaf in the front wall.
    leaf = obj("exitdoor", [12.7, Y, 0.0], tag="exitdoor", comps=[
        box_collider([2.4, 3.4, 0.16], [0, 1.7, 0])], kids=[
        visual("Leaf", [0, 1.7, 0], size=[2.4, 3.4, 0.16], texture="doorWood", shade=0.25),
        visual("PanelA", [-0.55, 2.4, 0.09], size=[0.8, 1.2, 0.03], texture="floorWoodDark"),
        visual("PanelB", [0.55, 2.4, 0.09], size=[0.8, 1.2, 0.03], texture="floorWoodDark"),
        visual("Handle", [0.95, 1.55, 0.14], "sphere", radius=0.07, texture="brassMetal")])
    kids.append(leaf)
    # Two planks nailed across it: kinematic until the hammer frees them, each hanging on the
    # nail at its west end.
    for i, y in enumerate([1.2, 2.4], start=1):
        kids.append(obj(f"exitPlanka{i}", [12.7, y, 0.2], [0, 0, 4 if i == 1 else -3],
                        tag="planka", comps=[
                            box_collider([3.1, 0.28, 0.07]), body(3.0, kinematic=True),
                            comp("HingeJoint", anchor=[-1.4, 0, 0], axis=[0, 0, 1])],
                        kids=[visual("Board", [0, 0, 0], size=[3.1, 0.28, 0.07],
                                     texture="atticPlanks"),
                              visual("NailA", [-1.4, 0, 0.04], "sphere", radius=0.03,
                                     texture="rustyMetal"),
                              visual("NailB", [1.4, 0, 0.04], "sphere", radius=0.03,
                                     texture="rustyMetal")]))
    # The padlock and its bar across the door at 1.8 m: they drop when the key opens it.
    kids.append(obj("Bom", [12.7, 1.8, 0.25], comps=[
        box_collider([2.8, 0.12, 0.1]), body(6.0, kinematic=True)], kids=[
        visual("Bar", [0, 0, 0], size=[2.8, 0.12, 0.1], texture="rustyMetal")]))
    kids.append(solid("BomHookL", [11.25, 1.8, 0.17], [0.1, 0.25, 0.14], texture="rustyMetal",
                      nav=None))
    kids.append(solid("BomHookR", [14.15, 1.8, 0.17], [0.1, 0.25, 0.14], texture="rustyMetal",
                      nav=None))
    kids.append(obj("hanglock", [13.4, 1.72, 0.33], tag="hanglock", comps=[
        box_collider([0.2, 0.24, 0.08]), body(0.6, kinematic=True)], kids=[
        visual("Body", [0, -0.03, 0], size=[0.2, 0.18, 0.08], texture="brassMetal"),
        visual("Shackle", [0, 0.09, 0], size=[0.14, 0.1, 0.03], texture="steelPlate")]))
    # The two lamps over the door that turn from red to green as the lamp locks open.
    for i, x in enumerate([12.1, 13.3], start=1):
        kids.append(obj(f"LampaDoor{i}", [x, 3.6, 0.16], comps=[
            kit.mesh("sphere", radius=0.11, color=[1, 0, 0, 1]),
            comp("Light", type="point", color=[1, 0.15, 0.1, 1], intensity=0.35, range=2.5)],
            kids=[visual("Socket", [0, 0, -0.06], "cylinder", radius=0.08, height=0.06,
                         rot=[90, 0, 0], texture="brassMetal")]))
    # The extra locks: shown by the day's difficulty only.
    kids.append(obj("extraLock", [0, 0, 0], active=False, kids=[
        obj("dpadlock", [11.3, 1.5, 0.2], tag="dpadlock", comps=[
            box_collider([0.22, 0.28, 0.1]), body(0.6, kinematic=True)], kids=[
            visual("Body", [0, -0.03, 0], size=[0.22, 0.2, 0.1], texture="steelPlate"),
            visual("Dial", [0, -0.03, 0.055], "cylinder", radius=0.06, height=0.02,
                   rot=[90, 0, 0], color=[0.1, 0.1, 0.1])]),
        obj("DdoorLock", [11.3, 1.5, 0.12], comps=[kit.animation(["DlockAnim"])], kids=[
            visual("Hasp", [0, 0.16, 0], size=[0.08, 0.22, 0.05], texture="rustyMetal")])]))
    kids.append(obj("extraLockHard", [0, 0, 0], active=False, kids=[
        obj("batteryholder", [14.4, 1.4, 0.3], tag="batteryholder", comps=[
            box_collider([0.4, 0.3, 0.2]), kit.animation(["BatteryLockOpen"])], kids=[
            visual("Case", [0, 0, 0], size=[0.4, 0.3, 0.2], texture="steelPlate"),
            visual("Slot", [0, 0.02, 0.101], size=[0.22, 0.1, 0.01], color=[0.05, 0.05, 0.05])]),
        obj("batterySpak", [14.4, 1.85, 0.25], comps=[
            kit.animation(["BattSpakOK", "BattSpakNotOK"])], kids=[
            visual("Handle", [0, 0.15, 0], size=[0.05, 0.3, 0.05], color=[0.6, 0.1, 0.08])]),
        obj("batteryOnPlace", [14.4, 1.42, 0.42], active=False, kids=[
            visual("Battery", [0, 0, 0], "cylinder", radius=0.05, height=0.2, rot=[0, 0, 90],
                   color=[0.15, 0.25, 0.6])])]))
    kids.append(obj("extraLockExtreme", [0, 0, 0], active=False, kids=[
        obj("lockmotor", [12.7, 3.4, 0.2], tag="lockmotor", comps=[
            box_collider([0.7, 0.35, 0.3])], kids=[
            visual("Housing", [0, 0, 0], size=[0.7, 0.35, 0.3], texture="steelPlate"),
            visual("Cable", [0.5, 0, -0.05], size=[0.4, 0.04, 0.04], color=[0.05, 0.05, 0.05])]),
        obj("extremeLockOn", [12.7, 3.4, 0.36], kids=[
            visual("Lamp", [0, 0, 0], "sphere", radius=0.05, color=[1, 0.1, 0.05])]),
        obj("extremeLockOff", [12.7, 3.4, 0.36], active=False, kids=[
            visual("Lamp", [0, 0, 0], "sphere", radius=0.05, color=[0.1, 1, 0.2])])]))
    # The hall cabinet on the west wall.
    cab = [kit.shell("Body", [9.42, 1.25, 7], [0.6, 2.5, 1.3], "+x", texture="floorWoodDark",
                     shade=0.3),
           visual("Shelf", [9.45, 1.2, 7], size=[0.5, 0.04, 1.16], texture="floorWoodDark"),
           visual("Cornice", [9.42, 2.55, 7], size=[0.68, 0.1, 1.42], texture="floorWoodDark")]
    kids.append(kit.hollow("HallCabinet", [9.42, 1.25, 7], [0.6, 2.5, 1.3], "+x", kids=cab))
    glass = [0.65, 0.8, 0.85, 0.35]
    kids.append(door("vitrinDoor3", (9.73, 0.2, 7.6), (0, -1), (1, 0), 0.58, 2.1,
                     tag="vitrindoorLclosed", clips=["VitrindoorHallLOpen", "VitrindoorHallLClose"],
                     thick=0.04, color=glass, texture=None, knob=False))
    kids.append(door("vitrinDoor4", (9.73, 0.2, 6.4), (0, 1), (1, 0), 0.58, 2.1,
                     tag="vitrindoorRclosed", clips=["VitrindoorHallOpen", "VitrindoorHallClose"],
                     thick=0.04, color=glass, texture=None, knob=False, turns_right=True))
    # The hall table with the vase and the two candlesticks; the reset point on it. Its east end
    # keeps clear of the kitchen door, so Morva has room to turn into it.
    kids.append(props.table("HallTable", [10.7, Y, 8.5], 0, w=2.2, d=0.7, h=1.1,
                            cloth="linenWhite"))
    for name, x in [("LjusstakeHall", 10.5), ("LjusstakeHall2", 11.6)]:
        c = props.candlestick(name, [x, 1.1, 8.5])
        kids.append(with_noise(c, [0, 0.6, 0], [0.25, 0.2, 0.25]))
    kids.append(point("ObjectResetPoint", [10.5, 1.3, 8.5]))
    kids.append(point("playerResetPos", [12.5, 0.1, 6.5]))
    kit.place("objectResetPoint", (10.5, 1.3, 8.5))
    kit.place("playerResetPos", (12.5, 0.1, 6.5))
    # Coat stand by the front door, the flower pot on the sill.
    galge = obj("Galge", [15, Y, 1], comps=[box_collider([0.6, 2.4, 0.6], [0, 1.2, 0]),
                                            body(6.0)], kids=[
        visual("Foot", [0, 0.05, 0], "cylinder", radius=0.3, height=0.1, texture="floorWoodDark"),
        visual("Pole", [0, 1.15, 0], "cylinder", radius=0.04, height=2.2, texture="floorWoodDark"),
        visual("Hooks", [0, 2.2, 0], size=[0.6, 0.05, 0.6], texture="brassMetal"),
        visual("Coat", [0.1, 1.6, 0.05], size=[0.5, 1.1, 0.3], color=[0.18, 0.16, 0.2]),
        visual("Hat", [-0.05, 2.35, 0], "cylinder", radius=0.2, height=0.15,
               color=[0.1, 0.09, 0.08])])
    kids.append(with_noise(galge, [0, 2.2, 0], [0.8, 0.3, 0.8]))
    kids.append(solid("HallSill", [15.35, 1.12, 0.25], [1.2, 0.06, 0.4], texture="paintedWood",
                      nav=None))
    kids.append(pot_plant("FlowerPotHall", [15.35, 1.15, 0.38]))
    kids.append(window_in("WindowHall", [15.35, 2.1, 0], 0, 0.9, 1.7))
    # The grandfather clock and the volume in front of it.
    clock = obj("klocka", [15.6, Y, 8.5], [0, -90, 0], comps=[
        box_collider([0.9, 3.1, 0.6], [0, 1.55, 0]), kit.nav_source([0.9, 3.1, 0.6], [0, 1.55, 0]),
        kit.animation(["Klocka"]),
        comp("AudioSource", clip="clock", volume=0.9, loop=False, playOnAwake=False,
             spatialBlend=1.0, minDistance=1.0, maxDistance=25.0)], kids=[
        visual("Case", [0, 1.5, 0], size=[0.9, 3.0, 0.6], texture="floorWoodDark", shade=0.3),
        visual("Hood", [0, 3.1, 0], size=[1.0, 0.25, 0.66], texture="floorWoodDark"),
        visual("Face", [0, 2.55, 0.31], "cylinder", radius=0.3, height=0.02, rot=[90, 0, 0],
               color=[0.85, 0.8, 0.65]),
        visual("Window", [0, 1.3, 0.305], size=[0.5, 1.4, 0.01], color=[0.1, 0.08, 0.06]),
        obj("Pendulum", [0, 2.1, 0.2], kids=[
            visual("Rod", [0, -0.5, 0], size=[0.03, 1.0, 0.02], texture="brassMetal"),
            visual("Bob", [0, -1.0, 0], "cylinder", radius=0.12, height=0.03, rot=[90, 0, 0],
                   texture="brassMetal")])])
    kids.append(clock)
    kids.append(trigger_between("klockaTrigger", 13.1, 15.1, Y, Y + 3, 7.5, 9.5))
    kids.append(props.rug("RugHall", [12.6, Y, 4.5], 0, w=2.4, d=6.0))
    kids.append(light("LightHall", [12.6, 3.5, 3.5], intensity=1.3, range_=9))
    kids.append(light("LightHall2", [12.6, 3.5, 8.0], intensity=0.9, range_=7))
    kids.append(kit.spot("Nav1", [12.5, Y, 6]))
    kit.place("exitDoor", (12.7, Y, 0.6))
    kit.place("roomG2Hall", (12.5, Y, 5))
    kit.place("doorG2G4", (12.5, Y, 10))
    kit.place("archG2G3", (16, Y, 1.25))
    kit.place("klockaTrigger", (14.1, Y, 8.5))
    return room("G2Hall", 9, 16, 0, 10, floor_tex="floorWoodDark", kids=kids)


def main_stairs():
    """S1: one walkable ramp with treads on it and a boarded underside, which is the remote
    cupboard's sloping ceiling."""
    # The foot stands 1.6 m off the south wall, room enough to walk round onto it.
    x0, x1, z0, z1, y0, y1 = 21.5, 24, 1.6, 8, Y, kit.UF
    parts = kit.ramp(x0, x1, z0, z1, y0, y1, steps=False)
    count = 16
    run = (z1 - z0) / count
    for i in range(count):
        top = y0 + (y1 - y0) * (i + 1) / count
        parts.append(visual(f"Step{i}", [(x0 + x1) / 2, top - 0.15, z0 + run * (i + 0.5)],
                            size=[x1 - x0, 0.3, run], texture="floorWoodDark", tiling=[1, 0.3]))
    angle = math.degrees(math.atan2(y1 - y0, z1 - z0))
    length = math.hypot(y1 - y0, z1 - z0)
    parts.append(visual("Soffit", [(x0 + x1) / 2, (y0 + y1) / 2 - 0.42, (z0 + z1) / 2],
                        size=[x1 - x0, 0.08, length], rot=[-angle, 0, 0], texture=STUDY,
                        tiling=[1, 3]))
    parts.append(visual("Handrail", [x1 - 0.2, (y0 + y1) / 2 + 1.3, (z0 + z1) / 2],
                        size=[0.08, 0.08, length], rot=[-angle, 0, 0], texture="floorWoodDark"))
    return kit.group("S1", parts)


def stair_hall():
    """G3: the main stairs up along the east wall with the remote cupboard under them, the
    walled-in cellar stairs behind door3, the landing in front of the shower door, and the
    door to the garage."""
    kids = []
    # The slab is cut over the cellar stairs where their headroom is under 3 m.
    kids.append(slab_part("StairHallFloorSouth", 16, 24, 0, 2.5, "floorWoodDark"))
    kids.append(slab_part("StairHallFloorEast", 19, 24, 2.5, 10, "floorWoodDark"))
    # Its south edge leaves headroom for the capsule over the cellar stairs.
    kids.append(slab_part("StairHallFloorLanding", 16, 19, 8.45, 10, "floorWoodDark"))
    kids.append(slab_part("StairHallFloorLedge", 16, 16.5, 2.5, 8.45, "floorWoodDark"))
    # The ceiling leaves the main stairs' well open.
    for i, (a, b, c, d) in enumerate([(16, 21.5, 0, 10), (21.5, 24, 0, 1), (21.5, 24, 8, 10)]):
        kids.append(kit.ceiling(a, b, c, d, H - 0.1, name=f"Ceiling{i}"))
    # S1: one ramp from (z 1, y 0) up to the upper floor's edge at (z 8, y 4.3).
    kids.append(main_stairs())
    # The stairs' west wall, the remote cupboard's door in it.
    # The stairs' foot lies open on its west side: a metre from the south wall is too narrow
    # to walk round onto the first tread, so one steps on from the hall.
    kids.append(wz("S1WallWest", 21.5, 2.2, 8, STUDY, STAIRHALL,
                   gaps=[(6.0, 7.5, 0, kit.SMALL_DOOR_H)]))
    kids.append(wx("RemoteCupboardSouth", 4.5, 21.5, 24, STUDY, STUDY, h=1.98))
    kids.append(wx("RemoteCupboardNorth", 8.0, 21.5, 24, STUDY, STAIRHALL))
    kids.append(door("door5", (21.5, Y, 7.48), (0, -1), (-1, 0), 1.46, kit.SMALL_DOOR_H - 0.02,
                     tag="smalldoorLocked", clips=SMALL, texture="paintedWood"))
    kids.append(trigger_between("RemoteCupboardCrouch", 21.65, 23.85, Y, Y + 2.0, 4.65, 7.85))
    kids.append(light("LightRemoteCupboard", [23.2, 1.7, 7.6], intensity=0.35, range_=3,
                      fitting=False))
    # The remote lock beside the small door.
    kids.append(obj("RemoteLock", [21.5, 1.4, 5.8], kids=[
        obj("doorLockClosed", [-0.16, 0, 0], tag="remoteLock", comps=[
            box_collider([0.12, 0.36, 0.26])], kids=[
            visual("Box", [0, 0, 0], size=[0.12, 0.36, 0.26], texture="steelPlate"),
            visual("Bolt", [-0.04, -0.08, 0.12], size=[0.06, 0.06, 0.2], texture="brassMetal")]),
        obj("doorLockOpen", [-0.16, 0, 0], active=False, kids=[
            visual("Box", [0, 0, 0], size=[0.12, 0.36, 0.26], texture="steelPlate"),
            visual("Bolt", [-0.04, -0.08, -0.02], size=[0.06, 0.06, 0.08], texture="brassMetal")]),
        obj("lamp", [-0.23, 0.12, 0], comps=[kit.mesh("sphere", radius=0.03,
                                                       color=[1, 0.1, 0.05, 1])]),
        kit.audio("lockSound", [-0.16, 0, 0], "lockClick", active=False),
        kit.sphere_trigger("RemoteLockTrigger", [-1.0, -1.4, 0], 3.0),
        point("remoteTextHolder", [-0.3, 0.4, 0])]))
    # The cellar stairs' enclosure; door3 across their top.
    kids.append(wx("CellarDoorWall", 2.4, 16, 19, STAIRHALL, LAUNDRY,
                   gaps=[(16.95, 18.55, 0, kit.DOOR_H)]))
    kids.append(wz("CellarWellEast", 19, 2.4, 7.8, STAIRHALL, LAUNDRY))
    kids.append(wx("CellarWellNorth", 7.8, 16, 19, LAUNDRY, STAIRHALL))
    # Open, the cellar door stands across the strip between the stairwell and the south wall,
    # the only way from the hall to the stairs up; it must not cut her mesh there.
    kids.append(inner_door("door3", (17.75, Y, 2.4), "x", (0, -1), carve=False))
    kids.append(light("LightCellarStairs", [17.75, 3.2, 5.0], intensity=0.5, range_=6,
                      color=(1.0, 0.85, 0.6)))
    kids.append(inner_door("GarageEntryDoor", (24, Y, 9.2), "z", (-1, 0)))
    kids.append(trigger_between("NeedToGetOuttrigger", 24.2, 25.4, Y, Y + 3, 8.4, 10))
    # A hall stand and a chest by the stairs.
    kids.append(ledge("StairHallPictureLedge", 16.1, 5.0, 1.9, 1.0, "z", (1, 0)))
    kids.append(light("LightStairHall", [20.2, 3.5, 5.0], intensity=1.1, range_=9))
    kids.append(window_in("WindowStairHall", [18.0, 2.0, 0], 0, 1.4, 1.6))
    kit.place("s1Foot", (22.75, Y, 0.9))
    kit.place("s1Head", (22.75, kit.UF, 8.4))
    kit.place("s2Head", (17.75, Y, 2.0))
    kit.place("door3", (17.75, Y, 2.4))
    kit.place("doorRemoteCupboard", (21.0, Y, 6.75))
    kit.place("remoteCupboard", (22.8, Y, 6.3))
    kit.place("remoteLock", (21.5, 1.4, 5.8))
    kit.place("doorGarageEntry", (24, Y, 9.2))
    kit.place("roomG3StairHall", (20.2, Y, 5))
    kit.place("stairHallLanding", (17.75, Y, 8.9))
    kit.place("doorG3G6", (17.8, Y, 10))
    return kit.group("G3StairHall", kids)


def kitchen():
    """G4: tiles and linoleum, the counter under the window, the fridge, the cupboards and
    drawers, the microwave, the table with the plates, the window passage and the back door."""
    kids = []
    wood = "paintedWood"
    # The counter along the north wall east of the back door, the sink under the window.
    kids.append(solid("KitchenCounter", [12.85, 0.5, 19.6], [3.7, 1.0, 0.6], texture=wood,
                      texture2="tilesWhite", tiling2=[2, 1]))
    kids.append(visual("CounterTop", [12.85, 1.03, 19.52], size=[3.7, 0.06, 0.76],
                       texture="steelPlate"))
    kids.append(visual("Sink", [13.75, 1.02, 19.5], size=[1.0, 0.05, 0.5], color=[0.3, 0.32, 0.34]))
    kids.append(visual("Tap", [13.75, 1.25, 19.8], "cylinder", radius=0.03, height=0.4,
                       texture="steelPlate"))
    # Four drawers in the counter's west end (they slide out toward the room, -z).
    for i, x in enumerate([11.3, 11.75, 12.2, 12.65], start=3):
        kids.append(kit.slider(f"loda{i}", [x, 0.82, 19.43], 0, [0.42, 0.26, 0.5],
                               tag="loda2Closed", clips=["Loda2Open", "Loda2Close"],
                               texture=wood, color=[0.85, 0.82, 0.75],
                               kids=[visual("Pull", [0, 0, -0.27], size=[0.2, 0.03, 0.04],
                                            texture="brassMetal")]))
    # The microwave on the counter; its door opens to the west.
    kids.append(kit.hollow("Microwave", [12.2, 1.27, 19.6], [0.7, 0.42, 0.5], "-z", nav=False,
                           kids=[kit.shell("Case", [12.2, 1.27, 19.6], [0.7, 0.42, 0.5], "-z",
                                           color=[0.85, 0.84, 0.8])]))
    kids.append(visual("MicrowaveInside", [12.15, 1.27, 19.34], size=[0.52, 0.32, 0.01],
                       color=[0.1, 0.1, 0.1]))
    kids.append(door("microdoor", (12.44, 1.08, 19.33), (-1, 0), (0, -1), 0.56, 0.38,
                     tag="microdoor", clips=["MicroDoorOpen"], thick=0.03, color=[0.2, 0.2, 0.2],
                     texture=None, knob=False))
    kids.append(obj("microSparks", [12.2, 1.3, 19.5], active=False, comps=[
        comp("Light", type="point", color=[0.6, 0.7, 1.0, 1], intensity=0.8, range=2.0)],
        kids=[visual("Spark", [0, 0, 0], "sphere", radius=0.05, color=[0.8, 0.9, 1.0])]))
    # Wall cupboards above the counter.
    kids.append(kit.hollow("WallCupboards", [12.075, 2.55, 19.7], [1.6, 1.1, 0.4], "-z",
                           nav=False, kids=[kit.shell("Case", [12.075, 2.55, 19.7],
                                                      [1.6, 1.1, 0.4], "-z", texture=wood)]))
    # Two wall cupboards between the back door and the window, two more on the east wall.
    wall_cupboards = [("kitchenDoor1", (11.3, 2.0, 19.48), (1, 0)),
                      ("kitchenDoor2", (12.85, 2.0, 19.48), (-1, 0))]
    for name, hinge, along in wall_cupboards:
        kids.append(door(name, hinge, along, (0, -1), 0.76, 1.06, tag="kitchenDoor1Closed",
                         clips=["KitchenDoor1Open", "KitchenDoor1Close"], thick=0.04,
                         texture=wood, knob=False))
    # Fridge in the north-east corner.
    kids.append(kit.hollow("Fridge", [15.3, 1.3, 19.2], [1.1, 2.6, 1.0], "-z",
                           kids=[kit.shell("Case", [15.3, 1.3, 19.2], [1.1, 2.6, 1.0], "-z",
                                           color=[0.86, 0.86, 0.8], texture="steelPlate")]))
    kids.append(door("kylDoor", (15.85, Y, 18.68), (-1, 0), (0, -1), 1.06, 2.5,
                     tag="kylClosed", clips=["KylOpen", "KylClose"], thick=0.06,
                     color=[0.9, 0.9, 0.85], texture=None, bottom=0.05,
                     kids=[visual("Handle", [-0.9, 1.3, -0.06], size=[0.04, 0.6, 0.04],
                                  texture="steelPlate")]))
    # Base cupboards, the stove and two more wall cupboards along the east wall.
    kids.append(solid("BaseCupboards", [15.6, 0.5, 13.5], [0.7, 1.0, 3.0], texture=wood,
                      texture2="tilesWhite"))
    kids.append(visual("BaseTop", [15.58, 1.03, 13.5], size=[0.76, 0.06, 3.1], texture="steelPlate"))
    kids.append(door("kitchenDoor5", (15.24, 0.08, 12.0), (0, 1), (-1, 0), 1.46, 0.84,
                     tag="kitchenDoor2Closed", clips=["KitchenDoor2Open", "KitchenDoor2Close"],
                     thick=0.04, texture=wood, knob=False))
    kids.append(door("kitchenDoor6", (15.24, 0.08, 15.0), (0, -1), (-1, 0), 1.46, 0.84,
                     tag="kitchenDoor2Closed", clips=["KitchenDoor2Open", "KitchenDoor2Close"],
                     thick=0.04, texture=wood, knob=False))
    kids.append(solid("WallCupboardsEast", [15.7, 2.55, 13.5], [0.4, 1.1, 3.0], texture=wood,
                      nav=None))
    kids.append(door("kitchenDoor3", (15.48, 2.0, 12.0), (0, 1), (-1, 0), 1.46, 1.06,
                     tag="kitchenDoor1Closed", clips=["KitchenDoor1Open", "KitchenDoor1Close"],
                     thick=0.04, texture=wood, knob=False))
    kids.append(door("kitchenDoor4", (15.48, 2.0, 15.0), (0, -1), (-1, 0), 1.46, 1.06,
                     tag="kitchenDoor1Closed", clips=["KitchenDoor1Open", "KitchenDoor1Close"],
                     thick=0.04, texture=wood, knob=False))
    stove = [visual("Body", [0, 0.5, 0], size=[0.9, 1.0, 0.75], color=[0.82, 0.8, 0.72],
                    texture="steelPlate"),
             visual("Hob", [0, 1.02, 0], size=[0.9, 0.04, 0.75], color=[0.12, 0.12, 0.12]),
             visual("Oven", [-0.38, 0.5, 0], size=[0.02, 0.6, 0.6], color=[0.08, 0.08, 0.08]),
             visual("Pipe", [0.2, 2.5, 0], "cylinder", radius=0.08, height=3.0,
                    texture="rustyMetal")]
    kids.append(obj("Stove", [15.55, Y, 16.0], comps=[
        box_collider([0.9, 1.04, 0.75], [0, 0.52, 0]),
        kit.nav_source([0.9, 1.04, 0.75], [0, 0.52, 0])], kids=stove))
    # The table with its three plates on the north edge, four chairs.
    # Room on its east side to walk by between it and the cupboards.
    kids.append(props.table("KitchenTable", [12.5, Y, 13.85], 0, w=2.6, d=1.5, h=1.02,
                            texture="floorWood", cloth="linenWhite"))
    for i, x in enumerate([12.0, 12.8, 13.6], start=1):
        plate = obj(f"Tallrik{i}", [x, 1.05, 14.5], comps=[
            box_collider([0.42, 0.05, 0.42]), body(0.5)], kids=[
            visual("Plate", [0, 0, 0], "cylinder", radius=0.21, height=0.04,
                   color=[0.92, 0.9, 0.84])])
        kids.append(with_noise(plate, [0, 0, 0], [0.5, 0.12, 0.5]))
    for i, (x, z, yaw) in enumerate([(11.6, 12.7, 0), (13.0, 12.7, 0), (10.75, 13.85, 90)]):
        kids.append(props.chair(f"KitchenChair{i}", [x, Y, z], yaw, texture="floorWood"))
    kids.append(ledge("TavlaKitchenLedge", 9.1, 13.0, 1.95, 1.2, "z", (1, 0)))
    kids.append(hung_painting("TavlaKitchen", (9.1, 13.0), (1, 0), 2.4, w=1.0, h=0.8))
    kids.append(props.rug("RugKitchen", [12.6, Y, 17.2], 0, w=2.4, d=1.6))
    # The back door (locked until Morva first comes through it).
    kids.append(inner_door("backDoor", (10.1, Y, 20), "x", (0, -1), tag="innerdoorLocked"))
    # The window passage: the sash tagged "window" with its clip, the player's rig controller,
    # the jump volumes and the box that closes the hole while the player jumps.
    sash = [visual("Pane", [0.82, 0.8, 0], size=[1.56, 1.52, 0.03], texture="nightWindow",
                   color=[0.6, 0.7, 1.0, 1]),
            visual("FrameTop", [0.82, 1.58, 0], size=[1.68, 0.08, 0.1], texture="paintedWood"),
            visual("FrameBottom", [0.82, 0.02, 0], size=[1.68, 0.08, 0.1], texture="paintedWood"),
            visual("FrameL", [0.02, 0.8, 0], size=[0.08, 1.6, 0.1], texture="paintedWood"),
            visual("FrameR", [1.64, 0.8, 0], size=[0.08, 1.6, 0.1], texture="paintedWood"),
            visual("BarH", [0.82, 0.8, 0], size=[1.6, 0.05, 0.06], texture="paintedWood")]
    kids.append(obj("windowFrame", [12.92, 1.2, 20], kids=[
        obj("window", [0, 0, 0], tag="window", comps=[
            kit.animation(["WindowOpenClose"]),
            box_collider([1.66, 1.6, 0.08], [0.83, 0.8, 0])], kids=sash)]))
    kids.append(solid("KitchenWindowSill", [13.75, 1.17, 19.95], [1.9, 0.06, 0.3],
                      texture="paintedWood", nav=None))
    kids.append(obj("winController", [13.75, 2.0, 19.8]))
    kids.append(obj("holeCollider", [13.75, 2.0, 20], active=False,
                    comps=[box_collider([1.7, 1.6, 0.3])]))
    kids.append(trigger_between("CanJumpOut", 12.9, 14.6, Y, Y + 3, 18.3, 19.9))
    kids.append(trigger_between("CanJumpIn", 12.9, 14.6, Y, Y + 3, 20.1, 21.9))
    # The body's centre, as at "PlayerSpawn": the window passage stands the player here.
    kids.append(point("PlayerInPos", [13.75, Y + kit.PLAYER_HEIGHT / 2 + 0.07, 18.8], 0))
    kids.append(inner_door("doorKitchenStudy", (9, Y, 18.3), "z", (-1, 0)))
    kids.append(inner_door("door4", (12.5, Y, 10), "x", (0, 1)))
    kids.append(light("LightKitchen", [12.8, 3.5, 14.5], intensity=1.3, range_=9))
    kids.append(light("LightKitchenCounter", [13.4, 3.3, 18.6], intensity=0.6, range_=5))
    kids.append(kit.spot("Nav4", [12.5, Y, 15]))
    kit.place("playerInPos", (13.75, Y, 18.8))
    kit.place("kitchenWindow", (13.75, Y, 19.4))
    kit.place("doorBack", (10.1, Y, 20))
    kit.place("doorKitchenStudy", (9, Y, 18.3))
    kit.place("roomG4Kitchen", (12.5, Y, 16.5))
    kit.place("fridge", (15.3, Y, 18.2))
    return room("G4Kitchen", 9, 16, 10, 20, floor_tex="linoleumCheck", kids=kids)


def study():
    """G5 "RumBV": panelled walls, the weapon cabinet, the desk with its lamp, drawer and the
    button under it, the bookshelf that slides north to open the niche, the painting lever,
    and the secret door out to the side path."""
    kids = []
    # Weapon cabinet on the north wall, its door opening into the room.
    cab = [kit.shell("Body", [4.5, 1.3, 19.6], [1.4, 2.6, 0.6], "-z", texture="floorWoodDark",
                     shade=0.3),
           visual("Rack", [4.5, 1.4, 19.75], size=[1.1, 0.08, 0.1], texture="brassMetal"),
           visual("Cornice", [4.5, 2.65, 19.6], size=[1.52, 0.1, 0.7], texture="floorWoodDark")]
    kids.append(kit.hollow("WeaponCabinet", [4.5, 1.3, 19.6], [1.4, 2.6, 0.6], "-z", kids=cab))
    kids.append(door("vapenskopdoor", (3.83, 0.1, 19.28), (1, 0), (0, -1), 1.34, 2.4,
                     tag="vapenskopdoor", clips=["VapenDoorOpen"], thick=0.06,
                     texture="floorWoodDark",
                     kids=[visual("Glass", [0.67, 1.3, -0.035], size=[0.9, 1.4, 0.01],
                                  color=[0.5, 0.6, 0.7, 0.4])]))
    # Desk; its drawer slides toward the chair (south).
    desk = [visual("Top", [0, 0.93, 0], size=[1.6, 0.07, 1.0], texture="floorWoodDark"),
            visual("PedestalL", [-0.6, 0.45, 0], size=[0.4, 0.9, 0.95], texture="floorWoodDark"),
            visual("PedestalR", [0.6, 0.45, 0], size=[0.4, 0.9, 0.95], texture="floorWoodDark"),
            visual("Blotter", [0, 0.97, -0.1], size=[0.7, 0.01, 0.45], color=[0.2, 0.3, 0.18])]
    # It collides as its top and pedestals, so the drawer between them can be reached.
    desk += [obj("ColliderTop", [0, 0.95, 0], comps=[box_collider([1.6, 0.03, 1.0])]),
             obj("ColliderL", [-0.6, 0.45, 0], comps=[box_collider([0.4, 0.9, 0.95])]),
             obj("ColliderR", [0.6, 0.45, 0], comps=[box_collider([0.4, 0.9, 0.95])])]
    kids.append(obj("StudyDesk", [3, Y, 18.8], comps=[kit.nav_source([1.6, 0.96, 1.0],
                                                                     [0, 0.48, 0])], kids=desk))
    kids.append(kit.slider("loda2", [3, 0.8, 18.78], 0, [0.76, 0.16, 0.84], tag="loda1Closed",
                           clips=["Loda1Open", "Loda1Close"], texture="floorWoodDark",
                           kids=[visual("Pull", [0, 0, -0.43], size=[0.2, 0.03, 0.03],
                                        texture="brassMetal")]))
    lamp = props.desk_lamp("RumBVLampa", [3, 0.965, 19.0])
    kids.append(with_noise(lamp, [0, 0.5, 0], [0.5, 0.3, 0.5]))
    kids.append(obj("secretdoorbutton", [2.4, 0.84, 18.27], tag="secretdoorbutton", comps=[
        box_collider([0.12, 0.06, 0.12])], kids=[
        visual("Button", [0, 0, 0], "cylinder", radius=0.05, height=0.05, color=[0.5, 0.05, 0.05])]))
    kids.append(props.chair("StudyChair", [3, Y, 17.6], 0, texture="floorWoodDark"))
    # The bookshelf slides 1.5 m north and shows the niche behind its south end.
    shelf = props.shelf("bokhyllaBody", [0, 0, 0], 0, w=4.0, d=0.5, h=3.2, boards=5,
                        texture="floorWoodDark", books=True)
    shelf["rotation"] = [0, -90, 0]
    kids.append(obj("bokhyllaFrame", [8.35, Y, 14.0], kids=[
        obj("bokhylla", [0, 0, 0], comps=[
            kit.animation(["BookShelfMove"]),
            comp("AudioSource", clip="thudHeavy", volume=0.8, loop=False, playOnAwake=False,
                 spatialBlend=1.0, minDistance=1.0, maxDistance=20.0)],
            kids=[shelf])]))
    # Behind the shelf: a false face over the wall except at the niche.
    kids.append(solid("NicheBackWall", [8.75, 2.0, 14.75], [0.3, 4.0, 2.5], texture=STUDY, nav=None))
    kids.append(solid("NicheTop", [8.75, 3.4, 12.75], [0.3, 1.2, 1.5], texture=STUDY, nav=None))
    kids.append(solid("NicheBottom", [8.75, 0.35, 12.75], [0.3, 0.7, 1.5], texture=STUDY, nav=None))
    kids.append(visual("NicheInside", [8.89, 1.5, 12.75], size=[0.02, 1.6, 1.5],
                       color=[0.12, 0.09, 0.07]))
    kids.append(point("StudyNiche", [8.75, 0.7, 12.75]))
    # The painting that works the shelf.
    kids.append(obj("tavelspakFrame", [8.85, 2.0, 17.0], [0, -90, 0], kids=[
        obj("tavelspak", [0, 0, 0], tag="tavelspak", comps=[
            kit.animation(["Tavelspak"]), box_collider([0.8, 0.65, 0.08], [0, 0, 0.04])], kids=[
            visual("Frame", [0, 0, 0.02], size=[0.8, 0.65, 0.05], texture="brassMetal"),
            visual("Canvas", [0, 0, 0.05], size=[0.66, 0.51, 0.02], texture="paintingCanvas")])]))
    kids.append(ledge("RumBVTavlaLedge", 0.1, 17.0, 1.95, 1.4, "z", (1, 0)))
    kids.append(hung_painting("RumBVTavla", (0.1, 17.0), (1, 0), 2.4, w=1.2, h=0.9))
    # The secret door: a panel of the west wall that swings into the study.
    kids.append(door("secretDoor", (0, Y, 14.02), (0, 1), (1, 0), 1.56, kit.DOOR_H - 0.02,
                     tag=None, clips=["SecretDoorOpenLittle", "SecretDoorOpen"], texture=STUDY,
                     thick=0.16, knob=False))
    kids.append(trigger_between("secretDoorTrigger", 0.2, 1.8, Y, Y + 3, 13.4, 16.2))
    kids[-1]["active"] = False
    kids.append(props.rug("RugStudy", [4.5, Y, 15.0], 0, w=3.5, d=2.6))
    # The door from the living room, swinging into the study.
    kids.append(inner_door("doorLivingStudy", (4.5, Y, 10), "x", (0, 1)))
    kids.append(props.chair("ReadingChair", [2.0, Y, 12.3], 45, texture="velvetRed"))
    kids.append(props.shelf("StudyShelfWest", [0.35, Y, 11.6], 90, w=2.2, d=0.45, h=2.8,
                            texture="floorWoodDark", books=True))
    kids.append(window_in("WindowStudy", [6.8, 2.1, 20], 180, 1.4, 1.5))
    kids.append(light("LightStudy", [4.5, 3.5, 15.0], intensity=1.4, range_=9))
    kids.append(kit.spot("Nav3", [4.5, Y, 15]))
    kit.place("roomG5Study", (4.5, Y, 14))
    kit.place("secretDoor", (0, Y, 14.8))
    kit.place("bookshelf", (7.8, Y, 14.0))
    kit.place("studyNiche", (8.2, Y, 12.75))
    return room("G5Study", 0, 9, 10, 20, floor_tex="floorWoodDark", kids=kids)


def shower_room():
    """G6: green tiles, a shower corner and a tub; the sauna switch and the bar beside the
    sauna door on the east wall."""
    kids = []
    kids.append(solid("ShowerTray", [17.0, 0.06, 18.9], [1.8, 0.12, 1.8], texture="tilesWhite",
                      nav=None))
    kids.append(visual("ShowerHead", [16.4, 3.0, 19.7], "cylinder", radius=0.12, height=0.06,
                       texture="steelPlate"))
    kids.append(visual("ShowerPipe", [16.4, 2.0, 19.85], size=[0.05, 2.0, 0.05], texture="steelPlate"))
    kids.append(visual("CurtainRail", [17.0, 3.2, 18.0], size=[1.8, 0.04, 0.04], texture="steelPlate"))
    kids.append(visual("Curtain", [17.3, 2.1, 18.0], size=[1.2, 2.2, 0.02], color=[0.7, 0.72, 0.68, 0.85]))
    kids.append(solid("Tub", [16.6, 0.4, 13.0], [1.0, 0.8, 2.6], texture="tilesWhite"))
    kids.append(visual("TubWater", [16.6, 0.78, 13.0], size=[0.8, 0.02, 2.3], texture="water"))
    kids.append(solid("Washbasin", [16.3, 0.95, 15.8], [0.5, 0.2, 0.7], color=[0.9, 0.9, 0.86], nav=None))
    kids.append(visual("Mirror", [16.12, 1.9, 15.8], size=[0.02, 0.8, 0.6], color=[0.35, 0.4, 0.45]))
    kids.append(props.rug("BathMat", [17.4, Y, 15.8], 0, w=1.0, d=1.4))
    # The door from the stair hall, swinging into the shower room.
    kids.append(inner_door("doorStairShower", (17.8, Y, 10), "x", (0, 1)))
    # The sauna heater switch and the bar that can shut the sauna door from outside.
    kids.append(solid("BastuSpakPlate", [19.37, 1.6, 14.0], [0.06, 0.4, 0.25], texture="steelPlate",
                      nav=None))
    kids.append(obj("bastuSpakFrame", [19.3, 1.6, 14.0], [0, -90, 0], kids=[
        obj("bastuSpak", [0, 0, 0], tag="bastuspakOff", comps=[
            kit.animation(["BastuSpakOn", "BastuSpakOff"]),
            box_collider([0.1, 0.3, 0.12], [0, 0.1, 0.05])], kids=[
            visual("Handle", [0, 0.12, 0.05], size=[0.06, 0.28, 0.06], color=[0.7, 0.1, 0.05]),
            visual("Knob", [0, 0.27, 0.05], "sphere", radius=0.05, color=[0.1, 0.1, 0.1])])]))
    kids.append(solid("BastuBomBracket", [19.37, 1.8, 15.45], [0.06, 0.2, 0.12], texture="rustyMetal",
                      nav=None))
    kids.append(obj("bastuBomFrame", [19.3, 1.8, 17.6], kids=[
        obj("bastuBom", [0, 0, 0], tag="bastubomUppe", comps=[
            kit.animation(["BastuBomNer", "BastuBomUpp"]),
            box_collider([0.1, 2.0, 0.12], [0, 1.0, 0])], kids=[
            visual("Bar", [0, 1.0, 0], size=[0.1, 2.0, 0.12], texture="floorWoodDark")])]))
    kids.append(window_in("WindowShower", [17.75, 3.0, 20], 180, 1.0, 0.7))
    kids.append(light("LightShower", [17.75, 3.5, 15.0], intensity=1.0, range_=8,
                      color=(0.95, 0.9, 0.75)))
    kit.place("roomG6Shower", (17.75, Y, 15))
    kit.place("doorSauna", (19.5, Y, 16.4))
    kit.place("archG6G8", (19.5, Y, 11.8))
    return room("G6Shower", 16, 19.5, 10, 20, floor_tex="tilesWhite", kids=kids)


def sauna():
    """G7: a wooden cabin with benches and a stove; its volumes; the door with the obstacle
    that shuts Morva in."""
    kids = []
    kids.append(solid("SaunaBenchLow", [23.2, 0.45, 16.5], [1.4, 0.9, 6.6], texture=SAUNA))
    kids.append(solid("SaunaBenchHigh", [23.6, 1.2, 16.5], [0.8, 0.6, 6.6], texture=SAUNA))
    kids.append(solid("SaunaStove", [20.2, 0.6, 13.7], [1.0, 1.2, 0.9], color=[0.12, 0.11, 0.1],
                      texture="rustyMetal"))
    kids.append(visual("SaunaStones", [20.2, 1.3, 13.7], "sphere", size=None, radius=0.4,
                       color=[0.35, 0.33, 0.3]))
    kids.append(visual("SaunaBucket", [21.6, 0.2, 19.4], "cylinder", radius=0.2, height=0.4,
                       texture=SAUNA))
    # Open, the sauna door stands across the shower room between the washbasin and the doorway;
    # carving, it would leave her no way in. bastuDoorCarv is the sauna's own obstacle.
    kids.append(inner_door("bastuDoor", (19.5, Y, 16.4), "z", (-1, 0), texture=SAUNA,
                           carve=False))
    kids.append(obj("bastuDoorCarv", [19.5, Y, 16.4], comps=[
        comp("NavMeshObstacle", center=[0, 1.6, 0], size=[0.4, 3.2, 1.7], carving=False)]))
    kids.append(trigger_between("BastuTrigger", 19.7, 23.9, Y, Y + 3.8, 13.1, 19.9))
    kids.append(trigger_between("TriggerBastuOn", 19.65, 20.6, Y, Y + 3, 15.6, 17.2))
    kids.append(trigger_between("TriggerBastuOff", 18.3, 19.35, Y, Y + 3, 15.6, 17.2))
    steam = [visual(f"Puff{i}", [x, y, z], "sphere", radius=rad, color=[0.9, 0.9, 0.92, 0.18])
             for i, (x, y, z, rad) in enumerate([(0, 0, 0, 0.6), (0.5, 0.4, 0.6, 0.5),
                                                 (-0.4, 0.8, 1.2, 0.55), (0.2, 1.1, -0.8, 0.5)])]
    kids.append(obj("bastuSteamHolder", [21.5, 1.8, 16.5], active=False, kids=[
        obj("bastuSteam", [0, 0, 0], kids=steam)]))
    kids.append({"from": "NoiseMaker", "name": "noiceObjectBastu", "position": [22, 0.4, 17],
                 "active": False})
    kids.append(light("LightSauna", [22.0, 3.4, 16.5], intensity=0.9, range_=7,
                      color=(1.0, 0.7, 0.45)))
    kids.append(kit.spot("Nav5", [21.8, Y, 17]))
    kit.place("roomG7Sauna", (21.6, Y, 16.5))
    return room("G7Sauna", 19.5, 24, 13, 20, floor_tex="saunaWood", ceiling_tex=SAUNA, kids=kids)


def laundry():
    """G8: the washing machine, a tub, lines of linen."""
    kids = []
    kids.append(solid("WashingMachine", [23.4, 0.6, 12.3], [1.0, 1.2, 0.9], color=[0.88, 0.88, 0.84]))
    kids.append(visual("WasherDoor", [22.89, 0.65, 12.3], "cylinder", radius=0.3, height=0.03,
                       rot=[0, 0, 90], color=[0.3, 0.35, 0.4]))
    kids.append(solid("LaundryTub", [23.4, 0.5, 10.8], [1.0, 1.0, 1.2], color=[0.6, 0.6, 0.58]))
    kids.append(visual("LaundryLine", [21.5, 3.2, 11.5], size=[3.6, 0.02, 0.02], color=[0.8, 0.8, 0.75]))
    for i, x in enumerate([20.4, 21.3, 22.2]):
        kids.append(visual(f"Linen{i}", [x, 2.6, 11.5], size=[0.7, 1.2, 0.02], texture="linenWhite"))
    kids.append(props.crate("LaundryBasket", [20.4, Y, 12.3], 0, size=(0.8, 0.6, 0.6),
                            texture="linenWhite"))
    kids.append(light("LightLaundry", [21.8, 3.5, 11.5], intensity=0.7, range_=6, color=(0.9, 0.9, 1.0)))
    kit.place("roomG8Laundry", (21.5, Y, 11.5))
    return room("G8Laundry", 19.5, 24, 10, 13, floor_tex="tilesWhite", kids=kids)


def walls():
    """Every wall of the floor, each built once: the outer walls (brick in front, boards
    toward the yard) and the partitions between rooms."""
    sill, top = 1.2, 2.8
    w = []
    # Front (south) wall, brick outside: living-room window, the exit door, the hall's small
    # window over the sill, the stair hall's window.
    w.append(wx("GFWallSouthG1", 0, 0, 9, BRICK, LIVING, gaps=[(6.0, 7.6, sill, top)]))
    w.append(wx("GFWallSouthG2", 0, 9, 16, BRICK, HALL, gaps=[(11.5, 13.9, 0, 3.4),
                                                            (14.9, 15.8, 1.25, 2.95)]))
    w.append(wx("GFWallSouthG3", 0, 16, 24, BRICK, STAIRHALL, gaps=[(17.3, 18.7, sill, top)]))
    # West wall toward the side path: a living-room window, the secret door's opening.
    w.append(wz("GFWallWestG1", 0, 0, 10, LIVING, BRICK, gaps=[(1.5, 3.1, sill, top)]))
    w.append(wz("GFWallWestG5", 0, 10, 20, STUDY, BRICK, gaps=[(14.0, 15.6, 0, kit.DOOR_H)]))
    # North wall toward the yard, weather boards outside: study window, back door, kitchen
    # window, shower window; the electric box hangs outside the sauna's stretch (x 21.5).
    w.append(wx("GFWallNorthG5", 20, 0, 9, STUDY, BOARDS, gaps=[(6.1, 7.5, 1.35, 2.85)]))
    w.append(wx("GFWallNorthG4", 20, 9, 16, KITCHEN, BOARDS, gaps=[(9.3, 10.9, 0, kit.DOOR_H),
                                                                  (12.9, 14.6, sill, top)]))
    w.append(wx("GFWallNorthG6", 20, 16, 19.5, SHOWER, BOARDS, gaps=[(17.25, 18.25, 2.65, 3.35)]))
    w.append(wx("GFWallNorthG7", 20, 19.5, 24, SAUNA, BOARDS))
    # East wall: toward the garage up to z 14, the yard beyond.
    w.append(wz("GFWallEastG3", 24, 0, 10, "garageConcrete", STAIRHALL,
                gaps=[(8.4, 10.0, 0, kit.DOOR_H)]))
    w.append(wz("GFWallEastG8", 24, 10, 13, "garageConcrete", LAUNDRY))
    w.append(wz("GFWallEastG7", 24, 13, 20, BOARDS, SAUNA))
    # Partitions.
    w.append(wz("WallG1G2", 9, 0, 10, HALL, LIVING, gaps=[(4.0, 5.6, 0, 3.4)]))
    w.append(wz("WallG5G4", 9, 10, 20, KITCHEN, STUDY, gaps=[(17.5, 19.1, 0, kit.DOOR_H)]))
    w.append(wx("WallG1G5", 10, 0, 9, LIVING, STUDY, gaps=[(3.7, 5.3, 0, kit.DOOR_H)]))
    w.append(wx("WallG2G4", 10, 9, 16, HALL, KITCHEN, gaps=[(11.7, 13.3, 0, kit.DOOR_H)]))
    w.append(wz("WallG2G3", 16, 0, 10, STAIRHALL, HALL, gaps=[(0.25, 2.25, 0, 3.4)]))
    w.append(wz("WallG4G6", 16, 10, 20, SHOWER, KITCHEN))
    w.append(wx("WallG3G6", 10, 16, 19.5, STAIRHALL, SHOWER, gaps=[(17.0, 18.6, 0, kit.DOOR_H)]))
    w.append(wx("WallG3G8", 10, 19.5, 24, STAIRHALL, LAUNDRY))
    w.append(wz("WallG6G8", 19.5, 10, 13, LAUNDRY, SHOWER, gaps=[(11.0, 12.6, 0, 3.4)]))
    w.append(wz("WallG6G7", 19.5, 13, 20, SAUNA, SHOWER, gaps=[(15.6, 17.2, 0, kit.DOOR_H)]))
    w.append(wx("WallG8G7", 13, 19.5, 24, LAUNDRY, SAUNA))
    return kit.group("GroundWalls", [x for x in w if x])


# --- creaking boards of the whole house ------------------------------------------------------

BOARDS_NORMAL = [(7.5, kit.UF, 10.5), (17.5, kit.UF, 10.5), (10.5, Y, 6.5), (12.5, Y, 11),
                 (14.5, kit.CEL, 11.2), (9, kit.ATT, 11)]
BOARDS_EXTREME = BOARDS_NORMAL + [(4.5, Y, 8), (20.2, Y, 5), (18.5, kit.UF, 7), (4.5, Y, 12)]


def creaking_boards(name, spots, stem):
    kids = []
    for i, (x, y, z) in enumerate(spots, start=1):
        kids.append(obj(f"{stem}{i}", [x, y + 0.25, z], comps=[
            box_collider([1.0, 0.5, 1.0], trigger=True)], kids=[
            visual("Board", [0, -0.245, 0], size=[1.0, 0.012, 0.22], texture="floorWoodDark")]))
        kit.place(f"creak{stem}{i}", (x, y, z))
    return obj(name, [0, 0, 0], active=False, kids=kids)


def build():
    rooms = [living_room(), hall(), stair_hall(), kitchen(), study(), shower_room(), sauna(),
             laundry(), walls()]
    return [kit.group("GroundFloor", rooms),
            creaking_boards("KnarrandeGolv", BOARDS_NORMAL, "KG"),
            creaking_boards("KnarrandeGolvExtreme", BOARDS_EXTREME, "KGX")]


# --- the one-off clips of this floor -------------------------------------------------------


def _clips():
    add = kit.add_clip
    # The exit door's code padlock hasp swings open.
    add(kit.hinge_clip("DlockAnim", -80, 0.6))
    # The battery lock: its holder's lid slides in; its lever flips up when the battery fits,
    # and only jerks when something is missing.
    add(kit.move_clip("BatteryLockOpen", (0, 0, -0.08), 0.5))
    add({"name": "BattSpakOK", "length": 0.6, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation", "keys": [[0, 0, 0, 0], [0.6, 0, 0, -150]]}]})
    add({"name": "BattSpakNotOK", "length": 0.6, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [0.15, 0, 0, -25], [0.3, 0, 0, 0], [0.45, 0, 0, -15],
                  [0.6, 0, 0, 0]]}]})
    # The clock's pendulum swings for its chime.
    add({"name": "Klocka", "length": 4.0, "wrap": "once", "curves": [
        {"path": "Pendulum", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [0.5, 0, 0, 12], [1.5, 0, 0, -12], [2.5, 0, 0, 12],
                  [3.5, 0, 0, -8], [4.0, 0, 0, 0]]}]})
    # Microwave door, weapon cabinet door, the window passage's sash (open, then shut).
    add(kit.hinge_clip("MicroDoorOpen", -100, 0.6))
    add(kit.hinge_clip("VapenDoorOpen", -105, 1.0))
    add({"name": "WindowOpenClose", "length": 2.4, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [0.5, 0, 85, 0], [1.8, 0, 85, 0], [2.4, 0, 0, 0]]}]})
    # The secret door: first a crack, then the rest of the way.
    add(kit.hinge_clip("SecretDoorOpenLittle", -12, 0.8))
    add(kit.hinge_clip("SecretDoorOpen", -95, 1.5, start=-12))
    # The bookshelf slides north off the niche; the painting lever tips.
    add(kit.move_clip("BookShelfMove", (0, 0, 1.5), 3.0))
    add({"name": "Tavelspak", "length": 0.8, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [0.4, 0, 0, -20], [0.8, 0, 0, -20]]}]})
    # Sauna switch and bar.
    add({"name": "BastuSpakOn", "length": 0.4, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation", "keys": [[0, 0, 0, 0], [0.4, 70, 0, 0]]}]})
    add({"name": "BastuSpakOff", "length": 0.4, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation", "keys": [[0, 70, 0, 0], [0.4, 0, 0, 0]]}]})
    add({"name": "BastuBomNer", "length": 0.8, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation", "keys": [[0, 0, 0, 0], [0.8, -90, 0, 0]]}]})
    add({"name": "BastuBomUpp", "length": 0.8, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation", "keys": [[0, -90, 0, 0], [0.8, 0, 0, 0]]}]})


_clips()
