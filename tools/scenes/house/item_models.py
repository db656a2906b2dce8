"""The drawn models of the things the player can carry: one recipe per item, built from a few
boxes, cylinders and spheres so the shape tells them apart (a key's bow and bit, a vase's
belly, a hammer's claw), at the house's 1.3 scale.

A recipe returns a Model: its parts in the item's own frame (origin at the middle of its
underside, lying or standing as it rests on a shelf; long things lie along +x), the box that
collides for it, its mass and how it is best shown in the hand."""
import math
from collections import namedtuple

import effects
from kit import vec, visual

Model = namedtuple("Model", "parts size center mass hand_rot hand_scale")

# Rotations that lay the y axis of a cylinder or capsule along x or z.
ALONG_X = [0, 0, 90]
ALONG_Z = [90, 0, 0]

# Hand poses: a flat thing tipped up towards the eye, a standing thing turned a little.
FLAT = [-62, 28, 0]
UPRIGHT = [-12, 205, 0]
POINTING = [-8, -72, 0]

STEEL = dict(texture="steelPlate")
DARK_STEEL = dict(texture="steelPlate", color=[0.45, 0.47, 0.52])
IRON = dict(texture="rustyMetal", color=[0.55, 0.5, 0.46])
BRASS = dict(texture="brassMetal")
GOLD = dict(texture="brassMetal", color=[1.0, 0.86, 0.45])
WOOD = dict(texture="floorWoodDark")
PALE_WOOD = dict(texture="paintedWood", color=[0.85, 0.7, 0.5])
BLACK = dict(color=[0.06, 0.06, 0.07])
HOLE = dict(color=[0.02, 0.02, 0.02])


def part(name, pos, kind="box", size=None, *, rot=None, scale=None, **look):
    o = visual(name, pos, kind, size, rot=rot, **look)
    if scale is not None:
        o["scale"] = vec(scale)
    return o


def model(parts, size, center=None, *, mass=0.5, hand_rot=FLAT, hand_scale=None):
    if center is None:
        center = [0, size[1] / 2, 0]
    return Model(parts, vec(size), vec(center), mass, hand_rot, hand_scale)


# --- keys: bow, shaft and bit; the metal, size, bow shape and bit make each one its own


def key(length, metal, *, bow="round", bits=1, gem=None, tag=None):
    t = 0.012 * max(1.0, length / 0.12)
    br = length * 0.2
    shaft_r = max(0.006, length * 0.045)
    bow_x = -length / 2 + br
    y = t / 2
    parts = []
    if bow == "round":
        parts.append(part("Bow", [bow_x, y, 0], "cylinder", radius=br, height=t, **metal))
        parts.append(part("BowHole", [bow_x, y, 0], "cylinder", radius=br * 0.45,
                          height=t + 0.004, **HOLE))
    elif bow == "square":
        parts.append(part("Bow", [bow_x, y, 0], size=[br * 1.5, t, br * 1.5], rot=[0, 45, 0],
                          **metal))
        parts.append(part("BowHole", [bow_x, y, 0], size=[br * 0.6, t + 0.004, br * 0.6],
                          rot=[0, 45, 0], **HOLE))
    else:  # trefoil: three lobes round a hole
        for i, (dx, dz) in enumerate([(-0.6, 0), (0.25, 0.55), (0.25, -0.55)]):
            parts.append(part(f"Lobe{i}", [bow_x + dx * br, y, dz * br], "cylinder",
                              radius=br * 0.55, height=t, **metal))
        parts.append(part("BowHole", [bow_x, y, 0], "cylinder", radius=br * 0.3,
                          height=t + 0.004, **HOLE))
    shaft_len = length - br * 1.6
    parts.append(part("Shaft", [bow_x + br * 0.6 + shaft_len / 2, y, 0], "cylinder",
                      radius=shaft_r, height=shaft_len, rot=ALONG_X, **metal))
    parts.append(part("Collar", [bow_x + br * 1.15, y, 0], "cylinder", radius=shaft_r * 1.7,
                      height=length * 0.05, rot=ALONG_X, **metal))
    bw, bh = length * 0.2, length * 0.22
    bit_x = length / 2 - bw / 2
    for side in ([-1, 1] if bits == 2 else [-1]):
        parts.append(part(f"Bit{'A' if side < 0 else 'B'}", [bit_x, y, side * (bh / 2 + shaft_r)],
                          size=[bw, t, bh], **metal))
        parts.append(part(f"Ward{'A' if side < 0 else 'B'}",
                          [bit_x - bw * 0.25, y, side * (bh + shaft_r + bh * 0.15)],
                          size=[bw * 0.5, t, bh * 0.3], **metal))
    if gem:
        parts.append(part("Gem", [bow_x, y + t * 0.4, 0], "sphere", radius=br * 0.28, color=gem))
    if tag:
        parts.append(part("TagRing", [bow_x - br * 1.2, y, 0], "cylinder", radius=br * 0.45,
                          height=t * 0.5, **STEEL))
        parts.append(part("Tag", [bow_x - br * 2.6, y, 0], size=[br * 1.8, t * 1.2, br * 1.2],
                          color=tag))
    width = 2 * (bh + shaft_r + bh * 0.3) if bits == 2 else 2 * br
    extra = br * 3.2 if tag else 0
    return model(parts, [length + extra, max(t, 0.02), max(width, 2 * br) + 0.01],
                 [-extra / 2, t / 2, 0], mass=0.1)


