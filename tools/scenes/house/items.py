"""The things the player can carry: where each one lies on the first morning, the hidden
stashes of the five placement groups, the small placers the day start picks from, the copies
held in the hand and the templates a dropped item is made from.

Every item has one drawn recipe (item_models.py) used three times: the copy lying in the
house (tagged, with a solid box the look-ray hits), the copy in the hand under "HandHolder"
(inactive, nothing that collides) and the drop template (a falling body with a "FallTrigger"
child that notices the floor).

`place(objects)` runs after every area, the rigs and the UI are built: stashes inside a
drawer, the melon, the bucket or the nest hang under that container, so they move and hide
with it; where a container is missing the stash stands at its world place instead, with a
warning naming it."""
import math
import sys

import effects
import item_models as m
import kit
from kit import body, box_collider, obj, sphere_collider, vec

# name in the hand, drop template, tag, recipe
ITEMS = {
    "avbitare": ("newAvbitare", "avbitare", m.wire_cutter),
    "hammare": ("newHammare", "hammer", m.hammer),
    "vas": ("newvas", "vas", lambda: m.vase()),
    "safeKey": ("newsafeKey", "safekey", lambda: m.key(0.15, m.STEEL, bow="square", bits=2)),
    "exitKey": ("newexitKey", "exitkey", lambda: m.key(0.25, m.IRON, bow="round")),
    "hanglockKey": ("newhanglockKey", "hanglockkey", lambda: m.key(0.085, m.BRASS)),
    "padlockCode": ("newpadlockCode", "dpadlockCode", m.code_note),
    "armborst": ("newarmborst", "armborst", m.crossbow),
    "weaponKey": ("newweaponKey", "weaponkey",
                  lambda: m.key(0.13, m.DARK_STEEL, bow="trefoil")),
    "screwdriver": ("newscrewdriver", "screwdriver", m.screwdriver),
    "planka": ("newplanka", "plankawalk", m.plank),
    "battery": ("newbattery", "battery", m.battery),
    "tb1": ("newtb1", "tb1", lambda: m.picture_piece("tl")),
    "tb2": ("newtb2", "tb2", lambda: m.picture_piece("tr")),
    "tb3": ("newtb3", "tb3", lambda: m.picture_piece("bl")),
    "tb4": ("newtb4", "tb4", lambda: m.picture_piece("br")),
    "vas2": ("newvas2", "vas2", lambda: m.vase(second=True)),
    "playhouseKey": ("newplayhouseKey", "playhousekey",
                     lambda: m.key(0.1, dict(color=[0.25, 0.4, 0.75]), tag=[0.85, 0.7, 0.3])),
    "melon": ("newmelon", "melon", m.melon),
    "teddy": ("Teddy", "teddy", m.teddy),
    "kugg1": ("newkugg1", "kugg1", lambda: m.cogwheel(0.14, 9, m.BRASS)),
    "kugg2": ("newkugg2", "kugg2", lambda: m.cogwheel(0.1, 7, m.STEEL)),
    "message": ("newmessage", "message", m.message),
    "brunnsvev": ("newbrunnsvev", "brunnsvevpickup", m.crank),
    "oldShotgun": ("newoldShotgun", "shotgun", m.shotgun),
    "gunDel1": ("newgunDel1", "shotgunp1", lambda: m.shotgun_part(1)),
    "gunDel2": ("newgunDel2", "shotgunp2", lambda: m.shotgun_part(2)),
    "gunDel3": ("newgunDel3", "shotgunp3", lambda: m.shotgun_part(3)),
    "carKey": ("newcarKey", "carkey", m.car_key),
    "topplock": ("newtopplock", "topplock", m.engine_part),
    "carbattery": ("newcarbattery", "carbattery", m.car_battery),
    "gascan": ("newgascan", "gascan", m.jerrycan),
    "wrench": ("newwrench", "wrench", m.wrench),
    "sparkplug": ("newsparkplug", "sparkplug", m.spark_plug),
    "meat": ("newmeat", "meat", m.meat),
    "specialkey": ("newspecialkey", "specialkey",
                   lambda: m.key(0.2, m.GOLD, bow="trefoil", gem=[0.7, 0.05, 0.08])),
    "book": ("newbook", "book", m.book),
    "pepperspray": ("newpepperspray", "pepperspray", m.pepper_spray),
    "remote": ("newremote", "remotecontrol", m.remote),
    "birdSeed": ("newbirdSeed", "birdseed", m.bird_seed),
    "freezeTrap": ("newfreezeTrap", "freezetrap", m.freeze_trap),
}

