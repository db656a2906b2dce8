"""The creatures and scares hung on the house's objects: the spider and its volumes in the
attic, the crow in its cage, the two rats of the cellar, the sauna's volumes, and the ghost,
the mannequin, the flash face, the flying head, the falling skull and the two bat swarms."""
from wiring import at, inside, named, path, put

CALLER = "@NoiseMaker"
# The spider runs at the player at this pace and turns this quickly.
SPIDER_SPEED = 6.0
SPIDER_TURN = 4.0
# The rats look for a new goal this far round them and pause this long before running to it.
# The goal is the nearest point of Morva's mesh to a spot in a ball this wide round the rat:
# the ground floor's mesh lies 4.5 m over the cellar's, so a ball half as wide keeps the rats
# in the cellar (a 6 m one sent them up the stairs into the kitchen).
RAT_WANDER = 2.0
RAT_PAUSE = 3.0
# How fast the ghost fades in and out, and how quickly the mannequin turns after the player.
GHOST_FADE = 30.0
MANNEQUIN_TURN = 2.0


def wire_spider(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    spider = named(objects, "Spider")
    # The spider moves its own object, so its own object is also what the teleports put back.
    put(spider, "spiderControll", gameController=p("GameController"), Player=p("Player"),
        Morva=p("MorvaParent"), PlayerPos=p("Player"), spiderParent=p("Spider"),
        spiderStartPosition=p("spiderStartPosition"),
        spiderPlayerPosition=p("spiderPlayerPosition"),
        spiderNestPosition=p("spiderNestPosition"),
        spiderNotHuntPosition=p("spiderNotHuntPosition"), FoodPlate=p("FoodPlate"),
        spiderSpeed=SPIDER_SPEED, damping=SPIDER_TURN, spider2AnimHolder=p("spider2AnimHolder"),
        foodCollider=p("foodCollider"), playerCollider=p("playerCollider"),
        soundEffectHolder=p("soundEffectHolder"), playerHukaKnapp=p("PlayerHukarSigButton"),
        playerHukaKnappParent=p("CrouchButtonParent"), inactivateSpider=p("Spider"),
        inactivateSpiderTrigger=p("spiderTrigger"), spiderTrigger2=p("spiderTrigger2"),
        meatOnPlate=p("meatOnPlate"), leavetrigger=p("playerLeaveSpider"))
    put(named(objects, "soundEffectHolder"), "spiderSoundEffects", spiderSee="spiderSee",
        SpiderAttack="spiderAttack", SpiderDie="spiderDie")


def wire_spider_volumes(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    spider, back_off = p("Spider"), p("spiderbackOfPoint")
    # The pen, the smaller pen it guards after eating, and the pen grown by the hunt.
    for area in ("spiderTrigger", "spiderTrigger2", "largeTrigger"):
        put(named(objects, area), "spiderTrigger", Spider=spider, spiderbackOfPoint=back_off)
    put(named(objects, "startTrigger"), "spiderHuntPlayer", Spider=spider,
        largeTrigger=p("largeTrigger"), startTrigger=p("startTrigger"))
    ways_home = dict(Spider=spider, SpiderTrigger1=p("spiderTrigger"),
                     SpiderTrigger2=p("spiderTrigger2"), spiderbackOfPoint=back_off)
    put(named(objects, "playerLeaveSpider"), "playerLeaveSpider", **ways_home)
    put(named(objects, "resetSpider"), "resetSpider", **ways_home)
    put(named(objects, "spiderbackOfPoint"), "SpiderBackoff", Spider=spider)
    put(named(objects, "spiderHitPlayer"), "spiderHitPlayer", Spider=spider, Player=p("Player"))


def wire_crow(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    put(named(objects, "CrowCage"), "CrowControl", CrowBur=p("CrowBur"),
        CrowFlyAnim=p("CrowFlyAnim"), CrowFlyEat=p("CrowFlyEat"), CrowFlyBack=p("CrowFlyBack"),
        CrowEat=p("CrowEat"), BurDoor=p("BurDoor"), Seed=p("Seed"), seedPlate=p("seedPlate"),
        crowGone=p("crowGone"), CrowAnimHolder=p("CrowBur"), MorvaHear=CALLER,
        MorvaHearSP=p("MorvaHearSP"), crowShootLjud="crowAttack")
    put(named(objects, "crowArrowShot"), "crowArrowShot", crow=p("CrowCage"))


def wire_rats(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    for rat in ("Rat1", "Rat2"):
        here = p(rat)
        put(named(objects, rat), "ratController", wanderRadius=RAT_WANDER,
            waitingTimer=RAT_PAUSE, ratAnim=here, agent=here, ratNoise="ratSqueak", boxCol=here)
        bite = inside(objects, rat, "ratBite")
        put(at(objects, bite), "ratBite", playerAnim=p("Main Camera"), noiseobject=CALLER,
            noiseDropPoint=p(rat + "NoisePoint"), gameController=p("GameController"),
            ratController=here, ratNoise="ratSqueak", ratNoise2="ratSqueak2")


def wire_sauna(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    put(named(objects, "BastuTrigger"), "BastuTrigger", morva=p("MorvaParent"))
    # The steam shows while the player is inside the sauna's door (when the heater is on).
    for volume in ("TriggerBastuOn", "TriggerBastuOff"):
        put(named(objects, volume), volume, bastuSteam=p("bastuSteamHolder"))


def wire_scares(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    ghost = p("kelmira")
    put(named(objects, "kelmira"), "kelmiraAppear", kelmiraTexture=ghost + "/kelmiraTexture",
        kelmiraHairTexture=ghost + "/kelmiraHairTexture", particleSys=ghost + "/particleSys",
        fadeSpeed=GHOST_FADE)
    put(named(objects, "deactivateKelmira"), "deactivateKelmira", kelmira=ghost)
    put(named(objects, "manikinMove"), "manikinMove", damping=MANNEQUIN_TURN)
    put(named(objects, "MomHead"), "MomHead", momFaceScare=p("momFaceScare"))
    fly = p("MomHeadFly")
    put(named(objects, "MomHeadFly"), "startMomHead", head=fly + "/head")
    put(at(objects, fly + "/head"), "selfDestructMomFly", head=fly + "/head")
    put(named(objects, "skullTrigger"), "skullTrigger", skull=p("cellarSkull"))
    put(named(objects, "TriggerBats"), "TriggerBats", bats=p("corridorBats"),
        triggerHolder=p("TriggerBats"))
    for swarm in ("corridorBats", "cellarBats"):
        put(named(objects, swarm), "destroyBats", bats=p(swarm))


def wire(objects):
    wire_spider(objects)
    wire_spider_volumes(objects)
    wire_crow(objects)
    wire_rats(objects)
    wire_sauna(objects)
    wire_scares(objects)
