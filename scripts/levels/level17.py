#!/usr/bin/env python3
"""Level 17's root, scenes/levels/Level17.json: the television and the frying pan. The neighbour
settles in front of a match with his television turned right up. The player cuts the power at the
switch just inside the living room door; that brings out his frying pan on the little table at
the hall's far end, by the hall's door to the lower room (it stands open in this level), and the
player throws it at him as he comes up the hall. The hit opens a
chain of rings back out through the lower room, along the back garden and down the east side of
the house; the fifth shows dialog 4, the sixth lights the front gate, and the gate's trigger runs
the closing cutscene (he nurses his head in front of a dark screen) and wins.

Run: python3 scripts/levels/level17.py
"""
from kit import *

MISSION = ("Cut off the neighbour's blaring television, hit him with his own frying pan, then "
           "run along the rings out to the front gate.")
DIALOG1 = ("Match night next door, and his television shakes the whole street. Slip into the "
           "living room, on your left, and cut the power at the switch just inside its door.")
DIALOG2 = ("Silence! Now grab his frying pan from the little table at the far end of the hall. "
           "He will hear it and come running up the hall: throw it at him as he comes!")
DIALOG3 = ("BONG! Now he's furious and will chase you from far off. Run! Follow the blue rings "
           "through the lower room, out of the back and round the house.")
DIALOG4 = "Nearly out! One more ring and the front gate lights up. Keep running!"

# The way out, ring by ring: from the hall into the lower room, out of its back doorway, along
# the back garden, down the east side and along the front of the house.
WAY = [(15.2, 0.0, 12.6), (20.7, 0.0, 14.6), (20.7, 0.0, 18.6), (25.3, 0.0, 15.0),
       (28.0, 0.0, 4.0), (18.0, 0.0, -1.4)]
GATE = (12.0, 0.0, -12.0)
# His kitchen, where he potters until his pan is lifted: by the fridge, at the oven, and so on for
# two minutes, each more than 7 m (his chase distance meanwhile) from the hall, the living room
# door and the switch.
KITCHEN = [(f"P{k + 1}", (22.2, 0, 7.2) if k % 2 == 0 else (22.0, 0, 1.8)) for k in range(8)]


def television_picture():
    """The match on his screen while the opening plays: the pitch, its lines and the ball."""
    x, y, z = 5.0, 1.025, 8.57
    return node("MatchOnTelevision", children=[
        shape("Pitch", "Box", (x, y, z), (1.62, 0.88, 0.01), [0.2, 0.62, 0.28, 1], unlit=True),
        shape("Stands", "Box", (x, y + 0.36, z - 0.002), (1.62, 0.16, 0.01),
              [0.55, 0.32, 0.45, 1], unlit=True),
        shape("HalfwayLine", "Box", (x, y - 0.06, z - 0.004), (0.02, 0.6, 0.01),
              [0.95, 0.95, 0.95, 1], unlit=True),
        shape("Ball", "Box", (x + 0.3, y - 0.18, z - 0.006), (0.05, 0.05, 0.01),
              [1, 1, 1, 1], unlit=True),
        shape("Score", "Box", (x - 0.62, y + 0.36, z - 0.006), (0.28, 0.08, 0.01),
              [0.1, 0.1, 0.12, 1], unlit=True),
    ])


