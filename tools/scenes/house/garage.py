"""The garage beside the house (x 24..32, z 0..14, roof at y 5): bare concrete and oil
stains, the old saloon with its boot, bonnet, broken door, glove box, engine-bay sockets and
fuel filler, the up-and-over door with its padlock, the workbench, the tool wall and the
shelf, and outside the door the brick wall the car must break through.

The car faces the garage door (-z). It stands with its centre at the back stop (28, 0, 9);
its clips drive it along the frame's z to the front stop (centre z 4.2), back past its
start far enough for the rear sensor to reach the back stop, and at last out through the
wall.
"""
import kit
import props
from kit import box_collider, body, comp, light, obj, point, solid, trigger_between, visual

Y = kit.GF
TOP = 5.0
CONCRETE = "garageConcrete"

CAR_X, CAR_Z = 28.0, 9.0
CAR_W, CAR_L = 3.4, 6.5
PAINT = [0.32, 0.38, 0.34]


def wx(name, z, x0, x1, south, north, gaps=(), h=TOP):
    ops = [(a - x0, b - a, lo, hi) for a, b, lo, hi in gaps]
    return kit.wall(name, (x0, z), (x1, z), Y, h, openings=ops, texture=south, texture2=north)


def wz(name, x, z0, z1, east, west, gaps=(), h=TOP):
    ops = [(a - z0, b - a, lo, hi) for a, b, lo, hi in gaps]
    return kit.wall(name, (x, z0), (x, z1), Y, h, openings=ops, texture=east, texture2=west)


def car_part(name, centre, size, *, tag="car", texture="carPaint", color=PAINT, kids=(),
             comps=()):
    """A piece of the car's body that a ray or a stop volume meets: drawn and solid."""
    return obj(name, centre, tag=tag, comps=[kit.mesh("box", size, texture=texture, color=color),
                                             box_collider(size)] + list(comps), kids=kids)


