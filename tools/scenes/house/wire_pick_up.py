"""The look-ray hung on the house's objects: PickUp on "HandHolder" with everything its rows
switch (the hand copies, the names and hints, the sounds, the locks, sockets and devices, the
crossbow's and the shotgun's parts), the pick-up button's SeeObjects, the door-opener look on
"DoorRayHolder" and the two hinge pins of the prison door."""
import items
import kit
from wiring import named, path, put, set_fields
import ui


# The sounds of the pick-ups and the uses, by field: the clip each plays (the house's own
# where one fits, assets/sounds/items.json for the rest).
SOUNDS = {
    "klippKabel": "klippKabel",
    "taBortPlanka": "taBortPlanka",
    "doorLocked": "doorRattle",
    "safeDoordoorLocked": "doorRattle",
    "safeDoorOpen": "doorOpen",
    "vapenDoorOpen": "doorOpen",
    "hitCam": "vaseBreak",
    "plockaUppObject": "pickUp",
    "plockaUppNyckel": "pickUpKey",
    "plockaUppCrossbow": "plockaUppCrossbow",
    "placeBattery": "lockClick",
    "pickUpTeddy": "pickUpTeddy",
    "placebrunnsvev": "placebrunnsvev",
    "placeMelon": "thud1",
    "drarIspak": "drarIspak",
    "meatPlate": "meatPlate",
    "vind2Dooropen": "doorOpen",
    "vind2Lockopen": "lockClick",
    "pickUpGascan": "pickUpGascan",
    "skruva": "skruva",
    "fillSeed": "fillSeed",
}

# Fields named like the object that fills them.
SAME_NAME = [
    "SeeRay", "pickUpButton", "mittenRing", "dropObjectButton",
    "LampaDoor1", "avklipptKabel", "LampaDoor2", "avklipptKabelCellar",
    "fan", "fanCollider", "KabelVind", "avklipptKabelVind",
    "Bom", "playhouseDoor", "DdoorLock", "batterySpak", "batteryOnPlace",
    "skruvPlatta", "skruvPlattaOutside",
    "kamera", "kameraBroken", "kameraSeeTrigger", "galler", "gallerColliders",
    "giljoCutArea", "melonInPlace", "giljotin",
    "kugg1inPlace", "kugg2inPlace", "playHouseLucka",
    "brunnsvevInPlace", "topplockInPlace", "carbatteryInPlace", "sparkPlugInPlace",
    "sparkPlugCable", "meatOnPlate", "spiderTrigger",
    "specialkeyLock", "specialkeyDoor", "specialkeyInPlace", "secretWall", "bookInPlace",
    "extremeLockOn", "extremeLockOff", "prisonDoor", "MorvaStartPos",
    "arrowButton", "arrowArmborst", "Armborstladdad", "ArmborstOladdad", "shootArrowRay",
    "dropPoint", "oldShotgunAnim", "shootButton", "shootRay", "ammo", "sprayButton",
    "sprayParticle",
]

# Fields whose object goes by another name.
OTHER_NAME = {
    "gameController": "GameController",
    "Morva": "MorvaParent",
    "soundHolder": "SoundEffects",
    "doorRayHolder": "DoorRayHolder",
    "brunnsvevsHolder": "BrunnsvevsHolder",
    "useRemoteButton": "remoteButton",
    "spider": "Spider",
    "crow": "CrowCage",
}


def _pick_up(objects, p):
    hand = named(objects, "HandHolder")
    pick_up = put(hand, "PickUp")
    fields = {"layerMask": 256, "newArrow": "@Dart"}
    fields.update({name: p(name) for name in SAME_NAME})
    fields.update({field: p(name) for field, name in OTHER_NAME.items()})
    for hand_name in items.ITEMS:
        fields[hand_name] = p("HandHolder") + "/" + hand_name
    for name, _words in ui.HINTS + ui.NAMES:
        fields[name] = p(name)
    fields.update(SOUNDS)
    set_fields(pick_up, **fields)


def _buttons(objects, p):
    button = named(objects, "pickUpButton")
    button["components"].append(kit.comp("SeeObjects", btn1=p("pickUpButton"),
                                         handHolder=p("HandHolder")))
    door_ray = named(objects, "DoorRayHolder")
    door_ray["components"].append(kit.comp(
        "SeeDooropener", yellowRay1=p("DoorRayHolder") + "/doorRay",
        hitDoorButton=p("hitDoorButton")))


def _pins(objects, p):
    for i in (1, 2):
        pin = named(objects, f"Sprint{i}")
        pin["components"].append(kit.comp("sprintScript", sparcle1=p(f"Sparkle{i}")))


def wire(objects):
    def p(name):
        return path(objects, name)

    _pick_up(objects, p)
    _buttons(objects, p)
    _pins(objects, p)
