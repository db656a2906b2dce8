"""The attic "vind" (floor y 8.6) under the steep gable roof: ridge along z at x 12, y 14.6,
eaves y 9.6 at x 0 and x 24. Rough planks, beams, dust and cobwebs; knee walls at x 4.8 and
19.2 where the headroom falls under 3 m.

The spider's pen in the south-west with its hatch recess, nest and the hatch button on the
gable; the duct's housing rising through the floor to the fan; the rotten boards over the
upper corridor in the middle; attic room 2 behind its padlocked door; the top of the attic
stairs and the meat plate in the north part."""
import math

import kit
import props
from kit import (ATT, WALL, body, box_collider, comp, group, mesh, obj, place, point, solid,
                 sphere_collider, trigger, trigger_between, visual, wall)

HALF = WALL / 2
RIDGE_X, RIDGE_Y, EAVE_Y = 12.0, 14.6, 9.6
PITCH = math.degrees(math.atan2(RIDGE_Y - EAVE_Y, RIDGE_X))
PLANKS = "atticPlanks"
BEAMS = "roughBeams"


def roof_y(x):
    """The underside of the roof over x."""
    return RIDGE_Y - (RIDGE_Y - EAVE_Y) * abs(x - RIDGE_X) / RIDGE_X


def add_clips():
    # The hatch, lying open on the recess's lid, flips over its front edge and slams down.
    kit.add_clip({"name": "SpiderLuckaClose", "length": 0.7, "wrap": "once",
                  "curves": [{"path": "", "property": "localRotation",
                              "keys": [[0, 0, 0, 0], [0.2, 90, 0, 0], [0.45, 180, 0, 0],
                                       [0.7, 270, 0, 0]]}]})
    kit.add_clip({"name": "FanSpinn", "length": 0.3, "wrap": "loop",
                  "curves": [{"path": "", "property": "localRotation",
                              "keys": [[0, 0, 0, 0], [0.1, 0, 0, 120], [0.2, 0, 0, 240],
                                       [0.3, 0, 0, 360]]}]})
    kit.add_clip(kit.hinge_clip("vind2DoorOpen", -95.0, 1.8))
    kit.add_clip({"name": "vind2LockOpen", "length": 0.6, "wrap": "once",
                  "curves": [{"path": "", "property": "localPosition",
                              "keys": [[0, 0, 0, 0], [0.2, 0, 0.04, -0.04],
                                       [0.6, 0, -0.25, -0.1]]},
                             {"path": "", "property": "localRotation",
                              "keys": [[0, 0, 0, 0], [0.6, 0, 0, 25]]}]})
    # The spider's own clips (its animator's states keep the game's state names).
    kit.add_clip({"name": "SpiderIdle", "length": 1.6, "wrap": "loop",
                  "curves": [{"path": "Body", "property": "localPosition",
                              "keys": [[0, 0, 0, 0], [0.8, 0, 0.05, 0], [1.6, 0, 0, 0]]}]})
    kit.add_clip({"name": "SpiderWalk", "length": 0.4, "wrap": "loop",
                  "curves": [{"path": "LegsL", "property": "localRotation",
                              "keys": [[0, 0, -12, 0], [0.2, 0, 12, 0], [0.4, 0, -12, 0]]},
                             {"path": "LegsR", "property": "localRotation",
                              "keys": [[0, 0, 12, 0], [0.2, 0, -12, 0], [0.4, 0, 12, 0]]},
                             {"path": "Body", "property": "localPosition",
                              "keys": [[0, 0, 0, 0], [0.1, 0, 0.04, 0], [0.2, 0, 0, 0],
                                       [0.3, 0, 0.04, 0], [0.4, 0, 0, 0]]}]})
    kit.add_clip({"name": "SpiderAttack", "length": 0.7, "wrap": "once",
                  "curves": [{"path": "Body", "property": "localPosition",
                              "keys": [[0, 0, 0, 0], [0.15, 0, 0.15, -0.2], [0.35, 0, 0.3, 0.7],
                                       [0.7, 0, 0, 0]]}]})
    kit.add_clip({"name": "SpiderDie", "length": 1.2, "wrap": "once",
                  "curves": [{"path": "", "property": "localRotation",
                              "keys": [[0, 0, 0, 0], [0.6, 0, 0, 100], [1.2, 0, 0, 180]]},
                             {"path": "", "property": "localPosition",
                              "keys": [[0, 0, 0, 0], [0.6, 0, 0.6, 0], [1.2, 0, 1.25, 0]]}]})


def slab(x0, x1, z0, z1, name="Golv"):
    return kit.floor(x0, x1, z0, z1, ATT, name=name, texture=PLANKS)


def lamp(name, pos, **kw):
    kw.setdefault("intensity", 1.35)
    kw.setdefault("range_", 9.0)
    return kit.light(name, pos, **kw)


