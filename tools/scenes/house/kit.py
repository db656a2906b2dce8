"""The house's shared sizes and the builders every area of the house is written with.

Axes: left-handed, y up, z north, x east, metres; yaw in degrees (0 faces north, 90 east).
A scene object is a plain dict in the scene file's own form; the builders below only spare
the areas from writing the same keys over and over.

Conventions every area keeps:
- Each walkable slab is named "Golv" and tagged "golv" (yard ground "grus", the puddle
  "water"); each stair ramp is named "StairColliderC". Since two siblings may not share a name,
  each slab sits under its own room object.
- A collider that blocks or carries Morva has a NavMeshSource of the same box beside it
  (`nav="walk"` for floors and ramps, `nav="block"` for walls and solid furniture). Doors and
  everything that moves have none: a closed door does not cut her mesh.
- Anything a clip moves (a door leaf, a drawer, a lid, a lever) is an object whose local pose
  at rest is the identity, under a frame object that carries its place and yaw. Clips can
  then be shared: "InnerdoorOpen" turns any inner door from local yaw 0.
"""
import math

# --- scale (a person is about 1.3 x life size: the player's capsule is 2.76 m)
STOREY = 4.3
CEILING = 4.0
SLAB = 0.3
WALL = 0.2
DOOR_W, DOOR_H = 1.6, 3.2
SMALL_DOOR_W, SMALL_DOOR_H = 1.5, 2.2
HOLE_W, HOLE_H = 1.6, 2.1
CEL, GF, UF, ATT = -4.5, 0.0, 4.3, 8.6
CEL_CEILING = -0.3

PLAYER_HEIGHT, PLAYER_RADIUS = 2.76, 0.5
CROUCH_HEIGHT = 1.8
STEP_OFFSET, SLOPE_LIMIT = 0.45, 40
HEAD_ABOVE_CENTRE = 0.786

LAYER_SEE_THROUGH = 8
LAYER_PLAYER_BODY = 10

# --- what the areas register besides their objects
CLIPS = {}  # clip name -> clip dict (assets/clips/house.json)
PLACES = {}  # name -> (x, y, z): named spots the C++ tests and benchmarks use


def r(v):
    return round(float(v), 4)


def vec(v):
    return [r(x) for x in v]


def add_clip(clip):
    name = clip["name"]
    if name in CLIPS and CLIPS[name] != clip:
        raise ValueError(f"clip {name!r} is defined twice, differently")
    CLIPS[name] = clip


def place(name, xyz):
    if name in PLACES and PLACES[name] != tuple(xyz):
        raise ValueError(f"place {name!r} is defined twice")
    PLACES[name] = tuple(xyz)


def comp(type_, enabled=None, **fields):
    c = {"type": type_}
    if enabled is not None:
        c["enabled"] = enabled
    if fields:
        c["fields"] = {k: (vec(v) if isinstance(v, tuple) else v) for k, v in fields.items()}
    return c


