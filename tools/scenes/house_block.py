#!/usr/bin/env python3
"""Writes assets/scenes/TestBlock.json, the test house block with the player rig, and
tests/support/house_sizes.h, its sizes and named places for the C++ tests and benchmarks.

A block at the house's scale: two storeys 4.3 m apart joined by a stair ramp, three ground-floor
rooms with 3.2 m doors, a gravel patch outside the east door, and a balcony over a sunken
courtyard whose 8.8 m drop is deadly (a fall-arming volume hangs over it). The player is the
2.76 m capsule with the head 0.786 m above its centre.

Run it after changing the block: python3 tools/scenes/house_block.py
With --check it writes nothing and fails when either file differs from what it would write
(a test runs that, so the committed files cannot drift from the generator).
"""
import json
import math
import os

from generated import write_or_check

STOREY = 4.3
CEILING = 4.0
DOOR_W, DOOR_H = 1.6, 3.2
WALL_T = 0.2
SLAB_T = 0.3
COURT_FLOOR = -4.5
# The player's capsule.
PLAYER_HEIGHT, PLAYER_RADIUS = 2.76, 0.5
STEP_OFFSET, SLOPE_LIMIT = 0.45, 40
HEAD_ABOVE_CENTRE = 0.786
PLAYER_LAYER = 10

# Named places the tests and benchmarks walk between, (x, y, z) at floor level unless said.
places = {}

objects = []