# The ten keys and tools the placement groups hide, by their short names.
GROUP_ITEM = {"W": "avbitare", "P": "hanglockKey", "K": "carKey", "SK": "safeKey",
              "WK": "weaponKey", "XK": "specialkey", "PK": "playhouseKey",
              "SD": "screwdriver", "C": "brunnsvev", "RC": "remote"}

# Where the camera holds a carried thing: low on the right, a little under a metre ahead.
HAND_SPOT = (0.45, -0.33, 0.9)
HAND_SIZE = 0.36  # the longest side of a thing in the hand, in metres, unless its recipe says

MISSING = []  # containers not found, reported once each
COPIES = []  # names of the copies lying in the house, to check that the look-ray reaches them


def warn(text):
    if text not in MISSING:
        MISSING.append(text)
        print(f"warning: items: {text}", file=sys.stderr)


# --- the built tree: world poses, containers and the surfaces things rest on


def rotate(yaw, v):
    a = math.radians(yaw)
    x, y, z = v
    return (x * math.cos(a) + z * math.sin(a), y, -x * math.sin(a) + z * math.cos(a))


def world_pose(chain):
    """World position and yaw of the last object of `chain`."""
    t, r, _ = kit.chain_transform(chain)
    return t, kit.turn_euler(r)[1]


def plain_chain(chain):
    for o in chain:
        rot = o.get("rotation", [0, 0, 0])
        if abs(rot[0]) > 1e-6 or abs(rot[2]) > 1e-6:
            return False
        if "scale" in o and any(abs(s - 1) > 1e-6 for s in o["scale"]):
            return False
    return True


def lookup(objects, name):
    """(object, world position, world yaw, chain) of the one object called `name`, or None."""
    hits = [(o, chain) for o, chain in kit.walk(objects) if o["name"] == name]
    if len(hits) != 1:
        return None
    o, chain = hits[0]
    p, yaw = world_pose(chain)
    return o, p, yaw, chain


def box_of(o):
    """Centre and size of an object's own solid box collider (or None)."""
    for c in o.get("components", []):
        f = c.get("fields", {})
        if c["type"] == "BoxCollider" and not f.get("isTrigger"):
            return f.get("center", [0, 0, 0]), f.get("size", [1, 1, 1])
    return None


def drawn_box(o):
    """Centre and size of an object's own drawn box (a shelf board, a seat), or None."""
    for c in o.get("components", []):
        f = c.get("fields", {})
        if c["type"] == "MeshRenderer" and f.get("mesh") == "box" and "size" in f:
            return [0, 0, 0], f["size"]
    return None


def solid_boxes(objects, drawn=False):
    """World boxes (centre, size, yaw, name) of every solid box collider built so far, and
    with `drawn` of every drawn box too."""
    boxes = []
    for o, chain in kit.walk(objects):
        box = box_of(o) or (drawn_box(o) if drawn else None)
        if box is None or not plain_chain(chain):
            continue
        p, yaw = world_pose(chain)
        c = rotate(yaw, box[0])
        boxes.append(((p[0] + c[0], p[1] + c[1], p[2] + c[2]), box[1], yaw, o["name"]))
    return boxes


class Surfaces:
    """The tops of the solid boxes the areas built, to stand things on them."""

    def __init__(self, objects):
        self.boxes = solid_boxes(objects, drawn=True)

    def top(self, x, z, lo, hi):
        best = None
        for (cx, cy, cz), size, yaw, _ in self.boxes:
            lx, _, lz = rotate(-yaw, (x - cx, 0, z - cz))
            if abs(lx) > size[0] / 2 or abs(lz) > size[2] / 2:
                continue
            t = cy + size[1] / 2
            if lo <= t <= hi and (best is None or t > best):
                best = t
        return best


# --- the three copies of an item


def hand_pose(chain_holder):
    """Local position of the hand spot under "HandHolder" (which sits in the camera's frame)."""
    hx, hy, hz = chain_holder.get("position", [0, 0, 0]) if chain_holder else (0, 0, 0)
    return (HAND_SPOT[0] - hx, HAND_SPOT[1] - hy, HAND_SPOT[2] - hz)


def centred(recipe):
    """The recipe's parts under one "Model" object moved so that its box's middle is at the
    origin (the hand turns the thing about its middle)."""
    c = recipe.center
    return obj("Model", [-c[0], -c[1], -c[2]], kids=recipe.parts)


def hand_copy(hand_name, spot):
    recipe = ITEMS[hand_name][2]()
    longest = max(recipe.size)
    scale = recipe.hand_scale or min(2.5, max(0.35, HAND_SIZE / longest))
    return obj(hand_name, spot, recipe.hand_rot, active=False, scale=[scale] * 3,
               kids=[centred(recipe)])