def cobweb(name, pos, yaw=0, size=1.2, roll=0):
    """A few grey strands slung across a corner."""
    grey = [0.42, 0.42, 0.4]
    strands = [visual(f"Strand{i}", [0, 0, 0], size=[size * (1 - 0.2 * i), 0.012, 0.012],
                      rot=[0, 0, 35 - 35 * i], color=grey) for i in range(3)]
    return obj(name, pos, [roll, yaw, 0], kids=strands)


# --- the shell: floor, roof, gables, knee walls


def floor_slabs():
    """The attic floor round the stair well, the duct's housing and the rotten boards."""
    x0, x1, z0, z1 = -HALF, 24 + HALF, -HALF, 20 + HALF
    rects = [
        (x0, x1, z0, 3.6),           # south strip
        (x0, 14.2, 3.6, 8.5),        # west of the duct
        (16, x1, 3.6, 8.5),          # east of the duct
        (x0, x1, 8.5, 9.5),
        (x0, 17, 9.5, 11.5),         # west of the rotten boards
        (19, x1, 9.5, 11.5),         # east of them
        (x0, x1, 11.5, 12),
        (x0, 10, 12, z1),            # west of the stairs
        (12.5, x1, 12, z1),          # east of the stairs
        (10, 12.5, 18.5, z1),        # north of the stair head
    ]
    kids = []
    for i, (a, b, c, d) in enumerate(rects):
        kids.append(group(f"Floor{i}", [slab(a, b, c, d)]))
    return group("AtticFloor", kids)


def roof():
    """Two sloped slabs that collide, tiles outside and planks inside, on rough rafters."""
    a = math.radians(PITCH)
    t = 0.2
    z0, z1 = -0.7, 20.7
    length = math.hypot(RIDGE_X, RIDGE_Y - EAVE_Y) + 0.7
    kids = []
    for side, sgn in (("West", 1), ("East", -1)):
        # Along the slope from 0.6 m beyond the eave to 0.1 m past the ridge.
        s_mid = (-0.6 + 13.1) / 2
        ex = 0 if sgn > 0 else 24
        ux, uy = sgn * math.cos(a), math.sin(a)  # up the slope
        nx, ny = -sgn * math.sin(a), math.cos(a)  # outwards
        cx = ex + ux * s_mid + nx * t / 2
        cy = EAVE_Y + uy * s_mid + ny * t / 2
        size = [length, t, z1 - z0]
        kids.append(obj(f"Roof{side}", [cx, cy, (z0 + z1) / 2], [0, 0, sgn * PITCH],
                        comps=[mesh("box", size, texture=PLANKS, tiling=[6, 10],
                                    texture2="roofTiles", tiling2=[6, 10]),
                               box_collider(size)]))
        # Rafters under it.
        for i in range(9):
            z = 0.6 + i * 2.35
            rx = ex + ux * 6.5 - nx * 0.14
            ry = EAVE_Y + uy * 6.5 - ny * 0.14
            kids.append(visual(f"Rafter{side}{i}", [rx, ry, z], size=[13.0, 0.26, 0.2],
                               rot=[0, 0, sgn * PITCH], texture=BEAMS, tiling=[4, 1]))
    kids.append(visual("RidgeBeam", [RIDGE_X, RIDGE_Y - 0.25, 10.0], size=[0.3, 0.35, 20.4],
                       texture=BEAMS, tiling=[1, 8]))
    for i, z in enumerate((3.0, 10.0, 17.0)):
        kids.append(visual(f"CollarTie{i}", [RIDGE_X, 13.2, z], size=[6.4, 0.22, 0.2],
                           texture=BEAMS, tiling=[3, 1]))
    return group("AtticRoof", kids)


def gable(name, z, outside_sign, kids_extra=()):
    """A gable end: a band up to the eaves and stepped courses up to the ridge, each as wide
    as the roof allows at its foot (their corners hide in the roof's thickness and overhang).
    Weather boards outside, planks inside."""
    kids = []
    base = ATT - 0.3
    face = [visual("Band", [12, (base + EAVE_Y + 0.05) / 2, 0],
                   size=[24 + WALL, EAVE_Y + 0.05 - base, WALL], texture=PLANKS,
                   texture2=None)]
    courses = 10
    step = (RIDGE_Y - EAVE_Y) / courses
    for i in range(courses):
        yb = EAVE_Y + i * step
        hw = RIDGE_X * (RIDGE_Y - yb) / (RIDGE_Y - EAVE_Y)
        face.append(visual(f"Course{i}", [12, yb + step / 2, 0], size=[2 * hw, step + 0.02, WALL],
                           texture=PLANKS, tiling=[max(1, hw), 1]))
    # Outside faces: one weathered skin a hair beyond the inner one.
    skin = [visual("SkinBand", [12, (base + EAVE_Y + 0.05) / 2, outside_sign * (HALF + 0.01)],
                   size=[24 + WALL, EAVE_Y + 0.05 - base, 0.02], texture="weatherBoards",
                   tiling=[8, 1])]
    for i in range(courses):
        yb = EAVE_Y + i * step
        hw = RIDGE_X * (RIDGE_Y - yb) / (RIDGE_Y - EAVE_Y)
        skin.append(visual(f"Skin{i}", [12, yb + step / 2, outside_sign * (HALF + 0.01)],
                           size=[2 * hw, step + 0.02, 0.02], texture="weatherBoards",
                           tiling=[max(1, hw / 1.5), 1]))
    # It collides as one box up to the eaves and one up to the ridge's middle third.
    cols = [obj("Low", [12, (base + EAVE_Y) / 2, 0],
                comps=[box_collider([24, EAVE_Y - base, WALL]),
                       kit.nav_source([24, EAVE_Y - base, WALL])]),
            obj("High", [12, (EAVE_Y + 12.6) / 2, 0],
                comps=[box_collider([2 * RIDGE_X * (RIDGE_Y - 12.6) / 5.0, 12.6 - EAVE_Y,
                                     WALL])])]
    return obj(name, [0, 0, z], kids=face + skin + cols + list(kids_extra))


