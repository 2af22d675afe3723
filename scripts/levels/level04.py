#!/usr/bin/env python3
"""Level 4's root, scenes/levels/Level04.json: the map. The neighbour has drawn a map of his house
with a hiding place marked on it. The player takes it from the living room's coffee table and
reaches the glowing hiding place in the bathroom, whose volume (`PlayNextScene`) starts cutscene
2 once: the neighbour goes up to his study for a nap and switches on his garden cameras. Then out
through the kitchen, the lower room and the back doorway, between the cameras' red beams, to the
exit area in the back garden.

Run: python3 scripts/levels/level04.py
"""
from kit import *

MISSION = ("Take the neighbour's map, get to the hiding place it shows, then sneak out into the "
           "back garden past his cameras.")
DIALOG1 = ("The neighbour has drawn a map of his house, with a secret hiding place marked on "
           "it. It is on the living room coffee table: follow the footprints and take it.")
DIALOG2 = ("The map marks a hiding place in the bathroom, behind the living room. It glows: "
           "get there before he sees you.")
DIALOG3 = ("He has gone up for his nap and switched on his garden cameras. Slip out through the "
           "kitchen and the lower room into the back garden, and keep out of the red beams.")
# His kitchen, where the neighbour potters until cutscene 2: by the fridge, at the oven, and so
# on, each more than 7 m (his chase distance meanwhile) from the hall and the living room.
KITCHEN = [(f"P{i + 1}", (22.2, 0, 7.2) if i % 2 == 0 else (22.0, 0, 1.8)) for i in range(5)]
HINT = "Stuck? Watch a short video and we show you the way to the hiding place."


def garden_camera(name, x):
    """A camera on the house's back wall and its red beam over the lawn: walking into the beam
    is being seen."""
    return node(name, transform={"position": [x, 0, 16.0]}, children=[
        shape("Housing", "Box", (0, 2.6, 0.2), (0.22, 0.16, 0.34), [0.88, 0.88, 0.86, 1],
              rot=(30, 0, 0), children=[
                  shape("Led", "Sphere", (0.07, 0.05, 0.17), colour=[1, 0.1, 0.05, 1],
                        radius=0.015, unlit=True)]),
        node("Rays", [
            {"class": "MeshRenderer", "fields": {"shape": "Box", "size": [2.0, 1.4, 4.0],
                                                 "colour": [1, 0.15, 0.1, 0.18],
                                                 "receivesLight": False}},
            {"class": "BoxCollider", "fields": {"isTrigger": True, "size": [2.0, 1.4, 4.0]}},
            {"class": "CameraRaysDetected"},
        ], transform={"position": [0, 0.7, 2.6]}),
        node("Lamp", [{"class": "Light", "fields": {"type": "Point", "color": [1.0, 0.35, 0.3, 1],
                                                    "intensity": 1.2, "range": 5.0}}],
             transform={"position": [0, 2.4, 0.6]}),
    ])