def component(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def solid(name, center, size, tag=None, texture=None, color=None, rotation=None, tiling=None,
          collide=True, layer=None, walkable=False):
    """A box that is drawn and (usually) collides."""
    o = {"name": name, "position": [round(v, 4) for v in center]}
    if rotation:
        o["rotation"] = rotation
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    renderer = {"mesh": "box", "size": [round(v, 4) for v in size]}
    if texture:
        renderer["mainTexture"] = texture
    if color:
        renderer["color"] = color
    if tiling:
        renderer["tiling"] = tiling
    o["components"] = [component("MeshRenderer", **renderer)]
    if collide:
        o["components"].append(component("BoxCollider", size=[round(v, 4) for v in size]))
        # Morva's navmesh: floors and stairs carry her, everything else only blocks.
        o["components"].append(component("NavMeshSource", size=[round(v, 4) for v in size],
                                         walkable=walkable))
    return o


def floor(name, x0, x1, z0, z1, top, tag="golv", texture="floorWood"):
    return solid(name, [(x0 + x1) / 2, top - SLAB_T / 2, (z0 + z1) / 2],
                 [x1 - x0, SLAB_T, z1 - z0], tag=tag, texture=texture,
                 tiling=[(x1 - x0) / 2, (z1 - z0) / 2], walkable=True)


def wall(prefix, start, end, base, height, doors=(), texture="wallPlaster", door_names=()):
    """A straight wall along x or z from `start` to `end` (x, z), with door gaps given as
    (offset along the wall, width, height). Emits the solid pieces; each gap's centre at the
    wall's base becomes the named place in `door_names`, in the order of `doors`."""
    (sx, sz), (ex, ez) = start, end
    along_x = abs(ex - sx) > abs(ez - sz)
    length = abs(ex - sx) if along_x else abs(ez - sz)
    direction = 1 if (ex - sx if along_x else ez - sz) > 0 else -1
    for (offset, width, _), door_name in zip(doors, door_names):
        mid = (offset + width / 2) * direction
        places[door_name] = (sx + mid, base, sz) if along_x else (sx, base, sz + mid)
    pieces = []
    cursor = 0.0
    for offset, width, door_height in sorted(doors):
        if offset > cursor:
            pieces.append((cursor, offset, 0, height))
        pieces.append((offset, offset + width, door_height, height))
        cursor = offset + width
    if cursor < length:
        pieces.append((cursor, length, 0, height))
    out = []
    for i, (a, b, y0, y1) in enumerate(pieces):
        if b - a < 1e-3 or y1 - y0 < 1e-3:
            continue
        mid = (a + b) / 2 * direction
        cx = sx + mid if along_x else sx
        cz = sz if along_x else sz + mid
        size = [b - a, y1 - y0, WALL_T] if along_x else [WALL_T, y1 - y0, b - a]
        out.append(solid(f"{prefix}{i}", [cx, base + (y0 + y1) / 2, cz], size, texture=texture,
                         tiling=[max(1, (b - a) / 2), max(1, (y1 - y0) / 2)]))
    return out


def ramp(name, x0, x1, z0, z1, y0, y1):
    run, rise = z1 - z0, y1 - y0
    length = math.hypot(run, rise)
    angle = math.degrees(math.atan2(rise, run))
    t = 0.2
    # Sink the box by half its thickness so its top face runs from y0 to y1.
    nx, ny = 0, math.cos(math.radians(angle))
    nz = -math.sin(math.radians(angle))
    center = [(x0 + x1) / 2, (y0 + y1) / 2 - ny * t / 2, (z0 + z1) / 2 - nz * t / 2]
    return solid(name, center, [x1 - x0, t, length], tag="golv", texture="floorWoodDark",
                 rotation=[-angle, 0, 0], tiling=[1, length / 2], walkable=True)


def light(name, pos, intensity=1.4, range_=9, color=(1.0, 0.82, 0.6, 1)):
    return {"name": name, "position": pos,
            "components": [component("Light", type="point", color=list(color),
                                     intensity=intensity, range=range_)]}


# --- the building: ground floor x 0..16, z 0..12; upper floor above; a courtyard south
GF, UF = 0.0, STOREY
# The stair ramp in the east room: x span, and z from its foot to its head on the upper floor.
RAMP_X, RAMP_Z = (13, 15), (1, 9)
# The balcony over the courtyard: x span, and z from its open edge to the house wall.
BALCONY_X, BALCONY_Z = (2, 10), (-2, 0)
objects += [
    floor("GolvGround", 0, 16, 0, 12, GF),
    # Upper floor, with the stair well (x 12..16, z 0..9) left open.
    floor("GolvUpper", 0, 12, 0, 12, UF),
    floor("GolvUpperLanding", 12, 16, 9, 12, UF),
    # Balcony over the courtyard: walk off its south edge and fall to the courtyard floor.
    floor("GolvBalcony", *BALCONY_X, *BALCONY_Z, UF),
    # The sunken courtyard, a storey below the ground floor.
    floor("GolvCourtyard", 0, 12, -10, 0, COURT_FLOOR, texture="cellarConcrete"),
    # Gravel outside the east door.
    floor("GravelYard", 16, 24, 2, 10, GF, tag="grus", texture="dirtNoise"),
    ramp("StairColliderC", *RAMP_X, *RAMP_Z, GF, UF),
    # Roof slab: a ceiling for the upper floor.
    solid("Roof", [8, UF + CEILING + 0.15, 6], [16, 0.3, 12], texture="wallPlaster",
          tiling=[8, 6]),
]
# Outer walls, both storeys; the south wall reaches down into the courtyard.
objects += wall("WallWest", (0, 0), (0, 12), COURT_FLOOR, -COURT_FLOOR + 2 * STOREY, texture="outerBrick")
objects += wall("WallNorth", (0, 12), (16, 12), GF, 2 * STOREY, texture="outerBrick")
objects += wall("WallEastGF", (16, 0), (16, 12), GF, STOREY,
                doors=[(5.0, DOOR_W, DOOR_H)], texture="outerBrick", door_names=["doorEastOut"])
objects += wall("WallEastUF", (16, 0), (16, 12), UF, STOREY, texture="outerBrick")
objects += wall("WallSouthLow", (0, 0), (16, 0), COURT_FLOOR, -COURT_FLOOR, texture="cellarConcrete")
objects += wall("WallSouthGF", (0, 0), (16, 0), GF, STOREY, texture="outerBrick")
objects += wall("WallSouthUF", (0, 0), (16, 0), UF, STOREY,
                doors=[(7.5, DOOR_W, DOOR_H)], texture="outerBrick", door_names=["doorBalcony"])
# Ground-floor rooms: west (0..6), middle (6..11), east with the stairs (11..16).
objects += wall("WallRooms1", (6, 0), (6, 12), GF, STOREY, doors=[(5.0, DOOR_W, DOOR_H)],
                door_names=["doorWestMiddle"],
                texture="wallpaperFloral")
objects += wall("WallRooms2", (11, 0), (11, 12), GF, STOREY, doors=[(8.0, DOOR_W, DOOR_H)],
                door_names=["doorMiddleEast"],
                texture="wallpaperStripes")
# Upper floor: two rooms.
objects += wall("WallUpper", (6, 0), (6, 12), UF, STOREY, doors=[(7.0, DOOR_W, DOOR_H)],
                door_names=["doorUpper"],
                texture="wallpaperStripes")
# Courtyard walls, so a fall ends on the courtyard floor.
objects += wall("CourtWest", (0, -10), (0, 0), COURT_FLOOR, -COURT_FLOOR, texture="cellarConcrete")
objects += wall("CourtEast", (12, -10), (12, 0), COURT_FLOOR, -COURT_FLOOR, texture="cellarConcrete")
objects += wall("CourtSouth", (0, -10), (12, -10), COURT_FLOOR, -COURT_FLOOR, texture="cellarConcrete")

# Furniture, for scale and for something to look at.
objects += [
    solid("Table", [3, 0.55, 8], [2.2, 1.1, 1.2], texture="floorWoodDark"),
    solid("Bed", [2.2, 0.45, 2.2], [2.6, 0.9, 3.4], texture="bedFabric"),
    solid("Rug", [8.5, 0.01, 6], [3, 0.02, 4], texture="rugFabric", collide=False),
    solid("Sideboard", [9, 4.3 + 0.6, 11.3], [3, 1.2, 0.8], texture="floorWoodDark"),
]

# Lights: warm, dim and few, as in an old house at night.
objects += [
    light("LampWest", [3, 3.4, 6]),
    light("LampMiddle", [8.5, 3.4, 6]),
    light("LampEast", [13.5, 3.4, 4]),
    light("LampUpperWest", [3, UF + 3.4, 6]),
    light("LampUpperEast", [10, UF + 3.4, 6]),
    light("LampYard", [20, 3, 6], intensity=0.8, range_=8, color=(0.6, 0.7, 1.0, 1)),
    light("LampCourt", [6, -1.5, -5], intensity=0.9, range_=10, color=(0.6, 0.7, 1.0, 1)),
    light("LampBalcony", [6, UF + 2.8, -1], intensity=0.7, range_=6),
]

# The volume over the courtyard drop: a fall through it counts, and the music changes.
objects += [{
    "name": "FallVolume",
    "position": [6, -0.2, -5.5],
    "components": [
        component("BoxCollider", size=[12, 8.6, 9], isTrigger=True),
        component("stratFallTimer", player="Player", Sound1="SoundHolder", Sound2="SoundFall"),
    ],
}]

# --- hubs
# The player's capsule centre at the start, a little over the west room's floor.
SPAWN = (3.5, 1.45, 4.5)
objects += [
    {"name": "PlayerSpawn", "position": list(SPAWN)},
    {"name": "GameController",
     "components": [component("FetchAds", blackScreen="UI/BlackScreen",
                              optionMenu="UI/optionMenu", morva="MorvaParent"),
                    component("setGameQuality")]},
    {"name": "SavedValue", "components": [component("saveSensitivityData")]},
    {"name": "MorvaParent", "tag": "morva", "position": [8.5, 1.35, 9],
     "components": [{"type": "EnemyAIMorva", "enabled": False}]},
    {"name": "SoundEffects", "position": [3.5, 1.5, 4.5],
     "components": [component("soundEffects", playerCaught="playerCaught", hukarSig="hukarSig",
                              standUp="standUp", underBed="underBed", fromBed="fromBed",
                              openExitDoor="openExitDoor", GunShoot="gunShot",
                              CrossbowShoot="crossbowShoot", CrossbowLoad="crossbowLoad",
                              loadShotgun="shotgunLoad", playerLandSound="playerLand",
                              CarIn="carIn", CarOut="carOut")]},
    {"name": "SoundHolder",
     "components": [component("AudioSource", clip="ambience", loop=True, playOnAwake=True,
                              volume=0.0, spatialBlend=0.0),
                    component("backgroundSound", fadeUp=True, knappLjud="knappLjud")]},
    {"name": "SoundFall",
     "components": [component("AudioSource", clip="huntTheme", loop=True, playOnAwake=True,
                              volume=0.0, spatialBlend=0.0),
                    component("backgroundSound", knappLjud="knappLjud")]},
]

# --- the player: body (capsule centre), head, camera
step_clip_names = ["HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3", "playerHurt",
                   "PlayerDie"]
player = {
    "name": "Player", "tag": "Player", "layer": PLAYER_LAYER, "position": list(SPAWN),
    "components": [
        component("CharacterController", height=PLAYER_HEIGHT, radius=PLAYER_RADIUS,
                  center=[0, 0, 0], stepOffset=STEP_OFFSET, slopeLimit=SLOPE_LIMIT),
        component("FPSControllerNEW", moveTouchPad="JoystickParent/joystickTexture",
                  forwardSpeed=5, backwardSpeed=4, sidestepSpeed=5, jumpSpeed=4.4,
                  inAirMultiplier=0.25, cameraPivot="Player/CameraShakeAnim",
                  footstepScriptHolder="Player/CameraShakeAnim/Main Camera",
                  headBobAnimHolder="Player/CameraShakeAnim/Main Camera",
                  soundHolder="SoundEffects", FallsoundHolder="Player/FallsoundHolder",
                  morva="MorvaParent", Player="Player", checkGround="Player/checkGround"),
        component("playerCaught", speed=6, MainCam="Player/CameraShakeAnim/Main Camera"),
    ],
    "children": [
        {"name": "CameraShakeAnim", "position": [0, HEAD_ABOVE_CENTRE, 0], "children": [{
            "name": "Main Camera",
            "components": [
                component("Camera", fieldOfView=60, nearClipPlane=0.1, farClipPlane=35,
                          clearColor=[0.01, 0.01, 0.015, 1], depth=0),
                component("AudioListener"),
                component("AudioSource", spatialBlend=0.0),
                component("CameraFollowExample", RotateJoystick="UI/swipe",
                          player="Player", playerHead="Player/CameraShakeAnim",
                          playerActive="Player", senseHolder="SavedValue"),
                component("Footsteps",
                          footstepConcrete=[f"stepWood{i}" for i in range(1, 5)],
                          footstepConcreteSticky=[f"stepWoodSticky{i}" for i in range(1, 5)],
                          footstepGrus=[f"stepGravel{i}" for i in range(1, 5)],
                          footstepWater=[f"stepWater{i}" for i in range(1, 5)],
                          headBob="Player/CameraShakeAnim/Main Camera"),
                component("Animation", clips=step_clip_names),
            ],
        }]},
        {"name": "checkGround", "position": [0, -1.3, 0]},
        {"name": "FallsoundHolder",
         "components": [component("AudioSource", spatialBlend=0.0, loop=True, volume=0.0),
                        component("playerFallingSound", fallWindSound="playerFall")]},
    ],
}
objects.append(player)

# --- the movement stick: screen textures laid out by the Joystick itself
objects.append({
    "name": "JoystickParent",
    "children": [
        {"name": "joystickRingTexture",
         "components": [component("ScreenTexture", sprite="joystickRing",
                                  color=[0.5, 0.5, 0.5, 0.35])]},
        {"name": "joystickTexture",
         "components": [component("ScreenTexture", sprite="joystickKnob",
                                  color=[0.5, 0.5, 0.5, 0.22]),
                        component("Joystick", gui="JoystickParent/joystickTexture",
                                  joystickRing="JoystickParent/joystickRingTexture")]},
    ],
})


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return component("RectTransform", anchorMin=[*anchor_min, 0], anchorMax=[*anchor_max, 0],
                     anchoredPosition=[*pos, 0], sizeDelta=[*size, 0], pivot=[*pivot, 0])


def button(name, label, anchor, pos, size, behaviour):
    return {"name": name,
            "components": [rect(anchor, anchor, pos, size),
                           component("Image", sprite="buttonPlate",
                                     color=[0.22, 0.17, 0.14, 0.92]),
                           component("Button"), behaviour],
            "children": [{"name": "Label",
                          "components": [rect((0, 0), (1, 1)),
                                         component("Text", text=label, fontSize=40,
                                                   color=[0.92, 0.88, 0.8, 1],
                                                   alignment="MiddleCenter")]}]}


menu_controls = dict(optionMenu="UI/optionMenu", optionButton="UI/optionButton",
                     joystick="JoystickParent", crouchButton="UI/CrouchButtonParent",
                     bedButtons="UI/AllBedButtons", carControls="UI/CarControls",
                     diffButtons="UI/DiffButtons", soundHolder="SoundHolder")
objects.append({
    "name": "UI",
    "components": [component("Canvas")],
    "children": [
        {"name": "swipe",
         "components": [rect((0.45, 0), (1, 0.85)),
                        component("Image", color=[1, 1, 1, 0]),
                        component("DragPad")]},
        button("optionButton", "II", (1, 1), (-70, -60), (90, 80),
               component("clickOptionButtonIG", btn1="UI/optionButton", **menu_controls)),
        {"name": "CrouchButtonParent", "components": [rect((1, 0), (1, 0))]},
        {"name": "AllBedButtons", "components": [rect((1, 0), (1, 0))]},
        {"name": "CarControls", "components": [rect((1, 0), (1, 0))]},
        {"name": "DiffButtons", "components": [rect((1, 0), (1, 0))]},
        {"name": "optionMenu", "active": False,
         "components": [rect((0, 0), (1, 1)),
                        component("Image", sprite="optionBackground",
                                  color=[0.05, 0.04, 0.04, 0.9])],
         "children": [
             button("ResumeButton", "RESUME", (0.5, 0.5), (0, 70), (420, 100),
                    component("closeOptionMenuIG", btn1="UI/optionMenu/ResumeButton",
                              gameController="GameController", savedValue="SavedValue",
                              **menu_controls)),
             button("MainMenuButton", "MAIN MENU", (0.5, 0.5), (0, -60), (420, 100),
                    component("BackToMenu", btn1="UI/optionMenu/MainMenuButton",
                              savedValue="SavedValue", soundHolder="SoundHolder",
                              gameController="GameController")),
         ]},
        {"name": "BlackScreen", "active": False,
         "components": [rect((0, 0), (1, 1)), component("Image", color=[0, 0, 0, 1])]},
    ],
})

scene = {
    "scene": "TestBlock",
    "comment": "The test house block with the player rig. Written by tools/scenes/house_block.py.",
    "objects": objects,
}
# Places inside the rooms, clear of furniture; a room's place is where one stands in it.
places.update({
    "roomWest": (4, GF, 5.8),
    "roomMiddle": (8.5, GF, 6),
    "roomEast": (13.5, GF, 10.5),
    "upstairsWest": (3, UF, 6),
    "stairFoot": (sum(RAMP_X) / 2, GF, RAMP_Z[0] - 0.35),
    "stairHead": (sum(RAMP_X) / 2, UF, RAMP_Z[1] + 0.5),
    "balcony": (sum(BALCONY_X) / 2, UF, sum(BALCONY_Z) / 2),
    "courtyard": (6, COURT_FLOOR, -5),
    "yard": (20, GF, 6),
})


def cpp_float(v):
    text = repr(float(round(v, 4)))
    return text + "f"


def cpp_name(name):
    return "k" + name[0].upper() + name[1:]


def sizes_header():
    sizes = [
        ("Storey", STOREY, "floor to floor, m"),
        ("Ceiling", CEILING, "floor to the slab above, m"),
        ("Slab", SLAB_T, "floor slab thickness, m"),
        ("Wall", WALL_T, "wall thickness, m; walls are centred on their lines"),
        ("DoorWidth", DOOR_W, "door gap width, m"),
        ("DoorHeight", DOOR_H, "door gap height, m"),
        ("CourtyardFloor", COURT_FLOOR, "top of the sunken courtyard's floor, m"),
        ("PlayerHeight", PLAYER_HEIGHT, "the player's capsule, end to end, m"),
        ("PlayerRadius", PLAYER_RADIUS, "the capsule's radius, m"),
        ("StepOffset", STEP_OFFSET, "highest step the capsule climbs, m"),
        ("SlopeLimit", SLOPE_LIMIT, "steepest walkable slope, degrees"),
        ("HeadAboveCentre", HEAD_ABOVE_CENTRE, "the camera pivot over the capsule centre, m"),
        ("RampX0", RAMP_X[0], "stair ramp's west side, m"),
        ("RampX1", RAMP_X[1], "stair ramp's east side, m"),
        ("RampZ0", RAMP_Z[0], "stair ramp's foot on the ground floor"),
        ("RampZ1", RAMP_Z[1], "stair ramp's head on the upper floor"),
        ("BalconyEdgeZ", BALCONY_Z[0], "the balcony's open edge over the courtyard"),
    ]
    lines = [
        "#pragma once",
        "// The test house's sizes and named places, written by tools/scenes/house_block.py together",
        "// with assets/scenes/TestBlock.json. Change the generator and run it; do not edit this file.",
        "",
        '#include "engine/core/math.h"',
        "",
        "namespace morva::house {",
        "",
    ]
    for name, value, why in sizes:
        lines.append(f"// {why}")
        lines.append(f"inline constexpr float k{name} = {cpp_float(value)};")
    lines.append(f"inline constexpr int kPlayerLayer = {PLAYER_LAYER};")
    lines.append("")
    lines.append("// The player's capsule centre at the start.")
    lines.append(f"inline constexpr Vec3 kSpawn{{{', '.join(cpp_float(v) for v in SPAWN)}}};")
    lines.append("// Places at floor level: door gaps at their centre, rooms where one stands in them.")
    for name in sorted(places):
        xyz = ", ".join(cpp_float(v) for v in places[name])
        lines.append(f"inline constexpr Vec3 {cpp_name(name)}{{{xyz}}};")
    lines += ["", "}  // namespace morva::house", ""]
    return "\n".join(lines)


scene_text = json.dumps(scene, indent=1) + "\n"
outputs = {
    os.path.join("assets", "scenes", "TestBlock.json"): scene_text,
    os.path.join("tests", "support", "house_sizes.h"): sizes_header(),
}
write_or_check(outputs, "tools/scenes/house_block.py")
print("wrote assets/scenes/TestBlock.json with", len(objects), "root objects and tests/support/house_sizes.h")
