"""The exit door hung on the house's objects: CheckExitDoor on the game controller, with the
door's extra locks, the places of the code note and the battery, and what the way out stops."""
import kit
from wiring import inside, path, put


def wire(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    fields = {name: p(name) for name in ("extraLock", "extraLockHard", "extraLockExtreme")}
    fields.update({f"padlockCodePL{i}": p(f"padlockCodePL{i}") for i in range(1, 6)})
    fields.update({f"battery{i}": p(f"battery{i}") for i in range(1, 6)})
    fields.update({
        "blackScreenTexture": p("blackScreenTexture"),
        "Morva": p("MorvaParent"),
        "MorvaSkin": inside(objects, "MorvaParent", "MorvaSkin"),
        "MorvaBone": inside(objects, "MorvaParent", "MorvaBone"),
        "player": p("Player"),
        "swipe": p("swipe"),
        "joystick": p("JoystickParent"),
        # The parent: it is what the morning and the in-game menu show and hide.
        "crouchButton": p("CrouchButtonParent"),
        "trapButton": p("trapButton"),
        "trapBar": p("trapBar"),
        "removeBar": p("removeBar"),
        "footstepScriptHolder": p("Main Camera"),
        "dooropener": p("DoorRayHolder"),
        "seeHolder": p("HandHolder"),
        "soundHolder": p("SoundEffects"),
        "CantopenDoorYetText": p("CantopenDoorYetText"),
        "gameController": p("GameController"),
    })
    controller = kit.find(objects, "GameController")[0]
    controller.setdefault("components", []).append(kit.comp("CheckExitDoor", **fields))
    # The hubs the way out sets flags on, where their families have not put them yet.
    put(kit.find(objects, "DoorRayHolder")[0], "openDoors")
    put(kit.find(objects, "HandHolder")[0], "PickUp")
