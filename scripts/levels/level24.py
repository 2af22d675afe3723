#!/usr/bin/env python3
"""Level 24's root, scenes/levels/Level24.json: the children are home, and the neighbour knows
who let them out. He locks the player in his kitchen again behind the letter locker and leaves
his frying pan on the stove; the letters go in one at a time; three seconds after the lock opens
the kitchen door opens and the house goes dark. His torch is on the lower room's workbench, its
batteries on the washing machine and at the bench's end; out of the back doorway, the glow by the
back garden's far hedge is the way out.

Run: python3 scripts/levels/level24.py
"""
from kit import *
from letter_locker import letter_locker, locker_fields

N = 24
COMBINATION = "QMTRK"
MISSION = ("Locked in his kitchen! Open the letter locker one letter at a time. Then, in the "
           "dark, find his torch and both batteries and get out through the back garden.")
DIALOG1 = ("He knows it was you who freed the children, and he has locked you in his kitchen again! "
           "Step up to the letter locker by the door and type its letters one at a time.")
DIALOG2 = ("The lights are out and he is coming! Take the door by the table into the lower room: "
           "his torch glints on the workbench, the batteries by it and on the washing machine.")
DIALOG3 = ("The torch shines! Out of the lower room's back doorway and across the garden to the "
           "glow by the far hedge.")
CAPTION = "You again? This time the locker stays shut... and the pan stays with me."


def pan(name, pos):
    """A frying pan of our own shapes, for the cutscene: the pan and its handle."""
    return node(name, children=[
        shape("Pan", "Cylinder", (0, 0.02, 0), colour=[0.16, 0.16, 0.18, 1], radius=0.13,
              height=0.04),
        shape("Handle", "Box", (0, 0.03, -0.22), (0.04, 0.025, 0.2), [0.35, 0.2, 0.1, 1]),
    ], transform={"position": list(pos)})


def glinting(item_node):
    """An item that glints in the dark house: a faint warm halo that breathes over it, so a
    player sweeping the dark room sees where it lies (it goes with the item when taken)."""
    glint = node("Glint", [{"class": "Glow", "fields": {
        "shape": "Halo", "colour": [1.0, 0.82, 0.4, 0.65], "radius": 0.2, "pulse": 1.2}}],
        transform={"position": [0, 0.06, 0]})
    return {**item_node, "children": item_node.get("children", []) + [glint]}


def level24():
    # He sets his pan down on the stove, turns the locker's dials and goes out through the hall
    # door, pulling it shut, to keep watch at the front; the camera watches from the table.
    cutscene1 = cutscene("Cutscene1", CAPTION, [
        key(0, (18.2, 1.7, 4.8), (12, -170, 0)),
        key(3.0, (17.9, 1.7, 4.5), (14, -160, 0)),
        key(5.5, (17.2, 1.7, 4.2), (10, -130, 0)),
        key(8.0, (16.8, 1.7, 4.0), (6, -105, 0)),
    ], [
        key(0, (20.35, 0, 1.1), (0, 180, 0)),
        key(1.6, (20.35, 0, 1.1), (0, 180, 0)),
        key(3.0, (15.6, 0, 0.95), (0, 180, 0)),
        key(5.0, (15.6, 0, 0.95), (0, 180, 0)),
        key(5.8, (15.2, 0, 1.6), (0, -60, 0)),
        key(7.0, (14.2, 0, 2.6), (0, -90, 0)),
        key(8.0, (12.6, 0, 2.6), (0, -90, 0)),
    ], props=[pan("StovePan", (20.35, 0.93, 0.4))], captions=[
        caption("PanDown", "[A frying pan clanks onto the stove]", at=1.0, seconds=1.6,
                clip="hit", transform={"position": [20.35, 1.0, 0.5]}),
        caption("Dials", "[The locker's dials click round]", at=3.4, seconds=1.6, clip="pickup",
                transform={"position": [15.6, 1.3, 0.3]}),
        caption("DoorShut", "[The kitchen door slams shut]", at=7.2, seconds=1.4, clip="door",
                transform={"position": [14.0, 1.0, 2.6]}),
    ])

    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge2", DIALOG2, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge3", DIALOG3, [("Dialogs", "dialoges.Dialogesoff")]))

    script = {"class": "Level24_CutScene1", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "Enemy": "/Enemy",
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": 8,
        "LevelCompleteMagicEura": "LevelCompleteMagicEura",
        "FryPan": "FryPan",
        "EnemyTransFormPosition": "EnemyTransFormPosition",
        **locker_fields(COMBINATION),
    }}
    return level_root(N, [script], [
        story, cutscene1,
        *letter_locker("Level24_CutScene1", COMBINATION),
        # Out in the front garden by the gate, watching the front door: where the neighbour is
        # when the locker lets him back into play, out of his reach of the locker. From there
        # the only way in is round the house to the back doorway.
        place("EnemyTransFormPosition", (12.0, 0, -10.0), 0),
        # The player came with nothing this time: the backpack never shows.
        {**playerthings((14.6, 0.22, 3.9)), "active": False},
        exit_area("LevelCompleteMagicEura", (20.7, 0, 20.0)),
        places(place("AtTheLocker", (15.6, 0, 0.55), 180),
               place("StoveFront", (20.35, 0, 1.4), 180),
               place("LowerDoorFront", (19.6, 0, 8.6), 0),
               place("WorkbenchFront", (15.8, 0, 14.1), 0),
               place("WashingFront", (22.2, 0, 10.5), 90),
               place("BackDoorway", (20.7, 0, 15.0), 0),
               place("FrontGarden", (16.0, 0, -6.0), 180)),
        item("FryPan", "FryPan", (20.35, 0.93, 0.4), [0.16, 0.16, 0.18, 1], (0, 180, 0)),
        # In the dark house nothing but these glints shows where the torch and its batteries lie.
        glinting(item("Torch", "Torch", (15.6, 0.92, 15.3), [0.2, 0.2, 0.2, 1], (0, 90, 0))),
        glinting(item("Battery1", "Battery", (23.3, 0.93, 10.45), [0.9, 0.7, 0.1, 1])),
        glinting(item("Battery2", "Battery", (17.1, 0.93, 15.3), [0.9, 0.7, 0.1, 1])),
    ], mission=MISSION, spawn=((15.6, 0, 3.4), 180))


if __name__ == "__main__":
    write_level(N, level24())
