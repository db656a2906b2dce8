#!/usr/bin/env python3
"""Proves the house escapable: both exits, every placement group, level and extra-locks setting.

The puzzle is read from assets/scenes/Scene.json: the stashes of each placement group (the
`startNewDay` fields OP1.. and the items under them), the places of `RandomKeyPlace`,
`RandomKofotPlace` and `RandomDunkPlace`, the code notes and batteries of `CheckExitDoor`, the
fixed items lying in the house, and the tags of the items and locks. What the scene cannot say
(which item opens which lock, which objects make up a locked room, which locks a level lays
out) is the declared table below; every row names scene objects and fails loudly when one is
missing or renamed.

    solve.py            print one order of play per combination
    solve.py --check    only report; exit 0 when every combination can be escaped
    solve.py --patch F  apply the JSON patch F to the scene in memory first
"""
import argparse
import itertools
import json
import math
import os
import signal
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENE = os.path.join(ROOT, "assets", "scenes", "Scene.json")

# Item tags the puzzle uses, with the short name the orders of play print.
ITEMS = {
    "avbitare": "wire cutter", "screwdriver": "screwdriver", "hanglockkey": "padlock key",
    "carkey": "car key", "safekey": "safe key", "weaponkey": "weapon-cabinet key",
    "specialkey": "special key", "playhousekey": "playhouse key",
    "brunnsvevpickup": "well crank", "remotecontrol": "remote control", "exitkey": "exit key",
    "hammer": "hammer", "gascan": "petrol can", "dpadlockCode": "code note",
    "battery": "battery", "melon": "melon", "birdseed": "bird seed", "book": "book",
    "kugg1": "cogwheel 1", "kugg2": "cogwheel 2", "armborst": "crossbow", "arrow": "dart",
    "spak": "extreme-lock lever", "carbattery": "car battery", "topplock": "engine part",
    "wrench": "wrench", "sparkplug": "spark plug",
}

# Places closed by a lock. An object lies in the first place whose scene objects it sits under,
# or whose extent (the box round the origins of those objects and their parts, widened by
# `margin`) holds it. `needs` lists item tags and flags; `lock` is the tag of the lock's own
# object, looked up so that a renamed lock fails here.
PLACES = [
    # name, scene objects, margin (m), needs, lock tag
    ("MELON_CORE", "Cellar/C1GuillotineRoom/giljotin/keyShow", 0.0, ["melon"], "giljocutarea"),
    ("BUCKET", "Backyard/Well/rope/Bucket", 0.0, ["brunnsvevpickup"], "brunn"),
    ("SPIDER_NEST", "Attic/SpiderArea/NestStash", 0.3, ["XBOW", "ATTIC"], "shootbutton"),
    ("SAFE", "UpperFloor/U1MasterBedroom/Safe", 0.15, ["safekey"], "safedoor"),
    ("WEAPON_CAB", tuple(f"GroundFloor/G5Study/WeaponCabinet/Wall{side}"
                         for side in ("+x", "-x", "+y", "-y", "+z"))
     + ("GroundFloor/G5Study/vapenskopdoorFrame",), 0.05, ["weaponkey"], "vapenskopdoor"),
    ("TOYBOX", "Backyard/Playhouse/ToyBoxCorner", 0.3, ["playhousekey", "kugg1", "kugg2"],
     "stortkugg"),
    ("PLAYHOUSE", "Backyard/Playhouse", 0.0, ["playhousekey"], "phpadlock"),
    ("CROW_CAGE", ("Backyard/CrowCage/CageFloor", "Backyard/CrowCage/CageTop",
                   "Backyard/CrowCage/BarsN", "Backyard/CrowCage/BarsE",
                   "Backyard/CrowCage/BarsW", "Backyard/CrowCage/BarsS"), 0.0, ["birdseed"],
     "burdoor"),
    ("NURSERY", "UpperFloor/U6Nursery", 0.0, ["book"], "bookplace"),
    ("CAR_BOOT", "Garage/CarFrame/Car/wrenchBoot", 0.3, ["carkey"], "bakluckaLocked"),
    ("STEEL_ROOM", "Cellar/C4BoilerRoom", 0.0, ["XBOW"], "steeldoorLocked"),
    ("REMOTE_ROOM", ("GroundFloor/G3StairHall/RemoteCupboardSouth",
                     "GroundFloor/G3StairHall/RemoteCupboardNorth",
                     "GroundFloor/G3StairHall/door5Frame",
                     "GroundFloor/G3StairHall/LightRemoteCupboard"), 0.3, ["remotecontrol"],
     "remoteLock"),
    ("VIND2_ROOM", "Attic/Vind2", 0.0, ["specialkey", "ATTIC"], "vind2lock"),
    # The attic is the space under its roof, between the eave walls.
    ("ATTIC", ("Attic/AtticRoof", "Attic/EaveWallWest", "Attic/EaveWallEast"), 0.6, ["ATTIC"],
     "bluekabelvind"),
]

