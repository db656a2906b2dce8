"""The player's own settings for the house's screen: the larger HUD, the thumb's controls on
the other side for the stick on the right, the caption line of the sounds that matter to
play, and the house's own night (no fog until the morning's choice, its ambient light), whose
light the player's brightness scales."""
import kit
from ui import BONE, rect, text
from wiring import named, path, put

# What changes sides with the stick: the look pad and every button the right thumb works.
MIRRORED = ["swipe", "CrouchButtonParent", "pickUpButton", "dropButtonHolder", "openDoorButton",
            "hitDoorButton", "AllBedButtons", "coffinButton1", "coffinButton2", "carButton",
            "carControls", "brunnsvevButton", "trapButton", "remoteAndSprayButtonParent",
            "shootButtonHolder", "arrowButton", "fillFuelButton", "placeObjectButton"]


def _caption_line():
    """Low in the middle, above the thumbs' reach, empty until a sound is captioned."""
    return kit.obj("captionLine", comps=[rect((0.5, 0), (0.5, 0), (0, 150), (900, 50)),
                                         text("", 30, BONE)])


def wire(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    canvas = named(objects, "UI")
    put(canvas, "HudSize")
    put(canvas, "HandedLayout", mirrored=[p(name) for name in MIRRORED])
    canvas.setdefault("children", []).append(_caption_line())
    put(canvas, "SoundCaptions", line=p("captionLine"))
    put(named(objects, "GameController"), "sceneLook")
