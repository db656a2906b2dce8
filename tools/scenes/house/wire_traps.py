"""The traps hung on the house's objects: the bear traps Morva lays (their templates), the look
and the held button that free a caught foot, the blood on the screen, the freeze trap, the
pressure plate with its sliding door and the guillotine's blade."""
from wiring import inside, named, path, put

MARKER = "@TempNavObjects"
# How long a laid bear trap lies before it is gone, unless it holds the player.
BEAR_TRAP_LIFETIME = 60.0
# The layers the look at a sprung trap passes through (the see-through bars of layer 8).
SEE_THROUGH = 256
FREEZE_TRAP = "newfreezeTrap"


def _own_source(holder, max_d=20.0):
    """A source of its own that a trap's one-shot sounds play on."""
    put(holder, "AudioSource", volume=1.0, loop=False, playOnAwake=False, spatialBlend=1.0,
        minDistance=1.0, maxDistance=max_d)


def wire_bear_trap_templates(templates):
    by_name = {t["name"]: t for t in templates}
    for name in ("BearTrap", "BearTrapOrganic"):
        trap = by_name[name]
        _own_source(trap)
        put(trap, "BearTrap", timer=BEAR_TRAP_LIFETIME, spawnObject=MARKER, ObjectLjud="bearTrap",
            BeartrapOnFloor="trapLand")
    put(by_name["BearTrapOrganic"], "organicBeartrap")


def wire_freeing(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    put(named(objects, "DoorRayHolder"), "seeBearTrap", layerMask=SEE_THROUGH,
        SeeRay=inside(objects, "DoorRayHolder", "doorRay"),
        button=p("trapButtonUI"), removeBar=p("removeBar"), player=p("Player"),
        joystick=p("JoystickParent"), crawlButton=p("PlayerHukarSigButton"),
        allBedButtons=p("AllBedButtons"), removeBeartrapSound="bearTrapFree",
        removeBeartrapOrganicSound="bearTrapFreeOrganic")
    put(named(objects, "trapButtonUI"), "removeBeartrap", removeBar=p("removeBar"),
        rayHolder=p("DoorRayHolder"))


def wire_blood(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    put(named(objects, "GameController"), "playerInBeartrap", bloodScreen=p("bloodScreen"),
        bloodScreenHit=p("bloodScreenHit"), bloodScreenBiten=p("bloodScreenBiten"),
        bloodScreenTexture=p("bloodScreenTexture"),
        bloodScreenHitTexture=p("bloodScreenHitTexture"),
        bloodScreenBitenTexture=p("bloodScreenBitenTexture"))


def _freeze_fields(root):
    return dict(spawnObject=MARKER, steam=root + "/steam", red="freezeLampRed",
                green="freezeLampGreen", rend=root + "/StatusLamp", freezeSound="freezeHiss")


def wire_freeze_trap(objects):
    """The trap on the workshop shelf only waits to be taken; the one set down is the drop
    template's copy."""
    shelf = named(objects, "freezeTrapShelf")
    put(shelf, "freezeTrap", **_freeze_fields(path(objects, "freezeTrapShelf")))


def wire_freeze_trap_template(templates):
    trap = next(t for t in templates if t["name"] == FREEZE_TRAP)
    # The volume that feels the floor it is set on and whoever steps over it: wide enough to
    # catch Morva's feet as she walks past.
    trap["components"].append({"type": "SphereCollider",
                               "fields": {"radius": 0.6, "center": [0, 0.3, 0],
                                          "isTrigger": True}})
    _own_source(trap)
    put(trap, "freezeTrap", **_freeze_fields("@" + FREEZE_TRAP))


def wire_sliding_door(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    door = named(objects, "slideDoor")
    put(door, "doorSlide", slidingDoor="stoneSlide")
    stand = named(objects, "standOnPlatta")
    put(stand, "haveObjects")
    put(named(objects, "tryckplatta"), "tryckplatta", slideDoor=p("slideDoor"),
        standOnPlatta=p("standOnPlatta"), tryckplattaLjud="lockClick", soundHolder=p("slideDoor"))


def wire_guillotine(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    blade_bed = named(objects, "giljotin")
    _own_source(blade_bed)
    put(blade_bed, "giljotinTrigger", melon=p("melonInPlace"), deladMelon=p("deladMelon"),
        Morva=p("MorvaParent"), spawnObject=MARKER, ParentObject=p("giljotin"),
        ObjectLjud="bladeDrop", spak=p("giljotinSpak"), keyShow=p("keyShow"))


def wire(objects):
    wire_freeing(objects)
    wire_blood(objects)
    wire_freeze_trap(objects)
    wire_sliding_door(objects)
    wire_guillotine(objects)


def wire_templates(templates):
    wire_bear_trap_templates(templates)
    wire_freeze_trap_template(templates)
