"""Morva's body, written once and used wherever she appears: the live Morva, the figures of
the loss scenes and the three ragdolls she leaves when she is knocked out.

She is a tall, stooped old woman at the house's 1.3 scale (about 2.5 m from her shoes to the
top of her bun): a long dark dress flaring to the ankles under a pale apron, a grey shawl over
a hunched back, grey hair drawn back into a bun with loose locks either side of a long, gaunt
face, a hooked nose, a thin mouth, two narrow eyes that glow in their dark sockets (grey, or
red while she is provoked: the eyes' material gives off its own colour), bony hands with long
fingers held a little in front of her, and her club in the right hand.

The figure's joints are empty pivots, so a clip can swing a limb: "Bone" (the hips) carries
"LegL", "LegR" and "Spine"; the spine carries "ArmL", "ArmR" and "Neck", the neck the head.
Feet at the figure's origin, face toward its +z. `paths()` gives each joint's path below the
object that carries the figure's Animation, and `clip()` writes a clip from per-joint keys.
"""
import math

import kit
from kit import box_collider, body, capsule_collider, comp, obj, sphere_collider, visual

# --- proportions (metres, feet at y 0)
HIPS = 1.25  # the hip pivot above the floor
HEM = 0.35  # the skirt's hem
SPINE_LEAN = 26.0  # the back leans forward from the hips...
NECK_HUNCH = 38.0  # ...and the neck bends further: the stoop
SHOULDER = 0.85  # along the spine
SHOULDER_X = 0.37
NECK = 0.95  # along the spine
HEAD_LIFT = -60.0  # the bowed neck cranes the face up to look ahead
ARM_LEAN = -20.0  # the arms hang a little forward of the body
ARM_SPREAD = 6.0
LEG_X = 0.17
LEG_LENGTH = 1.2
ARM_LENGTH = 1.1
UPPER_ARM = 0.55  # shoulder to elbow; the forearm bends forward from there
ELBOW_BEND = -32.0
EYE_GLOW = 3.0  # how many times over the eyes give off their colour (grey glows near white)

