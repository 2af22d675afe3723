#!/usr/bin/env python3
"""Level 16's root, scenes/levels/Level16.json: the neighbour's children have left little flags
on the way up to their parents' bedroom, where the snacks are. The flag camera shows them for
three seconds; the player follows the chain of checkpoints by the flags (from the fifth one on
the neighbour, back in the garden, notices the player only up close) and wins with an apple or a
cola from the bedroom.

Run: python3 scripts/levels/level16.py
"""
from kit import *

MISSION = ("Follow the little flags up to the bedroom, one glowing ring at a time, and grab an "
           "apple or a cola from the dresser.")
DIALOG1 = ("See the flags? The kids marked the way to the snack stash in the bedroom. Step into "
           "each glowing ring by a flag, in order, and keep away from the windows.")
DIALOG2 = ("Five flags! He is busy out in the garden and will only notice you up close now. "
           "The snacks are on the dresser: an apple or a cola will do.")

FLAG_COLOURS = [[0.95, 0.3, 0.25, 1], [1.0, 0.75, 0.2, 1], [0.35, 0.75, 0.35, 1],
                [0.3, 0.55, 0.95, 1], [0.7, 0.4, 0.85, 1], [0.95, 0.5, 0.7, 1]]
RING = [0.3, 0.8, 1.0, 0.6]

# The way, checkpoint by checkpoint: the hall, the stair's foot, its top, the landing, through
# the open door into the bedroom, and by the bed.
WAY = [(12.0, 0.0, 3.6), (13.15, 0.0, 4.6), (13.15, 3.0, 10.3), (12.0, 3.0, 4.0),
       (15.0, 3.0, 3.8), (17.0, 3.0, 5.3)]


def flag(name, pos, colour):
    x, y, z = pos
    return node(name, children=[
        shape("Pole", "Cylinder", (x + 0.45, y + 0.55, z), colour=[0.85, 0.85, 0.82, 1],
              radius=0.015, height=1.1),
        shape("Cloth", "Box", (x + 0.61, y + 0.98, z), (0.3, 0.2, 0.012), colour, unlit=True),
    ])


def checkpoint(k, pos, last):
    fields = {} if last else {"NextCheckPoint": f"CheckPoints/CheckPoint{k + 2}"}
    return node(f"CheckPoint{k + 1}", [
        {"class": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 0.9, 0],
                                            "size": [1.0, 1.8, 1.0]}},
        {"class": "CheckPoint", "fields": fields},
        {"class": "AudioSource", "fields": {"clip": "chime", "playOnAwake": False}},
    ], [shape("Ring", "Cylinder", (0, 0.012, 0), colour=RING, radius=0.45, height=0.02,
              unlit=True)],
        active=k == 0, transform={"position": list(pos)})


def level16():
    # The children's flags seen from the hall: the camera climbs the stair after them.
    cutscene1 = cutscene("Cutscene1", "The kids marked the way to the snacks... with flags.", [
        key(0, (12.0, 1.7, 0.6), (10, 10, 0)),
        key(3.5, (12.4, 2.2, 3.2), (-8, 15, 0)),
        key(7.0, (12.8, 3.2, 6.0), (-12, 10, 0)),
    ], [
        key(0, (13.15, 3.0, 10.8), (0, 180, 0)),
        key(3.0, (12.6, 3.0, 12.5), (0, -20, 0)),
        key(7.0, (12.0, 3.0, 15.5), (0, 0, 0)),
    ])
    # The flag camera: the first flags up the hall and the stair, seen from low in the hall.
    flag_camera = node("FlagCamera", [{"class": "TakesTheView"}], [
        node("Camera", [{"class": "Camera", "fields": {"priority": 9, "fieldOfView": 70}}],
             transform={"position": [11.0, 1.2, 1.5], "rotation": [-10, 18, 0]}),
    ], active=False)

    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge2", DIALOG2, [("Dialogs", "dialoges.Dialogesoff")]))

    flags = node("Flags", children=[flag(f"Flag{k + 1}", p, FLAG_COLOURS[k])
                                    for k, p in enumerate(WAY)])
    chain = node("CheckPoints", children=[checkpoint(k, p, k == len(WAY) - 1)
                                          for k, p in enumerate(WAY)])
    # The snacks on the bedroom's dresser.
    snacks = node("Snacks", children=[
        item("Apple", "Apple", (18.55, 4.07, 5.6), [0.8, 0.1, 0.1, 1]),
        item("CocaCola", "CocaCola", (18.55, 4.08, 6.2), [0.8, 0.1, 0.1, 1]),
    ])
    playerthings = node("Playerthings", children=[
        shape("Backpack", "Box", (13.0, 0.22, -0.8), (0.34, 0.44, 0.22), [0.85, 0.32, 0.18, 1]),
    ])
    script = {"class": "Level16", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "Enemy": "/Enemy",
        "EnemyTransFormPosition": "EnemyTransFormPosition",
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": 7,
        "FlagCamera": "FlagCamera",
        "OpenUpperRoomRight": "/House/Doors/OpenUpperRoomRight",
        "ClosedUpperRoomRight": "/House/Doors/ClosedUpperRoomRight",
        "UpperRoomDoorWithStairs": "/House/Doors/UpperRoomDoorWithStairs",
        "ClosedUpperRoomRightDoor": "/House/Doors/ClosedUpperRoomRightDoor",
        "ClosedUpperLeftRoom": "/House/Doors/ClosedUpperLeftRoom",
    }}
    return level_root(16, [script], [
        story, cutscene1, flag_camera, flags, chain, snacks, playerthings,
        # Out in the back garden, far from the flags: where the neighbour is when he comes back.
        place("EnemyTransFormPosition", (20.7, 0, 19.5), 0),
        places(place("SnacksFront", (17.6, 3.0, 5.9), 90),
               place("LowerDoorFront", (19.6, 0, 8.6), 0),
               place("LowerRoom", (19.6, 0, 11.0), 0)),
    ], mission=MISSION, spawn=((12.0, 0, 1.2), 0))


if __name__ == "__main__":
    write_level(16, level16())
