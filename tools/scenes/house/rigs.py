"""The house's hubs and rigs: the game controller and the value and sound holders, the player
(body, head, camera, hands, door ray and weapons), Morva herself, the cameras of the bed,
the hiding places, the window jump and the car, the loss scenes' set-ups and the escape
camera, and the templates made at run time (noise markers, bear traps, Morva's ragdolls).

Behaviours that the game has today are attached with the house's paths in their fields;
the rest of each object (colliders, bodies, cameras, sounds, clips, active state) is in place
for the behaviours still to come.
"""
import effects
import figure
import kit
from figure import REST
from kit import (audio, box_collider, capsule_collider, comp, mesh, obj, point, sphere_collider,
                 visual)

# --- where things are
SPAWN = (20.5, kit.UF, 14.0)  # "PlayerSpawn", beside bed 1
SPAWN_YAW = 180
CAPSULE_CENTRE = kit.PLAYER_HEIGHT / 2  # the body stands on its capsule's foot
EYE = CAPSULE_CENTRE + kit.HEAD_ABOVE_CENTRE  # 2.166 m over the floor
MORVA_START = (11.0, kit.CEL, 3.0)
MORVA_END = (17.7, kit.CEL, 11.0)

PLAYER = "Player"
HEAD = "Player/CameraShakeAnim"
MAIN_CAMERA = "Player/CameraShakeAnim/Main Camera"
SWIPE = "UI/swipe"
NIGHT_CLEAR = [0.01, 0.01, 0.015, 1]


def camera(depth=2, *, fov=60, near=0.1, far=35, enabled=None):
    return comp("Camera", enabled=enabled, fieldOfView=fov, nearClipPlane=near,
                farClipPlane=far, clearColor=NIGHT_CLEAR, depth=depth)


def rot(joint, dx=0.0, dy=0.0, dz=0.0):
    x, y, z = REST[joint][1]
    return [x + dx, y + dy, z + dz]


def at(t, v):
    return [t] + list(v)


def hip(dy=0.0, dz=0.0, dx=0.0):
    x, y, z = REST["bone"][0]
    return [x + dx, y + dy, z + dz]


# --- hubs


def hubs():
    controller = obj("GameController", comps=[
        comp("FetchAds", blackScreen="UI/blackScreenTexture", optionMenu="UI/optionMenu",
             morva="MorvaParent"),
        comp("setGameQuality"),
    ])
    saved = obj("SavedValue", comps=[comp("saveSensitivityData")])
    effects = obj("SoundEffects", [SPAWN[0], SPAWN[1] + CAPSULE_CENTRE, SPAWN[2]], comps=[
        comp("soundEffects", playerCaught="playerCaught", hukarSig="hukarSig",
             standUp="standUp", underBed="underBed", fromBed="fromBed",
             openExitDoor="openExitDoor", GunShoot="gunShot", CrossbowShoot="crossbowShoot",
             CrossbowLoad="crossbowLoad", loadShotgun="shotgunLoad",
             playerLandSound="playerLand", CarIn="carIn", CarOut="carOut",
             playerGetHit="thudHeavy", playerFallFloor="thud2", playerLandBRSound="thud1",
             CoffinIn="doorClose", CoffinUt="doorOpen", clickRemote="click1",
             tavelbitPlace="click2", loadedPickup="pickUp", emptyShotgun="lockClick",
             playerCaughtNightmare="playerCaught", manakinLook="creak3")])
    return [controller, saved, effects]


def ambience(name, clip, *, fade_up=False, pitch=None):
    """A background loop that the day and the doorways fade up and down."""
    a = audio(name, None, clip, loop=True, volume=0.0, spatial=0.0, play=True)
    if pitch is not None:
        a["components"][0]["fields"]["pitch"] = pitch
    fields = {"knappLjud": "knappLjud"}
    if fade_up:
        fields["fadeUp"] = True
    a["components"].append(comp("backgroundSound", **fields))
    return a


def sounds():
    """The sound holders. Loops that a sequence switches on are inactive sources that play
    on awake; one-shot holders stay active and wait to be told."""
    out = [
        ambience("HouseAmbience", "ambience", fade_up=True),
        ambience("YardAmbience", "nightAmbience"),
        ambience("CellarAmbience", "ambience", pitch=0.7),
        audio("BedSoundHolder", (17.5, 6.0, 16.5), "titleSting", spatial=0.0),
        # One under each bed: the caught sound when she drags the player out.
        audio("soundHolder1", (17.45, kit.UF + 0.4, 15.5), "playerCaught"),
        audio("soundHolder2", (4.15, kit.UF + 0.4, 2.3), "playerCaught"),
        audio("soundHolder3", (5.55, kit.UF + 0.4, 18.25), "playerCaught"),
        audio("musicHolder", None, "menuMusic", loop=True, spatial=0.0, play=True,
              volume=0.6, active=False),
        audio("musicHolderNightmare", None, "huntTheme", loop=True, spatial=0.0, play=True,
              volume=0.6, active=False),
        audio("mainMusic", None, "menuMusic", loop=True, spatial=0.0, play=True,
              volume=0.5, active=False),
        audio("escapeMusic", None, "teddyMusic", loop=True, spatial=0.0, play=True,
              volume=0.7, active=False),
        audio("MorvaHuntMusicHolder", None, "huntTheme", loop=True, spatial=0.0, play=True,
              volume=0.0),
        audio("teddyMusicHolder", None, "teddyMusic", loop=True, spatial=0.0, play=True,
              volume=0.0),
        audio("NightSound", (13.75, 2.0, 24.0), "nightAmbience", loop=True, play=True,
              volume=0.0, min_d=4, max_d=30),
        audio("Crickets", (16.0, 0.5, 34.0), "crickets", loop=True, play=True, volume=0.5,
              min_d=3, max_d=22),
        audio("ForestSound", (16.0, 3.0, 43.5), "nightAmbience", loop=True, play=True,
              volume=0.0, min_d=4, max_d=26),
        audio("Generator", (22.5, kit.CEL + 0.8, 5.5), "generatorRun", loop=True, play=True,
              volume=0.5, min_d=1.5, max_d=12),
        audio("kliverUrBedLjud", (17.5, 5.4, 15.5), "fromBed", play=True, active=False),
        audio("BGnoiceHolder", None, "ambience", loop=True, spatial=0.0, play=True,
              volume=0.25),
        audio("spraySoundHolder", None, "pepperSpray", loop=True, spatial=0.0, play=True,
              active=False),
        audio("fillingGasSoundHolder", (27.0, 1.0, 11.5), "engineRun", loop=True, play=True,
              active=False),
        audio("iceBreakSoundHolder", None, "iceBreak", spatial=0.0, play=True, active=False),
        audio("doorljud", None, "doorOpen", spatial=0.0, play=True, active=False),
    ]
    # The car's sounds, at the car in the garage.
    car = (28.0, 1.0, 9.0)
    for name, clip, loop in [
            ("engineStartSound", "carStart", False), ("engineOnSound", "engineRun", True),
            ("engineOffSound", "engineRun", False), ("carForwardSound", "engineRun", False),
            ("carReverseSound1", "engineRun", False), ("backCrashSound", "carCrash", False),
            ("frontCrashSound", "carCrash", False), ("frontCrashSound2", "thudHeavy", False),
            ("crashSound", "carCrash", False), ("crashSoundPort", "thudHeavy", False),
            ("carEngineSound", "engineRun", True), ("carEngineStart", "carStart", False),
            ("carCrashSound", "carCrash", False), ("morvaLaughSound", "laugh", False),
            ("carReverseSound", "engineRun", False)]:
        out.append(audio(name, car, clip, loop=loop, play=True, active=False, min_d=2,
                         max_d=25))
    out.append(audio("giljoSoundHolder", (4.0, kit.CEL + 2.5, 4.0), "thudHeavy", play=True,
                     active=False))
    return out


