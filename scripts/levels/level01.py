#!/usr/bin/env python3
"""Level 1's root, scenes/levels/Level01.json: the opening cutscene from the front garden into
the hall, the trail from the front garden to the fire alarm, the alarm's cutscene, then the
guidance one goal at a time: the store room's glowing door, the white key glowing on its crate,
the glowing back door that the key opens.

A first-time player starts in the front garden facing the open main door (dialog 1's view is
their own first view), while the neighbour starts at the back of his house and walks his first
patrol goals there: at the moment play begins he is out of sight and out of his chase distance
of the way to the alarm.

Run: python3 scripts/levels/level01.py
"""
from kit import *

MISSION = ("Sneak in, pull the fire alarm to get the neighbour out of the way, then find the white "
           "key and open the locked back door.")
DIALOG1 = ("Psst! The neighbour is home. Follow the glowing footprints to the fire alarm in the "
           "hall and pull it. That will keep him busy.")
DIALOG3 = ("He fell for it! The back door is locked, but the white key is in the store room. "
           "Grab it and get out. Keep your distance: he only notices you up close now.")


# The front garden, a few steps before the open main door, facing it; the player's eye is this
# high above the feet (the Player prefab's camera).
SPAWN, SPAWN_YAW, EYE_HEIGHT = (12.0, 0, -3.2), 0, 1.6
# The neighbour's start in the lower room and his first patrol goals: the back garden and the
# lower room's far side, each over 10 m (his chase distance) from the way to the alarm.
ENEMY_START = (22.5, 0, 13.5)
PATROL = [("P1", (27.0, 0, 20.0)), ("P2", (21.0, 0, 21.5)), ("P3", (23.0, 0, 13.0))]
# The white key on the box on the crate.
KEY = (8.0, 1.12, 12.9)


def big(obj, scale):
    """The placed prefab `obj`, larger."""
    obj["transform"]["scale"] = [scale, scale, scale]
    return obj


