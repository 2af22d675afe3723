#!/usr/bin/env python3
"""Level 2's root, scenes/levels/Level02.json: the water gun. The neighbour carries his new water
gun upstairs; the player follows, through the plain door onto the upstairs corridor, where
cutscene 2 shows him leave the gun by the far room's door and go down to guard the hall. Soaked,
he runs out of the main door, and the living room door, opened once he has left the hall, wins.

Run: python3 scripts/levels/level02.py
"""
from kit import *

MISSION = ("The neighbour has a new water gun. Find it, soak him with it so that he runs off, "
           "then get into his living room.")
DIALOG1 = ("He has a new toy: a water gun, and he soaks anyone who comes near his garden. He "
           "took it up to the little room at the end of the upstairs corridor. Sneak up the "
           "stairs and see where he hides it.")
DIALOG2 = ("He forgot his water gun in the corridor! Grab it before he comes back. Follow the "
           "footprints.")
DIALOG3 = ("Got it! He is standing guard in the hall, by the back door. Go down, hold the fire "
           "button and soak him. Once he has run out of the hall, open the living room door.")
# His kitchen, where the neighbour potters while the player climbs to the corridor: by the
# fridge, at the oven, by the fridge again, each more than 7 m (his chase distance meanwhile)
# from the hall and the stairs.
KITCHEN = [("P1", (22.2, 0, 7.2)), ("P2", (22.0, 0, 1.8)), ("P3", (22.2, 0, 7.2))]
HINT = "Stuck? Watch a short video and we show you where the water gun is."


