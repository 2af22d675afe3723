#!/usr/bin/env python3
"""Level 11: the neighbour's computer and the door lock.

Writes scenes/levels/Level11.json. The mission, step by step:
 1. Opening: the neighbour locks every door in the house from his laptop, clears out his store
    room, and sticks a note on the laptop's lid.
 2. The player is back while dialog 1 shows; the laptop and the glowing spot in front of it are on.
 3. Standing in the spot shows the note (the password clue) and the laptop's login box: TYPE
    opens the password field, ENTER tries what is in it. Only the password exactly as the note
    has it, capitals and all, opens the doors.
 4. The right password opens all five locked doors and sends the neighbour off; five short
    cutscenes follow, the last of which wins the level.
"""
from kit import *

N = 11
PASSWORD = "Greet 482 Occupant"

TEXTS = {
    "mission": "Type the password into the neighbour's laptop here in the living room and "
               "unlock every door in the house.",
    "caption1": "Smart locks: every door shut with one click. And the password... I'll never "
                "forget it.",
    # The hall's light switch shows dialog 2 in every level: this level's line for it.
    "dialog2": "Click! His lights won't open a single door: only his laptop will.",
    "dialog1": "He has locked the whole house from his laptop, and you are shut in his living "
               "room with it. Stand in the glowing spot by the laptop: he is so forgetful, there "
               "must be a note.",
    "note": 'Sticky note on the lid: "' + PASSWORD + '"',
    "screen_title": "HOME LOCK - sign in",
    "caption2": "Password accepted. Unlocking all doors...",
    "caption3": "Click, click, click: the doors swing open.",
    "caption4": "The lower room, the children's room, the bedrooms: all open.",
    "caption5": "What?! My doors! Who has been at my laptop?",
    "caption6": "The house is wide open. Well done!",
}

DESK = (8.9, 0.6, 1.0)          # the living room's side table by the hall door
SPOT = (8.2, 0.0, 1.9)
FIELD = "ComputerScreen/Panel/LevelUnlockInputField"


def laptop():
    return node("Computer", children=[
        shape("Base", "Box", (DESK[0], DESK[1] + 0.015, DESK[2]), (0.36, 0.03, 0.26),
              (0.2, 0.2, 0.22, 1), rot=(0, 30, 0)),
        shape("Lid", "Box", (DESK[0] + 0.06, DESK[1] + 0.15, DESK[2] + 0.1), (0.36, 0.24, 0.02),
              (0.2, 0.2, 0.22, 1), rot=(-15, 30, 0), children=[
                  shape("Screen", "Box", (0, 0, -0.012), (0.32, 0.2, 0.005), (0.3, 0.7, 1.0, 1),
                        unlit=True),
                  shape("Note", "Box", (0.12, 0.08, 0.012), (0.07, 0.07, 0.004),
                        (1.0, 0.92, 0.35, 1), unlit=True)]),
    ], active=False)


def screen_panel():
    """The laptop's login box, shown while the player stands in the spot; the password field
    opens from its TYPE key."""
    field = node("LevelUnlockInputField", [
        rect((0, 10), (460, 64)), image([0.05, 0.07, 0.1, 1]),
        {"class": "UiInputField", "fields": {"characterLimit": 32,
                                             "textDisplay": FIELD + "/Text",
                                             "placeholder": FIELD + "/Placeholder"}},
        {"class": "ActiveSwitch"},
    ], [
        label("Text", "", (0, 0), (440, 56), font=BODY, align="MiddleLeft"),
        label("Placeholder", "Password", (0, 0), (440, 56), font=BODY, align="MiddleLeft",
              colour=MUTED),
    ], active=False)
    return node("ComputerScreen", [{"class": "UiCanvas", "fields": {"match": 0.5,
                                                                    "sortOrder": 12}}], [
        node("Panel", [rect((0, 40), (560, 260)), image(PANEL, sprite="panel_dialog")], [
            label("Title", TEXTS["screen_title"], (0, 92), (500, 50), font=LABEL),
            field,
            wide_button("btnType", "Type", (-170, -80), (150, 64), colour=SLATE,
                        on_click=[(FIELD, "ActiveSwitch.Show"), (FIELD, "UiInputField.focus")]),
            wide_button("btnDel", "Del", (0, -80), (150, 64), colour=SLATE,
                        on_click=[(FIELD, "UiInputField.backspace")]),
            wide_button("btnEnter", "Enter", (170, -80), (150, 64), colour=AMBER,
                        on_click=[("", "Level11.Check_Password")]),
        ]),
    ], active=False)