def look_box(recipe):
    """A box the look-ray can hit: the model's bounds, never thinner than 6 cm."""
    return box_collider([max(0.06, s) for s in recipe.size], recipe.center)


def world_copy(hand_name, name, pos, yaw=0, *, rot=None, active=None, tag=None, kids=()):
    """The item lying in the house, `pos` being the middle of its underside."""
    recipe = ITEMS[hand_name][2]()
    COPIES.append(name)
    return obj(name, pos, rot if rot is not None else [0, yaw, 0],
               tag=tag or ITEMS[hand_name][1], active=active, comps=[look_box(recipe)],
               kids=list(recipe.parts) + list(kids))


def fall_trigger(recipe, margin=0.04):
    """The child that notices where a dropped thing lands. It carries a kinematic body of its
    own: a trigger without one meets no floor slab."""
    size = [s + margin for s in recipe.size]
    return obj("FallTrigger", [0, 0, 0], comps=[box_collider(size, recipe.center, trigger=True),
                                                body(0.1, kinematic=True, gravity=False)])


def drop_template(name, tag, recipe):
    return obj(name, tag=tag, comps=[look_box(recipe), body(recipe.mass)],
               kids=list(recipe.parts) + [fall_trigger(recipe)])


def templates():
    out = []
    for hand_name, (template, tag, make) in ITEMS.items():
        out.append(drop_template(template, tag, make()))
    out.append(drop_template("Dart", "arrow", m.dart()))
    # A fired bolt flies as a light body; what it hits is decided by its own behaviours.
    bolt = m.dart()
    out.append(obj("Bolt", tag="arrow", comps=[look_box(bolt), body(bolt.mass)],
                   kids=list(bolt.parts)))
    return out


def plain_copy(recipe, name, pos, yaw=0, *, tag=None, active=None, collide=True):
    comps = [look_box(recipe)] if collide else []
    if collide:
        COPIES.append(name)
    return obj(name, pos, [0, yaw, 0], tag=tag, active=active, comps=comps,
               kids=list(recipe.parts))


# --- where things are


def cap(s):
    return s[0].upper() + s[1:]


class Placer:
    def __init__(self, objects):
        self.objects = objects
        self.surfaces = Surfaces(objects)
        self.roots = []

    # Containers -----------------------------------------------------------------------

    def hang(self, container, child):
        """Hangs `child` (at a world position) under `container`; a root when it is missing."""
        if container:
            try:
                kit.attach(self.objects, container, child)
                return child
            except KeyError as e:
                warn(f"container {container!r} not found ({e.args[0]}); "
                     f"{child['name']} stands at its world place")
        self.roots.append(child)
        return child

    def drawer_top(self, drawer, fallback):
        """The middle of the top of a drawer's box, where its contents lie."""
        hit = lookup(self.objects, drawer)
        if hit is None:
            return fallback
        o, p, _, chain = hit
        box = box_of(o)
        if box is None:
            return p
        c = box[0]
        return kit.world_point(chain, (c[0], c[1] + box[1][1] / 2, c[2]))

    def on(self, x, y, z, lo=None, hi=None):
        """(x, y', z) with y' the highest surface top in [lo, hi] under x, z, or y."""
        t = self.surfaces.top(x, z, y - 0.3 if lo is None else lo, y + 0.6 if hi is None else hi)
        return (x, y if t is None else t, z)

    def rest(self, x, y, z):
        """(x, y', z): y' the top of the highest board, seat or box at most 0.6 m under `y`
        (and no more than 20 cm over it); `y` where there is none."""
        # On a storey's floor level nothing lower is wanted (a ceiling drawn under a missing
        # slab must not catch it).
        floor_level = any(abs(y - f) < 1e-6 for f in (kit.CEL, kit.GF, kit.UF, kit.ATT))
        return self.on(x, y, z, y - (0.05 if floor_level else 0.6), y + 0.2)

    def behind_door(self, door, away, depth, fallback):
        """A spot `depth` metres behind the middle of a closed door's leaf, on the level of
        its lower edge: inside the cupboard it shuts. `away` is the (x, z) way into it."""
        hit = lookup(self.objects, door)
        if hit is None:
            warn(f"{door!r} not found; what it shuts in lies at the design's place")
            return fallback
        o, _, _, chain = hit
        leaf = [k for k in o.get("children", []) if k["name"] == "Leaf"]
        if not leaf:
            return fallback
        centre = kit.world_point(chain, leaf[0].get("position", [0, 0, 0]))
        height = drawn_box(leaf[0])[1][1]
        return (centre[0] + away[0] * depth, centre[1] - height / 2 + 0.02,
                centre[2] + away[1] * depth)

    def anchor(self, name, fallback):
        hit = lookup(self.objects, name)
        if hit is None:
            warn(f"{name!r} not found; the things beside it use the design's place")
            return fallback
        return hit[1]

    # Groups of items -------------------------------------------------------------------

    def row(self, stash_name, hands, pos, yaw=0, *, container=None, active=False, suffix=None):
        """A stash: an empty holding its items 0.4 m apart along its local x."""
        n = len(hands)
        kids = []
        suffix = suffix or cap(stash_name)
        for i, hand_name in enumerate(hands):
            off = (i - (n - 1) / 2) * 0.4
            # Long things lie across the row so that neighbours 0.4 m apart never overlap.
            long_ = ITEMS[hand_name][2]().size[0] > 0.3
            kids.append(world_copy(hand_name, hand_name + suffix, [off, 0, 0],
                                   90 if long_ else 0))
        stash = obj(stash_name, pos, [0, yaw, 0], active=active, kids=kids)
        return self.hang(container, stash)

    def item(self, hand_name, name, pos, yaw=0, *, container=None, rot=None, active=None,
             tag=None, kids=()):
        copy_ = world_copy(hand_name, name, pos, yaw, rot=rot, active=active, tag=tag,
                           kids=kids)
        return self.hang(container, copy_)


