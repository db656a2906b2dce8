"""The car's ending hung on the house's objects: theEndCarEscape on both escape cameras (the
one with Morva left standing in the broken wall, and the practice one without her). Whichever
the car's escape switches on shows the end title after `time` seconds and goes back to the
menu `time2` seconds later."""
import kit
from wiring import path, put

ESCAPE_CAMERAS = ["escapeCam", "escapeCamNoMorva"]
TITLE_AFTER = 4.0
MENU_AFTER_TITLE = 5.0


def wire(objects):
    # The hunt music is told that she is left behind; it fades itself out.
    put(kit.find(objects, "MorvaHuntMusicHolder")[0], "fadeUpDownMorvaHunt")
    for name in ESCAPE_CAMERAS:
        camera, _ = kit.find(objects, name)
        camera.setdefault("components", []).append(kit.comp(
            "theEndCarEscape", GameController=path(objects, "GameController"),
            theEndText=path(objects, "theEndText"), time=TITLE_AFTER, time2=MENU_AFTER_TITLE,
            MorvaHuntMusicHolder=path(objects, "MorvaHuntMusicHolder")))
