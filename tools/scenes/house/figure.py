"""Morva's body, written once and used wherever she appears: the live Morva, the figures of
the loss scenes and the three ragdolls she leaves when she is knocked out.

She is a tall, stooped old woman at the house's 1.3 scale (about 2.6 m from her shoes to the
top of her bun): a long dark dress flaring to the ankles, a grey shawl over a hunched back,
grey hair drawn back into a bun, a pale face with a long nose and two narrow glinting eyes,
and long pale hands hanging a little in front of her.

The figure's joints are empty pivots, so a clip can swing a limb: "Bone" (the hips) carries
"LegL", "LegR" and "Spine"; the spine carries "ArmL", "ArmR" and "Neck", the neck the head.
Feet at the figure's origin, face toward its +z. `paths()` gives each joint's path below the
object that carries the figure's Animation, and `clip()` writes a clip from per-joint keys.
"""
import kit
from kit import box_collider, body, capsule_collider, comp, obj, sphere_collider, visual

# --- proportions (metres, feet at y 0)
HIPS = 1.25  # the hip pivot above the floor
HEM = 0.35  # the skirt's hem
SPINE_LEAN = 22.0  # the back leans forward from the hips...
NECK_HUNCH = 34.0  # ...and the neck bends further: the stoop
SHOULDER = 0.85  # along the spine
SHOULDER_X = 0.37
NECK = 0.95  # along the spine
HEAD_LIFT = -50.0  # the bowed neck cranes the face up to look ahead
ARM_LEAN = -20.0  # the arms hang a little forward of the body
ARM_SPREAD = 6.0
LEG_X = 0.17
LEG_LENGTH = 1.2
ARM_LENGTH = 1.1

# --- looks
LIVE = {
    "dress": ("velvetRed", [0.15, 0.1, 0.12]),
    "shawl": ("linenWhite", [0.36, 0.34, 0.32]),
    "skin": (None, [0.76, 0.73, 0.66]),
    "hair": ("linenWhite", [0.68, 0.68, 0.66]),
    "shoe": (None, [0.06, 0.05, 0.05]),
    "stocking": ("bedFabric", [0.16, 0.14, 0.14]),
    "eyes": (None, [1.0, 0.78, 0.3]),
    "teeth": (None, [0.82, 0.78, 0.6]),
    "cane": ("floorWoodDark", [0.6, 0.5, 0.42]),
}
# Frozen by the freeze trap: every part iced over, pale blue.
FROZEN = {k: ("steelPlate", [0.7, 0.86, 1.0]) for k in LIVE}
FROZEN["eyes"] = (None, [0.85, 0.95, 1.0])
STYLES = {"live": LIVE, "frozen": FROZEN}

# The rest pose: every joint's local position and rotation.
REST = {
    "bone": ((0, HIPS, 0), (0, 0, 0)),
    "legL": ((-LEG_X, 0, 0), (0, 0, 0)),
    "legR": ((LEG_X, 0, 0), (0, 0, 0)),
    "spine": ((0, 0.05, 0), (SPINE_LEAN, 0, 0)),
    "armL": ((-SHOULDER_X, SHOULDER, 0), (ARM_LEAN, 0, -ARM_SPREAD)),
    "armR": ((SHOULDER_X, SHOULDER, 0), (ARM_LEAN, 0, ARM_SPREAD)),
    "neck": ((0, NECK, 0), (NECK_HUNCH, 0, 0)),
}

GENERIC = {"body": "Body", "skin": "Skin", "bone": "Bone", "head": "Head", "eyes": "Eyes"}
MORVA = {"body": "MorvaBody", "skin": "MorvaSkin", "bone": "MorvaBone", "head": "head",
         "eyes": "MorvaEyes"}


def _look(style, part):
    texture, color = STYLES[style][part]
    return {"texture": texture, "color": color} if texture else {"color": color}


def paths(names=GENERIC, base=""):
    """Each joint's path from the object that carries the figure's Animation."""
    pre = (base + "/" if base else "") + names["body"] + "/" + names["bone"]
    return {
        "body": (base + "/" if base else "") + names["body"],
        "bone": pre,
        "legL": pre + "/LegL",
        "legR": pre + "/LegR",
        "spine": pre + "/Spine",
        "armL": pre + "/Spine/ArmL",
        "armR": pre + "/Spine/ArmR",
        "neck": pre + "/Spine/Neck",
        "head": pre + "/Spine/Neck/" + names["head"],
    }


def clip(name, length, tracks, joint_paths, wrap="once", extra=()):
    """A clip from `tracks`: {joint: {"rot": [[t, x, y, z], ...], "pos": [...]}}; `extra`
    adds curves on other paths, (path, property, keys)."""
    curves = []
    for joint in sorted(tracks):
        for key, prop in (("pos", "localPosition"), ("rot", "localRotation")):
            keys = tracks[joint].get(key)
            if keys:
                curves.append({"path": joint_paths[joint], "property": prop,
                               "keys": [kit.vec(k) for k in keys]})
    for path, prop, keys in extra:
        curves.append({"path": path, "property": prop, "keys": [kit.vec(k) for k in keys]})
    c = {"name": name, "length": kit.r(length), "wrap": wrap, "curves": curves}
    kit.add_clip(c)
    return c


