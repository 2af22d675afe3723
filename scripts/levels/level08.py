#!/usr/bin/env python3
"""Level 8: the long way round to the neighbour's fridge.

Writes scenes/levels/Level08.json. The mission, step by step:
 1. Opening: the neighbour stocks his fridge with treats and settles down beside it.
 2. The player is back while dialog 1 shows: follow the blue rings, the long way round.
 3. Six rings lead along the landing and round the bedroom, then back round the stairwell to
    the top of the stairs; each ring lights the next. Until the fifth he potters at his fridge
    and notices only who comes into the kitchen (3.5 m: never the bedroom over it). At the
    fifth, dialog 2: drowsy, he shuffles off to doze in the corner by the stove and notices only
    who comes right up to him (the script keeps his distances at 2.5 m and 2 m from then on).
 4. The apple or the cola on the counter by the fridge wins the level two seconds after it is taken.
    The rewarded hint outlines the apple and shows the fridge.
"""
from kit import *

N = 8

TEXTS = {
    "mission": "Follow the blue rings the long way round upstairs, then grab an apple or a "
               "cola from beside the neighbour's fridge.",
    "caption1": "A fresh apple, a cold cola... and nobody else gets any.",
    "dialog1": "He guards that fridge like treasure. Take the long way round: follow the blue "
               "rings round the upstairs rooms and down, so he never sees you coming.",
    "dialog2": "A big yawn! He is off to doze in the corner by the stove, and now he notices you "
               "only up close. Back round the stairwell and down the stairs: the treats are on "
               "the counter by the fridge, in the kitchen's far corner.",
    "hint": "Stuck? Watch a short video and we show you where the treats are.",
    "hint_picture": "Beside the fridge, far corner of the kitchen.",
}

RINGS = [
    (11.2, 3.0, 11.8),    # along the landing from its north end
    (11.2, 3.0, 6.0),
    (11.4, 3.0, 2.0),     # the landing's south end
    (16.0, 3.0, 2.6),     # into the bedroom, through the door opened after the opening
    (17.6, 3.0, 5.2),     # round his bed
    # Back round the stairwell to the top of the stairs: from the bedroom the foot of the
    # stairs cannot be seen.
    (13.15, 3.0, 10.2),
]

# His kitchen: by the fridge and in the south-east, one goal a patrol period, six minutes of
# them; from the fifth ring the corner by the stove where he dozes, more of them than the
# kitchen's so that the nap outlasts the level.
FRIDGE, SOUTH_EAST, DOZE = (22.2, 0, 7.2), (22.0, 0, 1.8), (22.8, 0, 1.3)
KITCHEN = ["EnemyPatrol/Fridge" if i % 2 == 0 else "EnemyPatrol/SouthEast" for i in range(24)]
DOZING = ["EnemyPatrol/Doze"] * (len(KITCHEN) + 40)

COUNTER_TOP = 0.9   # the east counter, where it meets the fridge


def rings():
    out = []
    for i, pos in enumerate(RINGS, 1):
        nxt = f"CheckPoints/CheckPoint{i + 1}" if i < len(RINGS) else None
        out.append(checkpoint(f"CheckPoint{i}", pos, active=(i == 1), next_point=nxt))
    return node("CheckPoints", children=out)


def fridge_hint_picture():
    """The fridge in its corner with the treats on top, and where the player comes in."""
    return hint_picture("FridgeHintImage", [
        node("Fridge", [rect((40, -10), (70, 110)), image([0.85, 0.88, 0.9, 1], raycast=False)]),
        node("Counter", [rect((-20, -40), (50, 40)), image([0.9, 0.9, 0.88, 1], raycast=False)]),
        node("Apple", [rect((-28, -10), (20, 20)), image([0.85, 0.15, 0.12, 1], raycast=False)]),
        node("Can", [rect((-8, -8), (12, 24)), image([0.8, 0.1, 0.1, 1], raycast=False)]),
        node("You", [rect((-110, -40), (24, 24)), image(GREEN, raycast=False)]),
        label("Text", TEXTS["hint_picture"], (0, -84), (300, 30), font=SMALL),
    ])


def level08():
    opening = cutscene("Cutscene1", TEXTS["caption1"], [
        key(0, (19.0, 1.7, 3.0), (8, 50, 0)),
        key(7.0, (20.0, 1.6, 4.6), (10, 45, 0)),
    ], actor_keys=[
        key(0, (19.5, 0, 6.0), (0, 60, 0)),
        key(2.5, (22.2, 0, 8.0), (0, 90, 0)),
        key(5.0, (22.2, 0, 8.0), (0, 90, 0)),
        key(7.0, (22.2, 0, 7.2), (0, 180, 0)),
    ])
    dialog_set = dialogs(*[
        dialog_box("Dialouge1", TEXTS["dialog1"], [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge2", TEXTS["dialog2"], [("Dialogs", "dialoges.Dialogesoff")]),
    ])
    treats = node("Treats", children=[
        item("Apple", "Apple", (23.5, COUNTER_TOP, 7.2), (0.85, 0.15, 0.12, 1)),
        item("CocaCola", "CocaCola", (23.5, COUNTER_TOP, 6.8), (0.8, 0.1, 0.1, 1)),
    ])
    playerthings = node("Playerthings", children=[
        shape("Cap", "Sphere", (10.3, 0.95, 1.2), colour=(0.2, 0.4, 0.8, 1), radius=0.12),
    ])
    script = {"class": "Level8", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "Enemy": "/Enemy",
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": 7,
        "OpenUpperRoomRight": "/House/Doors/OpenUpperRoomRight",
        "ClosedUpperRoomRight": "/House/Doors/ClosedUpperRoomRight",
        "UpperRoomDoorWithStairs": "/House/Doors/UpperRoomDoorWithStairs",
        "EnemyPatrolPoints": KITCHEN,
        "EnemyDozePoints": DOZING,
    }}
    # By his kitchen table, where he passes between his fridge and the south-east corner.
    markers = places(place("FridgeFront", (22.5, 0.0, 7.0), 90),
                     place("KitchenTable", (20.0, 0.0, 4.5), 90))
    patrol = node("EnemyPatrol", children=[
        place("Fridge", FRIDGE), place("SouthEast", SOUTH_EAST), place("Doze", DOZE)])
    return level_root(N, [script], [dialog_set, opening, rings(), treats, playerthings, markers,
                                    patrol],
                      mission=TEXTS["mission"], spawn=((11.2, 3.0, 15.0), 180),
                      hints=["Treats/Apple"],
                      hint_pages=[hint_page("Level08Page", TEXTS["hint"], [("btnWatchFridgeHint", 11)])],
                      hint_pictures=[fridge_hint_picture()])


if __name__ == "__main__":
    write_level(N, level08())