# --- the player


def haze(name, pos, rotation, radius, height, color):
    """A see-through cone (spray, breath)."""
    m = mesh("cone", radius=radius, height=height, color=color)
    m["fields"]["kind"] = "transparent"
    return obj(name, pos, rotation, comps=[m])


def crossbow(name, loaded):
    """The crossbow in the hand: the stock, the bow's two limbs swept back from its nose, the
    string drawn back to the nut when it is loaded (straight across when it is not), and the
    bolt lying in its groove."""
    wood = dict(texture="floorWood", color=[0.8, 0.62, 0.45])
    steel = dict(texture="rustyMetal")
    cord = dict(color=[0.85, 0.82, 0.72])
    kids = [visual("Stock", [0, 0, 0], size=[0.09, 0.1, 0.75], **wood),
            visual("Nose", [0, 0.03, 0.36], size=[0.12, 0.08, 0.08], **steel),
            visual("LimbL", [-0.19, 0.03, 0.34], size=[0.38, 0.05, 0.05], rot=[0, -15, 0],
                   **steel),
            visual("LimbR", [0.19, 0.03, 0.34], size=[0.38, 0.05, 0.05], rot=[0, 15, 0],
                   **steel),
            visual("Grip", [0, -0.1, -0.18], size=[0.07, 0.18, 0.09], **wood)]
    if loaded:
        # Drawn: from each limb's tip back to the nut.
        kids += [visual("StringL", [-0.18, 0.035, 0.21], size=[0.4, 0.012, 0.012],
                        rot=[0, 26.6, 0], **cord),
                 visual("StringR", [0.18, 0.035, 0.21], size=[0.4, 0.012, 0.012],
                        rot=[0, -26.6, 0], **cord),
                 visual("arrowArmborst", [0, 0.07, 0.42], "cylinder", rot=[90, 0, 0],
                        radius=0.015, height=0.6, texture="brassMetal"),
                 visual("BoltTip", [0, 0.07, 0.74], "cone", rot=[90, 0, 0], radius=0.025,
                        height=0.06, texture="steelPlate")]
    else:
        kids.append(visual("String", [0, 0.035, 0.3], size=[0.72, 0.012, 0.012], **cord))
    return obj(name, [0.34, -0.38, 0.8], [0, -4, 0], active=False, kids=kids)


def shotgun():
    """The old double-barrelled shotgun held at the hip, with its own clips."""
    return obj("oldShotgunAnim", [0.4, -0.5, 0.8], active=False,
               comps=[kit.animation(["shootGun", "Load", "OpenEmpty"])], kids=[
                   obj("Barrels", [0, 0, 0.1], kids=[
                       visual("BarrelL", [-0.035, 0.03, 0.35], "cylinder", rot=[90, 0, 0],
                              radius=0.035, height=0.9, texture="steelPlate",
                              color=[0.35, 0.35, 0.38]),
                       visual("BarrelR", [0.035, 0.03, 0.35], "cylinder", rot=[90, 0, 0],
                              radius=0.035, height=0.9, texture="steelPlate",
                              color=[0.35, 0.35, 0.38]),
                       effects.muzzle_flash()]),
                   visual("Stock", [0, -0.06, -0.3], size=[0.09, 0.16, 0.5],
                          texture="floorWoodDark"),
               ])


def weapon_clips():
    base = [0.4, -0.5, 0.8]
    kit.add_clip({"name": "shootGun", "length": 0.45, "wrap": "once", "curves": [
        {"path": "", "property": "localPosition",
         "keys": [at(0, base), at(0.06, [base[0], base[1] + 0.04, base[2] - 0.14]),
                  at(0.45, base)]},
        {"path": "", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [0.06, -14, 0, 2], [0.45, 0, 0, 0]]}]})
    # Breaking the gun open: the barrels tip down, and close again with two shells in.
    kit.add_clip({"name": "Load", "length": 1.2, "wrap": "once", "curves": [
        {"path": "Barrels", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [0.3, 35, 0, 0], [0.85, 35, 0, 0], [1.05, 0, 0, 0],
                  [1.2, 0, 0, 0]]}]})
    kit.add_clip({"name": "OpenEmpty", "length": 0.6, "wrap": "once", "curves": [
        {"path": "Barrels", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [0.25, 30, 0, 0], [0.6, 0, 0, 0]]}]})