# Locks worked from outside the place they open: (place, the lock's tag, its behaviour, the
# field naming what it opens).
OPENERS = [
    ("STEEL_ROOM", "skjutplatta", "SkjutplattaDoor", "steelDoor"),
]

# Flags: a lock worked, an area entered or a tool put together. `lock` is the tag of the
# scene object the flag stands for.
FLAGS = {
    "ATTIC": (["avbitare"], "bluekabelvind"),
    "XBOW": (["armborst", "arrow"], "shootbutton"),
    "LAMP1": (["screwdriver", "avbitare"], "bluekabel"),
    "LAMP2": (["screwdriver", "avbitare"], "bluekabelcellar"),
    "PLANKS": (["hammer"], "planka"),
    "HANGLOCK": (["hanglockkey"], "hanglock"),
    "DPADLOCK": (["dpadlockCode"], "dpadlock"),
    "BATTLOCK": (["battery"], "batteryholder"),
    "EXTREME": (["spak"], "lockmotor"),
    "GARAGE": (["hanglockkey"], "hanglockgarage"),
    "ENGINE": (["topplock", "wrench"], "topplockPlace"),
}

BASE = ["exitkey", "LAMP1", "LAMP2", "PLANKS", "HANGLOCK"]
CAR = ["carkey", "carbattery", "ENGINE", "sparkplug", "gascan", "GARAGE"]
# The extra locks each level lays out on the exit door, without and with the extra-locks
# option; the names are `CheckExitDoor`'s lock fields.
LEVELS = {
    "easy": ([], ["extraLock", "extraLockHard", "extraLockExtreme"]),
    "normal": (["extraLock"], ["extraLock", "extraLockHard", "extraLockExtreme"]),
    "practice": (["extraLock"], ["extraLock", "extraLockHard", "extraLockExtreme"]),
    "hard": (["extraLock", "extraLockHard"], ["extraLock", "extraLockHard", "extraLockExtreme"]),
    "extreme": (["extraLock", "extraLockHard", "extraLockExtreme"],
                ["extraLock", "extraLockHard", "extraLockExtreme"]),
}
LOCK_FIELD_FLAG = {"extraLock": "DPADLOCK", "extraLockHard": "BATTLOCK",
                   "extraLockExtreme": "EXTREME"}
GROUPS = 5
PLACED_TAGS = ("dpadlockCode", "battery", "exitkey", "hammer", "gascan")
SHOWN_FAILURES = 20


class SceneError(Exception):
    pass


def rotate(euler, v):
    """Unity's order: z, then x, then y (degrees)."""
    x, y, z = v
    rx, ry, rz = (math.radians(a) for a in euler)
    x, y = x * math.cos(rz) - y * math.sin(rz), x * math.sin(rz) + y * math.cos(rz)
    y, z = y * math.cos(rx) - z * math.sin(rx), y * math.sin(rx) + z * math.cos(rx)
    x, z = x * math.cos(ry) + z * math.sin(ry), -x * math.sin(ry) + z * math.cos(ry)
    return (x, y, z)