# --- looks
LIVE = {
    "dress": ("velvetRed", [0.15, 0.1, 0.12]),
    "shawl": ("linenWhite", [0.36, 0.34, 0.32]),
    "skin": (None, [0.74, 0.7, 0.6]),
    "hair": ("linenWhite", [0.72, 0.74, 0.78]),
    "shoe": (None, [0.06, 0.05, 0.05]),
    "stocking": ("bedFabric", [0.16, 0.14, 0.14]),
    "eyes": (None, [0.5882353, 0.5882353, 0.5882353]),
    "socket": (None, [0.09, 0.05, 0.05]),
    "mouth": (None, [0.12, 0.04, 0.04]),
    "apron": ("linenWhite", [0.46, 0.43, 0.38]),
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


def _part(name, center, kind="box", size=None, *, scale=None, **kw):
    """A drawn part, stretched by `scale` (a long face, a flattened palm)."""
    o = visual(name, center, kind, size, **kw)
    if scale is not None:
        o["scale"] = kit.vec(scale)
    return o


def _glowing(renderer, style):
    """The eyes give off their own colour, so they read in the dark and when they turn red;
    frozen ones are ice and do not."""
    if style == "live":
        renderer["fields"]["emission"] = EYE_GLOW
    return renderer


def _face(style, eyes):
    """The head's drawn parts round its centre, the same on the live body and on the ragdolls:
    a long narrow face, grey hair over the crown and the back with a lock either side and the
    bun, dark sockets with `eyes` glowing in them, a hooked nose between, a thin mouth."""
    return [
        _part("Face", [0, 0, 0], "sphere", radius=0.19, scale=[0.82, 1.14, 0.9],
               **_look(style, "skin")),
        _part("Chin", [0, -0.15, 0.07], "sphere", radius=0.07, scale=[1, 0.8, 1],
               **_look(style, "skin")),
        _part("Hair", [0, 0.06, -0.05], "sphere", radius=0.2, scale=[0.95, 1.02, 1.05],
               **_look(style, "hair")),
        visual("LockL", [-0.15, -0.06, -0.01], "capsule", rot=[0, 0, -6], radius=0.055,
               height=0.34, **_look(style, "hair")),
        visual("LockR", [0.15, -0.06, -0.01], "capsule", rot=[0, 0, 6], radius=0.055,
               height=0.34, **_look(style, "hair")),
        visual("Bun", [0, 0.12, -0.22], "sphere", radius=0.11, **_look(style, "hair")),
        visual("Sockets", [0, 0.035, 0.152], size=[0.17, 0.06, 0.02], **_look(style, "socket")),
        eyes,
        visual("Nose", [0, -0.02, 0.17], rot=[-16, 0, 0], size=[0.045, 0.13, 0.06],
               **_look(style, "skin")),
        visual("Mouth", [0, -0.105, 0.148], size=[0.085, 0.016, 0.02], **_look(style, "mouth")),
        visual("Tand", [0.02, -0.1, 0.152], size=[0.022, 0.018, 0.02], **_look(style, "teeth")),
    ]


def _eye_renderer(style):
    return _glowing(kit.mesh("box", [0.15, 0.026, 0.02], **_look(style, "eyes")), style)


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
    """The head (the eye object holds the eyes' renderer, whose material colour is her eye
    colour; `eye_comps` add to it). The eyes look level although the head is bowed."""
    tilt = -(SPINE_LEAN + NECK_HUNCH + HEAD_LIFT)
    eyes = obj(names["eyes"], [0, 0.035, 0.165], [tilt, 0, 0],
               comps=[_eye_renderer(style)] + list(eye_comps), kids=eye_kids)
    return obj(names["head"], [0, 0.22, 0.06], [HEAD_LIFT, 0, 0], kids=_face(style, eyes))


def _hand(side, style, at, rot=(0, 0, 0)):
    """A bony hand: a narrow palm and four long fingers curled a little forward."""
    fingers = [visual(f"Finger{i}", [side * 0.008 + (i - 1.5) * 0.026, -0.15, 0.012], "capsule",
                      rot=[-18, 0, (i - 1.5) * -4], radius=0.014, height=0.15,
                      **_look(style, "skin")) for i in range(4)]
    return obj("Hand", at, list(rot), kids=[
        _part("Palm", [0, -0.05, 0], "capsule", radius=0.045, height=0.16, scale=[1.25, 1, 0.6],
               **_look(style, "skin"))] + fingers)


def _club(style, hand=(0, 0, 0), tilt=151):
    """Her club, gripped at the hand (at `hand`): it runs on from the fist `tilt` degrees
    from the hand's up axis toward its front, so on the live body, whose forearm bends
    forward, it points ahead and down at the floor in front of her."""
    length = 0.95
    a = math.radians(tilt)
    reach = length / 2 - 0.1  # the fist holds it near its end
    centre = [hand[0], hand[1] - 0.12 + math.cos(a) * reach, hand[2] + math.sin(a) * reach]
    return visual("Bat", centre, "cylinder", rot=[tilt, 0, 0], radius=0.035, height=length,
                  **_look(style, "cane"))


def _arm(joint, name, side, style, pose):
    pos, rot = pose.get(joint, REST[joint])
    forearm = ARM_LENGTH - UPPER_ARM
    hand = [_hand(side, style, [0, -forearm + 0.03, 0])]
    if side > 0:
        hand[0]["children"].append(_club(style))
    return obj(name, pos, list(rot), kids=[
        visual("Sleeve", [0, -UPPER_ARM / 2 + 0.04, 0], "capsule", radius=0.085,
               height=UPPER_ARM + 0.08, **_look(style, "dress")),
        obj("Elbow", [0, -UPPER_ARM + 0.04, 0], [ELBOW_BEND, 0, 0], kids=[
            visual("Forearm", [0, -forearm / 2 + 0.02, 0], "capsule", radius=0.075,
                   height=forearm + 0.06, **_look(style, "dress")),
        ] + hand),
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
        # The hump of her bent back, under the shawl, high enough to show over her shoulders
        # from the front.
        visual("Hump", [0, 0.86, -0.14], "sphere", radius=0.29, **_look(style, "shawl")),
        _arm("armL", "ArmL", -1, style, pose),
        _arm("armR", "ArmR", 1, style, pose),
        obj("Neck", npos, list(nrot), kids=[_head(names, style, eye_comps, eye_kids)]),
    ])
    # The skirt: a cone whose apex hides inside the body, so it flares from the waist to the
    # hem. It hangs from the hips, so it goes down with them when she kneels or slumps.
    skirt_h = 1.6
    skirt_y = HEM + skirt_h / 2 - HIPS
    skin = obj(names["skin"], [0, skirt_y, 0],
               comps=[kit.mesh("cone", radius=0.55, height=skirt_h, segments=14,
                               **_look(style, "dress"))], kids=[_apron(style, -HEM - skirt_h / 2)])
    bone = obj(names["bone"], bpos, list(brot), kids=[
        _leg("legL", "LegL", style, pose),
        _leg("legR", "LegR", style, pose),
        spine,
        skin,
    ])
    return obj(name, pos, None if yaw is None else [0, yaw, 0], active=active, tag=tag,
               comps=comps, kids=[obj(names["body"], [0, 0, 0], kids=[bone])] + list(kids))


def _apron(style, feet):
    """The apron over the skirt's front, from the waist to a hand above the hem, lying on the
    skirt's slope; `feet` is her feet's height in the frame it hangs in."""
    return visual("Apron", [0, feet + 1.02, 0.34], rot=[-19, 0, 0], size=[0.4, 1.05, 0.02],
                  **_look(style, "apron"))


# --- the ragdolls: her body as loose rigid parts


def ragdoll(name, kind):
    """A ragdoll template. `kind`:
    "knockout" - she topples backwards as one stiff body (the hips are the one dynamic body;
        the upper parts are kinematic bodies riding on it), made leaning back 32 degrees:
        at 25 her low, broad hips rocked her upright again. Their hinges are there but
        switched off: a hinge to a kinematic part pins the hips where they stand, so she would
        never fall. Let go, the parts fall apart as separate pieces, unless whoever lets them
        go switches the hinges on;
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
    tilt = {"knockout": -32.0, "shot": -18.0, "frozen": 0.0}[kind]

    def up(y):
        """A height above her feet in the hips part's frame."""
        return y - origin

    def part_body(mass):
        return body(mass, kinematic=not limp)

    def hinge(connected, anchor, axis=(1, 0, 0)):
        if not hinged:
            return None
        path = "ragdollTexture" if connected == "ragdollTexture" else "ragdollTexture/" + connected
        return comp("HingeJoint", enabled=None if limp else False, connectedBody=at + path,
                    anchor=kit.vec(anchor), axis=kit.vec(axis))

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
    head = obj("head", [0, up(2.5), 0.18], [SPINE_LEAN + NECK_HUNCH + HEAD_LIFT, 0, 0], comps=[
        sphere_collider(0.2),
        part_body(4),
        hinge("top", [0, -0.22, 0]),
    ], kids=_face(style, obj("Eyes", [0, 0.035, 0.165], comps=[_eye_renderer(style)])))

    def arm(arm_name, side):
        at_hand = [0, -ARM_LENGTH / 2 + 0.02, 0.02]
        kids = [visual("Sleeve", [0, 0, 0], "capsule", radius=0.085, height=ARM_LENGTH,
                       **_look(style, "dress")), _hand(side, style, at_hand)]
        if side > 0:
            kids.append(_club(style, at_hand, tilt=110))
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
    ], kids=legs + [_apron(style, -origin), top, head, arm("leftArm", -1), arm("RightArm", 1)])
    # The dress's cone is centred on the hips part: origin - skirt_h / 2 is the hem.
    assert abs(origin - skirt_h / 2 - HEM) < 1e-6
    return obj(name, kids=[hips_part])