def level01():
    # The way to the alarm from the spawn; from the alarm to the store room's door (the turn at
    # the door lies in the view of a player at the alarm looking up the hall); through the door to
    # the crate; from the crate to the back door.
    fire_trail = footprints("fireAlarm_FootStep", [(SPAWN[0], SPAWN[2] + 0.8),
                                                   (12.0, 1.6), (11.9, 4.0), (11.2, 6.2)])
    escape_trail = footprints("escape_FootStep", [(11.3, 7.0), (11.3, 11.8), (10.7, 12.6)])
    key_trail = footprints("key_FootStep", [(10.3, 12.6), (8.9, 12.9)])
    exit_trail = footprints("exit_FootStep", [(9.0, 12.6), (10.6, 12.6), (11.2, 13.6),
                                              (11.2, 14.8)])
    # Opening: from the front garden through the open main door into the hall, while the
    # neighbour comes down the stairs and goes off to his kitchen.
    cutscene1 = cutscene("Cutscene1", "Next door lives a very grumpy man...", [
        key(0, (12.0, 6.5, -15.0), (15, 0, 0)),
        key(3.0, (12.0, 2.2, -3.0), (6, 0, 0)),
        key(4.5, (12.0, 1.7, 0.6), (3, 0, 0)),
        key(6.5, (12.0, 1.7, 2.6), (3, -10, 0)),
        key(8.0, (11.8, 1.7, 3.0), (5, -25, 0)),
    ], [
        key(0, (13.15, 3.0, 10.6), (0, 180, 0)),
        key(2.5, (13.15, 3.0, 10.0), (0, 180, 0)),
        key(5.0, (13.15, 0.15, 5.2), (0, 180, 0)),
        key(5.8, (13.15, 0, 4.2), (0, 160, 0)),
        key(7.0, (13.6, 0, 2.8), (0, 90, 0)),
        # Through his kitchen to the back of the house, where play finds him.
        key(8.0, (15.2, 0, 3.6), (0, 50, 0)),
    ], captions=[
        caption("StairsSteps", "[Heavy footsteps on the stairs]", at=2.6, seconds=2.6,
                clip="footsteps", transform={"position": [13.15, 1.5, 7.6]}),
        caption("KitchenDoor", "[A door bangs in the kitchen]", at=6.4, seconds=1.6,
                clip="door", transform={"position": [14.2, 1.0, 2.7]}),
    ])
    # The alarm rings; the neighbour storms out of the kitchen to the alarm, stares at it, and
    # stomps back up the stairs (EnemyTransFormPosition is on the landing).
    cutscene2 = cutscene("Cutscene2", "RIIING! Who is playing with my alarm?!", [
        key(0, (12.6, 1.9, 1.2), (8, -20, 0)),
        key(6.0, (12.3, 1.9, 2.0), (10, -28, 0)),
    ], [
        key(0, (13.7, 0, 2.7), (0, -90, 0)),
        key(1.4, (11.8, 0, 5.4), (0, -40, 0)),
        key(2.2, (11.1, 0, 6.3), (0, -90, 0)),
        key(3.2, (11.1, 0, 6.3), (0, -60, 0)),
        key(3.8, (11.1, 0, 6.3), (0, -110, 0)),
        key(4.6, (13.15, 0, 4.6), (0, 0, 0)),
        key(6.0, (13.15, 1.6, 7.4), (0, 0, 0)),
    ], captions=[
        caption("StompingUp", "[He stomps back up the stairs]", at=4.5, seconds=1.5,
                clip="footsteps", transform={"position": [13.15, 1.0, 6.0]}),
    ])
    # The alarm itself is the house's: whenever it rings in this level, the caption says so.
    alarm_caption = caption("AlarmCaption", "[The fire alarm rings]", seconds=3.0,
                            sound="/House/Fixtures/FireAlarm")
    exit_glow = glowing_area("LevelCompleteMagicEuraParticle", (11.2, 0, 15.3),
                             disc="LevelCompleteMagicEura")
    # The goals before it: the store room's door seen from the hall, and the key on its crate.
    store_glow = glowing_area("StoreRoomGlow", (10.55, 0, 12.6), disc="StoreRoomGlowDisc",
                              radius=0.5, seed=12)
    key_glow = node("KeyGlow", children=[
        shape("KeyGlowDisc", "Cylinder", (KEY[0], KEY[1] - 0.004, KEY[2]), colour=GLOW_AREA,
              radius=0.16, height=0.006, unlit=True),
        node("Glow", [{"class": "Light", "fields": {"type": "Point", "color": [1.0, 0.95, 0.8, 1],
                                                    "intensity": 1.4, "range": 1.6}}],
             transform={"position": [KEY[0], KEY[1] + 0.35, KEY[2]]}),
    ], active=False)
    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff"),
                                          ("", "Level1_Cutscene1.Dialog1Close")],
                   view=((SPAWN[0], EYE_HEIGHT, SPAWN[2]), (0, SPAWN_YAW, 0)), fov=70),
        dialog_box("Dialouge3", DIALOG3, [("Dialogs", "dialoges.Dialogesoff")]))

    props = node("Props", children=[
        # The crate in the store room the white key lies on, a box on it lifting the key to where
        # a player at the crate looks without tilting past the view's limit.
        shape("Crate", "Box", (8.0, 0.35, 12.9), (0.7, 0.7, 0.7), [0.62, 0.45, 0.26, 1],
              extra=[{"class": "BoxCollider", "fields": {"size": [0.7, 0.7, 0.7]}}],
              children=[shape("Lid", "Box", (0, 0.36, 0), (0.74, 0.03, 0.74),
                              [0.50, 0.35, 0.20, 1])]),
        shape("KeyBox", "Box", (8.0, 0.915, 12.9), (0.42, 0.4, 0.42), [0.70, 0.55, 0.36, 1],
              extra=[{"class": "BoxCollider", "fields": {"size": [0.42, 0.4, 0.42]}}]),
        shape("Doormat", "Box", (12.0, 0.014, -0.5), (1.0, 0.012, 0.6), [0.45, 0.30, 0.18, 1]),
    ])
    # The neighbour's security camera at the top of the stairs, watching the upper steps: a
    # player who climbs into its red beam is seen, and the level is lost.
    security = node("SecurityCamera", transform={"position": [13.15, 2.6, 10.0]}, children=[
        shape("Housing", "Box", (0, 2.9, 0.2), (0.22, 0.16, 0.34), [0.88, 0.88, 0.86, 1],
              rot=(30, 180, 0), children=[
                  shape("Lens", "Cylinder", (0, 0, 0.18), colour=[0.08, 0.08, 0.1, 1],
                        radius=0.05, height=0.04, rot=(90, 0, 0)),
                  shape("Led", "Sphere", (0.07, 0.05, 0.17), colour=[1, 0.1, 0.05, 1],
                        radius=0.015, unlit=True,
                        extra=[{"class": "Glow", "fields": {"shape": "Halo",
                                                            "colour": [1, 0.15, 0.08, 0.9],
                                                            "radius": 0.07, "pulse": 1.5}}])]),
        shape("Mount", "Box", (0, 3.05, 0.35), (0.06, 0.2, 0.06), [0.6, 0.6, 0.6, 1]),
        # The beam a player sees: red light from the lens down over the watched steps, widening
        # and fading as it goes, breathing slowly.
        node("Beam", [{"class": "Glow", "fields": {"shape": "Shaft", "colour": [1, 0.18, 0.1, 0.7],
                                                   "radius": 0.06, "endRadius": 0.9,
                                                   "length": 3.3, "pulse": 0.8}}],
             transform={"position": [0, 2.81, 0.04], "rotation": [63.7, 180, 0]}),
        # Where it falls: a red glow along the watched steps.
        node("Watched", [{"class": "Glow", "fields": {"shape": "Pool", "colour": [1, 0.15, 0.08, 0.5],
                                                      "radius": 0.85, "crisp": 0.3,
                                                      "pulse": 0.8}}],
             transform={"position": [0, 0.08, -1.3], "rotation": [-33.7, 0, 0],
                        "scale": [0.85, 1, 1.1]}),
        node("Rays", [
            {"class": "BoxCollider", "fields": {"isTrigger": True, "size": [1.4, 1.3, 1.7]}},
            {"class": "CameraRaysDetected"},
        ], transform={"position": [0, 0.1, -1.3]}),
    ])
    playerthings = node("Playerthings", children=[
        shape("Backpack", "Box", (12.9, 0.22, -0.6), (0.34, 0.44, 0.22), [0.85, 0.32, 0.18, 1],
              children=[shape("Pocket", "Box", (0, -0.07, 0.12), (0.26, 0.18, 0.04),
                              [0.72, 0.25, 0.14, 1])]),
    ])
    script = {"class": "Level1_Cutscene1", "fields": {
        "Playerthings": "Playerthings",
        "Cutscene1": "Cutscene1",
        "Cutscene2": "Cutscene2",
        "EnemyTransFormPosition": "EnemyTransFormPosition",
        "LevelCompleteMagicEuraParticle": "LevelCompleteMagicEuraParticle",
        "fireAlarm_FootStep": "fireAlarm_FootStep",
        "escape_FootStep": "escape_FootStep",
        "HintKey": "HintKey",
        "EnemyStart": "EnemyStart",
        "EnemyPatrolPoints": ["EnemyPatrol/" + n for n, _ in PATROL],
        "StoreRoomGlow": "StoreRoomGlow",
        "key_FootStep": "key_FootStep",
        "KeyGlow": "KeyGlow",
        "exit_FootStep": "exit_FootStep",
        "Cutscene1Offtime": 8,
        "Cutscene2Offtime": 6,
    }}
    # The hint: a video shows where the white key is (reward 2) and outlines it.
    page = hint_page("Level01Page", "Stuck? Watch a short video and we show you where the key is.",
                     [("btnWatchKeyHint", 2)])
    return level_root(1, [script], [
        story, cutscene1, cutscene2, alarm_caption,
        place("EnemyTransFormPosition", (13.15, 3.0, 11.2)),
        place("EnemyStart", ENEMY_START, 180),
        node("EnemyPatrol", children=[place(n, p) for n, p in PATROL]),
        playerthings, fire_trail, escape_trail, key_trail, exit_trail, exit_glow, store_glow,
        key_glow, props, security,
        places(place("StoreRoomDoorFront", (11.0, 0, 12.6), -90),
               place("CrateFront", (8.9, 0, 12.9), -90),
               place("BackDoorFront", (11.2, 0, 14.8)),
               # On the lawn east of the house, near the back garden where he starts.
               place("EastLawn", (28.0, 0, 12.0))),
        big(item("HintKey", "StoreKeyWhite", KEY, [0.96, 0.96, 0.92, 1], (0, 30, 0)), 1.8),
        item("StoreKeyRed", "StoreKeyRed", (10.4, 0.905, 1.1), [0.85, 0.15, 0.12, 1], (0, -60, 0)),
    ], mission=MISSION, spawn=(SPAWN, SPAWN_YAW), hints=["HintKey"], hint_pages=[page],
        hint_pictures=[key_hint_picture()])