def car():
    """The car in its own frame: local (0, 0, 0) is its centre on the floor, its front at
    local z -3.25."""
    hl = CAR_L / 2
    kids = []
    # Body: the lower hull collides up to 1.2 m, so the engine-bay sockets above it are
    # reached only when the bonnet is up; the cabin collides as roof, pillars and doors.
    kids.append(car_part("CarHull", [0, 0.75, 0], [CAR_W, 0.9, CAR_L], kids=[
        visual("Skirt", [0, 0.55, 0], size=[CAR_W + 0.02, 0.12, CAR_L - 0.4], texture="steelPlate"),
        visual("Wing", [0, 0.45, 0], size=[CAR_W, 0.25, CAR_L - 0.2], texture="carPaint",
               color=PAINT)]))
    kids.append(visual("BayWallL", [-1.55, 1.35, -2.45], size=[0.3, 0.3, 1.6], texture="carPaint",
                       color=PAINT))
    kids.append(visual("BayWallR", [1.55, 1.35, -2.45], size=[0.3, 0.3, 1.6], texture="carPaint",
                       color=PAINT))
    kids.append(visual("BayFront", [0, 1.35, -3.15], size=[CAR_W, 0.3, 0.2], texture="carPaint",
                       color=PAINT))
    kids.append(visual("Grille", [0, 1.0, -3.26], size=[1.6, 0.45, 0.02], texture="steelPlate"))
    # The boot: open under its lid, its floor just over the hull, so the wrench in it shows.
    kids.append(kit.shell("BootSides", [0, 1.43, 2.55], [CAR_W, 0.14, 1.4], "+y",
                          texture="carPaint", color=PAINT))
    kids.append(car_part("CarRoof", [0, 2.6, 0.35], [3.0, 0.12, 3.0]))
    kids.append(car_part("CarWindscreen", [0, 2.05, -1.2], [3.0, 1.0, 0.12], texture=None,
                         color=[0.08, 0.1, 0.14, 0.8]))
    kids.append(car_part("CarRearWindow", [0, 2.05, 1.85], [3.0, 1.0, 0.12], texture=None,
                         color=[0.08, 0.1, 0.14, 0.8]))
    kids.append(car_part("CarDriverSide", [-1.55, 1.9, 0.35], [0.1, 1.3, 3.0], kids=[
        visual("Glass", [-0.06, 0.25, 0], size=[0.01, 0.6, 2.6], color=[0.08, 0.1, 0.14]),
        visual("Handle", [-0.07, -0.2, -0.9], size=[0.03, 0.05, 0.25], texture="steelPlate")]))
    kids.append(car_part("CarPassengerRear", [1.55, 1.9, 1.2], [0.1, 1.3, 1.3]))
    # Wheels, lamps, the bumpers.
    for i, (x, z) in enumerate([(-1.55, -2.1), (1.55, -2.1), (-1.55, 2.1), (1.55, 2.1)]):
        kids.append(visual(f"Wheel{i}", [x, 0.5, z], "cylinder", radius=0.5, height=0.4,
                           rot=[0, 0, 90], color=[0.06, 0.06, 0.06]))
        kids.append(visual(f"Hub{i}", [x * 1.14, 0.5, z], "cylinder", radius=0.22, height=0.05,
                           rot=[0, 0, 90], texture="steelPlate"))
    for i, x in enumerate([-1.2, 1.2]):
        kids.append(visual(f"Headlamp{i}", [x, 1.15, -hl - 0.02], "sphere", radius=0.18,
                           color=[0.8, 0.78, 0.6]))
        kids.append(visual(f"Taillamp{i}", [x, 1.15, hl + 0.01], size=[0.35, 0.18, 0.04],
                           color=[0.5, 0.05, 0.04]))
    kids.append(obj("CarBumper", [0, 0.65, -hl - 0.1], tag="car", comps=[
        kit.mesh("box", [CAR_W + 0.1, 0.25, 0.2], texture="steelPlate"),
        box_collider([CAR_W + 0.1, 0.25, 0.2]),
        kit.capsule_collider(0.35, CAR_W + 0.4, trigger=True, direction=0),
        body(15.0, kinematic=True)]))
    kids.append(visual("RearBumper", [0, 0.65, hl + 0.1], size=[CAR_W + 0.1, 0.25, 0.2],
                       texture="steelPlate"))
    # Seats and the wheel inside.
    kids.append(visual("FrontSeat", [0, 1.45, 0.2], size=[2.9, 0.35, 0.8], texture="velvetRed",
                       color=[0.4, 0.3, 0.25]))
    kids.append(visual("FrontSeatBack", [0, 1.95, 0.6], size=[2.9, 0.8, 0.15], texture="velvetRed",
                       color=[0.4, 0.3, 0.25]))
    kids.append(visual("SteeringWheel", [-0.8, 1.9, -0.55], "cylinder", radius=0.3, height=0.05,
                       rot=[60, 0, 0], color=[0.08, 0.07, 0.06]))
    # The dashboard, hollow behind the glove box's lid so the spark plug in it shows.
    dash = [0.2, 0.15, 0.1]
    kids.append(visual("Dashboard", [-0.375, 1.55, -0.95], size=[2.15, 0.35, 0.4], color=dash))
    kids.append(visual("DashboardEnd", [1.375, 1.55, -0.95], size=[0.15, 0.35, 0.4], color=dash))
    kids.append(visual("DashboardTop", [1.0, 1.7025, -0.95], size=[0.6, 0.045, 0.4], color=dash))
    kids.append(kit.shell("GloveBox", [1.0, 1.53, -0.95], [0.6, 0.3, 0.4], "+z",
                          color=[0.12, 0.09, 0.06]))
    # The bonnet over the engine bay and what stands in it.
    kids.append(obj("MotorhuvFrame", [0, 1.5, -1.65], kids=[
        obj("MotorhuvCar", [0, 0, 0], tag="motorhuvClosed", comps=[
            kit.animation(["motorhuvOpen", "motorhuvClose"]),
            box_collider([3.3, 0.08, 1.6], [0, 0.04, -0.8]), body(20.0, kinematic=True)], kids=[
            visual("Panel", [0, 0.04, -0.8], size=[3.3, 0.08, 1.6], texture="carPaint",
                   color=PAINT)])]))
    kids.append(visual("EngineBlock", [0, 1.15, -2.4], size=[1.4, 0.5, 1.1], texture="rustyMetal"))
    kids.append(obj("topplockPlace", [0, 1.42, -2.45], tag="topplockPlace", comps=[
        box_collider([1.0, 0.06, 0.7])], kids=[
        visual("Gasket", [0, 0, 0], size=[1.0, 0.02, 0.7], color=[0.25, 0.2, 0.15])]))
    kids.append(obj("carbatteryPlace", [1.05, 1.3, -2.7], tag="carbatteryPlace", comps=[
        box_collider([0.55, 0.1, 0.4])], kids=[
        visual("Tray", [0, 0, 0], size=[0.55, 0.05, 0.4], texture="rustyMetal")]))
    kids.append(obj("sparkplugPlace", [-0.55, 1.45, -2.0], tag="sparkplugPlace", comps=[
        box_collider([0.18, 0.08, 0.18])], kids=[
        visual("Well", [0, 0, 0], "cylinder", radius=0.06, height=0.06, color=[0.05, 0.05, 0.05])]))
    bolts = [obj(f"topplocksskruv{i + 1}", [x, 0.07, z], tag="topplocksskruv", comps=[
        box_collider([0.08, 0.08, 0.08])], kids=[
        visual("Head", [0, 0, 0], "cylinder", radius=0.04, height=0.06, texture="steelPlate")])
        for i, (x, z) in enumerate([(-0.4, -0.25), (0, -0.25), (0.4, -0.25), (-0.4, 0.25),
                                    (0, 0.25), (0.4, 0.25)])]
    kids.append(obj("topplockInPlace", [0, 1.42, -2.45], active=False, kids=[
        visual("Head", [0, 0.03, 0], size=[0.98, 0.06, 0.68], texture="steelPlate")] + bolts))
    kids.append(obj("carbatteryInPlace", [1.05, 1.5, -2.7], active=False, kids=[
        visual("Battery", [0, 0, 0], size=[0.5, 0.35, 0.35], color=[0.1, 0.1, 0.1])]))
    kids.append(obj("sparkPlugInPlace", [-0.55, 1.52, -2.0], active=False, kids=[
        visual("Plug", [0, 0, 0], "cylinder", radius=0.04, height=0.15, color=[0.85, 0.85, 0.8])]))
    kids.append(visual("sparkPlugCable", [-0.3, 1.5, -2.0], size=[0.5, 0.03, 0.03],
                       color=[0.05, 0.05, 0.05]))
    # The boot lid over the wrench.
    kids.append(obj("bakluckaFrame", [0, 1.5, 1.9], kids=[
        obj("baklucka", [0, 0, 0], tag="bakluckaLocked", comps=[
            kit.animation(["bakluckaOpen", "bakluckaClose"]),
            box_collider([3.3, 0.08, 1.35], [0, 0.04, 0.67]), body(15.0, kinematic=True)], kids=[
            visual("Panel", [0, 0.04, 0.67], size=[3.3, 0.08, 1.35], texture="carPaint",
                   color=PAINT),
            visual("Lock", [0, -0.05, 1.35], size=[0.15, 0.1, 0.03], texture="brassMetal")])]))
    kids.append(visual("BootFloor", [0, 1.405, 2.55], size=[3.0, 0.01, 1.3], color=[0.1, 0.09, 0.08]))
    # The broken passenger door and the glove box behind it.
    kids.append(obj("brokencardoor", [1.6, 1.55, -0.35], [0, 0, -4], tag="brokencardoor", comps=[
        kit.mesh("box", [0.1, 1.8, 1.5], texture="carPaint", color=[0.3, 0.34, 0.3]),
        box_collider([0.1, 1.8, 1.5]), body(25.0, kinematic=True)], kids=[
        visual("Glass", [0.06, 0.5, 0], size=[0.01, 0.6, 1.2], color=[0.1, 0.12, 0.14]),
        visual("Rust", [0.06, -0.5, 0.3], size=[0.01, 0.4, 0.6], texture="rustyMetal")]))
    kids.append(obj("handskfackFrame", [1.0, 1.38, -0.74], kids=[
        obj("handskfack", [0, 0, 0], tag="handskfack", comps=[
            kit.animation(["handskfackOpen"]),
            box_collider([0.6, 0.3, 0.05], [0, 0.15, 0])], kids=[
            visual("Lid", [0, 0.15, 0], size=[0.6, 0.3, 0.05], color=[0.25, 0.18, 0.12])])]))
    # The fuel filler on the left rear wing and its cap.
    kids.append(obj("fueltankPlace", [-1.78, 1.0, 2.2], tag="fueltankPlace", comps=[
        box_collider([0.12, 0.25, 0.25])], kids=[
        visual("Neck", [0, 0, 0], "cylinder", radius=0.08, height=0.1, rot=[0, 0, 90],
               texture="steelPlate")]))
    kids.append(obj("tanklockAnimFrame", [-1.8, 1.0, 2.08], kids=[
        obj("tanklockAnim", [0, 0, 0], comps=[kit.animation(["tanklockOpen", "tanklockClose"])],
            kids=[visual("Cap", [-0.02, 0, 0.12], size=[0.03, 0.22, 0.24], texture="carPaint",
                         color=PAINT)])]))
    kids.append(kit.audio("fillingGasSoundHolder", [-1.8, 1.0, 2.2], "engineRun", loop=True,
                          volume=0.3, active=False))
    # The head that jolts on a ram, the volumes that knock Morva out, the stop sensors.
    kids.append(obj("headAnimFrame", [-0.8, 2.2, 0.3], kids=[obj("headAnim", [0, 0, 0], comps=[
        kit.animation(["HeadForward", "HeadBackward"])])]))
    kids.append(obj("CarHitTriggers", [0, 0, 0], active=False, kids=[
        kit.trigger("carHitFront", [0, 1.0, -hl - 0.5], [CAR_W + 0.4, 2.0, 0.8]),
        kit.trigger("carHitBack", [0, 1.0, hl + 0.5], [CAR_W + 0.4, 2.0, 0.8])]))
    kids.append(obj("carSensors", [0, 0, 0], kids=[
        # 0.3 m beyond the bumpers' faces, clear of the front bumper's touch volume.
        obj("carFrontSensor", [0, 0.8, -hl - 0.6], comps=[
            box_collider([2.0, 0.6, 0.2], trigger=True), body(1.0, kinematic=True)]),
        obj("carBackSensor", [0, 0.8, hl + 0.6], comps=[
            box_collider([2.0, 0.6, 0.2], trigger=True), body(1.0, kinematic=True)])]))
    kids.append(obj("CarInnerLight", [0, 2.3, 0.3], comps=[
        comp("Light", type="point", color=[1, 0.8, 0.55, 1], intensity=0.25, range=3.0)]))
    # Morva walks round the car: it cuts her mesh where it stands (and follows it when it
    # drives).
    car_obj = obj("Car", [0, 0, 0], comps=[
        kit.animation(["CarForward", "CarReverse", "CarReverse2", "CarEscape"]),
        comp("NavMeshObstacle", center=[0, 1.3, 0], size=[CAR_W, 2.6, CAR_L + 0.4], carving=True)],
        kids=kids)
    return obj("CarFrame", [CAR_X, Y, CAR_Z], kids=[car_obj])