def shell():
    kids = [floor_slabs(), roof()]
    kids.append(gable("GableSouth", 0, -1))
    kids.append(gable("GableNorth", 20, 1))
    # The low eave walls on the long sides (brick outside, as the storeys below).
    h = EAVE_Y - (ATT - 0.3) + 0.1
    kids.append(wall("EaveWallWest", (0, -HALF), (0, 20 + HALF), ATT - 0.3, h,
                     texture=PLANKS, texture2="outerBrick"))
    kids.append(wall("EaveWallEast", (24, -HALF), (24, 20 + HALF), ATT - 0.3, h,
                     texture="outerBrick", texture2=PLANKS))
    # Knee walls where the roof comes down to 3 m.
    kh = roof_y(4.8) - ATT - 0.02
    kids.append(wall("KneeWallWest", (4.8, HALF), (4.8, 20 - HALF), ATT, kh,
                     texture=PLANKS, texture2=BEAMS))
    kids.append(wall("KneeWallEast", (19.2, 20 - HALF), (19.2, HALF), ATT, kh,
                     texture=PLANKS, texture2=BEAMS))
    return kids


# --- the spider's corner


def spider_leg(name, sgn, hip, yaw):
    """One leg: the thigh rising from the hip to the knee, the shin falling to the floor."""
    return obj(name, hip, [0, -sgn * yaw, 0], kids=[
        visual("Thigh", [sgn * 0.3, 0.17, 0], size=[0.72, 0.09, 0.09], rot=[0, 0, sgn * 30],
               color=SPIDER_LEG),
        visual("Knee", [sgn * 0.6, 0.35, 0], "sphere", radius=0.07, color=SPIDER_LEG),
        visual("Shin", [sgn * 0.8, -0.17, 0], size=[1.12, 0.07, 0.07], rot=[0, 0, sgn * -69],
               color=SPIDER_LEG)])


SPIDER_LEG = [0.09, 0.07, 0.06]


def spider():
    """The spider, facing its local +z: its animator holder draws it; its colliders carry the
    tag "Spider". Eight jointed legs, fangs and a cluster of glowing red eyes, so it reads as a
    spider at a glance in the dim attic."""
    dark = [0.1, 0.08, 0.07]
    eye = dict(color=[0.95, 0.08, 0.04], emission=2.0)
    body_parts = [visual("Abdomen", [0, 0.95, -0.6], "sphere", radius=0.55,
                         color=[0.14, 0.1, 0.08]),
                  visual("Thorax", [0, 0.72, 0.15], "sphere", radius=0.34, color=dark),
                  visual("Marking", [0, 1.38, -0.6], "sphere", radius=0.2,
                         color=[0.5, 0.08, 0.05]),
                  visual("Head", [0, 0.72, 0.45], "sphere", radius=0.2, color=dark),
                  visual("EyeL", [-0.09, 0.84, 0.6], "sphere", radius=0.055, **eye),
                  visual("EyeR", [0.09, 0.84, 0.6], "sphere", radius=0.055, **eye),
                  visual("EyeL2", [-0.16, 0.8, 0.55], "sphere", radius=0.035, **eye),
                  visual("EyeR2", [0.16, 0.8, 0.55], "sphere", radius=0.035, **eye),
                  visual("FangL", [-0.07, 0.55, 0.62], "cone", rot=[180, 0, 0], radius=0.04,
                         height=0.2, color=[0.25, 0.05, 0.04]),
                  visual("FangR", [0.07, 0.55, 0.62], "cone", rot=[180, 0, 0], radius=0.04,
                         height=0.2, color=[0.25, 0.05, 0.04])]
    legs = {}
    for side, sgn in (("LegsL", -1), ("LegsR", 1)):
        parts = [spider_leg(f"Leg{i}", sgn, [sgn * 0.25, 0.7, 0.35 - i * 0.18], yaw)
                 for i, yaw in enumerate((55, 20, -15, -50))]
        legs[side] = obj(side, [0, 0, 0], kids=parts)
    holder = obj("spider2AnimHolder", [0, 0, 0],
                 comps=[comp("Animator", states=["idle", "Walk", "attack", "die"],
                             clips=["SpiderIdle", "SpiderWalk", "SpiderAttack", "SpiderDie"],
                             defaultState="idle")],
                 kids=[obj("Body", [0, 0, 0], kids=body_parts), legs["LegsL"], legs["LegsR"]])
    kids = [holder,
            obj("playerCollider", [0, 0.7, -0.15], tag="Spider",
                comps=[box_collider([1.5, 1.1, 1.9]), body(30.0, kinematic=True)]),
            obj("foodCollider", [0, 0.6, 0.6], tag="Spider",
                comps=[sphere_collider(0.35, trigger=True), body(1.0, kinematic=True)]),
            trigger("spiderHitPlayer", [0, 0.8, 1.25], [1.4, 1.4, 1.2]),
            kit.audio("soundEffectHolder", [0, 0.7, 0], min_d=2.0, max_d=18.0)]
    # It waits facing into the pen, as it stands again whenever it is put back at its start.
    return obj("spiderParent", [10.5, ATT, 3.8], [0, 0, 0], kids=[
        obj("Spider", [0, 0, 0], kids=kids)])


