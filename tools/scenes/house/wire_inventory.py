"""The inventory hung on the game controller: the 41 items' hand copies (under "HandHolder")
and drop templates, the drop points in front of the player, the buttons a pick-up shows and a
drop hides, and the hint and name texts it clears. Also the drop and plank buttons, and the
hubs of the devices the items are used on: the car, the prison door, the two screw plates, the
guillotine, the crow and the pepper spray."""
import items
import kit
from wiring import named, path, put, set_fields

# The hints and the names, in the order the inventory hides them (ui.py builds them).
import ui


def _template_field(hand_name):
    """The inventory's field for an item's drop template: "new" + the hand copy's name, which
    the wire cutter and the hammer write capitalised. (The teddy's field is "newteddy" though
    its template is "Teddy", the name the morning's reset looks for.)"""
    if hand_name in ("avbitare", "hammare"):
        return "new" + hand_name.capitalize()
    return "new" + hand_name


def _inventory(objects, p):
    controller = named(objects, "GameController")
    inventory = put(controller, "InventoryController")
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
    set_fields(inventory, **fields)


def _buttons(objects, p):
    drop = named(objects, "dropObjectButton")
    drop["components"].append(kit.comp("dropObjects", btn1=p("dropObjectButton"),
                                       gameController=p("GameController")))
    place = named(objects, "placeObjectButton")
    place["components"].append(kit.comp("placePlankaHole", btn1=p("placeObjectButton"),
                                         gameController=p("GameController")))


def _hubs(objects, p):
    """The devices of later work that item use sets flags on."""
    put(named(objects, "GameController"), "checkTheCar")
    put(named(objects, "prisonDoor"), "prisonDoorOpenClose")
    put(named(objects, "giljotin"), "giljotinTrigger")
    put(named(objects, "CrowCage"), "CrowControl")
    put(named(objects, "sprayButton"), "sprayPepper")
    plate = put(named(objects, "skruvPlatta"), "skruvplatta")
    set_fields(plate, screw1=p("screw1"), screw2=p("screw2"))
    outside = put(named(objects, "skruvPlattaOutside"), "skruvplattaOutside")
    set_fields(outside, **{f"screw{i}": p(f"screwout{i}") for i in range(1, 5)})


def wire(objects):
    def p(name):
        return path(objects, name)

    _inventory(objects, p)
    _buttons(objects, p)
    _hubs(objects, p)
