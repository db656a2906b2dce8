"""Morva's reactions hung on the house's objects: her ragdolls' break, the car's bumpers that
knock her down, the planks she throws off the attic stairs, the cell's doorway, her voice
and her steps; and the fields of EnemyAIMorva her knock-outs and her capture use (the rest
of her fields are her mind's, in wire_morva.py)."""
from wiring import named, path, put, set_fields

# Which ragdolls break, with the crash they make. The shot's ragdoll is limp from the first
# moment and has its own, longer countdown, which a break would cut short.
BREAKING_RAGDOLLS = {"MorvaRagdoll": "thudHeavy", "MorvaFreezedoll": "iceBreak"}
# Seconds before a ragdoll breaks by itself: its pieces go 5 s later, before the fade it
# also carries (20 s) would start, so only one of the two hands her to her return.
BREAK_AFTER = 10.0

GONE_TEXTS = ["morvaGoneNormalText1", "morvaGoneEasyText1", "morvaGoneHardText1",
              "morvaGoneExtremeText1", "morvaGoneNormalShotText", "morvaGoneEasyShotText",
              "morvaGoneHardShotText", "morvaGoneExtremeShotText"]

# What her capture pulls out of a hiding place and switches, by the field's name.
CAPTURE_FIELDS = {
    "playerHukaKnapp": "PlayerHukarSigButton", "playerHukaKnappParent": "CrouchButtonParent",
    "PlayerCoffinPos": "PlayerCoffinPos", "PlayerCoffinBYPos": "PlayerCoffinBYPos",
    "PlayerCarPos": "PlayerCarPos", "coffinHead1": "coffinHead1", "coffinHead2": "coffinHead2",
    "carHead": "carHead", "coffinLock": "coffinLock", "coffinLockBY": "coffinLockBY",
    "Spider": "Spider", "playerSounds": "SoundEffects", "engineOnSound": "engineOnSound",
    "engineOffSound": "engineOffSound", "engineStartSound": "engineStartSound",
    "ObjectHolder": "HandHolder",
}

MORVA_LINES = ["mutter1", "mutter2", "mutter3", "laugh"]
FOOTSTEPS_WOOD = ["stepWood1", "stepWood2", "stepWood3", "stepWood4"]
FOOTSTEPS_GRAVEL = ["stepGravel1", "stepGravel2", "stepGravel3", "stepGravel4"]


def _morva(objects, p):
    morva = named(objects, "MorvaParent")
    ai = put(morva, "EnemyAIMorva")
    set_fields(ai, morvaRagdoll="@MorvaRagdoll", morvaForceRagdoll="@MorvaForceRagdoll",
               morvaFreezedoll="@MorvaFreezedoll", blindTimer=30.0,
               **{name: p(name) for name in GONE_TEXTS},
               **{field: p(name) for field, name in CAPTURE_FIELDS.items()})
    # Static volumes (the car's bumpers, the stairs, the cell's doorway) only meet her when she
    # is a body: a kinematic one, moved by her agent.
    put(morva, "Rigidbody", isKinematic=True, useGravity=False)
    put(named(objects, "morvaSounds"), "MorvaSounds", Mlaugh=MORVA_LINES, skratt="skratt")
    put(named(objects, "animationHolder"), "MorvaFootstep", footstepMorva=FOOTSTEPS_WOOD,
        footstepGrusMorva=FOOTSTEPS_GRAVEL, walkGrus=False)


def _volumes(objects, p):
    for bumper in ("carHitFront", "carHitBack"):
        put(named(objects, bumper), "carHitMorva", noMoreHit=False, Morva=p("MorvaParent"))
    put(named(objects, "stopMorva"), "stopMorva", planka1=p("PlankaVind"),
        planka2=p("PlankaVind2"), planka3=p("PlankaVind3"), taBortPlanka="thud2")
    put(named(objects, "PrisonDoorTrigger"), "morvaClosePrisondoor", prisonDoor=p("prisonDoor"),
        morva=p("MorvaParent"), morvaEyes=p("MorvaEyes"), noiceObjects=p("PrisonNoiseObjects"),
        planka1=p("PlankaVind"), planka2=p("PlankaVind2"), planka3=p("PlankaVind3"),
        camSound=p("Kameralampa"), doorClosed=False, firstTime=False, playerEscaped=False)


def wire(objects):
    p = lambda name: path(objects, name)  # noqa: E731
    _morva(objects, p)
    _volumes(objects, p)


def wire_templates(templates):
    """The break rides on each ragdoll's chest, which carries the volume that meets the floor.
    The parts' hinges wait switched off (figure.ragdoll); the break switches them on."""
    for template in templates:
        crash = BREAKING_RAGDOLLS.get(template["name"])
        if not crash:
            continue
        at = "@" + template["name"]
        hips = at + "/ragdollTexture"
        parts = template["children"][0]["children"]
        chest = next(o for o in parts if o["name"] == "top")
        put(chest, "MorvaBreak", parent=at, top=hips + "/top", head=hips + "/head",
            leftArm=hips + "/leftArm", RightArm=hips + "/RightArm", crashLjud=crash,
            haveBreaked=False, fadeStartTime=BREAK_AFTER)
