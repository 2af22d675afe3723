#!/usr/bin/env python3
"""Level 7: the neighbour's cold, the bottles and the earthquake, and the medicine in his juice.

Writes scenes/levels/Level07.json. The mission, step by step:
 1. Opening: the neighbour sneezes his way round the kitchen and pushes his medicine away.
 2. Dialog 1: sneak up the stairs. Its close brings the player and the neighbour back.
 3. The ring at the top of the stairs starts cutscene 2: the neighbour hears the player and comes
    for the stairs; afterwards the player stands at the top of the stairs, looking down them,
    two bottles on the stair wall beside him, and the upper-most right room's door is shut.
    Dialog 2; at its close the neighbour, slowed by his cold, comes up the stairs.
 4. A bottle that hits the neighbour sends him out of the opened main door, and the house shakes.
    A second hit shakes it again. A bottle that misses loses the level.
 5. The medicine on the kitchen table lights the glowing spot at the counter; stepping in with it
    plays the medicine's cutscene: a spoonful into his apple juice. Dialog 3.
 6. The glowing circle on the porch, live once the juice is ready, plays the end: he drinks it.
"""
from kit import *

N = 7
ROOT_NAME = "Level07"

TEXTS = {
    "mission": "Scare the sneezing neighbour out with a thrown bottle, mix his medicine into his "
               "apple juice, then slip out by the front door.",
    "caption1": "The neighbour has a dreadful cold... and he refuses his medicine.",
    "dialog1": "Poor grumpy neighbour: sneezing all day and his medicine untouched on the "
               "kitchen table. Sneak up the stairs first and see what he is up to.",
    "caption2": "Who is creeping about up there?! I'm coming!",
    # Shown after cutscene 2 and again when the medicine is taken: it reads right at both.
    "dialog2": "A bottle thrown at him as he comes up the stairs sends him running out of the "
               "house. His medicine, on the kitchen table, goes to the glowing spot at the "
               "kitchen counter.",
    "dialog3": "A bottle for his head, medicine for his juice: once both are done, slip out "
               "of the front door to the glowing circle on the porch.",
    "caption3": "A spoonful of medicine in his apple juice... he will never taste it.",
    "caption4": "Mmm, apple juice! ...Achoo! ...Oh. I feel better already.",
}

MAIN_DOOR_OUTSIDE = (12.0, 0.0, -2.6)
SPOT = (22.6, 0.0, 6.6)             # in front of the kitchen's east counter
STAIR_TOP = (13.15, 3.0, 10.0)
STAIR_HEAD = (12.9, 3.0, 10.4)


def bottles():
    """Two water bottles standing on the stair wall's cap by the top of the stairs, for two
    throws down the stairs."""
    return node("Bottle", children=[
        item("Bottle1", "WaterBottle", (12.3, 4.0, 9.2), (0.3, 0.6, 0.9, 1), (0, 20, 0)),
        item("Bottle2", "WaterBottle", (12.3, 4.0, 8.8), (0.3, 0.6, 0.9, 1), (0, -30, 0)),
    ], active=False)


def medicine_group():
    """Level 14's script on this root, with everything the medicine needs (paths in a level
    root start at the root)."""
    area = volume("MagicEuraLight", (SPOT[0], 1.0, SPOT[2]), (1.2, 2.0, 1.2),
                  "CheckPlayerInMagicEura",
                  {"MedicineForLevel14": "Medicine/MedicineWithCup/MedicineForLevel14"},
                  active=False)
    area["children"] = [glowing_area("Glow", (0, -1.0, 0), "Disc", radius=0.6, active=True)]
    cup = node("MedicineWithCup", children=[
        shape("Cup", "Cylinder", (18.2, 0.83, 5.1), colour=(0.95, 0.95, 0.9, 1), radius=0.05,
              height=0.1),
        item("Medicine", "Medicine", (18.6, 0.78, 4.9), (0.85, 0.25, 0.3, 1)),
        area,
        # The bottle the spot shows on the counter when the player brings the medicine.
        shape("MedicineForLevel14", "Cylinder", (SPOT[0] + 0.95, 0.97, SPOT[2] + 0.3),
              colour=(0.85, 0.25, 0.3, 1), radius=0.05, height=0.14, active=False),
    ])
    juice = node("AppleWithJuice", children=[
        shape("JuiceGlass", "Cylinder", (18.8, 0.85, 5.2), colour=(0.98, 0.78, 0.25, 0.9),
              radius=0.045, height=0.14),
        # The way out counts only once the juice is ready.
        volume("ExitTrigger", (MAIN_DOOR_OUTSIDE[0], 1.1, MAIN_DOOR_OUTSIDE[2]), (1.6, 2.2, 1.6),
               "LevelCompletePlayer"),
    ], active=False)
    mix = cutscene("Cutscene2", TEXTS["caption3"], [
        key(0, (22.3, 1.7, 6.1), (32, 80, 0)),
        key(5.0, (22.6, 1.5, 6.3), (40, 85, 0)),
    ], props=[
        shape("Glass", "Cylinder", (23.55, 0.97, 6.6), colour=(0.98, 0.78, 0.25, 0.9),
              radius=0.045, height=0.14),
        shape("Bottle", "Cylinder", (23.55, 0.97, 6.9), colour=(0.85, 0.25, 0.3, 1),
              radius=0.05, height=0.14),
        shape("Spoon", "Box", (23.5, 1.1, 6.65), (0.02, 0.01, 0.16), (0.8, 0.8, 0.85, 1),
              rot=(0, 30, -30)),
    ])
    # He comes back in from the hall, stops at the table and drinks.
    end = cutscene("Cutscene3", TEXTS["caption4"], [
        key(0, (16.0, 1.7, 2.2), (12, 41, 0)),
        key(6.0, (16.3, 1.7, 2.6), (14, 45, 0)),
    ], actor_keys=[
        key(0, (14.8, 0, 2.6), (0, 90, 0)),
        key(2.5, (17.6, 0, 4.3), (0, 60, 0)),
        key(6.0, (17.6, 0, 4.3), (0, 60, 0)),
    ], props=[
        shape("Glass", "Cylinder", (18.1, 0.85, 4.7), colour=(0.98, 0.78, 0.25, 0.9),
              radius=0.045, height=0.14),
    ])
    script = {"class": "Level14_CutScene1", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "PlayerTransform": "Medicine/PlayerTransform",
        "MedicineWithCup": "Medicine/MedicineWithCup",
        "AppleWithJuice": "Medicine/AppleWithJuice",
        "MagicEuraLight": "Medicine/MedicineWithCup/MagicEuraLight",
        "Cutscene2": "Medicine/Cutscene2",
        "Cutscene2Offtime": 5,
        "Cutscene3": "Medicine/Cutscene3",
        "Cutscene3Offtime": 6,
        "PlaysOpening": False,
    }}
    return node("Medicine", [script], [
        cup, juice, mix, end,
        place("PlayerTransform", (19.0, 0.0, 7.6), -120),
    ])


