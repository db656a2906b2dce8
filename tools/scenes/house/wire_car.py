"""The car hung on the house's objects: its state on the game controller, the three drive
buttons, the two stop sensors, the get-in button, the fuel filler's look and button, the
loose parts, and the floating hint inside the garage entry.

The driver's seat rides in the car: its rig hangs under the head that jolts on the rams, so
the view drives with the car and feels the knocks. The front sensor's crash sounds are the
front crash holders the reverse button silences, and the back sensor's the back one the
forward button silences, so each ram is heard anew.
"""
import kit
from wiring import inside, path, put

# The car stands at its back stop when the house loads: the first drive is forward.
FORWARD_AT_LOAD = True
FILLER_MASK = 256  # the layers the filler look does not see (the cage bars)
BROKEN_DOOR_LIES = 20.0


def _seat_in_the_car(objects):
    """Moves the driver's-seat rig from the house's roots under the car's jolting head, the
    camera's eye where the head is, looking ahead (the car faces -z)."""
    rig, chain = kit.find(objects, "inCar")
    assert len(chain) == 1, "the driver's seat is expected among the roots"
    objects.remove(rig)
    head, _ = kit.find(rig.get("children", []), "carHead")
    rig["position"] = kit.vec([0, -head["position"][1], 0])
    rig["rotation"] = kit.vec([0, 180, 0])
    kit.find(objects, "headAnim")[0].setdefault("children", []).append(rig)


def _car_sounds(objects):
    """The engine dies away when he gets out; the filler gurgles while he pours. Both are
    switched on to sound, so they play as they wake."""
    def clip(holder, clip_name):
        for c in holder["components"]:
            if c["type"] == "AudioSource":
                c["fields"].update(clip=clip_name, playOnAwake=True)
    clip(kit.find(objects, "engineOffSound")[0], "engineStop")
    car, _ = kit.find(objects, "Car")
    clip(kit.find([car], "fillingGasSoundHolder")[0], "petrolPour")


# The car's own sounds, which ride in it (they stand where it stands at load).
RIDING_SOUNDS = ["engineStartSound", "engineOnSound", "engineOffSound", "carForwardSound",
                 "carReverseSound1", "backCrashSound", "frontCrashSound", "frontCrashSound2",
                 "crashSound", "crashSoundPort"]


def _sounds_ride_along(objects):
    """The engine and the crashes sound from the car wherever it is, and whoever sits in it or
    watches it break out hears them from there: the seat's and the escape cameras' ears."""
    moved = {}
    for name in RIDING_SOUNDS:
        holder, holder_chain = kit.find(objects, name)
        assert len(holder_chain) == 1, f"{name} is expected among the roots"
        objects.remove(holder)
        kit.attach(objects, "Car", holder)
        moved[name] = path(objects, name)
    _repoint(objects, moved)
    for name in ("camInCar", "escapeCamera", "escapeCameraNoMorva"):
        kit.find(objects, name)[0]["components"].append(kit.comp("AudioListener"))


def _repoint(objects, moved):
    """References other families wired to the moved objects follow them."""
    def follow(value):
        if isinstance(value, str):
            return moved.get(value, value)
        if isinstance(value, list):
            return [follow(v) for v in value]
        return value
    for o, _ in kit.walk(objects):
        for c in o.get("components", []):
            fields = c.get("fields", {})
            for key, value in fields.items():
                fields[key] = follow(value)


def _exit_point(objects):
    """Where he stands after getting out: beside the driver's door, wherever the car is on its
    path, so it rides in the car's frame (its centre at (28, 0, 9) at the back stop)."""
    point = kit.obj("carPlayerPosition", [-2.7, kit.PLAYER_HEIGHT / 2 + 0.07, 0.5])
    kit.find(objects, "Car")[0].setdefault("children", []).append(point)


def _floating_hint(objects):
    """The words that hang in the garage for a few seconds the first time he walks in. Their
    frame is scaled so the text's own height (where it starts, and how far it sinks each
    frame) reads in the frame's units. The words are a plane standing across the garage,
    facing the entry door (west), reading along its length."""
    length, height = 12.0, 1.5  # the words' texture is eight times as wide as it is high
    words = kit.mesh("plane", [height, 0, length], color=[1, 1, 1, 1], texture="needToGetOutWords",
                     uv=length, tiling=[1, length / height])
    words["fields"]["kind"] = "transparent"
    text = kit.obj("needToGetOutText", [0, 14.15, 0], [0, 180, -90], active=False,
                   comps=[words, kit.comp("TextInactivate")])
    frame = kit.obj("needToGetOutTextFrame", [26.3, 0.2, 9.2], scale=[0.15] * 3, kids=[text])
    kit.find(objects, "Garage")[0].setdefault("children", []).append(frame)