def spider_area():
    """x 5 ... 12, z 0.3 ... 7: a pen of rough plank partitions with the hatch recess in its
    south-east corner, the web nest in front of it and the button on the gable above."""
    kids = []
    # Partitions: to the east (x 12) and to the north (z 7), with a way in on the north.
    ph = roof_y(4.8) - ATT - 0.02
    kids.append(wall("PenWallEast", (12, HALF), (12, 7), ATT, ph, texture=BEAMS, texture2=PLANKS))
    kids.append(wall("PenWallNorth", (4.8, 7), (12, 7), ATT, ph, texture=PLANKS, texture2=BEAMS,
                     openings=[kit.door_gap(7.4 - 4.8, 2.6, ph)]))
    # The hatch recess x 9 ... 11, z 0.1 ... 2, 1.5 m high, its hatch lying open on its lid.
    rh = 1.5
    rec = [solid("SideW", [9.0, ATT + rh / 2, 1.05], [0.12, rh, 1.9], texture=BEAMS),
           solid("SideE", [11.0, ATT + rh / 2, 1.05], [0.12, rh, 1.9], texture=BEAMS),
           solid("Lid", [10.0, ATT + rh + 0.05, 1.05], [2.12, 0.1, 1.9], texture=BEAMS, nav=None),
           visual("Dark", [10.0, ATT + rh / 2, 0.14], size=[1.9, rh, 0.02], color=[0.02, 0.02, 0.02])]
    flap = [visual("Board", [0, 0.04, -0.78], size=[2.0, 0.08, 1.55], texture=PLANKS, shade=0.3),
            visual("Batten", [0, 0.09, -0.78], size=[0.12, 0.04, 1.4], texture=BEAMS)]
    rec.append(obj("luckaAnim", [10.0, ATT + rh + 0.1, 2.02],
                   comps=[kit.animation(["SpiderLuckaClose"]),
                          box_collider([2.0, 0.08, 1.55], [0, 0.04, -0.78]),
                          comp("AudioSource", volume=1.0, loop=False, playOnAwake=False,
                               spatialBlend=1.0, minDistance=1.0, maxDistance=20.0,
                               clip="thudHeavy")],
                   kids=flap))
    kids.append(group("HatchRecess", rec))
    # The button on the gable the crossbow can hit; a bolt entering its volume shuts the hatch.
    # Its volume is on the button itself, so that a bolt in it and a shot at it reach the one
    # behaviour that shuts the hatch once.
    kids.append(obj("shootbutton", [10.0, 11.5, 0.3], tag="shootbutton",
                    comps=[box_collider([0.5, 0.5, 0.12]),
                           sphere_collider(0.45, [0, 0, 0.15], trigger=True)],
                    kids=[visual("Plate", [0, 0, 0], "cylinder", radius=0.25, height=0.08,
                                 rot=[90, 0, 0], color=[0.6, 0.1, 0.08]),
                          visual("Backing", [0, 0, -0.08], size=[0.7, 0.7, 0.05], texture=BEAMS)]))
    # The nest in front of the hatch: webs, bones, and a web curtain that a shot can hit.
    nest = [visual("WebMound", [0, 0.12, 0], "sphere", radius=0.75, color=[0.8, 0.8, 0.76, 0.55]),
            visual("WebVeil", [0, 0.7, -0.45], size=[1.8, 1.3, 0.02],
                   color=[0.85, 0.85, 0.8, 0.35]),
            visual("Bone0", [0.45, 0.05, 0.3], "capsule", radius=0.04, height=0.5,
                   rot=[0, 0, 90], color=[0.85, 0.8, 0.7]),
            visual("Bone1", [-0.4, 0.05, 0.2], "capsule", radius=0.04, height=0.4,
                   rot=[90, 30, 0], color=[0.85, 0.8, 0.7]),
            obj("NestWeb", [0, 0.7, -0.5], tag="spidernest",
                comps=[box_collider([1.8, 1.3, 0.06])])]
    kids.append(obj("Nest", [10.0, ATT, 2.8], kids=nest))
    kids.append(point("NestStash", [10.0, ATT, 2.8]))
    kids.append(spider())
    # Points the spider walks between, and the points a hatch shot moves (their parent sits far
    # below, so that the shot's local places come out in the attic).
    kids += [point("spiderStartPosition", [10.5, 8.7, 3.8]),
             point("spiderPlayerPosition", [9.0, 8.7, 5.0]),
             point("spiderNestPosition", [10.0, 9.16, 1.2]),
             point("spiderNotHuntPosition", [8.0, 8.7, 6.0])]
    sp = (-10.28, -81.8774, 20.06)
    kids.append(point("SpiderPoints", list(sp), kids=[
        point("spiderNestpos", [10.0 - sp[0], 9.16 - sp[1], 1.2 - sp[2]]),
        point("spiderStartpos", [10.5 - sp[0], 8.7 - sp[1], 3.8 - sp[2]])]))
    # Its volumes.
    kids.append(trigger_between("spiderTrigger", 5, 12, ATT, 12, 0.3, 7))
    kids.append(trigger_between("spiderTrigger2", 7, 12, ATT, 11.5, 0.3, 5, active=False))
    kids.append(obj("spiderHuntPlayer", [0, 0, 0], kids=[
        trigger_between("startTrigger", 7.5, 11.9, ATT, 11.5, 2.0, 5.5),
        trigger_between("largeTrigger", 5, 12, ATT, 12, 0.3, 7.8, active=False)]))
    kids.append(trigger_between("playerLeaveSpider", 5, 12, ATT, 11.8, 7, 8))
    kids.append(trigger_between("resetSpider", 9.1, 10.9, ATT, ATT + 1.4, 0.3, 2.2))
    kids.append(obj("spiderbackOfPoint", [7.0, ATT, 8.5], active=False,
                    comps=[sphere_collider(0.8, [0, 0.8, 0], trigger=True)]))
    # Cobwebs in the pen's corners.
    kids += [cobweb("WebPen0", [5.3, 11.0, 0.6], 30, 1.4),
             cobweb("WebPen1", [11.6, 12.2, 0.8], -30, 1.6),
             cobweb("WebPen2", [6.0, 10.8, 6.4], 120, 1.0)]
    kids.append(lamp("LampSpider", [8.5, 12.0, 4.0], intensity=0.7, range_=8.0,
                     color=(0.9, 0.6, 0.45)))
    place("spiderArea", (8.5, ATT, 4.5))
    place("spiderPenDoor", (8.7, ATT, 7.0))
    place("spiderNest", (10.0, ATT, 2.8))
    return group("SpiderArea", kids)


