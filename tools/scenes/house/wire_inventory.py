"""The inventory hung on the game controller: the 41 items' hand copies (under "HandHolder")
and drop templates, the drop points in front of the player, the buttons a pick-up shows and a
drop hides, and the hint and name texts it clears. Also the drop and plank buttons, and the
hubs of the devices the items are used on: the car, the prison door, the two screw plates, the
guillotine, the crow and the pepper spray."""
import items
import kit

# The hints and the names, in the order the inventory hides them (ui.py builds them).
import ui


def _path(objects, name):
    _, chain = kit.find(objects, name)
    return "/".join(o["name"] for o in chain)


def _object(objects, name):
    return kit.find(objects, name)[0]


def _ensure(obj, type_):
    """The object's component of that type, added when it has none yet."""
    for c in obj.setdefault("components", []):
        if c["type"] == type_:
            return c
    c = kit.comp(type_)
    obj["components"].append(c)
    return c


def _set(component, **fields):
    component.setdefault("fields", {}).update(fields)


def _template_field(hand_name):
    """The inventory's field for an item's drop template: "new" + the hand copy's name, which
    the wire cutter and the hammer write capitalised. (The teddy's field is "newteddy" though
    its template is "Teddy", the name the morning's reset looks for.)"""
    if hand_name in ("avbitare", "hammare"):
        return "new" + hand_name.capitalize()
    return "new" + hand_name


def _inventory(objects, p):
    controller = _object(objects, "GameController")
    inventory = _ensure(controller, "InventoryController")
    fields = dict(
        Morva=p("MorvaParent"), gameController=p("GameController"),
        mittenRing=p("mittenRing"), pickUpButton=p("pickUpButton"),
        dropPoint=p("dropPoint"), dropPointFreezeTrap=p("dropPointFreezeTrap"),
        dropObjectButton=p("dropObjectButton"), arrowButton=p("arrowButton"),
        shootArrowRay=p("shootArrowRay"), sprayButton=p("sprayButton"),
        useRemoteButton=p("remoteButton"), shootButton=p("shootButton"),
        shootRay=p("shootRay"), placeObjectButton=p("placeObjectButton"),
        highlightedPlanka=p("highlightPlanka"), highlightedPlankaTrigger=p("placePlankTrigger"),
        plankaHole=p("placePlanka"), newArrow="@Dart")
    for hand_name, (template, _tag, _recipe) in items.ITEMS.items():
        fields[hand_name] = p("HandHolder") + "/" + hand_name
        fields[_template_field(hand_name)] = "@" + template
    for name, _words in ui.HINTS:
        fields[name] = p(name)
    for name, _words in ui.NAMES:
        fields[name] = p(name)
    _set(inventory, **fields)


def _buttons(objects, p):
    drop = _object(objects, "dropObjectButton")
    drop["components"].append(kit.comp("dropObjects", btn1=p("dropObjectButton"),
                                       gameController=p("GameController")))
    place = _object(objects, "placeObjectButton")
    place["components"].append(kit.comp("placePlankaHole", btn1=p("placeObjectButton"),
                                         gameController=p("GameController")))


def _hubs(objects, p):
    """The devices of later work that item use sets flags on."""
    _ensure(_object(objects, "GameController"), "checkTheCar")
    _ensure(_object(objects, "prisonDoor"), "prisonDoorOpenClose")
    _ensure(_object(objects, "giljotin"), "giljotinTrigger")
    _ensure(_object(objects, "CrowCage"), "CrowControl")
    _ensure(_object(objects, "sprayButton"), "sprayPepper")
    plate = _ensure(_object(objects, "skruvPlatta"), "skruvplatta")
    _set(plate, screw1=p("screw1"), screw2=p("screw2"))
    outside = _ensure(_object(objects, "skruvPlattaOutside"), "skruvplattaOutside")
    _set(outside, **{f"screw{i}": p(f"screwout{i}") for i in range(1, 5)})


def wire(objects):
    def p(name):
        return _path(objects, name)

    _inventory(objects, p)
    _buttons(objects, p)
    _hubs(objects, p)
