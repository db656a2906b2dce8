"""The upper floor (y 4.3, ceiling 8.3): the bedrooms, the upper bathroom with the duct to the
attic, the upper hall round the top of the main stairs, the corridor under the attic's rotten
boards, the children's room with its fake wall and the secret nursery behind it, the sewing
room and the foot of the attic stairs.

Plan lines: x 0 | 9 | 16 | 24 south of the corridor (z 0 ... 9), the corridor z 9 ... 12, and
x 0 | 7 | 10 | 12.5 | 16 | 24 north of it (z 12 ... 20). The main stairs come up through the
well x 21.5 ... 24, z 1 ... 8; the attic stairs rise from the corridor's north wall at
x 10 ... 12.5 and leave the storey through the attic floor."""
import math

import kit
import props
from kit import (UF, WALL, body, box_collider, comp, door_gap, group, mesh, obj, place, point,
                 solid, sphere_collider, trigger, trigger_between, visual, wall, window_gap)

TOP = UF + kit.CEILING  # 8.3, the underside of the attic slab
H = kit.CEILING
HALF = WALL / 2
BRICK = "outerBrick"

PAPER = {
    "U1": "wallpaperDamask",
    "U2": "tilesWhite",
    "U3": "woodPanel",
    "U4": "wallpaperFloral",
    "U5": "wallpaperNursery",
    "U6": "wallpaperNursery",
    "U7": "wallPlaster",
    "S3": "paintedWood",
    "U8": "wallpaperBlue",
    "U9": "wallpaperStripes",
}

# The duct: a tunnel rising from the bathroom floor to the attic floor inside x 14.2 ... 16.
DUCT_X0, DUCT_X1 = 14.35, 15.9
# The duct runs level past the grate, then rises to the attic floor.
DUCT_Z0, DUCT_Z1 = 2.1, 8.5
DUCT_RISE = kit.ATT - UF
DUCT_RUN = DUCT_Z1 - DUCT_Z0
DUCT_ANGLE = math.degrees(math.atan2(DUCT_RISE, DUCT_RUN))
DUCT_INSIDE = 2.1  # height inside, square to its floor


def duct_floor_y(z):
    return UF + DUCT_RISE * (z - DUCT_Z0) / DUCT_RUN


def tilted(builder, name, z0, z1, off, t, w, x, **kw):
    """A box lying along the duct's slope between z0 and z1, its underside `off` metres
    (straight up) above the duct's floor line, `t` thick square to the slope."""
    a = math.radians(DUCT_ANGLE)
    zm = (z0 + z1) / 2
    ym = duct_floor_y(zm) + off
    centre = [x, ym + math.cos(a) * t / 2, zm - math.sin(a) * t / 2]
    size = [w, t, (z1 - z0) / math.cos(a)]
    o = builder(name, centre, size, **kw)
    o["rotation"] = [-round(DUCT_ANGLE, 4), 0, 0]
    return o


def add_clips():
    kit.add_clip(kit.hinge_clip("safeDoorOpen", -105.0, 1.6))
    kit.add_clip(kit.hinge_clip("GallerHole", -100.0, 0.8))
    # The fake wall steps back into the nursery and slides along its west wall; at its end the
    # nursery wakes (the face on the far wall is ready to flash, the flying head shows).
    kit.add_clip({"name": "fakeWallMove", "length": 3.2, "wrap": "once",
                  "curves": [{"path": "", "property": "localPosition",
                              "keys": [[0, 0, 0, 0], [0.9, 0.32, 0, 0], [3.2, 0.32, 0, 2.15]]}]})


# --- small builders


def room_wall(name, start, end, right, left, *, openings=(), base=UF, height=H):
    """A wall whose side on your right, walking from `start` to `end`, is papered `right` and
    the other side `left`."""
    return wall(name, start, end, base, height, openings=openings, texture=right,
                texture2=left)


def slab(x0, x1, z0, z1, texture="floorWood", name="Golv", nav=True):
    return kit.floor(x0, x1, z0, z1, UF, name=name, texture=texture, nav=nav)


def lamp(name, pos, **kw):
    kw.setdefault("intensity", 1.3)
    kw.setdefault("range_", 8.5)
    return kit.light(name, pos, **kw)


def noise_trigger(center, size):
    """Where a knocked-over piece meets the floor once it lies there (never while it stands)."""
    return trigger("NoiseTrigger", center, size)


def wall_picture(name, pos, yaw, w, h, *, canvas="paintingCanvas", lean=4):
    """A framed picture the player can knock down: a dynamic body standing on a picture ledge,
    leaning back against the wall, its face's trigger meeting the floor when it has fallen."""
    fx, fz = math.sin(math.radians(yaw)), math.cos(math.radians(yaw))
    # `pos` is the picture's centre; it leans with its foot 0.09 m off the wall.
    p = props.painting(name, pos, yaw, w=w, h=h, static=False, canvas=canvas)
    p["rotation"] = [-lean, yaw, 0]
    p["children"].append(noise_trigger([0, 0, 0.09], [w * 0.8, h * 0.8, 0.06]))
    ledge_c = [pos[0] - fx * 0.03, pos[1] - h / 2 - 0.03, pos[2] - fz * 0.03]
    ledge = solid(name + "Ledge", ledge_c, [w + 0.2, 0.05, 0.18] if abs(fz) > 0.5 else
                  [0.18, 0.05, w + 0.2], texture="floorWoodDark", nav=None)
    return [p, ledge]


def standing_noise(size):
    """A trigger over the upper part of a standing piece, a little proud of its sides, so that
    whichever way it topples the part that lands on the floor reaches through."""
    w, h, d = size
    return noise_trigger([0, h * 0.72, 0], [w + 0.06, h * 0.56, d + 0.06])


def carcass(name, pos, yaw, w, d, h, texture="woodPanel", *, kids=(), front_gap=0.03):
    """A chest, dresser or bedside table whose drawers are its children: the body collides
    as one box set back `front_gap` behind the drawer fronts so the fronts are what a look
    meets. Its local front faces -z (so that drawers slide out along their frame's -z)."""
    # With drawers the body collides behind them and over them only, so that what lies in a
    # drawer is met through the drawer alone.
    dd = max([k["children"][0]["components"][-1]["fields"]["size"][2] for k in kids] + [0])
    if dd:
        dd += front_gap
    size = [w, h, d - max(front_gap, dd)]
    centre = [0, h / 2, max(front_gap, dd) / 2]
    lid = [obj("Lid", [0, h - 0.03, -d / 2 + dd / 2],
               comps=[box_collider([w, 0.06, dd])])] if dd else []
    parts = [visual("Body", [0, h / 2, 0.02], size=[w - 0.02, h - 0.06, d - 0.04],
                    texture=texture, shade=0.3),
             visual("Top", [0, h - 0.025, 0], size=[w + 0.08, 0.05, d + 0.06],
                    texture="floorWoodDark"),
             visual("Plinth", [0, 0.05, 0.01], size=[w + 0.02, 0.1, d - 0.02],
                    texture="floorWoodDark")]
    return obj(name, pos, [0, yaw, 0],
               comps=[box_collider(size, centre),
                      kit.nav_source([w, h, d - front_gap], [0, h / 2, front_gap / 2])],
               kids=parts + lid + list(kids))


def drawer(name, y, w, d, h, kind, front_z):
    """A drawer under a carcass (local frame: front at -z). kind 1 or 2 picks its clips."""
    clips = [f"Loda{kind}Open", f"Loda{kind}Close"]
    dr = kit.slider(name, [0, y, front_z + d / 2], 0, [w, h, d], tag=f"loda{kind}Closed",
                    clips=clips, texture="floorWoodDark",
                    kids=[visual("Front", [0, 0, -d / 2 - 0.015], size=[w + 0.04, h + 0.04, 0.03],
                                 texture="woodPanel"),
                          visual("Pull", [0, 0, -d / 2 - 0.05], "sphere", radius=0.045,
                                 texture="brassMetal")])
    return dr


