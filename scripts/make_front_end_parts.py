#!/usr/bin/env python3
"""Writes the parts of the front end's screens that came after they were laid out, leaving the
rest as it is: the main menu's settings panel (/Canvas/settingsPanel in scenes/MainMenu.json)
with its controls and privacy panels, the menu's caption line, and what the platform's back
action presses in the menu and the level selection (BackPress on a panel's close control, on the
menu's quit button and on the level selection's back button).

The settings panel holds the sound and music toggles (their buttons taken over as they stand),
the captions toggle, the CONTROLS and PRIVACY buttons and DONE; the controls panel the look
sensitivity, the look turned over, the left-handed layout and the thumb buttons' size.
Run: python3 scripts/make_front_end_parts.py
"""
import copy
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "levels"))
from kit import *  # noqa: E402,F401,F403

MENU = os.path.join(SCENES, "MainMenu.json")
SELECTION = os.path.join(SCENES, "LevelSelection.json")
PANEL_PATH = "/Canvas/settingsPanel"
CONTROLS_PATH = "/Canvas/ControlsPanel"
PRIVACY_PATH = "/Canvas/PrivacyPanel"
# What back presses while it shows: of several shown, the one drawn on top.
MENU_BACK = ["/Canvas/btnExit", "/Canvas/settingsPanel/Panel/btnBack",
             "/Canvas/ShopPanel/Panel/btnClose", "/Canvas/ExitPanel/Panel/btnStay",
             "/Canvas/InternetNotConnected/Panel/btnOk", "/Canvas/ADSNotAvailable/Panel/btnOk",
             "/PreviewNeighborPanel/PreviewCanvas/btnBack",
             "/Canvas/ControlsPanel/Panel/btnDone", "/Canvas/PrivacyPanel/Panel/btnOk"]
SELECTION_BACK = ["/Canvas/btnBack"]

PRIVACY = ("Next Door collects nothing about you. Your progress and settings stay in one small "
           "file on this device. The adverts come from a provider inside the game, which sends "
           "nothing anywhere. The game itself sends nothing over the internet: it only asks the "
           "device whether the internet can be reached, and opens the store pages you choose "
           "in your browser.")


def moved(o, y, x=None):
    """A copy of an element of the old panel, its row at height `y`."""
    o = copy.deepcopy(o)
    pos = o["components"][0]["fields"]["anchoredPosition"]
    pos[1] = y
    if x is not None:
        pos[0] = x
    return o


def row_label(name, text, y):
    return label(name, text, (-150, y), (220, 60), font=34, align="MiddleLeft")


def toggle(name, text, y, on, call, target=PANEL_PATH, active=True):
    """A round toggle button in the look of the sound and music ones, its state beside it; its
    icon is a word."""
    colour = AMBER if on else SLATE
    ink = ON_BRIGHT if on else PAPER
    return node(name, [rect((120, y), (92, 92)), image(colour, sprite="button_round"),
                       click([(target, call)])], [
        label("Icon", text, (0, 3), (80, 50), font=30 if len(text) < 3 else 22, colour=ink),
        label("State", "ON" if on else "OFF", (90, 0), (80, 40), font=24,
              colour=AMBER if on else MUTED),
    ], active=active)


def toggle_pair(name, icon_text, y, on_call, off_call, target):
    """The two buttons of an on/off setting: `nameOnButton` shown while it is on."""
    return [toggle(name + "OnButton", icon_text, y, True, on_call, target),
            toggle(name + "OffButton", icon_text, y, False, off_call, target, active=False)]


def stepper(name, y, down_call, up_call, target):
    """A number that steps: a round minus button, the read-out, a round plus button."""
    def step_button(button, sign, x, call):
        return node(button, [rect((x, y), (76, 76)), image(AMBER, sprite="button_round"),
                             click([(target, call)])],
                    [label("Sign", sign, (0, 3), (60, 60), font=40, colour=ON_BRIGHT)])
    return [step_button(name + "Down", "-", 40, down_call),
            label(name + "Value", "100%", (140, y), (110, 50), font=30, colour=AMBER),
            step_button(name + "Up", "+", 240, up_call)]


def shown_by(path, op):
    return [(path, "ActiveSwitch." + op)]


def settings_panel(old):
    parts = {c["name"]: c for c in old["children"][0]["children"]}
    rows = [140, 50, -40]
    inner = [
        label("Heading", "Settings", (0, 225), (560, 60), font=TITLE),
        moved(parts["SoundLabel"], rows[0]), moved(parts["soundOnButton"], rows[0]),
        moved(parts["soundOffButton"], rows[0]),
        moved(parts["MusicLabel"], rows[1]), moved(parts["musicOnButton"], rows[1]),
        moved(parts["musicOffButton"], rows[1]),
        row_label("CaptionsLabel", "Captions", rows[2]),
        *toggle_pair("captions", "CC", rows[2], "PlayerSettings.CaptionsOnButton",
                     "PlayerSettings.CaptionsOffButton", PANEL_PATH),
        wide_button("btnControls", "Controls", (-135, -135), (250, 76), colour=TEAL,
                    on_click=shown_by(CONTROLS_PATH, "Show")),
        wide_button("btnPrivacy", "Privacy", (135, -135), (250, 76), colour=TEAL,
                    on_click=shown_by(PRIVACY_PATH, "Show")),
        moved(parts["btnBack"], -225),
    ]
    panel = copy.deepcopy(old["children"][0])
    panel["components"][0]["fields"]["sizeDelta"] = [640, 570, 0]
    panel["children"] = inner
    comps = [c for c in old["components"] if c["class"] not in ("PlayerSettings", "StartHidden")]
    controls = CONTROLS_PATH + "/Panel/"
    comps.append({"class": "PlayerSettings", "fields": {
        "captionsOnButton": PANEL_PATH + "/Panel/captionsOnButton",
        "captionsOffButton": PANEL_PATH + "/Panel/captionsOffButton",
        "invertOnButton": controls + "invertOnButton",
        "invertOffButton": controls + "invertOffButton",
        "leftHandedOnButton": controls + "leftHandedOnButton",
        "leftHandedOffButton": controls + "leftHandedOffButton",
        "sensitivityValue": controls + "sensitivityValue",
        "buttonSizeValue": controls + "buttonSizeValue"}})
    comps.append({"class": "StartHidden"})  # last: the panel hides once the others applied
    new = copy.deepcopy(old)
    new["components"] = comps
    new["children"] = [panel]
    return new


