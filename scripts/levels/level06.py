#!/usr/bin/env python3
"""Level 6's root, scenes/levels/Level06.json: oil, hiding, and the apple. The neighbour goes out
to the shops. The player takes his oil pump from the far end of the hall, oils the floor inside
the front door and hides in the store room, where the hiding area's volume starts cutscene 2: he
comes home and slips. Time stands still on dialog 4 until it is read; his apple on the shoe
cabinet wins.

Run: python3 scripts/levels/level06.py
"""
from kit import *

MISSION = ("The neighbour has gone shopping. Oil his floor with his oil pump, hide, and when he "
           "has slipped, take his prize apple.")
DIALOG1 = ("He has gone to the shops, and he always brings back a prize apple. Set a trap: "
           "his oil pump is by the door to the lower room, at the far end of the hall. Follow "
           "the footprints.")
DIALOG2 = ("Now oil the floor just inside the front door, where it glows: point the pump at the "
           "floor and squeeze.")
DIALOG3 = "Slippery! Now hide in the store room, in the glow, before he comes home."
DIALOG4 = ("He slipped and limped off to the kitchen to rub his back. His apple is on the shoe "
           "cabinet by the front door: take it! Your hands are empty now, so just grab it.")

# His kitchen, where the neighbour limps about after his fall: by the fridge, at the oven, and so
# on, each more than 7 m (his chase distance meanwhile) from the hall and the front door.
KITCHEN = [(f"P{i + 1}", (22.2, 0, 7.2) if i % 2 == 0 else (22.0, 0, 1.8)) for i in range(5)]


