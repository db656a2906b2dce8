"""Hiding and the player's restraint hung on the house's objects: the crouch button, the hide
buttons of the three beds, the two coffins and the car's volume, the views from under the
beds, the volumes of the crawl holes, the duct, the walk-in hiding places and the remote
cupboard, the freeze, the landing under the attic's hole and the swipe reminder."""
import kit
from wiring import inside, named, path, put

# Each bed's button, the rig under it and where the player comes out (the exit yaw is the
# button's own: 90, 0 and -90).
BEDS = [("bedButton1", "bedButton", "bedCam1Holder", "BedCam1", "bed1ExitPoint", "bedTrigger1"),
        ("bedButton2", "bedButton2", "bedCam2Holder", "BedCam2", "bed2ExitPoint", "bedTrigger2"),
        ("bedButton3", "bedButton3", "bedCam3Holder", "BedCam3", "bed3ExitPoint", "bedTrigger3")]

# Each coffin's button, its rig and camera, its lid and the lid's closed and open angles (the
# open ones are those Morva throws the lids to when she pulls the player out), where the player
# comes out, and the volume that offers the button.
COFFINS = [("coffinButton1", "coffinButton", "inCoffin", "coffinHead1", "coffinLock", 0.0,
            -153.846, "PlayerCoffinPos", "bedTriggerCoffin"),
           ("coffinButton2", "coffinButtonBackyard", "inCoffinBY", "coffinHead2", "coffinLockBY",
            0.0, 165.669, "PlayerCoffinBYPos", "bedTriggerCoffinBY")]

# How fast a view from under a bed turns to Morva when she looks in (radians a second).
BED_VIEW_TURN = 2.5


def _controls(p):
    """What hiding puts away and coming out brings back, by field name."""
    return dict(
        player=p("Player"), morva=p("MorvaParent"), joystick=p("JoystickParent"),
        crouchButton=p("CrouchButtonParent"), soundHolder=p("SoundEffects"),
        dropButtonHolder=p("dropButtonHolder"), shootButtonHolder=p("shootButtonHolder"),
        shootGunButtonHolder=p("shootGunButtonHolder"), sprayButtonHolder=p("sprayButtonHolder"),
        spraySoundholder=p("spraySoundHolder"), sprayButton=p("sprayButton"),
        sprayParticle=p("sprayParticle"), pickupButton=p("pickUpButton"),
        openDoorButton=p("openDoorButton"), mittenRing=p("mittenRing"),
        hideTexture="hideSprite", UnhideTexture="unhideSprite")


def wire_crouch(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    put(named(objects, "PlayerHukarSigButton"), "playerCrawl", player=p("Player"),
        playerHead=p("CameraShakeAnim"), soundHolder=p("SoundEffects"),
        standTexture="crouchSpriteStanding", crouchTexture="crouchSpriteCrouched",
        button=inside(objects, "PlayerHukarSigButton", "Icon"), btn1=p("PlayerHukarSigButton"))


def wire_hide_buttons(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    for button, behaviour, rig, cam, exit_point, volume in BEDS:
        put(named(objects, button), behaviour, underBed=p(rig), underBedCam=p(cam),
            playerPosition=p(exit_point), button=inside(objects, button, "Icon"), btn1=p(button),
            **_controls(p))
        put(named(objects, cam), "bedEyes" + behaviour[len("bedButton"):], morva=p("MorvaParent"),
            speed=BED_VIEW_TURN, playerStopscript=p(cam))
        put(named(objects, volume), "bedTrigger", button=p(button))
    for button, behaviour, rig, cam, lid, shut, up, exit_point, volume in COFFINS:
        put(named(objects, button), behaviour, inCoffin=p(rig), underBedCam=p(cam),
            coffinLock=p(lid), lockRotXNer=shut, lockRotXUpp=up, playerPosition=p(exit_point),
            button=inside(objects, button, "Icon"), btn1=p(button), **_controls(p))
        put(named(objects, volume), "bedTrigger", button=p(button))
    _car_volume(objects)
    put(named(objects, "carButtonTrigger"), "bedTrigger", button=p("carButton"))


def _car_volume(objects):
    """The volume beside the driver's door that offers the car's button: it rides in the car's
    frame (its centre at (28, 0, 9) at the back stop) and holds the point he gets out at."""
    volume = kit.trigger("carButtonTrigger", [-3.0, 1.4, 0.5], [1.8, 2.8, 3.0])
    kit.find(objects, "Car")[0].setdefault("children", []).append(volume)


def wire_volumes(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    for obj, _ in kit.walk(objects):
        name = obj["name"]
        if name.startswith("hideTrigger"):
            put(obj, "hideTrigger", morva=p("MorvaParent"))
        elif name.startswith("hideCrouchButton") or name == "RemoteCupboardCrouch":
            put(obj, "hideCrouchButton", crouchButton=p("CrouchButtonParent"))
        elif name.startswith("crawlHoleTrigger"):
            put(obj, "crawlHoleTrigger", morva=p("MorvaParent"), morvaEyes=p("MorvaEyes"),
                crouchButton=p("CrouchButtonParent"))
        elif name.startswith("crawlVentilTrumma"):
            put(obj, "crawlVentilTrumma", morva=p("MorvaParent"), morvaEyes=p("MorvaEyes"),
                crouchButton=p("CrouchButtonParent"))


def wire_restraint(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    put(named(objects, "GameController"), "PlayerFreeze",
        FreezeScreen=p("FreezeScreen"), FreezeScreenTexture=p("FreezeScreenTexture"),
        Morva=p("MorvaParent"), MorvaEye=p("MorvaEyes"), footstepScriptHolder=p("Main Camera"),
        player=p("Player"), playerHead=p("CameraShakeAnim"),
        crawlButtonParent=p("CrouchButtonParent"), joystick=p("JoystickParent"),
        allBedButtons=p("AllBedButtons"), doorRay=p("DoorRayHolder"), pickUpRay=p("HandHolder"),
        iceBreakSoundHolder=p("iceBreakSoundHolder"))
    put(named(objects, "iceBreakSoundHolder"), "deactivateIceBreakSound", iceBreak="iceBreak")
    put(named(objects, "playerLandBR"), "playerLandBR", soundHolder=p("SoundEffects"))
    put(named(objects, "movHead"), "movHead", headR="headR", headL="headL", head=p("movHead"))


def wire(objects):
    wire_crouch(objects)
    wire_hide_buttons(objects)
    wire_volumes(objects)
    wire_restraint(objects)
