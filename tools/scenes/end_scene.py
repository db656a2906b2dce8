#!/usr/bin/env python3
"""Writes the ending scene "EndScene" (assets/scenes/EndScene.json) and its clips
(assets/clips/endscene.json): where the exit door's escape ends.

The player has got out of the front door and stands on the road at night, looking back at the
house. Two short films share the set, each with its own camera:

- Morva's film (cam1), when the teddy was not put back: she waits on the porch in the lit
  doorway; the fog closes in, she comes at the camera out of it ("MorvaMoveCamera" on
  `MorvaComes`, while her body falls into "idle"), the fog lifts with her laugh, black.
- The teddy film (cam2): by the little grave in the yard east of the house sits the teddy;
  the child's pale ghost stands over it and fades away while Morva bows over the grave and the
  music box plays. Black.

Practice has no Morva: both films show her house lit with her at home in the upper window
(`morva3Home`), the teddy film the teddy left alone on the grave (`MorvaGoneTeddy`), and the
practice title.

Run it after changing the set:  python3 tools/scenes/end_scene.py
With --check it writes nothing and fails when a file differs from what it would write (a test
runs that, so the committed files cannot drift from the generator).
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "house"))

import kit  # noqa: E402
from generated import write_or_check  # noqa: E402
import figure  # noqa: E402
import item_models  # noqa: E402
from kit import comp, obj, visual  # noqa: E402
from ui import full, image, rect, text  # noqa: E402


# --- the set (metres; the house's front faces south, -z, and its ground floor is at y 0)
HOUSE_X0, HOUSE_X1 = -8.0, 8.0
HOUSE_DEPTH = 11.0
EAVES = 8.6
PORCH_TOP = 0.45
DOOR_W, DOOR_H = kit.DOOR_W, kit.DOOR_H
UPPER_WINDOW = (5.0, 6.2)  # (x, y) of the window Morva looks out of in practice
LIT_WINDOW, MORVAS_WINDOW = 1, 3  # of the four front windows

MORVA_ON_PORCH = (0.0, PORCH_TOP, -1.2)
CAM1 = (0.0, 2.2, -13.5)
GRAVE = (11.5, 0.0, -6.0)
CAM2 = (9.7, 1.7, -9.6)

NIGHT_CLEAR = [0.02, 0.025, 0.04, 1]
FOG_COLOR = [0.05, 0.06, 0.08, 1]
FOG_START, FOG_END = 4.0, 40.0  # the fog closes in from here at 9 m a second
WARM = (1.0, 0.78, 0.5)
MOON = (0.55, 0.62, 0.85)
GHOST = [0.78, 0.88, 1.0, 0.75]

# --- what the films are timed to (seconds from the scene's start)
MORVA_COMES_AT = 9.0  # the clip starts with the film's third step
MORVA_COMES_FOR = 1.4
SOUND_AT = 10.0  # the late sound object is switched on with the fourth step
LAUGH_AFTER = 0.25
MUSIC_AFTER = 1.5  # the teddy film's music box starts once its camera has taken over

CLIPS = {}


def add_clip(clip):
    CLIPS[clip["name"]] = clip


def camera(name, pos, rot, kids=(), comps=()):
    """A film's camera with the ears of the scene: only one camera is on at a time."""
    return obj(name, pos, rot, active=False,
               comps=[comp("Camera", fieldOfView=55, nearClipPlane=0.05, farClipPlane=90,
                           clearColor=NIGHT_CLEAR, depth=1),
                      comp("AudioListener")] + list(comps), kids=kids)


# --- the ground, the road and the trees: seen by both films