def _head(names, style, eye_comps=(), eye_kids=()):
    """The head, its hair and bun, nose, and the eye slit (the eye object holds the eyes'
    renderer; `eye_comps` add to it). The eyes look level although the head is bowed."""
    tilt = -(SPINE_LEAN + NECK_HUNCH + HEAD_LIFT)
    eyes = obj(names["eyes"], [0, 0.035, 0.175], [tilt, 0, 0],
               comps=[kit.mesh("box", [0.2, 0.035, 0.03], **_look(style, "eyes"))]
               + list(eye_comps), kids=eye_kids)
    return obj(names["head"], [0, 0.22, 0.06], [HEAD_LIFT, 0, 0], kids=[
        visual("Face", [0, 0, 0], "sphere", radius=0.2, **_look(style, "skin")),
        visual("Hair", [0, 0.07, -0.09], "sphere", radius=0.2, **_look(style, "hair")),
        visual("Bun", [0, 0.14, -0.24], "sphere", radius=0.11, **_look(style, "hair")),
        visual("Nose", [0, -0.03, 0.22], "cone", rot=[80, 0, 0], radius=0.045, height=0.14,
               **_look(style, "skin")),
        eyes,
    ])


def _arm(joint, name, side, style, pose):
    pos, rot = pose.get(joint, REST[joint])
    return obj(name, pos, list(rot), kids=[
        visual("Sleeve", [0, -ARM_LENGTH / 2 + 0.05, 0], "capsule", radius=0.085,
               height=ARM_LENGTH, **_look(style, "dress")),
        visual("Hand", [side * 0.01, -ARM_LENGTH + 0.02, 0.03], "capsule", radius=0.075,
               height=0.32, **_look(style, "skin")),
    ])


def _leg(joint, name, style, pose):
    pos, rot = pose.get(joint, REST[joint])
    return obj(name, pos, list(rot), kids=[
        visual("Shin", [0, -LEG_LENGTH / 2 + 0.05, 0], "capsule", radius=0.1,
               height=LEG_LENGTH, **_look(style, "stocking")),
        visual("Shoe", [0, -HIPS + 0.06, 0.08], size=[0.2, 0.12, 0.36],
               **_look(style, "shoe")),
    ])


def figure(name, pos=None, yaw=0, *, names=GENERIC, style="live", pose=None, comps=(),
           kids=(), active=None, eye_comps=(), eye_kids=(), tag=None):
    """Morva's drawn body under an object `name` (the one that carries her clips).
    `pose` overrides joints' rest (position, rotation) for a figure that stands still."""
    pose = pose or {}
    bpos, brot = pose.get("bone", REST["bone"])
    spos, srot = pose.get("spine", REST["spine"])
    npos, nrot = pose.get("neck", REST["neck"])
    spine = obj("Spine", spos, list(srot), kids=[
        visual("Torso", [0, 0.48, 0], "capsule", radius=0.29, height=1.05,
               **_look(style, "dress")),
        visual("Shawl", [0, 0.86, -0.02], "cone", radius=0.43, height=0.44,
               **_look(style, "shawl")),
        # The hump of her bent back, under the shawl.
        visual("Hump", [0, 0.8, -0.13], "sphere", radius=0.27, **_look(style, "shawl")),
        _arm("armL", "ArmL", -1, style, pose),
        _arm("armR", "ArmR", 1, style, pose),
        obj("Neck", npos, list(nrot), kids=[_head(names, style, eye_comps, eye_kids)]),
    ])
    bone = obj(names["bone"], bpos, list(brot), kids=[
        _leg("legL", "LegL", style, pose),
        _leg("legR", "LegR", style, pose),
        spine,
    ])
    # The skirt: a cone whose apex hides inside the body, so it flares from the waist to the
    # hem.
    skirt_h = 1.6
    skin = obj(names["skin"], [0, HEM + skirt_h / 2, 0],
               comps=[kit.mesh("cone", radius=0.55, height=skirt_h, segments=14,
                               **_look(style, "dress"))])
    return obj(name, pos, None if yaw is None else [0, yaw, 0], active=active, tag=tag,
               comps=comps, kids=[obj(names["body"], [0, 0, 0], kids=[skin, bone])] + list(kids))


# --- the ragdolls: her body as loose rigid parts