def stash_table():
    """The stashes of the five placement groups: name -> (where, items)."""
    return {
        "OP1": ("bedside", ["SD"]),
        "OP1_2": ("melon", ["WK"]),
        "OP1_3": ("kitchen", ["W"]),
        "OP1_4": ("weapons", ["SK"]),
        "OP1_5": ("safe", ["P", "K"]),
        "OP1_6": ("attic", ["XK", "PK"]),
        "OP1_7": ("playhouse", ["C", "RC"]),
        "OP2": ("hallCabinet", ["W", "SD"]),
        "OP2_2": ("melon", ["PK"]),
        "OP2_3": ("playhouse", ["WK", "C"]),
        "OP2_4": ("bucket", ["SK", "XK"]),
        "OP2_5": ("safe", ["P", "K", "RC"]),
        "OP3": ("wardrobe", ["C"]),
        "OP3_2": ("melon", ["SK"]),
        "OP3_3": ("bucket", ["W", "RC"]),
        "OP3_4": ("safe", ["SD", "WK"]),
        "OP3_5": ("remoteCupboard", ["P", "PK"]),
        "OP3_6": ("nest", ["XK", "K"]),
        "OP4": ("benchDrawer", ["W"]),
        "OP4_2": ("melon", ["SK"]),
        "OP4_3": ("safe", ["RC", "SD"]),
        "OP4_4": ("remoteCupboard", ["C"]),
        "OP4_5": ("bucket", ["PK"]),
        "OP4_6": ("playhouse", ["WK", "XK"]),
        "OP4_7": ("nursery", ["P", "K"]),
        "OP5": ("vrCabinet", ["SK"]),
        "OP5_2": ("melon", ["XK"]),
        "OP5_3": ("safe", ["W"]),
        "OP5_4": ("attic", ["C", "RC"]),
        "OP5_5": ("bucket", ["WK"]),
        "OP5_6": ("remoteCupboard", ["P", "SD"]),
        "OP5_7": ("cage", ["PK", "K"]),
    }