def garage_door():
    """The up-and-over door: one panel under its holder, which the clip lifts and tips up
    under the roof; the padlock holds it down to a floor bolt inside."""
    panel = obj("garageportPanel", [0, 1.8, 0], comps=[
        kit.mesh("box", [6.0, 3.6, 0.1], texture="paintedWood", color=[0.45, 0.5, 0.42],
                 tiling=[3, 2])], kids=[
        visual("RibA", [0, -0.9, 0.07], size=[6.0, 0.08, 0.04], texture="steelPlate"),
        visual("RibB", [0, 0.9, 0.07], size=[6.0, 0.08, 0.04], texture="steelPlate"),
        visual("Handle", [0, -1.2, 0.09], size=[0.4, 0.06, 0.06], texture="steelPlate")])
    holder = obj("garageportAnimHolder", [0, 0, 0], comps=[kit.animation(["garageportOpen"])],
                 kids=[panel])
    lock = obj("garageportLock", [28, 0.6, 0.4], tag="hanglockgarage", comps=[
        box_collider([0.2, 0.26, 0.1]), body(0.6, kinematic=True)], kids=[
        visual("Body", [0, -0.03, 0], size=[0.2, 0.18, 0.08], texture="brassMetal"),
        visual("Shackle", [0, 0.1, 0], size=[0.14, 0.1, 0.03], texture="steelPlate"),
        visual("Bolt", [0, -0.4, -0.15], size=[0.06, 0.6, 0.06], texture="rustyMetal")])
    # What stops the player and the door ray while the door is down; the door ray removes it
    # as the door goes up.
    closed = obj("garageport", [0, 1.8, 0], tag="garageport",
                 comps=[box_collider([6.0, 3.6, 0.1])])
    return [obj("GarageDoorFrame", [28, Y, 0.0], kids=[holder, closed]), lock,
            visual("GarageDoorRails", [28, 3.75, 1.9], size=[6.2, 0.06, 3.8], color=[0.2, 0.2, 0.2])]