def wardrobe(prefix, door_name, pos, yaw, *, inner_h=3.3, width=1.8, depth=1.5, small=False,
             hide_name=None, hide_behaviour="closePrisonDoorSimple", texture="woodPanel"):
    """A walk-in wardrobe (or a crouch-in cupboard) standing against a wall: `pos` is the
    middle of its back at the wall's face, `yaw` turns its front (local +z) into the room.
    Its door swings out into the room."""
    t = 0.1
    door_w = kit.SMALL_DOOR_W if small else 1.5
    door_h = kit.SMALL_DOOR_H if small else 3.2
    half = width / 2
    pieces = [
        solid("SideL", [-half + t / 2, inner_h / 2, depth / 2], [t, inner_h, depth],
              texture=texture),
        solid("SideR", [half - t / 2, inner_h / 2, depth / 2], [t, inner_h, depth],
              texture=texture),
        solid("Roof", [0, inner_h + t / 2, depth / 2], [width + 0.1, t, depth + 0.06],
              texture=texture),
        visual("Back", [0, inner_h / 2, 0.03], size=[width - 2 * t, inner_h, 0.04],
               texture="floorWoodDark"),
        visual("Rail", [0, inner_h - 0.35, depth * 0.45], "cylinder", radius=0.03,
               height=width - 2 * t, rot=[0, 0, 90], texture="brassMetal"),
    ]
    stile = (width - door_w) / 2
    if stile > 0.01:
        pieces.append(solid("StileL", [-half + stile / 2, inner_h / 2, depth - 0.05],
                            [stile, inner_h, 0.1], texture=texture))
        pieces.append(solid("StileR", [half - stile / 2, inner_h / 2, depth - 0.05],
                            [stile, inner_h, 0.1], texture=texture))
    if door_h < inner_h - 0.05:
        pieces.append(solid("Header", [0, (door_h + inner_h) / 2, depth - 0.05],
                            [door_w, inner_h - door_h, 0.1], texture=texture))
    clips = (["SmallDoorOpen", "SmallDoorClose", "SmallDoorLocked"] if small
             else ["Garde1Open", "Garde1Close"])
    tag = "smalldoorClosed" if small else "garde1Closed"
    leaf = kit.hinged(door_name, [-door_w / 2, 0, depth - 0.05], 0, door_w, door_h, tag=tag,
                      clips=clips, texture=texture, thick=0.08)
    pieces.append(leaf)
    pieces.append(trigger(hide_name or (hide_behaviour + door_name[0].upper() + door_name[1:]),
                          [0, min(door_h, 2.8) / 2, depth / 2 - 0.02],
                          [width - 2 * t - 0.1, min(door_h, 2.8), depth - 0.2]))
    return obj(prefix, pos, [0, yaw, 0], kids=pieces)


def railing(name, start, end, *, height=1.15):
    """A banister along x or z: one collider box, drawn as a rail, a bottom rail and spindles."""
    (sx, sz), (ex, ez) = start, end
    along_x = abs(ex - sx) >= abs(ez - sz)
    length = abs(ex - sx) if along_x else abs(ez - sz)
    cx, cz = (sx + ex) / 2, (sz + ez) / 2
    yaw = 0 if along_x else 90
    kids = [visual("Rail", [0, height - 0.05, 0], size=[length, 0.1, 0.14], texture="floorWoodDark"),
            visual("Foot", [0, 0.06, 0], size=[length, 0.12, 0.12], texture="floorWoodDark")]
    n = max(2, int(length / 0.9))
    for i in range(n + 1):
        x = -length / 2 + i * length / n
        kids.append(visual(f"Post{i}", [x, height / 2, 0], size=[0.07, height - 0.1, 0.07],
                           texture="paintedWood"))
    return obj(name, [cx, UF, cz], [0, yaw, 0],
               comps=[box_collider([length, height, 0.14], [0, height / 2, 0]),
                      kit.nav_source([length, height, 0.14], [0, height / 2, 0])],
               kids=kids)


def outer_window(name, x, z, yaw, w=1.4, h=2.0, sill=1.1):
    return props.window(name, [x, UF + sill + h / 2, z], yaw, w, h)


# --- the rooms


def master_bedroom():
    """U1, bed 2: the parents' room, damask paper, the safe in the north wall."""
    p = PAPER["U1"]
    kids = [slab(-HALF, 9, -HALF, 9, "floorWoodDark")]
    kids.append(kit.ceiling(-HALF, 9, -HALF, 9, TOP - 0.1))
    kids.append(room_wall("WallSouth", (0 - HALF, 0), (9, 0), BRICK, p,
                          openings=[window_gap(6.1, 1.6, 1.1, 3.1)]))
    kids.append(room_wall("WallWest", (0, -HALF), (0, 9), p, BRICK,
                          openings=[window_gap(2.3, 1.4, 1.1, 3.1)]))
    kids.append(outer_window("WindowSouthU1", 6.8, 0, 0, 1.6))
    kids.append(outer_window("WindowWestU1", 0, 2.9, 90))
    # The north wall (corridor side) with door2 and the safe's hole.
    kids.append(room_wall("WallNorth", (0 - HALF, 9), (9, 9), p, PAPER["U4"],
                          openings=[door_gap(6.0 + HALF), window_gap(3.5 + HALF, 1.0, 1.2, 2.2)]))
    kids.append(kit.hinged("door2", [7.6, UF, 9], 180, kit.DOOR_W, kit.DOOR_H,
                           tag="innerdoorClosed",
                           clips=["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"]))
    kids += safe()
    # Bed 2 against the south wall, its head at the wall.
    kids.append(props.bed("BedSR2", [4.15, UF, 2.3], 0, w=2.3, l=4.0, sheet="linenWhite",
                          frame="floorWoodDark"))
    kids.append(trigger_between("bedTrigger2", 2.5, 5.9, UF, UF + 3.0, 0.1, 4.9))
    kids.append(point("bedtargetTemp2", [4.2, UF, 5.6]))
    kids.append(kit.body_point("bed2ExitPoint", [4.2, UF, 5.4], 0))
    # The bedside table and its lamp (knocked over, it clatters).
    kids.append(carcass("BedsideSR2", [2.3, UF, 1.0], 0, 0.8, 0.6, 0.9, texture="woodPanel"))
    lampa = props.desk_lamp("LampaSR2", [2.3, UF + 0.9, 1.0], 0, static=False)
    lampa["children"].append(noise_trigger([0, 0.52, 0], [0.46, 0.2, 0.46]))
    kids.append(lampa)
    # Wardrobe door7 on the west wall.
    kids.append(wardrobe("Wardrobe7", "door7", [HALF, UF, 7.0], 90))
    # Dresser on the east wall with loda7 (the pepper spray) and loda8.
    d = 0.7
    kids.append(carcass("DresserSR2", [8.5, UF, 3.0], 90, 1.6, d, 1.45, kids=[
        drawer("loda7", 0.6 - 0.17, 1.3, 0.5, 0.34, 2, -d / 2),
        drawer("loda8", 1.1 - 0.17, 1.3, 0.5, 0.34, 2, -d / 2)]))
    kids.append(visual("DresserMirror", [8.85, UF + 2.3, 3.0], size=[0.05, 1.1, 0.9],
                       color=[0.55, 0.6, 0.65]))
    kids.append(props.rug("RugSR2", [4.5, UF, 6.2], 0, w=3.6, d=2.0))
    kids.append(props.chair("ArmchairSR2", [7.6, UF, 6.6], -120, texture="velvetRed"))
    kids.append(lamp("LampSR2", [4.5, TOP - 0.45, 4.5], intensity=1.2))
    kids.append(kit.spot("Nav14", [4.5, UF, 4.5]))
    place("bedtargetTemp2", (4.2, UF, 5.6))
    place("doorMasterBedroom", (6.8, UF, 9.0))
    place("roomU1Master", (4.5, UF, 6.0))
    return group("U1MasterBedroom", kids)


