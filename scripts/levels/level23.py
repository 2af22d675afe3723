#!/usr/bin/env python3
"""Level 23: the fire alarm and the children.

Writes scenes/levels/Level23.json. The mission, step by step:
 1. Opening: the neighbour has caught two children from down the street by his front door; he
    goes up to get his box room ready for them (its door stands open meanwhile). The player,
    hidden at the far end of his hall, is back as dialog 1 shows; the children are shut in
    upstairs. The neighbour is in play from the first frame, busy in his kitchen: he potters
    between his fridge and his oven for the first three patrol periods and hears only who comes
    within 7 m, then wanders off through the house.
 2. The fire alarm at the foot of the stairs: he lets the children out, they run down to the
    front door, and he runs out through his lower room and off for the fire brigade. He does
    not come back in this level. Dialog 2.
 3. The lower door in his kitchen opens the way into the lower room (its navigation link comes
    on) and lights the glowing spot under the hook with his spare front-door key. The spot
    counts only once the children are out of their room: the door opened before the alarm
    lights nothing until then.
 4. The spot starts the end: the front door opens and the children run out (cutscene 3), then
    they wave from the gate (cutscene 4), which is still showing when the level is won.
"""
from kit import *

N = 23

TEXTS = {
    "mission": "Sound the fire alarm to get the neighbour out of the house, then open the lower "
               "door in his kitchen and fetch his spare key, so the children can go home.",
    "caption1": "Caught you! You stay right there while I get my box room ready for you two...",
    "dialog1": "He has shut two children from down the street in his box room upstairs. Quick, "
               "before he comes out of his kitchen: sound the fire alarm down the hall by the "
               "stairs. He will have to get everybody out.",
    "caption2": "FIRE?! Out, everybody out! I'm running for the fire brigade!",
    # Dialog 2 comes after the alarm, and the hall's light switch shows it in every level: its
    # line reads right at either moment.
    "dialog2": "With him out of the house, the children can come down. The front door is "
               "locked: his spare key hangs in the lower room, behind the lower door in his "
               "kitchen.",
    "caption3": "The spare key! The front door is open: run, you two!",
    "caption4": "We're free! Thank you! We're going home now!",
}

GIRL = [0.9, 0.35, 0.55, 1]
BOY = [0.3, 0.65, 0.35, 1]
# Where the children stand by the front door: caught there in the opening, waiting there once
# they are out of their room.
GIRL_AT_DOOR = (11.5, 0.0, 1.5)
BOY_AT_DOOR = (12.3, 0.0, 1.3)
# His kitchen, where he potters until the alarm: by the fridge, at the oven, by the fridge again,
# each more than 7 m (his chase distance meanwhile) from the hall and the alarm. After these he
# wanders off through the house.
KITCHEN = [("P1", (22.2, 0, 7.2)), ("P2", (22.0, 0, 1.8)), ("P3", (22.2, 0, 7.2))]
KEY_SPOT = (18.6, 0.0, 14.7)   # the lower room, under the key hook on its north wall
LOWER_DOOR_FRONT = (19.6, 0.0, 8.5)


def kids():
    """The children by the front door, and the spare key's glowing spot with the way out's
    trigger: inside `Kids`, so the spot counts only while the children are out of their room."""
    return node("Kids", children=[
        child("Girl", GIRL_AT_DOOR, 20, GIRL),
        child("Boy", BOY_AT_DOOR, -15, BOY),
        exit_area("MagicEura", KEY_SPOT, radius=0.7),
    ])


