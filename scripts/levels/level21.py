#!/usr/bin/env python3
"""Level 21's root, scenes/levels/Level21.json: drum practice.

The mission, step by step:
 1. Opening: the neighbour comes out of his porch with his drum and his snack basket and goes
    round the house to the workshop at the back; the porch door swings shut behind him.
 2. The player, inside since before he left, reads dialog 1: his floorboards creak, and he hears
    every creak; only the boards marked with a blue ring are quiet. Step from ring to ring.
 3. Six rings: the hall, its far end by the back door, the foot of the stair, its top, the
    landing by the bedroom, then back down to the kitchen's door to the workshop. At the fifth,
    dialog 3: the drumming starts (heard from the workshop), and with that din he notices the
    player only up close (the script keeps both his distances at 3 m from then on).
    Until then he keeps to his round at the drum kit (the script's first patrol goals) and hears
    only who comes within 7 m of it: short of every ring and of the stair, so a player on the
    rings is never heard, while one who crosses the kitchen to the workshop's door is.
 4. Through the kitchen's door to the workshop (the player opens it) to the workbench, where the
    snack basket stands: an apple or a cola wins two seconds after it is taken.
Lost: walking into him, or opening the workshop's door while he can still hear the boards.

Run: python3 scripts/levels/level21.py
"""
from kit import *

N = 21

TEXTS = {
    "mission": "Step only on the quiet boards, ring by ring, then slip into the workshop and take "
               "an apple or a cola from his snack basket.",
    "caption1": "Drum practice! Three hours, just me and my snacks.",
    "dialog1": "He is off to his workshop at the back with his snack basket. His floorboards "
               "creak and he hears every creak: step only where a blue ring shows, one ring at a "
               "time.",
    "dialog2": "Click. The hall light is off. It will not help you with the boards, though: "
               "keep to the rings.",
    "dialog3": "Hear that? BOOM-TSS! He is drumming away: now he only notices you right beside "
               "him. Back down to the kitchen, open the door to the workshop and grab a snack "
               "from the basket on the workbench.",
}

# The quiet boards, ring by ring: the hall, its far end by the back door, the foot of the stair,
# its top, the landing by the bedroom door, and down again to the kitchen's door to the workshop.
RINGS = [
    (11.0, 0.0, 4.6),
    (11.2, 0.0, 14.4),
    (13.15, 0.0, 4.2),
    (13.15, 3.0, 10.6),
    (12.6, 3.0, 2.6),
    (19.6, 0.0, 8.3),
]

# His round at the drum kit until the drumming starts: at the stool, by the cymbal, one each
# patrol period (six minutes in all), each more than 7 m (his chase distance meanwhile) from every
# ring and from the stair.
AT_THE_KIT = [("AtTheStool", (21.5, 0, 13.0)), ("ByTheCymbal", (22.4, 0, 13.8))]
KIT_ROUNDS = 12

WORKBENCH_TOP = 0.9
DRUM = [0.75, 0.12, 0.12, 1]
BRASS = [0.85, 0.68, 0.25, 1]
WICKER = [0.72, 0.55, 0.3, 1]


def drum_kit(x, z):
    """His drum kit in the workshop: a bass drum on its side, a snare, a cymbal on a stand."""
    return node("DrumKit", children=[
        shape("BassDrum", "Cylinder", (x, 0.3, z), colour=DRUM, rot=(90, 0, 0), radius=0.3,
              height=0.35),
        shape("BassSkin", "Cylinder", (x, 0.3, z - 0.18), colour=[0.95, 0.93, 0.88, 1],
              rot=(90, 0, 0), radius=0.27, height=0.01),
        shape("Snare", "Cylinder", (x + 0.55, 0.62, z - 0.1), colour=[0.9, 0.9, 0.92, 1],
              radius=0.18, height=0.14),
        shape("Stand", "Cylinder", (x - 0.55, 0.6, z), colour=[0.3, 0.3, 0.32, 1], radius=0.015,
              height=1.2),
        shape("Cymbal", "Cylinder", (x - 0.55, 1.2, z), colour=BRASS, radius=0.25, height=0.01),
        shape("Stool", "Cylinder", (x, 0.25, z + 0.7), colour=[0.2, 0.2, 0.22, 1], radius=0.18,
              height=0.5),
    ])


