#!/usr/bin/env python3
"""Level 14's root, scenes/levels/Level14.json: the neighbour's little girl has a bad cold; he
brings her medicine up to the landing, leaves the cup on the little table there and goes back
down, sneezing, forgetting it. The player takes the cup, steps on the glow on the landing (which
here only goes out when stepped on) and carries it to her room's door, which wins at once.
The level's script also serves level 7, whose hooks play its second and third cutscenes; in this
level nothing starts them, so this root carries them only as empty, hidden objects.

Run: python3 scripts/levels/level14.py
"""
from kit import *

MISSION = ("His little girl has a cold. Take her cup of medicine from the landing table, step on "
           "the glow and bring it to her door at the far end of the landing.")
DIALOG1 = ("Atchoo! His little girl has caught a cold, and he forgot her medicine on the landing "
           "table. Take the cup to her, but mind him: he is walking about downstairs.")
DIALOG2 = ("Got it! But the floor creaked, and he heard it: he is coming. Follow the glow along the "
           "landing, quick: her door is at the far end, on the left.")

# Between his fridge and his oven: where the neighbour potters (one point each patrol period),
# hearing only what is within 7 m, until the cup is taken. Both are more than 10 m from the
# landing's start, its table and the girl's door.
KITCHEN = [(f"P{i + 1}", (22.2, 0, 7.2) if i % 2 == 0 else (22.0, 0, 1.8)) for i in range(5)]


def level14():
    # The neighbour brings the cup up the stairs, puts it down on the landing table, sneezes,
    # and goes back down, forgetting it.
    cutscene1 = cutscene("Cutscene1", "Atchoo! Her medicine... and off he goes without it.", [
        key(0, (11.2, 4.7, 1.0), (12, 15, 0)),
        key(3.0, (11.3, 4.7, 1.4), (14, 10, 0)),
        key(6.0, (11.4, 4.7, 1.8), (18, 20, 0)),
    ], [
        key(0, (13.15, 2.0, 8.0), (0, 0, 0)),
        key(1.5, (13.15, 3.0, 10.4), (0, -60, 0)),
        key(2.6, (11.0, 3.0, 6.5), (0, -90, 0)),
        key(3.8, (11.0, 3.0, 6.5), (0, -80, 0)),
        key(5.0, (13.15, 3.0, 10.4), (0, 180, 0)),
        key(6.0, (13.15, 2.0, 8.0), (0, 180, 0)),
    ], captions=[
        caption("UpTheStairs", "[Heavy footsteps up the stairs]", at=0.1, seconds=1.6,
                clip="footsteps", transform={"position": [13.15, 2.5, 9.0]}),
        caption("DownTheStairs", "[Footsteps go back down the stairs]", at=4.4, seconds=1.6,
                clip="footsteps", transform={"position": [13.15, 2.5, 9.0]}),
    ])
    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge2", DIALOG2, [("Dialogs", "dialoges.Dialogesoff")]))

    # The glow on the landing, lit when the medicine is taken.
    glow = glowing_area("MagicEuraLight", (11.2, 3.0, 9.6), disc="GlowDisc")
    glow["components"] += [
        {"class": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 0, 0.9],
                                            "size": [1.2, 1.2, 1.8]}},
        {"class": "CheckPlayerInMagicEura"},
    ]
    # The girl's door at the landing's far end: reaching it wins.
    exit_area = node("LevelCompleteArea", [
        {"class": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 0.9, 0],
                                            "size": [1.4, 1.8, 1.2]}},
        {"class": "LevelCompletePlayer"},
    ], [shape("Doormat", "Box", (0, 0.012, 0), (0.9, 0.012, 0.6), [0.95, 0.6, 0.75, 1])],
        transform={"position": [10.9, 3.0, 13.2]})
    playerthings = node("Playerthings", children=[
        shape("Backpack", "Box", (13.0, 0.22, -0.8), (0.34, 0.44, 0.22), [0.85, 0.32, 0.18, 1]),
    ])
    # Level 7's part of the script: never shown here.
    unused = node("Level7Part", children=[
        node("Cutscene2", active=False), node("Cutscene3", active=False),
        node("AppleWithJuice", active=False), place("PlayerTransform", (12.0, 0, 1.0), 0)])
    script = {"class": "Level14_CutScene1", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": 6,
        "MedicineWithCup": "MedicineWithCup",
        "MagicEuraLight": "MagicEuraLight",
        "Cutscene2": "Level7Part/Cutscene2",
        "Cutscene3": "Level7Part/Cutscene3",
        "AppleWithJuice": "Level7Part/AppleWithJuice",
        "PlayerTransform": "Level7Part/PlayerTransform",
        "Enemy": "/Enemy",
        "EnemyPatrolPoints": ["EnemyPatrol/" + n for n, _ in KITCHEN],
    }}
    table = shape("LandingTable", "Box", (10.35, 3.36, 6.5), (0.5, 0.72, 0.8),
                  [0.45, 0.30, 0.18, 1],
                  extra=[{"class": "BoxCollider", "fields": {"size": [0.5, 0.72, 0.8]}}])
    medicine = item("MedicineWithCup", "Medicine", (10.35, 3.79, 6.5), [0.9, 0.9, 0.9, 1])
    medicine["active"] = False
    return level_root(14, [script], [
        story, cutscene1, glow, exit_area, playerthings, unused, table, medicine,
        node("EnemyPatrol", children=[place(n, p) for n, p in KITCHEN]),
        places(place("TableFront", (11.2, 3.0, 6.5), -90),
               place("GirlsDoor", (12.9, 3.0, 13.2), -90)),
    ], mission=MISSION, spawn=((11.2, 3.0, 1.0), 0))


if __name__ == "__main__":
    write_level(14, level14())