def key_hook():
    """A board on the lower room's north wall with the spare front-door key on its hook."""
    brass = [0.85, 0.68, 0.25, 1]
    return node("KeyHook", children=[
        shape("Board", "Box", (18.6, 1.5, 15.96), (0.5, 0.34, 0.03), [0.55, 0.38, 0.22, 1]),
        shape("Hook", "Box", (18.6, 1.56, 15.92), (0.02, 0.05, 0.06), [0.3, 0.3, 0.32, 1]),
        shape("KeyBow", "Cylinder", (18.6, 1.5, 15.915), colour=brass, radius=0.035,
              height=0.012, rot=(90, 0, 0)),
        shape("KeyShaft", "Box", (18.6, 1.42, 15.915), (0.014, 0.12, 0.01), brass),
        shape("KeyBit", "Box", (18.62, 1.38, 15.915), (0.03, 0.025, 0.01), brass),
    ])


def level23():
    # The neighbour by the front door with the children he caught, then up the stairs.
    opening = cutscene("Cutscene1", TEXTS["caption1"], [
        key(0, (12.6, 1.7, 4.0), (17, 195, 0)),
        key(3.2, (12.6, 1.7, 3.9), (15, 192, 0)),
        key(4.6, (12.8, 1.7, 2.9), (-6, 12, 0)),
        key(7.0, (12.8, 1.75, 2.9), (-14, 10, 0)),
    ], actor_keys=[
        key(0, (13.1, 0, 2.1), (0, 240, 0)),
        key(3.0, (13.1, 0, 2.1), (0, 240, 0)),
        key(3.6, (13.2, 0, 2.4), (0, 40, 0)),
        key(4.4, (13.5, 0, 3.4), (0, 10, 0)),
        key(5.0, (13.2, 0, 4.9), (0, 0, 0)),
        key(7.0, (13.15, 2.1, 8.2), (0, 0, 0)),
    ], captions=[
        caption("StairsSteps", "[Heavy footsteps up the stairs]", at=4.8, seconds=2.2,
                clip="footsteps", transform={"position": [13.15, 1.0, 6.0]}),
    ])
    # The alarm rings: the children run down the stairs to the front door, he runs out of the
    # back of his house through the lower room and away across his back garden.
    alarm = cutscene("Cutscene2", TEXTS["caption2"], [
        key(0, (13.5, 1.5, 2.2), (-14, -4, 0)),
        key(2.9, (13.3, 1.5, 2.2), (4, -20, 0)),
        key(2.92, (22.6, 1.8, 21.8), (8, 200, 0)),
        key(6.0, (22.4, 1.8, 21.6), (8, 215, 0)),
    ], actor_keys=[
        key(0, (13.15, 2.1, 8.2), (0, 180, 0)),
        key(1.4, (13.15, 0, 4.6), (0, 180, 0)),
        key(2.2, (13.6, 0, 3.0), (0, 120, 0)),
        key(2.9, (15.2, 0, 2.6), (0, 90, 0)),
        key(2.92, (20.7, 0, 15.2), (0, 0, 0)),
        key(4.2, (20.7, 0, 17.6), (0, -10, 0)),
        key(6.0, (18.6, 0, 21.8), (0, -40, 0)),
    ], props=[
        child("Girl", (13.1, 2.7, 9.2), 180, GIRL, keys=[
            key(0, (13.1, 2.7, 9.2), (0, 180, 0)), key(1.0, (13.1, 2.0, 8.1), (0, 180, 0)),
            key(2.2, (13.1, 0, 4.8), (0, 180, 0)), key(2.9, GIRL_AT_DOOR, (0, 200, 0))]),
        child("Boy", (13.3, 3.0, 10.0), 180, BOY, keys=[
            key(0, (13.3, 3.0, 10.0), (0, 180, 0)), key(1.2, (13.3, 2.2, 8.4), (0, 180, 0)),
            key(2.5, (13.2, 0, 4.6), (0, 180, 0)), key(2.9, BOY_AT_DOOR, (0, 200, 0))]),
    ], hides=["/Levels/Level23/Kids"], captions=[
        caption("RunningDown", "[Feet running down the stairs]", at=0.3, seconds=2.4,
                clip="footsteps", transform={"position": [13.15, 1.2, 6.5]}),
    ])
    # Out of the front door the script has just opened and down the path.
    run_out = cutscene("Cutscene3", TEXTS["caption3"], [
        key(0, (13.0, 1.5, -5.0), (6, -8, 0)),
        key(4.0, (13.2, 1.5, -5.6), (8, -20, 0)),
    ], props=[
        child("Girl", GIRL_AT_DOOR, 180, GIRL, keys=[
            key(0, GIRL_AT_DOOR, (0, 180, 0)), key(1.2, (11.8, 0, -0.6), (0, 180, 0)),
            key(4.0, (11.6, 0, -5.4), (0, 180, 0))]),
        child("Boy", BOY_AT_DOOR, 180, BOY, keys=[
            key(0, BOY_AT_DOOR, (0, 180, 0)), key(1.0, (12.2, 0, -0.5), (0, 180, 0)),
            key(4.0, (12.3, 0, -6.0), (0, 180, 0))]),
    ], hides=["/Levels/Level23/Kids"], captions=[
        caption("FrontDoor", "[The front door swings open]", at=0.0, seconds=1.6,
                clip="door", transform={"position": [12.0, 1.0, 0.0]}),
    ])
    # Waving from the gate, the house behind them: still showing when the level is won.
    wave = cutscene("Cutscene4", TEXTS["caption4"], [
        key(0, (12.4, 1.3, -15.5), (4, -5, 0)),
        key(4.0, (12.4, 1.3, -16.2), (3, -5, 0)),
    ], props=[
        child("Girl", (11.6, 0, -13.0), 180, GIRL),
        child("Boy", (12.5, 0, -13.1), 175, BOY),
    ], hides=["/Levels/Level23/Kids"])
    # The alarm is the house's: whenever it rings in this level, the caption says so.
    alarm_caption = caption("AlarmCaption", "[The fire alarm rings]", seconds=3.0,
                            sound="/House/Fixtures/FireAlarm")
    story = dialogs(
        dialog_box("Dialouge1", TEXTS["dialog1"], [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge2", TEXTS["dialog2"], [("Dialogs", "dialoges.Dialogesoff")]))
    # The way through the lower door into the lower room, for whoever walks the mesh there.
    link = node("OffMeshLink", [{"class": "OffMeshLink", "fields": {
        "startPoint": [0, 0, -0.8], "endPoint": [0, 0, 0.8], "bidirectional": True}}],
        active=False, transform={"position": [19.6, 0.0, 9.5]})
    script = {"class": "Level23", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "Enemy": "/Enemy",
        "EnemyTransFormPosition": "EnemyTransFormPosition",
        "EnemyPatrolPoints": ["EnemyPatrol/" + n for n, _ in KITCHEN],
        "ClosedUpperMostRightRoomDoor": door_pair("UpperMostRightRoom")[0],
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": 7,
        "Cutscene2": "Cutscene2",
        "Cutscene2Offtime": 6,
        "Cutscene3": "Cutscene3",
        "Cutscene3Offtime": 4,
        "Cutscene4": "Cutscene4",
        "Cutscene4Offtime": 4,
        "ClosedMainDoor": door_pair("Main")[0],
        "OpenMainDoor": door_pair("Main")[1],
        "Kids": "Kids",
        "MagicEura": "Kids/MagicEura",
        "OffMeshLink": "OffMeshLink",
    }}
    return level_root(N, [script], [
        story, opening, alarm, run_out, wave, alarm_caption, kids(), link, key_hook(),
        # Where he is put as he leaves: out by his back fence, out of play.
        place("EnemyTransFormPosition", (18.0, 0.0, 23.2), -40),
        node("EnemyPatrol", children=[place(n, p) for n, p in KITCHEN]),
        playerthings((11.9, 0.22, 15.6)),
        places(place("LowerDoorFront", LOWER_DOOR_FRONT, 0),
               place("KeySpotFront", (18.8, 0.0, 12.6), 0)),
    ], mission=TEXTS["mission"], spawn=((11.2, 0.0, 14.6), 180))


if __name__ == "__main__":
    write_level(N, level23())
