"""The kitchen's letter locker as a level that locks it carries it (levels 12 and 24): the
trigger in front of the locker, the close-up of the hands at the lock, the lock whose dials turn
letter by letter, and the lock's card with the text field, the letter row, the erase key and the
enter control. The combination is the level's: `letter_locker` writes it into the script's
fields (`LetterLock` in levels/LetterLock.h) and names the animation states after its letters.

    from letter_locker import letter_locker, locker_fields
"""
from kit import *

LOCKER_FRONT = (15.6, 0.9, 1.0)     # the trigger volume before the locker (the house's place)
# The close-up is a set of its own out of sight below the house, so that nothing of the player
# standing at the locker comes into its picture: the locker's door and the kitchen wall behind,
# the lock, the hands and their light. It looks south at the lock from a metre off, the lock in
# the upper half of the picture (the lock's card takes the lower half).
SET = (15.6, -20.0, 0.0)
LOCK_FACE = (SET[0], SET[1] + 1.3, SET[2] + 0.39)
CLOSE_UP_EYE = ((SET[0], SET[1] + 1.36, SET[2] + 1.39), (7, 180, 0))
SKIN = [0.93, 0.76, 0.62, 1]
SLEEVE = [0.20, 0.30, 0.52, 1]
BRASS = [0.86, 0.68, 0.26, 1]
STEEL = [0.55, 0.57, 0.60, 1]
LAMP_OFF = [0.10, 0.12, 0.10, 1]
LAMP_ON = [0.35, 1.0, 0.45, 1]

# Seen from the close-up (looking south), +x is to the left: the first dial is the leftmost.
DIAL_X = [0.12, 0.06, 0.0, -0.06, -0.12]
FRONT = 0.045                       # the lock body's front face, toward the player


def _lock_model(letters):
    """The padlock on the locker seen close: a brass body, five steel dials with a lamp above
    each (pushed out and lit when its letter is in), and the shackle that lifts when it opens."""
    dials = []
    for i, x in enumerate(DIAL_X):
        dials.append(shape(f"Dial{i + 1}", "Cylinder", (x, -0.025, FRONT + 0.005), colour=STEEL,
                           radius=0.024, height=0.04, rot=(0, 0, 90), children=[
                               shape("Notch", "Box", (0, 0.0, 0.025), (0.042, 0.008, 0.006),
                                     [0.12, 0.12, 0.14, 1])]))
        dials.append(shape(f"LampOff{i + 1}", "Sphere", (x, 0.045, FRONT - 0.004),
                           colour=LAMP_OFF, radius=0.011))
        dials.append(shape(f"Lamp{i + 1}", "Sphere", (x, 0.045, FRONT - 0.02), colour=LAMP_ON,
                           radius=0.012, unlit=True))
    shackle = node("Shackle", children=[
        shape("Left", "Box", (0.085, 0.14, 0), (0.022, 0.13, 0.022), STEEL),
        shape("Right", "Box", (-0.085, 0.14, 0), (0.022, 0.13, 0.022), STEEL),
        shape("Top", "Box", (0, 0.205, 0), (0.192, 0.022, 0.022), STEEL),
    ])
    parts = [shape("Body", "Box", (0, 0, 0), (0.32, 0.16, 0.09), BRASS), shackle] + dials

    def turned(k):
        """The pose with the first k letters in: their dials turned, their lamps out front."""
        out = []
        for i in range(k):
            out.append({"path": f"Dial{i + 1}", "rotation": [90, 0, 0]})
            out.append({"path": f"Lamp{i + 1}", "position": [0, 0, 0.026]})
        return out
    states = [{"name": "Open", "conditionBool": "OpenLock"}]
    poses = [{"name": "Open", "parts": turned(len(letters)) +
              [{"path": "Shackle", "position": [0, 0.08, 0]}]}]
    for k in range(len(letters), 0, -1):
        states.append({"name": f"Letter{k}", "conditionBool": letters[k - 1]})
        poses.append({"name": f"Letter{k}", "parts": turned(k)})
    states.append({"name": "Shut"})
    poses.append({"name": "Shut", "parts": []})
    return node("CloseUpLock", [{"class": "Animator", "fields": {
        "states": states, "poses": poses, "blendTime": 0.2}}], parts,
        transform={"position": list(LOCK_FACE)})