# --- the duct's exit


def duct_exit():
    """The end of the duct's housing: a frame round its mouth, the guard that blocks it, the
    fan spinning behind the guard and the blue cable that feeds the fan's motor."""
    x0, x1 = 14.35, 15.9
    top = 11.05
    cx = (x0 + x1) / 2
    steel = dict(texture="steelPlate", color=[0.45, 0.45, 0.43])
    kids = [solid("FrameW", [x0 - 0.09, (ATT + top + 0.3) / 2, 8.6], [0.18, top + 0.3 - ATT, 0.2],
                  **steel),
            solid("FrameE", [x1 + 0.09, (ATT + top + 0.3) / 2, 8.6], [0.18, top + 0.3 - ATT, 0.2],
                  **steel),
            solid("FrameTop", [cx, top + 0.15, 8.6], [x1 - x0 + 0.36, 0.3, 0.2], nav=None, **steel)]
    # The fan: three blades about a hub, spinning about the duct's axis.
    blades = [visual("Hub", [0, 0, 0], "cylinder", radius=0.14, height=0.16, rot=[90, 0, 0],
                     texture="rustyMetal"),
              visual("Motor", [0, 0, 0.2], "cylinder", radius=0.2, height=0.3, rot=[90, 0, 0],
                     color=[0.2, 0.2, 0.22])]
    for i in range(3):
        blades.append(visual(f"Blade{i}", [0, 0, 0], size=[0.22, 1.3, 0.03],
                             rot=[0, 0, i * 120 + 15], texture="rustyMetal"))
    fan = obj("fan", [0, 9.6 - 9.8, -0.12], tag="fanhurt",
              comps=[kit.animation(["FanSpinn"], default="FanSpinn", auto=True),
                     box_collider([1.35, 1.35, 0.06])],
              kids=blades)
    guard = [visual(f"GuardBar{i}", [-0.6 + i * 0.3, 0, 0], size=[0.04, 2.3, 0.04],
                    texture="rustyMetal") for i in range(5)]
    guard += [visual("GuardRing", [0, 0, 0], "cylinder", radius=0.72, height=0.03, rot=[90, 0, 0],
                     color=[0.1, 0.1, 0.1, 0.6])]
    kids.append(obj("fanCollider", [cx, 9.8, 8.55],
                    comps=[box_collider([x1 - x0, 2.4, 0.08])], kids=guard + [fan]))
    # The cable along the duct's east side, half a metre before the fan.
    cable_y = 4.3 + 4.3 * (7.95 - 0.8) / 7.7 + 1.5
    kids.append(obj("KabelVind", [15.8, cable_y, 7.95], [-29.2, 0, 0], tag="bluekabelvind",
                    comps=[mesh("box", [0.07, 0.07, 0.8], color=[0.1, 0.25, 0.8]),
                           box_collider([0.1, 0.1, 0.8])]))
    cut = [visual("StubLow", [15.8, cable_y - 0.15, 7.7], size=[0.07, 0.07, 0.3],
                  rot=[-29.2, 0, 0], color=[0.1, 0.25, 0.8]),
           visual("StubHigh", [15.8, cable_y + 0.13, 8.22], size=[0.07, 0.07, 0.25],
                  rot=[-29.2, 0, 0], color=[0.1, 0.25, 0.8]),
           # The stopped fan, its guard knocked loose and leaning aside in the housing.
           visual("FanStill", [15.95, 9.4, 8.95], size=[0.05, 1.3, 1.3], rot=[0, 0, 8],
                  texture="rustyMetal")]
    kids.append(obj("avklipptKabelVind", [0, 0, 0], active=False, kids=cut))
    place("ductExit", (cx, ATT, 9.0))
    return group("DuctExit", kids)