def drumming():
    """The drumming in the workshop, from the fifth ring on: a beat over and over, captioned as
    it starts."""
    return node("Drumming", [{"class": "AudioSource", "fields": {
        "clip": "hit", "loop": True, "playOnAwake": True, "volume": 0.9}}],
        [caption("DrumsCaption", "[Drums from the workshop: BOOM-TSS, BOOM-TSS]", seconds=3.0,
                 sound="Drumming")],
        active=False, transform={"position": [21.5, 0.6, 14.2]})


def snack_basket():
    """The basket on the workbench, with an apple and a cola in it."""
    return node("SnackBasket", children=[
        shape("Bottom", "Box", (15.9, WORKBENCH_TOP + 0.01, 15.3), (0.7, 0.02, 0.4), WICKER),
        *[shape(f"Rim{k}", "Box", (15.9 + dx, WORKBENCH_TOP + 0.07, 15.3 + dz), size, WICKER)
          for k, (dx, dz, size) in enumerate([(0, -0.19, (0.7, 0.12, 0.02)),
                                               (0, 0.19, (0.7, 0.12, 0.02)),
                                               (-0.34, 0, (0.02, 0.12, 0.4)),
                                               (0.34, 0, (0.02, 0.12, 0.4))])],
        item("Apple", "Apple", (15.7, WORKBENCH_TOP + 0.02, 15.3), (0.85, 0.15, 0.12, 1)),
        item("CocaCola", "CocaCola", (16.1, WORKBENCH_TOP + 0.02, 15.3), (0.8, 0.1, 0.1, 1)),
    ])


def level21():
    # From the front garden: he comes out of the porch with his drum under his arm and goes off
    # east along the hedge, round the house to the back.
    opening = carry(cutscene("Cutscene1", TEXTS["caption1"], [
        key(0, (10.0, 2.6, -7.5), (12, 20, 0)),
        key(4.0, (13.0, 2.7, -8.0), (12, 45, 0)),
        key(8.0, (17.0, 2.8, -7.5), (12, 70, 0)),
    ], actor_keys=[
        key(0, (12.0, 0, -0.8), (0, 180, 0)),
        key(2.0, (12.8, 0, -4.3), (0, 150, 0)),
        key(2.6, (13.6, 0, -4.5), (0, 90, 0)),
        key(6.5, (23.5, 0, -4.5), (0, 90, 0)),
        key(8.0, (27.0, 0, -4.2), (0, 70, 0)),
    ], captions=[
        caption("PorchDoor", "[The porch door creaks open]", at=0.2, seconds=1.8, clip="door",
                transform={"position": [12.0, 1.0, -0.4]}),
        caption("Steps", "[His footsteps on the path]", at=2.2, seconds=2.0, clip="footsteps"),
        caption("DrumTap", "[BOOM! He taps his drum as he goes]", at=5.0, seconds=2.2,
                clip="hit"),
    ]), shape("DrumUnderArm", "Cylinder", (0.35, 1.0, 0.1), colour=DRUM, rot=(0, 0, 90),
              radius=0.18, height=0.22))
    story = dialogs(*[
        dialog_box(f"Dialouge{n}", TEXTS[f"dialog{n}"], [("Dialogs", "dialoges.Dialogesoff")])
        for n in (1, 2, 3)])
    script = {"class": "Level21", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "Enemy": "/Enemy",
        "EnemyTransFormPosition": "EnemyTransFormPosition",
        "EnemyPatrolPoints": ["DrumRound/" + n for n, _ in AT_THE_KIT] * KIT_ROUNDS,
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": 8,
        "MainDoor": "/House/Doors/MainDoor",
        "OpenUpperRoomRight": "/House/Doors/OpenUpperRoomRight",
        "ClosedUpperRoomRight": "/House/Doors/ClosedUpperRoomRight",
        "UpperRoomDoorWithStairs": "/House/Doors/UpperRoomDoorWithStairs",
        "Drumming": "Drumming",
    }}
    return level_root(N, [script], [
        story, opening, checkpoint_chain(RINGS), drum_kit(21.5, 14.2), drumming(), snack_basket(), playerthings((13.0, 0.22, 0.5)),
        # By his drums in the workshop: where the neighbour is when he comes back into play.
        place("EnemyTransFormPosition", (21.5, 0, 13.0), 180),
        node("DrumRound", children=[place(n, p) for n, p in AT_THE_KIT]),
        places(place("LowerDoorFront", (19.6, 0, 8.4), 0),
               place("KitchenMat", (21.0, 0, 5.0), 0),
               place("BasketFront", (15.9, 0, 14.1), 0)),
    ], mission=TEXTS["mission"], spawn=((12.0, 0, 1.2), 0))


if __name__ == "__main__":
    write_level(N, level21())
