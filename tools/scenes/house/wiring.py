"""What every wire_* module uses to hang behaviours on objects the area modules built: find an
object by its unique name, write its path the way scene files reference it, and put a
component on it (or add fields to the one it has)."""
import kit


def path(objects, name):
    """The scene path of the one object named `name`."""
    _, chain = kit.find(objects, name)
    return "/".join(o["name"] for o in chain)


def inside(objects, holder, name):
    """The path of `name` below `holder`, for names that other objects share."""
    _, chain = kit.find(objects, holder)
    _, below = kit.find([chain[-1]], name)
    return "/".join(o["name"] for o in chain[:-1] + below)


def named(objects, name):
    """The one object named `name`."""
    return kit.find(objects, name)[0]


def at(objects, scene_path):
    """The object at a scene path."""
    level, found = objects, None
    for name in scene_path.split("/"):
        found = next(o for o in level if o["name"] == name)
        level = found.get("children", [])
    return found


def put(obj, type_, **fields):
    """The object's component of that type, added when it has none yet, with `fields` set."""
    for c in obj.setdefault("components", []):
        if c["type"] == type_:
            break
    else:
        c = kit.comp(type_)
        obj["components"].append(c)
    if fields:
        c.setdefault("fields", {}).update(fields)
    return c


def set_fields(component, **fields):
    """Adds `fields` to a component."""
    component.setdefault("fields", {}).update(fields)


def add(objects, name, component):
    """Appends `component` to the one object named `name`."""
    named(objects, name).setdefault("components", []).append(component)
