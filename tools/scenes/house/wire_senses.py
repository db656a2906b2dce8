"""Morva's senses: her eye on "MorvaEyes", the sphere cast ahead of her, the volumes around
her and beside the car, and the cell's security camera with its blinking lamp."""
from wiring import path, named, put

# Her eye camera renders nothing; the eye reads its picture at 16:9, so 60° high is about
# 91° across.
EYE_FIELD_OF_VIEW = 60.0
PLAYER_BODY_LAYER = 10


def wire(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    morva = p("MorvaParent")

    eyes = named(objects, "MorvaEyes")
    put(eyes, "Camera", fieldOfView=EYE_FIELD_OF_VIEW)
    put(eyes, "EnemyEye", layerMask=1 << PLAYER_BODY_LAYER, myTransform=p("MorvaEyes"),
        target=p("Main Camera"), morva=morva, playerCrouch=p("PlayerHukarSigButton"))

    put(named(objects, "MorvaParent"), "FoV", radius=1.0)
    put(named(objects, "MorvaSeeTrigger"), "morvaSeePlayerTrigger", morva=morva)
    put(named(objects, "MorvaBlindSensor"), "MorvaCloseSensor", morva=morva,
        morvaEye=p("MorvaEyes"))
    put(named(objects, "morvaStandCarTrigger"), "morvaStandCarTrigger", morva=morva)

    put(named(objects, "kameraSeeTrigger"), "cameraSeeTrigger",
        **{f"noiceObject{i}": p(f"noiceObject{i}") for i in (1, 2, 3, 4)},
        Morva=morva, player=p("HandHolder"), doorTrigger=p("PrisonDoorTrigger"),
        planka1=p("PlankaVind"), planka2=p("PlankaVind2"), planka3=p("PlankaVind3"),
        cameraAlarm=p("Kameralampa"), galler=p("galler"), gallerColliders=p("gallerColliders"),
        prisonDoor=p("prisonDoor"))

    lamp = named(objects, "Kameralampa")
    put(lamp, "camLampBlink", red="camLampRed", grey="camLampGrey", pipljud="camBeep")
    # The bulb shows the lamp's textures as they are; it starts grey, as the lamp does until
    # the camera first sees the player, and so does its glow.
    bulb = next(k for k in lamp["children"] if k["name"] == "Bulb")
    put(bulb, "MeshRenderer", color=[1.0, 1.0, 1.0, 1.0], mainTexture="camLampGrey")
    put(lamp, "Light")["enabled"] = False