def place(objects):
    MISSING.clear()
    COPIES.clear()
    p = Placer(objects)
    walls = solid_boxes(objects)

    # Spots several things share. Each is (container, world position of the stash, yaw): a
    # row of items runs along the stash's local x, i.e. along the shelf or the drawer.
    bucket_pos = bucket_floor(objects, 0.0)
    kitchen = p.behind_door("kitchenDoor2", (0, 1), 0.2, (11.0, 2.3, 19.6))
    cage_floor = p.on(30.0, 0.8, 38.0, 0.5, 1.2)[1]
    crow_gone = lookup(objects, "crowGone")
    cage_back = 38.35
    if crow_gone is not None:
        cg_box = box_of(crow_gone[0])
        depth = cg_box[1][2] if cg_box else 0.2
        cage_back = min(38.6, crow_gone[1][2] + depth / 2 + 0.2)
    spots = {
        "bedside": ("loda1", p.drawer_top("loda1", (19.0, 4.9, 17.8)), 0),
        "kitchen": (None, (kitchen[0] + 0.15, kitchen[1], kitchen[2]), 0),
        "hallCabinet": (None, p.rest(9.4, 1.3, 7.0), 90),
        "vrCabinet": (None, p.rest(0.6, 1.3, 5.0), 90),
        "wardrobe": (None, p.rest(0.9, 4.3, 7.0), 90),
        "benchDrawer": ("loda11", p.drawer_top("loda11", (31.3, 0.9, 6.0)), 90),
        "safe": (None, p.rest(4.0, 5.6, 9.2), 0),
        "weapons": (None, p.rest(4.5, 1.4, 19.75), 0),
        "melon": ("keyShow", (4.0, -3.4, 4.0), 0),
        "bucket": ("Bucket", bucket_pos, 0),
        "playhouse": (None, p.rest(28.5, 1.25, 30.0), 90),
        "cage": (None, (30.0, cage_floor, cage_back), 0),
        "nursery": (None, p.rest(9.5, 5.2, 15.0), 90),
        "remoteCupboard": (None, p.rest(23.0, 0.0, 6.5), 90),
        "attic": (None, p.rest(14.5, 8.6, 10.0), 0),
        "nest": ("NestStash", (10.0, 8.6, 2.8), 0),
    }

    # The placement groups: every stash inactive; the day start shows the drawn group's.
    for name, (where, codes) in stash_table().items():
        container, pos, yaw = spots[where]
        p.row(name, [GROUP_ITEM[c] for c in codes], pos, yaw, container=container)

    # The exit key, the hammer, the petrol can, the code note and the battery: one of a few
    # places each, picked by the day start.
    single = [
        ("keyPlace1", "exitKey", None, p.rest(4.0, 5.6, 9.0), 0, None),
        ("keyPlace2", "exitKey", None, p.rest(9.5, 4.8, 19.5), 30, None),
        ("keyPlace3", "exitKey", "NestStash", (10.2, 8.6, 2.6), -20, None),
        # The hammer hangs by its head on the garage's tool wall and the workshop's rack, and
        # leans by the outhouse door.
        ("kofotPlace1", "hammare", None, (31.7, 1.5, 4.0), 0, [0, 0, 90]),
        ("kofotPlace2", "hammare", None, (8.4, -3.0, 2.0), 0, [0, 180, 90]),
        ("kofotPlace3", "hammare", None, (-1.5, 0.27, 40.5), 0, [0, 90, 78]),
        ("dunkPlace1", "gascan", None, p.rest(31.0, 0.0, 13.3), 10, None),
        ("dunkPlace2", "gascan", None, p.rest(7.5, 0.0, 32.0), 35, None),
        ("dunkPlace3", "gascan", None, p.rest(12.0, -4.5, 5.8), 80, None),
        ("dunkPlace4", "gascan", None, p.rest(22.5, 0.0, 5.0), 0, None),
        ("padlockCodePL1", "padlockCode", None,
         p.behind_door("microdoor", (0, 1), 0.25, (10.4, 1.2, 19.5)), 10, None),
        ("padlockCodePL2", "padlockCode", None, p.rest(9.4, 1.3, 7.3), 80, None),
        ("padlockCodePL3", "padlockCode", None, p.rest(1.5, -3.7, 18.0), -25, None),
        ("padlockCodePL4", "padlockCode", "loda9", p.drawer_top("loda9", (17.0, 4.9, 4.0)), 15,
         None),
        ("padlockCodePL5", "padlockCode", None, p.rest(28.5, 1.25, 30.6), 100, None),
        ("battery1", "battery", None, p.rest(31.5, 1.6, 11.0), 90, None),
        ("battery2", "battery", None, p.rest(20.6, -3.5, 14.0), 20, None),
        ("battery3", "battery", None, p.rest(0.9, 4.3, 7.4), 0, None),
        ("battery4", "battery", None, p.rest(23.0, 0.0, 7.3), 60, None),
        ("battery5", "battery", None, p.rest(15.0, 8.6, 10.5), -30, None),
    ]
    stems = {"keyPlace": "exitKeyPlace", "kofotPlace": "hammareKofot", "dunkPlace": "gascanDunk",
             "padlockCodePL": "codeNotePL", "battery": "batteryPlace"}
    for placer, hand_name, container, pos, yaw, rot in single:
        copy_ = world_copy(hand_name, stems[placer[:-1]] + placer[-1], [0, 0, 0], yaw, rot=rot)
        p.hang(container, obj(placer, pos, active=False, kids=[copy_]))

    place_pictures(p)
    place_fixed(p, objects)
    place_hand(p, objects)
    objects.extend(p.roots)
    check_reach(objects, walls)
    return objects


