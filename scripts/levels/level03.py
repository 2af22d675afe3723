#!/usr/bin/env python3
"""Level 3's root, scenes/levels/Level03.json: the napkin and the water bottle. The neighbour has
taken Grandma's napkin upstairs. A creaking board on the landing brings him up (cutscene 2); he
looks in on the napkin, leaves his room by the corridor open and goes back down. The bottle by
the stairs, thrown at him as he comes up, sends him out of the house (a spare bottle for a first
miss); the napkin on his room's table wins.

Run: python3 scripts/levels/level03.py
"""
from kit import *

MISSION = ("The neighbour kept Grandma's lace napkin. Soak him with a thrown water bottle so "
           "that he runs off, then take the napkin back.")
DIALOG1 = ("Grandma's lace napkin blew over the fence, and he kept it! He took it upstairs. "
           "Sneak about up here and find out where he keeps it.")
DIALOG2 = ("He heard you! He looked in on the napkin and went back down, leaving his room at "
           "the end of the corridor open. He will be back: grab the water bottle by the stairs "
           "first.")
DIALOG3 = ("Stand at the top of the stairs, looking down. He will creep up slowly to catch you: "
           "throw the bottle once he is on the stairs (from further off it may fall short). "
           "Don't miss!")
DIALOG4 = ("Missed! There is one more bottle on the stool by the stairs. Make this "
           "one count: miss again and he will hear you for sure.")
# His kitchen, where the neighbour potters until the board creaks: by the fridge, at the oven,
# and so on, each more than 7 m (his chase distance meanwhile) from the landing.
KITCHEN = [(f"P{i + 1}", (22.2, 0, 7.2) if i % 2 == 0 else (22.0, 0, 1.8)) for i in range(5)]
# From the creak on he waits in the hall by the front door, listening: within his 10 m of the top
# of the stairs, beyond it from the bottle's stool and the corridor's end.
HALL = [(f"H{i + 1}", (12.0, 0, 1.2) if i % 2 == 0 else (12.3, 0, 1.6)) for i in range(12)]
HINT = "Stuck? Watch a short video: where the napkin is, or where the water bottle is."


def stool(name, x, z):
    return shape(name, "Box", (x, 3.25, z), (0.45, 0.5, 0.45), [0.55, 0.38, 0.22, 1],
                 extra=[{"class": "BoxCollider", "fields": {"size": [0.45, 0.5, 0.45]}}])