def level06():
    bag = shape("ShoppingBag", "Box", (0.36, 0.7, 0.1), (0.3, 0.35, 0.18), [0.85, 0.8, 0.6, 1])
    opening = carry(cutscene("Cutscene1", "Off to the shops. Back soon!", [
        key(0, (12.0, 1.8, 9.0), (6, 180, 0)),
        key(8.0, (12.0, 1.8, 7.0), (6, 180, 0)),
    ], [
        key(0, (12.6, 0, 5.5), (0, 180, 0)),
        key(5.0, (12.0, 0, 0.6), (0, 180, 0)),
        key(8.0, (12.0, 0, -3.0), (0, 180, 0)),
    ]), bag)
    # In through the front door, a slip on the oil, and off to the kitchen.
    slip = carry(cutscene("Cutscene2", "Whoa-oh! Who oiled my floor?!", [
        key(0, (11.4, 1.7, 6.5), (10, 170, 0)),
        key(6.0, (11.6, 1.7, 6.0), (8, 150, 0)),
    ], [
        key(0, (12.0, 0, -2.5), (0, 0, 0)),
        key(1.5, (12.6, 0, 1.2), (0, 0, 0)),
        key(2.0, (12.9, 0.2, 1.8), (-70, 20, 0)),
        key(3.2, (12.9, 0.2, 1.8), (-70, 20, 0)),
        key(4.2, (13.0, 0, 2.2), (0, 60, 0)),
        key(6.0, (15.0, 0, 2.6), (0, 90, 0)),
    ]), dict(bag))
    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff"),
                                          ("", "Level6_CutScene1.Dialog1Close")],
                   view=((12.0, 1.8, 7.0), (6, 180, 0))),
        dialog_box("Dialouge2", DIALOG2, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge3", DIALOG3, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge4", DIALOG4, [("Dialogs", "dialoges.Dialogesoff")]))
    # The hiding volume lies in the hiding area, so it answers only while the area glows: after
    # the oil, until cutscene 2 starts.
    hide_here = glowing_area("PlayerHideMagicEura", (7.4, 0, 13.0), disc="Disc", radius=0.6)
    hide_here["children"].append(node("Volume", [
        {"class": "BoxCollider", "fields": {"isTrigger": True, "size": [1.0, 1.0, 2.2],
                                            "center": [0, 0, 1.1]}},
        {"class": "Level6_Cutscene2On"}]))
    stool = shape("HallStool", "Box", (13.55, 0.25, 13.6), (0.45, 0.5, 0.45),
                  [0.55, 0.38, 0.22, 1],
                  extra=[{"class": "BoxCollider", "fields": {"size": [0.45, 0.5, 0.45]}}])
    apple = item("Apple", "Apple", (10.3, 0.96, 1.5), None)
    apple["active"] = False
    closed_main, _ = door_pair("Main")
    script = {"class": "Level6_CutScene1", "fields": {
        "Player": "/Player", "Playerthings": "Playerthings", "Enemy": "/Enemy",
        "EnemyPatrolPoints": ["EnemyPatrol/" + n for n, _ in KITCHEN],
        "Cutscene1": "Cutscene1", "OilSteps": "OilSteps", "Apple": "Apple",
        "Cutscene1Offtime": 8, "Cutscene2": "Cutscene2", "Cutscene2Offtime": 6,
        "MagicEuraForOil": "MagicEuraForOil", "PlayerHideMagicEura": "PlayerHideMagicEura",
        "ClosedMainDoor": closed_main,
    }}
    pages = [hint_page("Level06Page1", "Stuck? Watch a short video and we show you the oil pump.",
                       [("btnWatchOilPumpHint", 9)]),
             hint_page("Level06Page2", "Stuck? Watch a short video and we show you the apple.",
                       [("btnWatchAppleHint", 10)])]
    return level_root(6, [script], [
        story, opening, slip, playerthings((12.9, 0.22, -0.6)),
        footprints("OilSteps", [(12.0, 1.8), (11.4, 5.0), (11.4, 9.6), (12.8, 12.4)]),
        footprints("AppleSteps", [(9.4, 12.6), (11.4, 11.0), (11.4, 3.0), (10.8, 1.6)]),
        glowing_area("MagicEuraForOil", (12.9, 0, 1.6), disc="Disc", radius=0.6), hide_here,
        stool, item("OilPump", "OilPump", (13.55, 0.5, 13.6), None, (0, -60, 0)), apple,
        node("EnemyPatrol", children=[place(n, p) for n, p in KITCHEN]),
        places(place("PumpFront", (12.7, 0, 13.0), 60),
               place("DoorAtEyeLevel", (10.0, 1.6, 12.6)),
               place("OilWatch", (11.8, 0, 4.4), 180),
               place("StoreRoomDoorFront", (11.0, 0, 12.6), -90),
               place("HideApproach", (8.6, 0, 12.6), -90),
               place("AppleFront", (11.2, 0, 1.6), -90)),
    ], mission=MISSION, spawn=((12.0, 0, 1.0), 0),
        hints=["OilPump", "OilSteps", "AppleSteps", "Apple"], hint_pages=pages,
        hint_pictures=[oil_pump_picture(), apple_picture()])


def oil_pump_picture():
    """The hall's far end, the oil pump on the stool by the lower room's door."""
    return hint_picture("OilPumpHintImage", [
        flat("Hall", (0, 0), (90, 190), [0.33, 0.40, 0.36, 1]),
        flat("Stool", (30, 60), (20, 20), [0.62, 0.45, 0.26, 1]),
        flat("Pump", (30, 64), (10, 16), [0.85, 0.7, 0.2, 1]),
        flat("YouAreHere", (0, -70), (14, 14), GREEN),
        label("Caption", "The oil pump is on the stool at the far end of the hall.", (0, -84),
              (300, 40), font=18),
    ])


def apple_picture():
    """The hall by the front door, the apple on the shoe cabinet."""
    return hint_picture("AppleHintImage", [
        flat("Hall", (0, 0), (90, 190), [0.33, 0.40, 0.36, 1]),
        flat("Cabinet", (-34, -50), (20, 50), [0.45, 0.30, 0.18, 1]),
        flat("Apple", (-34, -50), (12, 12), RED),
        flat("FrontDoor", (0, -92), (40, 8), RED),
        label("Caption", "His apple is on the shoe cabinet by the front door.", (0, -84),
              (300, 40), font=18),
    ])


if __name__ == "__main__":
    write_level(6, level06())
