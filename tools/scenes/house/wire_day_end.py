"""The end of a day and the house's restorers hung on the house's objects: endDay,
playerCaughtUnderBed, resetDay and morvaRestart on the game controller, playerResetFloor on
the player, resetFloorTrigger on the cellar stairs' bat volume; and the small hubs they set
flags on, where no other family has put them yet."""
import kit
from wiring import named, path, put

# The doors the end of a day shuts, by the field that names each.
DOORS = ([f"door{i}" for i in range(1, 11)] + [f"loda{i}" for i in range(1, 13)] + ["kylDoor"]
         + [f"kitchenDoor{i}" for i in range(1, 7)] + [f"vitrinDoor{i}" for i in range(1, 5)])


def _shared(p):
    """The references both forms of the day's end share, by field name."""
    return {
        "blackScreenTexture": p("blackScreenTexture"),
        "daysCountHolder": p("GameController"),
        "playerBedAnim": p("playerBedAnim"),
        "playerInBedCam": p("playerInBedCam"),
        "Morva": p("MorvaParent"),
        "Player": p("Player"),
        "PlayerStartPos": p("PlayerSpawn"),
        "MorvaStartPos": p("MorvaStartPos"),
        "playerCam": p("Main Camera"),
        "playerHead": p("CameraShakeAnim"),
        "joystick": p("JoystickParent"),
        "joystickTexture": p("joystickTexture"),
        "joystickRingTexture": p("joystickRingTexture"),
        # The parent: it is what the morning and the in-game menu show and hide.
        "crouchButton": p("CrouchButtonParent"),
        "optionButton": p("optionButton"),
        "mittPrick": p("mittPrick"),
        "furnitureHolder": p("GameController"),
        "bedButton1": p("bedButton1"),
        "bedButton2": p("bedButton2"),
        "bedButton3": p("bedButton3"),
        "DoorHolder": p("DoorRayHolder"),
        "PickUpHolder": p("HandHolder"),
        "dropButtonHolder": p("dropButtonHolder"),
        "shootButtonHolder": p("shootButtonHolder"),
        "soundHolder2": p("HouseAmbience"),
        "teddyMusicHolder": p("teddyMusicHolder"),
        "morvaHuntMusicHolder": p("MorvaHuntMusicHolder"),
        "bastuSteamHolder": p("bastuSteamHolder"),
        "remoteAndSprayButtonParent": p("remoteAndSprayButtonParent"),
    }


def _hubs(objects):
    """The flags the day's end sets live on small hubs of other families; each goes on its
    object unless that family's wiring has put it there already."""
    o = lambda name: named(objects, name)  # noqa: E731
    put(o("GameController"), "PlayerFreeze")
    put(o("GameController"), "furnitureControlls")
    put(o("teddyMusicHolder"), "fadeUpDownTeddyMusic")
    put(o("MorvaHuntMusicHolder"), "fadeUpDownMorvaHunt")
    put(o("DoorRayHolder"), "openDoors")
    put(o("HandHolder"), "PickUp")
    put(o("coffinButton1"), "coffinButton")
    put(o("coffinButton2"), "coffinButtonBackyard")
    put(o("carButton"), "insideCarButton")
    put(o("Spider"), "spiderControll")
    for i, suffix in ((1, ""), (2, "2"), (3, "3")):
        put(o(f"bedButton{i}"), f"bedButton{suffix}")
        put(o(f"BedCam{i}"), f"bedEyes{suffix}",
                playerStopscript=path(objects, f"BedCam{i}"))


def wire(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    _hubs(objects)
    controller = named(objects, "GameController")

    end_day = _shared(p)
    end_day.update({
        "gameController": p("GameController"),
        "brunnsvevButton": p("brunnsvevButton"),
        "sprayButton": p("sprayButton"),
        "remoteButton": p("remoteButton"),
        "trapButton": p("trapButton"),
        "trapBar": p("trapBar"),
        "trapButtonUI": p("trapButtonUI"),
        "coffinButton1": p("coffinButton1"),
        "coffinButton2": p("coffinButton2"),
        "carButton": p("carButton"),
        "swipe": p("swipe"),
        "Sound1": p("YardAmbience"),
        "Sound2": p("HouseAmbience"),
        "Sound3": p("CellarAmbience"),
        "cameraSee": p("kameraSeeTrigger"),
        "prisonDoorTrigger": p("PrisonDoorTrigger"),
        "prisonDoor": p("prisonDoor"),
        "prisonGaller": p("galler"),
        "prisonGallerColliders": p("gallerColliders"),
        "spraySoundHolder": p("spraySoundHolder"),
        "Spider": p("Spider"),
        "MorvaEyeLock": p("MorvaEyeLock"),
        "MorvaBlindSensor": p("MorvaBlindSensor"),
    })
    controller["components"].append(kit.comp("endDay", **end_day))

    under_bed = _shared(p)
    under_bed.update({
        "allBedButtons": p("AllBedButtons"),
        "dropButton": p("dropObjectButton"),
        "spraySoundholder": p("spraySoundHolder"),
        **{f"bedCam{i}Holder": p(f"bedCam{i}Holder") for i in (1, 2, 3)},
        **{f"bedCam{i}": p(f"BedCam{i}") for i in (1, 2, 3)},
    })
    controller["components"].append(kit.comp("playerCaughtUnderBed", **under_bed))

    controller["components"].append(kit.comp("resetDay", **{d: p(d) for d in DOORS}))

    controller["components"].append(kit.comp(
        "morvaRestart", Morva=p("MorvaParent"), MorvaBody=p("MorvaBody"),
        MorvaEyeLock=p("MorvaEyeLock"),
        **{f"MorvaStartPos{i}": p(f"MorvaStartPos{i}") for i in (1, 2, 3, 4)},
        # The first countdown in practice, where the difficulty sets none.
        timerCount=30))

    named(objects, "Player")["components"].append(kit.comp(
        "playerResetFloor", player=p("Player"), playerResetPos=p("playerResetPos"),
        Sound1=p("YardAmbience"), Sound2=p("HouseAmbience")))

    bats_volume = named(objects, "resetFloorTrigger")
    bats_volume["components"].append(kit.comp(
        "resetFloorTrigger", bats=p("cellarBats"), triggerHolder=p("resetFloorTrigger")))