def car_key():
    t = 0.022
    parts = [part("Fob", [-0.035, t / 2, 0], size=[0.07, t, 0.045], **BLACK),
             part("FobEnd", [-0.07, t / 2, 0], "cylinder", radius=0.0225, height=t, **BLACK),
             part("Badge", [-0.035, t + 0.001, 0], "cylinder", radius=0.011, height=0.003,
                  **GOLD),
             part("Blade", [0.04, t / 2, 0], size=[0.085, 0.008, 0.02], **STEEL),
             part("Notch0", [0.025, t / 2, 0.011], size=[0.014, 0.008, 0.006], **STEEL),
             part("Notch1", [0.055, t / 2, 0.011], size=[0.012, 0.008, 0.004], **STEEL),
             part("Ring", [-0.105, 0.003, 0], "cylinder", radius=0.022, height=0.004, **STEEL),
             part("RingHole", [-0.105, 0.003, 0], "cylinder", radius=0.016, height=0.006, **HOLE)]
    return model(parts, [0.27, 0.03, 0.05], [-0.03, 0.012, 0], mass=0.1)


# --- tools


def wire_cutter():
    grip = dict(color=[0.7, 0.08, 0.05])
    y = 0.015
    parts = [part("Pivot", [0.07, y, 0], "cylinder", radius=0.018, height=0.035, **STEEL)]
    for s, n in ((1, "A"), (-1, "B")):
        parts.append(part(f"Jaw{n}", [0.13, y, s * 0.012], size=[0.11, 0.022, 0.018],
                          rot=[0, -s * 6, 0], **DARK_STEEL))
        parts.append(part(f"Arm{n}", [0.0, y, s * 0.022], size=[0.15, 0.016, 0.014],
                          rot=[0, s * 9, 0], **STEEL))
        parts.append(part(f"Grip{n}", [-0.16, y, s * 0.05], "capsule", radius=0.017, height=0.22,
                          rot=[0, s * 12, 90], **grip))
    return model(parts, [0.48, 0.036, 0.14], [-0.05, 0.018, 0], mass=0.5)


def hammer():
    y = 0.025
    parts = [part("Handle", [-0.04, y, 0], size=[0.44, 0.035, 0.045], **PALE_WOOD),
             part("Grip", [-0.2, y, 0], size=[0.14, 0.042, 0.052], color=[0.12, 0.08, 0.06]),
             part("Head", [0.2, y, -0.01], size=[0.055, 0.05, 0.13], **DARK_STEEL),
             part("Face", [0.2, y, -0.085], "cylinder", radius=0.028, height=0.04,
                  rot=ALONG_Z, **STEEL),
             part("ClawA", [0.19, y - 0.01, 0.09], size=[0.045, 0.02, 0.09], rot=[0, 12, 0],
                  **DARK_STEEL),
             part("ClawB", [0.19, y + 0.01, 0.09], size=[0.045, 0.02, 0.09], rot=[0, -12, 0],
                  **DARK_STEEL)]
    return model(parts, [0.5, 0.055, 0.27], [-0.02, 0.027, 0], mass=1.2)


def screwdriver():
    y = 0.03
    handle = dict(color=[0.85, 0.6, 0.08])
    parts = [part("Handle", [-0.1, y, 0], "cylinder", radius=0.028, height=0.14, rot=ALONG_X,
                  segments=8, **handle),
             part("HandleStripe", [-0.1, y, 0], "cylinder", radius=0.029, height=0.04,
                  rot=ALONG_X, segments=8, color=[0.1, 0.1, 0.1]),
             part("HandleEnd", [-0.175, y, 0], "sphere", radius=0.027, **handle),
             part("Ferrule", [-0.02, y, 0], "cylinder", radius=0.014, height=0.025,
                  rot=ALONG_X, **STEEL),
             part("Shaft", [0.07, y, 0], "cylinder", radius=0.006, height=0.16, rot=ALONG_X,
                  **STEEL),
             part("Tip", [0.155, y, 0], size=[0.02, 0.004, 0.012], **DARK_STEEL)]
    return model(parts, [0.37, 0.06, 0.06], [-0.01, 0.03, 0], mass=0.3)


def wrench():
    y = 0.008
    parts = [part("Shank", [0, y, 0], size=[0.26, 0.014, 0.035], **STEEL),
             part("Head", [0.15, y, 0], "cylinder", radius=0.04, height=0.014, **STEEL),
             part("Mouth", [0.175, y, 0], size=[0.05, 0.018, 0.032], **HOLE),
             part("Ring", [-0.15, y, 0], "cylinder", radius=0.034, height=0.014, **STEEL),
             part("RingHole", [-0.15, y, 0], "cylinder", radius=0.019, height=0.018, segments=6,
                  **HOLE),
             part("Stamp", [0, y + 0.0075, 0], size=[0.1, 0.002, 0.014], **DARK_STEEL)]
    return model(parts, [0.4, 0.02, 0.085], [0.005, 0.008, 0], mass=0.6)