# --- the middle, the rotten boards


def middle():
    kids = []
    box = props.crate("WoodenBox", [6.0, ATT, 12.0], 15, size=(1.1, 0.9, 0.9), static=False,
                      mass=9)
    box["children"].append(kit.trigger("NoiseTrigger", [0, 0.65, 0], [1.16, 0.5, 0.96]))
    kids.append(box)
    # The four rotten boards over the corridor (x 17 ... 19, z 9.5 ... 11.5): kinematic until
    # the player steps on them.
    for i in range(4):
        z = 9.5 + 0.25 + i * 0.5
        kids.append(obj(f"bit{i + 1}", [18.0, ATT - 0.05, z], [0, 0, (i - 1.5) * 0.6],
                        tag="floor",
                        comps=[mesh("box", [2.0, 0.1, 0.48], texture=PLANKS,
                                    color=[0.55, 0.48, 0.4]),
                               box_collider([2.0, 0.1, 0.48]), body(6.0, kinematic=True)]))
    edge = [visual("EdgeS", [18.0, ATT + 0.02, 9.42], size=[2.3, 0.06, 0.16], texture=BEAMS),
            visual("EdgeN", [18.0, ATT + 0.02, 11.58], size=[2.3, 0.06, 0.16], texture=BEAMS),
            visual("EdgeW", [16.92, ATT + 0.02, 10.5], size=[0.16, 0.06, 2.0], texture=BEAMS),
            visual("EdgeE", [19.08, ATT + 0.02, 10.5], size=[0.16, 0.06, 2.0], texture=BEAMS)]
    kids.append(group("plankaHole", edge))
    kids.append(trigger_between("triggerFallFloor", 17.05, 18.95, ATT, ATT + 1.6, 9.55, 11.45))
    # Arms the deadly fall for whoever goes through the hole; it sits in the hole itself, over
    # the corridor's ceiling, so walking or jumping in the corridor below never reaches it.
    kids.append(trigger_between("stratFallTimer", 17.05, 18.95, ATT + 0.02, ATT + 0.8, 9.55, 11.45,
                                comps=[comp("stratFallTimer", player="Player",
                                            Sound1="HouseAmbience", Sound2=None)]))
    kids.append(obj("placePlanka", [0, 0, 0], kids=[
        trigger_between("placePlankTrigger", 16.4, 19.6, ATT, ATT + 2.8, 8.9, 12.1)]))
    kids.append(obj("highlightPlanka", [18.0, ATT + 0.06, 10.5], [0, 90, 0], active=False,
                    comps=[mesh("box", [2.8, 0.08, 0.4], texture=PLANKS, color=[1.0, 0.9, 0.5]),
                           box_collider([2.8, 0.08, 0.4])],
                    kids=[trigger("plankaHitSpot", [0, 0.2, 0], [2.9, 0.4, 0.5])]))
    # Dust and clutter.
    kids.append(props.crate("CrateMiddle", [13.5, ATT, 11.0], -10, size=(1.0, 0.8, 0.8)))
    kids.append(props.barrel("OldBarrel", [6.0, ATT, 9.2], radius=0.4, h=1.0, texture="woodPanel"))
    kids.append(obj("SheetedChair", [8.5, ATT, 9.0], [0, 30, 0],
                    comps=[box_collider([0.9, 1.6, 0.9], [0, 0.8, 0]),
                           kit.nav_source([0.9, 1.6, 0.9], [0, 0.8, 0])],
                    kids=[visual("Sheet", [0, 0.8, 0], size=[0.9, 1.6, 0.9], texture="linenWhite",
                                 color=[0.7, 0.7, 0.66], shade=0.4)]))
    kids.append(cobweb("WebMiddle0", [12.0, 13.6, 8.0], 0, 1.4))
    kids.append(cobweb("WebMiddle1", [18.9, 11.4, 11.9], -60, 1.0))
    kids.append(lamp("LampMiddle", [12.0, 12.8, 10.0], intensity=1.0))
    kids.append(kit.spot("Nav16", [8.0, ATT, 12.0]))
    place("woodenBox", (6.0, ATT, 12.0))
    place("atticHole", (18.0, ATT, 10.5))
    place("atticMiddle", (11.0, ATT, 10.0))
    return group("AtticMiddle", kids)