def safe():
    """The wall safe: a steel box let into the north wall, standing out into the corridor
    behind a plastered breast; its door ("safedoor") faces the bedroom."""
    x0, x1 = 3.5, 4.5
    y0, y1 = UF + 1.2, UF + 2.2  # the opening
    z_front, z_back = 8.85, 9.6
    steel = dict(texture="steelPlate", color=[0.35, 0.36, 0.38])
    kids = [
        solid("SafeFloor", [4.0, y0 - 0.04, (z_front + z_back) / 2], [1.0, 0.08, z_back - z_front],
              nav=None, **steel),
        solid("SafeTop", [4.0, y1 + 0.04, (z_front + z_back) / 2], [1.0, 0.08, z_back - z_front],
              nav=None, **steel),
        solid("SafeBack", [4.0, (y0 + y1) / 2, z_back + 0.04], [1.16, 1.16, 0.08], nav=None,
              **steel),
        solid("SafeSideW", [x0 - 0.04, (y0 + y1) / 2, (z_front + z_back) / 2],
              [0.08, 1.0, z_back - z_front], nav=None, **steel),
        solid("SafeSideE", [x1 + 0.04, (y0 + y1) / 2, (z_front + z_back) / 2],
              [0.08, 1.0, z_back - z_front], nav=None, **steel),
    ]
    # The plastered breast round it on the corridor side, hollow where the safe sits.
    paper = PAPER["U4"]
    zb0 = 9.1
    kids.append(group("SafeBreast", [
        solid("Back", [4.0, UF + H / 2, z_back + 0.2], [1.6, H, 0.2], texture=paper,
              tiling=[1, 2.5]),
        solid("West", [3.3, UF + H / 2, (zb0 + z_back + 0.1) / 2], [0.2, H, z_back + 0.1 - zb0],
              texture=paper, tiling=[1, 2.5]),
        solid("East", [4.7, UF + H / 2, (zb0 + z_back + 0.1) / 2], [0.2, H, z_back + 0.1 - zb0],
              texture=paper, tiling=[1, 2.5]),
        solid("Above", [4.0, (y1 + 0.08 + TOP) / 2, (zb0 + z_back + 0.1) / 2],
              [1.2, TOP - y1 - 0.08, z_back + 0.1 - zb0], texture=paper, tiling=[1, 2],
              nav=None),
        solid("Below", [4.0, (UF + y0 - 0.08) / 2, (zb0 + z_back + 0.1) / 2],
              [1.2, y0 - 0.08 - UF, z_back + 0.1 - zb0], texture=paper, tiling=[1, 2.5]),
    ]))
    leaf = kit.hinged("safeDoor", [x1, UF, z_front - 0.02], 180, x1 - x0, y1 - y0,
                      tag="safedoor", clips=["safeDoorOpen"], bottom=y0 - UF, thick=0.1,
                      texture="steelPlate", color=[0.3, 0.32, 0.3], knob=False,
                      kids=[visual("Dial", [0.5, 0.55, 0.07], "cylinder", radius=0.12,
                                   height=0.04, rot=[90, 0, 0], texture="brassMetal"),
                            visual("Handle", [0.8, 0.5, 0.08], size=[0.05, 0.3, 0.05],
                                   texture="brassMetal")])
    kids.append(leaf)
    return [group("Safe", kids)]


def upper_bathroom():
    """U2: white tiles, a clawfoot tub, and the grate of the duct in the east box."""
    p = PAPER["U2"]
    kids = [slab(9, 16, -HALF, 9, "linoleumCheck")]
    kids.append(kit.ceiling(9, 16, -HALF, 9, TOP - 0.1))
    kids.append(room_wall("WallSouth", (9, 0), (16, 0), BRICK, p,
                          openings=[window_gap(2.2, 1.2, 1.6, 3.2)]))
    kids.append(outer_window("WindowSouthU2", 11.8, 0, 0, 1.2, 1.6, 1.6))
    kids.append(room_wall("WallWest", (9, HALF), (9, 9 - HALF), p, PAPER["U1"]))
    kids.append(room_wall("WallNorth", (9, 9), (16, 9), p, PAPER["U4"],
                          openings=[door_gap(1.0)]))
    kids.append(room_wall("WallEast", (16, HALF), (16, 9 - HALF), PAPER["U3"], p))
    kids.append(kit.hinged("doorUpperBath", [11.6, UF, 9], 180, kit.DOOR_W, kit.DOOR_H,
                           tag="innerdoorClosed",
                           clips=["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"]))
    # Bathtub on claw feet along the west wall.
    tub = [visual("Tub", [0, 0.55, 0], size=[1.4, 0.8, 2.6], color=[0.88, 0.88, 0.84]),
           visual("Water", [0, 0.9, 0], size=[1.2, 0.04, 2.4], texture="water",
                  color=[0.5, 0.55, 0.5]),
           visual("Rim", [0, 0.97, 0], size=[1.5, 0.06, 2.7], color=[0.92, 0.92, 0.88]),
           visual("Tap", [0, 1.25, -1.2], "cylinder", radius=0.05, height=0.5,
                  texture="brassMetal")]
    kids.append(obj("Bathtub", [9.9, UF, 2.0],
                    comps=[box_collider([1.5, 1.0, 2.7], [0, 0.5, 0]),
                           kit.nav_source([1.5, 1.0, 2.7], [0, 0.5, 0])], kids=tub))
    sink = [visual("Basin", [0, 1.2, 0], size=[0.6, 0.25, 0.9], color=[0.9, 0.9, 0.86]),
            visual("Pedestal", [0, 0.55, 0], "cylinder", radius=0.14, height=1.1,
                   color=[0.88, 0.88, 0.84]),
            visual("Mirror", [-0.26, 2.2, 0], size=[0.04, 0.9, 0.7], color=[0.5, 0.56, 0.6])]
    kids.append(obj("Sink", [9.45, UF, 5.6],
                    comps=[box_collider([0.6, 1.35, 0.9], [0, 0.68, 0]),
                           kit.nav_source([0.6, 1.35, 0.9], [0, 0.68, 0])], kids=sink))
    kids.append(obj("Toilet", [9.5, UF, 7.5], kids=[
        visual("Bowl", [0, 0.4, 0.05], "cylinder", radius=0.3, height=0.8,
               color=[0.9, 0.9, 0.86]),
        visual("Cistern", [-0.25, 1.1, 0], size=[0.25, 0.6, 0.7], color=[0.9, 0.9, 0.86])],
        comps=[box_collider([0.7, 0.85, 0.7], [0, 0.42, 0]),
               kit.nav_source([0.7, 0.85, 0.7], [0, 0.42, 0])]))
    kids.append(props.rug("BathMat", [11.3, UF, 2.0], 90, w=1.6, d=1.0, texture="tilesGreen"))
    kids.append(lamp("LampU2", [12.0, TOP - 0.45, 4.5], intensity=1.1, color=(0.95, 0.85, 0.7)))
    kids.append(duct())
    place("doorUpperBath", (10.8, UF, 9.0))
    place("roomU2Bath", (12.0, UF, 4.5))
    place("ductGrate", (13.8, UF, 1.2))
    place("ductFoot", (15.1, UF, 0.5))
    place("ductHead", (15.1, kit.ATT, 8.3))
    return group("U2UpperBath", kids)


