#!/usr/bin/env python3
"""Level 10: the children in the store room.

Writes scenes/levels/Level10.json. The mission, step by step:
 1. Opening: two children playing ball in the neighbour's front garden, the ball over his fence,
    the children after it, and the neighbour marching them into his store room.
 2. The player is back while dialog 1 shows (the neighbour is in play from the start, busy in
    his kitchen at first: he hears the player only within 7 m).
 3. The first opening of the store-room door shows the children, with their plea and the
    meeting point glowing at the hall's far end, which counts only now.
 4. The meeting point starts the end: the front door opens, the children run down the hall and
    out, and they wave from the gate. The level is won.
"""
from kit import *

N = 10

TEXTS = {
    "mission": "Find the children the neighbour locked in his store room and get them to the "
               "glowing spot at the end of the hall.",
    "caption1": "Our ball! ...Hey! Let go of us!",
    # The hall's light switch shows dialog 2 in every level: this level's line for it.
    "dialog2": "Click! Careful, he hears every switch in his house. The children are in the "
               "store room.",
    "dialog1": "He has locked two children in his store room, just along the hall! Open its "
               "door without him seeing you, then bring them to the glowing spot by the back door.",
    "kids": "You found us! Quick, to the glowing spot, and then we run for it!",
    "caption2": "Run, run, run!",
    "caption3": "Free! Thank you, neighbour's neighbour!",
}

PLEA = "/Levels/Level10/Kids/Plea"
# His kitchen, where the neighbour potters while the player finds the store room: by the fridge,
# at the oven, by the fridge again, each more than 7 m (his chase distance meanwhile) from the
# hall, the store-room door and the meeting point.
KITCHEN = [("P1", (22.2, 0, 7.2)), ("P2", (22.0, 0, 1.8)), ("P3", (22.2, 0, 7.2))]
BACK_DOOR_INSIDE = (11.1, 0.0, 15.1)   # the hall's far end, by the back door


def kids():
    note = node("Plea", [{"class": "UiCanvas", "fields": {"match": 0.5, "sortOrder": 15}}], [
        node("Card", [rect((0, -110), (600, 80)), image(PANEL, sprite="panel_note")], [
            label("Text", TEXTS["kids"], (0, 0), (560, 64), font=BODY)]),
    ])
    return node("Kids", children=[
        child("Girl", (7.2, 0.0, 12.4), 90, [0.9, 0.35, 0.55, 1]),
        child("Boy", (7.4, 0.0, 13.3), 100, [0.3, 0.65, 0.35, 1]),
        exit_area("WayOut", BACK_DOOR_INSIDE, radius=0.7, active=True),
        note,
    ], active=False)


def level10():
    opening = cutscene("Cutscene1", TEXTS["caption1"], [
        key(0, (12.0, 2.0, -8.0), (10, 0, 0)),
        key(7.0, (12.0, 1.8, -5.0), (8, 0, 0)),
    ], actor_keys=[
        key(0, (12.0, 0, -0.8), (0, 180, 0)),
        key(3.0, (12.0, 0, -3.2), (0, 180, 0)),
        key(4.5, (12.0, 0, -3.2), (0, 0, 0)),
        key(7.0, (12.0, 0, -0.4), (0, 0, 0)),
    ], props=[
        child("Girl", (11.4, 0.0, -4.6), 0, [0.9, 0.35, 0.55, 1], keys=[
            key(0, (11.4, 0.0, -6.0), (0, 0, 0)), key(3.0, (11.6, 0.0, -3.8), (0, 0, 0)),
            key(7.0, (11.8, 0.0, -0.6), (0, 0, 0))]),
        child("Boy", (12.6, 0.0, -4.6), 0, [0.3, 0.65, 0.35, 1], keys=[
            key(0, (12.6, 0.0, -6.2), (0, 0, 0)), key(3.0, (12.4, 0.0, -3.9), (0, 0, 0)),
            key(7.0, (12.2, 0.0, -0.7), (0, 0, 0))]),
    ])
    # Down the hall and out of the front door the script has just opened.
    run_out = cutscene("Cutscene2", TEXTS["caption2"], [
        key(0, (11.4, 1.6, 15.3), (8, 180, 0)),
        key(4.0, (11.6, 1.6, 14.0), (6, 180, 0)),
    ], props=[
        child("Girl", (11.2, 0.0, 13.6), 180, [0.9, 0.35, 0.55, 1], keys=[
            key(0, (11.2, 0.0, 13.6), (0, 180, 0)), key(4.0, (11.8, 0.0, -1.0), (0, 180, 0))]),
        child("Boy", (11.8, 0.0, 14.2), 180, [0.3, 0.65, 0.35, 1], keys=[
            key(0, (11.8, 0.0, 14.2), (0, 180, 0)), key(4.0, (12.2, 0.0, 0.2), (0, 180, 0))]),
    ], hides=[PLEA])
    wave = cutscene("Cutscene3", TEXTS["caption3"], [
        key(0, (12.0, 1.5, -8.5), (6, 180, 0)),
        key(4.0, (12.0, 1.5, -9.0), (6, 180, 0)),
    ], props=[
        child("Girl", (11.5, 0.0, -11.5), 0, [0.9, 0.35, 0.55, 1]),
        child("Boy", (12.5, 0.0, -11.6), 0, [0.3, 0.65, 0.35, 1]),
    ], hides=[PLEA])
    dialog_set = dialogs(*[
        dialog_box("Dialouge1", TEXTS["dialog1"], [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge2", TEXTS["dialog2"], [("Dialogs", "dialoges.Dialogesoff")]),
    ])
    playerthings = node("Playerthings", children=[
        shape("Ball", "Sphere", (11.0, 0.15, 14.2), colour=(0.95, 0.75, 0.15, 1), radius=0.15),
    ])
    script = {"class": "Level10", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": 7,
        "Cutscene2": "Cutscene2",
        "Cutscene2Offtime": 4,
        "Cutscene3": "Cutscene3",
        "Cutscene3Offtime": 4,
        "ClosedMainDoor": "/House/Doors/ClosedMainDoor",
        "OpenMainDoor": "/House/Doors/OpenMainDoor",
        "Kids": "Kids",
        "Enemy": "/Enemy",
        "EnemyPatrolPoints": ["EnemyPatrol/" + n for n, _ in KITCHEN],
    }}
    return level_root(N, [script], [dialog_set, opening, run_out, wave, kids(), playerthings,
                                    place("StoreRoomDoorFront", (11.0, 0.0, 12.6), -90),
                                    node("EnemyPatrol", children=[place(n, p) for n, p in KITCHEN])],
                      mission=TEXTS["mission"], spawn=((11.6, 0.0, 9.6), 0))


if __name__ == "__main__":
    write_level(N, level10())
