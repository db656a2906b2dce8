"""Furniture recipes shared by the floors: each builds a recognisable piece from a few
drawn parts and collides as one box. Pieces found in one area only (the guillotine, the car,
the well) live with their area.

Every recipe takes `pos` (the piece's foot, on the floor) and `yaw` (0: its front faces
north, +z); `static=True` puts it on Morva's mesh as an obstacle, `static=False` gives it a
dynamic rigid body (furniture the player can knock over, which Morva walks round while it
stands and which must not cut her mesh for good)."""
from kit import box_collider, body, comp, nav_source, obj, visual


def _piece(name, pos, yaw, size, parts, *, static=True, mass=8.0, tag=None, comps=(), kids=(),
           active=None, boxes=None):
    """A piece standing on `pos`. It collides as one box of `size`, or, when `boxes` lists
    (centre, size) pairs, as those boxes (each a child "Collider<i>"), so what lies on a shelf
    board or in an open-fronted cabinet can be seen and reached. Morva's mesh always sees the
    whole piece as one block."""
    centre = [0, size[1] / 2, 0]
    c = []
    extra = []
    if boxes:
        for i, (bc, bs) in enumerate(boxes):
            extra.append(obj(f"Collider{i}", bc, comps=[box_collider(bs)]))
    else:
        c.append(box_collider(size, centre))
    if static:
        c.append(nav_source(size, centre))
    else:
        c.append(body(mass))
    return obj(name, pos, [0, yaw, 0], tag=tag, active=active, comps=c + list(comps),
               kids=list(parts) + extra + list(kids))


def table(name, pos, yaw=0, *, w=2.2, d=1.2, h=1.1, texture="floorWoodDark", static=True,
          cloth=None, kids=()):
    leg = 0.09
    parts = [visual("Top", [0, h - 0.04, 0], size=[w, 0.08, d], texture=texture,
                    texture2=cloth, tiling2=[1, 1] if cloth else None)]
    for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        parts.append(visual(f"Leg{i}", [sx * (w / 2 - 0.1), (h - 0.08) / 2, sz * (d / 2 - 0.1)],
                            size=[leg, h - 0.08, leg], texture=texture))
    return _piece(name, pos, yaw, [w, h, d], parts, static=static, kids=kids)


def chair(name, pos, yaw=0, *, texture="floorWoodDark", static=True, seat=0.62):
    w = 0.65
    parts = [visual("Seat", [0, seat, 0], size=[w, 0.07, w], texture=texture),
             visual("Back", [0, seat + 0.55, -w / 2 + 0.04], size=[w, 1.1, 0.07],
                    texture=texture)]
    for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        parts.append(visual(f"Leg{i}", [sx * (w / 2 - 0.05), seat / 2, sz * (w / 2 - 0.05)],
                            size=[0.06, seat, 0.06], texture=texture))
    boxes = [([0, seat / 2, 0], [w, seat + 0.04, w]),
             ([0, seat + 0.55, -w / 2 + 0.04], [w, 1.1, 0.07])]
    return _piece(name, pos, yaw, [w, seat + 1.1, w], parts, static=static, mass=4,
                  boxes=None if not static else boxes)


def bed(name, pos, yaw=0, *, w=2.3, l=4.0, h=0.75, sheet="linenWhite", frame="floorWoodDark",
        kids=()):
    """A bed with its head at local -z. Collides as the frame and mattress; the space under it
    (0.9 m high at the 1.3 scale) is open under the mattress collider (the hide rig is its own)."""
    parts = [visual("Frame", [0, h / 2, 0], size=[w, h * 0.6, l], texture=frame),
             visual("Mattress", [0, h + 0.12, 0.1], size=[w - 0.1, 0.25, l - 0.3], texture=sheet),
             visual("Pillow", [0, h + 0.32, -l / 2 + 0.45], size=[w * 0.7, 0.18, 0.5],
                    texture="linenWhite"),
             visual("Blanket", [0, h + 0.26, 0.55], size=[w, 0.06, l * 0.62], texture="bedFabric"),
             visual("Headboard", [0, h + 0.55, -l / 2 + 0.05], size=[w + 0.1, 1.5, 0.1],
                    texture=frame)]
    return _piece(name, pos, yaw, [w, h + 0.3, l], parts, kids=kids)