class Node:
    def __init__(self, obj, path, parent):
        self.obj, self.path, self.parent = obj, path, parent
        self.name, self.tag = obj["name"], obj.get("tag")
        self.components = [c["type"] for c in obj.get("components", [])]
        local = obj.get("position") or [0.0, 0.0, 0.0]
        if parent is None:
            self.pos, self.rots = tuple(local), [obj.get("rotation") or [0, 0, 0]]
        else:
            p = tuple(local)
            for r in reversed(parent.rots):
                p = rotate(r, p)
            self.pos = tuple(a + b for a, b in zip(parent.pos, p))
            self.rots = parent.rots + [obj.get("rotation") or [0, 0, 0]]
        # Grouping objects without a position of their own stand at the origin: they mark no
        # place, so extents leave them out.
        self.placed = obj.get("position") is not None or (parent is not None and parent.placed)
        self.active = obj.get("active", True) and (parent is None or parent.active)
        self.children = []

    def under(self, other):
        n = self
        while n is not None:
            if n is other:
                return True
            n = n.parent
        return False

    def descendants(self):
        for c in self.children:
            yield c
            yield from c.descendants()


class Scene:
    def __init__(self, data):
        self.nodes, self.by_path = [], {}
        for o in data["objects"]:
            self._add(o, None)

    def _add(self, obj, parent):
        path = obj["name"] if parent is None else parent.path + "/" + obj["name"]
        n = Node(obj, path, parent)
        self.nodes.append(n)
        self.by_path[path] = n
        if parent:
            parent.children.append(n)
        for c in obj.get("children", []):
            self._add(c, n)

    def find(self, path, why):
        if path not in self.by_path:
            raise SceneError(f"{why}: no object \"{path}\" in the scene")
        return self.by_path[path]

    def tagged(self, tag, why):
        found = [n for n in self.nodes if n.tag == tag]
        if not found:
            raise SceneError(f"{why}: no object in the scene carries the tag \"{tag}\"")
        return found

    def component(self, obj, ctype):
        for c in obj.obj.get("components", []):
            if c["type"] == ctype:
                return c.get("fields", {})
        raise SceneError(f"\"{obj.path}\" has no {ctype}")


def patched_object(data, path):
    objs, obj = data["objects"], None
    for part in path.split("/"):
        obj = next((o for o in objs if o["name"] == part), None)
        if obj is None:
            raise SceneError(f"patch: no object \"{path}\" in the scene")
        objs = obj.get("children", [])
    return obj


def apply_patch(data, patch):
    """A patch moves or renames objects:
    {"move": [{"object": path, "position": [x, y, z]}], "rename": [{"object": path, "name": n}]}"""
    for move in patch.get("move", []):
        patched_object(data, move["object"])["position"] = move["position"]
    for rename in patch.get("rename", []):
        patched_object(data, rename["object"])["name"] = rename["name"]