def check_reach(objects, boxes):
    """Warns about copies whose middle lies inside another part's solid box: the look-ray
    meets that box first, so the player could never pick them up. A container that holds
    things needs an open inside (or its box on layer 8, which the player's rays pass)."""
    inside = {}
    for name in COPIES:
        hit = lookup(objects, name)
        if hit is None:
            continue
        o, _, _, chain = hit
        centre = kit.world_point(chain, box_of(o)[0])
        for (cx, cy, cz), size, yaw, box_name in boxes:
            lx, ly, lz = rotate(-yaw, (centre[0] - cx, centre[1] - cy, centre[2] - cz))
            # The cage's "crowGone" covers its floor on purpose: it is off while the crow is away.
            if box_name == "crowGone":
                continue
            if abs(lx) < size[0] / 2 and abs(ly) < size[1] / 2 and abs(lz) < size[2] / 2:
                inside.setdefault(box_name, []).append(name)
    for box_name, names in sorted(inside.items()):
        warn(f"the look-ray cannot reach {', '.join(names)}: inside the solid box of "
             f"{box_name!r}")


def place_pictures(p):
    """The four pieces of the broken painting in one of three layouts."""
    pedestal = p.anchor("Pedistal", (14.2, 4.3, 15.5))
    sofa = find_named_like(p.objects, "sofa", (0, 9, 0, 10))
    if sofa:
        # Half under the sofa's front edge, where a look along the floor finds it.
        front = rotate(sofa[1], (0, 0, 0.72))
        under_sofa = (sofa[0][0] + front[0], 0.0, sofa[0][2] + front[2])
    else:
        under_sofa = (5.0, 0.0, 8.8)
    cupboard = p.behind_door("kitchenDoor2", (0, 1), 0.2, (11.0, 2.3, 19.6))
    shelf_spot, shelf_yaw = workshop_shelf(p)
    along = rotate(shelf_yaw, (0.95, 0, 0))
    layouts = {
        "tavelBitPlace1": [
            ("tb1", (cupboard[0] - 0.2, cupboard[1], cupboard[2]), 95),
            ("tb2", (shelf_spot[0] + along[0], shelf_spot[1], shelf_spot[2] + along[2]),
             shelf_yaw + 10),
            ("tb3", p.rest(31.5, 1.6, 11.5), 80),
            ("tb4", p.on(pedestal[0] + 0.6, 4.3, pedestal[2] + 0.2, 4.2, 4.5), 30),
        ],
        "tavelBitPlace2": [
            ("tb1", p.on(*under_sofa, -0.1, 0.2), 20),
            ("tb2", p.rest(2.5, -4.5, 8.9), -15),
            ("tb3", p.on(0.4, 0.0, 41.0, -0.1, 0.5), 60),
            ("tb4", p.rest(16.4, 8.6, 10.3), 40),
        ],
        "tavelBitPlace3": [
            ("tb1", p.on(25.5, 0.0, 32.2, -0.1, 0.6), 10),
            ("tb2", p.rest(23.4, 0.0, 5.3), 75),
            ("tb3", p.rest(0.9, 4.3, 6.6), 90),
            ("tb4", p.rest(1.5, -3.7, 17.4), 0),
        ],
    }
    kids = []
    for layout, pieces in layouts.items():
        copies = [world_copy(hand_name, hand_name + cap(layout), list(pos), yaw)
                  for hand_name, pos, yaw in pieces]
        kids.append(obj(layout, [0, 0, 0], active=False, kids=copies))
    p.roots.append(obj("tavelbitar", [0, 0, 0], kids=kids))


def find_named_like(objects, word, bounds):
    """World position and yaw of the first object whose name holds `word` (any case) standing
    inside x0..x1, z0..z1; None when there is none."""
    x0, x1, z0, z1 = bounds
    for o, chain in kit.walk(objects):
        if word in o["name"].lower():
            pos, yaw = world_pose(chain)
            if x0 <= pos[0] <= x1 and z0 <= pos[2] <= z1:
                return pos, yaw
    return None


def bucket_floor(objects, dz):
    """A spot on the bottom of the well bucket, `dz` north of its middle."""
    hit = lookup(objects, "Bucket")
    if hit is None:
        warn("'Bucket' not found; the bucket's things hang in the shaft at the design's place")
        return (6.0, -7.95, 30.0 + dz)
    o, _, _, chain = hit
    box = box_of(o)
    c, size = box if box else ([0, 0, 0], [0, 0, 0])
    p = kit.world_point(chain, (c[0], c[1] - size[1] / 2 + 0.05, c[2]))
    return (p[0], p[1], p[2] + dz)