def obj(name, pos=None, rot=None, *, tag=None, layer=None, active=None, comps=(), kids=(),
        scale=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = vec(pos)
    if rot is not None:
        o["rotation"] = vec(rot) if isinstance(rot, (list, tuple)) else [0, r(rot), 0]
    if scale is not None:
        o["scale"] = vec(scale)
    if comps:
        o["components"] = [c for c in comps if c]
    if kids:
        o["children"] = [k for k in kids if k]
    return o


def mesh(kind="box", size=None, *, radius=None, height=None, texture=None, color=None,
         tiling=None, texture2=None, color2=None, tiling2=None, openings=None, shade=None,
         segments=None, uv=None, emission=None, transparent=False):
    """A MeshRenderer. `color` tints the texture ([r, g, b] or [r, g, b, a]); the second
    material (a box's top, a wall's back) takes `texture2`, `color2`, `tiling2`."""
    f = {"mesh": kind}
    if size is not None:
        f["size"] = vec(size)
    if radius is not None:
        f["radius"] = r(radius)
    if height is not None:
        f["height"] = r(height)
    if segments is not None:
        f["segments"] = segments
    if openings:
        f["openings"] = [r(v) for v in openings]
    if uv is not None:
        f["uvMetres"] = r(uv)
    if shade is not None:
        f["bottomShade"] = r(shade)
    if emission is not None:
        f["emission"] = r(emission)
    if transparent:
        f["kind"] = "transparent"
    if texture:
        f["mainTexture"] = texture
    if color is not None:
        f["color"] = vec(color) if len(color) == 4 else vec(list(color) + [1])
    if tiling is not None:
        f["tiling"] = vec(tiling)
    if texture2 or color2 is not None or tiling2 is not None:
        f["materialCount"] = 2
        if texture2:
            f["mainTexture2"] = texture2
        if color2 is not None:
            f["color2"] = vec(color2) if len(color2) == 4 else vec(list(color2) + [1])
        if tiling2 is not None:
            f["tiling2"] = vec(tiling2)
    return comp("MeshRenderer", **f)


def box_collider(size, center=None, trigger=False):
    f = {"size": vec(size)}
    if center is not None:
        f["center"] = vec(center)
    if trigger:
        f["isTrigger"] = True
    return comp("BoxCollider", **f)


def sphere_collider(radius, center=None, trigger=False):
    f = {"radius": r(radius)}
    if center is not None:
        f["center"] = vec(center)
    if trigger:
        f["isTrigger"] = True
    return comp("SphereCollider", **f)


def capsule_collider(radius, height, center=None, trigger=False, direction=1):
    f = {"radius": r(radius), "height": r(height), "direction": direction}
    if center is not None:
        f["center"] = vec(center)
    if trigger:
        f["isTrigger"] = True
    return comp("CapsuleCollider", **f)


def nav_source(size, center=None, walkable=False):
    f = {"size": vec(size), "walkable": walkable}
    if center is not None:
        f["center"] = vec(center)
    return comp("NavMeshSource", **f)


def body(mass=1.0, kinematic=False, gravity=True):
    return comp("Rigidbody", mass=r(mass), isKinematic=kinematic, useGravity=gravity)


def solid(name, center, size, *, tag=None, texture=None, color=None, tiling=None, rot=None,
          nav="block", collide=True, layer=None, active=None, kids=(), comps=(), shade=None,
          texture2=None, color2=None, tiling2=None):
    """A drawn box that collides. `nav`: "walk" carries Morva, "block" stands in her way,
    None leaves her mesh alone (moving or tiny things)."""
    parts = [mesh("box", size, texture=texture, color=color, tiling=tiling, shade=shade,
                  texture2=texture2, color2=color2, tiling2=tiling2)]
    if collide:
        parts.append(box_collider(size))
        if nav:
            parts.append(nav_source(size, walkable=(nav == "walk")))
    return obj(name, center, rot, tag=tag, layer=layer, active=active,
               comps=parts + list(comps), kids=kids)


def visual(name, center, kind="box", size=None, *, rot=None, active=None, kids=(), comps=(),
           **mesh_kw):
    """Drawn only: no collider, nothing on the navmesh."""
    return obj(name, center, rot, active=active,
               comps=[mesh(kind, size, **mesh_kw)] + list(comps), kids=kids)


def floor(x0, x1, z0, z1, top, *, name="Golv", tag="golv", texture="floorWood", thick=SLAB,
          nav=True, color=None):
    """A walkable slab whose top is at `top`. With `nav` False the player walks it but Morva's
    mesh is kept off it (its source only takes space), as for the well's bottom."""
    return solid(name, [(x0 + x1) / 2, top - thick / 2, (z0 + z1) / 2],
                 [x1 - x0, thick, z1 - z0], tag=tag, texture=texture, color=color,
                 tiling=[max(1, (x1 - x0) / 2), max(1, (z1 - z0) / 2)],
                 nav="walk" if nav else "block")


def ceiling(x0, x1, z0, z1, bottom, *, name="Ceiling", texture="wallPlaster", thick=0.1):
    """A drawn ceiling under a slab that already blocks (no collider of its own)."""
    return visual(name, [(x0 + x1) / 2, bottom + thick / 2, (z0 + z1) / 2],
                  size=[x1 - x0, thick, z1 - z0], texture=texture,
                  tiling=[max(1, (x1 - x0) / 3), max(1, (z1 - z0) / 3)])


def door_gap(offset, width=DOOR_W, height=DOOR_H):
    """An opening for `wall`: a door of `width` x `height` whose left edge is `offset` metres
    from the wall's start."""
    return (offset, width, 0.0, height)


def window_gap(offset, width, sill, top):
    return (offset, width, sill, top)


def wall(name, start, end, base, height, *, openings=(), texture="wallPlaster", texture2=None,
         tiling=None, thick=WALL, nav=True, layer=None):
    """A straight wall along x or z from `start` to `end` ((x, z) each) standing on `base`.

    Drawn as one "wall" mesh with its openings (the front faces -z of the wall's own frame,
    i.e. the side on your right as you walk from start to end; `texture2` papers the other
    side); it collides as box pieces around the openings, which are the wall's children.
    `openings` are (offset along the wall from `start`, width, bottom, top)."""
    (sx, sz), (ex, ez) = start, end
    along_x = abs(ex - sx) >= abs(ez - sz)
    length = abs(ex - sx) if along_x else abs(ez - sz)
    sign = 1 if (ex - sx if along_x else ez - sz) > 0 else -1
    mid = ((sx + ex) / 2, base, (sz + ez) / 2)
    # The mesh's local x runs from start to end.
    if along_x:
        yaw = 0 if sign > 0 else 180
    else:
        yaw = -90 if sign > 0 else 90
    flat = []
    for off, w, bottom, top in openings:
        if off < -1e-6 or off + w > length + 1e-6:
            raise ValueError(f"{name}: an opening at {off} + {w} leaves the {length} m wall")
        flat += [off, bottom, w, top - bottom]
    t = tiling or [max(1, length / 2), max(1, height / 2)]
    look = visual("Mesh", [0, 0, 0], "wall", [length, height, thick], rot=[0, yaw, 0],
                  texture=texture, tiling=t, openings=flat or None,
                  texture2=texture2, tiling2=t if texture2 else None)
    # Collider pieces: full-height spans between openings, and the parts below and above each.
    spans = []
    cursor = 0.0
    for off, w, bottom, top in sorted(openings):
        if off > cursor + 1e-6:
            spans.append((cursor, off, 0.0, height))
        if bottom > 1e-6:
            spans.append((off, off + w, 0.0, bottom))
        if top < height - 1e-6:
            spans.append((off, off + w, top, height))
        cursor = max(cursor, off + w)
    if cursor < length - 1e-6:
        spans.append((cursor, length, 0.0, height))
    pieces = []
    for i, (a, b, y0, y1) in enumerate(spans):
        along = (a + b) / 2 - length / 2
        centre = [sign * along, (y0 + y1) / 2, 0] if along_x else [0, (y0 + y1) / 2, sign * along]
        size = [b - a, y1 - y0, thick] if along_x else [thick, y1 - y0, b - a]
        parts = [box_collider(size)]
        if nav:
            parts.append(nav_source(size))
        pieces.append(obj(f"Piece{i}", centre, layer=layer, comps=parts))
    return obj(name, mid, layer=layer, kids=[look] + pieces)


def ramp(x0, x1, z0, z1, y0, y1, *, name="StairColliderC", texture="floorWoodDark",
         steps=True, width_axis="x"):
    """A stair: one walkable ramp collider from (z0, y0) to (z1, y1) across x0..x1 (or, with
    width_axis="z", from (x0, y0) to (x1, y1) across z0..z1), with drawn steps on it."""
    t = 0.2
    if width_axis == "x":
        run, rise = z1 - z0, y1 - y0
    else:
        run, rise = x1 - x0, y1 - y0
    length = math.hypot(run, rise)
    angle = math.degrees(math.atan2(rise, abs(run)))
    going = 1 if run > 0 else -1
    # Tip the slab so its top face runs from y0 to y1, and sink it by half its thickness.
    if width_axis == "x":
        rot = [-angle * going, 0, 0]
        normal = (0, math.cos(math.radians(angle)), -going * math.sin(math.radians(angle)))
        size = [abs(x1 - x0), t, length]
    else:
        rot = [0, 0, angle * going]
        normal = (-going * math.sin(math.radians(angle)), math.cos(math.radians(angle)), 0)
        size = [length, t, abs(z1 - z0)]
    centre = [(x0 + x1) / 2 - normal[0] * t / 2, (y0 + y1) / 2 - normal[1] * t / 2,
              (z0 + z1) / 2 - normal[2] * t / 2]
    slab = obj(name, centre, rot, tag="golv",
               comps=[box_collider(size), nav_source(size, walkable=True)])
    kids = []
    if steps:
        count = max(2, int(round(abs(rise) / 0.27)))
        low = min(y0, y1)
        for i in range(count):
            f0, f1 = i / count, (i + 1) / count
            # Each tread stands from the lower floor up to the higher end of its stretch, so
            # a stair reads the same written from its foot or from its head.
            top = max(y0 + rise * f0, y0 + rise * f1)
            height = max(0.05, top - low)
            if width_axis == "x":
                za, zb = z0 + run * f0, z0 + run * f1
                kids.append(visual(f"Step{i}", [(x0 + x1) / 2, low + height / 2 - 0.02,
                                                (za + zb) / 2],
                                   size=[abs(x1 - x0), height, abs(zb - za)],
                                   texture=texture, tiling=[1, 0.3]))
            else:
                xa, xb = x0 + run * f0, x0 + run * f1
                kids.append(visual(f"Step{i}", [(xa + xb) / 2, low + height / 2 - 0.02,
                                                (z0 + z1) / 2],
                                   size=[abs(xb - xa), height, abs(z1 - z0)],
                                   texture=texture, tiling=[0.3, 1]))
    return [slab] + kids


def light(name, pos, *, intensity=1.4, range_=9.0, color=(1.0, 0.8, 0.58), active=None,
          kind="point", fitting=True):
    """A lamp: a point light and, unless `fitting` is False, a small glowing shade under it."""
    c = list(color) + [1] if len(color) == 3 else list(color)
    kids = []
    if fitting:
        kids.append(visual("Shade", [0, 0.15, 0], "cone", radius=0.28, height=0.3,
                           color=[min(1, c[0] * 1.2), min(1, c[1] * 1.1), c[2] * 0.9, 1]))
    return obj(name, pos, active=active,
               comps=[comp("Light", type=kind, color=vec(c), intensity=r(intensity),
                           range=r(range_))], kids=kids)


def trigger(name, center, size, *, comps=(), tag=None, active=None, layer=None, kids=()):
    """A box trigger volume (never seen, never hit by rays)."""
    return obj(name, center, tag=tag, active=active, layer=layer,
               comps=[box_collider(size, trigger=True)] + list(comps), kids=kids)


def trigger_between(name, x0, x1, y0, y1, z0, z1, **kw):
    return trigger(name, [(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2],
                   [x1 - x0, y1 - y0, z1 - z0], **kw)


def sphere_trigger(name, center, radius, *, comps=(), tag=None, active=None, kids=()):
    return obj(name, center, tag=tag, active=active,
               comps=[sphere_collider(radius, trigger=True)] + list(comps), kids=kids)


def point(name, pos, yaw=None, *, active=None, kids=(), tag=None):
    """An empty: a spot or a parent."""
    return obj(name, pos, None if yaw is None else [0, yaw, 0], active=active, kids=kids, tag=tag)


def body_point(name, floor, yaw=None):
    """Where the player's body is put, standing on `floor`: the capsule's centre over it, as
    at "PlayerSpawn". The named place the tests read is the spot on the floor."""
    x, y, z = floor
    place(name[0].lower() + name[1:], (x, y, z))
    return point(name, [x, y + PLAYER_HEIGHT / 2 + 0.07, z], yaw)


def spot(name, pos, yaw=None, *, place_name=None, active=None):
    """A point other code looks up by name (a waypoint, where someone is put), registered as a
    named place for the C++ tests too: "Nav7" becomes the place "nav7"."""
    place(place_name or name[0].lower() + name[1:], tuple(pos))
    return point(name, pos, yaw, active=active)


def group(name, kids, pos=None, *, active=None, tag=None):
    return obj(name, pos, active=active, kids=kids, tag=tag)


def audio(name, pos=None, clip=None, *, loop=False, volume=1.0, spatial=1.0, play=False,
          min_d=1.0, max_d=20.0, active=None, comps=(), kids=()):
    """An object holding one audio source."""
    f = dict(volume=r(volume), loop=loop, playOnAwake=play, spatialBlend=r(spatial),
             minDistance=r(min_d), maxDistance=r(max_d))
    if clip:
        f["clip"] = clip
    return obj(name, pos, active=active, comps=[comp("AudioSource", **f)] + list(comps),
               kids=kids)


def animation(clips, default=None, auto=False):
    f = {"clips": list(clips), "playAutomatically": auto}
    if default:
        f["clip"] = default
    return comp("Animation", **f)


# How much of an open leaf, from its hinge, leaves Morva's mesh alone.
DOOR_CARVE_SKIP = 0.8


def hinged(name, hinge, yaw, width, height, *, tag=None, clips=(), thick=0.12,
           texture="doorWood", color=None, hinge_side="left", bottom=0.0, knob=True,
           layer=None, active=None, frame_name=None, comps=(), kids=(), carve=True):
    """A door-like leaf turning about a vertical hinge.

    The frame (named `frame_name`, default `name` + "Frame") stands at the hinge, `bottom`
    metres up, turned by `yaw` so that the leaf's local +x runs along the closed leaf from the
    hinge (hinge_side "left") or its local -x does ("right"). The leaf object `name` carries
    the tag, the clips, a solid collider in its closed pose and a carving obstacle that cuts
    Morva's mesh only while it is switched on (an open door); `carve` False leaves the
    obstacle out, for a leaf that would close the only way past it."""
    s = 1 if hinge_side == "left" else -1
    centre = [s * width / 2, height / 2, 0]
    size = [width, height, thick]
    leaf_kids = [visual("Leaf", centre, size=size, texture=texture, color=color,
                        tiling=[1, 1.5], shade=0.2)]
    if knob:
        leaf_kids.append(visual("Knob", [s * (width - 0.14), min(1.45, height * 0.45),
                                         -thick / 2 - 0.04], "sphere", radius=0.05,
                                texture="brassMetal"))
    parts = []
    if clips:
        parts.append(animation(clips))
    # The open leaf carves only its free end: the mesh grows every cut by her radius, so a cut
    # reaching the hinge would close the doorway the leaf stands beside.
    skip = min(DOOR_CARVE_SKIP, width / 2)
    carve_centre = [s * (skip + (width - skip) / 2), height / 2, 0]
    parts.append(box_collider(size, centre))
    if carve:
        # A thin cut along the leaf's middle: her radius gives it its width.
        parts.append(comp("NavMeshObstacle", center=vec(carve_centre),
                          size=vec([width - skip, height, 0.02]), carving=False))
    leaf = obj(name, [0, 0, 0], tag=tag, layer=layer, comps=parts + list(comps),
               kids=leaf_kids + list(kids))
    return obj(frame_name or name + "Frame", [hinge[0], hinge[1] + bottom, hinge[2]],
               [0, yaw, 0], active=active, kids=[leaf])


def slider(name, pos, yaw, size, *, tag=None, clips=(), texture="doorWood", color=None,
           frame_name=None, comps=(), kids=(), active=None, collide=True):
    """A part a clip slides (a drawer, a lid, a plate) with its frame: the part's rest pose
    is the frame's, so its clip moves it from local (0, 0, 0)."""
    parts = [mesh("box", size, texture=texture, color=color)]
    if clips:
        parts.append(animation(clips))
    if collide:
        parts.append(box_collider(size))
    part = obj(name, [0, 0, 0], tag=tag, comps=parts + list(comps), kids=kids)
    return obj(frame_name or name + "Frame", pos, [0, yaw, 0], active=active, kids=[part])


def hinge_clip(name, degrees, length=1.0, path="", start=0.0, events=()):
    """A clip turning its object about local y from `start` to `degrees`."""
    clip = {"name": name, "length": r(length), "wrap": "once",
            "curves": [{"path": path, "property": "localRotation",
                        "keys": [[0, 0, r(start), 0], [r(length), 0, r(degrees), 0]]}]}
    if events:
        clip["events"] = [{"time": r(t), "operation": op} for t, op in events]
    return clip


def move_clip(name, offset, length=1.0, path="", start=(0, 0, 0), events=()):
    """A clip moving its object from local `start` to `offset`."""
    clip = {"name": name, "length": r(length), "wrap": "once",
            "curves": [{"path": path, "property": "localPosition",
                        "keys": [[0] + vec(start), [r(length)] + vec(offset)]}]}
    if events:
        clip["events"] = [{"time": r(t), "operation": op} for t, op in events]
    return clip


# --- finding objects in the built tree, so one area can hang things under another's


def walk(objects, path=()):
    for o in objects:
        yield o, path + (o,)
        yield from walk(o.get("children", []), path + (o,))


def find(objects, name):
    """The one object named `name` (with the chain of its ancestors); an error when there is
    none or more than one."""
    hits = [(o, chain) for o, chain in walk(objects) if o["name"] == name]
    if len(hits) != 1:
        raise KeyError(f"{len(hits)} objects are named {name!r}")
    return hits[0]


def turn_matrix(euler):
    """The turn of Euler angles in degrees as the engine applies them: z, then x, then y."""
    a, b, c = (math.radians(v) for v in euler)
    ca, sa, cb, sb, cc, sc = math.cos(a), math.sin(a), math.cos(b), math.sin(b), math.cos(c), math.sin(c)
    rx = [[1, 0, 0], [0, ca, -sa], [0, sa, ca]]
    ry = [[cb, 0, sb], [0, 1, 0], [-sb, 0, cb]]
    rz = [[cc, -sc, 0], [sc, cc, 0], [0, 0, 1]]
    return mat_mul(ry, mat_mul(rx, rz))


def mat_mul(m, n):
    return [[sum(m[i][k] * n[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def transposed(m):
    return [[m[j][i] for j in range(3)] for i in range(3)]


def mat_apply(m, v):
    return tuple(sum(m[i][k] * v[k] for k in range(3)) for i in range(3))


def turn_euler(m):
    """Euler angles (degrees) of a turn matrix, the inverse of turn_matrix."""
    x = math.asin(max(-1.0, min(1.0, -m[1][2])))
    if abs(math.cos(x)) > 1e-6:
        y = math.atan2(m[0][2], m[2][2])
        z = math.atan2(m[1][0], m[1][1])
    else:  # looking straight up or down: put the whole turn on y
        y = math.atan2(-m[2][0], m[0][0])
        z = 0.0
    return [math.degrees(x), math.degrees(y), math.degrees(z)]


def _uniform_scale(o):
    s = o.get("scale", [1, 1, 1])
    if max(s) - min(s) > 1e-6:
        raise ValueError(f"{o['name']}: nothing can hang under an unevenly scaled object")
    return s[0]


def chain_transform(chain):
    """World translation, turn (3x3) and even scale of the last object of `chain`."""
    t, r, s = (0.0, 0.0, 0.0), [[1, 0, 0], [0, 1, 0], [0, 0, 1]], 1.0
    for o in chain:
        lp = mat_apply(r, o.get("position", [0, 0, 0]))
        t = (t[0] + s * lp[0], t[1] + s * lp[1], t[2] + s * lp[2])
        r = mat_mul(r, turn_matrix(o.get("rotation", [0, 0, 0])))
        s *= _uniform_scale(o)
    return t, r, s


def world_point(chain, local):
    """A point given in the frame of the last object of `chain`, in the world."""
    t, r, s = chain_transform(chain)
    p = mat_apply(r, local)
    return (t[0] + s * p[0], t[1] + s * p[1], t[2] + s * p[2])


def to_local(chain, world_pos):
    """`world_pos` in the frame of the last object of `chain`."""
    t, r, s = chain_transform(chain)
    p = world_pos
    local = mat_apply(transposed(r), (p[0] - t[0], p[1] - t[1], p[2] - t[2]))
    return tuple(v / s for v in local)


def attach(objects, parent_name, child):
    """Hangs `child`, whose "position" and "rotation" are in the world, under the object
    `parent_name`, keeping where it is in the world (any turn and even scale of the parents)."""
    parent, chain = find(objects, parent_name)
    _, r, s = chain_transform(chain)
    child["position"] = vec(to_local(chain, child.get("position", [0, 0, 0])))
    turn = mat_mul(transposed(r), turn_matrix(child.get("rotation", [0, 0, 0])))
    child["rotation"] = vec([0 if abs(v) < 1e-7 else v for v in turn_euler(turn)])
    if abs(s - 1) > 1e-6:
        child["scale"] = vec([v / s for v in child.get("scale", [1, 1, 1])])
    parent.setdefault("children", []).append(child)
    return child


def box_faces(centre, size, thick, *, floor_under=False):
    """The six walls of a box as (centre, size) by face ("+x" ...), each `thick` thick and
    inside the box; with `floor_under` the bottom lies just under it instead."""
    cx, cy, cz = centre
    sx, sy, sz = size
    bottom = cy - sy / 2 - thick / 2 if floor_under else cy - sy / 2 + thick / 2
    return {
        "+x": ([cx + sx / 2 - thick / 2, cy, cz], [thick, sy, sz]),
        "-x": ([cx - sx / 2 + thick / 2, cy, cz], [thick, sy, sz]),
        "+y": ([cx, cy + sy / 2 - thick / 2, cz], [sx, thick, sz]),
        "-y": ([cx, bottom, cz], [sx, thick, sz]),
        "+z": ([cx, cy, cz + sz / 2 - thick / 2], [sx, sy, thick]),
        "-z": ([cx, cy, cz - sz / 2 + thick / 2], [sx, sy, thick]),
    }


def hollow(name, centre, size, open_face, *, thick=0.05, nav=True, kids=(), comps=(), tag=None):
    """A box-shaped container that collides as its walls only, open on `open_face` ("+x",
    "-x", "+y", "+z", "-z"), so what lies inside can be seen and taken once its door is open.
    Morva's mesh sees it as one block. `centre` and `size` are the outer box in the parent's
    frame; the walls are children "Wall+x" ... Draw it with `shell`, never as a solid box,
    or what lies inside is hidden."""
    # The floor of the box lies just under it, so what stands inside stands on its top.
    faces = box_faces(centre, size, thick, floor_under=True)
    if open_face not in faces:
        raise ValueError(f"{name}: no face {open_face!r}")
    walls = [obj(f"Wall{face}", c, comps=[box_collider(s)]) for face, (c, s) in faces.items()
             if face != open_face]
    parts = [nav_source(size, centre)] if nav else []
    return obj(name, [0, 0, 0], tag=tag, comps=parts + list(comps), kids=list(kids) + walls)


def shell(name, centre, size, open_face, *, thick=0.04, **mesh_kw):
    """The drawn walls of a container open on `open_face`: five panels under one empty, so
    what lies inside shows once its door opens (a drawn solid box would hide it)."""
    faces = box_faces(centre, size, thick)
    if open_face not in faces:
        raise ValueError(f"{name}: no face {open_face!r}")
    panels = [visual(f"{name}{face}", c, size=s, **mesh_kw) for face, (c, s) in faces.items()
              if face != open_face]
    return obj(name, [0, 0, 0], kids=panels)
