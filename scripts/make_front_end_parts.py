#!/usr/bin/env python3
"""Writes the parts of the front end's screens that came after they were laid out, leaving the
rest as it is: the main menu's settings panel (/Canvas/settingsPanel in scenes/MainMenu.json),
the menu's caption line, and what the platform's back action presses in the menu and the level
selection (BackPress on a panel's close control, on the menu's quit button and on the level
selection's back button).

The settings panel holds the sound and music toggles (their buttons taken over as they stand),
the captions toggle and DONE. Run: python3 scripts/make_front_end_parts.py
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
# What back presses while it shows: of several shown, the one drawn on top.
MENU_BACK = ["/Canvas/btnExit", "/Canvas/settingsPanel/Panel/btnBack",
             "/Canvas/ShopPanel/Panel/btnClose", "/Canvas/ExitPanel/Panel/btnStay",
             "/Canvas/InternetNotConnected/Panel/btnOk", "/Canvas/ADSNotAvailable/Panel/btnOk",
             "/PreviewNeighborPanel/PreviewCanvas/btnBack"]
SELECTION_BACK = ["/Canvas/btnBack"]
PANEL_PATH = "/Canvas/settingsPanel"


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


def toggle(name, text, y, on, call, active=True):
    """A round toggle button in the look of the sound and music ones, its state beside it; the
    icon is the letters CC."""
    colour = AMBER if on else SLATE
    ink = ON_BRIGHT if on else PAPER
    return node(name, [rect((120, y), (92, 92)), image(colour, sprite="button_round"),
                       click([(PANEL_PATH, call)])], [
        label("Icon", text, (0, 3), (80, 50), font=30, colour=ink),
        label("State", "ON" if on else "OFF", (90, 0), (80, 40), font=24,
              colour=AMBER if on else MUTED),
    ], active=active)


def settings_panel(old):
    parts = {c["name"]: c for c in old["children"][0]["children"]}
    rows = [115, 25, -65]
    inner = [
        label("Heading", "Settings", (0, 190), (560, 60), font=TITLE),
        moved(parts["SoundLabel"], rows[0]), moved(parts["soundOnButton"], rows[0]),
        moved(parts["soundOffButton"], rows[0]),
        moved(parts["MusicLabel"], rows[1]), moved(parts["musicOnButton"], rows[1]),
        moved(parts["musicOffButton"], rows[1]),
        row_label("CaptionsLabel", "Captions", rows[2]),
        toggle("captionsOnButton", "CC", rows[2], True, "PlayerSettings.CaptionsOnButton"),
        toggle("captionsOffButton", "CC", rows[2], False, "PlayerSettings.CaptionsOffButton",
               active=False),
        moved(parts["btnBack"], -185),
    ]
    panel = copy.deepcopy(old["children"][0])
    panel["components"][0]["fields"]["sizeDelta"] = [640, 500, 0]
    panel["children"] = inner
    comps = [c for c in old["components"] if c["class"] not in ("PlayerSettings", "StartHidden")]
    comps.append({"class": "PlayerSettings", "fields": {
        "captionsOnButton": PANEL_PATH + "/Panel/captionsOnButton",
        "captionsOffButton": PANEL_PATH + "/Panel/captionsOffButton"}})
    comps.append({"class": "StartHidden"})  # last: the panel hides once the others applied
    new = copy.deepcopy(old)
    new["components"] = comps
    new["children"] = [panel]
    return new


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
    for i, c in enumerate(canvas["children"]):
        if c["name"] == "settingsPanel":
            canvas["children"][i] = settings_panel(c)
    # The menu's caption line, and the caption of its music (shown whenever the music starts).
    objects[:] = [o for o in objects if o["name"] not in ("Captions", "MusicCaption")]
    # Bottom left: the menu's row of round buttons holds the bottom right.
    objects.append({"prefab": "Captions", "name": "Captions", "overrides": [
        {"path": "Strip", "components": {"RectTransform": {
            "anchorMin": [0, 0, 0], "anchorMax": [0, 0, 0], "pivot": [0, 0, 0],
            "anchoredPosition": [40, 40, 0], "sizeDelta": [520, 54, 0]}}}]})
    objects.append(caption("MusicCaption", "[Soft music plays]", seconds=3.0, sound="/Music"))
    back_presses(objects, MENU_BACK)
    write_scene(MENU, menu)
    with open(SELECTION) as f:
        selection = json.load(f)
    back_presses(selection["objects"], SELECTION_BACK)
    write_scene(SELECTION, selection)


if __name__ == "__main__":
    main()
