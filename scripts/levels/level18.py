#!/usr/bin/env python3
"""Level 18's root, scenes/levels/Level18.json: oil, hiding, then the rings out. The neighbour
comes out of his study with his swimming bag and goes off to the pool. The player takes his oil
pump from the shelf over the workbench in the lower room (through the kitchen's door in its far
corner; above the eye, so taking it does not tip it), carries it level to the hall and oils
the hall floor just inside the front door and hides beside his shed in the back garden, where
the hiding volume runs cutscene 2 at every entry: he comes home, slips and limps off to the
kitchen. Then he is in play again, a chain of rings leads round the west side of the house, and
the way out the last ring lights at the front gate wins.

Run: python3 scripts/levels/level18.py
"""
from kit import *

MISSION = ("The neighbour has gone swimming. Oil his hall floor with his own oil pump, hide by his "
           "shed, and once he has slipped, follow the rings out to the front gate.")
DIALOG1 = ("He is off to the pool for an hour. Time for a trap: his oil pump is on the shelf "
           "over the workbench in the lower room, through the door in the kitchen's far corner.")
DIALOG2 = ("Got it! Keep your eyes up as you carry it: it pours the moment you look down. Oil "
           "the hall floor just inside the front door, where it glows: look down at the floor "
           "there.")
DIALOG3 = "Slippery! Now hide beside his shed in the back garden, in the glow, before he is back."
DIALOG4 = ("He slipped and limped off to the kitchen to rub his back, and he is not happy. Follow "
           "the blue rings round the house to the front gate, and keep well clear of him.")

# From the shed along the back garden, down the west side and across the front garden.
WAY = [(20.7, 0.0, 21.0), (12.0, 0.0, 21.0), (1.5, 0.0, 18.5), (-4.0, 0.0, 11.0),
       (-4.0, 0.0, 1.0), (-7.0, 0.0, -5.5)]
GATE = (12.0, 0.0, -12.0)
# The pump's shelf on the lower room's north wall over the workbench, its top at 1.75 m, above
# the eye: the player takes the pump looking up at it. Taken from the workbench, looking down at
# it, the pump poured the moment it was in hand (a held pump pours as soon as the view dips a few
# degrees) and oiled the lower room's floor instead of the hall's.
SHELF = (16.0, 1.73, 15.85)
HIDE = (24.8, 0.0, 21.3)


