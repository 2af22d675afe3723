#!/usr/bin/env python3
"""Level 15's root, scenes/levels/Level15.json: the neighbour has locked the front door and keeps
the key on him. Plates thrown at him (a miss costs nothing here) frighten him: he runs out of the
front door to the garden and leaves it open, and the porch is the way out.

Run: python3 scripts/levels/level15.py
"""
from kit import *

MISSION = ("The front door is locked and he has the key. Hit him with a plate from the hall "
           "table; when he runs off with the door open, slip out onto the porch.")
DIALOG1 = ("He locked the front door and pocketed the key. There are plates on the little table "
           "at the end of the hall: hit him with one and he will run for it. Missing costs you "
           "nothing, so throw away!")

PLATE_COLOUR = [0.95, 0.95, 0.92, 1]


def level15():
    # The neighbour shuts and locks the front door from inside, pockets the key and stomps off
    # down the hall to his kitchen.
    cutscene1 = cutscene("Cutscene1", "Click. He locks the front door and keeps the key.", [
        key(0, (11.2, 1.8, 6.5), (8, 170, 0)),
        key(4.0, (11.4, 1.8, 6.2), (8, 165, 0)),
        key(7.0, (11.8, 1.8, 5.8), (6, 130, 0)),
    ], [
        key(0, (12.0, 0, 0.6), (0, 180, 0)),
        key(2.5, (12.0, 0, 0.6), (0, 180, 0)),
        key(3.3, (12.0, 0, 0.9), (0, 0, 0)),
        key(5.5, (12.8, 0, 2.6), (0, 60, 0)),
        key(7.0, (14.6, 0, 2.6), (0, 90, 0)),
    ])

    story = dialogs(dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff")]))

    # The little table at the hall's north end with two stacks of plates, and the porch's
    # finishing volume outside the front door (no glow: the open door shows the way).
    table = shape("HallTable", "Box", (10.45, 0.36, 10.6), (0.6, 0.72, 0.9),
                  [0.45, 0.30, 0.18, 1],
                  extra=[{"class": "BoxCollider", "fields": {"size": [0.6, 0.72, 0.9]}}])
    porch = node("Porch", [
        {"class": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 0.9, 0],
                                            "size": [2.0, 1.8, 1.2]}},
        {"class": "LevelCompletePlayer"},
    ], transform={"position": [12.0, 0, -1.7]})
    playerthings = node("Playerthings", children=[
        shape("Backpack", "Box", (13.0, 0.22, -0.8), (0.34, 0.44, 0.22), [0.85, 0.32, 0.18, 1]),
    ])
    script = {"class": "Level15_CutScene1", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "Enemy": "/Enemy",
        "MainDoor": "/House/Doors/MainDoor",
        "ClosedMainDoor": "/House/Doors/ClosedMainDoor",
        "OpenMainDoor": "/House/Doors/OpenMainDoor",
        "GotoFealFearPointEnemy": "/House/Places/GotoFealFearPointEnemy",
        "OpenDoorWithStairs": "/House/Doors/OpenDoorWithStairs",
        "ClosedDoorWithStairs": "/House/Doors/ClosedDoorWithStairs",
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": 7,
    }}
    return level_root(15, [script], [
        story, cutscene1, playerthings, table, porch,
        places(place("TableFront", (11.3, 0, 10.6), -90),
               place("ThrowSpot", (11.6, 0, 8.2), 150),
               place("FrontDoorway", (12.0, 0, 0.3), 180)),
        item("Plates1", "Plates", (10.45, 0.76, 10.35), PLATE_COLOUR),
        item("Plates2", "Plates", (10.45, 0.76, 10.85), PLATE_COLOUR),
    ], mission=MISSION, spawn=((11.2, 0, 13.0), 180))


if __name__ == "__main__":
    write_level(15, level15())