def brick_wall():
    """The wall in front of the garage door, whole and (inactive) broken, with its dust."""
    kids = [kit.floor(24.4, 31.6, -1.4, 0, Y, texture=CONCRETE)]
    kids.append(solid("brickWallStart", [28, 1.75, -1.2], [7.0, 3.5, 0.4], texture="outerBrick",
                      tiling=[3.5, 1.75]))
    broken = [solid("BrokenLeft", [25.4, 1.75, -1.2], [1.8, 3.5, 0.4], texture="outerBrick"),
              solid("BrokenRight", [30.6, 1.75, -1.2], [1.8, 3.5, 0.4], texture="outerBrick"),
              solid("BrokenTop", [28, 3.2, -1.2], [3.4, 0.6, 0.4], texture="outerBrick", nav=None)]
    for i, (x, z, s) in enumerate([(27.0, -2.0, 0.5), (28.4, -2.6, 0.4), (29.3, -1.9, 0.6),
                                   (26.6, -3.0, 0.35), (28.9, -3.4, 0.45)]):
        broken.append(visual(f"Rubble{i}", [x, s / 2, z], size=[s * 1.4, s, s], texture="outerBrick"))
    kids.append(obj("brickWallBroken", [0, 0, 0], active=False, kids=broken))
    for name, x in [("dust1", 27.3), ("dust2", 28.8)]:
        kids.append(obj(name, [x, 1.2, -0.9], active=False, kids=[
            visual(f"Puff{i}", [dx, dy, 0], "sphere", radius=rad, color=[0.6, 0.55, 0.5, 0.3])
            for i, (dx, dy, rad) in enumerate([(0, 0, 0.7), (0.6, 0.5, 0.5), (-0.5, 0.8, 0.6)])]))
    # Short side walls close the pocket between the door and the brick wall.
    kids.append(solid("PocketWallWest", [24.3, 1.75, -0.7], [0.2, 3.5, 1.2], texture="outerBrick"))
    kids.append(solid("PocketWallEast", [31.7, 1.75, -0.7], [0.2, 3.5, 1.2], texture="outerBrick"))
    return kit.group("GarageFront", kids)


