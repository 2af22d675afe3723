#!/usr/bin/env python3
"""Level 22's root, scenes/levels/Level22.json: bath night.

The mission, step by step:
 1. Opening: the neighbour, a towel over his shoulder and his rubber duck in his hand, crosses
    his living room to the bathroom for a long bath with the radio on (the radio plays in the
    bathroom all level).
 2. The player, upstairs on the landing, reads dialog 1: the fruit bowl is in the living room,
    right next to his bathroom, and he hears everything near it; first the rings, round the far
    side of the house, one at a time.
 3. Six rings: into the bedroom, by its window, down into the kitchen, by the kitchen table, by
    the counters, and back across the hall to the living room's door. At the fifth, dialog 2: he
    is singing along with the radio now and notices the player only up close (the script keeps
    both his distances at 3 m from then on).
 4. The player opens the living room's door; an apple or a cola from the fruit bowl on the coffee
    table wins two seconds after it is taken.
Lost: opening his bathroom door and walking in on him.

Run: python3 scripts/levels/level22.py
"""
from kit import *

N = 22

TEXTS = {
    "mission": "Follow the rings round the far side of the house, then take an apple or a cola "
               "from the fruit bowl in the living room, next to his bathroom.",
    "caption1": "Bath night! Hot water, my duck and the radio. Do not disturb.",
    "dialog1": "He is in the bath, right next to the living room where his fruit bowl is, and "
               "he hears everything near it. Go round the far side of the house first: follow "
               "the blue rings, one at a time.",
    "dialog2": "Listen to that: he is singing along with the radio at the top of his voice! Now "
               "he only notices you right next to him. The fruit bowl is on the coffee "
               "table in the living room.",
}

# The far side of the house, ring by ring: into the bedroom, by its window, down into the
# kitchen, by the kitchen table, by the counters, and back across the hall to the living room.
RINGS = [
    (15.2, 3.0, 2.6),
    (18.3, 3.0, 3.4),
    (15.6, 0.0, 2.6),
    (18.5, 0.0, 7.4),
    (21.8, 0.0, 4.0),
    (11.0, 0.0, 3.6),
]

COFFEE_TABLE_TOP = 0.45
TOWEL = [0.3, 0.7, 0.75, 1]
DUCK = [1.0, 0.85, 0.15, 1]


def fruit_bowl():
    """The fruit bowl on the living room's coffee table, an apple and a cola beside it."""
    x, y, z = 5.25, COFFEE_TABLE_TOP, 5.0
    return node("FruitBowl", children=[
        shape("Bowl", "Cylinder", (x, y + 0.04, z), colour=[0.9, 0.9, 0.85, 1], radius=0.16,
              height=0.08),
        shape("Pear", "Sphere", (x - 0.05, y + 0.1, z + 0.05), colour=[0.75, 0.8, 0.25, 1],
              radius=0.05),
        shape("Orange", "Sphere", (x + 0.05, y + 0.1, z - 0.05), colour=[1.0, 0.55, 0.1, 1],
              radius=0.05),
        item("Apple", "Apple", (x + 0.25, y, z + 0.12), (0.85, 0.15, 0.12, 1)),
        item("CocaCola", "CocaCola", (x + 0.3, y, z - 0.15), (0.8, 0.1, 0.1, 1)),
    ])


def radio():
    """His radio by the bathroom's basin, playing the whole level, captioned as it starts."""
    return node("Radio", [
        {"class": "AudioSource", "fields": {"clip": "music", "loop": True, "playOnAwake": True,
                                            "volume": 0.6}},
    ], [
        caption("RadioCaption", "[A radio plays in the bathroom]", seconds=3.0, sound="Radio"),
        shape("Box", "Box", (0, 0, 0), (0.3, 0.18, 0.12), [0.55, 0.2, 0.2, 1]),
        shape("Dial", "Cylinder", (0.07, 0.02, -0.065), colour=[0.9, 0.85, 0.7, 1],
              rot=(90, 0, 0), radius=0.04, height=0.01),
    ], transform={"position": [4.05, 1.0, 15.65]})


def level22():
    # In his living room: he comes in from the hall with a towel and his duck, goes past the
    # sofa to the bathroom's door and in.
    opening = carry(carry(cutscene("Cutscene1", TEXTS["caption1"], [
        key(0, (8.6, 1.7, 0.8), (8, -35, 0)),
        key(4.0, (8.2, 1.8, 1.6), (10, -45, 0)),
        key(8.0, (7.6, 1.9, 3.0), (12, -40, 0)),
    ], actor_keys=[
        key(0, (9.4, 0, 3.6), (0, -90, 0)),
        key(2.5, (7.0, 0, 4.2), (0, -70, 0)),
        key(5.5, (3.2, 0, 6.6), (0, -30, 0)),
        key(7.0, (2.6, 0, 8.2), (0, 0, 0)),
        key(8.0, (2.6, 0, 8.75), (0, 0, 0)),
    ], captions=[
        caption("Slippers", "[Slippers shuffle across the room]", at=1.0, seconds=2.0,
                clip="footsteps"),
        caption("Splash", "[SPLASH! Into the bath he goes]", at=7.3, seconds=1.5, clip="splash",
                transform={"position": [1.0, 0.6, 14.8]}),
    ]), shape("Towel", "Box", (-0.2, 1.45, -0.02), (0.14, 0.5, 0.3), TOWEL)),
        shape("Duck", "Sphere", (0.32, 0.95, 0.22), colour=DUCK, radius=0.07))
    story = dialogs(*[
        dialog_box(f"Dialouge{n}", TEXTS[f"dialog{n}"], [("Dialogs", "dialoges.Dialogesoff")])
        for n in (1, 2)])
    script = {"class": "Level22", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "Enemy": "/Enemy",
        "EnemyTransFormPosition": "EnemyTransFormPosition",
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": 8,
        "OpenUpperRoomRight": "/House/Doors/OpenUpperRoomRight",
        "ClosedUpperRoomRight": "/House/Doors/ClosedUpperRoomRight",
        "UpperRoomDoorWithStairs": "/House/Doors/UpperRoomDoorWithStairs",
    }}
    return level_root(N, [script], [
        story, opening, checkpoint_chain(RINGS), fruit_bowl(), radio(),
        playerthings((10.4, 3.22, 0.4)),
        # In the bathroom by his bath: where the neighbour is when he comes back into play.
        place("EnemyTransFormPosition", (2.8, 0, 12.2), 180),
        places(place("FruitFront", (6.4, 0, 5.0), -90),
               place("BathroomDoorFront", (2.6, 0, 7.6), 0),
               place("Bathroom", (2.6, 0, 11.0), 0)),
    ], mission=TEXTS["mission"], spawn=((11.2, 3.0, 1.0), 90))


if __name__ == "__main__":
    write_level(N, level22())