def player():
    weapons = obj("WeaponRig", kids=[
        point("SeeRay1", [0, 0, 0.2]),
        point("bulletSpawn", [0.42, -0.35, 1.35]),
        point("noiceDP", [0, -EYE, 0]),
        # The pepper cloud: a haze widening from the can, and the volume it reaches Morva in
        # (a kinematic body, so it meets her colliders).
        obj("sprayParticle", [0.3, -0.3, 1.0], active=False, comps=[
            box_collider([1.2, 1.2, 2.4], center=[0, 0, 1.0], trigger=True),
            kit.body(0.1, kinematic=True, gravity=False),
            kit.animation(["PepperCloud"], default="PepperCloud", auto=True),
        ], kids=effects.pepper_cloud()),
        point("dropPoint", [0, -0.6, 1.2]),
        point("dropPointFreezeTrap", [0, -EYE, 1.5]),
        crossbow("Armborstladdad", True),
        crossbow("ArmborstOladdad", False),
        obj("ammo", [0.38, -0.45, 0.75], active=False, kids=[
            visual("Box", [0, 0, 0], size=[0.22, 0.12, 0.14], color=[0.55, 0.12, 0.08]),
            visual("Shells", [0, 0.065, 0], size=[0.18, 0.02, 0.1], texture="brassMetal")]),
        shotgun(),
    ])
    cam = obj("Main Camera", comps=[
        camera(0),
        comp("AudioListener"),
        comp("AudioSource", spatialBlend=0.0),
        comp("CameraFollowExample", RotateJoystick=SWIPE, player=PLAYER, playerHead=HEAD,
             playerActive=PLAYER, senseHolder="SavedValue"),
        comp("Footsteps", footstepConcrete=[f"stepWood{i}" for i in range(1, 5)],
             footstepConcreteSticky=[f"stepWoodSticky{i}" for i in range(1, 5)],
             footstepGrus=[f"stepGravel{i}" for i in range(1, 5)],
             footstepWater=[f"stepWater{i}" for i in range(1, 5)], headBob=MAIN_CAMERA),
        kit.animation(["HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3",
                       "playerHurt", "PlayerDie"]),
        # What Morva's eye line aims at.
        sphere_collider(0.15),
    ], kids=[
        obj("HandHolder", comps=[comp("AudioSource", spatialBlend=0.0)],
            kids=[point("SeeRay", [0, 0, 0])]),
        obj("DoorRayHolder", comps=[comp("AudioSource", spatialBlend=0.0)],
            kids=[point("doorRay", [0, 0, 0])]),
        weapons,
    ])
    body = obj(PLAYER, [SPAWN[0], SPAWN[1] + CAPSULE_CENTRE, SPAWN[2]], [0, SPAWN_YAW, 0],
               tag="Player", layer=kit.LAYER_PLAYER_BODY, comps=[
        comp("CharacterController", height=kit.PLAYER_HEIGHT, radius=kit.PLAYER_RADIUS,
             center=[0, 0, 0], stepOffset=kit.STEP_OFFSET, slopeLimit=kit.SLOPE_LIMIT),
        comp("FPSControllerNEW", moveTouchPad="UI/JoystickParent/joystickTexture",
             forwardSpeed=5, backwardSpeed=4, sidestepSpeed=5, jumpSpeed=4.4,
             inAirMultiplier=0.25, cameraPivot=HEAD, footstepScriptHolder=MAIN_CAMERA,
             headBobAnimHolder=MAIN_CAMERA, soundHolder="SoundEffects",
             FallsoundHolder="Player/FallsoundHolder", morva="MorvaParent", Player=PLAYER,
             checkGround="Player/checkGround"),
        comp("playerCaught", speed=6, MainCam=MAIN_CAMERA),
    ], kids=[
        obj("CameraShakeAnim", [0, kit.HEAD_ABOVE_CENTRE, 0], kids=[cam]),
        point("checkGround", [0, -1.3, 0]),
        obj("FallsoundHolder", comps=[
            comp("AudioSource", spatialBlend=0.0, loop=True, volume=0.0),
            comp("playerFallingSound", fallWindSound="playerFall")]),
    ])
    return body


# --- Morva

MORVA_CLIPS = ["Walk", "idle", "Look", "lookBed", "Hit", "arrowHit", "freezeTrap", "pepperHit"]