class Puzzle:
    def __init__(self, scene):
        self.scene = scene
        self.places = []
        for name, paths, margin, needs, lock in PLACES:
            paths = (paths,) if isinstance(paths, str) else paths
            holders = [scene.find(p, f"place {name}") for p in paths]
            scene.tagged(lock, f"place {name}")
            parts = [n for h in holders for n in [h] + list(h.descendants()) if n.placed]
            if not parts:
                raise SceneError(f"place {name}: none of {', '.join(paths)} has a position")
            pts = [n.pos for n in parts]
            lo = [min(p[i] for p in pts) - margin for i in range(3)]
            hi = [max(p[i] for p in pts) + margin for i in range(3)]
            self.places.append((name, holders, lo, hi, needs))
        for flag, (_, lock) in FLAGS.items():
            scene.tagged(lock, f"flag {flag}")
        self._check_openers()
        gc = scene.find("GameController", "the game controller")
        self.groups = self._groups(scene.component(gc, "startNewDay"))
        self.key_places = self._holders(scene.component(gc, "RandomKeyPlace"), "keyPlace", 3)
        self.kofot_places = self._holders(scene.component(gc, "RandomKofotPlace"), "kofotPlace", 3)
        self.dunk_places = self._holders(scene.component(gc, "RandomDunkPlace"), "dunkPlace", 4)
        exit_fields = scene.component(gc, "CheckExitDoor")
        self.notes = self._holders(exit_fields, "padlockCodePL", 5)
        self.batteries = self._holders(exit_fields, "battery", 5)
        for field in LOCK_FIELD_FLAG:
            scene.find(exit_fields[field], f"CheckExitDoor.{field}")
        held = [h for hs in self.groups.values() for h in hs]
        held += self.key_places + self.kofot_places + self.dunk_places + self.notes + self.batteries
        self.fixed = [n for n in scene.nodes if n.tag in ITEMS and n.active
                      and not n.path.startswith("Player/") and "explode" not in n.components
                      and not any(n.under(h) for h in held)]

    def _check_openers(self):
        """A lock worked from afar must open the place it stands for: the behaviour's field
        names an object inside that place."""
        places = {name: holders for name, holders, _, _, _ in self.places}
        for place, tag, behaviour, field in OPENERS:
            for lock in self.scene.tagged(tag, f"opener of {place}"):
                target_path = self.scene.component(lock, behaviour).get(field)
                target = self.scene.find(target_path, f"{behaviour}.{field} on \"{lock.path}\"")
                if not any(target.under(h) for h in places[place]):
                    raise SceneError(f"{behaviour}.{field} on \"{lock.path}\" opens "
                                     f"\"{target.path}\", which is not in {place}")

    def _holders(self, fields, prefix, count):
        out = []
        for i in range(1, count + 1):
            key = f"{prefix}{i}"
            if key not in fields:
                raise SceneError(f"field {key} missing")
            out.append(self.scene.find(fields[key], f"field {key}"))
        return out

    def _groups(self, fields):
        groups = {}
        for g in range(1, GROUPS + 1):
            keys = [k for k in fields if k == f"OP{g}" or k.startswith(f"OP{g}_")]
            if not keys:
                raise SceneError(f"startNewDay names no stash of placement group {g}")
            groups[g] = [self.scene.find(fields[k], f"startNewDay.{k}") for k in sorted(keys)]
        return groups

    def locate(self, node):
        for name, holders, lo, hi, needs in self.places:
            inside = all(lo[i] <= node.pos[i] <= hi[i] for i in range(3))
            if inside or any(node.under(h) for h in holders):
                return name, needs
        return "open", []

    def items_in(self, holder):
        items = [d for d in holder.descendants() if d.tag in ITEMS]
        if not items:
            raise SceneError(f"\"{holder.path}\" holds no item")
        return items


def reach(entries):
    """Least fixed point of what can be reached. Items stay where they are dropped and locks
    only ever open, so taking every step whose needs are met, round after round, finds all
    that is reachable, and the steps come out in an order that can be played.
    Returns (steps, have, pending); a step is (label, needs, gives)."""
    have, steps, pending = set(), [], list(entries)
    changed = True
    while changed:
        changed = False
        for entry in list(pending):
            if all(n in have for n in entry[1]):
                pending.remove(entry)
                steps.append(entry)
                have.add(entry[2])
                changed = True
        for flag, (needs, _) in FLAGS.items():
            if flag not in have and all(n in have for n in needs):
                have.add(flag)
                steps.append((f"[{flag}]", needs, flag))
                changed = True
    return steps, have, pending


def order_of_play(steps, goal):
    """The steps the goal needs, in the order they were reached."""
    first = {}
    for step in steps:
        first.setdefault(step[2], step)
    wanted, todo = set(), list(goal)
    while todo:
        token = todo.pop()
        if token in wanted:
            continue
        wanted.add(token)
        todo.extend(first[token][1])
    return [label for label, _, gives in steps if gives in wanted and first[gives][0] == label]