def level02():
    opening = cutscene("Cutscene1", "The neighbour has a new toy...", [
        key(0, (12.0, 5.5, -12.0), (14, 0, 0)),
        key(3.0, (12.0, 2.0, -1.5), (4, 0, 0)),
        key(5.0, (11.6, 1.7, 2.0), (-12, 10, 0)),
        key(8.0, (11.4, 1.8, 3.0), (-22, 14, 0)),
    ], [
        key(0, (13.15, 0, 3.4), (0, 0, 0)),
        key(2.5, (13.15, 0, 4.6), (0, 0, 0)),
        key(6.5, (13.15, 3.0, 9.8), (0, 0, 0)),
        key(8.0, (13.15, 3.0, 11.0), (0, 0, 0)),
    ])
    carry(opening, shape("WaterGunInHand", "Box", (0.34, 1.0, 0.25), (0.08, 0.14, 0.3),
                         [0.2, 0.55, 0.95, 1]))
    # He comes out of the little room, leaves the gun on the table by its door, shuts it and
    # walks off to the landing and the stairs.
    corridor = cutscene("Cutscene2", "Back to the hall. Nobody gets into my living room!", [
        key(0, (16.0, 4.7, 10.5), (12, 90, 0)),
        key(6.0, (15.2, 4.7, 10.5), (10, 100, 0)),
    ], [
        key(0, (21.6, 3.0, 8.6), (0, 0, 0)),
        key(1.2, (21.6, 3.0, 10.0), (0, 0, 0)),
        key(2.0, (21.6, 3.0, 10.4), (0, -90, 0)),
        key(3.0, (20.4, 3.0, 10.4), (0, -90, 0)),
        key(6.0, (15.0, 3.0, 10.5), (0, -90, 0)),
    ])
    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff"),
                                          ("", "Level2_CutScene1.Dialog1Close")],
                   view=((11.6, 1.8, 3.0), (-18, 12, 0))),
        dialog_box("Dialouge2", DIALOG2, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge3", DIALOG3, [("Dialogs", "dialoges.Dialogesoff")]))
    # The neighbour of the second part, at his post in the hall's far end: he keeps it and grabs
    # only who comes right up to him; soaked, he runs to the front garden.
    guard = {"prefab": "Neighbour", "name": "EnemyForGun", "active": False,
             "transform": {"position": [11.2, 0, 13.8], "rotation": [0, 180, 0]},
             "overrides": [{"components": {"NeighbourAi": {
                 "EnemyNewDestination": "/House/Places/EnemyNewDestination",
                 "walkSpeed": 0, "chase_Distance": 3.5}}}]}
    guard_look = node("EnemyForGunLook", [{"class": "SelectNeighborGamePlay", "fields": {
        f"Character{i}": f"EnemyForGun/Character{i}" for i in range(1, 6)}}])
    # The hall in front of the living room door, out to the doorstep: while the neighbour is in
    # it, opening the door does not get the player in.
    watch = volume("DetectEnemy1", (12.0, 1.2, 1.75), (4.0, 2.4, 8.5), "DetectEnemy1")
    # The upstairs corridor, on the way to the far room: cutscene 2.
    corridor_start = volume("Cutscene2Trigger", (17.6, 4.1, 10.5), (1.6, 2.2, 2.0),
                            "CutsceneTrigger", {"onPlayerEnter": [
                                {"target": "", "call": "Level2_CutScene1.CutScene2"}]})
    gun = item("waterGun", "WaterGun", (20.3, 3.76, 11.15), None, (0, 100, 0))
    gun["active"] = False
    table = shape("CorridorTable", "Box", (20.3, 3.35, 11.2), (0.7, 0.7, 0.45),
                  [0.55, 0.38, 0.22, 1],
                  extra=[{"class": "BoxCollider", "fields": {"size": [0.7, 0.7, 0.45]}}])
    closed_far, open_far = door_pair("UpperMostRightRoom")
    closed_main, open_main = door_pair("Main")
    script = {"class": "Level2_CutScene1", "fields": {
        "Player": "/Player", "Playerthings": "Playerthings", "Enemy": "/Enemy",
        "EnemyForGun": "EnemyForGun", "EnemyTransFormPosition": "EnemyTransFormPosition",
        "EnemyPatrolPoints": ["EnemyPatrol/" + n for n, _ in KITCHEN],
        "Cutscene1": "Cutscene1", "Cutscene1Offtime": 8,
        "Cutscene2": "Cutscene2", "Cutscene2Offtime": 6,
        "ClosedMainDoor": closed_main, "OpenMainDoor": open_main,
        "GotoFealFearPointEnemy": "/House/Places/GotoFealFearPointEnemy",
        "waterGun_FootStep": "waterGun_FootStep", "waterGun": "waterGun",
        "OpenUpperMostRightRoomDoor": open_far, "ClosedUpperMostRightRoomDoor": closed_far,
    }}
    page = hint_page("Level02Page", HINT, [("btnWatchWaterGunHint", 3)])
    return level_root(2, [script], [
        story, opening, corridor,
        # Where the first part's neighbour is left for good: his kitchen.
        place("EnemyTransFormPosition", (22.2, 0, 7.2), 180),
        node("EnemyPatrol", children=[place(n, p) for n, p in KITCHEN]),
        playerthings((12.9, 0.22, 0.6)), footprints("waterGun_FootStep", [(17.0, 10.5), (19.6, 10.5)]),
        guard, guard_look, watch, corridor_start, table, gun,
        places(place("StairTop", (13.15, 3.0, 10.2)),
               place("CorridorDoorFront", (13.2, 3.0, 10.5), 90),
               place("GunFront", (19.4, 3.0, 10.5)),
               place("SprayPoint", (11.2, 0, 9.4)),
               place("LivingRoomDoorFront", (11.0, 0, 3.6), -90)),
    ], mission=MISSION, spawn=((12.0, 0, 1.0), 0), hints=["waterGun"], hint_pages=[page],
        hint_pictures=[water_gun_picture()])


def water_gun_picture():
    """The upstairs corridor seen from above: the table by the far room's door with the gun."""
    return hint_picture("WaterGunHintImage", [
        flat("Landing", (-100, 0), (70, 170), [0.33, 0.40, 0.36, 1]),
        flat("Corridor", (40, 30), (210, 40), [0.42, 0.36, 0.28, 1]),
        flat("FarRoom", (110, -30), (70, 80), [0.30, 0.30, 0.36, 1]),
        flat("Table", (90, 44), (30, 14), [0.62, 0.45, 0.26, 1]),
        flat("Gun", (90, 52), (18, 8), [0.2, 0.55, 0.95, 1]),
        flat("Arrow", (40, 30), (60, 6), AMBER),
        flat("YouAreHere", (-100, -40), (14, 14), GREEN),
        label("Caption", "Up the stairs, along the corridor: the table by the far room.",
              (0, -84), (300, 40), font=18),
    ])


if __name__ == "__main__":
    write_level(2, level02())