def morva_clips(p):
    """Her clips on the joints of `p` (figure.paths of her animation holder)."""
    T = 1.3  # a stride: left foot forward, right foot forward
    q = T / 4
    walk = figure.clip("Walk", T, {
        "legL": {"rot": [at(0, rot("legL", -22)), at(q, rot("legL")), at(2 * q, rot("legL", 22)),
                         at(3 * q, rot("legL")), at(T, rot("legL", -22))]},
        "legR": {"rot": [at(0, rot("legR", 22)), at(q, rot("legR")), at(2 * q, rot("legR", -22)),
                         at(3 * q, rot("legR")), at(T, rot("legR", 22))]},
        "armL": {"rot": [at(0, rot("armL", 16)), at(2 * q, rot("armL", -18)),
                         at(T, rot("armL", 16))]},
        "armR": {"rot": [at(0, rot("armR", -18)), at(2 * q, rot("armR", 16)),
                         at(T, rot("armR", -18))]},
        "bone": {"pos": [at(0, hip(-0.04)), at(q, hip(0.02)), at(2 * q, hip(-0.04)),
                         at(3 * q, hip(0.02)), at(T, hip(-0.04))]},
        "spine": {"rot": [at(0, rot("spine", 0, 4, 3)), at(q, rot("spine", 2)),
                          at(2 * q, rot("spine", 0, -4, -3)), at(3 * q, rot("spine", 2)),
                          at(T, rot("spine", 0, 4, 3))]},
        "neck": {"rot": [at(0, rot("neck")), at(q, rot("neck", -3)), at(2 * q, rot("neck")),
                         at(3 * q, rot("neck", -3)), at(T, rot("neck"))]},
    }, p, wrap="loop")
    # A footfall as each foot comes down, just after it is furthest forward (MorvaFootstep).
    walk["events"] = [{"time": kit.r(0.1 * q), "operation": "step"},
                      {"time": kit.r(2.1 * q), "operation": "step"}]
    # Breathing: the back rises and falls, the hands twitch, the head sways.
    figure.clip("idle", 3.2, {
        "spine": {"rot": [at(0, rot("spine")), at(1.6, rot("spine", -3)), at(3.2, rot("spine"))]},
        "bone": {"pos": [at(0, hip()), at(1.6, hip(0.015)), at(3.2, hip())]},
        "armL": {"rot": [at(0, rot("armL")), at(1.6, rot("armL", -3, 0, -2)),
                         at(3.2, rot("armL"))]},
        "armR": {"rot": [at(0, rot("armR")), at(1.4, rot("armR", -4, 0, 2)),
                         at(3.2, rot("armR"))]},
        "neck": {"rot": [at(0, rot("neck")), at(1.0, rot("neck", -2, 6, 2)),
                         at(2.2, rot("neck", 1, -5, -2)), at(3.2, rot("neck"))]},
    }, p, wrap="loop")
    # A look round: the head turns right, then left, the back follows a little.
    figure.clip("Look", 3.0, {
        "neck": {"rot": [at(0, rot("neck")), at(0.7, rot("neck", -12, 55)),
                         at(1.3, rot("neck", -12, 55)), at(2.1, rot("neck", -12, -55)),
                         at(2.6, rot("neck", -12, -55)), at(3.0, rot("neck"))]},
        "spine": {"rot": [at(0, rot("spine")), at(0.7, rot("spine", -4, 15)),
                          at(2.1, rot("spine", -4, -15)), at(3.0, rot("spine"))]},
    }, p)
    # Down on one knee to look under a bed, hold, and up again.
    figure.clip("lookBed", 3.2, {
        "bone": {"pos": [at(0, hip()), at(0.8, hip(-0.42, -0.1)), at(2.4, hip(-0.42, -0.1)),
                         at(3.2, hip())]},
        "legL": {"rot": [at(0, rot("legL")), at(0.8, rot("legL", -50)), at(2.4, rot("legL", -50)),
                         at(3.2, rot("legL"))]},
        "legR": {"rot": [at(0, rot("legR")), at(0.8, rot("legR", 45)), at(2.4, rot("legR", 45)),
                         at(3.2, rot("legR"))]},
        "spine": {"rot": [at(0, rot("spine")), at(0.8, rot("spine", 62)),
                          at(2.4, rot("spine", 62)), at(3.2, rot("spine"))]},
        "neck": {"rot": [at(0, rot("neck")), at(0.8, rot("neck", -65)),
                         at(1.6, rot("neck", -65, 12)), at(2.4, rot("neck", -65, -8)),
                         at(3.2, rot("neck"))]},
        "armR": {"rot": [at(0, rot("armR")), at(0.8, rot("armR", -55, 0, -5)),
                         at(2.4, rot("armR", -55, 0, -5)), at(3.2, rot("armR"))]},
        "armL": {"rot": [at(0, rot("armL")), at(0.8, rot("armL", -20, 0, -15)),
                         at(2.4, rot("armL", -20, 0, -15)), at(3.2, rot("armL"))]},
    }, p)
    # The blow: the right arm goes up behind her head and comes down hard.
    figure.clip("Hit", 0.9, {
        "armR": {"rot": [at(0, rot("armR")), at(0.35, rot("armR", -150, 0, -10)),
                         at(0.5, rot("armR", -10, 0, -5)), at(0.9, rot("armR"))]},
        "spine": {"rot": [at(0, rot("spine")), at(0.35, rot("spine", -12, -12)),
                          at(0.5, rot("spine", 18, 8)), at(0.9, rot("spine"))]},
        "neck": {"rot": [at(0, rot("neck")), at(0.35, rot("neck", -15)), at(0.9, rot("neck"))]},
    }, p)
    # A bolt in the chest: thrown back, arms up, then she slumps.
    figure.clip("arrowHit", 1.6, {
        "spine": {"rot": [at(0, rot("spine")), at(0.15, rot("spine", -32)),
                          at(0.6, rot("spine", -5, 8)), at(1.6, rot("spine", 38, 10, 6))]},
        "neck": {"rot": [at(0, rot("neck")), at(0.15, rot("neck", -50)),
                         at(1.6, rot("neck", 25, 0, 15))]},
        "armL": {"rot": [at(0, rot("armL")), at(0.15, rot("armL", -75, 0, -25)),
                         at(1.6, rot("armL", 18, 0, -4))]},
        "armR": {"rot": [at(0, rot("armR")), at(0.15, rot("armR", -85, 0, 25)),
                         at(1.6, rot("armR", 18, 0, 4))]},
        "bone": {"pos": [at(0, hip()), at(0.15, hip(0, -0.12)), at(1.6, hip(-0.14, -0.15))]},
    }, p)
    # Frozen stiff: upright, arms flung out, a last shiver.
    shiver = [at(0.3 + 0.08 * i, rot("spine", -13, 0, 3 if i % 2 else -3)) for i in range(6)]
    figure.clip("freezeTrap", 1.2, {
        "spine": {"rot": [at(0, rot("spine")), at(0.2, rot("spine", -13))] + shiver
                  + [at(1.2, rot("spine", -13))]},
        "neck": {"rot": [at(0, rot("neck")), at(0.2, rot("neck", -38)), at(1.2, rot("neck", -38))]},
        "armL": {"rot": [at(0, rot("armL")), at(0.2, rot("armL", 5, 0, -28)),
                         at(1.2, rot("armL", 5, 0, -28))]},
        "armR": {"rot": [at(0, rot("armR")), at(0.2, rot("armR", 5, 0, 28)),
                         at(1.2, rot("armR", 5, 0, 28))]},
    }, p)
    # Pepper in the eyes: hands to her face, head shaking, staggering back, then she
    # straightens.
    shake = [at(0.5 + 0.3 * i, rot("neck", -20, 22 if i % 2 == 0 else -22)) for i in range(5)]
    figure.clip("pepperHit", 2.8, {
        "armL": {"rot": [at(0, rot("armL")), at(0.3, rot("armL", -120, 0, 32)),
                         at(2.2, rot("armL", -115, 0, 30)), at(2.8, rot("armL"))]},
        "armR": {"rot": [at(0, rot("armR")), at(0.3, rot("armR", -120, 0, -32)),
                         at(2.2, rot("armR", -115, 0, -30)), at(2.8, rot("armR"))]},
        "neck": {"rot": [at(0, rot("neck")), at(0.3, rot("neck", -20))] + shake
                 + [at(2.8, rot("neck"))]},
        "spine": {"rot": [at(0, rot("spine")), at(0.3, rot("spine", -14)),
                          at(2.2, rot("spine", -8)), at(2.8, rot("spine"))]},
        "bone": {"pos": [at(0, hip()), at(0.6, hip(0, -0.25)), at(1.4, hip(0, -0.35)),
                         at(2.8, hip())]},
    }, p)