def workbench():
    kids = []
    bench = [visual("Top", [0, 1.05, 0], size=[1.0, 0.1, 6.0], texture="floorWoodDark"),
             visual("Shelf", [0, 0.3, 0], size=[0.9, 0.05, 5.8], texture="roughBeams")]
    for i, z in enumerate([-2.9, 2.9]):
        bench.append(visual(f"Leg{i}", [0, 0.5, z], size=[0.9, 1.0, 0.1], texture="roughBeams"))
    # It collides as its top, shelf and legs, so the drawer under the top can be reached.
    bench += [obj("ColliderTop", [0, 1.05, 0], comps=[box_collider([1.0, 0.1, 6.0])]),
              obj("ColliderShelf", [0, 0.3, 0], comps=[box_collider([0.9, 0.05, 5.8])])]
    bench += [obj(f"ColliderLeg{i}", [0, 0.5, z], comps=[box_collider([0.9, 1.0, 0.1])])
              for i, z in enumerate([-2.9, 2.9])]
    kids.append(obj("Workbench", [31.35, Y, 6.0], comps=[kit.nav_source([1.0, 1.1, 6.0],
                                                                        [0, 0.55, 0])], kids=bench))
    # Open toward the room, where the drawer slides out, so what it holds shows.
    kids.append(kit.shell("DrawerCase", [31.3, 0.9, 6.0], [0.7, 0.22, 0.8], "-x",
                          texture="floorWoodDark"))
    kids.append(kit.slider("loda11", [31.3, 0.88, 6.0], 90, [0.6, 0.16, 0.7], tag="loda1Closed",
                           clips=["Loda1Open", "Loda1Close"], texture="floorWoodDark",
                           kids=[visual("Pull", [0, 0, -0.36], size=[0.2, 0.03, 0.03],
                                        texture="steelPlate")]))
    kids.append(visual("Vice", [31.2, 1.2, 8.2], size=[0.3, 0.2, 0.4], texture="rustyMetal"))
    # The tool wall over the bench.
    kids.append(visual("ToolWall", [31.86, 2.3, 4.5], size=[0.04, 1.8, 3.0], texture="paintedWood",
                       color=[0.55, 0.5, 0.4]))
    for i, (y, z, w, h) in enumerate([(2.6, 3.5, 0.05, 0.6), (2.7, 4.6, 0.05, 0.5),
                                      (2.2, 5.3, 0.05, 0.4), (2.9, 5.6, 0.05, 0.3)]):
        kids.append(visual(f"Tool{i}", [31.8, y, z], size=[w, h, 0.08], texture="rustyMetal"))
    kids.append(props.shelf("GarageShelf", [31.6, Y, 11.2], -90, w=2.0, d=0.5, h=2.5, boards=4,
                            texture="roughBeams"))
    kids.append(props.barrel("OilDrum", [30.9, Y, 1.2], radius=0.5, h=1.3))
    # By the tyres, out of the way round the car's boot that Morva walks to reach the bench.
    kids.append(props.crate("GarageCrate", [24.9, Y, 2.6], 10, size=(1.2, 0.9, 0.9)))
    kids.append(visual("Tyres", [25.0, 0.35, 1.3], "cylinder", radius=0.6, height=0.7,
                       color=[0.06, 0.06, 0.06]))
    return kids