def crank():
    """The well's crank: a square axle with its socket, an arm and a wooden handle."""
    y = 0.03
    parts = [part("Socket", [-0.2, y, 0], size=[0.07, 0.06, 0.06], **IRON),
             part("Axle", [-0.05, y, 0], size=[0.26, 0.035, 0.035], **IRON),
             part("Arm", [0.09, y, 0.13], size=[0.04, 0.035, 0.3], **IRON),
             part("Pin", [0.15, y, 0.26], "cylinder", radius=0.012, height=0.12, rot=ALONG_X,
                  **IRON),
             part("Handle", [0.2, y, 0.26], "cylinder", radius=0.025, height=0.16, rot=ALONG_X,
                  **PALE_WOOD),
             part("Cap", [0.285, y, 0.26], "sphere", radius=0.02, **IRON)]
    return model(parts, [0.52, 0.06, 0.36], [0.04, 0.03, 0.12], mass=1.5)


def plank():
    parts = [part("Board", [0, 0.03, 0], size=[1.6, 0.06, 0.24], texture="atticPlanks",
                  tiling=[3, 0.5]),
             part("EndA", [-0.79, 0.03, 0], size=[0.03, 0.062, 0.242], color=[0.25, 0.18, 0.1]),
             part("Nail0", [0.7, 0.07, 0.05], "cylinder", radius=0.008, height=0.05, **IRON),
             part("Nail1", [0.72, 0.07, -0.06], "cylinder", radius=0.008, height=0.05, **IRON),
             part("Nail2", [-0.7, 0.07, 0.02], "cylinder", radius=0.008, height=0.05, **IRON)]
    return model(parts, [1.6, 0.07, 0.24], [0, 0.035, 0], mass=3.0, hand_rot=[-40, 15, 8],
                 hand_scale=0.32)


def battery():
    y = 0.035
    parts = [part("Cell", [0, y, 0], "cylinder", radius=0.035, height=0.12, rot=ALONG_X,
                  color=[0.08, 0.08, 0.09]),
             part("Band", [0.045, y, 0], "cylinder", radius=0.0355, height=0.03, rot=ALONG_X,
                  color=[0.75, 0.42, 0.15]),
             part("Label", [-0.01, y, 0], "cylinder", radius=0.0357, height=0.03, rot=ALONG_X,
                  color=[0.8, 0.75, 0.2]),
             part("Nub", [0.067, y, 0], "cylinder", radius=0.01, height=0.014, rot=ALONG_X,
                  **STEEL),
             part("Base", [-0.0605, y, 0], "cylinder", radius=0.03, height=0.003, rot=ALONG_X,
                  **STEEL)]
    return model(parts, [0.15, 0.07, 0.07], [0.003, 0.035, 0], mass=0.15, hand_rot=[-20, 35, 0])


def spark_plug():
    y = 0.022
    parts = [part("Terminal", [-0.085, y, 0], "cylinder", radius=0.007, height=0.025,
                  rot=ALONG_X, **STEEL),
             part("Insulator", [-0.045, y, 0], "cylinder", radius=0.013, height=0.06,
                  rot=ALONG_X, color=[0.92, 0.9, 0.86]),
             part("Rib", [-0.055, y, 0], "cylinder", radius=0.016, height=0.01, rot=ALONG_X,
                  color=[0.92, 0.9, 0.86]),
             part("Hex", [0.0, y, 0], "cylinder", radius=0.022, height=0.03, rot=ALONG_X,
                  segments=6, **STEEL),
             part("Thread", [0.035, y, 0], "cylinder", radius=0.011, height=0.04, rot=ALONG_X,
                  **DARK_STEEL),
             part("Electrode", [0.059, y + 0.005, 0], size=[0.006, 0.012, 0.004], **DARK_STEEL)]
    return model(parts, [0.17, 0.045, 0.045], [-0.015, 0.022, 0], mass=0.1,
                 hand_rot=[-15, 40, 0])


# --- the house's odds and ends