def clue():
    return node("PasswordText", [{"class": "UiCanvas", "fields": {"match": 0.5, "sortOrder": 11}}], [
        node("Card", [rect((0, -60), (600, 80), anchor=(0.5, 1), pivot=(0.5, 1)),
                      image([1.0, 0.92, 0.35, 1], sprite="panel_note")], [
            label("Text", TEXTS["note"], (0, 0), (560, 64), font=BODY, colour=ON_BRIGHT)]),
    ], active=False)


def closing(n, caption, cam, actor=None):
    return cutscene(f"Cutscene{n}", caption, cam, actor_keys=actor,
                    hides=["/Levels/Level11/ComputerScreen", "/Levels/Level11/PasswordText"])


def level11():
    opening = cutscene("Cutscene1", TEXTS["caption1"], [
        key(0, (7.0, 1.7, 4.0), (12, 120, 0)),
        key(7.0, (7.5, 1.6, 3.2), (16, 125, 0)),
    ], actor_keys=[
        key(0, (8.2, 0, 2.2), (0, 120, 0)),
        key(4.0, (8.2, 0, 2.2), (0, 140, 0)),
        key(7.0, (10.6, 0, 3.6), (0, 90, 0)),
    ])
    cams = {
        2: [key(0, (8.5, 1.1, 1.6), (35, 150, 0)), key(4.0, (8.6, 1.0, 1.4), (40, 150, 0))],
        3: [key(0, (12.0, 1.7, 1.0), (4, 0, 0)), key(3.0, (12.0, 1.7, 6.0), (4, 0, 0))],
        4: [key(0, (11.2, 4.7, 1.5), (6, 0, 0)), key(3.0, (11.2, 4.7, 8.0), (6, 10, 0))],
        5: [key(0, (12.0, 1.7, -6.0), (4, 0, 0)), key(3.0, (12.0, 1.7, -5.0), (4, 0, 0))],
        6: [key(0, (12.0, 6.0, -13.0), (14, 0, 0)), key(4.0, (12.0, 5.0, -10.0), (12, 0, 0))],
    }
    actor5 = [key(0, (12.0, 0, -1.5), (0, 180, 0)), key(1.5, (12.0, 0, -2.5), (0, 180, 0)),
              key(3.0, (12.0, 0, -2.5), (0, 160, 0))]
    captions = {2: "caption2", 3: "caption3", 4: "caption4", 5: "caption5", 6: "caption6"}
    ends = [closing(k, TEXTS[captions[k]], cams[k], actor5 if k == 5 else None)
            for k in range(2, 7)]
    area = volume("MagicEuraLight", (SPOT[0], 1.0, SPOT[2]), (1.2, 2.0, 1.2),
                  "CheckPlayerInMagicEura", {"CameraLockTextBox": "ComputerScreen"},
                  active=False)
    area["children"] = [glowing_area("Glow", (0, -1.0, 0), "Disc", radius=0.6, active=True)]
    dialog_set = dialogs(*[
        dialog_box("Dialouge1", TEXTS["dialog1"], [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge2", TEXTS["dialog2"], [("Dialogs", "dialoges.Dialogesoff")]),
    ])
    playerthings = node("Playerthings", children=[
        shape("Torchlight", "Cylinder", (10.3, 0.95, 1.6), colour=(0.9, 0.8, 0.2, 1),
              radius=0.03, height=0.2, rot=(0, 0, 90)),
    ])
    script = {"class": "Level11", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "Enemy": "/Enemy",
        "StoreRoomInterior": "/House/Rooms/StoreRoomInterior",
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": 7,
        "ClosedLowerRoomDoor": "/House/Doors/ClosedLowerRoomDoor",
        "ClosedMainDoor": "/House/Doors/ClosedMainDoor",
        "ClosedLeftUpperRoomDoor": "/House/Doors/ClosedLeftUpperRoomDoor",
        "ClosedUpperRightRoomDoor": "/House/Doors/ClosedUpperRightRoomDoor",
        "ClosedUpperMostRightRoomDoor": "/House/Doors/ClosedUpperMostRightRoomDoor",
        **{f"Cutscene{k}": f"Cutscene{k}" for k in range(2, 7)},
        "Cutscene2Offtime": 4, "Cutscene3Offtime": 3, "Cutscene4Offtime": 3,
        "Cutscene5Offtime": 3, "Cutscene6Offtime": 4,
        "Computer": "Computer",
        "MagicEuraLight": "MagicEuraLight",
        "LevelUnlockInputField": FIELD,
        "PasswordText": "PasswordText",
        "ComputerPassword": PASSWORD,
    }}
    return level_root(N, [script], [dialog_set, opening] + ends + [
        laptop(), area, screen_panel(), clue(), playerthings,
        place("LivingRoomDoorFront", (9.0, 0.0, 3.6), 90),
    ], mission=TEXTS["mission"], spawn=((4.0, 0.0, 6.5), 120))


if __name__ == "__main__":
    write_level(N, level11())
