#!/usr/bin/env python3
"""Writes the house scene "Scene" (assets/scenes/Scene.json), its clips
(assets/clips/house.json) and tests/support/house_places.h (its named places for the C++
tests and benchmarks).

Each floor or area of the house is its own module beside this one; kit.py holds the sizes
and the builders they share, props.py the furniture recipes. Run it after changing any of
them:  python3 tools/scenes/house/build.py
With --check it writes nothing and fails when a file differs from what it would write (a test
runs that, so the committed files cannot drift from the generator).
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import kit  # noqa: E402
from generated import write_or_check  # noqa: E402
import clips  # noqa: E402,F401  (the door families' clips)
import cellar  # noqa: E402
import ground  # noqa: E402
import garage  # noqa: E402
import upper  # noqa: E402
import attic  # noqa: E402
import yard  # noqa: E402
import boundary  # noqa: E402
import rigs  # noqa: E402
import ui  # noqa: E402
import items  # noqa: E402
import wire_day_start  # noqa: E402
import wire_day_end  # noqa: E402
import wire_losses  # noqa: E402
import wire_endings  # noqa: E402
import wire_exit_door  # noqa: E402
import wire_inventory  # noqa: E402
import wire_item_uses  # noqa: E402
import wire_pick_up  # noqa: E402
import wire_car  # noqa: E402
import wire_doors  # noqa: E402
import wire_morva  # noqa: E402
import wire_senses  # noqa: E402
import wire_reactions  # noqa: E402
import wire_noise  # noqa: E402
import wire_hiding  # noqa: E402
import wire_weapons  # noqa: E402
import wire_traps  # noqa: E402
import wire_creatures  # noqa: E402
import wire_atmosphere  # noqa: E402
import wire_access  # noqa: E402

AREAS = [cellar, ground, garage, upper, attic, yard, boundary, rigs, ui]

# The 27 pieces Morva tidies up: each piece's template is a copy of the piece as it stands,
# named like it, so a restored copy ("Name(Clone)" while it lies fallen) looks the same.
FURNITURE = ["LitetBordVR", "LampaVR", "TavlaVR", "RumBVTavla", "RumBVLampa", "LjusstakeHall",
             "LjusstakeHall2", "LjusstakeCellar", "LitenTavla1", "LitenTavla2", "LitenTavla3",
             "TavlaSR1", "ChairSR1", "Galge", "LampaSR2", "LitetBordSR3", "TavlaSR3",
             "TavlaKitchen", "Tallrik1", "Tallrik2", "Tallrik3", "GallerDoor", "WoodenBox",
             "Pedistal", "ManikinDoll", "MetalCanOuthouse", "OldHouseTavla"]


def _retarget(value, old, new):
    """A field value with the references into `old` pointing into `new` instead."""
    if isinstance(value, str) and (value == old or value.startswith(old + "/")):
        return new + value[len(old):]
    if isinstance(value, list):
        return [_retarget(v, old, new) for v in value]
    if isinstance(value, dict):
        return {k: _retarget(v, old, new) for k, v in value.items()}
    return value


def furniture_templates(objects):
    out = []
    for name in FURNITURE:
        piece, chain = kit.find(objects, name)
        t = copy.deepcopy(piece)
        t.pop("position", None)
        t.pop("rotation", None)
        # What the piece's own behaviours reference inside it, each copy finds in itself.
        piece_path = "/".join(o["name"] for o in chain)
        for o, _ in kit.walk([t]):
            for c in o.get("components", []):
                if "fields" in c:
                    c["fields"] = _retarget(c["fields"], piece_path, "@" + name)
        out.append(t)
    return out


def build():
    objects = []
    templates = []
    for area in AREAS:
        objects += area.build()
        if hasattr(area, "templates"):
            templates += area.templates()
    # Items go last: their stashes hang inside containers the areas built.
    items.place(objects)
    # The items' drop templates go in before the wiring, which hangs behaviours on them too.
    templates += items.templates()
    # Behaviours hung on objects other modules built, one module per family of behaviours.
    for wiring in (wire_day_start, wire_day_end, wire_losses, wire_endings, wire_exit_door,
                   wire_inventory, wire_item_uses, wire_pick_up, wire_doors, wire_car, wire_morva,
                   wire_reactions, wire_senses, wire_noise, wire_hiding, wire_weapons, wire_traps,
                   wire_creatures, wire_atmosphere, wire_access):
        wiring.wire(objects)
        if hasattr(wiring, "wire_templates"):
            wiring.wire_templates(templates)
    templates += furniture_templates(objects)
    scene = {
        "scene": "Scene",
        "comment": "The house. Written by tools/scenes/house/build.py; do not edit by hand.",
        "templates": templates,
        "objects": objects,
    }
    return scene


def cpp_float(v):
    return repr(float(round(v, 4))) + "f"


def places_header():
    lines = [
        "#pragma once",
        "// Named places of the house scene, written by tools/scenes/house/build.py together with",
        "// assets/scenes/Scene.json. Change the generator and run it; do not edit this file.",
        "",
        '#include "engine/core/math.h"',
        "",
        "namespace morva::house::places {",
        "",
    ]
    for name in sorted(kit.PLACES):
        xyz = ", ".join(cpp_float(v) for v in kit.PLACES[name])
        lines.append(f"inline constexpr Vec3 k{name[0].upper()}{name[1:]}{{{xyz}}};")
    lines += ["", "}  // namespace morva::house::places", ""]
    return "\n".join(lines)


def main():
    scene = build()
    clips = {"clips": [kit.CLIPS[k] for k in sorted(kit.CLIPS)]}
    outputs = {
        os.path.join("assets", "scenes", "Scene.json"): json.dumps(scene, indent=1) + "\n",
        os.path.join("assets", "clips", "house.json"): json.dumps(clips, indent=1) + "\n",
        os.path.join("tests", "support", "house_places.h"): places_header(),
    }
    write_or_check(outputs, "tools/scenes/house/build.py")
    count = sum(1 for _ in kit.walk(scene["objects"]))
    print(f"wrote assets/scenes/Scene.json ({count} objects, {len(scene['templates'])} templates),"
          f" assets/clips/house.json ({len(kit.CLIPS)} clips), tests/support/house_places.h")


if __name__ == "__main__":
    main()
