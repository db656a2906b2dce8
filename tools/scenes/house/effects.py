"""What shows a weapon or a trap at work: the flash and smoke at the shotgun's muzzle, the
pepper cloud in front of the spray can, the fireball and smoke of the petrol can blowing up
and the icy cloud of the freeze trap.

The engine animates transforms only, so each effect is drawn by see-through glowing shapes
that rest shrunk to nothing and are grown and shrunk away again by their clip.
"""
import kit
from kit import comp, obj, sphere_collider, visual

# Hidden at rest: shrunk to nothing until the clip blows the shape up.
TINY = [0.001, 0.001, 0.001]
HOT = dict(emission=4.0, transparent=True)


def at(t, v):
    return [t] + list(v)


def grow(*keys):
    """Scale keys [t, s] with one factor for all three axes."""
    return [[t, s, s, s] if s else at(t, TINY) for t, s in keys]


# --- the shotgun's muzzle


def muzzle_flash():
    """At the end of the barrels: a white-hot core in an orange star of flame, the puff of smoke
    it leaves and the light it throws. Its clip "Shoot" is the gun's own animation
    (`shotgunAnim`)."""
    flash = obj("Flash", [0, 0, 0], scale=TINY, kids=[
        visual("Core", [0, 0, 0.06], "sphere", radius=0.1, color=[1.0, 0.85, 0.45, 0.95],
               emission=2.5, transparent=True),
        visual("Glow", [0, 0, 0.1], "sphere", radius=0.17, color=[1.0, 0.3, 0.04, 0.55],
               emission=2.0, transparent=True),
        visual("Plume", [0, 0, 0.24], "cone", rot=[90, 0, 0], radius=0.11, height=0.36,
               color=[1.0, 0.55, 0.12, 0.85], emission=2.0, transparent=True)]
        + [visual(f"Spark{angle}", [0, 0, 0.08], size=[0.42, 0.03, 0.04], rot=[0, 0, angle],
                  color=[1.0, 0.45, 0.08, 0.85], emission=2.0, transparent=True)
           for angle in (0, 45, 90, 135)])
    smoke = obj("Smoke", [0, 0, 0.1], scale=TINY, kids=[
        visual("Puff", [0, 0, 0], "sphere", radius=0.12, color=[0.55, 0.55, 0.55, 0.35],
               transparent=True),
        visual("Puff2", [0.05, 0.04, 0.12], "sphere", radius=0.09, color=[0.6, 0.6, 0.6, 0.3],
               transparent=True)])
    # The light of the shot, which the gun switches on for a few frames (`shootGun.muzzleFlash`).
    light = kit.light("MuzzleLight", [0, 0, 0.3], intensity=3.0, range_=9.0,
                      color=(1.0, 0.7, 0.35), active=False, fitting=False)
    return obj("ShotgunMuzzle", [0, 0.03, 0.82], comps=[kit.animation(["Shoot"])],
               kids=[flash, smoke, light])


def muzzle_clip():
    # The flash blows up and dies within a tenth of a second; the smoke swells and drifts up
    # for a second and is gone.
    kit.add_clip({"name": "Shoot", "length": 1.0, "wrap": "once", "curves": [
        {"path": "Flash", "property": "localScale",
         "keys": grow((0, 0), (0.012, 1.0), (0.05, 1.35), (0.085, 0), (1.0, 0))},
        {"path": "Smoke", "property": "localScale",
         "keys": grow((0, 0), (0.05, 0.5), (0.6, 1.8), (0.95, 2.4), (1.0, 0))},
        {"path": "Smoke", "property": "localPosition",
         "keys": [[0, 0, 0, 0.1], [1.0, 0, 0.25, 0.45]]}]})


# --- the pepper cloud


def pepper_cloud():
    """The haze widening from the can and the puffs that billow in it while a spray lasts
    (its object is switched on for the spray, and its clip plays whenever it is)."""
    haze = kit.mesh("cone", radius=0.45, height=1.6, color=[1.0, 0.55, 0.35, 0.3],
                    transparent=True)
    puffs = []
    for i, (x, y, z, rad) in enumerate([(0.0, 0.0, 0.5, 0.2), (0.1, 0.08, 1.0, 0.3),
                                         (-0.12, -0.05, 1.5, 0.4), (0.05, 0.1, 2.0, 0.5)]):
        puffs.append(visual(f"Puff{i}", [x, y, z], "sphere", radius=rad,
                            color=[1.0, 0.5, 0.3, 0.22], transparent=True))
    return [obj("Cloud", [0, 0, 0.8], [-90, 0, 0], comps=[haze]),
            obj("Puffs", [0, 0, 0], kids=puffs)]


def pepper_clip():
    kit.add_clip({"name": "PepperCloud", "length": 1.0, "wrap": "loop", "curves": [
        {"path": "Puffs", "property": "localScale",
         "keys": grow((0, 0.7), (0.5, 1.15), (1.0, 0.7))},
        {"path": "Cloud", "property": "localScale",
         "keys": grow((0, 0.85), (0.25, 1.05), (0.5, 0.9), (0.75, 1.1), (1.0, 0.85))}]})


# --- the petrol can's blast