def workshop_shelf(p):
    """The board of the workshop shelf the candlestick stands on, and the shelf's yaw (its
    boards run along the stash's local x)."""
    hit = lookup(p.objects, "LjusstakeCellar")
    if hit is None:
        warn("'LjusstakeCellar' not found; the workshop shelf's things use a guessed place")
        return (14.5, -3.4, 0.45), 0
    pos = hit[1]
    # Along the boards of the shelf it stands in, or else along the nearest wall.
    for (cx, cy, cz), size, yaw, name in p.surfaces.boxes:
        lx, _, lz = rotate(-yaw, (pos[0] - cx, 0, pos[2] - cz))
        shelfy = "shelf" in name.lower() or name.startswith("Board")
        if (name != "LjusstakeCellar" and shelfy and abs(lx) <= size[0] / 2
                and abs(lz) <= size[2] / 2):
            return pos, yaw
    # Along the nearest wall of the workshop (x 8 .. 16.5, z 0 .. 9.5).
    walls = [(pos[2] - 0.0, 0), (9.5 - pos[2], 0), (pos[0] - 8.0, 90), (16.5 - pos[0], 90)]
    yaw = min(walls)[1]
    return pos, yaw


def place_fixed(p, objects):
    """The items that always lie in the same place."""
    # Kitchen: the melon over the meat behind the fridge door.
    fridge = p.behind_door("kylDoor", (0, 1), 0.45, (15.3, 0.0, 19.1))
    p.item("melon", "melonFridge", p.rest(fridge[0], 1.3, fridge[2]), 15)
    p.item("meat", "meatFridge", p.on(fridge[0] + 0.1, 0.6, fridge[2], 0.4, 0.66), -10)
    # The outhouse's bench, the niche behind the study's bookshelf, the cabinets and drawers.
    p.item("birdSeed", "birdSeedOuthouse", p.rest(-1.5, 0.65, 42.5), 170)
    p.item("book", "bookNiche", p.on(8.8, 1.2, 12.75, 0.4, 2.4), 90)
    p.item("kugg1", "kugg1Cabinet", p.rest(0.6, 1.8, 5.0), 0)
    p.item("kugg2", "kugg2Drawer", p.drawer_top("loda12", (12.0, -3.9, 1.0)), 0,
           container="loda12")
    p.item("teddy", "Teddy", p.rest(1.5, 5.0, 19.2), 150)
    p.item("message", "messageBedside", p.on(19.15, 5.3, 17.75, 4.8, 6.0), 70)
    p.item("vas", "vasHall", p.on(11.4, 1.15, 8.5, 0.8, 1.7), 0)
    p.item("vas2", "vas2Sideboard", p.on(16.55, 5.4, 7.6, 4.8, 6.2), 0)  # on the sideboard
    # The weapon cabinet: the crossbow stands upright on its butt, the dart beside the key.
    p.item("armborst", "armborstCabinet", (4.5, 2.05, 19.72), rot=[0, -90, 90])
    p.hang(None, plain_copy(m.dart(), "dartCabinet", p.rest(4.95, 1.4, 19.75), 90,
                            tag="arrow"))
    p.hang("loda2", plain_copy(m.dart(), "dartDrawer",
                               p.drawer_top("loda2", (3.0, 1.0, 18.3)), 20, tag="arrow"))
    # Lying on its side, the can's middle is its radius over the drawer.
    top = p.drawer_top("loda7", (2.0, 5.0, 8.5))
    p.item("pepperspray", "peppersprayDrawer", (top[0], top[1] + 0.035, top[2]),
           container="loda7", rot=[90, 30, 0])
    shelf_spot, shelf_yaw = workshop_shelf(p)
    along = rotate(shelf_yaw, (0.5, 0, 0))
    p.item("freezeTrap", "freezeTrapShelf",
           (shelf_spot[0] + along[0], shelf_spot[1], shelf_spot[2] + along[2]), shelf_yaw)
    # The boiler room's shelf and the crate in attic room 2.
    p.item("carbattery", "carbatteryShelf", p.rest(23.0, -3.5, 3.0), 90)
    p.item("topplock", "topplockCrate", p.on(17.0, 9.4, 17.0, 8.65, 10.4), 20)
    # The car: the wrench in the boot, the spark plug in the glove box; both ride with it.
    car = lookup(objects, "Car")
    if car is None:
        boot, glove, car_yaw = (28.3, 1.41, 11.55), (29.0, 1.42, 8.1), 0
    else:
        # In the car's own frame: the boot floor behind the rear seat, and the glove box in
        # the dashboard on the passenger's side, behind its lid.
        boot, glove, car_yaw = (kit.world_point(car[3], (0.3, 1.41, 2.55)),
                                kit.world_point(car[3], (1.0, 1.42, -0.9)), car[2])
    p.item("wrench", "wrenchBoot", boot, car_yaw + 60, container="Car")
    p.item("sparkplug", "sparkplugGlovebox", glove, car_yaw + 90, container="Car")
    # The shotgun's parts: the crow's cage (behind "crowGone"), the well bucket, the toy box.
    cage = (30.0, p.on(30.0, 0.8, 38.0, 0.5, 1.2)[1], 38.65)
    p.item("gunDel1", "gunDel1Cage", cage, 0)
    p.item("gunDel2", "gunDel2Bucket", bucket_floor(objects, 0.28), 0, container="Bucket")
    toy_box = lookup(objects, "ToyBox")
    if toy_box is None:
        warn("'ToyBox' not found; shotgun part 3 lies at a guessed place")
        box_spot = (27.5, 0.13, 32.4)
    else:
        box_spot = p.rest(toy_box[1][0], toy_box[1][1] + 0.2, toy_box[1][2])
    p.item("gunDel3", "gunDel3ToyBox", box_spot, 0)
    # The work table: the delivered parts, the mended gun and its extra shells appear here.
    top = p.rest(12.0, -3.7, 5.0)[1]
    p.hang(None, plain_copy(m.shotgun_part(1), "shotgunPart1Table", (12.0, top, 5.45), 0,
                            active=False, collide=False))
    p.hang(None, plain_copy(m.shotgun_part(2), "shotgunPart2Table", (11.2, top, 5.1), 10,
                            active=False, collide=False))
    p.hang(None, plain_copy(m.shotgun_part(3), "shotgunPart3Table", (12.9, top, 5.1), -10,
                            active=False, collide=False))
    p.item("oldShotgun", "Shotgun", (11.9, top, 4.6), 5, active=False)
    p.hang(None, plain_copy(m.ammo_box(), "moreAmmo", (13.1, top, 4.5), 20, tag="ammo",
                            active=False))
    # The garage bench's box of shells, the loose attic plank and the explosive can.
    p.hang(None, plain_copy(m.ammo_box(), "ammoBench", p.on(31.3, 1.25, 7.5, 0.8, 1.8), 80,
                            tag="ammo"))
    p.item("planka", "plankaAttic", p.rest(16.0, 8.6, 11.5), 90)
    # The blast stands beside the can, not inside it: the shot hides the can as it sets the
    # blast off, and a child of a hidden can would never be seen.
    can = m.jerrycan(rusty=True)
    p.hang(None, obj("ExplosiveCan", kids=[
        obj("GasCanBomb", (22.5, -4.5, 12.5), [0, 25, 0], tag="gascan", comps=[look_box(can)],
            kids=list(can.parts)),
        effects.explosion((22.5, -4.5 + 0.35, 12.5))]))