def level18():
    bag = shape("SwimmingBag", "Box", (0.36, 0.7, 0.1), (0.4, 0.3, 0.2), [0.2, 0.45, 0.85, 1])
    towel = shape("Towel", "Box", (0.0, 1.45, -0.08), (0.36, 0.08, 0.06), [1.0, 0.85, 0.3, 1])
    # Out of his study with his swimming things, along the landing and off down the stair.
    opening = carry(carry(cutscene(
        "Cutscene1", "Off to the pool! And nobody touches my oil pump while I am out!", [
            key(0, (11.6, 4.6, 13.0), (18, 195, 0)),
            key(7.0, (11.8, 4.5, 12.6), (22, 185, 0)),
        ], [
            key(0, (8.4, 3.0, 3.6), (0, 90, 0)),
            key(2.0, (10.9, 3.0, 3.6), (0, 60, 0)),
            key(4.5, (11.3, 3.0, 9.0), (0, 10, 0)),
            key(5.5, (12.6, 3.0, 10.4), (0, 120, 0)),
            key(7.0, (13.15, 2.2, 8.6), (0, 180, 0)),
        ], captions=[
            caption("LandingSteps", "[Footsteps along the landing, then down the stairs]",
                    at=1.0, seconds=4.5, clip="footsteps",
                    transform={"position": [11.2, 4.0, 8.0]}),
        ]), bag), towel)
    # In through the front door, a slip on the oil, and off to the kitchen rubbing his back.
    slip = carry(cutscene("Cutscene2", "Whoa-oh! Who oiled my hall?! Ow... my back!", [
        key(0, (11.2, 1.7, 7.4), (16, 172, 0)),
        key(6.0, (11.3, 1.65, 6.9), (18, 160, 0)),
    ], [
        key(0, (12.0, 0, -1.0), (0, 0, 0)),
        key(1.5, (11.9, 0, 3.2), (0, 0, 0)),
        key(2.0, (11.9, 0.2, 3.9), (-70, 10, 0)),
        key(3.2, (11.9, 0.2, 3.9), (-70, 10, 0)),
        key(4.2, (12.2, 0, 3.8), (0, 100, 0)),
        key(6.0, (14.6, 0, 2.6), (0, 90, 0)),
    ], hides=["/House/Doors/ClosedMainDoor"], captions=[
        caption("FrontDoor", "[The front door opens]", at=0.1, seconds=1.4, clip="door",
                transform={"position": [12.0, 1.0, 0.0]}),
        caption("Thud", "[Thud! He lands flat on his back]", at=2.0, seconds=2.0, clip="hit",
                transform={"position": [11.9, 0.3, 3.9]}),
        caption("Limping", "[Limping footsteps off to the kitchen]", at=4.2, seconds=1.8,
                clip="footsteps", transform={"position": [13.2, 1.0, 3.4]}),
    ]), dict(bag))
    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge2", DIALOG2, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge3", DIALOG3, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge4", DIALOG4, [("Dialogs", "dialoges.Dialogesoff")]))
    # The hiding volume stands beside the shed for the whole level: every walk into it runs
    # cutscene 2.
    hiding_place = volume("HidingPlace", (HIDE[0], 1.0, HIDE[2]), (1.4, 2.0, 1.4),
                          "Level18_Cutscene2On")
    # Shown after cutscene 2; the last ring lights the way out.
    chain = checkpoint_chain(WAY, then="WayOut", active=False)
    script = {"class": "Level18_CutScene1", "fields": {
        "Player": "/Player", "Playerthings": "Playerthings", "Enemy": "/Enemy",
        "Cutscene1": "Cutscene1", "Cutscene1Offtime": 7, "Cutscene2": "Cutscene2",
        "Cutscene2Offtime": 6,
        "MagicEuraForOil": "MagicEuraForOil", "PlayerHideMagicEura": "PlayerHideMagicEura",
        "CheckPoints": "CheckPoints",
        "ClosedUpperRoomRightDoor": "/House/Doors/ClosedUpperRoomRightDoor",
        "ClosedUpperLeftRoom": "/House/Doors/ClosedUpperLeftRoom",
    }}
    return level_root(18, [script], [
        story, opening, slip, playerthings((12.9, 0.22, -0.6)),
        shape("PumpShelf", "Box", SHELF, (0.9, 0.04, 0.3), [0.55, 0.38, 0.22, 1]),
        item("OilPump", "OilPump", (SHELF[0], SHELF[1] + 0.02, SHELF[2]), None, (0, 180, 0)),
        glowing_area("MagicEuraForOil", (12.0, 0, 2.4), disc="Disc", radius=0.6),
        glowing_area("PlayerHideMagicEura", HIDE, disc="Disc", radius=0.6),
        hiding_place, chain, exit_area("WayOut", GATE, radius=1.0),
        places(place("LowerDoorFront", (19.6, 0, 8.5), 0),
               place("PumpFront", (16.0, 0, 14.2), 0),
               place("DoorAtEyeLevel", (19.6, 1.6, 9.5)),
               place("LowerRoomInside", (19.6, 0, 11.3), 180),
               place("OilWatch", (12.0, 0, 5.2), 180),
               place("BackGarden", (21.5, 0, 18.5), 90),
               place("HideApproach", (23.0, 0, 21.3), 90),
               place("KitchenDoor", (15.0, 0, 2.6), 90),
               place("GateApproach", (12.0, 0, -9.0), 180)),
    ], mission=MISSION, spawn=((12.0, 0, 1.0), 0))


if __name__ == "__main__":
    write_level(18, level18())