def over_settings(name, size, children):
    """A panel that opens over the settings panel: its own dim, the panel picture, hidden until
    its button shows it (ActiveSwitch)."""
    return node(name, [FULL, image(DIM), {"class": "ActiveSwitch"}],
                [node("Panel", [rect((0, 0), size), image(PANEL, sprite="panel_small")],
                      children)], active=False)


def controls_panel():
    def row(name, text, y, widgets):
        return [label(name + "Label", text, (-170, y), (260, 60), font=34, align="MiddleLeft"),
                *widgets(name, y)]

    def numbers(down, up):
        return lambda name, y: stepper(name, y, "PlayerSettings." + down,
                                       "PlayerSettings." + up, PANEL_PATH)

    def on_off(icon_text, on, off):
        return lambda name, y: toggle_pair(name, icon_text, y, "PlayerSettings." + on,
                                           "PlayerSettings." + off, PANEL_PATH)

    return over_settings("ControlsPanel", (680, 570), [
        label("Heading", "Controls", (0, 225), (560, 60), font=TITLE),
        *row("sensitivity", "Look speed", 140, numbers("SensitivityDown", "SensitivityUp")),
        *row("invert", "Invert look", 50, on_off("UP", "InvertOnButton", "InvertOffButton")),
        *row("leftHanded", "Left-handed", -40,
             on_off("L|R", "LeftHandedOnButton", "LeftHandedOffButton")),
        *row("buttonSize", "Button size", -130, numbers("ButtonSizeDown", "ButtonSizeUp")),
        wide_button("btnDone", "Done", (0, -225), (240, 80), colour=TEAL,
                    on_click=shown_by(CONTROLS_PATH, "Hide")),
    ])


def privacy_panel():
    return over_settings("PrivacyPanel", (680, 470), [
        label("Heading", "Privacy", (0, 175), (560, 60), font=TITLE),
        label("Text", PRIVACY, (0, 20), (600, 220), font=BODY, colour=MUTED),
        wide_button("btnOk", "OK", (0, -175), (240, 80), colour=TEAL,
                    on_click=shown_by(PRIVACY_PATH, "Hide")),
    ])


def at(objects, path):
    """The object at `path` ("/Canvas/btnExit") among a scene file's roots."""
    names = path.strip("/").split("/")
    found = next(o for o in objects if o.get("name") == names[0])
    for n in names[1:]:
        found = next(c for c in found.get("children", []) if c.get("name") == n)
    return found


def back_presses(objects, paths):
    for p in paths:
        comps = at(objects, p).setdefault("components", [])
        if not any(c["class"] == "BackPress" for c in comps):
            comps.append({"class": "BackPress"})


def write_scene(path, scene):
    """As the front end's files are kept: indented by one, lists of numbers on one line."""
    text = json.dumps(scene, indent=1, ensure_ascii=False)
    number = r"-?[\d.eE+-]+"
    flat = re.compile(r"\[\s*(" + number + r"(?:,\s*" + number + r")*)\s*\]")
    text = flat.sub(lambda m: "[" + re.sub(r",\s*", ", ", m.group(1)) + "]", text)
    with open(path, "w") as f:
        f.write(text + "\n")


def main():
    with open(MENU) as f:
        menu = json.load(f)
    objects = menu["objects"]
    canvas = next(o for o in objects if o["name"] == "Canvas")
    kids = [c for c in canvas["children"] if c["name"] not in ("ControlsPanel", "PrivacyPanel")]
    for i, c in enumerate(kids):
        if c["name"] == "settingsPanel":
            kids[i] = settings_panel(c)
            # Right after it, so they open over it.
            kids[i + 1:i + 1] = [controls_panel(), privacy_panel()]
            break
    canvas["children"] = kids
    # The menu's caption line, and the caption of its music (shown whenever the music starts).
    objects[:] = [o for o in objects if o["name"] not in ("Captions", "MusicCaption")]
    # Bottom left: the menu's row of round buttons holds the bottom right.
    objects.append({"prefab": "Captions", "name": "Captions", "overrides": [
        {"path": "Strip", "components": {"RectTransform": {
            "anchorMin": [0, 0, 0], "anchorMax": [0, 0, 0], "pivot": [0, 0, 0],
            "anchoredPosition": [40, 12, 0], "sizeDelta": [520, 50, 0]}}}]})
    objects.append(caption("MusicCaption", "[Soft music plays]", seconds=3.0, sound="/Music"))
    back_presses(objects, MENU_BACK)
    write_scene(MENU, menu)
    with open(SELECTION) as f:
        selection = json.load(f)
    back_presses(selection["objects"], SELECTION_BACK)
    write_scene(SELECTION, selection)


if __name__ == "__main__":
    main()
