"""The house's screen: the touch controls, the hints and item names, the overlays and the
titles of the days, all under the one canvas "UI".

Laid out for a phone held in landscape on a 1280 x 720 reference canvas that keeps its
height (a wider phone only moves the two edges apart): the movement stick lower left (it
places itself), the look pad over the right part of the screen, the buttons lower right and
along the right edge, hints centred above the middle, an item's name under the centre dot.

Children draw in order, so the look pad comes first (every button lies over it), then the
controls, the texts, the overlays, the black screen, the titles that show over the black,
and the in-game menu on top of everything. Nothing but a control takes a touch: every
overlay, title and text leaves the touch to what lies beneath.

Most controls start hidden; the day's start shows them. Active at load: the black screen
(fully black), the look pad, and the parents of the hide buttons, the drop button, the fire
buttons, the spray and remote buttons and the driving buttons (their children hidden).
"""
import kit
from kit import comp, obj

# Colours of the screen: old bone for labels, dried blood for titles, a dark wooden plate.
BONE = [0.93, 0.89, 0.8, 1]
HINT = [0.96, 0.93, 0.86, 1]
PLATE = [0.17, 0.13, 0.11, 0.82]
PLATE_LIGHT = [1, 1, 1, 0.9]

MENU_CONTROLS = dict(optionMenu="UI/optionMenu", optionButton="UI/optionButton",
                     joystick="UI/JoystickParent", crouchButton="UI/CrouchButtonParent",
                     bedButtons="UI/AllBedButtons", carControls="UI/carControls",
                     diffButtons="UI/diffButtons", soundHolder="HouseAmbience")

# What the player is told when the item a lock or a socket needs is not in the hand, in the
# order the inventory hides them.
HINTS = [
    ("NeedhangLockKeyText", "You need a key for this padlock."),
    ("NeedhammerText", "You need a hammer for this."),
    ("NeedsafeKeyText", "The safe is locked. You need its key."),
    ("NeedAvbitarTongText", "You need cutting pliers for this."),
    ("NeedHusnyckelText", "The door is locked. You need the house key."),
    ("NeedpadlockCodeText", "A code lock. You need to find the code."),
    ("NeedCrossbowText", "A dart is no use without the crossbow."),
    ("CantopenDoorYetText", "You cannot open this door yet."),
    ("NeedweaponKeyText", "The gun cabinet is locked. You need its key."),
    ("NeedscrewdriverText", "The screws are tight. You need a screwdriver."),
    ("NeedbatteryText", "It needs a battery."),
    ("missinTavelbitarText", "Pieces of this painting are missing."),
    ("NeedplayhouseKeyText", "The playhouse is locked. You need its key."),
    ("cutThingsHereText", "Something could be cut here."),
    ("SomethingMissingHereText", "Something is missing here."),
    ("somethingInsideMelonText", "Something is hidden inside the melon."),
    ("NeedWinchhandleText", "The well has no crank handle."),
    ("NeedFindSwitchText", "There is no power. Find the switch."),
    ("NeedShotgunText", "Shells are no use without the shotgun."),
    ("ShotgunLoadedText", "The shotgun is already loaded."),
    ("NeedcarKeyText", "You need the car key."),
    ("NeedCarBatteryText", "The car needs a battery."),
    ("NeedGasolineText", "The tank is empty. You need petrol."),
    ("NeedEnginePartText", "A part of the engine is missing."),
    ("NeedWrenchText", "You need a wrench for these bolts."),
    ("NeedSparkPlugText", "The engine needs a spark plug."),
    ("emptyPlateText", "An empty plate. Something hungry might come for meat."),
    ("NeedSpecialKeyText", "A strange lock. No ordinary key fits it."),
    ("NeedRemoteControlText", "This lock opens with a remote control."),
    ("MaybePutSomethingHereText", "Maybe something belongs here."),
    ("MaybeUsePlanksText", "Maybe a plank would get you across."),
]