def sofa(name, pos, yaw=0, *, w=3.2, d=1.2, fabric="velvetRed"):
    parts = [visual("Seat", [0, 0.35, 0.05], size=[w, 0.5, d - 0.1], texture=fabric),
             visual("Back", [0, 0.85, -d / 2 + 0.15], size=[w, 1.0, 0.3], texture=fabric),
             visual("ArmL", [-w / 2 + 0.15, 0.6, 0], size=[0.3, 0.55, d], texture=fabric),
             visual("ArmR", [w / 2 - 0.15, 0.6, 0], size=[0.3, 0.55, d], texture=fabric)]
    return _piece(name, pos, yaw, [w, 1.35, d], parts)


def cabinet(name, pos, yaw=0, *, w=1.6, d=0.7, h=2.6, texture="woodPanel", static=True, kids=(),
            tag=None):
    """A tall closed cabinet body (its doors, when they open, are the area's own objects)."""
    parts = [visual("Body", [0, h / 2, 0], size=[w, h, d], texture=texture, shade=0.3),
             visual("Cornice", [0, h + 0.05, 0], size=[w + 0.12, 0.1, d + 0.08], texture=texture)]
    t = 0.05
    boxes = [([-w / 2 + t / 2, h / 2, 0], [t, h, d]), ([w / 2 - t / 2, h / 2, 0], [t, h, d]),
             ([0, h / 2, -d / 2 + t / 2], [w, h, t]), ([0, t / 2, 0], [w, t, d]),
             ([0, h - t / 2, 0], [w, t, d])]
    return _piece(name, pos, yaw, [w, h, d], parts, static=static, kids=kids, tag=tag,
                  boxes=boxes if static else None)


def shelf(name, pos, yaw=0, *, w=2.0, d=0.5, h=2.6, boards=4, texture="roughBeams", books=False,
          kids=()):
    parts = [visual("SideL", [-w / 2 + 0.03, h / 2, 0], size=[0.06, h, d], texture=texture),
             visual("SideR", [w / 2 - 0.03, h / 2, 0], size=[0.06, h, d], texture=texture),
             visual("Back", [0, h / 2, -d / 2 + 0.02], size=[w, h, 0.04], texture=texture)]
    for i in range(boards):
        y = 0.1 + i * (h - 0.2) / max(1, boards - 1)
        parts.append(visual(f"Board{i}", [0, y, 0], size=[w - 0.1, 0.05, d], texture=texture))
        if books and i < boards - 1:
            x = -w / 2 + 0.2
            k = 0
            while x < w / 2 - 0.25:
                tall = 0.35 + 0.08 * ((i * 7 + k * 3) % 4)
                col = [[0.35, 0.1, 0.08], [0.12, 0.2, 0.3], [0.2, 0.25, 0.12], [0.4, 0.32, 0.15]][
                    (i + k) % 4]
                parts.append(visual(f"Book{i}_{k}", [x, y + 0.03 + tall / 2, 0.02],
                                    size=[0.09, tall, d * 0.7], color=col))
                x += 0.11
                k += 1
    boxes = [([-w / 2 + 0.03, h / 2, 0], [0.06, h, d]), ([w / 2 - 0.03, h / 2, 0], [0.06, h, d]),
             ([0, h / 2, -d / 2 + 0.02], [w, h, 0.04])]
    for i in range(boards):
        y = 0.1 + i * (h - 0.2) / max(1, boards - 1)
        boxes.append(([0, y, 0], [w - 0.1, 0.05, d]))
    return _piece(name, pos, yaw, [w, h, d], parts, kids=kids, boxes=boxes)


def floor_lamp(name, pos, yaw=0, *, h=2.3, static=False, lit=True):
    parts = [visual("Foot", [0, 0.04, 0], "cylinder", radius=0.25, height=0.08, texture="brassMetal"),
             visual("Pole", [0, h / 2, 0], "cylinder", radius=0.03, height=h, texture="brassMetal"),
             visual("Shade", [0, h - 0.1, 0], "cone", radius=0.4, height=0.5,
                    color=[0.75, 0.6, 0.4, 1])]
    kids = []
    if lit:
        kids.append(obj("Glow", [0, h - 0.3, 0],
                        comps=[comp("Light", type="point", color=[1, 0.75, 0.45, 1],
                                    intensity=0.7, range=5.0)]))
    return _piece(name, pos, yaw, [0.5, h, 0.5], parts, static=static, mass=3, kids=kids)