def level17():
    remote = shape("Remote", "Box", (0.3, 1.0, 0.3), (0.05, 0.03, 0.16), [0.12, 0.12, 0.14, 1])
    # He comes in with the remote, turns the match up, and stands shouting at the screen.
    opening = carry(cutscene("Cutscene1", "GOAL! Louder! LOUDER!", [
        key(0, (8.6, 1.65, 7.4), (8, -108, 0)),
        key(7.0, (8.2, 1.55, 7.0), (6, -112, 0)),
    ], [
        key(0, (9.4, 0, 3.6), (0, -90, 0)),
        key(3.0, (5.6, 0, 4.3), (0, -60, 0)),
        key(4.0, (5.2, 0, 4.4), (0, 0, 0)),
        key(7.0, (5.2, 0, 4.4), (0, 10, 0)),
    ], props=[television_picture()], captions=[
        caption("WalksIn", "[Heavy footsteps come into the living room]", at=0.3, seconds=2.4,
                clip="footsteps", transform={"position": [8.0, 1.0, 3.8]}),
        caption("MatchBlares", "[The match blares from the television, turned right up]",
                at=3.2, seconds=3.6, clip="television", transform={"position": [5.0, 1.0, 8.5]}),
    ]), remote)
    # After the run: he rubs the bump on his head in front of the dark screen.
    bump = shape("Bump", "Sphere", (0.04, 1.86, 0.02), colour=[0.9, 0.45, 0.45, 1], radius=0.06)
    dark_screen = shape("DarkScreen", "Box", (5.0, 1.025, 8.57), (1.66, 0.92, 0.01),
                        [0.03, 0.03, 0.04, 1], unlit=True)
    closing = carry(cutscene("Cutscene2", "Ow, my head... My match... And where is my frying pan?", [
        key(0, (8.6, 1.65, 7.4), (8, -108, 0)),
        key(6.0, (8.0, 1.5, 6.6), (10, -115, 0)),
    ], [
        key(0, (9.4, 0, 3.6), (0, -90, 0)),
        key(3.5, (5.4, 0, 4.3), (0, -70, 0)),
        key(4.5, (5.2, 0, 4.4), (0, 0, 0)),
        key(6.0, (5.2, 0, 4.4), (0, -20, 0)),
    ], props=[dark_screen], captions=[
        caption("SlowSteps", "[Slow, heavy footsteps; he groans]", at=0.3, seconds=3.0,
                clip="footsteps", transform={"position": [8.0, 1.0, 3.8]}),
    ]), bump)
    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge2", DIALOG2, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge3", DIALOG3, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge4", DIALOG4, [("Dialogs", "dialoges.Dialogesoff")]))
    # His frying pan on a little table of his at the hall's far end, across from the lower room's door.
    table = shape("HallTable", "Box", (10.38, 0.35, 14.6), (0.5, 0.7, 0.8), [0.5, 0.33, 0.2, 1],
                  extra=[{"class": "BoxCollider", "fields": {"size": [0.5, 0.7, 0.8]}}])
    pan = item("FryPan", "FryPan", (10.4, 0.725, 14.6), None, (0, 90, 0))
    pan["active"] = False
    # In this level the hall's door to the lower room stands open (the way in and out): the
    # door's panel is kept hidden while the level plays.
    doorway = node("LowerRoomDoorway", [{"class": "ActiveSwitch", "fields": {
        "hideWhileShown": ["/House/Doors/ClosedLowerRoomDoor"]}}])
    # The chain: the container is the first link as the level sees it (shown by the hit), the
    # first ring inside it shown from the start; the last ring lights the gate.
    chain = checkpoint_chain(WAY, then="MagicEuraLight", active=False)
    script = {"class": "Level17", "fields": {
        "Player": "/Player", "Playerthings": "Playerthings", "Enemy": "/Enemy",
        "EnemyPatrolPoints": ["EnemyPatrol/" + n for n, _ in KITCHEN],
        "TVSound": "/House/Fixtures/TVSound",
        "Cutscene1": "Cutscene1", "Cutscene1Offtime": 7,
        "Cutscene2": "Cutscene2", "Cutscene2Offtime": 6,
        "FryPan": "FryPan", "CheckPoints": "CheckPoints", "MagicEuraLight": "MagicEuraLight",
    }}
    # The television's sound in play is the house's: whenever it starts, the caption says so.
    tv_caption = caption("TelevisionCaption", "[His television blares through the house]",
                         seconds=3.0, sound="/House/Fixtures/TVSound")
    return level_root(17, [script], [
        tv_caption,
        node("EnemyPatrol", children=[place(n, p) for n, p in KITCHEN]),
        story, opening, closing, playerthings((12.9, 0.22, -0.6)), doorway, table, pan, chain,
        exit_area("MagicEuraLight", GATE, radius=1.0),
        places(place("LivingRoomDoorFront", (11.0, 0, 3.6), -90),
               place("SwitchFront", (8.9, 0, 4.6), 90),
               place("LowerRoomDoorway", (14.6, 0, 12.6), -90),
               place("PanFront", (11.2, 0, 14.6), -90),
               place("ThrowSpot", (13.5, 0, 12.6), -110),
               place("GateApproach", (12.0, 0, -9.0), 180)),
    ], mission=MISSION, spawn=((12.0, 0, 1.0), 0))


if __name__ == "__main__":
    write_level(17, level17())
