"""The noises that call Morva, hung on the house's objects: the 27 furniture pieces' noise
sources on their floor triggers (and Morva's clean-up on the game controller, with a resting
point for every piece), the creaking boards, the clock, the attic planks, the cellar's boxes
and bottles, the flower pot, the prison's and the sauna's callers, the collapsing attic floor
and the dropped items' templates.

A noise trigger rides on its piece. It carries a kinematic body of its own, since a trigger
without one meets no floor slab, and an audio source for its sound."""
import items
import kit
from wiring import named, path, put

MARKER = "@TempNavObjects"
MORVA = "MorvaParent"

# The 27 pieces: restored name, the clean-up's template and resting-point fields, the noise
# source on the piece's trigger and its sound (a painting picks one of its sounds).
PAINTING = ["paintingFall", "thud2"]
FURNITURE = [
    ("LitetBordVR", "bordVR", "bordVRPos", "objectFallFloor", "thudHeavy"),
    ("LampaVR", "lampaVR", "lampaVRPos", "objectFallFloor", "glassBreak"),
    ("TavlaVR", "TavlaVR", "TavlaVRPos", "objectsFallFloorTavla", PAINTING),
    ("RumBVTavla", "TavlaRumBV", "TavlaRumBVPos", "objectsFallFloorTavla", PAINTING),
    ("RumBVLampa", "LampaRumBV", "LampaRumBVPos", "objectFallFloor", "glassBreak"),
    ("LjusstakeHall", "LjusstakeHall", "LjusstakeHallPos", "ljusstakeFallFloar", "metalClang"),
    ("LjusstakeHall2", "LjusstakeHall2", "LjusstakeHallPos2", "ljusstakeFallFloar",
     "metalClang"),
    ("LjusstakeCellar", "LjusstakeCellar", "LjusstakeCellarPos", "ljusstakeFallFloar",
     "metalClang"),
    ("LitenTavla1", "LitenTavla1", "LitenTavla1Pos", "objectsFallFloorTavla", PAINTING),
    ("LitenTavla2", "LitenTavla2", "LitenTavla2Pos", "objectsFallFloorTavla", PAINTING),
    ("LitenTavla3", "LitenTavla3", "LitenTavla3Pos", "objectsFallFloorTavla", PAINTING),
    ("TavlaSR1", "TavlaSR1", "TavlaSR1Pos", "objectsFallFloorTavla", PAINTING),
    ("ChairSR1", "ChairSR1", "ChairSR1Pos", "ObjectFallFloorMultiple", "thud2"),
    ("Galge", "Galge", "GalgePos", "objectFallFloor", "thud2"),
    ("LampaSR2", "LampaSR2", "LampaSR2Pos", "objectFallFloor", "glassBreak"),
    ("LitetBordSR3", "LitetBordSR3", "LitetBordSR3Pos", "objectFallFloor", "thudHeavy"),
    ("TavlaSR3", "TavlaSR3", "TavlaSR3Pos", "objectsFallFloorTavla", PAINTING),
    ("TavlaKitchen", "TavlaKitchen", "TavlaKitchenPos", "objectsFallFloorTavla", PAINTING),
    ("Tallrik1", "Tallrik1", "Tallrik1Pos", "ObjectFallFloorMultiple", "plateBreak"),
    ("Tallrik2", "Tallrik2", "Tallrik2Pos", "ObjectFallFloorMultiple", "plateBreak"),
    ("Tallrik3", "Tallrik3", "Tallrik3Pos", "ObjectFallFloorMultiple", "plateBreak"),
    ("GallerDoor", "GallerDoor", "GallerDoorPos", "objectFallFloor", "metalClang"),
    ("WoodenBox", "WoodenBox", "WoodenBoxPos", "objectFallFloor", "thudHeavy"),
    ("Pedistal", "Pedistal", "PedistalPos", "objectFallFloor", "thudHeavy"),
    ("ManikinDoll", "Manikin", "ManikinPos", "objectFallFloor", "thudHeavy"),
    ("MetalCanOuthouse", "BurkOH", "BurkOHPos", "ObjectFallFloorMultiple", "metalClang"),
    ("OldHouseTavla", "TavlaOH", "TavlaOHPos", "objectsFallFloorTavla", PAINTING),
]

# The other things that fall: object, source, sound.
FALLING = [
    ("PlankaVind", "PlanksMakesSound", "thudHeavy"),
    ("PlankaVind2", "PlanksMakesSound", "thudHeavy"),
    ("PlankaVind3", "PlanksMakesSound", "thudHeavy"),
    ("cellarKartong1", "KartongMakeSound", "thud1"),
    ("cellarKartong2", "KartongMakeSound", "thud1"),
    ("cellarKartong3", "KartongMakeSound", "thud1"),
    ("cellarBottle1", "objectSoundAndDestroys", "glassBreak"),
    ("cellarBottle2", "objectSoundAndDestroys", "glassBreak"),
    ("FlowerPotHall", "ObjectFallFloorDestroys", "vaseBreak"),
]
# How far a plank's trigger reaches beyond the plank: it meets the stairs only once it falls.
PLANK_MARGIN = 0.03
# A box's trigger leaves its bottom free, so only a box knocked onto its side is heard.
BOX_GAP = 0.06
BOX_MARGIN = 0.02

CREAKS = ["creak1", "creak2", "creak3"]
PRISON_CALLERS = ["noiceObject1", "noiceObject2", "noiceObject3", "noiceObject4"]


