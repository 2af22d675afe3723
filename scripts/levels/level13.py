#!/usr/bin/env python3
"""Level 13's root, scenes/levels/Level13.json: the neighbour's new bubble gun lies on the shoe
cabinet in the hall, where he left it coming in; a bubble that catches him lifts him and drops him, and the front door, open
since he came in, is the way out while he comes running. A bubble that misses gives the player
away.

Run: python3 scripts/levels/level13.py
"""
from kit import *
from bubble_trap import bubble_trap_script

MISSION = ("Grab the bubble gun from the shoe cabinet, trap the neighbour in a bubble, then run "
           "out of the front door before he is free.")
DIALOG1 = ("His new bubble gun is on the shoe cabinet! Hold Fire to blow a bubble and let go "
           "as he comes at you. Once he is caught, run for the front door. Do not miss!")
# Shown as the bubble lets him go: by then he is free and running.
DIALOG2 = ("He is out of the bubble and after you! Out of the front door, quick, to the glow "
           "on the path!")


def level13():
    # Seen from up the hall: the neighbour, just in, puts his new bubble gun down on the shoe
    # cabinet and goes off to his kitchen; the front door stays open behind him once he has gone.
    cutscene1 = cutscene("Cutscene1", "A new toy for the garden party... left by the door.", [
        key(0, (11.8, 1.9, 5.8), (12, -165, 0)),
        key(4.0, (11.9, 1.85, 5.4), (11, -160, 0)),
        key(7.0, (12.1, 1.8, 5.2), (8, -140, 0)),
    ], [
        key(0, (12.0, 0, 0.6), (0, 0, 0)),
        key(1.5, (11.0, 0, 1.4), (0, -90, 0)),
        key(3.5, (11.0, 0, 1.4), (0, -90, 0)),
        key(5.0, (12.8, 0, 2.6), (0, 60, 0)),
        key(7.0, (14.6, 0, 2.6), (0, 90, 0)),
    ])
    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge2", DIALOG2, [("Dialogs", "dialoges.Dialogesoff")]))

    # The way out on the front path, lit at the bubble's release; its finishing volume counts
    # only while it shows.
    exit_area = glowing_area("LevelCompleteMagicEura", (12.0, 0, -2.4), disc="ExitDisc")
    exit_area["components"] += [
        {"class": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 0, 0.9],
                                            "size": [1.6, 1.2, 1.8]}},
        {"class": "LevelCompletePlayer"},
    ]
    # The player's bag on the porch, which this level never gives back.
    playerthings = node("Playerthings", children=[
        shape("Backpack", "Box", (13.0, 0.22, -0.8), (0.34, 0.44, 0.22), [0.85, 0.32, 0.18, 1]),
    ])
    script = bubble_trap_script("Level13_CutScene1", 7)
    return level_root(13, [script], [
        story, cutscene1, playerthings, exit_area,
        places(place("GunFront", (11.2, 0, 1.4), -90),
               place("KitchenDoorway", (14.4, 0, 2.6), 60),
               place("FrontDoorway", (12.0, 0, 0.4), 180)),
        item("BubbleGun", "BubbleGun", (10.3, 0.99, 1.4), [0.3, 0.6, 0.9, 1], (0, 90, 0)),
    ], mission=MISSION, spawn=((12.0, 0, 1.8), -60))


if __name__ == "__main__":
    write_level(13, level13())
