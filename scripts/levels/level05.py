#!/usr/bin/env python3
"""Level 5's root, scenes/levels/Level05.json: the torch in the dark. The house is dark from the
first frame (the sun black, every lamp out, a dim sky light). The torch lies on the shoe cabinet
by the front door, one battery on the store room's crate and one under its shelf; with the torch
lit, the footprints lead to the cellar hatch in the store room's corner, the way out.

Run: python3 scripts/levels/level05.py
"""
from kit import *

MISSION = ("The house is dark. Find your torch and two batteries for it, then find the way out.")
DIALOG1 = ("He has pulled the main fuse: the whole house is dark! Find your torch. You left it "
           "on the shoe cabinet by the front door.")
DIALOG2 = ("The torch is flat. He keeps batteries in his store room, down the hall on the left: "
           "find two, and keep the torch in your hand.")
DIALOG3 = ("Light! And there, in the corner: the hatch to the cellar, the way out under the "
           "garden. Follow the footprints to it. Quietly: he is somewhere in the dark.")
LAMPS = ["HallLamp", "KitchenLamp", "LowerRoomLamp", "BathroomLamp", "StoreRoomLamp",
         "LandingLamp", "UpperLeftRoomLamp", "ChildrensRoomLamp", "UpperRightRoomLamp",
         "UpperMostRightRoomLamp", "UpperRoomWithStairsLamp", "LivingRoomLamp"]
# The sky light left in the dark house: dim enough that the torch is what lets the player see.
DARK_SKY = [0.05, 0.055, 0.07, 0]

# His kitchen, where the neighbour potters in the dark for the first two minutes: by the fridge,
# at the oven, and so on, each more than 7 m (his chase distance meanwhile) from the hall and the
# store room.
KITCHEN = [(f"P{i + 1}", (22.2, 0, 7.2) if i % 2 == 0 else (22.0, 0, 1.8)) for i in range(9)]


def level05():
    opening = cutscene("Cutscene1", "Click. And the lights go out...", [
        key(0, (12.0, 5.5, -12.0), (14, 0, 0)),
        key(3.0, (12.0, 2.0, -1.5), (4, 0, 0)),
        key(5.0, (11.6, 1.7, 2.0), (4, 10, 0)),
        key(8.0, (11.4, 1.7, 3.0), (4, 20, 0)),
    ], [
        key(0, (13.6, 0, 4.0), (0, -90, 0)),
        key(3.0, (12.6, 0, 5.0), (0, 0, 0)),
        key(8.0, (11.6, 0, 12.0), (0, 0, 0)),
    ])
    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff"),
                                          ("", "Level5_CutScene1.Dialog1Close")],
                   view=((11.6, 1.7, 2.0), (4, 10, 0))),
        dialog_box("Dialouge2", DIALOG2, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge3", DIALOG3, [("Dialogs", "dialoges.Dialogesoff")]))
    cells = [item("Cell1", "Battery", (8.7, 1.02, 10.3), None, (0, 30, 0)),
             item("Cell2", "Battery", (6.4, 0.05, 14.7), None, (0, 80, 0))]
    for cell in cells:
        cell["active"] = False
    hatch = shape("CellarHatch", "Box", (6.6, 0.012, 9.8), (0.9, 0.01, 0.9),
                  [0.35, 0.24, 0.14, 1],
                  children=[shape("Ring", "Cylinder", (0.3, 0.01, 0), colour=[0.6, 0.6, 0.55, 1],
                                  radius=0.05, height=0.01)])
    closed_room, _ = door_pair("UpperRoomWithStairs")
    script = {"class": "Level5_CutScene1", "fields": {
        "Player": "/Player", "Playerthings": "Playerthings", "Enemy": "/Enemy",
        "EnemyPatrolPoints": ["EnemyPatrol/" + n for n, _ in KITCHEN],
        "Cutscene1": "Cutscene1", "Cutscene1Offtime": 8,
        "LevelCompleteMagicEura": "LevelCompleteMagicEura",
        "DirectionalLight": "/House/Lights/DirectionalLight",
        "ClosedUpperRoomWithStairs": closed_room,
        "torch_FootStep": "torch_FootStep", "footStep": "footStep",
        "Cell1": "Cell1", "Cell2": "Cell2",
        "DarkAmbient": DARK_SKY, "HouseLamps": [f"/House/Lights/{n}" for n in LAMPS],
    }}
    pages = [hint_page("Level05Page1", "Stuck? Watch a short video and we show you the torch.",
                       [("btnWatchTorchHint", 7)]),
             hint_page("Level05Page2", "Stuck? Watch a short video and we show you a battery.",
                       [("btnWatchCellsHint", 8)])]
    return level_root(5, [script], [
        story, opening, playerthings((12.9, 0.22, 0.6)),
        node("EnemyPatrol", children=[place(n, p) for n, p in KITCHEN]),
        footprints("torch_FootStep", [(12.0, 1.2), (10.8, 1.4)]),
        footprints("footStep", [(7.0, 13.6), (7.4, 11.8), (6.8, 10.4)]),
        hatch, exit_area("LevelCompleteMagicEura", (6.6, 0, 9.8), radius=0.5),
        item("Torch", "Torch", (10.3, 0.93, 1.6), None, (0, 90, 0)), *cells,
        places(place("TorchFront", (11.2, 0, 1.6), -90),
               place("StoreRoomDoorFront", (11.0, 0, 12.6), -90),
               place("Cell1Front", (8.7, 0, 11.2), 180),
               place("Cell2Front", (7.2, 0, 14.0), -120),
               place("ExitApproach", (7.2, 0, 11.4))),
    ], mission=MISSION, spawn=((12.0, 0, 1.0), 0), hints=["Cell1", "Torch"], hint_pages=pages,
        hint_pictures=[torch_picture(), cells_picture()])


def torch_picture():
    """The hall by the front door, the torch on the shoe cabinet."""
    return hint_picture("TorchHintImage", [
        flat("Hall", (0, 0), (90, 190), [0.24, 0.26, 0.30, 1]),
        flat("Cabinet", (-34, -50), (20, 50), [0.45, 0.30, 0.18, 1]),
        flat("Torch", (-34, -50), (8, 26), [0.85, 0.85, 0.8, 1]),
        flat("FrontDoor", (0, -92), (40, 8), RED),
        flat("YouAreHere", (10, -70), (14, 14), GREEN),
        label("Caption", "The torch is on the shoe cabinet by the front door.", (0, -84),
              (300, 40), font=18),
    ], ground=(0.10, 0.12, 0.16, 1))


def cells_picture():
    """The store room: a battery on the crate, one under the shelf."""
    return hint_picture("CellsHintImage", [
        flat("StoreRoom", (0, 10), (200, 140), [0.30, 0.27, 0.22, 1]),
        flat("Crate", (60, -30), (30, 30), [0.62, 0.45, 0.26, 1]),
        flat("Cell1", (60, -30), (8, 14), AMBER),
        flat("Shelf", (-10, 70), (160, 16), [0.45, 0.30, 0.18, 1]),
        flat("Cell2", (-40, 56), (8, 14), AMBER),
        flat("Door", (100, 20), (8, 30), [0.45, 0.30, 0.18, 1]),
        label("Caption", "Two batteries in the store room: on the crate and under the shelf.",
              (0, -84), (300, 40), font=18),
    ], ground=(0.10, 0.12, 0.16, 1))


if __name__ == "__main__":
    write_level(5, level05())