# The two guns are held as the player's rig builds them (with their clips: the crossbow loaded
# and unloaded, the shotgun breaking open and its shells), not as their lying copies.
HELD_AS_RIG = {"armborst": ["Armborstladdad", "ArmborstOladdad"],
               "oldShotgun": ["oldShotgunAnim", "ammo"]}


def rig_holder(objects, hand_name):
    """An empty in the hand holding the rig's models of a gun. The rig and the hand holder
    both sit at the camera, so the models keep their places. None when the rig lacks one."""
    models = []
    for name in HELD_AS_RIG[hand_name]:
        try:
            model, chain = kit.find(objects, name)
        except KeyError:
            warn(f"{name!r} not found; the {hand_name} is held as its lying copy")
            return None
        models.append((model, chain[-2]))
    for model, parent in models:
        parent["children"].remove(model)
    # The shotgun itself shows with its holder; the shells show only once it is loaded.
    if hand_name == "oldShotgun":
        models[0][0].pop("active", None)
    return obj(hand_name, active=False, kids=[m for m, _ in models])


def place_hand(p, objects):
    """The copies held in the hand, all hidden until picked up."""
    holder = lookup(objects, "HandHolder")
    spot = hand_pose(holder[0] if holder else None)
    for hand_name in ITEMS:
        copy_ = (rig_holder(objects, hand_name) if hand_name in HELD_AS_RIG else None) or \
            hand_copy(hand_name, spot)
        # The spot is in the holder's own frame (it rides with the camera), so the copy goes
        # in as it is, not through a conversion from the world.
        if holder:
            holder[0].setdefault("children", []).append(copy_)
        else:
            p.roots.append(copy_)
    if holder is None:
        warn("'HandHolder' not found; the hand copies stand at the world origin")