def grounds():
    out = [
        visual("Grass", [4, -0.05, 0], size=[70, 0.1, 60], texture="grass", tiling=[18, 15]),
        visual("Path", [0, -0.03, -7.5], size=[2.4, 0.1, 13], texture="gravel", tiling=[1, 5]),
        visual("Road", [4, -0.02, -16.5], size=[70, 0.1, 5], texture="gravel",
               color=[0.6, 0.58, 0.55], tiling=[24, 2]),
    ]
    # The garden fence along the road, with its gate open at the path.
    posts = []
    for i, x in enumerate(range(-20, 27, 3)):
        if -2 < x < 2:
            continue
        posts.append(visual(f"Post{i}", [x, 0.6, -13.6], size=[0.16, 1.2, 0.16],
                            texture="fenceBoards"))
    posts += [visual("RailWest", [-11, 0.85, -13.6], size=[18, 0.12, 0.06],
                     texture="fenceBoards"),
              visual("RailEast", [14, 0.85, -13.6], size=[24, 0.12, 0.06],
                     texture="fenceBoards"),
              visual("Gate", [1.6, 0.6, -12.9], size=[0.06, 0.9, 1.4], rot=[0, 30, 0],
                     texture="fenceBoards")]
    out.append(obj("Fence", kids=posts))
    # Dark firs round the house, the forest behind it.
    trees = []
    for i, (x, z, h) in enumerate([(-13, -4, 9), (-16, 4, 11), (-11, 9, 10), (16, 2, 10),
                                   (17, -9, 8), (20, 6, 12), (-6, 16, 12), (5, 17, 13),
                                   (13, 15, 11), (-19, -10, 8), (24, -3, 10)]):
        trees.append(obj(f"Fir{i}", [x, 0, z], kids=[
            visual("Trunk", [0, 0.9, 0], "cylinder", radius=0.22, height=1.8,
                   texture="roughBeams"),
            visual("Crown", [0, 1.2 + h / 2, 0], "cone", radius=h * 0.28, height=h,
                   texture="hedge", color=[0.35, 0.45, 0.38]),
        ]))
    out.append(obj("Trees", kids=trees))
    return out


# --- the house as seen from the road