def level07():
    opening = cutscene("Cutscene1", TEXTS["caption1"], [
        key(0, (12.0, 2.2, -6.0), (8, 0, 0)),
        key(3.0, (12.6, 1.8, 1.5), (6, 40, 0)),
        key(8.0, (15.2, 1.7, 2.6), (8, 60, 0)),
    ], actor_keys=[
        key(0, (21.0, 0, 6.0), (0, -90, 0)),
        key(3.0, (19.0, 0, 5.6), (0, -90, 0)),
        key(5.0, (19.0, 0, 5.6), (0, -150, 0)),
        key(8.0, (21.5, 0, 3.0), (0, 120, 0)),
    ])
    seen = cutscene("Cutscene2", TEXTS["caption2"], [
        key(0, (12.4, 3.0 + 1.7, 10.6), (28, 170, 0)),
        key(6.0, (12.6, 3.0 + 1.7, 10.4), (32, 175, 0)),
    ], actor_keys=[
        key(0, (12.2, 0, 2.5), (0, 0, 0)),
        key(2.0, (13.15, 0, 4.6), (0, 0, 0)),
        key(3.5, (13.15, 1.2, 6.6), (0, 0, 0)),
        key(4.5, (13.15, 1.2, 6.6), (0, 0, 0)),
        key(6.0, (12.2, 0, 2.5), (0, 180, 0)),
    ])
    # The exit the neighbour runs out of, shown after cutscene 2; its trigger is the juice's.
    exit_glow = glowing_area("LevelCompleteMagicEura", MAIN_DOOR_OUTSIDE, "Disc", radius=0.8)
    stair_ring = checkpoint("StairTopRing", STAIR_TOP, active=True)
    dialog_set = dialogs(*[
        dialog_box("Dialouge1", TEXTS["dialog1"], [("Dialogs", "dialoges.Dialogesoff"),
                                                   ("", "Level7_CutScene1.Dialog1Close")],
                   view=((12.4, 1.75, 1.2), (10, 20, 0))),
        dialog_box("Dialouge2", TEXTS["dialog2"], [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge3", TEXTS["dialog3"], [("Dialogs", "dialoges.Dialogesoff")]),
    ])
    script = {"class": "Level7_CutScene1", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "MainCamera": "/Player/PlayerCamera",
        "Enemy": "/Enemy",
        "EnemyTransFormPosition": "EnemyTransFormPosition",
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": 8,
        "Cutscene2": "Cutscene2",
        "Cutscene2Offtime": 6,
        "ClosedMainDoor": "/House/Doors/ClosedMainDoor",
        "OpenMainDoor": "/House/Doors/OpenMainDoor",
        "LevelCompleteMagicEura": "LevelCompleteMagicEura",
        "GotoFealFearPointEnemy": "/House/Places/GotoFealFearPointEnemy",
        "Bottle": "Bottle",
        "OpenUpperMostRightRoomDoor": "/House/Doors/OpenUpperMostRightRoomDoor",
        "ClosedUpperMostRightRoomDoor": "/House/Doors/ClosedUpperMostRightRoomDoor",
        "PlayerTransform": "PlayerTransform",
    }}
    rumble = {"class": "AudioSource", "fields": {"clip": "rumble", "playOnAwake": False,
                                                 "loop": True}}
    playerthings = node("Playerthings", children=[
        shape("Scarf", "Box", (11.0, 0.92, 1.4), (0.5, 0.05, 0.18), (0.75, 0.2, 0.2, 1)),
    ])
    return level_root(N, [script, rumble], [
        dialog_set, opening, seen, exit_glow, stair_ring, bottles(), playerthings,
        place("EnemyTransFormPosition", (12.2, 0.0, 2.5), 0),
        # Cutscene 2 hands the player back at the top of the stairs, looking down them, the
        # bottles on the stair wall at his right hand: he sees the neighbour coming up.
        place("PlayerTransform", STAIR_HEAD, 180),
        medicine_group(),
        places(
            place("KitchenTableFront", (17.6, 0.0, 4.2), 60),
            place("FrontPath", (12.0, 0.0, -5.8), 180),
            # The landing's west wall, where a bottle that misses breaks.
            node("LandingWall", transform={"position": [10.2, 4.2, 11.0]})),
    ], mission=TEXTS["mission"], spawn=((12.0, 0.0, 1.0), 0))


if __name__ == "__main__":
    write_level(N, level07())