HAND_REST = 0.17   # how far left and right of the lock the hands rest, below it


def _hands(letters):
    """The player's hands in the close-up: at rest they wait below the lock; they come up to it,
    the right one goes to each dial as its letter goes in, and both pull the shackle open."""
    def hand(name, x):
        return node(name, children=[
            shape("Sleeve", "Capsule", (0, -0.02, 0.2), colour=SLEEVE, radius=0.038,
                  height=0.26, rot=(90, 0, 0)),
            shape("Palm", "Box", (0, 0, 0.06), (0.07, 0.028, 0.09), SKIN),
            shape("Finger", "Box", (0, 0.006, 0.0), (0.016, 0.016, 0.06), SKIN),
            shape("Thumb", "Box", (-0.035 if x > 0 else 0.035, 0.006, 0.05),
                  (0.016, 0.016, 0.045), SKIN),
        ], transform={"position": [x, -0.26, 0.26]})
    states = [{"name": "Pull", "conditionBool": "OpenLock"}]
    poses = [{"name": "Pull", "parts": [
        {"path": "Left", "position": [0.085 - HAND_REST, 0.4, -0.19]},
        {"path": "Right", "position": [HAND_REST - 0.085, 0.4, -0.19]}]}]
    for k in range(len(letters), 0, -1):
        states.append({"name": f"Letter{k}", "conditionBool": letters[k - 1]})
        poses.append({"name": f"Letter{k}", "parts": [
            {"path": "Right", "position": [DIAL_X[k - 1] + HAND_REST, 0.23, -0.19],
             "rotation": [0, 0, 20]}]})
    states.append({"name": "Reach", "conditionBool": "UnlockLocker"})
    poses.append({"name": "Reach", "parts": [
        {"path": "Left", "position": [-0.03, 0.14, -0.08]},
        {"path": "Right", "position": [0.03, 0.14, -0.08]}]})
    states.append({"name": "Rest"})
    poses.append({"name": "Rest", "parts": []})
    return node("CloseUpHands", [{"class": "Animator", "fields": {
        "states": states, "poses": poses, "blendTime": 0.25}}],
        [hand("Left", HAND_REST), hand("Right", -HAND_REST)],
        transform={"position": list(LOCK_FACE)})


def _tile(name, letter, x, active=True):
    return node(name, [rect((x, 0), (60, 68)), image(NAVY, raycast=False, sprite="button_round")],
                [label("Letter", letter, (0, 2), (56, 60), font=40, colour=AMBER)], active=active)