def level03():
    opening = carry(cutscene("Cutscene1", "Grandma's napkin flew over the fence...", [
        key(0, (12.0, 5.5, -12.0), (14, 0, 0)),
        key(3.0, (12.0, 2.0, -1.5), (4, 0, 0)),
        key(5.0, (11.6, 1.7, 2.0), (-12, 10, 0)),
        key(8.0, (11.4, 1.8, 3.0), (-22, 14, 0)),
    ], [
        key(0, (12.0, 0, 1.8), (0, 0, 0)),
        key(1.5, (13.15, 0, 4.4), (0, 0, 0)),
        key(6.0, (13.15, 3.0, 9.8), (0, 0, 0)),
        key(8.0, (13.15, 3.0, 11.2), (0, 0, 0)),
    ]), shape("NapkinInHand", "Box", (0.34, 1.05, 0.22), (0.2, 0.02, 0.2), [0.97, 0.97, 0.95, 1]))
    # He stomps up the stairs, looks about the landing and goes back down.
    landing = cutscene("Cutscene2", "Who is creeping about up there?!", [
        key(0, (11.2, 4.7, 14.6), (22, 160, 0)),
        key(6.0, (11.0, 4.7, 14.2), (18, 150, 0)),
    ], [
        key(0, (13.15, 0.2, 5.4), (0, 0, 0)),
        key(2.0, (13.15, 3.0, 9.8), (0, 0, 0)),
        key(2.8, (13.15, 3.0, 10.6), (0, -60, 0)),
        key(3.6, (13.15, 3.0, 10.6), (0, 60, 0)),
        key(4.4, (13.15, 3.0, 10.6), (0, 180, 0)),
        key(6.0, (13.15, 1.2, 7.2), (0, 180, 0)),
    ])
    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff"),
                                          ("", "Level3_CutScene1.Dialog1Close")],
                   view=((11.6, 1.8, 3.0), (-18, 12, 0))),
        dialog_box("Dialouge2", DIALOG2, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge3", DIALOG3, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge4", DIALOG4, [("Dialogs", "dialoges.Dialogesoff")]))
    # The board outside the children's room creaks under the player: the neighbour hears it.
    # Across the corridor but for the stool's side, so that walking up it finds the board.
    creak = volume("CreakyBoard", (11.6, 4.1, 11.4), (2.4, 2.2, 1.2), "CutsceneTrigger",
                   {"onPlayerEnter": [{"target": "", "call": "Level3_CutScene1.CutScene2"}]})
    bottle = item("WaterBottle", "WaterBottle", (12.9, 3.5, 11.6), None)
    # The spare comes out where the first bottle stood, by the top of the stairs: fetched from the
    # far end of the corridor, he was up the stairs and on the player before it could be thrown.
    spare = item("WaterBottle2", "WaterBottle", (12.9, 3.5, 11.6), None)
    bottle["active"] = spare["active"] = False
    closed_main, open_main = door_pair("Main")
    closed_side, open_side = door_pair("UpperRoomMostRight")
    closed_room, open_room = door_pair("UpperRoomWithStairs")
    script = {"class": "Level3_CutScene1", "fields": {
        "Player": "/Player", "Playerthings": "Playerthings", "Enemy": "/Enemy",
        "EnemyTransFormPosition": "EnemyTransFormPosition",
        "EnemyPatrolPoints": ["EnemyPatrol/" + n for n, _ in KITCHEN],
        "EnemyHallPoints": ["EnemyHall/" + n for n, _ in HALL],
        "napkin": "napkin", "WaterBottle": "WaterBottle", "WaterBottle2": "WaterBottle2",
        "ClosedMainDoor": closed_main, "OpenMainDoor": open_main,
        "GotoFealFearPointEnemy": "/House/Places/GotoFealFearPointEnemy",
        "UpperRoomDoor": "/House/Doors/UpperRoomDoor",
        "Cutscene1": "Cutscene1", "Cutscene1Offtime": 8,
        "Cutscene2": "Cutscene2", "Cutscene2Offtime": 6,
        "OpenUpperRoomMostRight": open_side, "ClosedUpperRoomMostRight": closed_side,
        "OpenUpperRoomWithStairs": open_room, "ClosedUpperRoomWithStairs": closed_room,
        "napkin_FootStep": "napkin_FootStep", "water_FootStep": "water_FootStep",
        "throwWater_FootStep": "throwWater_FootStep",
    }}
    # The neighbour's heavy steps on the stairs, before he shows.
    steps = {"class": "AudioSource", "fields": {"clip": "footsteps", "playOnAwake": False}}
    page = hint_page("Level03Page", HINT, [("btnWatchNapkinHint", 4, "The napkin"), ("btnWatchBottleHint", 5, "The bottle")])
    return level_root(3, [script, steps], [
        story, opening, landing,
        # After cutscene 2 he is back down in the hall, by the front door.
        place("EnemyTransFormPosition", (12.0, 0, 1.2)),
        node("EnemyPatrol", children=[place(n, p) for n, p in KITCHEN]),
        node("EnemyHall", children=[place(n, p) for n, p in HALL]),
        playerthings((12.9, 0.22, 0.6)),
        footprints("water_FootStep", [(11.2, 11.6), (12.5, 11.4)]),
        footprints("throwWater_FootStep", [(12.9, 11.0), (13.15, 10.3)]),
        footprints("napkin_FootStep", [(13.2, 10.6), (16.6, 10.6), (16.6, 13.0)]),
        creak, stool("LandingStool", 12.9, 11.6),
        bottle, spare, item("napkin", "Napkin", (16.5, 3.46, 13.8), None, (0, 20, 0)),
        places(place("CreakyBoard", (11.0, 3.0, 11.4)),
               place("BottleFront", (12.3, 3.0, 11.6), 90),
               place("StairTop", (13.15, 3.0, 10.2)),
               place("CorridorDoorFront", (13.2, 3.0, 10.5), 90),
               place("NapkinFront", (16.5, 3.0, 12.9))),
    ], mission=MISSION, spawn=((12.0, 3.0, 8.0), 0),
        hints=["napkin", "napkin_FootStep", "water_FootStep", "WaterBottle"], hint_pages=[page],
        hint_pictures=[napkin_picture(), bottle_picture()])


def napkin_picture():
    """His room at the end of the upstairs corridor, the napkin on its table."""
    return hint_picture("NapkinHintImage", [
        flat("Corridor", (0, -40), (240, 36), [0.42, 0.36, 0.28, 1]),
        flat("Room", (20, 40), (120, 100), [0.30, 0.30, 0.36, 1]),
        flat("Doorway", (0, -14), (24, 16), [0.42, 0.36, 0.28, 1]),
        flat("Table", (20, 40), (50, 30), [0.62, 0.45, 0.26, 1]),
        flat("Napkin", (20, 42), (18, 18), PAPER),
        flat("YouAreHere", (-100, -40), (14, 14), GREEN),
        label("Caption", "The napkin is on the table in his room off the corridor.", (0, -84),
              (300, 40), font=18),
    ])


def bottle_picture():
    """The top of the stairs, the bottle on the stool beside it."""
    return hint_picture("WaterBottleHintImage", [
        flat("Landing", (0, 0), (200, 170), [0.33, 0.40, 0.36, 1]),
        flat("Stairs", (40, -30), (40, 90), [0.45, 0.30, 0.18, 1]),
        flat("Stool", (30, 40), (24, 24), [0.62, 0.45, 0.26, 1]),
        flat("Bottle", (30, 40), (8, 20), [0.35, 0.6, 0.95, 1]),
        flat("YouAreHere", (-60, 20), (14, 14), GREEN),
        label("Caption", "A water bottle waits on the stool at the top of the stairs.",
              (0, -84), (300, 40), font=18),
    ])


if __name__ == "__main__":
    write_level(3, level03())