def house():
    w = HOUSE_X1 - HOUSE_X0
    cx = (HOUSE_X0 + HOUSE_X1) / 2
    # The front wall: the door in the middle, two windows below and two above.
    openings = [kit.door_gap(w / 2 - DOOR_W / 2 - cx, DOOR_W, DOOR_H + PORCH_TOP)]
    windows = [(-5.0, 1.4, 3.4), (5.0, 1.4, 3.4), (-5.0, 5.3, 7.1), (UPPER_WINDOW[0], 5.3, 7.1)]
    for x, sill, top in windows:
        openings.append(kit.window_gap(x - HOUSE_X0 - 0.8, 1.6, sill, top))
    flat = []
    for off, width, bottom, top in openings:
        flat += [off, bottom, width, top - bottom]
    front = visual("FrontWall", [cx, 0, 0], "wall", [w, EAVES, 0.25], rot=[0, 0, 0],
                   texture="weatherBoards", tiling=[w / 2, EAVES / 2], openings=flat)
    sides = [visual("WestWall", [HOUSE_X0, EAVES / 2, HOUSE_DEPTH / 2],
                    size=[0.25, EAVES, HOUSE_DEPTH], texture="weatherBoards",
                    tiling=[HOUSE_DEPTH / 2, EAVES / 2]),
             visual("EastWall", [HOUSE_X1, EAVES / 2, HOUSE_DEPTH / 2],
                    size=[0.25, EAVES, HOUSE_DEPTH], texture="weatherBoards",
                    tiling=[HOUSE_DEPTH / 2, EAVES / 2]),
             visual("BackWall", [cx, EAVES / 2, HOUSE_DEPTH], size=[w, EAVES, 0.25],
                    texture="weatherBoards")]
    # A steep roof, ridge along x, and the gable ends under it.
    slope = 40
    roof = [visual("RoofSouth", [cx, EAVES + 2.3, HOUSE_DEPTH / 2 - 3.0], size=[w + 1, 0.2, 7.6],
                   rot=[-slope, 0, 0], texture="roofTiles", tiling=[w / 2, 3]),
            visual("RoofNorth", [cx, EAVES + 2.3, HOUSE_DEPTH / 2 + 3.0], size=[w + 1, 0.2, 7.6],
                   rot=[slope, 0, 0], texture="roofTiles", tiling=[w / 2, 3]),
            visual("Chimney", [-4.5, EAVES + 3.8, HOUSE_DEPTH / 2 + 1.5], size=[0.9, 3.0, 0.9],
                   texture="outerBrick")]
    # Behind the front wall: the hall's warm light, the open door, dark rooms behind the
    # glass.
    inside = [
        visual("HallFloor", [0, PORCH_TOP - 0.05, 2.5], size=[4, 0.1, 5], texture="floorWood"),
        visual("HallBack", [0, 2.4, 4.6], size=[4, 4.8, 0.1], texture="wallpaperDamask"),
        visual("Stairs", [1.2, 1.4, 3.4], size=[1.4, 2.8, 1.6], texture="floorWoodDark"),
        obj("DoorFrame", [-DOOR_W / 2, PORCH_TOP, 0.05], [0, -75, 0], kids=[
            visual("Leaf", [DOOR_W / 2, DOOR_H / 2, 0], size=[DOOR_W, DOOR_H, 0.12],
                   texture="doorWood", shade=0.2)]),
        kit.light("HallLamp", [0, 3.6, 2.2], intensity=1.6, range_=9, color=WARM),
    ]
    for i, (x, sill, top) in enumerate(windows):
        look = (dict(color=[1.0, 0.8, 0.5]) if i == LIT_WINDOW
                else dict(texture="nightWindow", color=[0.35, 0.38, 0.45]))
        glass = visual(f"Glass{i}", [x, (sill + top) / 2, 0.1], "plane", [1.6, 1, top - sill],
                       rot=[-90, 0, 0], **look)
        if i == MORVAS_WINDOW:
            # Clear enough to see Morva behind it when she is at home.
            glass["components"][0]["fields"]["kind"] = "transparent"
            glass["components"][0]["fields"]["color"] = [0.35, 0.38, 0.45, 0.3]
        inside.append(glass)
    # The kitchen is lit: a lamp just outside its glass makes it glow.
    inside.append(kit.light("KitchenGlow", [5.0, 2.4, -0.7], intensity=0.8, range_=2.6,
                            color=WARM, fitting=False))
    porch = [
        visual("PorchDeck", [0, PORCH_TOP / 2, -1.4], size=[4.4, PORCH_TOP, 2.8],
               texture="floorWoodDark"),
        visual("PorchStep", [0, PORCH_TOP / 4, -3.1], size=[2.4, PORCH_TOP / 2, 0.7],
               texture="floorWoodDark"),
        visual("PostWest", [-2.0, PORCH_TOP + 1.6, -2.6], size=[0.18, 3.2, 0.18],
               texture="paintedWood"),
        visual("PostEast", [2.0, PORCH_TOP + 1.6, -2.6], size=[0.18, 3.2, 0.18],
               texture="paintedWood"),
        visual("PorchRoof", [0, PORCH_TOP + 3.3, -1.4], size=[4.8, 0.16, 3.1], rot=[-8, 0, 0],
               texture="roofSlate"),
        kit.light("PorchLamp", [0, PORCH_TOP + 3.0, -0.5], intensity=1.2, range_=8, color=WARM),
    ]
    return obj("House", kids=[front] + sides + roof + inside + porch)


# --- Morva's film


def morva_comes_clip():
    """She comes down off the porch and across the yard at the camera, stopping an arm's
    length from it; her laugh falls as she stops."""
    x, y, z = MORVA_ON_PORCH
    reach = CAM1[2] + 2.0 - z
    add_clip({"name": "MorvaMoveCamera", "length": MORVA_COMES_FOR, "wrap": "once",
              "curves": [{"path": "", "property": "localPosition",
                          "keys": [[0, 0, 0, 0], [0.35, 0, -y, -2.2],
                                   [MORVA_COMES_FOR, 0, -y, kit.r(reach)]]}]})


def morva_outside():
    morva_comes_clip()
    body = figure.figure("MorvaFigure", [0, 0, 0], 180, names=figure.MORVA,
                         comps=[kit.animation(["idle"])])
    return obj("morva1", MORVA_ON_PORCH, active=False, kids=[
        obj("MorvaComes", comps=[kit.animation(["MorvaMoveCamera"])], kids=[body]),
    ])