def duct():
    """The duct to the attic: a steel tunnel 2.1 m high inside, entered through a grate in the
    side of its box at the bathroom floor, its floor a tilted slab rising to the attic floor.
    Above the bathroom's ceiling it rises into the attic as a sloped housing, ending at the fan."""
    steel = dict(texture="steelPlate", color=[0.5, 0.5, 0.48])
    width = DUCT_X1 - DUCT_X0
    cx = (DUCT_X0 + DUCT_X1) / 2
    length = math.hypot(DUCT_RUN, DUCT_RISE)
    cos, sin = math.cos(math.radians(DUCT_ANGLE)), math.sin(math.radians(DUCT_ANGLE))
    kids = []
    # The box's side facing the bathroom, full height, with the grate's hole at the floor.
    kids.append(room_wall("DuctWall", (14.2, HALF), (14.2, 9 - HALF), "steelPlate", PAPER["U2"],
                          openings=[window_gap(0.4 - HALF, 1.6, 0.0, 2.1)]))
    # The tilted floor: named and tagged as a floor, off Morva's mesh (she never fits inside).
    t = 0.2
    mid_y = (UF + kit.ATT) / 2
    mid_z = (DUCT_Z0 + DUCT_Z1) / 2
    floor_c = [cx, mid_y - cos * t / 2, mid_z + sin * t / 2]
    kids.append(obj("DuctFloor", kids=[
        obj("Golv", floor_c, [-DUCT_ANGLE, 0, 0], tag="golv",
            comps=[mesh("box", [width, t, length], texture="steelPlate", tiling=[1, 6],
                        color=[0.55, 0.55, 0.5]),
                   box_collider([width, t, length]),
                   # The player crawls it; Morva's mesh is kept off it.
                   kit.nav_source([width, t, length], walkable=False)])]))
    # The roof, 2.1 m above the floor (square to it), from the flat roof over the foot up to
    # the fan's plane; and the housing's sides where the duct rises through the attic floor
    # (the storey's own walls close it below the ceiling).
    roof_off = DUCT_INSIDE / cos
    kids.append(tilted(solid, "DuctRoof", DUCT_Z0 - 0.4, 8.6, roof_off, 0.1, width + 0.3, cx,
                       nav=None, **steel))
    # The flat roof over the foot ends before the floor rises, so a crouched head clears it.
    foot_end = DUCT_Z0 - 0.4
    kids.append(solid("DuctRoofFoot", [cx, UF + DUCT_INSIDE + 0.05, (HALF + foot_end) / 2],
                      [width + 0.3, 0.1, foot_end - HALF], nav=None, **steel))
    for nm, x in (("DuctSideW", DUCT_X0 - 0.06), ("DuctSideE", DUCT_X1 + 0.06)):
        kids.append(tilted(solid, nm, 3.0, 8.6, -0.4, 2.7, 0.12, x, **steel))
    # Ribs along the roof, so the housing reads as sheet metal.
    for i in range(4):
        z = 4.2 + i * 1.3
        kids.append(visual(f"Rib{i}", [cx, duct_floor_y(z) + roof_off + 0.14, z],
                           size=[width + 0.4, 0.08, 0.12], rot=[-DUCT_ANGLE, 0, 0],
                           texture="rustyMetal"))
    # The grate, opened by the door button (it swings out into the bathroom).
    bars = [visual(f"Bar{i}", [0.2 + i * 0.3, 1.05, 0.05], size=[0.05, 2.0, 0.04],
                   texture="rustyMetal") for i in range(5)]
    bars.append(visual("BarH", [0.8, 1.05, 0.05], size=[1.55, 0.05, 0.04], texture="rustyMetal"))
    kids.append(kit.hinged("ductGrate", [14.2, UF, 0.4], -90, 1.6, 2.1, tag="gallerhole",
                           clips=["GallerHole"], texture="steelPlate", color=[0.12, 0.12, 0.12],
                           knob=False, thick=0.06, kids=bars))
    # The volumes: crawling in the duct hides the player from her eyes; the crouch button
    # shows at the grate.
    kids.append(tilted(trigger, "crawlVentilTrumma", DUCT_Z0 - 0.2, 8.6, 0.0, DUCT_INSIDE, width,
                       cx))
    kids.append(trigger_between("crawlVentilTrummaFoot", DUCT_X0, DUCT_X1, UF, UF + DUCT_INSIDE,
                                HALF, DUCT_Z0 + 0.2))
    kids.append(trigger_between("hideCrouchButton", 13.2, 15.2, UF, UF + 2.4, 0.2, 2.2))
    kids.append(lamp("DuctGlow", [cx, UF + 1.9, 1.0], intensity=0.25, range_=4.0,
                     color=(0.7, 0.75, 0.8), fitting=False))
    return group("Duct", kids)


def upper_hall():
    """U3: panelled landing round the top of the main stairs; the painting on the south wall."""
    p = PAPER["U3"]
    kids = []
    # The floor round the stair well x 21.5 ... 24, z 1 ... 8.
    kids.append(slab(16, 21.5, -HALF, 9, "floorWoodDark"))
    kids.append(group("FloorWellSouth", [slab(21.5, 24 + HALF, -HALF, 1, "floorWoodDark")]))
    kids.append(group("FloorWellNorth", [slab(21.5, 24 + HALF, 8, 9, "floorWoodDark")]))
    kids.append(kit.ceiling(16, 24 + HALF, -HALF, 9, TOP - 0.1, texture="woodPanel"))
    kids.append(room_wall("WallSouth", (16, 0), (24 + HALF, 0), BRICK, p,
                          openings=[window_gap(6.0, 1.4, 1.1, 3.1)]))
    kids.append(outer_window("WindowSouthU3", 22.7, 0, 0))
    kids.append(room_wall("WallEast", (24, HALF), (24, 9), BRICK, p,
                          openings=[window_gap(3.4, 1.4, 1.6, 3.4)]))
    kids.append(outer_window("WindowEastU3", 24, 4.2, 90, 1.4, 1.8, 1.6))
    kids.append(railing("RailingWellWest", (21.5, 1.0), (21.5, 8.0)))
    kids.append(railing("RailingWellSouth", (21.5, 1.0), (24 - HALF, 1.0)))
    kids.append(visual("Newel", [21.5, UF + 0.7, 8.0], size=[0.18, 1.4, 0.18],
                       texture="floorWoodDark"))
    # The open side to the corridor under a beam.
    kids.append(solid("LandingBeam", [20.0, TOP - 0.3, 9.0], [8.0, 0.6, 0.3], texture="roughBeams",
                      nav=None))
    # The painting with its missing pieces (shown by the day start on the easier days).
    kids.append(painting_with_pieces())
    # The chest with loda9 / loda10 against the west wall (its front faces east).
    d = 0.75
    kids.append(carcass("ChestU3", [16.1 + d / 2, UF, 4.0], -90, 1.6, d, 1.45, kids=[
        drawer("loda9", 0.6 - 0.17, 1.3, 0.52, 0.34, 2, -d / 2),
        drawer("loda10", 1.1 - 0.17, 1.3, 0.52, 0.34, 2, -d / 2)]))
    # The sideboard (the second vase stands on it).
    kids.append(props.table("SideboardU3", [16.55, UF, 7.2], 90, w=2.2, d=0.8, h=1.15,
                            texture="woodPanel"))
    kids.append(visual("SideboardCloth", [16.55, UF + 1.16, 7.2], size=[0.7, 0.01, 1.8],
                       texture="linenWhite"))
    kids.append(props.rug("RugU3", [18.8, UF, 4.5], 90, w=3.4, d=2.2))
    kids.append(lamp("LampU3", [19.0, TOP - 0.45, 4.5]))
    kids.append(point("MorvaStartPos3", [17.5, UF, 2.0]))
    kids.append(kit.spot("Nav13", [18.5, UF, 4.5]))
    place("morvaStartPos3", (17.5, UF, 2.0))
    place("roomU3Hall", (19.0, UF, 5.0))
    place("s1HeadLanding", (22.75, UF, 8.5))
    return group("U3UpperHall", kids)


