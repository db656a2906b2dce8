"""The mornings: the day controller on GameController with everything a morning shows, hides and
wakes, the three small item placers beside it, the title sound on the bed's sound holder,
Morva's eye, and the five-second messages (the extra day and Morva's gone texts)."""

import kit
from wiring import add, path

GONE_TEXTS = ["morvaGoneNormalText1", "morvaGoneEasyText1", "morvaGoneHardText1",
              "morvaGoneExtremeText1", "morvaGoneNormalShotText", "morvaGoneEasyShotText",
              "morvaGoneHardShotText", "morvaGoneExtremeShotText", "playerGetExtraDay"]
GROUP_SIZES = [7, 5, 6, 7, 7]


def placement_name(group, member):
    return f"OP{group}" if member == 1 else f"OP{group}_{member}"


def day_controller(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    titles = {}
    for day in ["day1", "day2", "day3", "day4", "day5", "day5LastDay", "day6"]:
        titles[day] = p(day)
        titles[day + "Text"] = p(day + "Text")
    groups = {placement_name(g + 1, m + 1): p(placement_name(g + 1, m + 1))
              for g, size in enumerate(GROUP_SIZES) for m in range(size)}
    return kit.comp(
        "startNewDay",
        fadeBlackSpeed=1.0, fadeTextSpeed=1.0,
        blackScreenTexture=p("blackScreenTexture"),
        bloodscreenImage=p("bloodscreenImage"), bloodscreen=p("bloodscreen"),
        bloodOnBed=p("bloodOnBed"), bloodscreenDay4=p("bloodscreenDay4"),
        **titles,
        animationHolder=p("playerBedAnim"), playerInBed=p("playerInBed"), Player="Player",
        playerCam=p("Main Camera"), clipPlaneHolder=p("Main Camera"),
        playerHead=p("CameraShakeAnim"),
        joystick=p("JoystickParent"), joystickTexture=p("joystickTexture"),
        joystickRingTexture=p("joystickRingTexture"), crouchButton=p("CrouchButtonParent"),
        optionButton=p("optionButton"), allBedButtons=p("AllBedButtons"),
        mittPrick=p("mittPrick"),
        Morva="MorvaParent", MorvaEye=p("MorvaEyes"), MorvaEyeColor=p("MorvaEyes"),
        doorRoom1=p("door2"), doorRoom2=p("door1"),
        gameController="GameController", soundHolder="BedSoundHolder",
        soundHolder2="HouseAmbience", musicHolder="musicHolder",
        musicHolderNightmare="musicHolderNightmare", kliverUrBedLjud="kliverUrBedLjud",
        haveToLeaveText=p("haveToLeaveText"), KnarrandeGolv="KnarrandeGolv",
        KnarrandeGolvExtreme="KnarrandeGolvExtreme", savedValue="SavedValue",
        bloodHanging=p("bloodHanging"), rats=p("rats"), MorvaMessage=p("MorvaMessage"),
        **groups,
        tavla=p("tavla"), tavelbitar="tavelbitar",
        tavelBitPlace1=p("tavelBitPlace1"), tavelBitPlace2=p("tavelBitPlace2"),
        tavelBitPlace3=p("tavelBitPlace3"), playerGetExtraDay=p("playerGetExtraDay"),
        Teddy="@Teddy", TeddyPos=p("TeddyPos"))


def placers(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    return [
        kit.comp("RandomKeyPlace", **{f"keyPlace{i}": p(f"keyPlace{i}") for i in (1, 2, 3)}),
        kit.comp("RandomKofotPlace",
                 **{f"kofotPlace{i}": p(f"kofotPlace{i}") for i in (1, 2, 3)}),
        kit.comp("RandomDunkPlace",
                 **{f"dunkPlace{i}": p(f"dunkPlace{i}") for i in (1, 2, 3, 4)}),
    ]


def wire(objects):
    add(objects, "GameController", day_controller(objects))
    for placer in placers(objects):
        add(objects, "GameController", placer)
    add(objects, "BedSoundHolder", kit.comp("SoundEffectsPlayerInBed", startText="titleSting"))
    add(objects, "MorvaEyes", kit.comp("EnemyEye", seeRange=200.0))
    slider, _ = kit.find(objects, "SensitivitySlider")
    for c in slider["components"]:
        if c["type"] == "SensitivitySlider":
            c["fields"]["startsAtLookSpeed"] = True
    for name in GONE_TEXTS:
        holder = path(objects, name)
        add(objects, name, kit.comp("MorvaGoneText", text=holder + "/Message"))