def level04():
    opening = carry(cutscene("Cutscene1", "He drew a map of his house. Why?", [
        key(0, (12.0, 5.5, -12.0), (14, 0, 0)),
        key(3.0, (12.0, 2.0, -1.5), (4, 0, 0)),
        key(5.5, (11.0, 1.7, 3.6), (8, -90, 0)),
        key(8.0, (10.2, 1.7, 3.6), (14, -100, 0)),
    ], [
        key(0, (5.0, 0, 6.2), (0, 180, 0)),
        key(2.5, (5.0, 0, 5.7), (0, 180, 0)),
        key(5.0, (6.5, 0, 4.2), (0, 90, 0)),
        key(8.0, (8.5, 0, 3.6), (0, 90, 0)),
    ]), shape("MapInHand", "Box", (0.34, 1.05, 0.22), (0.3, 0.02, 0.22), [0.93, 0.86, 0.62, 1]))
    # He yawns in the hall and climbs to his study; the garden cameras come on.
    nap = cutscene("Cutscene2", "Nap time. My cameras will watch the garden.", [
        key(0, (11.2, 1.7, 1.2), (2, 20, 0)),
        key(6.0, (11.4, 1.9, 2.4), (-14, 25, 0)),
    ], [
        key(0, (13.15, 0, 2.6), (0, 0, 0)),
        key(1.5, (13.15, 0, 4.6), (0, 0, 0)),
        key(6.0, (13.15, 3.0, 9.8), (0, 0, 0)),
    ])
    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff"),
                                          ("", "Level4_CutScene1.Dialog1Close")],
                   view=((11.6, 1.8, 3.0), (-10, -60, 0))),
        dialog_box("Dialouge2", DIALOG2, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge3", DIALOG3, [("Dialogs", "dialoges.Dialogesoff")]))
    hiding = glowing_area("LightMagicEura", (2.6, 0, 12.2), disc="Disc")
    the_map = item("Map", "Map", (5.0, 0.46, 5.0), None, (0, 20, 0))
    the_map["active"] = False
    script = {"class": "Level4_CutScene1", "fields": {
        "Player": "/Player", "Playerthings": "Playerthings", "Enemy": "/Enemy", "Map": "Map",
        "EnemyTransFormPosition": "EnemyTransFormPosition",
        "EnemyPatrolPoints": ["EnemyPatrol/" + n for n, _ in KITCHEN],
        "Cutscene1": "Cutscene1", "Cutscene1Offtime": 8,
        "Cutscene2": "Cutscene2", "Cutscene2Offtime": 6,
        "CameraLights": "CameraLights", "LightMagicEura": "LightMagicEura",
        "LevelCompleteMagicEura": "LevelCompleteMagicEura",
        "map_FootStep": "map_FootStep", "footStep": "footStep",
        "outSide_FootStep": "outSide_FootStep",
    }}
    page = hint_page("Level04Page", HINT, [("btnWatchSavePointHint", 6)])
    return level_root(4, [script], [
        story, opening, nap,
        # Up in his study, behind its shut door.
        place("EnemyTransFormPosition", (5.0, 3.0, 4.0), 180),
        node("EnemyPatrol", children=[place(n, p) for n, p in KITCHEN]),
        playerthings((12.9, 0.22, -0.6)),
        footprints("map_FootStep", [(12.0, 2.0), (11.0, 3.6), (8.0, 3.9), (5.8, 4.3)]),
        footprints("footStep", [(5.0, 6.0), (2.6, 8.2), (2.6, 11.8)]),
        footprints("outSide_FootStep", [
            (2.6, 11.8), (2.6, 8.2), (7.5, 4.0), (11.0, 3.6), (13.0, 2.6), (16.0, 2.8),
            (19.6, 8.2), (19.6, 10.8), (20.7, 15.0), (20.7, 20.6)]),
        hiding, volume("PlayNextScene", (2.6, 1.1, 12.2), (1.4, 2.2, 1.4), "PlayNextScene"),
        exit_area("LevelCompleteMagicEura", (20.7, 0, 21.4)),
        node("CameraLights", active=False, children=[
            garden_camera("GardenCameraEast", 23.6), garden_camera("GardenCameraWest", 17.8)]),
        the_map,
        places(place("LivingRoomDoorFront", (11.0, 0, 3.6), -90),
               place("MapFront", (5.0, 0, 4.2)),
               place("BathroomDoorFront", (2.6, 0, 8.2)),
               place("Hide", (2.6, 0, 12.2)),
               place("KitchenDoor", (14.6, 0, 2.6)),
               place("LowerDoorFront", (19.6, 0, 8.6)),
               place("BackDoorway", (20.7, 0, 15.4)),
               place("Lawn", (20.7, 0, 17.4)),
               place("ExitApproach", (20.7, 0, 19.6))),
    ], mission=MISSION, spawn=((12.0, 0, 1.0), 0), hints=["LightMagicEura"], hint_pages=[page],
        hint_pictures=[save_point_picture()])


def save_point_picture():
    """The living room and the bathroom behind it, the hiding place glowing in the bathroom."""
    return hint_picture("SavePointHintImage", [
        flat("LivingRoom", (0, -30), (200, 90), [0.42, 0.36, 0.28, 1]),
        flat("Bathroom", (-50, 50), (100, 70), [0.55, 0.62, 0.66, 1]),
        flat("Doorway", (-60, 15), (24, 10), [0.42, 0.36, 0.28, 1]),
        flat("Hiding", (-60, 55), (26, 26), AMBER),
        flat("YouAreHere", (90, -40), (14, 14), GREEN),
        label("Caption", "The hiding place is in the bathroom, through the living room.",
              (0, -84), (300, 40), font=18),
    ])


if __name__ == "__main__":
    write_level(4, level04())