def painting_with_pieces():
    """`tavla`: the big picture with its four missing pieces; the pieces placed show in its
    frame (`tb1Ram`..`tb4Ram`). Inactive at load: the day start shows it."""
    w, h = 2.4, 1.7
    cx, cy, cz = 18.5, 6.0, 0.35
    back = -0.17  # the frame hangs flat on the wall's face (z 0.1)
    frame = [visual("Frame", [0, 0, back], size=[w + 0.2, h + 0.2, 0.1], texture="brassMetal"),
             visual("Canvas", [0, 0, back + 0.06], size=[w, h, 0.02], texture="paintingCanvas",
                    color=[0.8, 0.75, 0.65])]
    # The four holes (dark) and the pieces that fill them.
    quarters = [("tb1Ram", -1, 1), ("tb2Ram", 1, 1), ("tb3Ram", -1, -1), ("tb4Ram", 1, -1)]
    for i, (nm, sx, sy) in enumerate(quarters):
        c = [sx * w / 4, sy * h / 4, back + 0.075]
        frame.append(visual(f"Hole{i + 1}", c, size=[w / 2 - 0.12, h / 2 - 0.12, 0.01],
                            color=[0.05, 0.04, 0.04]))
        frame.append(visual(nm, [c[0], c[1], back + 0.085], size=[w / 2 - 0.12, h / 2 - 0.12, 0.02],
                            active=False, texture="paintingCanvas",
                            color=[[0.9, 0.7, 0.6], [0.6, 0.7, 0.9], [0.7, 0.9, 0.6],
                                   [0.9, 0.85, 0.5]][i]))
    frame.append(obj("tavlaLock", [0, 0, back + 0.07], tag="tavelbitar",
                     comps=[box_collider([w, h, 0.06])]))
    frame.append(trigger_between("tavelbitTrigger", 17 - cx, 20 - cx, UF - cy, UF + 3.0 - cy,
                                 0.3 - cz, 2.5 - cz))
    return obj("tavla", [cx, cy, cz], active=False, kids=frame)


def corridor():
    """U4: the long corridor, floral paper and a runner; the rotten attic boards over its
    east end."""
    p = PAPER["U4"]
    kids = [slab(-HALF, 24 + HALF, 9, 12, "floorWood")]
    # The ceiling leaves the hole under the attic's rotten boards (x 17 ... 19, z 9.5 ... 11.5).
    b = TOP - 0.1
    kids += [kit.ceiling(-HALF, 17, 9, 12, b, name="Ceiling"),
             kit.ceiling(19, 24 + HALF, 9, 12, b, name="CeilingEast"),
             kit.ceiling(17, 19, 9, 9.5, b, name="CeilingHoleS"),
             kit.ceiling(17, 19, 11.5, 12, b, name="CeilingHoleN")]
    kids.append(room_wall("WallWest", (0, 9 + HALF), (0, 12 - HALF), p, BRICK,
                          openings=[window_gap(0.7, 1.2, 1.2, 3.0)]))
    kids.append(outer_window("WindowWestU4", 0, 10.4, 90, 1.2, 1.8, 1.2))
    kids.append(room_wall("WallEast", (24, 9), (24, 12), BRICK, p,
                          openings=[window_gap(0.9, 1.2, 1.2, 3.0)]))
    kids.append(outer_window("WindowEastU4", 24, 10.5, 90, 1.2, 1.8, 1.2))
    # The north wall of the corridor, room by room.
    kids.append(room_wall("WallNorthU5", (0 - HALF, 12), (7, 12), p, PAPER["U5"],
                          openings=[door_gap(3.0 + HALF)]))
    kids.append(room_wall("WallNorthU7", (7, 12), (10, 12), p, PAPER["U7"]))
    kids.append(room_wall("WallNorthS3", (10, 12), (12.5, 12), p, PAPER["S3"],
                          openings=[door_gap(0.45)]))
    kids.append(room_wall("WallNorthU8", (12.5, 12), (16, 12), p, PAPER["U8"],
                          openings=[door_gap(1.0)]))
    kids.append(room_wall("WallNorthU9", (16, 12), (24 + HALF, 12), p, PAPER["U9"],
                          openings=[door_gap(3.0)]))
    # The linen closet's painted-shut door.
    kids.append(visual("LinenClosetDoor", [8.5, UF + 1.3, 11.87], size=[1.1, 2.6, 0.06],
                       texture="paintedWood", color=[0.75, 0.72, 0.65]))
    kids.append(props.rug("Runner", [10.5, UF, 10.5], 0, w=15.0, d=1.2))
    # West of the children's-room door, clear of its doorway.
    kids += wall_picture("LitenTavla1", [2.2, 6.3, 11.82], 180, 0.9, 0.7)
    kids += wall_picture("LitenTavla2", [9.0, 6.3, 9.18], 0, 0.9, 0.7)
    kids += wall_picture("LitenTavla3", [16.5, 6.3, 11.82], 180, 0.9, 0.7)
    kids.append(props.table("HallTableU4", [13.0, UF, 9.45], 0, w=1.6, d=0.55, h=1.0,
                            texture="floorWoodDark"))
    kids.append(props.candlestick("CandleU4", [13.3, UF + 1.0, 9.45], static=True))
    # Under the rotten boards: the landing volume, and the bats that the falling boards wake.
    kids.append(trigger_between("playerLandBR", 17, 19, UF, UF + 1.0, 9.5, 11.5))
    kids.append(trigger_between("TriggerBats", 16.8, 19.2, UF + 1.2, TOP - 0.25, 9.3, 11.7))
    kids.append(bats("corridorBats", [18.0, 6.5, 10.5]))
    kids.append(lamp("LampU4West", [5.0, TOP - 0.45, 10.5], intensity=1.0))
    kids.append(lamp("LampU4East", [14.0, TOP - 0.45, 10.5], intensity=1.0))
    place("roomU4CorridorWest", (3.0, UF, 10.5))
    place("roomU4CorridorEast", (21.0, UF, 10.5))
    place("collapseLanding", (18.0, UF, 10.5))
    return group("U4Corridor", kids)


def bats(name, pos):
    """A swarm of bats, hidden until something wakes them: they burst out flapping and sweep
    west down the corridor, shrieking."""
    kit.add_clip({"name": "CorridorBatsFly", "length": 3.0, "wrap": "once", "curves": [
        {"path": "", "property": "localPosition",
         "keys": [[0, 0, 0, 0], [0.6, -2.0, -0.8, 0.3], [1.5, -6.0, -0.4, -0.2],
                  [3.0, -12.0, 0.2, 0.3]]}]})
    kids = []
    for i in range(7):
        a = i * 2.4
        x, y, z = math.cos(a) * (0.4 + 0.1 * i), 0.15 * ((i * 5) % 4), math.sin(a) * 0.6
        # The cellar swarm's wing beats, one of its six paces each.
        flap = f"CellarBatFlap{i % 6}"
        kids.append(obj(f"Bat{i}", [x, y, z], [0, -90 + i * 17, 0],
                        comps=[kit.animation([flap], default=flap, auto=True)], kids=[
            visual("Body", [0, 0, 0], "sphere", radius=0.09, color=[0.08, 0.06, 0.06]),
            obj("WingL", [-0.05, 0, 0], kids=[
                visual("Skin", [-0.2, 0.02, 0], size=[0.4, 0.02, 0.2], color=[0.1, 0.07, 0.07])]),
            obj("WingR", [0.05, 0, 0], kids=[
                visual("Skin", [0.2, 0.02, 0], size=[0.4, 0.02, 0.2], color=[0.1, 0.07, 0.07])])]))
    return obj(name, pos, active=False,
               comps=[kit.animation(["CorridorBatsFly"], default="CorridorBatsFly", auto=True),
                      kit.comp("AudioSource", clip="batsFlap", volume=0.9, loop=False,
                               playOnAwake=True, spatialBlend=1.0, minDistance=2.0,
                               maxDistance=20.0)],
               kids=kids)


