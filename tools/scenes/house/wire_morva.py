"""Morva's mind hung on "MorvaParent": the fields of EnemyAIMorva that her patrol, hunt,
search, doors, hiding places and the sauna use (her knock-outs' and her capture's fields are
in wire_reactions.py), and the caught sound under each bed that she plays when she looks
under it. Her sixteen waypoints must stand on her mesh; the house's tests check that."""
from wiring import inside, named, path, put, set_fields

WAYPOINTS = [f"Nav{i}" for i in range(1, 17)]

# Her own parts, below "MorvaParent" (two of the names are also the player's).
OWN_PARTS = {
    "morvaEye": "MorvaEyes", "morvaEyeColor": "MorvaEyes", "animationHolder": "animationHolder",
    "doorRay": "doorRay", "checkGround": "checkGround", "morvaLock": "MorvaEyeLock",
    "morvaCloseTrigger": "MorvaBlindSensor", "bearTrapSP": "bearTrapSP",
    "morvaDisaper": "MorvaBody", "morvaSounds": "morvaSounds",
}

# Everything else she reaches, by field and object name.
HOUSE = {
    "player": "Player", "playerPos": "Main Camera", "Player": "Player",
    "optionButton": "optionButton", "allBedButtons": "AllBedButtons",
    "startCarButton": "startButton", "forwardButton": "forwardButton",
    "reverseButton": "reverseButton",
    "bedtargetTemp1": "bedtargetTemp1", "bedtargetTemp2": "bedtargetTemp2",
    "bedtargetTemp3": "bedtargetTemp3", "coffintargetTemp4": "coffintargetTemp4",
    "coffintargetTempBY": "coffintargetTempBY", "cartargetTemp": "cartargetTemp",
    "bedCam1": "BedCam1", "bedCam2": "BedCam2", "bedCam3": "BedCam3",
    "soundHolder1": "soundHolder1", "soundHolder2": "soundHolder2",
    "soundHolder3": "soundHolder3",
    "gameController": "GameController", "MorvaHuntMusicHolder": "MorvaHuntMusicHolder",
    "teddyMusicHolder": "teddyMusicHolder",
    "bastuDoor": "bastuDoor", "bastuDoorCarv": "bastuDoorCarv", "bastuBom": "bastuBom",
}

TURN_RATE = 3.0        # rad/s toward the player or a hiding place
ATTACK_DISTANCE = 4.0  # metres, until her ground ray first finds the stairs


def wire(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    ai = put(named(objects, "MorvaParent"), "EnemyAIMorva")
    set_fields(ai, myTransform=p("MorvaParent"), bearTrap="@BearTrap",
               bearTrapOrganic="@BearTrapOrganic", speed=TURN_RATE,
               attackDistance=ATTACK_DISTANCE,
               **{field: inside(objects, "MorvaParent", name) for field, name in OWN_PARTS.items()},
               **{field: p(name) for field, name in HOUSE.items()},
               **{f"nav{i}": p(name) for i, name in enumerate(WAYPOINTS, start=1)})
    for i in (1, 2, 3):
        put(named(objects, f"soundHolder{i}"), "soundEffectsBeds", PCaught="playerCaught")