# The name shown while the player looks at an item, in the inventory's order.
NAMES = [
    ("hangLockKeyText", "Padlock key"),
    ("hammerText", "Hammer"),
    ("safeKeyText", "Safe key"),
    ("AvbitarTongText", "Cutting pliers"),
    ("HusnyckelText", "House key"),
    ("padlockCodeText", "Note with a code"),
    ("CrossbowText", "Crossbow"),
    ("TranquilizerDartText", "Tranquilizer dart"),
    ("weaponKeyText", "Gun cabinet key"),
    ("screwdriverText", "Screwdriver"),
    ("plankText", "Plank"),
    ("batteryText", "Battery"),
    ("tavelbitText", "Piece of a painting"),
    ("playhouseKeyText", "Playhouse key"),
    ("melonText", "Melon"),
    ("teddyText", "Teddy bear"),
    ("cogwheelText", "Cogwheel"),
    ("winchhandleText", "Crank handle"),
    ("PartOfShotgunText", "Part of a shotgun"),
    ("ShotgunText", "Shotgun"),
    ("AmmoText", "Shotgun shells"),
    ("carKeyText", "Car key"),
    ("EnginePartText", "Engine part"),
    ("SparkPlugText", "Spark plug"),
    ("GasolineCanText", "Petrol can"),
    ("CarBatteryText", "Car battery"),
    ("WrenchText", "Wrench"),
    ("MeatText", "Piece of meat"),
    ("specialKeyText", "Strange key"),
    ("bookText", "Old book"),
    ("peppersprayText", "Pepper spray"),
    ("RemoteControlText", "Remote control"),
    ("BirdSeedText", "Bird seed"),
    ("emptyBowlText", "An empty bird bowl."),
    ("freezeTrapText", "Freeze trap"),
]

# Hints of the doors, the car and the remote; each has a 3-second timer of its own.
OTHER_TEXTS = [
    ("needCarkeyText", "The boot is locked. You need the car key."),
    ("garageportLockedText", "The garage door is locked."),
    ("needToGetCloserText", "You need to get closer to use the remote."),
    ("canNotStartCarText", "The car will not start. Something is still missing."),
    ("shouldOpenDoorFirstText", "You should open the garage door first."),
    ("sprayEmptyText", "The pepper spray is empty."),
]

# Shown for a while when Morva is knocked out, by difficulty and by weapon.
GONE_TEXTS = [
    ("morvaGoneNormalText1", "Morva is gone... for now."),
    ("morvaGoneEasyText1", "Morva is gone. She will stay away a long while."),
    ("morvaGoneHardText1", "Morva is gone... but not for long."),
    ("morvaGoneExtremeText1", "Morva is gone. She will be back any moment."),
    ("morvaGoneNormalShotText", "You shot Morva. She is gone... for now."),
    ("morvaGoneEasyShotText", "You shot Morva. She will stay away a long while."),
    ("morvaGoneHardShotText", "You shot Morva. She will not stay down long."),
    ("morvaGoneExtremeShotText", "You shot Morva. She will be back any moment."),
]

# The mornings' titles: (title object, title image, sprite).
DAY_TITLES = [
    ("day1Text", "day1", "titleDay1"),
    ("day2Text", "day2", "titleDay2"),
    ("day3Text", "day3", "titleDay3"),
    ("day4Text", "day4", "titleDay4"),
    ("day5Text", "day5", "titleDay5"),
    ("day5LastDayText", "day5LastDay", "titleLastDay"),
    ("day6Text", "day6", "titleDay6"),
]


