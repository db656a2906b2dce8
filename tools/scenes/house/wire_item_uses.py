"""The devices that take items by standing at them or by a button of their own, hung on the
house's objects: the painting's frame, the cradle, the remote and its small door, the well's
crank, the plank over the attic hole, and the spider's and the crow's plates."""
import kit
from wiring import at, inside, path


def _hang(objects, path, type_, **fields):
    """Puts a behaviour on the object at `path`."""
    target = at(objects, path)
    target.setdefault("components", []).append(kit.comp(type_, **fields))
    return target


def _painting(objects, p):
    hand = p("HandHolder")
    fields = {f"tb{i}Ram": p(f"tb{i}Ram") for i in range(1, 5)}
    fields.update({f"tb{i}Hand": f"{hand}/tb{i}" for i in range(1, 5)})
    _hang(objects, p("tavelbitTrigger"), "tavelbitTrigger", gameController=p("GameController"),
          dropObjectButton=p("dropObjectButton"), mittenRing=p("mittenRing"),
          soundHolder=p("SoundEffects"), **fields)


def _cradle(objects, p):
    # The fade works on the dropped copy it finds; the template's body is the look it fades.
    _hang(objects, p("teddyInVagga"), "teddyInVagga", kelmira=p("kelmira"),
          teddyTexture="@Teddy/Body", rend="@Teddy/Body", gameController=p("GameController"),
          morva=p("MorvaParent"), MorvaStartPos=p("MorvaStartPos"))


def _remote(objects, p):
    lock = p("RemoteLock")
    _hang(objects, p("remoteButton"), "UseRemote", btn1=p("remoteButton"),
          doorLock=f"{lock}/RemoteLockTrigger", lamp=f"{lock}/lamp",
          doorLockCollider=f"{lock}/doorLockClosed", lockSound=f"{lock}/lockSound",
          door=p("door5"), doorLockOpen=f"{lock}/doorLockOpen",
          doorLockClosed=f"{lock}/doorLockClosed", soundHolder=p("SoundEffects"),
          needToGetCloserText=p("needToGetCloserText"),
          remoteTextHolder=f"{lock}/remoteTextHolder")
    _hang(objects, f"{lock}/RemoteLockTrigger", "remoteLocktrigger")
    _hang(objects, f"{lock}/remoteTextHolder", "remoteTextScript",
          needToGetCloserText=p("needToGetCloserText"))
    # The lock's click sounds the moment the lock is shown open.
    sound = at(objects, f"{lock}/lockSound")
    for c in sound["components"]:
        if c["type"] == "AudioSource":
            c["fields"]["playOnAwake"] = True


def _well(objects, p):
    well = "Backyard/Well"
    holder = f"{well}/BrunnsvevsHolder"
    sound = f"{holder}/brunnsLjud"
    button = p("brunnsvevButton")
    _hang(objects, holder, "playerVevar", layerMask=256, brunnsVevButton=button,
          doorRay=inside(objects, "DoorRayHolder", "doorRay"), rope=f"{well}/rope",
          winch=f"{well}/winch", brunnsLjud=sound)
    _hang(objects, sound, "vevarBrunnLjud", audioSource=sound, vevLjud="wellWinch")
    _hang(objects, button, "vevaBrunnsVev", brunnsVevScriptHolder=holder, brunnsLjud=sound)
    _hang(objects, f"{well}/stopRopeTrigger", "stopRopeTrigger", vevaHolder=holder,
          vev=f"{well}/brunnsvevInPlace", vevButton=button, brunnsLjud=sound)


def _plank_hole(objects, p):
    _hang(objects, p("placePlankTrigger"), "placePlanka", gameController=p("GameController"),
          highlightPlanka=p("highlightPlanka"), PlaceButton=p("placeObjectButton"),
          text=p("MaybeUsePlanksText"))
    _hang(objects, p("plankaHitSpot"), "plankaHitSpot")


def _creature_props(objects, p):
    _hang(objects, p("spiderFoodTrigger"), "spiderFoodTrigger",
          Spider=inside(objects, "spiderParent", "Spider"))
    plate = _hang(objects, p("crowArrowShotEat"), "crowArrowShotEat", crowShootLjud="crowShot")
    plate["components"].append(kit.comp("AudioSource", loop=False, playOnAwake=False,
                                        spatialBlend=1.0, minDistance=1.0, maxDistance=20.0))


def wire(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    _painting(objects, p)
    _cradle(objects, p)
    _remote(objects, p)
    _well(objects, p)
    _plank_hole(objects, p)
    _creature_props(objects, p)
