#!/usr/bin/env python3
"""Level 12's root, scenes/levels/Level12.json: the neighbour locks the player in his kitchen;
the letter locker by the door takes its five letters one at a time; the door opens again and the
house goes dark; the torch on the counter and two batteries on the table light the way through
the lower room and out of its back doorway.

Run: python3 scripts/levels/level12.py
"""
from kit import *
from letter_locker import letter_locker, locker_fields

COMBINATION = "QMTRK"
MISSION = ("Locked in the kitchen! Open the letter locker by the door one letter at a time, then "
           "find the torch and its two batteries in the dark and slip out at the back.")
DIALOG1 = ("He has locked the kitchen door behind you! The letter locker on the wall by the door "
           "opens it. Step up to it and type the letters one at a time, as each one lights up.")
DIALOG2 = ("Click, the door is open... and the lights are out! He pulled the fuse and stomps about "
           "upstairs. His torch is on the counter by the stove, its batteries on the table.")
DIALOG3 = ("Light! He heard the torch click on and he is coming down. Follow the glow: through the "
           "door to the lower room and out of its back doorway, quick!")

# Upstairs at the landing's far end, over the hall: where the neighbour paces while the player
# looks for the torch and its batteries in the dark. Each point is more than 5 m (what he hears
# then) from every part of the kitchen and the lower room, and more than 9 m from the way out.
UPSTAIRS = [(f"P{i + 1}", (10.6, 3.0, 15.4) if i % 2 == 0 else (11.8, 3.0, 15.4)) for i in range(5)]


def marked(entry):
    """An item of the dark house with a soft breathing glare on it, so it can be found with the
    lights out; the glare goes with the item when it is taken."""
    entry["children"] = [node("Glint", [{"class": "Glow", "fields": {
        "shape": "Halo", "colour": [1.0, 0.85, 0.45, 0.5], "radius": 0.3, "pulse": 0.7}}],
        transform={"position": [0, 0.06, 0]})]
    return entry


def level12():
    # The neighbour at his locker, turning the dials; he walks out of the kitchen and pulls the
    # door shut behind him, while the camera watches from the table.
    cutscene1 = cutscene("Cutscene1", "He hides his spare key in the letter locker... and locks you in.", [
        key(0, (17.6, 1.8, 4.6), (14, -155, 0)),
        key(3.0, (17.3, 1.75, 4.3), (12, -150, 0)),
        key(5.5, (17.0, 1.7, 4.2), (8, -120, 0)),
        key(7.0, (16.8, 1.7, 4.0), (6, -105, 0)),
    ], [
        key(0, (15.6, 0, 0.85), (0, 180, 0)),
        key(2.6, (15.6, 0, 0.85), (0, 180, 0)),
        key(3.4, (15.4, 0, 1.3), (0, -60, 0)),
        key(5.0, (14.4, 0, 2.6), (0, -90, 0)),
        key(6.2, (13.0, 0, 2.6), (0, -90, 0)),
        key(7.0, (12.2, 0, 2.6), (0, -90, 0)),
    ], captions=[
        caption("Steps", "[His footsteps cross the kitchen]", at=3.4, seconds=2.0,
                clip="footsteps", transform={"position": [14.8, 1.0, 2.2]}),
        caption("DoorShut", "[The kitchen door slams shut behind him]", at=6.2, seconds=1.6,
                clip="door", transform={"position": [14.0, 1.0, 2.6]}),
    ])

    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge2", DIALOG2, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge3", DIALOG3, [("Dialogs", "dialoges.Dialogesoff")]))

    # The way out once the torch is in hand: a glow just outside the lower room's back doorway,
    # whose finishing volume only counts while it shows.
    exit_area = glowing_area("LevelCompleteMagicEura", (20.7, 0, 16.9), disc="ExitDisc")
    exit_area["components"] += [
        {"class": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 0, 0.9],
                                            "size": [1.4, 1.2, 1.8]}},
        {"class": "LevelCompletePlayer"},
    ]

    fruits = node("Fruits", children=[
        shape("Bowl", "Cylinder", (18.5, 0.82, 4.7), colour=[0.85, 0.85, 0.8, 1], radius=0.16,
              height=0.07),
        shape("Orange", "Sphere", (18.45, 0.9, 4.68), colour=[1.0, 0.55, 0.1, 1], radius=0.045),
        shape("Pear", "Sphere", (18.56, 0.9, 4.74), colour=[0.7, 0.8, 0.25, 1], radius=0.045),
        shape("Plum", "Sphere", (18.5, 0.9, 4.6), colour=[0.45, 0.15, 0.4, 1], radius=0.04),
    ], active=False)
    playerthings = node("Playerthings", children=[
        shape("Backpack", "Box", (14.6, 0.22, 3.9), (0.34, 0.44, 0.22), [0.85, 0.32, 0.18, 1],
              children=[shape("Pocket", "Box", (0, -0.07, 0.12), (0.26, 0.18, 0.04),
                              [0.72, 0.25, 0.14, 1])]),
    ], active=False)

    script = {"class": "Level12", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "Enemy": "/Enemy",
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": 7,
        "LevelCompleteMagicEura": "LevelCompleteMagicEura",
        "Fruits": "Fruits",
        "EnemyTransFormPosition": "EnemyTransFormPosition",
        "EnemyPatrolPoints": ["EnemyPatrol/" + n for n, _ in UPSTAIRS],
        **locker_fields(COMBINATION),
    }}
    return level_root(12, [script], [
        story, cutscene1,
        *letter_locker("Level12", COMBINATION),
        # Upstairs at the landing's far end: where the neighbour is when the locker lets him
        # back into play, out of his reach of the kitchen.
        place("EnemyTransFormPosition", UPSTAIRS[0][1], 90),
        node("EnemyPatrol", children=[place(n, p) for n, p in UPSTAIRS]),
        fruits, playerthings, exit_area,
        places(place("AtTheLocker", (15.6, 0, 0.55), 180),
               place("TorchFront", (21.0, 0, 1.4), 180),
               place("BatteriesFront", (18.5, 0, 3.9), 0),
               place("LowerDoorFront", (19.6, 0, 8.6), 0),
               place("BackDoorway", (20.7, 0, 15.0), 0)),
        marked(item("Torch", "Torch", (21.0, 0.95, 0.42), [0.2, 0.2, 0.2, 1], (0, 90, 0))),
        marked(item("Battery1", "Battery", (18.3, 0.83, 4.9), [0.9, 0.7, 0.1, 1])),
        marked(item("Battery2", "Battery", (18.75, 0.83, 4.95), [0.9, 0.7, 0.1, 1])),
    ], mission=MISSION, spawn=((15.6, 0, 3.4), 180))


if __name__ == "__main__":
    write_level(12, level12())