def rect(anchor_min, anchor_max=None, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    anchor_max = anchor_min if anchor_max is None else anchor_max
    return comp("RectTransform", anchorMin=[*anchor_min, 0], anchorMax=[*anchor_max, 0],
                anchoredPosition=[*pos, 0], sizeDelta=[*size, 0], pivot=[*pivot, 0])


def full():
    """A rect that covers its parent."""
    return rect((0, 0), (1, 1))


def image(color, sprite=None, *, touch=False, enabled=None, fill=None, origin=None):
    f = {"color": list(color), "raycastTarget": touch}
    if sprite:
        f["sprite"] = sprite
    if fill is not None:
        f["fillAmount"] = fill
    if origin:
        f["fillOrigin"] = origin
    return comp("Image", enabled=enabled, **f)


def text(words, size, color=BONE, align="MiddleCenter"):
    return comp("Text", text=words, fontSize=size, color=list(color), alignment=align)


def panel(name, anchor, pos, size, *, active=None, comps=(), kids=()):
    """An empty rect: a parent that only groups and places."""
    return obj(name, active=active, comps=[rect(anchor, anchor, pos, size)] + list(comps),
               kids=kids)


def round_button(name, label, anchor, pos, diameter, *, active=False, behaviours=(), kids=(),
                 sprite="uiRoundButton"):
    """A round plate with its label: the thumb's buttons."""
    label_kids = []
    if label:
        label_kids.append(obj("Label", comps=[full(), text(label, 26 if len(label) < 7 else 21)]))
    return obj(name, active=active,
               comps=[rect(anchor, anchor, pos, (diameter, diameter)),
                      image(PLATE_LIGHT, sprite, touch=True), comp("Button")] + list(behaviours),
               kids=label_kids + list(kids))


def icon_button(name, sprite, anchor, pos, diameter, *, active=False, icon_name="Icon"):
    """A round plate whose label is a sprite of its own child, for the buttons whose label
    changes (hide / leave, crouch / stand): their behaviour swaps the child's sprite."""
    return obj(name, active=active,
               comps=[rect(anchor, anchor, pos, (diameter, diameter)),
                      image(PLATE_LIGHT, "uiRoundButton", touch=True), comp("Button")],
               kids=[obj(icon_name, comps=[rect((0.12, 0.37), (0.88, 0.63)),
                                           image(PLATE_LIGHT, sprite)])])


def plate_button(name, label, pos, size, behaviour):
    """A wide plate of the in-game menu."""
    return obj(name, comps=[rect((0.5, 0.5), (0.5, 0.5), pos, size),
                            image([0.22, 0.17, 0.14, 0.95], "buttonPlate", touch=True),
                            comp("Button"), behaviour],
               kids=[obj("Label", comps=[full(), text(label, 40)])])


def bar(name, fill_name, pos, label, *, active=False, color=(0.62, 0.08, 0.05, 1)):
    """A meter: a dark frame with a fill growing from the left (fill 0 at load)."""
    return obj(name, active=active,
               comps=[rect((0.5, 0), (0.5, 0), pos, (460, 34)),
                      image([0.05, 0.04, 0.04, 0.85], "uiBarFrame")],
               kids=[obj(fill_name, comps=[rect((0, 0), (1, 1), (0, 0), (-12, -12)),
                                           image(color, None, fill=0.0, origin="Left")]),
                     obj("Caption", comps=[rect((0, 1), (1, 1), (0, 24), (0, 36)),
                                           text(label, 26)])])


def caption(name, words, *, anchor=(0.5, 0.5), pos=(0, 200), size=(800, 84), font=36,
            color=HINT, active=False, band=True):
    """A line of text on a faint dark band, hidden until someone shows it."""
    parts = [rect(anchor, anchor, pos, size)]
    if band:
        parts.append(image([0, 0, 0, 0.45], "uiTextBand"))
    parts.append(text(words, font, color))
    return obj(name, active=active, comps=parts)


def hint(name, words):
    return caption(name, words)


def item_name(name, words):
    return caption(name, words, pos=(0, 78), size=(480, 58), font=30, color=BONE)


def gone_text(name, words):
    """A timed message: the holder keeps its timer running while the message itself starts
    hidden, so showing it is switching on the "Message" child."""
    return obj(name, comps=[rect((0.5, 1), (0.5, 1), (0, -112), (860, 84))],
               kids=[obj("Message", active=False,
                         comps=[full(), image([0, 0, 0, 0.5], "uiTextBand"),
                                text(words, 36, HINT)])])


def overlay(name, sprite, color, *, active=None):
    return obj(name, active=active, comps=[full(), image(color, sprite)])


def blood(name, sprite, color, *, active=None):
    """Blood running down from the top edge of the screen: the sprite's line of smeared
    ink sits just under the edge and its drips reach about halfway down."""
    return obj(name, active=active,
               comps=[rect((-0.12, 0.52), (1.12, 1.42)), image(color, sprite)])


def controls():
    right = (1, 0)
    stick = obj("JoystickParent", active=False, kids=[
        obj("joystickRingTexture",
            comps=[comp("ScreenTexture", sprite="joystickRing", color=[0.5, 0.5, 0.5, 0.35],
                        pixelInset=[0, 0, 0, 0])]),
        obj("joystickTexture",
            comps=[comp("ScreenTexture", sprite="joystickKnob", color=[0.5, 0.5, 0.5, 0.22],
                        pixelInset=[0, 0, 0, 0]),
                   comp("Joystick", gui="UI/JoystickParent/joystickTexture",
                        joystickRing="UI/JoystickParent/joystickRingTexture")]),
    ])
    # The look pad: everything right of the stick's reach. Invisible; a finger dragged on it
    # turns the head.
    swipe = obj("swipe", comps=[rect((0.36, 0), (1, 1)), image([1, 1, 1, 0], touch=True),
                                comp("DragPad", horizontalAxisName="Horizontal",
                                     verticalAxisName="Vertical")])
    crouch = obj("CrouchButtonParent", active=False,
                 comps=[rect(right, right, (-96, 92), (132, 132))],
                 kids=[obj("PlayerHukarSigButton",
                           comps=[full(), image(PLATE_LIGHT, "uiRoundButton", touch=True),
                                  comp("Button")],
                           kids=[obj("Icon", comps=[rect((0.12, 0.37), (0.88, 0.63)),
                                                    image(PLATE_LIGHT, "crouchSpriteStanding")])])])
    option = round_button("optionButton", "II", (1, 1), (-66, -62), 96,
                          behaviours=[comp("clickOptionButtonIG", btn1="UI/optionButton",
                                           **MENU_CONTROLS)])
    dot = obj("mittPrick", active=False, comps=[rect((0.5, 0.5), (0.5, 0.5), (0, 0), (9, 9)),
                                                image([0.95, 0.93, 0.88, 0.8], "uiDot")])
    ring = obj("mittenRing", active=False,
               comps=[rect((0.5, 0.5), (0.5, 0.5), (0, 0), (58, 58)),
                      image([0.95, 0.9, 0.75, 0.85], "uiRing")])
    # The thumb's cluster, lower right: the pick-up button where the thumb rests, the door
    # button beside it, the fire buttons above (one weapon is held at a time, so they share
    # a place), context buttons further in.
    weapon = (-330, 300)
    out = [
        swipe, stick, dot, ring, crouch,
        round_button("pickUpButton", "TAKE", right, (-158, 262), 172),
        obj("dropButtonHolder", comps=[rect(right, right, (-290, 455), (110, 110))],
            kids=[round_button("dropObjectButton", "DROP", (0.5, 0.5), (0, 0), 110)]),
        round_button("openDoorButton", "OPEN", right, (-332, 118), 150),
        round_button("hitDoorButton", "HIT", right, (-500, 118), 132),
        obj("AllBedButtons", comps=[rect(right, right, (-110, 445), (130, 130))], kids=[
            icon_button("bedButton1", "hideSprite", (0.5, 0.5), (0, 0), 130),
            icon_button("bedButton2", "hideSprite", (0.5, 0.5), (0, 0), 130),
            icon_button("bedButton3", "hideSprite", (0.5, 0.5), (0, 0), 130),
        ]),
        icon_button("coffinButton1", "hideSprite", right, (-110, 445), 130),
        icon_button("coffinButton2", "hideSprite", right, (-110, 445), 130),
        icon_button("carButton", "carInSprite", right, (-110, 445), 130),
        obj("carControls", comps=[rect(right, right, (-250, 220), (10, 10))], kids=[
            round_button("startButton", "START", (0.5, 0.5), (92, 42), 172),
            round_button("forwardButton", "DRIVE", (0.5, 0.5), (-80, 80), 150),
            round_button("reverseButton", "REVERSE", (0.5, 0.5), (-80, -102), 150),
        ]),
        round_button("brunnsvevButton", "CRANK", right, (-500, 118), 140),
        # The hold-to-free button of a bear trap: its picture carries its words, because the
        # look at the sprung trap offers and withdraws it by its image alone. The picture has no
        # rect of its own (it fills its holder's), so with the picture off nothing of it takes a
        # touch; it stands clear of the other buttons, and the bar below shows only its fill.
        obj("trapButton", comps=[rect(right, right, (-470, 560), (150, 150))],
            kids=[obj("trapButtonUI", comps=[image(PLATE_LIGHT, "freeFootButton", touch=True,
                                                   enabled=False),
                                             comp("Button")])]),
        obj("trapBar", comps=[rect((0.5, 0), (0.5, 0), (0, 200), (460, 34))],
            kids=[obj("removeBar", comps=[rect((0, 0), (1, 1), (0, 0), (-12, -12)),
                                          image((0.62, 0.08, 0.05, 1), None, fill=0.0,
                                                origin="Left")])]),
        obj("remoteAndSprayButtonParent", comps=[rect(right, right, weapon, (150, 150))], kids=[
            obj("sprayButtonHolder", comps=[full()], kids=[
                round_button("sprayButton", "SPRAY", (0.5, 0.5), (0, 0), 150)]),
            round_button("remoteButton", "REMOTE", (0.5, 0.5), (0, 0), 150),
        ]),
        obj("shootButtonHolder", comps=[rect(right, right, weapon, (150, 150))], kids=[
            obj("shootGunButtonHolder", comps=[full()], kids=[
                round_button("shootButton", "FIRE", (0.5, 0.5), (0, 0), 150,
                             sprite="uiRoundButtonRed")]),
        ]),
        round_button("arrowButton", "SHOOT", right, weapon, 150, sprite="uiRoundButtonRed"),
        obj("shootRay", active=False, comps=[rect((0.5, 0.5), (0.5, 0.5), (0, 0), (70, 70)),
                                             image([0.9, 0.2, 0.15, 0.8], "aimShotgun")]),
        obj("shootArrowRay", active=False,
            comps=[rect((0.5, 0.5), (0.5, 0.5), (0, 0), (64, 64)),
                   image([0.6, 0.9, 0.55, 0.8], "aimCrossbow")]),
        round_button("fillFuelButton", "FILL", right, (-500, 290), 140),
        bar("fillFuelMeter", "fillFuealBar", (0, 140), "Hold FILL to pour the petrol",
            color=(0.78, 0.55, 0.1, 1)),
        round_button("placeObjectButton", "PLACE", right, (-500, 290), 140),
        option,
        # Kept for the menu's show-and-hide lists; nothing in the house lives in them.
        panel("diffButtons", (0.5, 0.5), (0, 0), (0, 0)),
        panel("adsPauseContinueButton", (0.5, 0.5), (0, 0), (0, 0)),
        panel("allTexts", (0.5, 0.5), (0, 0), (0, 0)),
    ]
    return out


def texts():
    tips = [hint(n, w) for n, w in HINTS] + [hint(n, w) for n, w in OTHER_TEXTS]
    names = [item_name(n, w) for n, w in NAMES]
    # A reminder that swiping turns the head, over the stick: it turns right, then left.
    head = obj("movHead", active=False,
               comps=[rect((0, 0.5), (0, 0.5), (200, 70), (220, 82)),
                      image([1, 1, 1, 0.75], "headR")],
               kids=[obj("headR", active=False, comps=[full(), image([1, 1, 1, 1], "headR")]),
                     obj("headL", active=False, comps=[full(), image([1, 1, 1, 1], "headL")])])
    return [
        kit.group("HintTexts", tips),
        kit.group("NameTexts", names),
        # Standing lines that stay once shown: small, at the top, out of the way.
        caption("haveToLeaveText", "You have to get out of this house.", anchor=(0.5, 1),
                pos=(0, -38), size=(700, 44), font=28, color=[0.85, 0.8, 0.72, 0.9],
                band=False),
        caption("MorvaMessage", "PRACTICE\nLearn the house and find a way out.",
                anchor=(0, 1), pos=(250, -62), size=(460, 84), font=26,
                color=[0.85, 0.8, 0.72, 0.9]),
        gone_text("playerGetExtraDay", "The painting is whole. You get one more day."),
        kit.group("GoneTexts", [gone_text(n, w) for n, w in GONE_TEXTS]),
        head,
    ]


def screens():
    """Overlays under the black screen, then the black screen, then what shows over it."""
    red = [0.55, 0.02, 0.02, 1]
    under = [
        blood("bloodscreenImage", "bloodDrips", [0.5, 0.02, 0.02, 0.85], active=False),
        blood("bloodscreen", "bloodDrips", red, active=False),
        blood("bloodscreenDay4", "bloodDripsHeavy", [0.6, 0.03, 0.02, 0.9], active=False),
        obj("FreezeScreenTexture", comps=[full()],
            kids=[overlay("FreezeScreen", "frostNoise", [0.8, 0.9, 1, 1])]),
        obj("bloodScreenTexture", active=False, comps=[full()],
            kids=[blood("bloodScreen", "bloodDripsHeavy", [0.6, 0.03, 0.02, 1])]),
        obj("bloodScreenHitTexture", active=False, comps=[full()],
            kids=[blood("bloodScreenHit", "bloodDrips", [0.75, 0.04, 0.03, 1])]),
        obj("bloodScreenBitenTexture", active=False, comps=[full()],
            kids=[blood("bloodScreenBiten", "bloodDripsHeavy", [0.45, 0.02, 0.02, 1])]),
        blood("bloodscreenEnd", "bloodDripsHeavy", [0.5, 0.0, 0.0, 1], active=False),
    ]
    black = overlay("blackScreenTexture", None, [0, 0, 0, 1])
    titles = []
    for holder, title, sprite in DAY_TITLES:
        # The title fades in from nothing, so its image starts clear.
        titles.append(obj(holder, comps=[rect((0.5, 0.5), (0.5, 0.5), (0, 60), (760, 240))],
                          kids=[obj(title, comps=[full(), image([1, 1, 1, 0], sprite)])]))
    titles += [
        obj("gameOverText", active=False,
            comps=[rect((0.5, 0.5), (0.5, 0.5), (0, 40), (900, 260))],
            kids=[obj("gameOverTexture", comps=[full(), image([1, 1, 1, 1], "titleGameOver")])]),
        obj("theEndText", active=False,
            comps=[rect((0.5, 0.5), (0.5, 0.5), (0, 40), (820, 240)),
                   image([1, 1, 1, 1], "titleTheEnd")]),
    ]
    return under + [black] + titles


def option_menu():
    slider_path = "UI/optionMenu/SensitivitySlider"
    return obj("optionMenu", active=False,
               comps=[full(), image([0.05, 0.04, 0.04, 0.9], "optionBackground", touch=True)],
               kids=[
                   obj("Title", comps=[rect((0.5, 0.5), (0.5, 0.5), (0, 230), (800, 90)),
                                       text("PAUSED", 64, [0.8, 0.12, 0.08, 1])]),
                   plate_button("ResumeButton", "RESUME", (0, 100), (420, 100),
                                comp("closeOptionMenuIG", btn1="UI/optionMenu/ResumeButton",
                                     gameController="GameController", savedValue="SavedValue",
                                     **MENU_CONTROLS)),
                   plate_button("MainMenuButton", "MAIN MENU", (0, -30), (420, 100),
                                comp("BackToMenu", btn1="UI/optionMenu/MainMenuButton",
                                     savedValue="SavedValue", soundHolder="HouseAmbience",
                                     gameController="GameController")),
                   obj("SensitivityLabel",
                       comps=[rect((0.5, 0.5), (0.5, 0.5), (0, -140), (600, 50)),
                              text("LOOK SENSITIVITY", 32)]),
                   obj("SensitivitySlider",
                       comps=[rect((0.5, 0.5), (0.5, 0.5), (0, -200), (480, 40)),
                              image([0.15, 0.12, 0.11, 0.95], touch=True),
                              comp("Slider", minValue=20, maxValue=400, value=150,
                                   fillRect=slider_path + "/Fill",
                                   handleRect=slider_path + "/Handle"),
                              comp("SensitivitySlider", sensitivityslide=slider_path,
                                   senseHolder="SavedValue")],
                       kids=[obj("Fill", comps=[rect((0, 0), (0.5, 1), pivot=(0, 0.5)),
                                                image([0.6, 0.1, 0.07, 1])]),
                             obj("Handle", comps=[rect((0.5, 0.5), (0.5, 0.5), size=(30, 54)),
                                                  image([0.9, 0.85, 0.78, 1])])]),
               ])


def build():
    return [obj("UI", comps=[comp("Canvas", referenceWidth=1280, referenceHeight=720,
                                  matchWidthOrHeight=1)],
                kids=controls() + texts() + screens() + [option_menu()])]
