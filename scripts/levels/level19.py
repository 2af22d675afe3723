#!/usr/bin/env python3
"""Level 19's root, scenes/levels/Level19.json: the pepper. The neighbour, cooking his famous
chilli, leaves his big tin of ground pepper on the coffee table in the living room. The player
takes it and tips it into the heating vent by the bookcase (he potters at his stove meanwhile and
hears only who comes into his kitchen), which blows into every room: two
seconds later a cloud of pepper hangs round his head wherever he is, he cannot see and, sneezing
and furious, he comes after the player from anywhere in the house. The blue rings lead through
the bathroom to its little window, the way out.

Run: python3 scripts/levels/level19.py
"""
from kit import *

MISSION = ("Take the neighbour's tin of pepper from the living room, tip it into the heating vent "
           "by the bookcase, then follow the blue rings out of the bathroom window.")
DIALOG1 = ("He is cooking his famous chilli and left the big tin of pepper on the coffee table "
           "in the living room. Open the living room door and take it.")
DIALOG2 = ("Got the pepper! The heating vent by the bookcase blows into every room of the house. "
           "Stand in the glow in front of it to tip the pepper in.")
DIALOG3 = ("Atchoo! The pepper found him: he cannot see, but he heard you and he is groping "
           "his way here from his kitchen. Quick: open the bathroom door on your right and follow "
           "the blue rings out of its window!")

# His kitchen, where he cooks until the pepper: by the fridge, at the oven, and so on, each more
# than 7 m (his chase distance meanwhile) from the hall and the living room.
KITCHEN = [(f"P{i + 1}", (22.2, 0, 7.2) if i % 2 == 0 else (22.0, 0, 1.8)) for i in range(20)]

# The pepper's colour: a warm grey-brown, pale as it spreads.
PEPPER = [0.62, 0.52, 0.38, 1]


def pepper_cloud():
    """The pepper round his head: big soft puffs that spread and thin out, laid over the scene.
    The script keeps it at his head while it shows."""
    return node("ParticlePowder", [
        {"class": "ParticleSystem", "fields": {"emissionRate": 80, "startSpeed": 0.45,
                                               "startLifetime": 1.1, "startSize": 0.6,
                                               "endSize": 2.4, "gravityModifier": -0.02,
                                               "coneAngle": 180, "maxParticles": 120, "seed": 19,
                                               "startColour": [0.5, 0.36, 0.24, 0.95],
                                               "endColour": [0.62, 0.5, 0.38, 0]}},
    ], active=False, transform={"position": [22.2, 1.7, 7.2]})


def heating_vent():
    """The vent on the wall by the bookcase: a grille low on the west wall, and in front of it the
    glowing area where the player tips the pepper in. The area shows once the pepper is in hand;
    its volume carries the glow, so both go together when the vent has had the pepper."""
    slats = [shape(f"Slat{k + 1}", "Box", (0, -0.12 + 0.06 * k, 0), (0.02, 0.018, 0.5),
                   [0.22, 0.2, 0.18, 1]) for k in range(5)]
    grille = shape("VentGrille", "Box", (0.02, 0.3, 6.4), (0.03, 0.34, 0.6),
                   [0.78, 0.76, 0.72, 1], children=slats)
    area = node("MagicEuraForPowder", children=[
        node("Vent", [
            {"class": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 1.0, 0],
                                                "size": [1.3, 2.0, 1.3]}},
            {"class": "Level19_TriggerEnterPowder"},
        ], [glowing_area("Glow", (0, 0, 0), disc="Disc", radius=0.6, seed=19, active=True)]),
    ], active=False, transform={"position": [0.9, 0, 6.4]})
    return grille, area


def way_out():
    """The rings from the bathroom door to the bath, and the way out under its little window: each
    ring lights the next, the last one the window's glow."""
    rings = [("CheckPoints", (2.6, 0, 8.2), "CheckPoint2"),
             ("CheckPoint2", (2.6, 0, 11.0), "CheckPoint3"),
             ("CheckPoint3", (2.6, 0, 13.2), "WayOut")]
    return [checkpoint(name, pos, nxt) for name, pos, nxt in rings] + [
        exit_area("WayOut", (2.6, 0, 15.1), radius=0.6)]


def level19():
    # Seen from the living room's far corner: he comes in for a pinch of the pepper he left on
    # the coffee table, sneezes and goes back to his cooking.
    opening = cutscene("Cutscene1", "A pinch of pepper for the chilli... atchoo!", [
        key(0, (1.6, 1.9, 7.2), (14, 108, 0)),
        key(4.0, (2.2, 1.8, 6.6), (14, 112, 0)),
        key(7.0, (2.8, 1.75, 5.8), (12, 112, 0)),
    ], [
        key(0, (9.4, 0, 3.7), (0, -90, 0)),
        key(2.2, (5.4, 0, 5.9), (0, 200, 0)),
        key(3.4, (5.4, 0, 5.9), (0, 200, 0)),
        key(4.0, (5.4, 0, 5.9), (20, 200, 0)),
        key(4.6, (5.4, 0, 5.9), (0, 200, 0)),
        key(7.0, (9.4, 0, 3.9), (0, 100, 0)),
    ])
    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge2", DIALOG2, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge3", DIALOG3, [("Dialogs", "dialoges.Dialogesoff")]))
    grille, vent = heating_vent()
    script = {"class": "Level19_CutScene1", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "Enemy": "/Enemy",
        "EnemyPatrolPoints": ["EnemyPatrol/" + n for n, _ in KITCHEN],
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": 7,
        "MagicEuraForPowder": "MagicEuraForPowder",
        "CheckPoints": "CheckPoints",
        "ParticlePowder": "ParticlePowder",
    }}
    return level_root(19, [script], [
        story, opening, playerthings((12.9, 0.22, -0.6)), grille, vent, pepper_cloud(),
        node("EnemyPatrol", children=[place(n, p) for n, p in KITCHEN]),
        *way_out(),
        item("Powder", "Powder", (5.2, 0.45, 5.1), PEPPER),
        places(place("LivingRoomDoorFront", (11.0, 0, 3.6), -90),
               place("PepperFront", (5.2, 0, 6.5), 180),
               place("VentIn", (0.9, 0, 6.4), -90),
               place("VentOut", (3.6, 0, 6.4), 90),
               place("BathroomDoorFront", (2.6, 0, 8.0), 0)),
    ], mission=MISSION, spawn=((11.8, 0, 1.6), -60))


if __name__ == "__main__":
    write_level(19, level19())