def wire(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    o = lambda name: kit.find(objects, name)[0]  # noqa: E731
    _seat_in_the_car(objects)
    _floating_hint(objects)
    _exit_point(objects)
    _car_sounds(objects)
    _sounds_ride_along(objects)

    morva = p("MorvaParent")
    controller = p("GameController")
    option = p("optionButton")
    forward, reverse, start, out_of_car = (p("forwardButton"), p("reverseButton"),
                                           p("startButton"), p("carButton"))
    car_animation = p("Car")
    hit_triggers = p("CarHitTriggers")
    head = p("headAnim")

    put(o("GameController"), "checkTheCar", morva=morva, forwardOK=FORWARD_AT_LOAD,
            reverseOK=False, startButton=start, forwardButton=forward, reverseButton=reverse,
            outOffCarButton=out_of_car, engineStartSound=p("engineStartSound"),
            engineOnSound=p("engineOnSound"), canNotStartCarText=p("canNotStartCarText"),
            needCarKeyText=p("NeedcarKeyText"))

    o("startButton")["components"].append(kit.comp("startTheCar", btn1=start,
                                                   gameController=controller))
    o("forwardButton")["components"].append(kit.comp(
        "forwardCar", btn1=forward, carAnimation=car_animation, forwardButton=forward,
        outOffCarButton=out_of_car, carSensorFront=p("carFrontSensor"),
        carForwardSound=p("carForwardSound"), engineOnSound=p("engineOnSound"),
        backCrashSound=p("backCrashSound"), CarHitTriggers=hit_triggers, optionButton=option,
        escapeMusic=p("escapeMusic"), mainMusic=p("mainMusic"), gameController=controller))
    o("reverseButton")["components"].append(kit.comp(
        "reverseCar", btn1=reverse, carAnimation=car_animation, reverseButton=reverse,
        outOffCarButton=out_of_car, carReverseSound1=p("carReverseSound1"),
        engineOnSound=p("engineOnSound"), frontCrashSound=p("frontCrashSound"),
        frontCrashSound2=p("frontCrashSound2"), CarHitTriggers=hit_triggers,
        optionButton=option, gameController=controller))

    # The front sensor is the car's nose too: the car's body is not a moving body of its own,
    # so the bonnet's volume meets the car through it (and through the bumper while it holds).
    o("carFrontSensor")["tag"] = "car"
    o("carFrontSensor")["components"].append(kit.comp(
        "carFrontSensor", gameController=controller, forwardButton=forward,
        ReverseButton=reverse, outOffCarButton=out_of_car, brickWallStart=p("brickWallStart"),
        brickWallBroken=p("brickWallBroken"), brokenTextureMin="brickWallCrackedMin",
        brokenTextureMax="brickWallCrackedMax", camInCar=p("camInCar"),
        escapeCam=p("escapeCam"), escapeCamNoMorva=p("escapeCamNoMorva"), morva=morva,
        dust1=p("dust1"), dust2=p("dust2"), headAnim=head,
        carForwardSound=p("carForwardSound"), engineOnSound=p("engineOnSound"),
        crashSound=p("frontCrashSound"), crashSoundPort=p("frontCrashSound2"),
        CarHitTriggers=hit_triggers, shouldOpenDoorFirstText=p("shouldOpenDoorFirstText"),
        optionButton=option))
    o("carBackSensor")["components"].append(kit.comp(
        "carBackSensor", gameController=controller, forwardButton=forward,
        ReverseButton=reverse, baklucka=p("baklucka"), outOffCarButton=out_of_car,
        headAnim=head, carReverseSound1=p("carReverseSound1"),
        engineOnSound=p("engineOnSound"), crashSound=p("backCrashSound"),
        CarHitTriggers=hit_triggers, optionButton=option))

    put(o("carButton"), "insideCarButton", btn1=out_of_car, player=p("Player"), morva=morva,
            inCoffin=p("inCar"), underBedCam=p("camInCar"), playerPosition=p("carPlayerPosition"),
            joystick=p("JoystickParent"), crouchButton=p("CrouchButtonParent"),
            soundHolder=p("SoundEffects"), dropButtonHolder=p("dropButtonHolder"),
            shootButtonHolder=p("shootButtonHolder"),
            shootGunButtonHolder=p("shootGunButtonHolder"),
            sprayButtonHolder=p("sprayButtonHolder"), spraySoundholder=p("spraySoundHolder"),
            sprayButton=p("sprayButton"), sprayParticle=p("sprayParticle"),
            pickupButton=p("pickUpButton"), openDoorButton=p("openDoorButton"),
            mittenRing=p("mittenRing"), hideTexture="carInSprite", UnhideTexture="carOutSprite",
            button=inside(objects, "carButton", "Icon"), startButton=start,
            reverseButton=reverse, forwardButton=forward, gameController=controller,
            engineOffSound=p("engineOffSound"), engineOnSound=p("engineOnSound"),
            engineStartSound=p("engineStartSound"), objectsHolder=p("HandHolder"))

    put(o("DoorRayHolder"), "fillingFuel", layerMask=FILLER_MASK, gameController=controller,
            fillFuelButton=p("fillFuelButton"), fillFuelMeter=p("fillFuelMeter"),
            fillFuealBar=p("fillFuealBar"), doorRay=inside(objects, "DoorRayHolder", "doorRay"),
            pickUpButton=p("pickUpButton"), tanklockAnim=p("tanklockAnim"),
            fillingGasSoundHolder=inside(objects, "Car", "fillingGasSoundHolder"))
    o("fillFuelButton")["components"].append(kit.comp(
        "pressFueltankButton", brunnsVevScriptHolder=p("DoorRayHolder")))

    o("motorhuvLoss")["components"].append(kit.comp("motorhuvLoss", motorhuv=p("MotorhuvCar")))
    o("CarBumper")["components"].append(kit.comp("carbumberTrigger"))
    put(o("brokencardoor"), "destroyCarDoor", brokenCardoorTimer=BROKEN_DOOR_LIES)
    o("NeedToGetOuttrigger")["components"].append(kit.comp(
        "NeedToGetOuttrigger", needToGetOutText=p("needToGetOutText")))