def late_sound():
    """Switched on as she comes: a sting at once, and her laugh when she stops."""
    add_clip({"name": "EndLaughCue", "length": LAUGH_AFTER + 0.05, "wrap": "once",
              "events": [{"time": LAUGH_AFTER, "operation": "startEndSound"}]})
    return obj("EndSounds", [0, 2.2, -12.0], active=False, comps=[
        comp("AudioSource", clip="titleSting", playOnAwake=True, loop=False, volume=0.9,
             spatialBlend=0.0),
        comp("endSound", playerEnd="laugh"),
        kit.animation(["EndLaughCue"], default="EndLaughCue", auto=True),
    ])


# --- the teddy film


def ghost():
    """The child: a pale, small wisp over the grave. One renderer, so one fade takes her."""
    wisp = visual("kelmira", [-0.35, 1.05, 1.05], "capsule", radius=0.32, height=1.7,
                  color=GHOST)
    wisp["components"][0]["fields"]["kind"] = "transparent"
    return wisp


def teddy_model(name, pos, rot, active):
    m = item_models.teddy()
    return obj(name, pos, rot, active=active, scale=[1.6, 1.6, 1.6], kids=m.parts)


def grave_set():
    """The little grave under the birch, its lantern and its three figures: the ghost, the
    teddy on the mound and Morva bowed at its foot."""
    gx, gy, gz = GRAVE
    # She stands at the grave's foot bowed over it, her hands hanging toward the mound.
    bowed = figure.figure("morva2Gone", [1.3, 0, 0.2], -80, names=figure.MORVA, pose={
        "spine": ((0, 0.05, 0), (58, 0, 0)),
        "neck": ((0, figure.NECK, 0), (40, 0, 0)),
        "armL": ((-figure.SHOULDER_X, figure.SHOULDER, 0), (-12, 0, -4)),
        "armR": ((figure.SHOULDER_X, figure.SHOULDER, 0), (-12, 0, 4))})
    return obj("morva2", GRAVE, active=False, kids=[
        visual("Mound", [0, -0.45, 0.6], "sphere", radius=0.7, texture="soilDark"),
        visual("Cross", [0, 0.8, 1.5], size=[0.1, 1.6, 0.1], texture="roughBeams"),
        visual("CrossBar", [0, 1.25, 1.5], size=[0.7, 0.1, 0.1], texture="roughBeams"),
        obj("Birch", [1.8, 0, 2.2], kids=[
            visual("Trunk", [0, 2.5, 0], "cylinder", radius=0.16, height=5, texture="linenWhite",
                   color=[0.85, 0.85, 0.8]),
            visual("Crown", [0, 6, 0], "sphere", radius=1.8, texture="hedge",
                   color=[0.4, 0.5, 0.35])]),
        obj("Lantern", [-0.8, 0, 1.6], kids=[
            visual("Box", [0, 0.2, 0], size=[0.24, 0.36, 0.24], texture="rustyMetal"),
            kit.light("Flame", [0, 0.5, 0], intensity=1.8, range_=7, color=(1.0, 0.7, 0.4),
                      fitting=False)]),
        ghost(),
        teddy_model("teddy", [0, 0.18, 0.3], [-8, 200, 0], False),
        teddy_model("MorvaGoneTeddy", [0.75, 0.2, 0.1], [0, 160, 84], False),
        bowed,
    ])


def music_box():
    """The teddy film's music, started by the film camera's clip once it has taken over."""
    add_clip({"name": "EndMusicCue", "length": MUSIC_AFTER + 0.05, "wrap": "once",
              "events": [{"time": MUSIC_AFTER, "operation": "play"}]})
    return [comp("AudioSource", clip="teddyMusic", playOnAwake=False, loop=True, volume=0.7,
                 spatialBlend=0.0),
            comp("playEndMusic"),
            kit.animation(["EndMusicCue"], default="EndMusicCue", auto=True)]


# --- practice: Morva at home, behind the upper window