def morva():
    holder = figure.figure("animationHolder", [0, 0, 0], 0, names=figure.MORVA, comps=[
        kit.animation(MORVA_CLIPS, default="idle", auto=True),
        # Her steps come from where she walks, so the player hears which way she is.
        comp("AudioSource", clip="stepWood1", spatialBlend=1.0, minDistance=1.5, maxDistance=18),
    ], eye_comps=[camera(-1, far=30, enabled=False)], eye_kids=[
        # A faint glow about her face, so that she is seen a moment before she is near.
        obj("EyeGlow", [0, 0, 0.25], comps=[
            comp("Light", type="point", color=[1.0, 0.45, 0.25, 1], intensity=0.7,
                 range=2.2)])])
    morva_clips(figure.paths(figure.MORVA))
    eye_height = 2.35
    return obj("MorvaParent", MORVA_START, [0, 0, 0], tag="morva", comps=[
        comp("EnemyAIMorva", enabled=False, playerGetCaught=False, playerFallDeath=False),
        comp("NavMeshAgent", height=2.6, radius=0.5, speed=1.2, stoppingDistance=2.0),
        capsule_collider(0.45, 2.7, center=[0, 1.35, 0]),
        # "Player near": her trigger volume.
        sphere_collider(3.0, center=[0, 1.3, 0], trigger=True),
    ], kids=[
        holder,
        point("doorRay", [0, 1.6, 0]),
        point("checkGround", [0, 0.1, 0]),
        # Blinded: a reddish smart over her eyes.
        obj("MorvaEyeLock", [0, eye_height, 0.5], active=False,
            kids=[haze("Smart", [0, 0, 0], [-90, 0, 0], 0.3, 0.5, [1.0, 0.3, 0.15, 0.45])]),
        obj("MorvaBlindSensor", [0, 1.3, 0], active=False,
            comps=[sphere_collider(1.6, trigger=True)]),
        point("bearTrapSP", [0, 0, -0.8]),
        audio("morvaSounds", [0, eye_height, 0.3], "laugh", min_d=2, max_d=22),
        obj("MorvaSeeTrigger", comps=[sphere_collider(3.5, center=[0, 1.3, 0], trigger=True)]),
    ])


# --- the bed, the hiding places and the window


BED1_HEAD = (17.45, 5.35, 16.9)  # bed 1's pillow end, on the mattress


def bed_clips():
    """Waking in bed 1 and sitting up, three ways. Each starts lying (the end of a day snaps
    the first clip back to its first pose) and ends sitting on the bed's edge, turned to the
    room."""
    lying = ((0, 0.42, 0), (-80, 0, 0))
    sitting = ((-0.55, 1.38, 0.6), (8, -70, 0))

    def make(name, middle):
        keys = [(0, *lying), (3.0, *lying)] + middle + [(10.0, *sitting)]
        kit.add_clip({"name": name, "length": 10.0, "wrap": "once", "curves": [
            {"path": "", "property": "localPosition", "keys": [at(t, p) for t, p, _ in keys]},
            {"path": "", "property": "localRotation", "keys": [at(t, r) for t, _, r in keys]},
        ]})
    # A quiet morning: eyes open, a glance about, sitting up.
    make("PlayerInBed", [(4.5, (0, 0.42, 0), (-68, -28, 0)), (6.0, (0, 0.42, 0), (-62, 22, 0)),
                         (8.2, (0, 1.3, 0.45), (6, 0, 0))])
    # Waking with a start: up at once, looking about fast.
    make("PlayerInBed2", [(3.6, (0, 0.42, 0), (-80, 0, 0)), (4.1, (0, 1.25, 0.3), (-4, 0, 0)),
                          (5.4, (0, 1.28, 0.35), (0, 42, 0)), (6.8, (0, 1.28, 0.35), (2, -52, 0)),
                          (8.0, (0, 1.3, 0.4), (10, 0, 0))])
    # Slow and heavy: a long look at the door before getting up.
    make("PlayerInBed3", [(5.5, (0, 0.42, 0), (-55, -40, 0)), (7.0, (0, 0.5, 0.05), (-30, -45, 0)),
                          (9.0, (0, 1.3, 0.45), (5, -30, 0))])
    return lying


def bed_rigs():
    lying = bed_clips()
    in_bed = obj("playerInBed", BED1_HEAD, [0, 180, 0], kids=[
        obj("playerBedAnim", lying[0], list(lying[1]),
            comps=[kit.animation(["PlayerInBed", "PlayerInBed2", "PlayerInBed3"])],
            kids=[obj("playerInBedCam", comps=[camera(1)])])])
    # Under-bed views, lying on the floor: each camera turns itself to local yaw -90 when
    # it starts, so each holder is turned to make that look out of the bed's open side.
    rigs = [in_bed]
    for i, (x, z, yaw) in enumerate([(17.45, 15.5, 180), (4.15, 2.3, 90), (5.55, 18.25, 0)],
                                    start=1):
        cam = f"bedCam{i}Holder/BedCam{i}"
        rigs.append(obj(f"bedCam{i}Holder", [x, kit.UF + 0.42, z], [0, yaw, 0], active=False,
                        kids=[obj(f"BedCam{i}", rot=[0, -90, 0], comps=[
                            camera(2, near=0.05),
                            comp("CameraFollowExample", RotateJoystick=SWIPE, player=cam,
                                 playerActive=cam, senseHolder="SavedValue")])]))
    # The coffins: lying inside, looking up past the lid's edge toward the way out (north).
    # Hiding turns the camera to local yaw -180, so the rig is turned back by 180 and its
    # pitch (30) reads as looking up.
    for rig, head, (x, y, z) in [("inCoffin", "coffinHead1", (14.0, kit.CEL + 0.5, 14.55)),
                                 ("inCoffinBY", "coffinHead2", (18.0, 0.5, 40.5))]:
        rigs.append(obj(rig, [x, y, z], [30, 180, 0], active=False,
                        kids=[obj(head, rot=[0, -180, 0], comps=[camera(2, near=0.05)])]))
    # The driver's seat: getting in sets the camera's local rotation to zero; the car faces
    # south.
    rigs.append(obj("inCar", [25.8, 1.4, 8.8], [0, 180, 0], active=False, kids=[
        obj("carHead", [0, 0.75, 0], kids=[obj("camInCar", comps=[camera(2, near=0.05)])])]))
    return rigs


