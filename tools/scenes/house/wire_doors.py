"""The doors hung on the house's objects: the door ray (openDoors) on the camera's door-ray
holder with everything its rows work, the open button, one door behaviour on every door,
drawer, cupboard, cabinet and car lid (chosen by the clips its animation has), the prison
door and the hiding volumes, the window passage, the steel door's lock plate and the secret
door's walk-in volume.

Every door behaviour plays its sounds on an audio source of the leaf's own. The families
whose volume lets the player through a moving leaf get a trigger volume round the leaf that
meets him before the leaf does."""
import kit
from wiring import add, inside, named, path, put

# The family each leaf gets, by the open clip its animation has; the attic door is an inner
# door of its own kind.
FAMILIES = [
    ("InnerdoorOpen", "OpenCloseDoors"),
    ("SmallDoorOpen", "OpenCloseSmallDoors"),
    ("Garde1Open", "OpenCloseGarde1"),
    ("KitchenDoor1Open", "OpenCloseKitchenDoor1"),
    ("KitchenDoor2Open", "OpenCloseKitchenDoor2"),
    ("KylOpen", "OpenCloseKyl"),
    ("VitrindoorHallOpen", "openCloseVitrindoorR"),
    ("VitrindoorHallLOpen", "openCloseVitrindoorL"),
    ("VitrindoorVRLOpen", "openCloseVitrindoorVRL"),
    ("VitrindoorVRROpen", "openCloseVitrindoorVRR"),
    ("Loda1Open", "OpenCloseLoda1"),
    ("Loda2Open", "OpenCloseLoda2"),
    ("bakluckaOpen", "openCloseBaklucka"),
    ("motorhuvOpen", "openCloseMotorhuv"),
]
ATTIC_DOOR = "atticDoor"

# The sounds of each family, by the scene names of their fields.
HINGED = {"doorOpen": "doorOpen", "doorClose": "doorClose", "doorLockedLjud": "doorRattle"}
SOUNDS = {
    "OpenCloseDoors": dict(HINGED, doorUnLockedLjud="lockClick"),
    "OpenCloseDoorVind": dict(HINGED, doorUnLockedLjud="lockClick"),
    "OpenCloseSmallDoors": dict(HINGED),
    "OpenCloseGarde1": {"doorLjud": "cupboardOpen", "doorLjud2": "cupboardClose"},
    "OpenCloseKitchenDoor1": {"doorLjud": "cupboardOpen"},
    "OpenCloseKitchenDoor2": {"doorLjud": "cupboardOpen"},
    "OpenCloseKyl": {"doorLjud": "cupboardClose"},
    "openCloseVitrindoorR": {"doorLjud": "cupboardOpen"},
    "openCloseVitrindoorL": {"doorLjud": "cupboardOpen"},
    "openCloseVitrindoorVRL": {"doorLjud": "cupboardOpen"},
    "openCloseVitrindoorVRR": {"doorLjud": "cupboardOpen"},
    "OpenCloseLoda1": {"LodaUt": "drawerOut", "LodaIn": "drawerIn"},
    "OpenCloseLoda2": {"LodaUt": "drawerOut", "LodaIn": "drawerIn"},
    "openCloseBaklucka": {"doorOpen": "doorOpen", "doorClose": "doorClose"},
    "openCloseMotorhuv": {"doorOpen": "doorOpen", "doorClose": "doorClose"},
}
# The families whose leaf carves Morva's mesh while it stands open, and those whose trigger
# volume lets the player through a moving leaf.
CARVING = {"OpenCloseDoors", "OpenCloseDoorVind", "OpenCloseSmallDoors", "OpenCloseGarde1",
           "OpenCloseKitchenDoor1", "OpenCloseKyl", "openCloseVitrindoorR",
           "openCloseVitrindoorL", "openCloseVitrindoorVRL", "openCloseVitrindoorVRR"}
PASS_VOLUME = {"OpenCloseDoors", "OpenCloseDoorVind", "OpenCloseSmallDoors",
               "openCloseBaklucka", "openCloseMotorhuv"}
# How far the pass volume reaches beyond the leaf, in metres.
PASS_REACH = 0.4


def _path_of(chain):
    return "/".join(o["name"] for o in chain)


def _component(obj, type_):
    for c in obj.get("components", []):
        if c["type"] == type_:
            return c
    return None


def _audio_source(obj, max_d=18.0):
    """A one-shot source of the object's own, unless it has one."""
    if _component(obj, "AudioSource") is None:
        obj.setdefault("components", []).append(kit.comp(
            "AudioSource", volume=1.0, loop=False, playOnAwake=False, spatialBlend=1.0,
            minDistance=1.0, maxDistance=max_d))


def _family_of(obj):
    animation = _component(obj, "Animation")
    if animation is None:
        return None
    clips = animation.get("fields", {}).get("clips", [])
    for open_clip, family in FAMILIES:
        if open_clip in clips:
            return "OpenCloseDoorVind" if obj["name"] == ATTIC_DOOR else family
    return None


def _pass_volume(obj):
    """An upright capsule trigger round the leaf's solid box (an object holds one collider of
    a kind, and the box is the leaf's own), reaching PASS_REACH beyond the leaf's edge all
    round, so it meets the player before the leaf does."""
    box = _component(obj, "BoxCollider")
    if box is None:
        return None
    f = box["fields"]
    size = f["size"]
    radius = max(size[0], size[2]) / 2 + PASS_REACH
    return kit.capsule_collider(radius, max(size[1], 2 * radius), f.get("center", [0, 0, 0]),
                                trigger=True)