def build():
    kids = [kit.floor(24, 32, 0, 14, Y, texture=CONCRETE)]
    kids.append(solid("GarageRoof", [28, TOP + 0.15, 7], [8.4, 0.3, 14.4], texture="roughBeams",
                      texture2="roofSlate", nav=None))
    for i, z in enumerate([2.5, 7.0, 11.5]):
        kids.append(visual(f"RoofBeam{i}", [28, TOP - 0.15, z], size=[8, 0.3, 0.3],
                           texture="roughBeams"))
    # Walls: front with the door, the east side, the back toward the yard.
    kids.append(wx("GarageWallSouth", 0, 24, 32, "outerBrick", CONCRETE, gaps=[(25, 31, 0, 3.6)]))
    kids.append(wz("GarageWallEast", 32, 0, 14, "weatherBoards", CONCRETE))
    kids.append(wx("GarageWallNorth", 14, 24, 32, CONCRETE, "weatherBoards",
                   gaps=[(28.5, 30.0, 2.0, 3.2)]))
    kids.append(props.window("WindowGarage", [29.25, 2.6, 14], 180, 1.5, 1.2))
    # The part of the house wall above the ground floor's ceiling, up to the garage roof.
    kids.append(solid("GarageWallHouseTop", [24, 4.5, 7], [0.2, 1.0, 14], texture=CONCRETE,
                      nav=None))
    # Oil stains where the car has stood for years.
    for i, (x, z, w, d) in enumerate([(27.6, 7.8, 1.6, 1.1), (28.6, 9.6, 0.9, 0.7),
                                      (27.9, 4.0, 0.7, 0.5)]):
        kids.append(visual(f"OilStain{i}", [x, Y + 0.012, z], size=[w, 0.01, d],
                           color=[0.05, 0.05, 0.04, 0.85]))
    kids.append(car())
    kids += garage_door()
    kids += workbench()
    kids.append(brick_wall())
    # Volumes and stops along the car's path.
    # Each sensor comes to rest inside its stop (a sensor that drove through one would meet it
    # again on the way back); the back one begins just clear of the rear sensor at load.
    kids.append(trigger_between("CarStopFront", 26.0, 30.0, Y, Y + 2.0, 0.15, 1.5, tag="car"))
    kids.append(trigger_between("CarStopBack", 26.0, 30.0, Y, Y + 2.0, 13.0, 13.6, tag="car"))
    kids.append(trigger_between("motorhuvLoss", 26.0, 30.0, Y, Y + 3.0, 3.0, 3.5))
    kids.append(trigger_between("morvaStandCarTrigger", 24.2, 26.0, Y, Y + 3.0, 6.0, 11.5))
    kids.append(trigger_between("carBedTrigger", 24.3, 26.2, Y, Y + 3.0, 7.6, 10.4))
    kids.append(point("CarStartPos", [CAR_X, Y, CAR_Z]))
    kids.append(point("cartargetTemp", [25.1, Y, 8.8]))
    kids.append(point("PlayerCarPos", [25.2, Y, 8.8]))
    kids.append(point("Nav6", [30, Y, 11]))
    kids.append(light("LightGarage", [28, 4.4, 7], intensity=1.0, range_=10, color=(1.0, 0.88, 0.7)))
    kids.append(light("LightGarageBench", [30.6, 3.4, 5.0], intensity=0.5, range_=5,
                      color=(0.9, 0.9, 1.0), fitting=False))
    for name, xyz in [("nav6", (30, Y, 11)), ("carStartPos", (CAR_X, Y, CAR_Z)),
                      ("cartargetTemp", (25.1, Y, 8.8)), ("playerCarPos", (25.2, Y, 8.8)),
                      ("garageDoor", (28, Y, 0.6)), ("garagePadlock", (28, 0.6, 0.4)),
                      ("carFrontStop", (28, Y, 1.0)), ("carBackStop", (28, Y, 13.1)),
                      ("carDriverDoor", (25.2, Y, 9.0)), ("carFuelFiller", (25.6, Y, 11.2)),
                      ("garageBench", (30.4, Y, 6.0)), ("roomG9Garage", (28, Y, 2.5))]:
        kit.place(name, xyz)
    return [kit.group("Garage", kids)]


