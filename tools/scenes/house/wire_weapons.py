"""The weapons hung on the house's objects: the shotgun and the crossbow on the player's weapon
rig with their fire buttons, the fired bolt, the pepper spray's button, counter and cloud, the
work table that puts the shotgun together, the explosive can and its blast, and the button on
the attic gable that shuts the spider's hatch."""
import kit
from wiring import inside, named, path, put

MARKER = "@TempNavObjects"
CALLER = "@NoiseMaker"

# What a shotgun shot pushes a loose body with, and how far a bolt goes on once it has hit
# Morva: what it meets first is her 3 m "player near" sphere, so it goes on nearly that far,
# to stick where her body stands rather than in the air before her.
SHOT_PUSH = 300
BOLT_DEPTH = 2.6
# Sprays in the can.
SPRAYS = 5
# The rig's objects, by where they hang under the player's camera.
CAMERA = "Player/CameraShakeAnim/Main Camera"
RIG = CAMERA + "/WeaponRig"
HAND = CAMERA + "/HandHolder"
GUN = HAND + "/oldShotgun/oldShotgunAnim"
BOW = HAND + "/armborst"


def wire_shotgun(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    rig = kit.find(objects, "WeaponRig")[0]
    # The recoil is the gun kicking at the hip; the flash and its smoke are the gun's own clip,
    # and the light of the shot the gun switches on for a few frames itself.
    put(rig, "shootGun", SeeRay1=RIG + "/SeeRay1", Morva=p("MorvaParent"), Spider=p("Spider"),
        rat1=p("Rat1"), rat2=p("Rat2"), crow=inside(objects, "CrowCage", "Crow"),
        crowBurDead=p("crowBurDead"), crowEatDead=p("crowEatDead"), Skjutplatta=p("skjutplatta"),
        playerShootAnim=GUN, shotgunAnim=GUN + "/Barrels/ShotgunMuzzle", shootButton=p("shootButton"),
        ammoCheckHolder=HAND, soundHolder=p("SoundEffects"), morvaHearSound=CALLER,
        noiceDP=RIG + "/noiceDP", muzzleFlash=GUN + "/Barrels/ShotgunMuzzle/MuzzleLight",
        power=SHOT_PUSH)
    put(named(objects, "shootButton"), "shootGunButton", shootHolder=RIG, btn1=p("shootButton"))


def wire_crossbow(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    rig = kit.find(objects, "WeaponRig")[0]
    put(rig, "ShootArrow", SeeRay=RIG + "/SeeRay1", arrow="@Bolt", bulletSpawn=RIG + "/bulletSpawn",
        shootButton=p("arrowButton"), gameController=p("GameController"),
        laddad=BOW + "/Armborstladdad", Oladdad=BOW + "/ArmborstOladdad",
        Arrow=BOW + "/Armborstladdad/arrowArmborst", soundHolder=p("SoundEffects"))
    put(named(objects, "arrowButton"), "shootArrowButton", shootHolder=RIG, btn1=p("arrowButton"))


def wire_bolt(templates):
    """The fired bolt: a light body whose trigger at the tip meets Morva and the floor."""
    bolt = next(t for t in templates if t["name"] == "Bolt")
    put(bolt, "SphereCollider", radius=0.12, center=[0, 0, 0], isTrigger=True)
    put(bolt, "AudioSource", volume=1.0, loop=False, playOnAwake=False, spatialBlend=1.0,
        minDistance=1.0, maxDistance=20.0)
    put(bolt, "arrowHit", depth=BOLT_DEPTH, arrow="@Dart")
    put(bolt, "arrowFalls", spawnObject=MARKER, ParentObject="@Bolt", ObjectLjud="click2")


def wire_spray(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    button = named(objects, "sprayButton")
    put(button, "sprayPepper", spray=p("sprayParticle"), soundHolder=p("spraySoundHolder"),
        btn1=p("sprayButton"), checkSpray=p("sprayButtonHolder"))
    put(named(objects, "sprayButtonHolder"), "checkSprayCounter",
        sprayEmptyText=p("sprayEmptyText"), sprayCounter=SPRAYS)
    put(named(objects, "sprayParticle"), "PepperSprayHit", morva=p("MorvaParent"),
        spider=p("Spider"), MorvaClosetrigger=p("MorvaBlindSensor"))


def wire_work_table(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    table = named(objects, "DeliverShotgunParts")
    put(table, "AudioSource", volume=1.0, loop=False, playOnAwake=False, spatialBlend=1.0,
        minDistance=1.0, maxDistance=12.0)
    put(table, "DeliverShotgunParts", gameController=p("GameController"),
        shotgunPart1Table=p("shotgunPart1Table"), shotgunPart2Table=p("shotgunPart2Table"),
        shotgunPart3Table=p("shotgunPart3Table"), shotgunPart1Hand=HAND + "/gunDel1",
        shotgunPart2Hand=HAND + "/gunDel2", shotgunPart3Hand=HAND + "/gunDel3",
        dropObjectButton=p("dropObjectButton"), Shotgun=p("Shotgun"), moreAmmo=p("moreAmmo"),
        placeObjectSound="drarIspak")


def wire_gas_can(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    put(named(objects, "GasCanBomb"), "explode", explosion=p("explosion"), parent=p("GasCanBomb"))
    put(named(objects, "explosion"), "explodeTrigger", Morva=p("MorvaParent"),
        gameController=p("GameController"))


def wire_hatch_button(objects):
    """The red button on the gable: a shotgun hit on it or a bolt in its volume shuts the
    hatch."""
    p = lambda name: path(objects, name)  # noqa: E731
    put(named(objects, "shootbutton"), "shootSpiderButton", luckaAnim=p("luckaAnim"),
        spider=p("Spider"), spiderTrigger1=p("spiderTrigger"), spiderTrigger2=p("spiderTrigger2"),
        leaveTrigger=p("playerLeaveSpider"), shootbutton=p("shootbutton"),
        foodPos=p("spiderFoodTrigger"), spiderNestpos=p("spiderNestpos"),
        spiderStartpos=p("spiderStartpos"), luckaFaller="thudHeavy")


def wire(objects):
    wire_shotgun(objects)
    wire_crossbow(objects)
    wire_spray(objects)
    wire_work_table(objects)
    wire_gas_can(objects)
    wire_hatch_button(objects)


def wire_templates(templates):
    wire_bolt(templates)