def explosion(pos):
    """The blast of the explosive can (`explode.explosion`, off until the can is shot): the
    trigger sphere Morva or the player is caught in, a fireball that grows and burns out in a
    second, the smoke rolling up after it for three, and the scorch it leaves on the floor."""
    flame = dict(emission=1.6, transparent=True)
    fire = [visual("Ball", [0, 0.3, 0], "sphere", radius=0.9, color=[1.0, 0.32, 0.04, 0.7],
                   **flame),
            visual("Lick0", [0.5, 0.7, 0.2], "sphere", radius=0.55, color=[0.95, 0.2, 0.02, 0.65],
                   **flame),
            visual("Lick1", [-0.45, 0.55, -0.3], "sphere", radius=0.5,
                   color=[1.0, 0.42, 0.05, 0.65], **flame),
            visual("Lick2", [0.1, 1.1, -0.1], "sphere", radius=0.45, color=[0.9, 0.18, 0.02, 0.6],
                   **flame)]
    core = [visual("Core", [0, 0.25, 0], "sphere", radius=0.45, color=[1.0, 0.85, 0.45, 0.9],
                   emission=3.0, transparent=True)]
    smoke = []
    for i, (x, y, z, rad) in enumerate([(0, 1.2, 0, 1.1), (0.8, 0.8, 0.5, 0.8),
                                         (-0.7, 0.9, -0.3, 0.9), (0.2, 1.8, -0.6, 0.8)]):
        smoke.append(visual(f"Cloud{i}", [x, y, z], "sphere", radius=rad,
                            color=[0.12, 0.11, 0.1, 0.6], transparent=True))
    scorch = visual("Scorch", [0, -0.34, 0], "cylinder", radius=1.3, height=0.01,
                    color=[0.05, 0.04, 0.035, 0.85], transparent=True)
    return obj("explosion", pos, active=False,
               comps=[sphere_collider(4.0, trigger=True),
                      kit.body(0.1, kinematic=True, gravity=False),
                      kit.animation(["GasCanExplode"], default="GasCanExplode", auto=True),
                      comp("AudioSource", clip="gasExplosion", volume=1.0, loop=False,
                           playOnAwake=True, spatialBlend=1.0, minDistance=3.0,
                           maxDistance=40.0)],
               kids=[obj("Fireball", [0, 0, 0], scale=TINY, kids=fire),
                     obj("FireCore", [0, 0, 0], scale=TINY, kids=core),
                     obj("Smoke", [0, 0, 0], scale=TINY, kids=smoke),
                     obj("ScorchMark", [0, 0, 0], scale=TINY, kids=[scorch])])


def explosion_clip():
    kit.add_clip({"name": "GasCanExplode", "length": 3.2, "wrap": "once", "curves": [
        {"path": "FireCore", "property": "localScale",
         "keys": grow((0, 0.15), (0.08, 1.3), (0.4, 1.0), (0.75, 0))},
        {"path": "Fireball", "property": "localScale",
         "keys": grow((0, 0.1), (0.15, 1.1), (0.5, 1.35), (0.9, 0.9), (1.2, 0))},
        {"path": "Smoke", "property": "localScale",
         "keys": grow((0, 0), (0.25, 0.5), (1.2, 1.2), (2.7, 1.7), (3.2, 0))},
        {"path": "Smoke", "property": "localPosition",
         "keys": [[0, 0, 0, 0], [3.2, 0, 1.2, 0]]},
        {"path": "ScorchMark", "property": "localScale",
         "keys": grow((0, 0), (0.3, 1.0), (3.2, 1.0))}]})


# --- the freeze trap


def freeze_steam():
    """The icy cloud the freeze trap breathes out when it fires (`freezeTrap.steam`, off until
    then): pale puffs that billow up as high as Morva's head while the cold holds."""
    puffs = []
    for i, (x, y, z, rad) in enumerate([(0, 0.3, 0, 0.35), (0.3, 0.7, 0.1, 0.4),
                                         (-0.25, 1.1, -0.15, 0.45), (0.1, 1.6, 0.2, 0.5),
                                         (-0.1, 2.1, 0, 0.45)]):
        puffs.append(visual(f"Frost{i}", [x, y, z], "sphere", radius=rad,
                            color=[0.72, 0.88, 1.0, 0.22], emission=1.0, transparent=True))
    return obj("steam", [0, 0, 0], active=False,
               comps=[kit.animation(["FreezeSteam"], default="FreezeSteam", auto=True)],
               kids=[obj("Cloud", [0, 0, 0], kids=puffs)])


def freeze_steam_clip():
    kit.add_clip({"name": "FreezeSteam", "length": 1.4, "wrap": "loop", "curves": [
        {"path": "Cloud", "property": "localScale",
         "keys": grow((0, 0.8), (0.7, 1.15), (1.4, 0.8))},
        {"path": "Cloud", "property": "localPosition",
         "keys": [[0, 0, 0, 0], [0.7, 0, 0.15, 0], [1.4, 0, 0, 0]]}]})


def add_clips():
    freeze_steam_clip()
    muzzle_clip()
    pepper_clip()
    explosion_clip()


add_clips()
