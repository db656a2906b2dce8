"""The capture and the losses hung on the house's objects: playerCaught on the player (the
rigs module put it there with its clip), playerDead on the game controller with the loss
scenes' set-ups, GameOverScene4 on the attic stairs' scene, the ragdolls' fades on Morva's
ragdoll templates and the holder that keeps the game-over scenes across a load."""
import kit
from wiring import named, path, put, set_fields


def _capture(objects, p):
    caught = put(named(objects, "Player"), "playerCaught")
    set_fields(caught, morva=p("MorvaParent"), morvaEye=p("MorvaEyes"), spiderPos=p("Spider"),
         playerEye=p("CameraShakeAnim"), speed=6, joystick=p("JoystickParent"),
         swipe=p("swipe"), duckaKnapp=p("PlayerHukarSigButton"),
         playerHukaKnapp=p("PlayerHukarSigButton"), optionButton=p("optionButton"),
         footstepScriptHolder=p("Main Camera"), player=p("Player"),
         dooropener=p("DoorRayHolder"), seeHolder=p("HandHolder"), removeBar=p("removeBar"),
         trapButton=p("trapButton"), trapBar=p("trapBar"), MainCam=p("Main Camera"),
         soundHolder=p("SoundEffects"), gameController=p("GameController"),
         bedButton1=p("bedButton1"), bedButton2=p("bedButton2"), bedButton3=p("bedButton3"),
         CoffinButton1=p("coffinButton1"), CoffinButton2=p("coffinButton2"),
         CarButton=p("carButton"))
    # What the capture asks of other families, where they have not put it yet.
    controller = named(objects, "GameController")
    put(controller, "InventoryController")
    put(controller, "playerInBeartrap")
    put(named(objects, "PlayerHukarSigButton"), "playerCrawl")


def _losses(objects, p):
    controller = named(objects, "GameController")
    controller["components"].append(kit.comp(
        "playerDead", blackScreenTexture=p("blackScreenTexture"), fadeBlackSpeed=1,
        cam1=p("cam1"), cam2=p("cam2"), endScene2=p("endScene2"),
        PlayerendScene3=p("PlayerendScene3"), player=p("Player"), morva=p("MorvaParent"),
        morvaOverPlayer=p("morvaOverPlayer"), morvaOverPlayerAnim=p("morvaOverPlayer"),
        MorvaEndPos=p("MorvaEndPos"), cellarDoor=p("door3"), gameController=p("GameController"),
        bloodscreenEnd=p("bloodscreenEnd"), gameOverText=p("gameOverText"),
        gameOverTexture=p("gameOverTexture"), soundHolder=p("SoundEffects"),
        musicHolder=p("musicHolder"), musicHolderNM=p("musicHolderNightmare"),
        BGnoiceHolder=p("BGnoiceHolder"), carEngineSound=p("carEngineSound"),
        carEngineStart=p("carEngineStart"), carCrashSound=p("carCrashSound"),
        morvaLaughSound=p("morvaLaughSound"), playerInBed=p("playerInBed"),
        giljoAnimHolder=p("giljotin"), giljoSoundHolder=p("giljoSoundHolder"),
        morvaAnimHolder=p("morvaAnimHolder"), morvaInCar=p("morvaInCar"),
        Motorhuv=p("MotorhuvCar"), Car=p("Car"), carReverseSound=p("carReverseSound"),
        carForwardSound=p("carForwardSound"), carSensors=p("carSensors"),
        carBumper=p("CarBumper"), CarStartPos=p("CarStartPos"),
        GameOverScene4=p("GameOverScene4")))
    named(objects, "GameOverScene4").setdefault("components", []).append(kit.comp(
        "GameOverScene4", AdsController=p("GameController"), Morva="GameOverScene4/Morva",
        vindSound=p("vindSound"), smack="thudHeavy", MorvaSound="laugh",
        playerLand="playerLand", blackScreenTexture=p("blackScreenTexture"),
        gameOverText=p("gameOverText"), gameOverTexture=p("gameOverTexture"),
        Beartrap=p("Beartrap"), BeartrapNM=p("BeartrapNM")))
    objects.append(kit.obj("GameOverScenes", comps=[kit.comp("gameOverScenes")]))


# Which fade each ragdoll carries: a shot's ragdoll starts the longer countdown.
RAGDOLL_FADES = {"MorvaRagdoll": "RagdollFade", "MorvaFreezedoll": "RagdollFade",
                 "MorvaForceRagdoll": "RagdollShotFade"}


def _ragdoll_fade(template, fade):
    at = "@" + template["name"] + "/ragdollTexture"
    # The game controller is looked up when the copy starts: a template names no scene object.
    template.setdefault("components", []).append(kit.comp(
        fade, ragdollFade=False,
        shader1="Standard", shader2="Legacy Shaders/Transparent/VertexLit", rend=at,
        ragdollTexture=at, leg1Texture=at + "/leg1Texture", leg2Texture=at + "/leg2Texture",
        Hair=at + "/head/Hair", Eyes=at + "/head/Eyes", Tand=at + "/head/Tand",
        Bat=at + "/RightArm/Bat", fadeStartTime=20, timerCount=5, checkFadeEarly=True))


def wire(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    _capture(objects, p)
    _losses(objects, p)


def wire_templates(templates):
    for template in templates:
        fade = RAGDOLL_FADES.get(template["name"])
        if fade:
            _ragdoll_fade(template, fade)