# --- attic room 2


def vind2():
    """x 13 ... 19, z 13 ... 19.7: a board room under the east slope, padlocked; the engine part
    lies on a crate inside."""
    kids = []
    west_h = roof_y(13) - ATT - 0.05
    east_h = roof_y(19) - ATT - 0.05
    kids.append(wall("WallWest", (13, 13), (13, 20 - HALF), ATT, west_h, texture=PLANKS,
                     texture2=BEAMS))
    kids.append(wall("WallEast", (19, 20 - HALF), (19, 13), ATT, east_h, texture=PLANKS,
                     texture2=BEAMS))
    # The south wall steps down under the slope; the door is in its middle step.
    kids.append(wall("WallSouthA", (13, 13), (15, 13), ATT, roof_y(15) - ATT - 0.05,
                     texture=BEAMS, texture2=PLANKS))
    kids.append(wall("WallSouthB", (15, 13), (16.6, 13), ATT, roof_y(16.6) - ATT - 0.05,
                     texture=BEAMS, texture2=PLANKS, openings=[kit.door_gap(0.0)]))
    kids.append(wall("WallSouthC", (16.6, 13), (19, 13), ATT, east_h, texture=BEAMS,
                     texture2=PLANKS))
    door = kit.hinged("specialkeyDoor", [15.0, ATT, 13.0], 0, kit.DOOR_W, kit.DOOR_H,
                      clips=["vind2DoorOpen"], texture=PLANKS, color=[0.7, 0.62, 0.52],
                      comps=[comp("AudioSource", volume=1.0, loop=False, playOnAwake=False,
                                  spatialBlend=1.0, minDistance=1.0, maxDistance=15.0,
                                  clip="doorOpen")],
                      kids=[visual("BraceZ", [0.8, 1.6, -0.08], size=[0.12, 3.2, 0.04],
                                   rot=[0, 0, 27], texture=BEAMS)])
    kids.append(door)
    lock = [visual("Body", [0, 0, 0], size=[0.22, 0.26, 0.1], texture="brassMetal"),
            visual("Shackle", [0, 0.2, 0], size=[0.16, 0.14, 0.04], texture="steelPlate"),
            visual("Hasp", [0.15, 0.1, 0.04], size=[0.4, 0.08, 0.03], texture="steelPlate")]
    kids.append(obj("specialkeyLockFrame", [16.42, ATT + 1.5, 12.86], kids=[
        obj("specialkeyLock", [0, 0, 0], tag="vind2lock",
            comps=[kit.animation(["vind2LockOpen"]), box_collider([0.3, 0.45, 0.14]),
                   comp("AudioSource", volume=1.0, loop=False, playOnAwake=False,
                        spatialBlend=1.0, minDistance=1.0, maxDistance=12.0, clip="lockClick")],
            kids=lock),
        obj("specialkeyInPlace", [0, -0.05, -0.08], active=False, kids=[
            visual("Key", [0, 0, 0], size=[0.04, 0.2, 0.02], texture="brassMetal"),
            visual("Bow", [0, -0.12, 0], "cylinder", radius=0.05, height=0.02, rot=[90, 0, 0],
                   texture="brassMetal")])]))
    kids.append(props.crate("EngineCrate", [17.0, ATT, 17.0], 8, size=(1.2, 0.9, 0.9)))
    kids.append(props.crate("Vind2Crate", [14.2, ATT, 18.6], -12, size=(1.0, 1.0, 1.0)))
    kids.append(obj("OldTrunk", [17.8, ATT, 14.2], [0, 90, 0],
                    comps=[box_collider([1.4, 0.8, 0.8], [0, 0.4, 0]),
                           kit.nav_source([1.4, 0.8, 0.8], [0, 0.4, 0])],
                    kids=[visual("Chest", [0, 0.35, 0], size=[1.4, 0.7, 0.8], texture="woodPanel"),
                          visual("Lid", [0, 0.75, 0], size=[1.45, 0.12, 0.85],
                                 texture="floorWoodDark"),
                          visual("Band", [0, 0.4, 0], size=[1.46, 0.08, 0.86],
                                 texture="rustyMetal")]))
    kids.append(cobweb("WebVind2", [18.6, 11.0, 19.4], -45, 1.2))
    kids.append(lamp("LampVind2", [15.5, 12.3, 16.5], intensity=0.6, range_=7.0))
    place("vind2Door", (15.8, ATT, 13.0))
    place("vind2Inside", (16.0, ATT, 16.0))
    return group("Vind2", kids)