def _clips():
    add = kit.add_clip
    # The car drives along its frame's z: to the front stop, back past its start into the
    # back stop, and at last out through the brick wall.
    front, back = -4.8, 0.35
    add(kit.move_clip("CarForward", (0, 0, front), 2.6))
    add(kit.move_clip("CarReverse", (0, 0, back), 2.8, start=(0, 0, front)))
    add(kit.move_clip("CarReverse2", (0, 0, back), 2.4, start=(0, 0, front)))
    add({"name": "CarEscape", "length": 3.0, "wrap": "once", "curves": [
        {"path": "", "property": "localPosition",
         "keys": [[0, 0, 0, back], [1.2, 0, 0, front], [3.0, 0, 0, -18.0]]}]})
    # The driver's head jolts on a ram forward and on the stop backward.
    add({"name": "HeadForward", "length": 0.5, "wrap": "once", "curves": [
        {"path": "", "property": "localPosition",
         "keys": [[0, 0, 0, 0], [0.12, 0, -0.05, -0.3], [0.5, 0, 0, 0]]}]})
    add({"name": "HeadBackward", "length": 0.5, "wrap": "once", "curves": [
        {"path": "", "property": "localPosition",
         "keys": [[0, 0, 0, 0], [0.12, 0, 0.03, 0.25], [0.5, 0, 0, 0]]}]})
    # Boot lid and bonnet lift about their hinges; the glove box lid drops; the filler cap
    # swings out and back.
    add({"name": "bakluckaOpen", "length": 1.0, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation", "keys": [[0, 0, 0, 0], [1.0, -75, 0, 0]]}]})
    add({"name": "bakluckaClose", "length": 1.0, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation", "keys": [[0, -75, 0, 0], [1.0, 0, 0, 0]]}]})
    add({"name": "motorhuvOpen", "length": 1.0, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation", "keys": [[0, 0, 0, 0], [1.0, 70, 0, 0]]}]})
    add({"name": "motorhuvClose", "length": 1.0, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation", "keys": [[0, 70, 0, 0], [1.0, 0, 0, 0]]}]})
    add({"name": "handskfackOpen", "length": 0.6, "wrap": "once", "curves": [
        {"path": "", "property": "localRotation", "keys": [[0, 0, 0, 0], [0.6, -80, 0, 0]]}]})
    add(kit.hinge_clip("tanklockOpen", -100, 0.5))
    add(kit.hinge_clip("tanklockClose", 0, 0.5, start=-100))
    # The garage door rises and tips back under the roof.
    add({"name": "garageportOpen", "length": 2.5, "wrap": "once", "curves": [
        {"path": "", "property": "localPosition",
         "keys": [[0, 0, 0, 0], [1.2, 0, 2.0, 0.3], [2.5, 0, 3.75, 0]]},
        {"path": "", "property": "localRotation",
         "keys": [[0, 0, 0, 0], [1.2, 45, 0, 0], [2.5, 90, 0, 0]]}]})


_clips()