def key_hint_picture():
    """The hall and the store room seen from above, the crate and the white key."""
    wall = [0.80, 0.76, 0.66, 1]
    return hint_picture("KeyHintImage", [
        flat("Hall", (60, 0), (90, 190), [0.33, 0.40, 0.36, 1]),
        flat("StoreRoom", (-60, 40), (130, 110), [0.42, 0.36, 0.28, 1]),
        flat("WallBetween", (14, 40), (6, 110), wall),
        flat("DoorGap", (14, 30), (8, 30), [0.42, 0.36, 0.28, 1]),
        flat("Crate", (-70, 55), (34, 34), [0.62, 0.45, 0.26, 1]),
        flat("KeyBowTop", (-70, 64), (16, 4), PAPER),
        flat("KeyBowBottom", (-70, 52), (16, 4), PAPER),
        flat("KeyBowLeft", (-76, 58), (4, 16), PAPER),
        flat("KeyBowRight", (-64, 58), (4, 16), PAPER),
        flat("KeyShaft", (-54, 58), (22, 4), PAPER),
        flat("KeyBit", (-46, 53), (4, 8), PAPER),
        flat("Arrow", (-10, 30), (40, 6), AMBER),
        flat("ArrowHead", (-30, 30), (10, 14), AMBER),
        flat("YouAreHere", (60, -70), (14, 14), GREEN),
        label("Caption", "The white key is on the crate in the store room.", (0, -84),
              (300, 40), font=18),
    ])


if __name__ == "__main__":
    write_level(1, level01())
