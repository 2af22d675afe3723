#!/usr/bin/env python3
"""Level 9: locked in, with a stack of plates.

Writes scenes/levels/Level09.json. The mission, step by step:
 1. Opening: the neighbour shuts and locks the front door behind the player.
 2. The player is back while dialog 1 shows; the plates stand on the dresser at the far end of
    the hall.
 3. Each plate that hits him stuns him for two seconds. At the second hit he turns afraid, the
    main door opens, and the way out glows on the porch (the level's fear-point object carries
    it). A third hit changes nothing of that.
 4. A plate that misses makes him stand still in fury for a moment; then the miss is reported
    (the script switches its report object off) and he hunts the player through the whole house,
    fast.
 5. The glowing circle on the porch wins the level.
"""
from kit import *

N = 9

TEXTS = {
    "mission": "Hit the neighbour with two plates to scare him into opening the front door, "
               "then get out. Don't miss!",
    "caption1": "Got you! Nobody leaves my house.",
    # The hall's light switch shows dialog 2 in every level: this level's line for it.
    "dialog2": "Click! Playing with his lights won't get you out of here: his plates will.",
    "dialog1": "Locked in! His best plates are on the dresser behind you. Take one and throw it "
               "as he comes down the hall: two hits and he'll be too scared to keep the front "
               "door shut. Aim well: a miss makes him furious.",
    "hint": "Stuck? Watch a short video and we show you the plates.",
    "hint_picture": "On the dresser by the back door.",
}

PORCH = (12.0, 0.0, -2.6)


def plates():
    return node("Plate", children=[
        item(f"Plate{k}", "Plates", (10.45, 0.82, z), (0.95, 0.95, 0.92, 1))
        for k, z in ((1, 13.9), (2, 14.3), (3, 14.7))
    ], active=False)


def plate_hint_picture():
    return hint_picture("PlateHintImage", [
        node("Dresser", [rect((-60, 0), (40, 90)), image([0.42, 0.3, 0.2, 1], raycast=False)]),
        node("Plates", [rect((-60, 52), (44, 12)), image([0.95, 0.95, 0.92, 1], raycast=False)]),
        node("Door", [rect((40, -20), (60, 110)), image([0.7, 0.15, 0.12, 1], raycast=False)]),
        node("You", [rect((-110, -40), (24, 24)), image(GREEN, raycast=False)]),
        label("Text", TEXTS["hint_picture"], (0, -84), (300, 30), font=SMALL),
    ])


def level09():
    opening = cutscene("Cutscene1", TEXTS["caption1"], [
        key(0, (12.0, 1.7, 5.0), (6, 180, 0)),
        key(6.0, (12.0, 1.7, 4.0), (8, 180, 0)),
    ], actor_keys=[
        key(0, (12.0, 0, -1.5), (0, 0, 0)),
        key(2.5, (12.0, 0, 0.8), (0, 0, 0)),
        key(3.5, (12.0, 0, 0.8), (0, 180, 0)),
        key(6.0, (13.3, 0, 2.4), (0, 60, 0)),
    ])
    dialog_set = dialogs(*[
        dialog_box("Dialouge1", TEXTS["dialog1"], [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge2", TEXTS["dialog2"], [("Dialogs", "dialoges.Dialogesoff")]),
    ])
    # Where he runs when afraid is the house's; this object is what the level shows then: the
    # way out on the porch, which counts only from then on.
    fear_point = node("GotoFealFearPointEnemy", children=[
        exit_area("WayOut", PORCH, radius=0.8, active=True),
    ], active=False)
    # Switched off and on again by the script a moment after a miss has stopped him: its
    # OnDisableFunc reports the miss, after the stop, so that he then hunts.
    report = node("MissedPanReport", [{"class": "OnDisableFunc"}])
    dresser = shape("Dresser", "Box", (10.35, 0.4, 14.3), (0.6, 0.8, 1.4), (0.45, 0.3, 0.2, 1),
                    extra=[{"class": "BoxCollider", "fields": {"size": [0.6, 0.8, 1.4]}}])
    playerthings = node("Playerthings", children=[
        shape("Umbrella", "Cylinder", (13.7, 0.5, 0.6), colour=(0.2, 0.2, 0.25, 1), radius=0.04,
              height=1.0),
    ])
    script = {"class": "Level9", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "Enemy": "/Enemy",
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": 6,
        "ClosedMainDoor": "/House/Doors/ClosedMainDoor",
        "OpenMainDoor": "/House/Doors/OpenMainDoor",
        "Plate": "Plate",
        "GotoFealFearPointEnemy": "GotoFealFearPointEnemy",
        "MissedPanReport": "MissedPanReport",
    }}
    markers = places(
        place("DresserFront", (11.3, 0.0, 14.3), -90),
        place("ThrowSpot", (11.6, 0.0, 10.5), 180),
        # The hall floor in front of the dresser, where a plate thrown low breaks.
        node("HallFloor", transform={"position": [11.6, 0.0, 12.0]}))
    return level_root(N, [script], [dialog_set, opening, plates(), fear_point, playerthings,
                                    dresser, report, markers],
                      mission=TEXTS["mission"], spawn=((11.6, 0.0, 14.6), 180),
                      hints=["Plate/Plate1"],
                      hint_pages=[hint_page("Level09Page", TEXTS["hint"], [("btnWatchPlateHint", 12)])],
                      hint_pictures=[plate_hint_picture()])


if __name__ == "__main__":
    write_level(N, level09())