def ragdoll(name, kind):
    """A ragdoll template. `kind`:
    "knockout" - she topples backwards as one stiff body (the hips are the one dynamic body;
        the upper parts are kinematic bodies riding on it, joined by hinges that take over
        once they are let go and fall apart);
    "shot" - a limp ragdoll at once: every part a dynamic body, hinged to the next;
    "frozen" - an ice statue, pale blue: she stays standing, stiff, her parts kinematic and
        unjoined, so when they are let go they fall apart as separate pieces.
    Parts: `ragdollTexture` (the dress and hips, the renderer a fade turns transparent),
    `leg1Texture`, `leg2Texture`, `top` (chest and shoulders; a mesh collider), `head` with
    `Hair`, `Eyes` and `Tand` (her teeth), `leftArm`, `RightArm` holding her stick `Bat`."""
    style = "frozen" if kind == "frozen" else "live"
    limp = kind == "shot"
    hinged = kind != "frozen"
    at = "@" + name + "/"
    origin = 1.15  # the hips part's centre (its centre of mass) above the feet
    tilt = {"knockout": -25.0, "shot": -18.0, "frozen": 0.0}[kind]

    def up(y):
        """A height above her feet in the hips part's frame."""
        return y - origin

    def part_body(mass):
        return body(mass, kinematic=not limp)

    def hinge(connected, anchor, axis=(1, 0, 0)):
        if not hinged:
            return None
        path = "ragdollTexture" if connected == "ragdollTexture" else "ragdollTexture/" + connected
        return comp("HingeJoint", connectedBody=at + path, anchor=kit.vec(anchor),
                    axis=kit.vec(axis))

    # The parts' colliders keep a few centimetres apart, so the kinematic ones riding on the
    # hips never push them.
    top = obj("top", [0, up(1.83), 0.06], [SPINE_LEAN * 0.5, 0, 0], comps=[
        comp("MeshCollider", size=[0.62, 0.86, 0.5], convex=False),
        part_body(12),
        hinge("ragdollTexture", [0, -0.45, 0]),
        # The break volume: it reaches the floor only when she lies on it.
        sphere_collider(0.35, trigger=True),
    ], kids=[
        visual("Chest", [0, 0, 0], "capsule", radius=0.29, height=0.95,
               **_look(style, "dress")),
        visual("Shawl", [0, 0.28, -0.02], "cone", radius=0.46, height=0.5,
               **_look(style, "shawl")),
    ])
    head = obj("head", [0, up(2.53), 0.16], [SPINE_LEAN + NECK_HUNCH + HEAD_LIFT, 0, 0], comps=[
        sphere_collider(0.2),
        part_body(4),
        hinge("top", [0, -0.22, 0]),
    ], kids=[
        visual("Face", [0, 0, 0], "sphere", radius=0.2, **_look(style, "skin")),
        visual("Hair", [0, 0.07, -0.09], "sphere", radius=0.2, **_look(style, "hair")),
        visual("Nose", [0, -0.03, 0.22], "cone", rot=[80, 0, 0], radius=0.045, height=0.14,
               **_look(style, "skin")),
        visual("Eyes", [0, 0.035, 0.175], size=[0.2, 0.035, 0.03], **_look(style, "eyes")),
        visual("Tand", [0, -0.11, 0.16], size=[0.09, 0.03, 0.04], **_look(style, "teeth")),
    ])

    def arm(arm_name, side):
        kids = [visual("Sleeve", [0, 0, 0], "capsule", radius=0.085, height=ARM_LENGTH,
                       **_look(style, "dress")),
                visual("Hand", [0, -ARM_LENGTH / 2 - 0.05, 0.02], "capsule", radius=0.075,
                       height=0.3, **_look(style, "skin"))]
        if side > 0:
            kids.append(visual("Bat", [0, -ARM_LENGTH / 2 - 0.1, 0.25], "cylinder",
                               rot=[70, 0, 0], radius=0.035, height=1.0,
                               **_look(style, "cane")))
        return obj(arm_name, [side * 0.5, up(1.75), 0.1], [ARM_LEAN * 0.5, 0, 0], comps=[
            capsule_collider(0.09, ARM_LENGTH),
            part_body(3),
            hinge("top", [0, ARM_LENGTH / 2, 0]),
        ], kids=kids)

    legs = [obj(leg, [side * LEG_X, up(0.52), 0], kids=[
        visual("Shin", [0, 0, 0], "capsule", radius=0.1, height=0.95,
               **_look(style, "stocking")),
        visual("Shoe", [0, -0.44, 0.08], size=[0.2, 0.12, 0.36], **_look(style, "shoe"))])
        for leg, side in (("leg1Texture", -1), ("leg2Texture", 1))]
    skirt_h = 1.6
    hips_part = obj("ragdollTexture", [0, origin, 0], [tilt, 0, 0], comps=[
        kit.mesh("cone", radius=0.55, height=skirt_h, segments=14, **_look(style, "dress")),
        box_collider([0.72, 1.3, 0.5], center=[0, up(0.7), 0]),
        body(40, kinematic=False),
    ], kids=legs + [top, head, arm("leftArm", -1), arm("RightArm", 1)])
    # The dress's cone is centred on the hips part: origin - skirt_h / 2 is the hem.
    assert abs(origin - skirt_h / 2 - HEM) < 1e-6
    return obj(name, kids=[hips_part])