def combinations(puzzle):
    for g in range(1, GROUPS + 1):
        for level, (plain, optioned) in LEVELS.items():
            for option in (False, True):
                locks = optioned if option else plain
                flags = [LOCK_FIELD_FLAG[f] for f in locks]
                # The code note and the battery follow the same stored number, so one
                # position stands for both; a level without either lock has neither.
                spots = range(5) if "DPADLOCK" in flags or "BATTLOCK" in flags else [None]
                for k, h, d, n in itertools.product(range(3), range(3), range(4), spots):
                    yield g, level, option, flags, k, h, d, n


def item_entries(puzzle, holders):
    out = []
    for holder in holders:
        for item in puzzle.items_in(holder):
            place, needs = puzzle.locate(item)
            label = f"{item.name}({ITEMS[item.tag]})@{place}"
            out.append((label, needs, item.tag))
    return out


def check(puzzle, verbose):
    failures, count = [], 0
    fixed = [(f"{n.name}({ITEMS[n.tag]})@{puzzle.locate(n)[0]}", puzzle.locate(n)[1], n.tag)
             for n in puzzle.fixed]
    for g, level, option, flags, k, h, d, n in combinations(puzzle):
        holders = puzzle.groups[g] + [puzzle.key_places[k], puzzle.kofot_places[h],
                                      puzzle.dunk_places[d]]
        if "DPADLOCK" in flags:
            holders.append(puzzle.notes[n])
        if "BATTLOCK" in flags:
            holders.append(puzzle.batteries[n])
        # Only the drawn placer's note, battery, key, hammer and can are in play.
        entries = [e for e in fixed if e[2] not in PLACED_TAGS]
        entries += item_entries(puzzle, holders)
        steps, have, pending = reach(entries)
        count += 1
        before = len(failures)
        combo = (f"group {g}, {level}, extra locks {'on' if option else 'off'}, "
                 f"keyPlace{k + 1}, kofotPlace{h + 1}, dunkPlace{d + 1}"
                 + (f", note/battery {n + 1}" if n is not None else ""))
        stranded = ", ".join(f"{name} needs {'+'.join(x for x in needs if x not in have)}"
                             for name, needs, _ in pending)
        for exit_name, goal in (("exit door", BASE + flags), ("car", CAR)):
            missing = [x for x in goal if x not in have]
            if missing:
                failures.append((g, f"UNSOLVABLE {exit_name}: {combo}: missing {', '.join(missing)}"
                                f"; stranded: {stranded or 'nothing'}"))
            elif verbose:
                print(f"{combo}: {exit_name}\n  " + " -> ".join(order_of_play(steps, goal)))
        if pending and len(failures) == before:
            # Both exits hold, yet an item the house lays out can never be taken.
            failures.append((g, f"STRANDED: {combo}: {stranded}"))
    return count, failures


def main():
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # piping the orders into `head` is fine
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--scene", default=SCENE)
    ap.add_argument("--patch")
    args = ap.parse_args()
    with open(args.scene) as f:
        data = json.load(f)
    try:
        if args.patch:
            with open(args.patch) as f:
                apply_patch(data, json.load(f))
        puzzle = Puzzle(Scene(data))
        count, failures = check(puzzle, not args.check)
    except SceneError as e:
        print(f"solve.py: {e}", file=sys.stderr)
        return 2
    for _, line in failures[:SHOWN_FAILURES]:
        print(line)
    if len(failures) > SHOWN_FAILURES:
        print(f"... and {len(failures) - SHOWN_FAILURES} more")
    for g in range(1, GROUPS + 1):
        lost = sum(1 for fg, _ in failures if fg == g)
        if lost:
            print(f"group {g}: {lost} failures")
    print(f"combinations checked: {count}; failures: {len(failures)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