def desk_lamp(name, pos, yaw=0, *, static=False, lit=True):
    parts = [visual("Foot", [0, 0.03, 0], "cylinder", radius=0.12, height=0.06, texture="brassMetal"),
             visual("Stem", [0, 0.25, 0], "cylinder", radius=0.02, height=0.45, texture="brassMetal"),
             visual("Shade", [0, 0.5, 0], "cone", radius=0.2, height=0.22, color=[0.2, 0.35, 0.2, 1])]
    kids = []
    if lit:
        kids.append(obj("Glow", [0, 0.4, 0],
                        comps=[comp("Light", type="point", color=[1, 0.8, 0.5, 1], intensity=0.5,
                                    range=3.5)]))
    return _piece(name, pos, yaw, [0.3, 0.62, 0.3], parts, static=static, mass=1.5, kids=kids)


def painting(name, pos, yaw=0, *, w=1.2, h=0.9, static=False, canvas="paintingCanvas"):
    """A framed picture hanging with its back to the wall; `pos` is its centre."""
    parts = [visual("Frame", [0, 0, 0], size=[w, h, 0.06], texture="brassMetal"),
             visual("Canvas", [0, 0, 0.035], size=[w - 0.14, h - 0.14, 0.02], texture=canvas)]
    c = [box_collider([w, h, 0.08])]
    c.append(body(2.0, kinematic=static))
    return obj(name, pos, [0, yaw, 0], comps=c, kids=parts)


def candlestick(name, pos, yaw=0, *, static=False):
    parts = [visual("Base", [0, 0.03, 0], "cylinder", radius=0.09, height=0.06, texture="brassMetal"),
             visual("Stem", [0, 0.25, 0], "cylinder", radius=0.025, height=0.45, texture="brassMetal"),
             visual("Candle", [0, 0.56, 0], "cylinder", radius=0.03, height=0.2,
                    color=[0.9, 0.86, 0.75, 1])]
    return _piece(name, pos, yaw, [0.18, 0.66, 0.18], parts, static=static, mass=0.8)


def rug(name, pos, yaw=0, *, w=3.0, d=2.0, texture="rugFabric"):
    return visual(name, [pos[0], pos[1] + 0.01, pos[2]], size=[w, 0.02, d], rot=[0, yaw, 0],
                  texture=texture)


def crate(name, pos, yaw=0, *, size=(1.0, 0.8, 0.8), static=True, mass=10, texture="atticPlanks",
          kids=()):
    parts = [visual("Box", [0, size[1] / 2, 0], size=size, texture=texture, shade=0.3)]
    return _piece(name, pos, yaw, list(size), parts, static=static, mass=mass, kids=kids)


def barrel(name, pos, *, radius=0.45, h=1.2, static=True, texture="rustyMetal"):
    parts = [visual("Drum", [0, h / 2, 0], "cylinder", radius=radius, height=h, texture=texture)]
    return _piece(name, pos, 0, [radius * 2, h, radius * 2], parts, static=static)


def window(name, centre, yaw, w, h, *, frame="paintedWood"):
    """Glass showing the night, with a frame and a cross bar; drawn only (the wall's opening
    holds the collider around it, and a thin pane keeps the player in)."""
    parts = [visual("Pane", [0, 0, 0], size=[w, h, 0.03], texture="nightWindow",
                    color=[0.6, 0.7, 1.0, 1]),
             visual("FrameTop", [0, h / 2, 0], size=[w + 0.1, 0.08, 0.12], texture=frame),
             visual("FrameBottom", [0, -h / 2, 0], size=[w + 0.1, 0.1, 0.2], texture=frame),
             visual("FrameL", [-w / 2, 0, 0], size=[0.08, h, 0.12], texture=frame),
             visual("FrameR", [w / 2, 0, 0], size=[0.08, h, 0.12], texture=frame),
             visual("BarV", [0, 0, 0], size=[0.05, h, 0.06], texture=frame),
             visual("BarH", [0, 0, 0], size=[w, 0.05, 0.06], texture=frame)]
    return obj(name, centre, [0, yaw, 0], comps=[box_collider([w, h, 0.05])], kids=parts)