# --- the north part


def north():
    """x 5 ... 13, z 12 ... 20: the top of the attic stairs with its banister, and the plate."""
    kids = []
    for nm, a, b in (("BanisterWest", (10, 12), (10, 18.5)),
                     ("BanisterEast", (12.5, 12), (12.5, 18.5)),
                     ("BanisterSouth", (10, 12), (12.5, 12))):
        (sx, sz), (ex, ez) = a, b
        along_x = abs(ex - sx) > abs(ez - sz)
        length = abs(ex - sx) if along_x else abs(ez - sz)
        size = [length, 1.15, 0.14] if along_x else [0.14, 1.15, length]
        rail_kids = [visual("Rail", [0, 0.55, 0], size=[size[0], 0.1, size[2]], texture=BEAMS)]
        n = int(length / 1.1)
        for i in range(n + 1):
            f = -length / 2 + i * length / n
            rail_kids.append(visual(f"Post{i}", [f, 0, 0] if along_x else [0, 0, f],
                                    size=[0.1, 1.1, 0.1], texture=BEAMS))
        kids.append(obj(nm, [(sx + ex) / 2, ATT + 0.575, (sz + ez) / 2],
                        comps=[box_collider(size), kit.nav_source(size)], kids=rail_kids))
    # The meat plate: the plate itself is where the spider comes to eat.
    plate = [visual("Plate", [0, 0.03, 0], "cylinder", radius=0.35, height=0.05,
                    color=[0.85, 0.83, 0.78]),
             obj("platevindMarker", [0, 0.1, 0], tag="platevind",
                 comps=[box_collider([0.8, 0.2, 0.8])]),
             obj("meatOnPlate", [0, 0.1, 0], active=False, kids=[
                 visual("Meat", [0, 0, 0], "sphere", radius=0.2, color=[0.55, 0.1, 0.1]),
                 visual("Bone", [0.18, 0.02, 0], "capsule", radius=0.04, height=0.35,
                        rot=[0, 0, 90], color=[0.88, 0.84, 0.75])]),
             trigger("spiderFoodTrigger", [0, 0.7, 0], [2.0, 1.4, 2.0])]
    kids.append(obj("FoodPlate", [7.0, ATT, 16.0], kids=plate))
    kids.append(obj("RockingHorse", [6.2, ATT, 18.8], [0, 60, 0],
                    comps=[box_collider([0.5, 1.3, 1.4], [0, 0.65, 0]),
                           kit.nav_source([0.5, 1.3, 1.4], [0, 0.65, 0])],
                    kids=[visual("Body", [0, 0.9, 0], size=[0.35, 0.4, 1.0], texture="paintedWood",
                                 color=[0.8, 0.75, 0.7]),
                          visual("Head", [0, 1.25, 0.5], size=[0.25, 0.5, 0.3],
                                 texture="paintedWood"),
                          visual("Rocker", [0, 0.1, 0], size=[0.4, 0.1, 1.4], texture="woodPanel")]))
    # Well west of the stairs' head, so the way off the stairs stays open.
    kids.append(props.crate("NorthCrate", [5.6, ATT, 19.0], 5, size=(1.2, 1.0, 0.9)))
    kids.append(cobweb("WebNorth0", [5.2, 11.0, 19.5], 40, 1.3))
    kids.append(cobweb("WebNorth1", [12.0, 13.8, 19.6], 0, 1.6))
    kids.append(lamp("LampNorth", [8.5, 12.6, 16.0], intensity=0.9))
    place("foodPlate", (7.0, ATT, 16.0))
    place("atticStairTop", (11.25, ATT, 19.2))
    return group("AtticNorth", kids)


def build():
    add_clips()
    kids = shell() + [spider_area(), duct_exit(), middle(), vind2(), north()]
    return [group("Attic", kids)]
