"""The bubble trap's part of a level root (levels 13 and 20, whose scripts derive from
levels/BubbleTrap.h): the script fields its staging reads. The level's own objects named here
(`Playerthings`, `Cutscene1`, `LevelCompleteMagicEura`) are the level's to build; the doors are
the house's main entrance.

Level 20: `from bubble_trap import bubble_trap_script`.
"""
from kit import door_pair


def bubble_trap_script(script_class, cutscene1_offtime):
    """The script component of a bubble-trap level: the player, the neighbour, the main entrance's
    two door objects, the level's cutscene 1 and its way out."""
    closed_main, _ = door_pair("Main")
    return {"class": script_class, "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "Enemy": "/Enemy",
        "MainDoor": "/House/Doors/MainDoor",
        "ClosedMainDoor": closed_main,
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": cutscene1_offtime,
        "LevelCompleteMagicEura": "LevelCompleteMagicEura",
    }}