def window_cams():
    """Jumping through the kitchen window and back: each camera climbs through and turns
    round, ending where the player is put, looking back at the window."""
    x = 13.75
    inside = (x, EYE, 18.8)
    outside = (x, EYE, 21.6)
    kit.add_clip({"name": "CamInToOut", "length": 2.1, "wrap": "once", "curves": [
        {"path": "", "property": "localPosition", "keys": [
            at(0, inside), at(0.7, (x, 1.7, 19.8)), at(1.3, (x, 1.6, 20.6)),
            at(2.1, outside)]},
        {"path": "", "property": "localRotation", "keys": [
            [0, 5, 0, 0], [0.7, 18, 0, 0], [1.3, 12, 90, 4], [2.1, 0, 180, 0]]}]})
    kit.add_clip({"name": "CamOutToIn", "length": 1.75, "wrap": "once", "curves": [
        {"path": "", "property": "localPosition", "keys": [
            at(0, outside), at(0.6, (x, 1.7, 20.7)), at(1.1, (x, 1.6, 19.6)),
            at(1.75, inside)]},
        {"path": "", "property": "localRotation", "keys": [
            [0, 0, 180, 0], [0.6, 18, 180, 0], [1.1, 12, 270, -4], [1.75, 0, 360, 0]]}]})
    return [
        obj("camIndoor", inside, [5, 0, 0], active=False,
            comps=[camera(2, near=0.05), kit.animation(["CamInToOut"])]),
        obj("camOutdoor", outside, [0, 180, 0], active=False,
            comps=[camera(2, near=0.05), kit.animation(["CamOutToIn"])]),
    ]


# --- the loss scenes and the escape

GENERIC = figure.paths()


def loss_clips():
    p = GENERIC
    # Cellar: she bends over the player lying on the floor and reaches down for the face
    # (its state plays at three times this speed).
    figure.clip("MorvaEnd", 2.1, {
        "spine": {"rot": [at(0, rot("spine")), at(1.2, rot("spine", 55)),
                          at(2.1, rot("spine", 62))]},
        "neck": {"rot": [at(0, rot("neck")), at(1.2, rot("neck", -45)), at(2.1, rot("neck", -50))]},
        "bone": {"pos": [at(0, hip()), at(1.2, hip(-0.25, -0.15)), at(2.1, hip(-0.3, -0.1))]},
        "legL": {"rot": [at(0, rot("legL")), at(1.2, rot("legL", -25)), at(2.1, rot("legL", -28))]},
        "legR": {"rot": [at(0, rot("legR")), at(1.2, rot("legR", 22)), at(2.1, rot("legR", 24))]},
        "armL": {"rot": [at(0, rot("armL")), at(1.2, rot("armL", -55, 0, 14)),
                         at(2.1, rot("armL", -75, 0, 18))]},
        "armR": {"rot": [at(0, rot("armR")), at(1.2, rot("armR", -55, 0, -14)),
                         at(2.1, rot("armR", -75, 0, -18))]},
    }, p)
    # The guillotine: she stoops to peer at the player's face, head on one side...
    figure.clip("MorvaLooking", 2.0, {
        "spine": {"rot": [at(0, rot("spine")), at(1.4, rot("spine", 30)),
                          at(2.0, rot("spine", 32))]},
        "neck": {"rot": [at(0, rot("neck")), at(1.4, rot("neck", -30, 0, 22)),
                         at(2.0, rot("neck", -32, 6, 26))]},
        "armL": {"rot": [at(0, rot("armL")), at(1.4, rot("armL", -25, 0, 10)),
                         at(2.0, rot("armL", -25, 0, 10))]},
        "bone": {"pos": [at(0, hip()), at(1.4, hip(-0.1)), at(2.0, hip(-0.1))]},
    }, p)
    # ...then straightens, reaches up for the rope with her right hand and hauls it down.
    figure.clip("MorvaPullGiljotin", 1.1, {
        "spine": {"rot": [at(0, rot("spine", 32)), at(0.45, rot("spine", -8, -10)),
                          at(0.8, rot("spine", 20, 5)), at(1.1, rot("spine", 18, 5))]},
        "neck": {"rot": [at(0, rot("neck", -32, 6, 26)), at(0.45, rot("neck", -40)),
                         at(1.1, rot("neck", -10))]},
        "armR": {"rot": [at(0, rot("armR")), at(0.45, rot("armR", -165, 0, -8)),
                         at(0.8, rot("armR", -40, 0, -4)), at(1.1, rot("armR", -35))]},
        "armL": {"rot": [at(0, rot("armL", -25, 0, 10)), at(0.45, rot("armL", -150, 0, 8)),
                         at(0.8, rot("armL", -40)), at(1.1, rot("armL", -35))]},
        "bone": {"pos": [at(0, hip(-0.1)), at(0.45, hip(0.03)), at(0.8, hip(-0.08)),
                         at(1.1, hip(-0.06))]},
    }, p)


# How far north of the attic stair head she stands: the attic's floor ends at its north gable
# (z 20), 1.5 m beyond the head, so she waits just inside it.
PUSH_FROM = 1.1
PUSH_STEP, PUSH_REACH = 0.6, 0.8  # how far she creeps in, and where the shove leaves her