def vase(second=False):
    if not second:
        glaze = dict(color=[0.28, 0.38, 0.66])
        parts = [part("Foot", [0, 0.025, 0], "cylinder", radius=0.1, height=0.05, **glaze),
                 part("Belly", [0, 0.2, 0], "sphere", radius=0.17, scale=[1, 1.15, 1], **glaze),
                 part("Band", [0, 0.23, 0], "cylinder", radius=0.168, height=0.04,
                      color=[0.85, 0.82, 0.7]),
                 part("Neck", [0, 0.44, 0], "cylinder", radius=0.065, height=0.18, **glaze),
                 part("Lip", [0, 0.535, 0], "cylinder", radius=0.095, height=0.03, **glaze)]
        return model(parts, [0.34, 0.55, 0.34], mass=1.5, hand_rot=UPRIGHT)
    glaze = dict(color=[0.55, 0.2, 0.12])
    parts = [part("Foot", [0, 0.03, 0], "cylinder", radius=0.08, height=0.06, **BRASS),
             part("Body", [0, 0.3, 0], "sphere", radius=0.14, scale=[1, 1.9, 1], **glaze),
             part("Shoulder", [0, 0.5, 0], "cylinder", radius=0.09, height=0.06, **glaze),
             part("Neck", [0, 0.6, 0], "cylinder", radius=0.05, height=0.16, **glaze),
             part("Lip", [0, 0.69, 0], "cylinder", radius=0.075, height=0.025, **BRASS),
             part("HandleL", [-0.115, 0.55, 0], size=[0.025, 0.16, 0.03], rot=[0, 0, -20],
                  **glaze),
             part("HandleR", [0.115, 0.55, 0], size=[0.025, 0.16, 0.03], rot=[0, 0, 20],
                  **glaze)]
    return model(parts, [0.3, 0.71, 0.3], mass=1.5, hand_rot=UPRIGHT)


def code_note():
    parts = [part("Paper", [0, 0.003, 0], size=[0.2, 0.006, 0.15], color=[0.86, 0.83, 0.72],
                  texture2="itemCodeNote", color2=[1, 1, 1]),
             part("Fold", [0.085, 0.007, 0.06], size=[0.04, 0.003, 0.04], rot=[0, 45, 0],
                  color=[0.72, 0.68, 0.58])]
    return model(parts, [0.2, 0.02, 0.15], [0, 0.005, 0], mass=0.02, hand_rot=[-70, 10, 0])


def message():
    paper = dict(color=[0.84, 0.78, 0.62])
    parts = [part("Roll", [0, 0.028, 0], "cylinder", radius=0.028, height=0.24, rot=ALONG_X,
                  **paper),
             part("Edge", [0.0, 0.003, 0.03], size=[0.2, 0.004, 0.03], **paper),
             part("Ribbon", [0, 0.028, 0], "cylinder", radius=0.031, height=0.025, rot=ALONG_X,
                  color=[0.55, 0.05, 0.05]),
             part("Seal", [0, 0.028, 0.03], "cylinder", radius=0.016, height=0.008, rot=ALONG_Z,
                  color=[0.45, 0.03, 0.03])]
    return model(parts, [0.24, 0.06, 0.08], [0, 0.028, 0.01], mass=0.05, hand_rot=[-35, 20, 0])


def book():
    cover = dict(color=[0.35, 0.08, 0.06], texture="velvetRed")
    parts = [part("Cover", [0, 0.035, 0], size=[0.3, 0.07, 0.22], **cover),
             part("Pages", [0.01, 0.035, 0.005], size=[0.29, 0.055, 0.215],
                  color=[0.88, 0.84, 0.72]),
             part("Spine", [0, 0.035, -0.108], "cylinder", radius=0.037, height=0.3,
                  rot=ALONG_X, **cover),
             part("TitleA", [-0.06, 0.035, -0.142], size=[0.012, 0.035, 0.004], **GOLD),
             part("TitleB", [0.06, 0.035, -0.142], size=[0.012, 0.035, 0.004], **GOLD),
             part("Emblem", [0, 0.071, 0.01], "cylinder", radius=0.04, height=0.003, **GOLD)]
    return model(parts, [0.3, 0.075, 0.26], [0, 0.037, -0.01], mass=0.8, hand_rot=[-65, 20, 0])


def picture_piece(corner):
    """A quarter of the broken painting: canvas with the frame along its two outer edges.
    `corner` is "tl", "tr", "bl" or "br" (as it hangs)."""
    w, d = 0.36, 0.28
    sx = -1 if corner[1] == "l" else 1
    sz = 1 if corner[0] == "t" else -1
    frame = dict(texture="brassMetal", color=[0.7, 0.55, 0.3])
    parts = [part("Canvas", [0, 0.01, 0], size=[w, 0.02, d], color=[0.5, 0.45, 0.4],
                  texture2="paintingCanvas", tiling2=[0.5, 0.5]),
             part("FrameSide", [sx * (w / 2 + 0.025), 0.02, 0], size=[0.05, 0.04, d + 0.05],
                  **frame),
             part("FrameEdge", [0, 0.02, sz * (d / 2 + 0.025)], size=[w, 0.04, 0.05], **frame),
             part("Corner", [sx * (w / 2 + 0.025), 0.045, sz * (d / 2 + 0.025)], "sphere",
                  radius=0.03, **frame),
             part("Break", [-sx * w / 2, 0.01, -sz * d / 2], size=[0.08, 0.021, 0.08],
                  rot=[0, 45, 0], color=[0.3, 0.22, 0.15])]
    return model(parts, [w + 0.05, 0.05, d + 0.05], [sx * 0.025, 0.025, sz * 0.025], mass=0.4,
                 hand_rot=[-70, 0, 0])