def childrens_room():
    """U5, bed 3: nursery paper, a teddy on its little chair, the bookshelf with the gap, and
    the panel of the east wall that is no wall."""
    p = PAPER["U5"]
    kids = [slab(-HALF, 7, 12, 20 + HALF, "floorWood")]
    kids.append(kit.ceiling(-HALF, 7, 12, 20 + HALF, TOP - 0.1))
    kids.append(room_wall("WallWest", (0, 12 + HALF), (0, 20 + HALF), p, BRICK,
                          openings=[window_gap(3.2, 1.2, 1.1, 3.0)]))
    kids.append(outer_window("WindowWestU5", 0, 15.9, 90, 1.2, 1.9, 1.1))
    kids.append(room_wall("WallNorth", (7, 20), (0 - HALF, 20), BRICK, p,
                          openings=[window_gap(4.9, 1.4, 1.2, 3.1)]))
    kids.append(outer_window("WindowNorthU5", 1.4, 20, 0, 1.4, 1.9, 1.2))
    # The east wall with the fake wall's opening (z 14.3 ... 16.3).
    kids.append(room_wall("WallEast", (7, 12 + HALF), (7, 20 - HALF), PAPER["U6"], p,
                          openings=[window_gap(14.3 - 12 - HALF, 2.0, 0.0, H)]))
    kids.append(fake_wall())
    kids.append(kit.hinged("doorChildren", [3.0, UF, 12], 0, kit.DOOR_W, kit.DOOR_H,
                           tag="innerdoorClosed",
                           clips=["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"]))
    # Bed 3 against the east wall, its head to the north.
    kids.append(props.bed("BedSR3", [5.55, UF, 18.25], 180, w=2.3, l=2.9, sheet="linenWhite",
                          frame="paintedWood"))
    kids.append(trigger_between("bedTrigger3", 3.8, 7 - HALF, UF, UF + 3.0, 16.2, 20 - HALF))
    kids.append(point("bedtargetTemp3", [3.2, UF, 18.2]))
    kids.append(kit.body_point("bed3ExitPoint", [3.4, UF, 18.2], -90))
    # The teddy's chair (the teddy itself lies at TeddyPos on its seat).
    kids.append(props.chair("TeddyChair", [1.5, UF, 19.25], 180, texture="paintedWood",
                            seat=0.62))
    kids.append(point("TeddyPos", [1.5, 5.0, 19.2], 180))
    # The little table that falls, and the picture over the bed.
    t = props.table("LitetBordSR3", [3.0, UF, 14.5], 0, w=1.0, d=0.8, h=0.8, static=False,
                    texture="paintedWood")
    t["children"].append(standing_noise([1.0, 0.8, 0.8]))
    kids.append(t)
    kids += wall_picture("TavlaSR3", [3.5, 6.4, 19.82], 180, 1.0, 0.8)
    # The bookshelf against the east wall, with the gap where the book belongs.
    kids.append(bookshelf())
    # Wardrobe door8 and the play cupboard door10 on the west wall.
    kids.append(wardrobe("Wardrobe8", "door8", [HALF, UF, 14.0], 90, texture="paintedWood"))
    kids.append(wardrobe("PlayCupboard", "door10", [HALF, UF, 17.8], 90, small=True,
                         inner_h=2.5, width=1.7, depth=1.6, hide_name="hideTrigger",
                         texture="paintedWood"))
    kids.append(props.rug("RugSR3", [3.2, UF, 16.0], 0, w=2.4, d=3.0, texture="rugFabric"))
    # Toys on the floor.
    kids.append(visual("ToyBlockA", [2.2, UF + 0.12, 15.7], size=[0.25, 0.25, 0.25],
                       color=[0.7, 0.2, 0.15]))
    kids.append(visual("ToyBlockB", [2.5, UF + 0.12, 16.1], size=[0.25, 0.25, 0.25],
                       rot=[0, 30, 0], color=[0.2, 0.35, 0.65]))
    kids.append(visual("ToyBall", [4.2, UF + 0.2, 14.2], "sphere", radius=0.2,
                       color=[0.75, 0.65, 0.2]))
    kids.append(lamp("LampSR3", [3.5, TOP - 0.45, 16.0], intensity=1.1))
    kids.append(kit.spot("Nav7", [3.5, UF, 16.0]))
    place("teddyPos", (1.5, 5.0, 19.2))
    place("bedtargetTemp3", (3.2, UF, 18.2))
    place("doorChildren", (3.8, UF, 12.0))
    place("roomU5Children", (3.5, UF, 15.5))
    return group("U5ChildrensRoom", kids)


def bookshelf():
    """The children's bookshelf on the east wall (front facing west) with one gap on its middle
    board: the look meets "bookplace" there, and the book put in shows as `bookInPlace`."""
    shelf = props.shelf("BookshelfSR3", [6.62, UF, 13.0], -90, w=1.6, d=0.5, h=2.6, boards=4,
                        texture="paintedWood", books=True)
    # Leave the gap on the second board, in the middle of the shelf.
    shelf["children"] = [k for k in shelf["children"]
                         if not (k["name"].startswith("Book1_") and abs(k["position"][0]) < 0.26)]
    kids = [shelf]
    kids.append(obj("bookplace", [6.7, 5.6, 13.0], tag="bookplace",
                    comps=[box_collider([0.4, 0.42, 0.3])]))
    kids.append(visual("bookInPlace", [6.7, 5.6, 13.0], size=[0.36, 0.4, 0.1], active=False,
                       color=[0.45, 0.12, 0.1]))
    return group("Bookshelf", kids)


def fake_wall():
    """`secretWall`: a panel of the east wall that steps back and slides away ("fakeWallMove")."""
    inner = [visual("FaceU5", [0, H / 2, 0], size=[0.04, H, 2.0], rot=[0, 0, 0],
                    texture=PAPER["U5"], tiling=[1, 2]),
             visual("FaceU6", [0.12, H / 2, 0], size=[0.04, H, 2.0], texture=PAPER["U6"],
                    color=[0.85, 0.82, 0.78], tiling=[1, 2]),
             visual("Skirting", [-0.03, 0.1, 0], size=[0.04, 0.2, 2.0], texture="paintedWood")]
    leaf = obj("secretWall", [0, 0, 0],
               comps=[kit.animation(["fakeWallMove"]),
                      box_collider([0.2, H, 2.0], [0.06, H / 2, 0])],
               kids=inner)
    return obj("secretWallFrame", [7.0 - 0.06, UF, 15.3], kids=[leaf])