def morva_at_home():
    x, y = UPPER_WINDOW
    return obj("morva3Home", [x, kit.UF, 0.9], active=False, kids=[
        figure.figure("MorvaInWindow", [0, 0, 0], 180),
        kit.light("WindowLamp", [0, 2.4, -0.5], intensity=2.4, range_=3.5, color=WARM,
                  fitting=False),
    ])


# --- the screen


# The title stands over the roof, clear of Morva when she comes at the camera.
TITLE_SIZE = (560, 164)


def screen():
    practice_title = obj("theEndText2", active=False,
                         comps=[rect((0.5, 1), (0.5, 1), (0, -120), TITLE_SIZE)],
                         kids=[obj("Title", comps=[full(), image([1, 1, 1, 1], "titleTheEnd")]),
                               obj("Note", comps=[rect((0.5, 0), (0.5, 0), (0, -30), (900, 50)),
                                                  text("Practice is over. Now face Morva.", 34)])])
    return obj("UI", comps=[comp("Canvas", referenceWidth=1280, referenceHeight=720,
                                 matchWidthOrHeight=1)], kids=[
        # The black comes first, so the title shows over it to the end.
        obj("blackScreen", comps=[full(), image([0, 0, 0, 1])]),
        obj("theEndText1", active=False,
            comps=[rect((0.5, 1), (0.5, 1), (0, -120), TITLE_SIZE),
                   image([1, 1, 1, 1], "titleTheEnd")]),
        practice_title,
    ])


def films():
    return obj("Films", comps=[comp(
        "startEndScene", blackScreen="UI/blackScreen", morva1="morva1",
        morva1Anim="morva1/MorvaComes", morvaAnim="morva1/MorvaComes/MorvaFigure",
        morva2="morva2", morva2Gone="morva2/morva2Gone", morva3Home="morva3Home",
        MorvaGoneTeddy="morva2/MorvaGoneTeddy", teddy="morva2/teddy", cam1="cam1",
        cam2="cam2", soundEffects="EndSounds", kelmiraTexture="morva2/kelmira", fadeSpeed=1.0,
        theEndText1="UI/theEndText1", theEndText2="UI/theEndText2")])


def look_at(frm, to):
    import math
    dx, dy, dz = (to[i] - frm[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return [kit.r(pitch), kit.r(yaw), 0]


def build():
    objects = [
        obj("Restore", comps=[comp("backToMenu"), comp("setGameQuality")]),
        obj("Night", comps=[comp("sceneLook", fog=True, fogStart=FOG_START, fogEnd=FOG_END,
                                 fogColor=FOG_COLOR, ambientLight=[0.1, 0.11, 0.15, 1])]),
        kit.light("Moon", [-10, 30, -30], intensity=0.9, range_=90, color=MOON, fitting=False),
        kit.light("RoadLamp", [-6, 4.5, -15.5], intensity=1.0, range_=10, color=(0.9, 0.8, 0.6)),
        films(),
        camera("cam1", CAM1, look_at(CAM1, (0, 3.4, 0))),
        camera("cam2", CAM2, look_at(CAM2, (GRAVE[0], 1.0, GRAVE[2] + 0.7)),
               comps=music_box()),
        late_sound(),
    ]
    objects += grounds()
    objects += [house(), morva_outside(), grave_set(), morva_at_home(), screen()]
    return {
        "scene": "EndScene",
        "comment": "The escape ending. Written by tools/scenes/end_scene.py; do not edit by hand.",
        "objects": objects,
    }


def main():
    scene = build()
    clips = {"clips": [CLIPS[k] for k in sorted(CLIPS)]}
    outputs = {
        os.path.join("assets", "scenes", "EndScene.json"): json.dumps(scene, indent=1) + "\n",
        os.path.join("assets", "clips", "endscene.json"): json.dumps(clips, indent=1) + "\n",
    }
    write_or_check(outputs, "tools/scenes/end_scene.py")
    count = sum(1 for _ in kit.walk(scene["objects"]))
    print(f"wrote assets/scenes/EndScene.json ({count} objects), assets/clips/endscene.json "
          f"({len(CLIPS)} clips)")


if __name__ == "__main__":
    main()
