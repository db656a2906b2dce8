"""The house's night outside and its nightmare looks hung on their objects: the night ambience
that rises at the start and falls indoors, the crickets, the forest heard for a while after
the first step into the backyard, the volumes at the back door and the kitchen window that
cross-fade the house and the yard, the cellar stairs' two ends, the landing under the attic's
rotten boards, and the nightmare
textures of the wallpaper, bed 1's sheet and the kitchen table's cloth."""
import kit
from wiring import named, path, put

NIGHTMARE_WALLPAPER = "wallpaperNightmare"
NIGHTMARE_LINEN = "linenBloody"
FOREST_VOLUME = 0.6


def _source(obj):
    return next(c for c in obj["components"] if c["type"] == "AudioSource")


def wire_night(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    put(named(objects, "NightSound"), "FadeNightSound", nightSound="nightAmbience")
    crickets = named(objects, "Crickets")
    # Silent until the crickets' own fade brings them in.
    _source(crickets)["fields"]["volume"] = 0.0
    put(crickets, "fadecrickers")
    # Switched on by its volume in the backyard, it plays from the start each time.
    forest = named(objects, "ForestSound")
    forest["active"] = False
    _source(forest)["fields"]["volume"] = FOREST_VOLUME
    for door in ("BackDoor", "Window"):
        put(named(objects, f"TriggerNightSoundHigh{door}"), "TriggerNightSoundHigh",
            nightSoundHolder=p("NightSound"))
        put(named(objects, f"TriggerNightSoundLow{door}"), "TriggerNightSoundLow",
            nightSoundHolder=p("NightSound"))
    put(named(objects, "triggerForestSound"), "triggerForestSound", soundHolder=p("ForestSound"))


def wire_crossings(objects):
    """Out of the back door or the window the house gives way to the yard; the volumes just
    inside them (the night's low volumes) give the house back."""
    p = lambda name: path(objects, name)  # noqa: E731
    for door in ("BackDoor", "Window"):
        put(named(objects, f"fadeBGsounds{door}"), "fadeBGsounds", Sound1=p("HouseAmbience"),
            Sound2=p("YardAmbience"))
        put(named(objects, f"TriggerNightSoundLow{door}"), "fadeBGsounds",
            Sound1=p("YardAmbience"), Sound2=p("HouseAmbience"))


def wire_cellar_and_landing(objects):
    """The cellar stairs are crossed at both ends: at their foot the house gives way to the
    cellar, at their head the cellar gives the house back, whichever way he goes. Dropping
    through the attic's rotten boards into the corridor brings the house back and sounds the
    landing."""
    p = lambda name: path(objects, name)  # noqa: E731
    put(named(objects, "fadeBGsoundsCellar"), "fadeBGsounds", Sound1=p("HouseAmbience"),
        Sound2=p("CellarAmbience"))
    stairs = kit.find(objects, "fadeBGsoundsCellar")[1][-2]
    head = kit.trigger_between("fadeBGsoundsCellarTop", 16.6, 18.9, -1.5, 2.5, 2.6, 3.6)
    put(head, "fadeBGsounds", Sound1=p("CellarAmbience"), Sound2=p("HouseAmbience"))
    stairs.setdefault("children", []).append(head)
    put(named(objects, "playerLandBR"), "fadeBGsoundsBR", Sound1=p("YardAmbience"),
        Sound2=p("HouseAmbience"), landSoundTrigger=p("playerLandBR"))


def wire_generator(objects):
    """The generator is quiet until the boiler room's lever is thrown: the lever's clip starts
    it, and a clip's events reach only the lever's own object, so the lever carries the
    generator's sound."""
    lever = named(objects, "spak")
    lever["components"].append(kit.comp(
        "AudioSource", clip="generatorRun", loop=True, playOnAwake=False, volume=0.5,
        spatialBlend=1.0, minDistance=1.5, maxDistance=12.0))
    put(lever, "generatorSound", generatorStart="generatorStart", generatorRun="generatorRun")
    named(objects, "Generator")["active"] = False


def wire_nightmare(objects):
    for obj, _ in kit.walk(objects):
        for c in obj.get("components", []):
            if c["type"] != "MeshRenderer":
                continue
            fields = c.get("fields", {})
            first, second = fields.get("mainTexture", ""), fields.get("mainTexture2", "")
            if first.startswith("wallpaper") and first != NIGHTMARE_WALLPAPER:
                put(obj, "changeTextureNightmare", normalTexture=first,
                    nightmareTexture=NIGHTMARE_WALLPAPER)
            if second.startswith("wallpaper") and second != NIGHTMARE_WALLPAPER:
                put(obj, "changeTextureNightmareSecond", normalTexture=second,
                    nightmareTexture=NIGHTMARE_WALLPAPER)
    mattress = kit.find(objects, "BedSR1")[1][-1]
    sheet = next(k for k in mattress["children"] if k["name"] == "Mattress")
    put(sheet, "changeTextureNightmare", normalTexture="linenWhite",
        nightmareTexture=NIGHTMARE_LINEN)
    table = kit.find(objects, "KitchenTable")[1][-1]
    top = next(k for k in table["children"] if k["name"] == "Top")
    put(top, "changeTextureNightmareSecond", normalTexture="linenWhite",
        nightmareTexture=NIGHTMARE_LINEN)


def wire(objects):
    wire_night(objects)
    wire_crossings(objects)
    wire_cellar_and_landing(objects)
    wire_generator(objects)
    wire_nightmare(objects)
