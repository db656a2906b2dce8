"""The clips every door family shares. A leaf built with kit.hinged rests at local yaw 0 and
opens by turning to a negative yaw, so a leaf hinged on its left swings toward its frame's +z
and one hinged on its right toward -z; glass-cabinet pairs open both leaves toward +z (the
right leaf's clips turn the other way). Drawers built with kit.slider slide out along their
frame's -z. A locked door rattles on its hinge and stays shut."""
import kit


def rattle(name, path="", swing=-3.0):
    """A leaf tried against its lock: a few small jerks, back to shut."""
    keys = [[0, 0, 0, 0], [0.08, 0, swing, 0], [0.16, 0, 0, 0], [0.26, 0, swing * 0.7, 0],
            [0.34, 0, 0, 0], [0.46, 0, swing * 0.4, 0], [0.55, 0, 0, 0]]
    return {"name": name, "length": 0.55, "wrap": "once",
            "curves": [{"path": path, "property": "localRotation", "keys": keys}]}


def swing_pair(stem, degrees, length):
    kit.add_clip(kit.hinge_clip(stem + "Open", degrees, length))
    kit.add_clip(kit.hinge_clip(stem + "Close", 0.0, length, start=degrees))


def slide_pair(stem, depth, length):
    kit.add_clip(kit.move_clip(stem + "Open", (0, 0, -depth), length))
    kit.add_clip(kit.move_clip(stem + "Close", (0, 0, 0), length, start=(0, 0, -depth)))


# Inner doors (also the attic, sauna, steel, back and playhouse doors): a slow creak open.
swing_pair("Innerdoor", -95.0, 1.2)
kit.add_clip(rattle("InnerdoorLocked"))
# Small doors: cupboards under the stairs and in walls.
swing_pair("SmallDoor", -100.0, 0.9)
kit.add_clip(rattle("SmallDoorLocked", swing=-4.0))
# Wardrobes, the fridge and kitchen cupboards.
swing_pair("Garde1", -105.0, 0.9)
# The fridge stands in a corner: past square its door would swing into the wall.
swing_pair("Kyl", -85.0, 0.8)
swing_pair("KitchenDoor1", -100.0, 0.7)
swing_pair("KitchenDoor2", -100.0, 0.7)
# Glass cabinets: the left leaf (hinged left) and the right leaf (hinged right) both open
# toward the room.
swing_pair("VitrindoorHallL", -100.0, 0.8)
swing_pair("VitrindoorHall", 100.0, 0.8)
swing_pair("VitrindoorVRL", -100.0, 0.8)
# The living room's right leaf stops square, short of the sofa's corner.
swing_pair("VitrindoorVRR", 90.0, 0.8)
# Drawers: a shallow one (bedside tables, desks, benches) and a deep one (chests, dressers).
slide_pair("Loda1", 0.45, 0.5)
slide_pair("Loda2", 0.55, 0.6)