def _wire_door(obj, chain, family):
    _audio_source(obj)
    fields = dict(SOUNDS[family])
    if family in CARVING and _component(obj, "NavMeshObstacle") is not None:
        fields["Innerdoor"] = _path_of(chain)
    obj["components"].append(kit.comp(family, **fields))
    if family in PASS_VOLUME:
        volume = _pass_volume(obj)
        if volume:
            obj["components"].append(volume)


def wire_doors(objects):
    """Every leaf of the house with a family's clips gets that family's behaviour."""
    wired = []
    for obj, chain in list(kit.walk(objects)):
        family = _family_of(obj)
        if family is None or _component(obj, family) is not None:
            continue
        _wire_door(obj, chain, family)
        wired.append(obj["name"])
    return wired


def wire_ray(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    holder = named(objects, "DoorRayHolder")
    _audio_source(holder, max_d=10.0)
    put(
        holder, "openDoors",
        # The see-through layer (cage bars, the cell's bar colliders) does not stop the ray.
        layerMask=1 << kit.LAYER_SEE_THROUGH,
        doorRay=inside(objects, "DoorRayHolder", "doorRay"),
        morva=p("MorvaParent"),
        gameController=p("GameController"),
        openDoorButton=p("openDoorButton"),
        footstepScriptHolder=p("Main Camera"),
        bloodScreenHolder=p("GameController"),
        microSparks=p("microSparks"),
        garageportAnimHolder=p("garageportAnimHolder"),
        carSensorFront=p("carFrontSensor"),
        needCarkeyText=p("needCarkeyText"),
        garageportLockedText=p("garageportLockedText"),
        winController=p("winController"),
        checkPcrouch=p("PlayerHukarSigButton"),
        giljotin=p("giljotin"),
        secretDoor=p("secretDoor"),
        secretDoorTrigger=p("secretDoorTrigger"),
        bastuSpak=p("bastuSpak"),
        bastuSteam=p("bastuSteam"),
        bastuBom=p("bastuBom"),
        bastuDoor=p("bastuDoor"),
        bastuDoorCarv=p("bastuDoorCarv"),
        noiceObjectBastu=p("noiceObjectBastu"),
        tavelspak=p("tavelspak"),
        bokhylla=p("bokhylla"),
        Crow=p("CrowCage"),
        microDoor="click1",
        fingerFan="fanCut",
        giljotinLjud="bladeDrop",
        doorLockedLjud="doorRattle",
        secretDoorButton="click2",
        garagePortSound="garageDoor",
        bakluckaLocked="doorRattle",
        brokenCarDoor="thudHeavy",
        switchOnOff="click1",
        bastuBomNer="thud2",
        bokhyllaLjud="stoneSlide",
        crowAttack="crowCaw",
        burDoor="cageDoor",
        moveGaller="gratingMove",
    )
    # The steam's own switch is what the heater lever turns: off until the heater is on.
    named(objects, "bastuSteam")["active"] = False
    add(objects, "openDoorButton", kit.comp(
        "pressOpenDoor", btn1=p("openDoorButton"), doorOpener=p("DoorRayHolder")))
    # The window's crouch check reads the crouch button's hub.
    put(named(objects, "PlayerHukarSigButton"), "playerCrawl")
    put(named(objects, "CrowCage"), "CrowControl")


def wire_prison(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    put(named(objects, "prisonDoor"), "prisonDoorOpenClose",
        doorOpen="doorOpen", doorClose="doorClose", doorLockedLjud="doorRattle",
        sprint1=p("Sprint1"), sprint2=p("Sprint2"), sparcle1=p("Sparkle1"),
        sparcle2=p("Sparkle2"), galler=p("galler"), gallerColliders=p("gallerColliders"),
        doorTrigger=p("PrisonDoorTrigger"), camSeeTrigger=p("kameraSeeTrigger"),
        camSound=p("Kameralampa"), morva=p("MorvaParent"))
    put(named(objects, "Kameralampa"), "camLampBlink")
    for obj, _ in kit.walk(objects):
        if obj["name"].startswith("closePrisonDoorSimple"):
            obj.setdefault("components", []).append(
                kit.comp("closePrisonDoorSimple", morva=p("MorvaParent")))


def wire_window(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    add(objects, "winController", kit.comp(
        "PlayerWindowController", player=p("Player"), morva=p("MorvaParent"),
        window=p("window"), camIndoor=p("camIndoor"), camOutdoor=p("camOutdoor"),
        PlayerOutPos=p("PlayerOutPos"), PlayerInPos=p("PlayerInPos"),
        # The crouch button the door ray hides for the climb: shown again on the far side.
        crouchButton=p("PlayerHukarSigButton"), holeCollider=p("holeCollider"),
        SoundOut=p("HouseAmbience"), SoundIn=p("YardAmbience")))
    for volume in ("CanJumpIn", "CanJumpOut"):
        add(objects, volume, kit.comp(volume, dooropener=p("DoorRayHolder")))


def wire_devices(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    # The plate has its own source and the volume that catches the crossbow's bolts.
    add(objects, "skjutplatta", kit.comp(
        "SkjutplattaDoor", steelDoor=p("steelDoor"), lockDel1=p("lockDel1"),
        lockDel2=p("lockDel2"), unlockLjud="lockClick"))
    # The creak of the secret door, a source that plays when it is switched on.
    door_frame = kit.find(objects, "secretDoor")[1][-2]
    door_frame.setdefault("children", []).append(
        kit.audio("secretDoorSound", [0, 1.6, 0], "creak2", play=True, active=False))
    add(objects, "secretDoorTrigger", kit.comp(
        "openSecretDoorTrigger", door=p("secretDoor"), doorljud=p("secretDoorSound"),
        doorTrigger=p("secretDoorTrigger")))


def wire(objects):
    wire_doors(objects)
    wire_ray(objects)
    wire_prison(objects)
    wire_window(objects)
    wire_devices(objects)