def push_clip(cam_path, cam_start):
    """The attic stairs: she watches the player for a long while, laughs, creeps closer and
    shoves; the player's view falls back down the stairs and lands at their foot. The clip
    runs with the scene's own timing (the laugh at 15 s, the landing at 25.5 s)."""
    p = GENERIC
    laugh = [at(15.0 + 0.15 * i, rot("spine", -6 if i % 2 else -2)) for i in range(12)]
    cx, cy, cz = cam_start
    figure.clip("MorvaPush", 27.0, {
        "spine": {"rot": [at(0, rot("spine")), at(7.0, rot("spine", -3)), at(14.8, rot("spine"))]
                  + laugh + [at(17.0, rot("spine")), at(23.4, rot("spine", 8)),
                             at(24.4, rot("spine", 28)), at(27.0, rot("spine", 12))]},
        "neck": {"rot": [at(0, rot("neck")), at(5.0, rot("neck", -10, 0, 18)),
                         at(10.0, rot("neck", -10, 0, -12)), at(14.8, rot("neck", -15)),
                         at(15.6, rot("neck", -45)), at(17.0, rot("neck", -20)),
                         at(24.4, rot("neck", -15)), at(27.0, rot("neck", 10))]},
        "armL": {"rot": [at(0, rot("armL")), at(20.0, rot("armL", -40)),
                         at(23.8, rot("armL", -70, 0, 12)), at(24.4, rot("armL", -95, 0, 14)),
                         at(27.0, rot("armL", -30))]},
        "armR": {"rot": [at(0, rot("armR")), at(20.0, rot("armR", -40)),
                         at(23.8, rot("armR", -70, 0, -12)), at(24.4, rot("armR", -95, 0, -14)),
                         at(27.0, rot("armR", -30))]},
        "body": {"pos": [[0, 0, 0, PUSH_FROM], [17.0, 0, 0, PUSH_FROM],
                         [23.4, 0, 0, PUSH_FROM - PUSH_STEP],
                         [24.4, 0, 0, PUSH_FROM - PUSH_REACH],
                         [27.0, 0, 0, PUSH_FROM - PUSH_REACH]]},
    }, p, extra=[
        (cam_path, "localPosition", [
            at(0, cam_start), at(24.45, cam_start), at(24.75, (cx, cy - 0.3, cz - 0.9)),
            at(25.1, (cx + 0.3, cy - 2.2, cz - 3.4)), at(25.5, (cx + 0.2, cy - 5.8, cz - 5.8)),
            at(27.0, (cx + 0.2, cy - 5.8, cz - 5.8))]),
        (cam_path, "localRotation", [
            [0, 8, 0, 0], [24.45, 8, 0, 0], [24.75, -35, 0, 10], [25.1, -60, 10, 40],
            [25.5, -28, 0, 14], [27.0, -28, 0, 14]]),
    ])


def bear_trap_model(organic=False):
    """A bear trap lying open: a ring plate, its pan, and two toothed jaws lying flat that
    snap up to meet ("JawA", "JawB"; open at local pitch +-88, shut at 0)."""
    metal = ({"color": [0.55, 0.2, 0.18]} if organic
             else {"texture": "rustyMetal", "color": [0.75, 0.7, 0.65]})
    tooth = {"color": [0.85, 0.8, 0.66]} if organic else {"texture": "steelPlate"}

    def jaw(name, pitch, offset):
        kids = [visual("Bar", [0, 0.36, 0], size=[0.72, 0.05, 0.05], **metal),
                visual("SideL", [-0.36, 0.18, 0], size=[0.05, 0.36, 0.05], **metal),
                visual("SideR", [0.36, 0.18, 0], size=[0.05, 0.36, 0.05], **metal)]
        for i in range(3):
            kids.append(visual(f"Tooth{i}", [-0.2 + 0.2 * i + offset, 0.3, 0], "cone",
                               rot=[180, 0, 0], radius=0.035, height=0.1, **tooth))
        return obj(name, [0, 0.05, 0], [pitch, 0, 0], kids=kids)
    parts = [visual("Plate", [0, 0.02, 0], "cylinder", radius=0.4, height=0.04, **metal),
             visual("Pan", [0, 0.05, 0], "cylinder", radius=0.13, height=0.03,
                    **({"color": [0.4, 0.1, 0.1]} if organic else {"texture": "steelPlate"})),
             jaw("JawA", 88, 0.0), jaw("JawB", -88, 0.1),
             # The flat springs either side and the chain to its stake: the shape that says
             # "bear trap" from above, open or shut.
             visual("SpringL", [-0.62, 0.03, 0], size=[0.5, 0.04, 0.12], **metal),
             visual("SpringR", [0.62, 0.03, 0], size=[0.5, 0.04, 0.12], **metal),
             visual("EyeL", [-0.88, 0.04, 0], "cylinder", radius=0.07, height=0.05, **metal),
             visual("EyeR", [0.88, 0.04, 0], "cylinder", radius=0.07, height=0.05, **metal)]
    for i in range(5):
        parts.append(visual(f"Link{i}", [0.08 * (i % 2), 0.02, -0.48 - 0.11 * i],
                            size=[0.05, 0.03, 0.12], rot=[0, 25 * (-1) ** i, 0], **metal))
    parts.append(visual("Stake", [0.05, 0.06, -1.08], "cylinder", radius=0.035, height=0.12,
                        **metal))
    if organic:
        # The living trap: a fleshy lump where the spring should be.
        parts.append(visual("Flesh", [0, 0.06, 0.42], "sphere", radius=0.12,
                            color=[0.6, 0.22, 0.22]))
    return parts


def trap_clips():
    kit.add_clip({"name": "Beartrap", "length": 0.16, "wrap": "once", "curves": [
        {"path": "JawA", "property": "localRotation", "keys": [[0, 88, 0, 0], [0.08, -6, 0, 0],
                                                               [0.16, 0, 0, 0]]},
        {"path": "JawB", "property": "localRotation", "keys": [[0, -88, 0, 0], [0.08, 6, 0, 0],
                                                               [0.16, 0, 0, 0]]}]})
    # The living trap's jaws twitch as if it breathed.
    kit.add_clip({"name": "BeartrapLive", "length": 2.4, "wrap": "loop", "curves": [
        {"path": "JawA", "property": "localRotation",
         "keys": [[0, 88, 0, 0], [0.9, 72, 0, 0], [1.2, 80, 0, 0], [2.4, 88, 0, 0]]},
        {"path": "JawB", "property": "localRotation",
         "keys": [[0, -88, 0, 0], [0.5, -86, 0, 0], [1.3, -70, 0, 0], [2.4, -88, 0, 0]]}]})