# The source a noise plays on: heard across a few rooms (Morva hears it anywhere).
SOUND_SOURCE = dict(loop=False, playOnAwake=False, volume=0.9, spatialBlend=1.0,
                    minDistance=1.5, maxDistance=30.0)


def carried(trigger):
    """Lets a trigger that rides on a falling thing meet the floor it lands on."""
    put(trigger, "Rigidbody", mass=0.1, isKinematic=True, useGravity=False)
    put(trigger, "AudioSource", **SOUND_SOURCE)


def noise_trigger(piece):
    return next(k for k in piece.get("children", []) if k["name"] == "NoiseTrigger")


def falling_source(trigger, source, parent, sound):
    carried(trigger)
    fields = dict(spawnObject=MARKER, ParentObject=parent, ObjectLjud=sound)
    put(trigger, source, **fields)


def _resting_point(objects, piece_name, field):
    """The piece's place: a point beside it with its pose (made where the area has none)."""
    piece, chain = kit.find(objects, piece_name)
    try:
        point, _ = kit.find(objects, field)
    except KeyError:
        point = kit.point(field, piece.get("position", [0, 0, 0]))
        parent = chain[-2]["children"] if len(chain) > 1 else objects
        parent.append(point)
    point["position"] = list(piece.get("position", [0, 0, 0]))
    if piece.get("rotation"):
        point["rotation"] = list(piece["rotation"])
    return path(objects, field)


def _furniture(objects, p):
    controller_fields = {}
    for name, template_field, rest_field, source, sound in FURNITURE:
        trigger = noise_trigger(named(objects, name))
        falling_source(trigger, source, p(name), sound)
        controller_fields[template_field] = "@" + name
        controller_fields[rest_field] = _resting_point(objects, name, rest_field)
    put(named(objects, "GameController"), "furnitureControlls", **controller_fields)


def _plank_trigger(plank):
    size = next(c for c in plank["components"] if c["type"] == "BoxCollider")["fields"]["size"]
    grown = [round(s + 2 * PLANK_MARGIN, 4) for s in size]
    trigger = kit.trigger("NoiseTrigger", [0, 0, 0], grown)
    plank.setdefault("children", []).append(trigger)
    return trigger


def _box_trigger(box):
    """A box's floor trigger wraps its sides and top; standing, it stays clear of the floor."""
    collider = next(c for c in box["components"] if c["type"] == "BoxCollider")["fields"]
    size, centre = collider["size"], collider.get("center", [0, 0, 0])
    trigger = noise_trigger(box)
    height = size[1] - BOX_GAP + BOX_MARGIN
    trigger["position"] = [0, round(centre[1] - size[1] / 2 + BOX_GAP + height / 2, 4), 0]
    trigger["components"] = [kit.box_collider(
        [round(size[0] + 2 * BOX_MARGIN, 4), round(height, 4),
         round(size[2] + 2 * BOX_MARGIN, 4)], trigger=True)]
    return trigger


def _falling_things(objects, p):
    for name, source, sound in FALLING:
        thing = named(objects, name)
        if source == "PlanksMakesSound":
            trigger = _plank_trigger(thing)
        elif source == "KartongMakeSound":
            trigger = _box_trigger(thing)
        else:
            trigger = noise_trigger(thing)
        falling_source(trigger, source, p(name), sound)


def _boards(objects, p):
    for parent in ("KnarrandeGolv", "KnarrandeGolvExtreme"):
        for i, board in enumerate(named(objects, parent)["children"]):
            put(board, "AudioSource", **SOUND_SOURCE)
            put(board, "MorvaHear", Morva=p(MORVA), spawnObject=MARKER,
                PlayerLjud=CREAKS[i % len(CREAKS)])


def _clock(objects, p):
    put(named(objects, "klocka"), "klockaRinger", klockljud="clockStrike")
    put(named(objects, "klockaTrigger"), "klockaTrigger", Morva=p(MORVA), spawnObject=MARKER,
        ljudHolder=p("klocka"))


def _callers(objects):
    for name in PRISON_CALLERS:
        caller = named(objects, name)
        put(caller, "noiceObjectFalls", spawnObject=MARKER)
        put(caller, "destroyTempNav")


def _collapse(objects, p):
    put(named(objects, "triggerFallFloor"), "triggerFallFloor",
        **{f"bit{i}": p(f"bit{i}") for i in range(1, 5)},
        placePlankTrigger=p("placePlankTrigger"), soundHolder=p("SoundEffects"))


def wire(objects):
    def p(name):
        return path(objects, name)

    _furniture(objects, p)
    _falling_things(objects, p)
    _boards(objects, p)
    _clock(objects, p)
    _callers(objects)
    _collapse(objects, p)


def wire_templates(templates):
    by_name = {t["name"]: t for t in templates}
    # The callers made at run time (the shotgun's, the crow's, the rats') and the sauna's.
    maker = by_name["NoiseMaker"]
    put(maker, "noiceObjectFalls", spawnObject=MARKER)
    put(maker, "destroyTempNav")
    # Every dropped item, the teddy too, calls her where it lands.
    for _hand, (template, _tag, _recipe) in items.ITEMS.items():
        drop = by_name[template]
        trigger = next(k for k in drop["children"] if k["name"] == "FallTrigger")
        put(trigger, "AudioSource", **SOUND_SOURCE)
        put(trigger, "HandObjectFalls", spawnObject=MARKER, ParentObject="@" + template,
            ObjectLjud="thud1")
