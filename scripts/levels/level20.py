#!/usr/bin/env python3
"""Level 20's root, scenes/levels/Level20.json: the bubble trap again. The neighbour has been to
his mailbox for the parcel with his nephew's party present, a bubble blaster; he leaves it on the
mailbox at the front gate and goes in for batteries, the front door open behind him. The player
takes it, waits on the front path and, when he comes out, catches him in a bubble, curled up as
he falls into it; it lifts him and lets him drop, and the gate lights up: the way out, while he
comes running. A bubble that misses gives the player away.

Run: python3 scripts/levels/level20.py
"""
from kit import *
from bubble_trap import bubble_trap_script

MISSION = ("Grab the bubble blaster from the neighbour's mailbox, trap him in a bubble when he "
           "comes out, then run out through the glowing gate.")
DIALOG1 = ("His nephew's party present: a bubble blaster, left on the mailbox! Take it, face his "
           "front door and hold Fire while you wait: the bubble takes a moment to grow. Let go as "
           "he comes out. Miss, and he hears it pop.")
DIALOG2 = ("Pop! The bubble has dropped him on his path, and now he is coming for you from "
           "anywhere. Out through the gate, where it glows, fast!")

PARTY = [0.95, 0.45, 0.75, 1]


def level20():
    # Seen from the front gate: he reads the party card by his mailbox, leaves the blaster on it
    # and goes back up the path and in for batteries; the front door stays open behind him.
    card = shape("Card", "Box", (0.25, 1.15, 0.3), (0.16, 0.11, 0.01), PARTY)
    caption = "Batteries for the party blaster... back in a minute!"
    opening = carry(cutscene("Cutscene1", caption, [
        key(0, (10.4, 1.7, -13.2), (6, 40, 0)),
        key(4.0, (10.6, 1.75, -12.8), (6, 30, 0)),
        key(8.0, (10.8, 1.8, -12.4), (6, 10, 0)),
    ], [
        key(0, (13.5, 0, -10.8), (0, 90, 0)),
        key(2.5, (13.5, 0, -10.8), (0, 90, 0)),
        key(3.5, (12.4, 0, -9.4), (0, 0, 0)),
        key(8.0, (12.0, 0, 0.2), (0, 0, 0)),
    ]), card)
    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge2", DIALOG2, [("Dialogs", "dialoges.Dialogesoff")]))
    # The way out at the front gate, lit at the bubble's release; it counts only while it shows.
    gate = exit_area("LevelCompleteMagicEura", (12.0, 0, -12.6), radius=0.9)
    # The present's wrapping, dropped by the mailbox.
    wrapping = node("Wrapping", children=[
        shape("Paper", "Box", (13.5, 0.01, -11.3), (0.5, 0.02, 0.4), PARTY, rot=(0, 25, 0)),
        shape("Bow", "Box", (13.6, 0.03, -11.4), (0.12, 0.04, 0.12), [1.0, 0.85, 0.3, 1]),
    ])
    script = bubble_trap_script("Level20_CutScene1", 8)
    return level_root(20, [script], [
        story, opening, playerthings((9.8, 0.22, -12.2)), gate, wrapping,
        item("BubbleGun", "BubbleGun", (14.2, 1.2, -10.8), [0.3, 0.6, 0.9, 1], (0, 90, 0)),
        places(place("MailboxFront", (13.2, 0, -10.8), 90),
               place("Lookout", (12.0, 0, -7.0), 0),
               place("GateFront", (12.0, 0, -10.6), 180)),
    ], mission=MISSION, spawn=((11.0, 0, -9.0), 60))


if __name__ == "__main__":
    write_level(20, level20())