def loss_scenes():
    loss_clips()
    out = []
    # Loss 1, the cellar corridor: the player faces her, is struck down, and from the floor
    # sees her bend over him.
    ex, ey, ez = MORVA_END
    out.append(point("MorvaEndPos", MORVA_END, 90))
    out.append(obj("cam1", [ex + 3.6, ey + EYE, ez], [-4, -90, 0], active=False,
                   comps=[camera(2)]))
    out.append(obj("cam2", [ex + 2.1, ey + 0.35, ez], [-62, 90, 0], active=False,
                   comps=[camera(2, near=0.05)]))
    out.append(figure.figure("morvaOverPlayer", [ex + 2.9, ey, ez], -90, active=False, comps=[
        comp("Animator", states=["MorvaEnd"], clips=["MorvaEnd"], defaultState="MorvaEnd")]))
    # Loss 2, the guillotine: the player lies with the neck under the blade, looking up at
    # her beside it.
    gx, gy, gz = 4.0, kit.CEL, 4.0
    out.append(obj("endScene2", [gx, gy, gz], active=False, kids=[
        obj("endScene2Cam", [0, 0.95, 0], [-18, 90, 0], comps=[camera(2, near=0.05)]),
        figure.figure("morvaAnimHolder", [1.9, 0, 0.7], -110, comps=[
            kit.animation(["MorvaLooking", "MorvaPullGiljotin"])]),
    ]))
    # Loss 3, the garage: the player stands before the car; she waits by the driver's door.
    out.append(obj("PlayerendScene3", [28.0, EYE, 2.4], [2, 0, 0], active=False,
                   comps=[camera(2)]))
    out.append(figure.figure("morvaInCar", [24.9, 0, 7.2], 150, active=False, pose={
        "armL": ((-figure.SHOULDER_X, figure.SHOULDER, 0), (-40, 0, -10)),
        "neck": ((0, figure.NECK, 0), (10, -15, 8))}))
    # Loss 4, the top of the attic stairs: she pushes the player down into a trap.
    top = (11.25, kit.ATT, 18.5)
    cam_start = (0, EYE, -0.6)
    push_clip("GameOverCam", cam_start)
    # She stands PUSH_FROM north of the stair head, turned to face the player (her body's own
    # rest pose), and the clip walks her toward the camera; the camera hangs beside her body
    # under `Morva`, so the one clip moves both.
    push = figure.figure("Morva", [0, 0, 0], 0, comps=[kit.animation(["MorvaPush"])], kids=[
        obj("GameOverCam", cam_start, [8, 0, 0], comps=[camera(2, near=0.05)])])
    push["children"][0]["position"] = [0, 0, PUSH_FROM]
    push["children"][0]["rotation"] = [0, 180, 0]
    trap_at = [0, kit.UF - kit.ATT, -5.9]
    out.append(obj("GameOverScene4", top, active=False, kids=[
        push,
        obj("Beartrap", trap_at, active=False, kids=bear_trap_model()),
        obj("BeartrapNM", trap_at, active=False, kids=bear_trap_model(organic=True)),
        audio("vindSound", [0, 3.0, 0], "atticWind", loop=True, play=True, volume=0.7,
              spatial=0.0),
    ]))
    # The car's escape: outside, off the car's way south, looking back at the wall it breaks
    # through and past which it drives off; a lamp over the road shows it.
    at, turn = [21.6, 2.3, -7.8], [4, 44, 0]
    lamp = dict(intensity=1.3, range_=16, color=(0.75, 0.8, 1.0), fitting=False)
    out.append(obj("escapeCam", active=False, kids=[
        obj("escapeCamera", at, turn, comps=[camera(2)]),
        kit.light("escapeLight", [25.0, 4.5, -5.5], **lamp),
        figure.figure("escapeMorva", [27.0, 0, 1.4], 180, pose={
            "armR": ((figure.SHOULDER_X, figure.SHOULDER, 0), (-70, 0, 6)),
            "neck": ((0, figure.NECK, 0), (5, 0, 0))}),
    ]))
    out.append(obj("escapeCamNoMorva", active=False, kids=[
        obj("escapeCameraNoMorva", at, turn, comps=[camera(2)]),
        kit.light("escapeLightNoMorva", [25.0, 4.5, -5.5], **lamp)]))
    return out


# --- templates


def bear_trap(name, organic):
    """A trap a player or Morva steps into: it lies on a thin solid plate (a body that rests
    on the floor and that shots hit) under the volume that catches whoever steps in."""
    clips = ["Beartrap", "BeartrapLive"] if organic else ["Beartrap"]
    return obj(name, tag="beartrap", comps=[
        box_collider([0.82, 0.1, 0.82], center=[0, 0.05, 0]),
        sphere_collider(0.5, center=[0, 0.35, 0], trigger=True),
        kit.body(4.0),
        kit.animation(clips),
    ], kids=bear_trap_model(organic))


def templates():
    return [
        # Where a noise was made: Morva walks to it. Nothing to see or touch.
        {"name": "TempNavObjects", "tag": "noiseobject"},
        # A noise that falls to the floor and tells her once.
        obj("NoiseMaker", comps=[sphere_collider(0.1, trigger=True), kit.body(0.2)]),
        bear_trap("BearTrap", False),
        bear_trap("BearTrapOrganic", True),
        figure.ragdoll("MorvaRagdoll", "knockout"),
        figure.ragdoll("MorvaForceRagdoll", "shot"),
        figure.ragdoll("MorvaFreezedoll", "frozen"),
    ]


def build():
    kit.place("morvaStart", MORVA_START)
    weapon_clips()
    trap_clips()
    return (hubs() + sounds() + [player(), morva()] + bed_rigs() + window_cams()
            + loss_scenes())