def letter_locker(script_class, letters):
    """What a level root needs for the locker: the trigger volume with the close-up switch
    (`LockOpenningObject`), the close-up itself (`HandLock`: its camera, the hands and the lock;
    the screen's controls step aside while it shows) and the lock's canvas. `script_class` names
    the level script that the enter control opens the lock with."""
    assert len(letters) == 5 and letters.isupper(), "five upper-case letters"
    hand_lock = node("HandLock", [{"class": "TakesTheView"}], [
        node("CloseUpCamera", [{"class": "Camera", "fields": {"priority": 8, "fieldOfView": 40}}],
             transform={"position": list(CLOSE_UP_EYE[0]), "rotation": list(CLOSE_UP_EYE[1])}),
        _lock_model(letters), _hands(letters),
        shape("LockerDoor", "Box", (SET[0], SET[1] + 1.3, SET[2] + 0.3), (1.4, 1.1, 0.06),
              [0.62, 0.64, 0.68, 1]),
        shape("KitchenWall", "Box", (SET[0], SET[1] + 1.4, SET[2] + 0.2), (4.0, 3.0, 0.1),
              [0.80, 0.78, 0.72, 1]),
        node("LockLight", [{"class": "Light", "fields": {"type": "Point", "color": [1, 0.95, 0.85, 1],
                                                         "intensity": 1.0, "range": 2.5}}],
             transform={"position": [SET[0] + 0.3, SET[1] + 1.8, SET[2] + 1.2]}),
    ], active=False)
    trigger = node("LockOpenningObject", [
        {"class": "BoxCollider", "fields": {"isTrigger": True, "size": [1.2, 1.8, 1.0]}},
        {"class": "LockOpenningScript", "fields": {
            "PlayerThinhgs": "/Player/PlayerCamera/Hands",
            "HandLock": "LockCloseUp/HandLock",
            "DoorLock": "/House/Fixtures/Locker/DoorLock",
            "HandAnimator": "LockCloseUp/HandLock/CloseUpHands"}},
    ], transform={"position": list(LOCKER_FRONT)})

    field_path = "LockCanvas/LevelUnlockInputField"
    card = sheet("PasswordComplete", "panel_side", (560, 230), [
        label("Title", "The letter lock", (0, -14), (500, 40), anchor=(0.5, 1), pivot=(0.5, 1),
              font=30),
        label("Help", "Type each letter as it shows. Capitals only.", (0, -52), (520, 28),
              anchor=(0.5, 1), pivot=(0.5, 1), font=20, colour=MUTED),
        node("Letters", [rect((0, 6), (340, 70))], [
            _tile("LetterPrompt1", letters[0], -136),
            *[_tile(f"LetterPrompt{k + 1}", letters[k], -136 + 68 * k, active=False)
              for k in range(1, 5)]]),
        round_button("btnErase", "icon_back", (-20, 20), 76, anchor=(1, 0), pivot=(1, 0),
                     on_click=[(field_path, "UiInputField.backspace")]),
        wide_button("LevelUnlockInputFieldEnter", "Open", (20, 20), (190, 76), anchor=(0, 0),
                    pivot=(0, 0), sprite_icon="icon_check",
                    on_click=[("", script_class + ".OpenLock")], active=False),
    ], pos=(0, 24), anchor=(0.5, 0), pivot=(0.5, 0), active=False)
    field = node("LevelUnlockInputField", [
        rect((0, 264), (300, 64), anchor=(0.5, 0), pivot=(0.5, 0)),
        image(NAVY, sprite="pill"),
        {"class": "UiInputField", "fields": {
            "characterLimit": 12,
            "placeholder": field_path + "/Placeholder",
            "textDisplay": field_path + "/Display"}},
    ], [
        node("Placeholder", [FULL, text_comp("tap, then type", BODY, "MiddleCenter", MUTED)]),
        node("Display", [FULL, text_comp("", 36, "MiddleCenter", PAPER)]),
    ], active=False)
    canvas = node("LockCanvas", [{"class": "UiCanvas", "fields": {"match": 0.5, "sortOrder": 15}}],
                  [card, field])
    return [trigger, node("LockCloseUp", children=[hand_lock]), canvas]


def locker_fields(letters):
    """The script fields the locker's objects above fill (relative to the level root)."""
    card = "LockCanvas/PasswordComplete"
    return {
        "Combination": letters,
        "HandAnimator": "LockCloseUp/HandLock/CloseUpHands",
        "LockAnimator": "LockCloseUp/HandLock/CloseUpLock",
        "LevelUnlockInputField": "LockCanvas/LevelUnlockInputField",
        "LevelUnlockInputFieldEnter": card + "/LevelUnlockInputFieldEnter",
        "PasswordComplete": card,
        **{f"LetterPrompt{k}": f"{card}/Letters/LetterPrompt{k}" for k in range(2, 6)},
        "LockOpenningObject": "LockOpenningObject",
        "PlayerThinhgs": "/Player/PlayerCamera/Hands",
        "KitchenOpenRoomDoor2": "/House/Doors/KitchenOpenRoomDoor2",
        "KitchenClosedRoomDoor": "/House/Doors/KitchenClosedRoomDoor",
        "DirectionalLight": "/House/Lights/DirectionalLight",
        "Locker": "/House/Fixtures/Locker",
        "HouseLamps": ["/House/Lights/" + n for n in (
            "HallLamp", "KitchenLamp", "LowerRoomLamp", "BathroomLamp", "StoreRoomLamp",
            "LandingLamp", "UpperLeftRoomLamp", "ChildrensRoomLamp", "UpperRightRoomLamp",
            "UpperMostRightRoomLamp", "UpperRoomWithStairsLamp", "LivingRoomLamp")],
    }