def nursery():
    """U6: the secret nursery, pale faded paper, a cradle, the ghost that waits for the teddy,
    and the mother's face."""
    p = PAPER["U6"]
    kids = [slab(7, 10, 14, 20 + HALF, "floorWood")]
    kids.append(kit.ceiling(7, 10, 14, 20 + HALF, TOP - 0.1))
    kids.append(room_wall("WallNorth", (10, 20), (7, 20), BRICK, p,
                          openings=[window_gap(1.0, 1.0, 1.4, 2.9)]))
    kids.append(outer_window("WindowNursery", 8.5, 20, 0, 1.0, 1.5, 1.4))
    kids.append(room_wall("WallSouth", (7 + HALF, 14), (10 - HALF, 14), PAPER["U7"], p))
    # A grey wash over the nursery paper: it has faded for years behind the fake wall.
    kids.append(visual("FadedLight", [8.5, UF + 0.005, 17.0], size=[2.8, 0.01, 5.8],
                       texture="floorWood", color=[0.7, 0.7, 0.66]))
    # The cradle: a rocking crib with the teddy's volume over its bed.
    cradle = [visual("Basket", [0, 0.75, 0], size=[1.0, 0.6, 1.5], texture="paintedWood",
                     color=[0.9, 0.88, 0.82]),
              visual("Bedding", [0, 1.02, 0], size=[0.85, 0.08, 1.35], texture="linenWhite"),
              visual("Hood", [0, 1.4, -0.55], size=[1.0, 0.7, 0.4], texture="linenWhite",
                     color=[0.9, 0.85, 0.85]),
              visual("RockerL", [-0.45, 0.2, 0], size=[0.06, 0.15, 1.7], texture="paintedWood"),
              visual("RockerR", [0.45, 0.2, 0], size=[0.06, 0.15, 1.7], texture="paintedWood")]
    kids.append(obj("Cradle", [8.5, UF, 18.9], [0, 180, 0],
                    comps=[box_collider([1.0, 1.05, 1.5], [0, 0.52, 0]),
                           kit.nav_source([1.0, 1.05, 1.5], [0, 0.52, 0])],
                    kids=cradle + [trigger("teddyInVagga", [0, 1.45, 0.1], [0.9, 0.8, 1.2])]))
    # The blanket box beside it (the exit key may lie in it) and the dresser by the fake wall.
    box_kids = [visual("Bottom", [0, 0.2, 0], size=[0.6, 0.4, 0.9], texture="paintedWood"),
                visual("SideW", [-0.28, 0.55, 0], size=[0.05, 0.3, 0.9], texture="paintedWood"),
                visual("SideE", [0.28, 0.55, 0], size=[0.05, 0.3, 0.9], texture="paintedWood"),
                visual("SideS", [0, 0.55, -0.43], size=[0.6, 0.3, 0.05], texture="paintedWood"),
                visual("SideN", [0, 0.55, 0.43], size=[0.6, 0.3, 0.05], texture="paintedWood"),
                visual("Blanket", [0, 0.45, 0.1], size=[0.5, 0.08, 0.6], texture="bedFabric")]
    kids.append(obj("BlanketBox", [9.55, UF, 19.45],
                    comps=[box_collider([0.6, 0.5, 0.9], [0, 0.25, 0]),
                           kit.nav_source([0.6, 0.7, 0.9], [0, 0.35, 0])], kids=box_kids))
    kids.append(carcass("NurseryDresser", [9.55, UF, 15.0], 90, 1.4, 0.7, 0.9,
                        texture="paintedWood"))
    kids.append(props.rug("RugNursery", [8.4, UF, 16.8], 0, w=1.8, d=2.4, texture="rugFabric"))
    # The ghost, hidden until the teddy lies in the cradle.
    ghost = [visual("kelmiraTexture", [0, 1.0, 0], "capsule", radius=0.35, height=2.0,
                    color=[0.85, 0.9, 0.95, 0.45]),
             visual("kelmiraHead", [0, 2.2, 0], "sphere", radius=0.28, color=[0.9, 0.92, 0.95, 0.5]),
             visual("kelmiraHairTexture", [0, 2.2, -0.1], "sphere", radius=0.32,
                    color=[0.06, 0.05, 0.05, 0.6]),
             obj("particleSys", [0, 1.2, 0], kids=[
                 visual(f"Mote{i}", [0.4 * math.cos(i * 1.3), 0.3 * i, 0.4 * math.sin(i * 1.3)],
                        "sphere", radius=0.04, color=[0.8, 0.9, 1.0, 0.6]) for i in range(5)])]
    kids.append(obj("kelmira", [8.5, UF, 18.0], [0, 180, 0], active=False, kids=ghost))
    kids.append(trigger_between("deactivateKelmira", 7.2, 8.3, UF, UF + 3.0, 14.3, 16.3))
    # The flash face on the east wall, facing the fake wall; and the flying head.
    face = [visual("Face", [0, 0, 0], "sphere", radius=0.4, color=[0.85, 0.8, 0.72]),
            visual("EyeL", [-0.14, 0.08, 0.33], "sphere", radius=0.07, color=[0.02, 0.0, 0.0]),
            visual("EyeR", [0.14, 0.08, 0.33], "sphere", radius=0.07, color=[0.02, 0.0, 0.0]),
            visual("Mouth", [0, -0.17, 0.34], size=[0.22, 0.08, 0.04], color=[0.15, 0.0, 0.0]),
            visual("Hair", [0, 0.15, -0.1], "sphere", radius=0.46, color=[0.08, 0.06, 0.05])]
    kids.append(obj("MomHead", [9.75, UF + 2.3, 15.3], [0, -90, 0], kids=[
        obj("momFaceScare", [0, 0, 0], active=False, kids=face)]))
    head = [visual("Skull", [0, 0, 0], "sphere", radius=0.35, color=[0.8, 0.75, 0.68]),
            visual("Hair", [0, 0.1, -0.12], "sphere", radius=0.42, color=[0.07, 0.05, 0.05]),
            visual("EyeL", [-0.12, 0.05, 0.3], "sphere", radius=0.06, color=[0.0, 0.0, 0.0]),
            visual("EyeR", [0.12, 0.05, 0.3], "sphere", radius=0.06, color=[0.0, 0.0, 0.0])]
    kids.append(obj("MomHeadFly", [9.2, UF + 3.2, 19.2], [0, 200, 0], active=False, kids=[
        obj("head", [0, 0, 0], active=False, kids=head)]))
    kids.append(lamp("LampNursery", [8.5, TOP - 0.5, 17.0], intensity=0.8, range_=7.0,
                     color=(0.85, 0.8, 0.75)))
    place("nurseryCradle", (8.5, UF, 18.0))
    place("roomU6Nursery", (8.5, UF, 16.5))
    place("fakeWall", (7.0, UF, 15.3))
    return group("U6Nursery", kids)


def linen_closet():
    """U7: the closed linen closet between the children's room and the attic stairs."""
    # Shut on every side: Morva never stands in it.
    kids = [slab(7, 10, 12, 14, "floorWood", nav=False),
            kit.ceiling(7, 10, 12, 14, TOP - 0.1)]
    kids.append(solid("LinenShelves", [8.5, UF + 1.5, 13.6], [2.6, 3.0, 0.6],
                      texture="linenWhite"))
    return group("U7LinenCloset", kids)


def attic_stairs():
    """S3: the stairs to the attic behind their locked door, barred by three planks."""
    p = PAPER["S3"]
    kids = []
    # A short landing behind the door, so a climbing head clears its lintel.
    kids += kit.ramp(10, 12.5, 12.7, 18.5, UF, kit.ATT)
    kids.append(group("S3Landing", [slab(10, 12.5, 12, 12.72, "floorWoodDark")]))
    kids.append(room_wall("WallWest", (10, 12 + HALF), (10, 20 - HALF), p, PAPER["U6"]))
    kids.append(room_wall("WallEast", (12.5, 12 + HALF), (12.5, 20 - HALF), PAPER["U8"], p))
    kids.append(room_wall("WallNorth", (12.5, 20), (10, 20), BRICK, p))
    # The attic door swings out into the corridor.
    kids.append(kit.hinged("atticDoor", [12.05, UF, 12], 180, kit.DOOR_W, kit.DOOR_H,
                           tag="innerdoorLocked",
                           clips=["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"],
                           color=[0.7, 0.65, 0.6]))
    kids.append(trigger_between("stopMorva", 10.1, 12.4, UF, UF + 2.8, 12.2, 13.2))
    for nm, y in (("PlankaVind", 5.4), ("PlankaVind2", 6.3), ("PlankaVind3", 7.2)):
        kids.append(obj(nm, [11.25, y, 13.6], [0, 0, 4 if nm == "PlankaVind2" else -3],
                        tag="plankavind",
                        comps=[mesh("box", [2.6, 0.25, 0.07], texture="atticPlanks"),
                               box_collider([2.6, 0.25, 0.07]),
                               body(4.0, kinematic=True)],
                        kids=[visual("Nail0", [-1.2, 0, -0.04], "sphere", radius=0.025,
                                     texture="rustyMetal"),
                              visual("Nail1", [1.2, 0, -0.04], "sphere", radius=0.025,
                                     texture="rustyMetal")]))
    kids.append(lamp("LampS3", [11.25, 8.0, 13.0], intensity=0.6, range_=6.0))
    place("s3Foot", (11.25, UF, 12.4))
    place("s3Head", (11.25, kit.ATT, 18.7))
    place("doorAttic", (11.25, UF, 12.0))
    return group("S3AtticStairs", kids)