def melon():
    rind = dict(texture="itemMelonRind")
    parts = [part("Fruit", [0, 0.17, 0], "sphere", radius=0.2, scale=[1.25, 0.85, 0.95],
                  **rind),
             part("Stem", [0.25, 0.2, 0], "cylinder", radius=0.012, height=0.05, rot=ALONG_X,
                  color=[0.35, 0.3, 0.12]),
             part("Spot", [0, 0.015, 0.05], "sphere", radius=0.07, scale=[1.4, 0.2, 1],
                  color=[0.75, 0.7, 0.35])]
    return model(parts, [0.5, 0.34, 0.38], mass=2.5, hand_rot=[-10, 60, 0])


def teddy():
    fur = dict(texture="itemTeddyFur")
    light = dict(color=[0.78, 0.62, 0.42])
    eye = dict(color=[0.02, 0.02, 0.02])
    parts = [part("Body", [0, 0.2, 0], "sphere", radius=0.15, scale=[1, 1.2, 0.85], **fur),
             part("Head", [0, 0.45, 0.02], "sphere", radius=0.12, **fur),
             part("EarL", [-0.09, 0.55, 0.0], "sphere", radius=0.045, **fur),
             part("EarR", [0.09, 0.55, 0.0], "sphere", radius=0.045, **fur),
             part("Muzzle", [0, 0.42, 0.12], "sphere", radius=0.05, **light),
             part("Nose", [0, 0.44, 0.165], "sphere", radius=0.018, **eye),
             part("EyeL", [-0.045, 0.49, 0.1], "sphere", radius=0.016, **eye),
             part("EyeR", [0.045, 0.49, 0.1], "sphere", radius=0.016, **eye),
             part("ArmL", [-0.16, 0.24, 0.04], "capsule", radius=0.045, height=0.2,
                  rot=[20, 0, -25], **fur),
             part("ArmR", [0.16, 0.24, 0.04], "capsule", radius=0.045, height=0.2,
                  rot=[20, 0, 25], **fur),
             part("LegL", [-0.08, 0.06, 0.1], "capsule", radius=0.055, height=0.2,
                  rot=ALONG_Z, **fur),
             part("LegR", [0.08, 0.06, 0.1], "capsule", radius=0.055, height=0.2,
                  rot=ALONG_Z, **fur)]
    return model(parts, [0.42, 0.6, 0.4], [0, 0.3, 0.04], mass=0.6, hand_rot=[-5, 180, 0])


def cogwheel(radius, teeth, metal):
    t = 0.045
    parts = [part("Disc", [0, t / 2, 0], "cylinder", radius=radius, height=t, segments=teeth * 2,
                  **metal),
             part("Hub", [0, t / 2, 0], "cylinder", radius=radius * 0.3, height=t * 1.6,
                  **metal),
             part("Bore", [0, t / 2, 0], "cylinder", radius=radius * 0.12, height=t * 1.7,
                  segments=6, **HOLE)]
    for i in range(teeth):
        a = 360.0 * i / teeth
        rr = radius + 0.018
        parts.append(part(f"Tooth{i}", [rr * math.sin(math.radians(a)), t / 2,
                                         rr * math.cos(math.radians(a))],
                          size=[0.03, t, 0.04], rot=[0, a, 0], **metal))
    d = 2 * (radius + 0.04)
    return model(parts, [d, t * 1.7, d], [0, t / 2, 0], mass=1.0, hand_rot=[-60, 0, 0])


def meat():
    paper = dict(color=[0.8, 0.68, 0.55])
    parts = [part("Parcel", [0, 0.07, 0], size=[0.3, 0.14, 0.22], **paper),
             part("Fold", [0, 0.143, 0], size=[0.22, 0.01, 0.16], color=[0.72, 0.6, 0.48]),
             part("StringA", [0, 0.07, 0], size=[0.02, 0.145, 0.225], color=[0.55, 0.45, 0.35]),
             part("StringB", [0, 0.07, 0], size=[0.305, 0.145, 0.015], color=[0.55, 0.45, 0.35]),
             part("Flesh", [0.15, 0.07, 0.02], "sphere", radius=0.08, scale=[0.5, 0.8, 1],
                  color=[0.55, 0.12, 0.1]),
             part("Bone", [0.2, 0.07, -0.04], "cylinder", radius=0.02, height=0.1, rot=ALONG_X,
                  color=[0.9, 0.86, 0.78]),
             part("Knob", [0.25, 0.07, -0.04], "sphere", radius=0.03, color=[0.9, 0.86, 0.78])]
    return model(parts, [0.56, 0.15, 0.24], [0.04, 0.075, 0], mass=1.2, hand_rot=[-30, 30, 0])


def pepper_spray():
    can = dict(color=[0.75, 0.12, 0.06])
    parts = [part("Can", [0, 0.09, 0], "cylinder", radius=0.032, height=0.18, **can),
             part("Label", [0, 0.08, 0], "cylinder", radius=0.033, height=0.06,
                  color=[0.95, 0.8, 0.1]),
             part("Shoulder", [0, 0.19, 0], "cone", radius=0.032, height=0.03, **can),
             part("Cap", [0, 0.215, 0], "cylinder", radius=0.022, height=0.03, **BLACK),
             part("Trigger", [0, 0.228, 0.012], size=[0.03, 0.012, 0.04], rot=[10, 0, 0],
                  **BLACK),
             part("Nozzle", [0, 0.222, 0.03], "cylinder", radius=0.005, height=0.01,
                  rot=ALONG_Z, **BLACK)]
    return model(parts, [0.07, 0.24, 0.08], mass=0.2, hand_rot=[-5, 160, 0])


def remote():
    grey = dict(color=[0.55, 0.55, 0.58])
    parts = [part("Body", [0, 0.015, 0], size=[0.08, 0.03, 0.24], color=[0.1, 0.1, 0.11]),
             part("Power", [0.022, 0.032, 0.095], "cylinder", radius=0.009, height=0.006,
                  color=[0.8, 0.1, 0.08]),
             part("Led", [0, 0.02, 0.121], "sphere", radius=0.005, color=[1.0, 0.3, 0.2]),
             part("Pad", [0, 0.032, 0.045], "cylinder", radius=0.022, height=0.005, **grey),
             part("PadCentre", [0, 0.034, 0.045], "cylinder", radius=0.009, height=0.005,
                  color=[0.3, 0.3, 0.32])]
    for i in range(6):
        cx = (i % 3 - 1) * 0.022
        cz = -0.01 - (i // 3) * 0.025
        parts.append(part(f"Key{i}", [cx, 0.032, cz], size=[0.016, 0.006, 0.014], **grey))
    parts.append(part("Slider", [0, 0.032, -0.085], size=[0.05, 0.006, 0.03],
                      color=[0.2, 0.35, 0.6]))
    return model(parts, [0.08, 0.04, 0.245], [0, 0.018, 0], mass=0.2, hand_rot=[-60, 15, 0])


def bird_seed():
    sack = dict(texture="itemBurlap")
    parts = [part("Sack", [0, 0.17, 0], size=[0.3, 0.34, 0.16], **sack),
             part("Neck", [0, 0.37, 0], "cylinder", radius=0.05, height=0.07, **sack),
             part("Tie", [0, 0.36, 0], "cylinder", radius=0.053, height=0.02,
                  color=[0.5, 0.12, 0.08]),
             part("Tuft", [0, 0.42, 0], "cone", radius=0.08, height=0.07, **sack),
             part("Label", [0, 0.19, 0], size=[0.16, 0.12, 0.166], color=[0.85, 0.8, 0.55]),
             part("Bird", [0, 0.2, 0.086], "sphere", radius=0.03, scale=[1.4, 1, 0.2],
                  color=[0.2, 0.3, 0.55])]
    return model(parts, [0.32, 0.46, 0.2], mass=1.0, hand_rot=UPRIGHT)


def freeze_trap():
    frost = dict(color=[0.55, 0.8, 0.95])
    parts = [part("Base", [0, 0.02, 0], "cylinder", radius=0.2, height=0.04, **DARK_STEEL),
             part("Stripe", [0, 0.045, 0], "cylinder", radius=0.185, height=0.012,
                  color=[0.9, 0.75, 0.1]),
             part("Tank", [0, 0.12, 0], "cylinder", radius=0.1, height=0.16, **frost),
             part("Dome", [0, 0.2, 0], "sphere", radius=0.1, scale=[1, 0.6, 1], **frost),
             part("Valve", [0, 0.27, 0], "cylinder", radius=0.018, height=0.04, **STEEL),
             # Red while it waits to be set down, green once it is armed (`freezeTrap.rend`).
             part("StatusLamp", [0, 0.3, 0], "sphere", radius=0.025, texture="freezeLampRed",
                  emission=1.5),
             part("Dial", [0.1, 0.14, 0], "cylinder", radius=0.025, height=0.012,
                  rot=ALONG_X, color=[0.9, 0.9, 0.9])]
    for i, (x, z) in enumerate([(0.15, 0), (-0.15, 0), (0, 0.15), (0, -0.15)]):
        parts.append(part(f"Nozzle{i}", [x, 0.06, z], "cylinder", radius=0.015, height=0.04,
                          **STEEL))
    parts.append(effects.freeze_steam())
    return model(parts, [0.4, 0.3, 0.4], mass=2.0, hand_rot=[-35, 20, 0])


# --- the car's parts


def engine_part():
    """A cylinder head: a long alloy block with its valve cover, ports and bolt holes."""
    alloy = dict(texture="steelPlate", color=[0.78, 0.78, 0.74])
    parts = [part("Block", [0, 0.07, 0], size=[0.7, 0.12, 0.3], **alloy),
             part("Gasket", [0, 0.006, 0], size=[0.7, 0.012, 0.3], color=[0.18, 0.16, 0.12]),
             part("Cover", [0, 0.16, 0], size=[0.62, 0.07, 0.22], color=[0.6, 0.1, 0.07]),
             part("OilCap", [0.18, 0.205, 0], "cylinder", radius=0.03, height=0.025, **BLACK)]
    for i in range(4):
        parts.append(part(f"Port{i}", [-0.24 + i * 0.16, 0.07, 0.17], "cylinder",
                          radius=0.035, height=0.05, rot=ALONG_Z, **alloy))
    for i, (x, z) in enumerate([(-0.32, 0.12), (0.32, 0.12), (-0.32, -0.12), (0.32, -0.12)]):
        parts.append(part(f"BoltHole{i}", [x, 0.131, z], "cylinder", radius=0.014, height=0.004,
                          **HOLE))
    return model(parts, [0.7, 0.22, 0.4], [0, 0.11, 0.03], mass=8.0, hand_rot=[-30, 25, 0])


def car_battery():
    case = dict(color=[0.1, 0.1, 0.11])
    parts = [part("Case", [0, 0.13, 0], size=[0.38, 0.26, 0.22], **case),
             part("Lid", [0, 0.27, 0], size=[0.39, 0.025, 0.23], color=[0.22, 0.22, 0.24]),
             part("Plus", [0.13, 0.295, 0.05], "cylinder", radius=0.018, height=0.03,
                  color=[0.75, 0.08, 0.05]),
             part("Minus", [-0.13, 0.295, 0.05], "cylinder", radius=0.018, height=0.03,
                  **DARK_STEEL),
             part("Strap", [0, 0.3, -0.04], size=[0.26, 0.012, 0.03], **BLACK),
             part("Label", [0, 0.14, 0.112], size=[0.24, 0.1, 0.004], color=[0.85, 0.7, 0.15]),
             part("Caps", [0, 0.287, -0.01], size=[0.2, 0.01, 0.03], color=[0.35, 0.35, 0.38])]
    return model(parts, [0.39, 0.31, 0.23], mass=12.0, hand_rot=[-20, 25, 0])


def jerrycan(rusty=False):
    paint = (dict(texture="rustyMetal", color=[0.75, 0.25, 0.12]) if rusty
             else dict(texture="carPaint", color=[0.7, 0.1, 0.06]))
    parts = [part("Body", [0, 0.3, 0], size=[0.44, 0.6, 0.2], **paint)]
    for i, x in enumerate([-0.12, 0, 0.12]):
        parts.append(part(f"Handle{i}", [x, 0.63, 0], size=[0.03, 0.06, 0.025], **paint))
    parts.append(part("Grip", [0, 0.655, 0], size=[0.27, 0.02, 0.03], **paint))
    parts.append(part("Spout", [0.17, 0.64, 0], "cylinder", radius=0.028, height=0.08,
                      rot=[0, 0, -30], **paint))
    parts.append(part("Cap", [0.195, 0.68, 0], "cylinder", radius=0.032, height=0.02,
                      rot=[0, 0, -30], **(BLACK if not rusty else DARK_STEEL)))
    for s in (1, -1):
        parts.append(part(f"Cross{'F' if s > 0 else 'B'}", [0, 0.3, s * 0.101],
                          size=[0.5, 0.03, 0.006], rot=[0, 0, 50], **paint))
    if rusty:
        parts.append(part("Warning", [0, 0.42, 0.104], size=[0.12, 0.12, 0.004],
                          rot=[0, 0, 45], color=[0.95, 0.75, 0.1]))
    return model(parts, [0.46, 0.7, 0.22], mass=4.0, hand_rot=[-10, 200, 0])


# --- weapons


def crossbow():
    parts = [part("Stock", [-0.05, 0.035, 0], size=[0.7, 0.07, 0.06], **WOOD),
             part("Butt", [-0.37, 0.03, 0], size=[0.16, 0.06, 0.11], **WOOD),
             part("Rail", [0.05, 0.068, 0], size=[0.5, 0.008, 0.02], **DARK_STEEL),
             part("LimbL", [0.28, 0.04, 0.2], size=[0.035, 0.03, 0.42], rot=[0, -18, 0],
                  **DARK_STEEL),
             part("LimbR", [0.28, 0.04, -0.2], size=[0.035, 0.03, 0.42], rot=[0, 18, 0],
                  **DARK_STEEL),
             part("StringL", [0.107, 0.055, 0.2], size=[0.004, 0.004, 0.454], rot=[0, 28.3, 0],
                  color=[0.85, 0.82, 0.7]),
             part("StringR", [0.107, 0.055, -0.2], size=[0.004, 0.004, 0.454],
                  rot=[0, -28.3, 0], color=[0.85, 0.82, 0.7]),
             part("Stirrup", [0.33, 0.04, 0], "cylinder", radius=0.05, height=0.02, **IRON),
             part("Trigger", [-0.12, 0.005, 0], size=[0.02, 0.04, 0.01], **IRON)]
    return model(parts, [0.82, 0.08, 0.78], [-0.01, 0.04, 0], mass=3.0, hand_rot=POINTING)


def dart():
    vial = dict(color=[0.95, 0.65, 0.15])
    fletch = dict(color=[0.8, 0.08, 0.06])
    y = 0.02
    parts = [part("Shaft", [0, y, 0], "cylinder", radius=0.006, height=0.26, rot=ALONG_X,
                  **STEEL),
             part("Vial", [0.07, y, 0], "cylinder", radius=0.013, height=0.07, rot=ALONG_X,
                  **vial),
             part("Needle", [0.15, y, 0], "cylinder", radius=0.002, height=0.05, rot=ALONG_X,
                  **STEEL)]
    for i, a in enumerate([0, 120, 240]):
        parts.append(part(f"Fletch{i}", [-0.11, y, 0], size=[0.05, 0.035, 0.002],
                          rot=[a, 0, 0], **fletch))
    return model(parts, [0.34, 0.04, 0.04], [0.02, y, 0], mass=0.05, hand_rot=POINTING)


def shotgun_barrels():
    parts = [part("BarrelA", [0.1, 0.02, 0.018], "cylinder", radius=0.018, height=0.75,
                  rot=ALONG_X, **DARK_STEEL),
             part("BarrelB", [0.1, 0.02, -0.018], "cylinder", radius=0.018, height=0.75,
                  rot=ALONG_X, **DARK_STEEL),
             part("Rib", [0.1, 0.04, 0], size=[0.75, 0.008, 0.01], **STEEL),
             part("MuzzleA", [0.472, 0.02, 0.018], "cylinder", radius=0.012, height=0.006,
                  rot=ALONG_X, **HOLE),
             part("MuzzleB", [0.472, 0.02, -0.018], "cylinder", radius=0.012, height=0.006,
                  rot=ALONG_X, **HOLE),
             part("Lug", [-0.26, 0.005, 0], size=[0.05, 0.02, 0.03], **STEEL)]
    return parts


def shotgun_action():
    return [part("Receiver", [-0.3, 0.01, 0], size=[0.14, 0.07, 0.055], **STEEL),
            part("Forend", [-0.12, -0.005, 0], size=[0.22, 0.035, 0.045], **WOOD),
            part("HammerA", [-0.35, 0.055, 0.018], size=[0.015, 0.03, 0.01], rot=[0, 0, 25],
                 **DARK_STEEL),
            part("HammerB", [-0.35, 0.055, -0.018], size=[0.015, 0.03, 0.01], rot=[0, 0, 25],
                 **DARK_STEEL),
            part("Guard", [-0.32, -0.04, 0], size=[0.08, 0.012, 0.012], **DARK_STEEL),
            part("Trigger", [-0.31, -0.03, 0], size=[0.008, 0.03, 0.008], **DARK_STEEL)]


def shotgun_stock():
    return [part("Wrist", [-0.45, -0.005, 0], size=[0.16, 0.045, 0.04], rot=[0, 0, -8], **WOOD),
            part("Stock", [-0.62, -0.035, 0], size=[0.24, 0.09, 0.05], rot=[0, 0, -8], **WOOD),
            part("ButtPlate", [-0.745, -0.055, 0], size=[0.012, 0.12, 0.052], rot=[0, 0, -8],
                 color=[0.12, 0.08, 0.06])]


def shotgun():
    parts = shotgun_barrels() + shotgun_action() + shotgun_stock()
    # The parts are drawn about the barrels' axis; lift them so the gun lies on its side.
    for p in parts:
        p["position"][1] = round(p["position"][1] + 0.085, 4)
    return model(parts, [1.25, 0.17, 0.08], [-0.14, 0.085, 0], mass=3.5, hand_rot=POINTING,
                 hand_scale=0.55)


def shotgun_part(n):
    """The gun in three pieces: 1 the barrels, 2 the action with trigger and fore-end, 3 the
    stock. Each is centred on its own middle."""
    if n == 1:
        parts, lo, hi, h = shotgun_barrels(), -0.29, 0.48, 0.05
    elif n == 2:
        parts, lo, hi, h = shotgun_action(), -0.38, -0.01, 0.12
    else:
        parts, lo, hi, h = shotgun_stock(), -0.76, -0.37, 0.14
    mid = (lo + hi) / 2
    for p in parts:
        p["position"][0] = round(p["position"][0] - mid, 4)
        p["position"][1] = round(p["position"][1] + h / 2, 4)
    return model(parts, [hi - lo, h, 0.07], [0, h / 2, 0], mass=1.2, hand_rot=[-15, -25, 0])


def ammo_box():
    card = dict(color=[0.55, 0.12, 0.08])
    parts = [part("Box", [0, 0.06, 0], size=[0.2, 0.12, 0.14], **card),
             part("Label", [0, 0.065, 0.071], size=[0.14, 0.06, 0.003], color=[0.9, 0.85, 0.7]),
             part("Flap", [0, 0.13, -0.09], size=[0.2, 0.005, 0.05], rot=[-35, 0, 0], **card)]
    for i in range(4):
        x = -0.06 + i * 0.04
        parts.append(part(f"Shell{i}", [x, 0.135, 0.02], "cylinder", radius=0.013, height=0.05,
                          color=[0.7, 0.1, 0.08]))
        if i % 2 == 0:
            parts.append(part(f"Brass{i}", [x, 0.16, 0.02], "cylinder", radius=0.0135,
                              height=0.008, **BRASS))
    return model(parts, [0.2, 0.17, 0.16], mass=0.6, hand_rot=UPRIGHT)