def sewing_room():
    """U8: the sewing room, blue paper, the mannequin that turns to watch, and the crawl hole
    into the player's bedroom."""
    p = PAPER["U8"]
    kids = [slab(12.5, 16, 12, 20 + HALF, "floorWoodDark")]
    kids.append(kit.ceiling(12.5, 16, 12, 20 + HALF, TOP - 0.1))
    kids.append(room_wall("WallNorth", (16, 20), (12.5, 20), BRICK, p,
                          openings=[window_gap(0.9, 1.4, 1.1, 3.0)]))
    kids.append(outer_window("WindowNorthU8", 14.4, 20, 0, 1.4, 1.9, 1.1))
    kids.append(room_wall("WallEast", (16, 12 + HALF), (16, 20 - HALF), PAPER["U9"], p,
                          openings=[window_gap(18 - 12 - HALF, kit.HOLE_W, 0.0, kit.HOLE_H)]))
    kids.append(kit.hinged("doorSewing", [13.5, UF, 12], 0, kit.DOOR_W, kit.DOOR_H,
                           tag="innerdoorClosed",
                           clips=["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"]))
    # The mannequin: knocked over it thuds; while the player is near it turns to face him.
    # Its body turns on the pole: the volume that notices the player carries it.
    man = [visual("Stand", [0, 0.04, 0], "cylinder", radius=0.3, height=0.08, texture="brassMetal"),
           visual("Pole", [0, 0.6, 0], "cylinder", radius=0.04, height=1.1, texture="brassMetal")]
    body_parts = [visual("Torso", [0, 0.35, 0], "capsule", radius=0.36, height=1.4,
                         color=[0.82, 0.74, 0.62]),
                  visual("Dress", [0, -0.05, 0], "cone", radius=0.55, height=1.0,
                         texture="velvetRed"),
                  visual("Neck", [0, 1.15, 0], "cylinder", radius=0.08, height=0.2,
                         color=[0.82, 0.74, 0.62]),
                  visual("Head", [0, 1.4, 0], "sphere", radius=0.2, color=[0.85, 0.78, 0.66]),
                  # Painted eyes, so that its turning to the player is seen.
                  visual("EyeL", [-0.07, 1.44, 0.18], "sphere", radius=0.025,
                         color=[0.1, 0.08, 0.08]),
                  visual("EyeR", [0.07, 1.44, 0.18], "sphere", radius=0.025,
                         color=[0.1, 0.08, 0.08])]
    kids.append(obj("ManikinDoll", [14.5, UF, 15.0], [0, 180, 0],
                    comps=[box_collider([0.8, 3.0, 0.8], [0, 1.5, 0]), body(12.0)],
                    kids=man + [noise_trigger([0, 2.6, 0], [0.9, 0.7, 0.9]),
                                obj("manikinMove", [0, 1.4, 0],
                                    comps=[sphere_collider(3.0, trigger=True)],
                                    kids=body_parts)]))
    ped = [visual("Foot", [0, 0.08, 0], size=[0.7, 0.16, 0.7], texture="woodPanel"),
           visual("Column", [0, 0.65, 0], size=[0.45, 1.0, 0.45], texture="paintedWood"),
           visual("Top", [0, 1.2, 0], size=[0.65, 0.1, 0.65], texture="woodPanel"),
           visual("Bust", [0, 1.5, 0], "sphere", radius=0.22, color=[0.85, 0.83, 0.78])]
    kids.append(obj("Pedistal", [14.0, UF, 17.5],
                    comps=[box_collider([0.7, 1.25, 0.7], [0, 0.62, 0]), body(10.0)],
                    kids=ped + [standing_noise([0.7, 1.25, 0.7])]))
    # The sewing table with its machine, and bolts of cloth.
    kids.append(props.table("SewingTable", [13.3, UF, 19.2], 90, w=1.6, d=1.0, h=1.05,
                            texture="floorWoodDark"))
    kids.append(visual("SewingMachine", [13.3, UF + 1.25, 19.2], size=[0.4, 0.4, 0.7],
                       color=[0.08, 0.08, 0.08]))
    kids.append(solid("ClothShelf", [15.6, UF + 1.2, 13.2], [0.7, 2.4, 1.6], texture="woodPanel"))
    for i, col in enumerate([[0.5, 0.15, 0.15], [0.2, 0.3, 0.45], [0.55, 0.5, 0.3]]):
        kids.append(visual(f"Bolt{i}", [15.5, UF + 2.55 + 0.12 * i, 12.7 + 0.45 * i], "cylinder",
                           radius=0.12, height=0.6, rot=[0, 0, 90], color=col))
    kids.append(trigger_between("crawlHoleTrigger1", 15, 17, UF, UF + kit.HOLE_H, 18, 19.6))
    kids.append(lamp("LampU8", [14.2, TOP - 0.45, 16.0], intensity=1.0))
    place("doorSewing", (14.3, UF, 12.0))
    place("roomU8Sewing", (14.2, UF, 16.0))
    place("ch1", (16.0, UF, 18.8))
    place("ch1West", (15.2, UF, 18.8))
    place("ch1East", (16.8, UF, 18.8))
    return group("U8SewingRoom", kids)


def player_bedroom():
    """U9, bed 1: the player's room, striped paper; the bed where every morning starts."""
    p = PAPER["U9"]
    kids = [slab(16, 24 + HALF, 12, 20 + HALF, "floorWood")]
    kids.append(kit.ceiling(16, 24 + HALF, 12, 20 + HALF, TOP - 0.1))
    kids.append(room_wall("WallNorth", (24 + HALF, 20), (16, 20), BRICK, p,
                          openings=[window_gap(2.6, 1.6, 1.1, 3.1)]))
    kids.append(outer_window("WindowNorthU9", 20.7, 20, 0, 1.6))
    kids.append(room_wall("WallEast", (24, 12 + HALF), (24, 20 - HALF), BRICK, p))
    kids.append(kit.hinged("door1", [19.0, UF, 12], 0, kit.DOOR_W, kit.DOOR_H,
                           tag="innerdoorClosed",
                           clips=["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"]))
    # Bed 1 along the west wall, its head to the north; the blood on it shows on bad mornings.
    blood = visual("bloodOnBed", [0, 1.06, 0.4], size=[1.4, 0.01, 1.6], active=False,
                   color=[0.45, 0.02, 0.02])
    kids.append(props.bed("BedSR1", [17.45, UF, 15.5], 180, w=2.3, l=4.0, sheet="linenWhite",
                          frame="floorWoodDark", kids=[blood]))
    kids.append(trigger_between("bedTrigger1", 16 + HALF, 19.2, UF, UF + 3.0, 13, 18))
    kids.append(point("bedtargetTemp1", [19.4, UF, 15.5]))
    kids.append(kit.body_point("bed1ExitPoint", [19.6, UF, 15.5], 90))
    # The bedside table with loda1 (the message lies on top).
    d = 0.6
    kids.append(carcass("BedsideSR1", [19.05, UF, 18.1], 0, 0.8, d, 0.9, kids=[
        drawer("loda1", 0.6 - 0.14, 0.62, 0.42, 0.26, 1, -d / 2)]))
    kids.append(props.desk_lamp("BedsideLampSR1", [19.25, UF + 0.9, 18.25], 0, static=True,
                                lit=True))
    # Leaning, this one slid off its ledge by itself within a second; it stands upright.
    kids += wall_picture("TavlaSR1", [23.82, 6.4, 17.0], -90, 1.1, 0.85, lean=0)
    c = props.chair("ChairSR1", [22.5, UF, 15.5], -100, static=False)
    c["children"].append(noise_trigger([0, 1.55, -0.3], [0.75, 0.3, 0.2]))
    kids.append(c)
    kids.append(wardrobe("Wardrobe9", "door9", [24 - HALF, UF, 13.5], -90))
    kids.append(props.rug("RugSR1", [20.3, UF, 15.8], 90, w=3.0, d=2.2))
    kids.append(props.table("DeskSR1", [22.6, UF, 19.3], 180, w=1.8, d=0.9, h=1.1,
                            texture="woodPanel"))
    kids.append(lamp("LampSR1", [20.5, TOP - 0.45, 16.0], intensity=1.2))
    # Where the player stands on the first morning (the capsule's centre, over the floor).
    kids.append(point("PlayerSpawn", [20.5, UF + kit.PLAYER_HEIGHT / 2 + 0.07, 14.0], 180))
    kids.append(kit.spot("Nav15", [19.5, UF, 16.0]))
    place("playerSpawn", (20.5, UF, 14.0))
    place("bedtargetTemp1", (19.4, UF, 15.5))
    place("doorPlayerBedroom", (19.8, UF, 12.0))
    place("roomU9PlayerBedroom", (20.5, UF, 16.5))
    return group("U9PlayerBedroom", kids)


def build():
    add_clips()
    rooms = [master_bedroom(), upper_bathroom(), upper_hall(), corridor(), childrens_room(),
             nursery(), linen_closet(), attic_stairs(), sewing_room(), player_bedroom()]
    return [group("UpperFloor", rooms)]
