#!/usr/bin/env python3
"""Writes the level screen: scenes/GamePlay.json and the 25 level roots scenes/levels/LevelNN.json.

The level screen holds the house (/House), the player (/Player), the neighbour (/Enemy), the 25
level roots under /Levels, the level-screen managers and the HUD canvas. Objects of GamePlay.json
this script does not make (added by hand by others) are kept where they are.

The UI is laid out on a 1280x720 reference canvas that matches width and height half and half,
so on a wide phone it is about 1430x640 units and on a 4:3 tablet about 1110x830: everything is
anchored to the corner or edge it belongs to and fits inside 1100x640.

Run: python3 scripts/make_level_screen.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SCENES = os.path.join(ROOT, "scenes")
LEVELS = 25

# ---------------------------------------------------------------------------------------------
# The style of every panel of the game (docs/ARCHITECTURE.md, "The level screen").

INK = [0.10, 0.14, 0.20, 0.94]        # panel ground: deep night blue
INK_SOFT = [0.16, 0.22, 0.30, 0.96]   # cards inside panels, secondary buttons
AMBER = [0.96, 0.66, 0.22, 1]         # primary buttons, accents
AMBER_DARK = [0.62, 0.38, 0.10, 1]    # the edge under an amber button
SLATE = [0.30, 0.38, 0.48, 1]         # secondary buttons
SLATE_DARK = [0.17, 0.22, 0.29, 1]
RED = [0.80, 0.27, 0.22, 1]           # the loss
GREEN = [0.36, 0.70, 0.38, 1]         # the win
PAPER = [0.97, 0.95, 0.89, 1]         # text on dark
DARK_TEXT = [0.12, 0.10, 0.08, 1]     # text on amber
CONTROL = [0.05, 0.07, 0.10, 0.42]    # thumb controls: see-through dark
CONTROL_EDGE = [1, 1, 1, 0.55]
DIM = [0, 0, 0, 0.55]

TITLE, BODY, LABEL, SMALL = 44, 28, 30, 24


def rect(pos, size, anchor=(0.5, 0.5), pivot=None, stretch=None):
    """A RectTransform: anchored at `anchor` (or stretched between two anchors)."""
    if stretch:
        lo, hi = stretch
        return {"class": "RectTransform", "fields": {
            "anchorMin": [lo[0], lo[1], 0], "anchorMax": [hi[0], hi[1], 0],
            "anchoredPosition": [pos[0], pos[1], 0], "sizeDelta": [size[0], size[1], 0]}}
    pivot = pivot or anchor
    return {"class": "RectTransform", "fields": {
        "anchorMin": [anchor[0], anchor[1], 0], "anchorMax": [anchor[0], anchor[1], 0],
        "pivot": [pivot[0], pivot[1], 0], "anchoredPosition": [pos[0], pos[1], 0],
        "sizeDelta": [size[0], size[1], 0]}}


FULL = rect((0, 0), (0, 0), stretch=((0, 0), (1, 1)))


def image(colour, raycast=True):
    fields = {"colour": colour}
    if not raycast:
        fields["raycastTarget"] = False
    return {"class": "UiImage", "fields": fields}


def text_comp(text, size=BODY, align="MiddleCenter", colour=PAPER):
    return {"class": "UiText", "fields": {"text": text, "fontSize": size, "alignment": align,
                                          "colour": colour}}


def node(name, components=(), children=(), active=True, tag=None, transform=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if transform:
        o["transform"] = transform
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def label(name, text, pos, size, anchor=(0.5, 0.5), pivot=None, font=BODY, align="MiddleCenter",
          colour=PAPER, active=True):
    return node(name, [rect(pos, size, anchor, pivot), text_comp(text, font, align, colour)],
                active=active)


def calls(*pairs):
    out = []
    for p in pairs:
        entry = {"target": p[0], "call": p[1]}
        if len(p) > 2:
            entry["arg"] = p[2]
        out.append(entry)
    return out


def button(name, caption, pos, size, anchor=(0.5, 0.5), pivot=None, on_click=(), style="primary",
           active=True, extra=(), font=LABEL):
    """A flat button with a darker edge along its bottom and a centred caption."""
    fill, edge, ink = {"primary": (AMBER, AMBER_DARK, DARK_TEXT),
                       "secondary": (SLATE, SLATE_DARK, PAPER),
                       "danger": (RED, [0.5, 0.15, 0.12, 1], PAPER),
                       "control": (CONTROL, CONTROL_EDGE, PAPER)}[style]
    comps = [rect(pos, size, anchor, pivot), image(fill)]
    comps.append({"class": "UiButton", "fields": {"onClick": calls(*on_click)}})
    comps.extend(extra)
    # The edge hugs the bottom: anchored to the bottom edge, 6 units high.
    edge_rect = {"class": "RectTransform", "fields": {
        "anchorMin": [0, 0, 0], "anchorMax": [1, 0, 0], "pivot": [0.5, 0, 0],
        "anchoredPosition": [0, 0, 0], "sizeDelta": [0, 6, 0]}}
    children = [node("Edge", [edge_rect, image(edge, raycast=False)]),
                node("Caption", [FULL, text_comp(caption, font, "MiddleCenter", ink)])]
    return node(name, comps, children, active=active)


def touch(name, caption, key, pos, active=True, is_button=False, on_click=()):
    """A round-feeling thumb control of 112 units that holds a touch-control key."""
    extra = []
    if key:
        fields = {"key": key}
        if is_button:
            fields["isButton"] = True
        extra.append({"class": "TouchButton", "fields": fields})
    return button(name, caption, pos, (112, 112), anchor=(1, 0), pivot=(1, 0), style="control",
                  active=active, extra=extra, on_click=on_click, font=SMALL)


def card(name, size, children, pos=(0, 0), colour=INK, active=True, components=()):
    return node(name, [rect(pos, size), image(colour)] + list(components), children,
                active=active)


# ---------------------------------------------------------------------------------------------
# Texts of the game.

MISSIONS = [
    "Sneak in, pull the fire alarm to get the neighbour out of the way, then find the white "
    "key and open the locked back door.",
    "Find the water gun, soak the neighbour, then slip out through a plain door.",
    "Hit the neighbour with a thrown water bottle, then take the napkin.",
    "Take the map and follow it to the way out.",
    "The house is dark: find the torch and two batteries, then reach the exit.",
    "Pour oil on the floor with the oil pump, hide, and take the apple.",
    "Throw a bottle at the neighbour and run while the ground shakes.",
    "Follow the checkpoints and grab an apple or a cola.",
    "Hit the neighbour twice with plates and run out of the main door.",
    "Look into the store room and find the children.",
    "Reach the glowing area and type the computer's password.",
    "Open the letter locker, then find the torch and the batteries.",
    "Catch the neighbour in a bubble and reach the exit.",
    "Take the medicine to the glowing area, then get out.",
    "Hit the neighbour and escape through the main door.",
    "Follow the flags and the checkpoints, then take an apple or a cola.",
    "Switch off the television, take the frying pan and hit the neighbour.",
    "Oil the floor, hide, and follow the checkpoints out.",
    "Take the powder, walk through the powder cloud and follow the checkpoints.",
    "Catch the neighbour in a bubble again and reach the exit.",
    "Follow the checkpoints and take an apple or a cola.",
    "Follow the checkpoints one last time and take an apple or a cola.",
    "Pull the fire alarm, open the lower door and get the children out.",
    "Open the letter locker with the frying pan, then find your way in the dark.",
    "Lead the two children to the finishing areas to say goodbye.",
]

DIALOG1 = ("Psst! The neighbour is home. Follow the glowing footprints to the fire alarm in the "
           "hall and pull it. That will keep him busy.")
DIALOG3 = ("He fell for it! The back door is locked, but the white key is in the store room. "
           "Grab it and get out. Keep your distance: he only notices you up close now.")

# ---------------------------------------------------------------------------------------------
# The house's places (read from the house prefab so the spawns follow it).


def house_paths():
    """Every object path inside the house prefab, relative to its root."""
    path = os.path.join(SCENES, "prefabs", "NeighbourHouse.json")
    if not os.path.exists(path):
        return None
    with open(path) as f:
        root = json.load(f)["object"]
    found = set()

    def walk(o, prefix):
        for c in o.get("children", []):
            p = prefix + "/" + c["name"]
            found.add(p)
            walk(c, p)
    walk(root, "")
    return found


# ---------------------------------------------------------------------------------------------
# Shapes.


def shape(name, kind, pos, size=None, colour=(1, 1, 1, 1), rot=None, unlit=False, radius=None,
          height=None, extra=(), children=(), active=True, tag=None):
    fields = {"shape": kind, "colour": list(colour)}
    if size is not None:
        fields["size"] = list(size)
    if radius is not None:
        fields["radius"] = radius
    if height is not None:
        fields["height"] = height
    if unlit:
        fields["receivesLight"] = False
    t = {"position": list(pos)}
    if rot:
        t["rotation"] = list(rot)
    return node(name, [{"class": "MeshRenderer", "fields": fields}] + list(extra), children,
                active=active, tag=tag, transform=t)


GLOW = [0.45, 1.0, 0.55, 1.0]       # footprints: a soft green that reads on wood and tiles
GLOW_AREA = [1.0, 0.82, 0.35, 0.55]  # glowing areas: warm gold


def footprints(name, points, active=False):
    """A trail of glowing footprints along the polyline `points` (x, z), left and right in turn."""
    prints = []
    step = 0.36
    n = 0
    for (x0, z0), (x1, z1) in zip(points, points[1:]):
        dx, dz = x1 - x0, z1 - z0
        length = math.hypot(dx, dz)
        yaw = math.degrees(math.atan2(dx, dz))
        count = max(1, int(length / step))
        for i in range(count):
            t = (i + 0.5) / count
            side = 0.11 if n % 2 == 0 else -0.11
            # Perpendicular to the way (right of the walker is +x when facing +z).
            px = x0 + dx * t + side * (dz / length)
            pz = z0 + dz * t - side * (dx / length)
            prints.append(shape(f"Print{n + 1:02d}", "Box", (round(px, 3), 0.012, round(pz, 3)),
                                (0.13, 0.01, 0.28), GLOW, rot=(0, round(yaw, 1), 0), unlit=True,
                                children=[shape("Toes", "Box", (0, 0, 0.18), (0.11, 0.01, 0.07),
                                                GLOW, unlit=True)]))
            n += 1
    return node(name, children=prints, active=active)


def neighbour_actor(name, keys):
    """The neighbour as the cutscenes show him: a big man in a green cardigan and brown trousers."""
    skin, cardigan, trousers, shoes = [0.93, 0.76, 0.62, 1], [0.30, 0.46, 0.32, 1], \
        [0.40, 0.30, 0.22, 1], [0.15, 0.12, 0.10, 1]
    parts = [
        shape("Head", "Sphere", (0, 1.72, 0), colour=skin, radius=0.16),
        shape("Moustache", "Box", (0, 1.66, 0.15), (0.16, 0.035, 0.03), [0.32, 0.22, 0.16, 1]),
        shape("Nose", "Sphere", (0, 1.71, 0.16), colour=[0.90, 0.64, 0.52, 1], radius=0.035),
        shape("Body", "Capsule", (0, 1.22, 0), colour=cardigan, radius=0.26, height=0.8),
        shape("ArmLeft", "Capsule", (-0.34, 1.18, 0), colour=cardigan, radius=0.08, height=0.68),
        shape("ArmRight", "Capsule", (0.34, 1.18, 0), colour=cardigan, radius=0.08, height=0.68),
        shape("LegLeft", "Capsule", (-0.12, 0.42, 0), colour=trousers, radius=0.1, height=0.84),
        shape("LegRight", "Capsule", (0.12, 0.42, 0), colour=trousers, radius=0.1, height=0.84),
        shape("ShoeLeft", "Box", (-0.12, 0.05, 0.05), (0.13, 0.1, 0.28), shoes),
        shape("ShoeRight", "Box", (0.12, 0.05, 0.05), (0.13, 0.1, 0.28), shoes),
    ]
    track = {"class": "AnimationTrack", "fields": {"keys": keys, "local": False}}
    return node(name, [track], parts, transform={"position": keys[0]["position"],
                                                  "rotation": keys[0]["rotation"]})


def key(t, pos, rot):
    return {"time": t, "position": list(pos), "rotation": list(rot)}


def camera(name, keys, fov=62):
    return node(name, [{"class": "Camera", "fields": {"priority": 10, "fieldOfView": fov}},
                       {"class": "AnimationTrack", "fields": {"keys": keys, "local": False}}],
                transform={"position": keys[0]["position"], "rotation": keys[0]["rotation"]})


def letterbox(caption):
    """Black bars above and below the picture while a cutscene plays, with a line of text."""
    return node("Letterbox", [{"class": "UiCanvas", "fields": {"match": 0.5, "sortOrder": 5}}], [
        node("Top", [rect((0, 0), (0, 72), anchor=(0, 1), stretch=((0, 1), (1, 1))),
                     image([0, 0, 0, 1], raycast=False)]),
        node("Bottom", [rect((0, 0), (0, 72), stretch=((0, 0), (1, 0))),
                        image([0, 0, 0, 1], raycast=False)],
             [node("Caption", [FULL, text_comp(caption, SMALL, "MiddleCenter", PAPER)])]),
    ])


def fix_bars(box):
    # Stretched bars keep their height: pivot on their own edge.
    top, bottom = box["children"]
    top["components"][0]["fields"].update({"pivot": [0.5, 1, 0], "anchoredPosition": [0, 0, 0]})
    bottom["components"][0]["fields"].update({"pivot": [0.5, 0, 0]})
    return box


def item(name, tag, pos, colour, rot=(0, 0, 0)):
    """A store key: the player's item prefab when there is one, else a key of our own shapes
    (bow, shaft and bit) with the collider the aim ray meets."""
    if os.path.exists(os.path.join(SCENES, "prefabs", "items", tag + ".json")):
        return {"prefab": "items/" + tag, "name": name,
                "transform": {"position": list(pos), "rotation": list(rot)}}
    parts = [
        shape("Bow", "Cylinder", (0, 0, -0.07), colour=colour, radius=0.045, height=0.015),
        shape("Shaft", "Box", (0, 0, 0.02), (0.018, 0.012, 0.14), colour),
        shape("Bit", "Box", (0.022, 0, 0.075), (0.03, 0.012, 0.03), colour),
    ]
    return node(name, [
        {"class": "BoxCollider", "fields": {"size": [0.12, 0.05, 0.26]}},
        {"class": "OutlineHighlight", "enabled": False},
    ], parts, tag=tag, transform={"position": list(pos), "rotation": list(rot)})


# ---------------------------------------------------------------------------------------------
# Level 1's root.

HALL_X = 12.0


def level01():
    fire_trail = footprints("fireAlarm_FootStep", [(12.0, 1.6), (11.9, 4.0), (11.2, 6.2)])
    escape_trail = footprints("escape_FootStep", [(11.3, 7.0), (11.3, 11.6), (10.4, 12.6),
                                                  (8.7, 12.9)])
    # Which HUD a cutscene hides is set where the level root is placed (the screen's objects).
    hide_hud = {"class": "ActiveSwitch"}
    # Opening: from the front garden through the open main door into the hall, while the
    # neighbour comes down the stairs and goes off to his kitchen.
    cam1 = camera("CutsceneCamera", [
        key(0, (12.0, 6.5, -15.0), (15, 0, 0)),
        key(3.0, (12.0, 2.2, -3.0), (6, 0, 0)),
        key(4.5, (12.0, 1.7, 0.6), (3, 0, 0)),
        key(6.5, (12.0, 1.7, 2.6), (3, -10, 0)),
        key(8.0, (11.8, 1.7, 3.0), (5, -25, 0)),
    ])
    actor1 = neighbour_actor("NeighbourActor", [
        key(0, (13.15, 3.0, 10.6), (0, 180, 0)),
        key(2.5, (13.15, 3.0, 10.0), (0, 180, 0)),
        key(5.0, (13.15, 0.15, 5.2), (0, 180, 0)),
        key(5.8, (13.15, 0, 4.2), (0, 160, 0)),
        key(7.0, (13.6, 0, 2.8), (0, 90, 0)),
        key(8.0, (13.7, 0, 2.7), (0, 90, 0)),
    ])
    cutscene1 = node("Cutscene1", [hide_hud], [cam1, actor1,
                                               fix_bars(letterbox("Next door lives a very grumpy man..."))],
                     active=False)
    # Cutscene 2: the alarm rings; the neighbour storms out of the kitchen to the alarm, stares
    # at it, and stomps back up the stairs (EnemyTransFormPosition is on the landing).
    cam2 = camera("CutsceneCamera", [
        key(0, (12.6, 1.9, 1.2), (8, -20, 0)),
        key(6.0, (12.3, 1.9, 2.0), (10, -28, 0)),
    ])
    actor2 = neighbour_actor("NeighbourActor", [
        key(0, (13.7, 0, 2.7), (0, -90, 0)),
        key(1.4, (11.8, 0, 5.4), (0, -40, 0)),
        key(2.2, (11.1, 0, 6.3), (0, -90, 0)),
        key(3.2, (11.1, 0, 6.3), (0, -60, 0)),
        key(3.8, (11.1, 0, 6.3), (0, -110, 0)),
        key(4.6, (13.15, 0, 4.6), (0, 0, 0)),
        key(6.0, (13.15, 1.6, 7.4), (0, 0, 0)),
    ])
    cutscene2 = node("Cutscene2", [hide_hud], [cam2, actor2,
                                               fix_bars(letterbox("RIIING! Who is playing with my alarm?!"))],
                     active=False)
    exit_glow = node("LevelCompleteMagicEuraParticle", [
        {"class": "ParticleSystem", "fields": {"emissionRate": 18, "startSpeed": 0.6,
                                               "startLifetime": 1.6, "startSize": 0.07,
                                               "gravityModifier": -0.05, "coneAngle": 40,
                                               "maxParticles": 60, "seed": 11}},
    ], [
        shape("LevelCompleteMagicEura", "Cylinder", (0, 0.01, 0), colour=GLOW_AREA, radius=0.7,
              height=0.02, unlit=True),
        node("Glow", [{"class": "Light", "fields": {"type": "Point", "color": [1.0, 0.8, 0.4, 1],
                                                    "intensity": 0.9, "range": 3.0}}],
             transform={"position": [0, 0.8, 0]}),
    ], active=False, transform={"position": [11.2, 0, 15.3], "rotation": [-90, 0, 0]})

    dialogs = node("Dialogs", [
        {"class": "UiCanvas", "fields": {"match": 0.5, "sortOrder": 20}},
        {"class": "dialoges", "fields": {"Dialouge1": "Dialogs/Dialouge1",
                                         "Dialouge3": "Dialogs/Dialouge3"}},
    ], [dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff"),
                                          ("", "Level1_Cutscene1.Dialog1Close")],
                   view=((11.9, 1.75, 3.4), (14, -24, 0))),
        dialog_box("Dialouge3", DIALOG3, [("Dialogs", "dialoges.Dialogesoff")])])

    props = node("Props", children=[
        # The crate in the store room the white key lies on.
        shape("Crate", "Box", (8.0, 0.35, 12.9), (0.7, 0.7, 0.7), [0.62, 0.45, 0.26, 1],
              extra=[{"class": "BoxCollider", "fields": {"size": [0.7, 0.7, 0.7]}}],
              children=[shape("Lid", "Box", (0, 0.36, 0), (0.74, 0.03, 0.74),
                              [0.50, 0.35, 0.20, 1])]),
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
                        radius=0.015, unlit=True)]),
        shape("Mount", "Box", (0, 3.05, 0.35), (0.06, 0.2, 0.06), [0.6, 0.6, 0.6, 1]),
        node("Rays", [
            {"class": "MeshRenderer", "fields": {"shape": "Box", "size": [1.4, 1.3, 1.7],
                                                 "colour": [1, 0.15, 0.1, 0.16],
                                                 "receivesLight": False}},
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
        "Cutscene1Offtime": 8,
        "Cutscene2Offtime": 6,
    }}
    return {"object": node("Level01", [script], [
        dialogs, cutscene1, cutscene2,
        node("EnemyTransFormPosition", transform={"position": [13.15, 3.0, 11.2],
                                                  "rotation": [0, 0, 0]}),
        playerthings, fire_trail, escape_trail, exit_glow, props, security,
        node("Places", children=[
            node("StoreRoomDoorFront", transform={"position": [11.0, 0, 12.6],
                                                  "rotation": [0, -90, 0]}),
            node("CrateFront", transform={"position": [8.9, 0, 12.9], "rotation": [0, -90, 0]}),
            node("BackDoorFront", transform={"position": [11.2, 0, 14.8],
                                             "rotation": [0, 0, 0]})]),
        item("HintKey", "StoreKeyWhite", (8.0, 0.715, 12.9), [0.96, 0.96, 0.92, 1], (0, 30, 0)),
        item("StoreKeyRed", "StoreKeyRed", (10.4, 0.905, 1.1), [0.85, 0.15, 0.12, 1], (0, -60, 0)),
    ])}


def dialog_box(name, text, close_calls, view=None):
    """A dialog: a card to the left of the thumb controls, its text, and a close button. With
    `view` (position, rotation) it brings its own camera: the picture behind a dialog that shows
    while the player is out of play."""
    extra = []
    if view:
        extra.append(node("View", [{"class": "Camera", "fields": {"priority": 5,
                                                                  "fieldOfView": 62}}],
                          transform={"position": list(view[0]), "rotation": list(view[1])}))
    return node(name, [rect((-70, -80), (620, 220)), image(INK)], extra + [
        node("Accent", [{"class": "RectTransform", "fields": {
            "anchorMin": [0, 1, 0], "anchorMax": [1, 1, 0], "pivot": [0.5, 1, 0],
            "anchoredPosition": [0, 0, 0], "sizeDelta": [0, 8, 0]}}, image(AMBER, raycast=False)]),
        label("Text", text, (0, 24), (570, 150), font=BODY),
        button("btnClose", "OK", (-20, 16), (150, 64), anchor=(1, 0), pivot=(1, 0),
               on_click=close_calls),
    ], active=False)


def empty_level(n):
    return {"object": node(f"Level{n:02d}")}


# ---------------------------------------------------------------------------------------------
# The level screen.


def hud():
    """The canvas of the level screen."""
    gm = "/GameManager"
    controls = node("playerControls", [FULL], [
        touch("btnJump", "Jump", "Space", (-24, 24)),
        touch("btnRun", "Run", "LeftShift", (-152, 24)),
        touch("PickUpButton", "Take", "F", (-24, 152), active=False),
        touch("ThrowButton", "Throw", "T", (-152, 152), active=False),
        touch("FireButton", "Fire", "Fire1", (-24, 280), active=False, is_button=True),
        touch("DrawlBtn", "Drawer", None, (-152, 280), active=False,
              on_click=[("/Player", "PlayerInteractions.DrawlBtnFunc")]
              if os.path.exists(os.path.join(ROOT, "player", "PlayerInteractions.cpp")) else []),
    ])
    gameplay = node("pnGamePlay", [FULL], [
        node("CoinsChip", [rect((-16, -16), (196, 64), anchor=(1, 1)), image(INK, raycast=False)]),
        label("Coins", "0", (-36, -18), (170, 60), anchor=(1, 1), font=36, align="MiddleRight",
              colour=AMBER),
        button("btnPause", "II", (16, -16), (96, 96), anchor=(0, 1),
               on_click=[(gm, "GameManager.btn_pause")], style="secondary"),
        button("HintBtn", "?", (124, -16), (96, 96), anchor=(0, 1), font=44,
               on_click=[("/Canvas/HintPanel", "ActiveSwitch.Show")]),
        button("btnMission", "Goal", (232, -16), (96, 96), anchor=(0, 1), style="secondary",
               font=SMALL, on_click=[("/MissionUI", "MissionUI.btnOpenBriefing")]),
        button("btnSkip", "Skip level", (-24, -92), (180, 64), anchor=(1, 1), style="secondary",
               font=SMALL, on_click=[(gm, "GameManager.LevelSkip")]),
        node("AimDot", [rect((0, 0), (20, 20)), image([0, 0, 0, 0.4], raycast=False)],
             [node("Dot", [rect((0, 0), (10, 10)), image([1, 1, 1, 0.95], raycast=False)])]),
        controls,
    ])

    # Messages show just under the aim dot, clear of the mission panel and the top row.
    def message(name, text):
        return node(name, [rect((0, -110), (600, 80)), image(INK)],
                    [label("Text", text, (0, 0), (560, 70), font=BODY)], active=False)

    mission = node("panelMission", [rect((0, -120), (620, 150), anchor=(0.5, 1), pivot=(0.5, 1)),
                                    image(INK)], [
        label("Title", "Mission", (24, -12), (300, 44), anchor=(0, 1), pivot=(0, 1), font=32,
              align="MiddleLeft", colour=AMBER),
        node("txtMission", [rect((24, 12), (440, 80), anchor=(0, 0), pivot=(0, 0)),
                            text_comp("", SMALL, "UpperLeft", PAPER)]),
        button("btnCloseBriefing", "OK", (-20, 16), (120, 64), anchor=(1, 0), pivot=(1, 0),
               on_click=[("/MissionUI", "MissionUI.btnCloseBriefing")]),
    ], active=False)

    hint_pictures = [key_hint_picture()] + [
        node(n, [rect((0, 0), (300, 200)), image(INK_SOFT)],
             [label("Text", "", (0, 0), (280, 180), font=SMALL)], active=False)
        for n in ("WaterGunHintImage", "WaterBottleHintImage", "NapkinHintImage",
                  "SavePointHintImage", "TorchHintImage", "CellsHintImage", "AppleHintImage",
                  "OilPumpHintImage", "FridgeHintImage", "PlateHintImage")]
    pages = [node(f"Level{n:02d}Page", [rect((0, -60), (600, 56), anchor=(0.5, 1),
                                             pivot=(0.5, 1)),
                                        text_comp(t, SMALL, "MiddleCenter", PAPER)], active=False)
             for n, t in [(1, "Stuck? Watch a short video and we show you where the key is.")]]
    hint_panel = node("HintPanel", [rect((-80, -20), (640, 440)), image(INK),
                                    {"class": "HintPanelManager", "fields": {
                                        "Hints": [{"LevelHint": ["/Canvas/HintPanel/Level01Page"]}]
                                        + [{"LevelHint": []} for _ in range(LEVELS - 1)]}},
                                    {"class": "ActiveSwitch"}], [
        label("Title", "Hint", (24, -12), (300, 44), anchor=(0, 1), pivot=(0, 1), font=32,
              align="MiddleLeft", colour=AMBER),
        *pages,
        node("Pictures", [rect((0, -10), (320, 210))], hint_pictures),
        button("btnWatchKeyHint", "Show me", (20, 16), (200, 64), anchor=(0, 0), pivot=(0, 0),
               on_click=[("/HintsManager", "HintsManager.HintRewardedAd", 2)]),
        button("btnClose", "Close", (-20, 16), (150, 64), anchor=(1, 0), pivot=(1, 0),
               style="secondary", on_click=[("/Canvas/HintPanel", "ActiveSwitch.Hide")]),
    ])

    def panel(name, title, colour, buttons, banner=None, extra_children=()):
        comps = [FULL, image(DIM)]
        if banner:
            comps.append({"class": "BannerHandler", "fields": banner})
        return node(name, comps, [
            card("Card", (520, 430), [
                node("Accent", [{"class": "RectTransform", "fields": {
                    "anchorMin": [0, 1, 0], "anchorMax": [1, 1, 0], "pivot": [0.5, 1, 0],
                    "anchoredPosition": [0, 0, 0], "sizeDelta": [0, 10, 0]}},
                    image(colour, raycast=False)]),
                label("Title", title, (0, -28), (480, 60), anchor=(0.5, 1), pivot=(0.5, 1),
                      font=TITLE, colour=colour),
            ]),
            *extra_children,
            *buttons,
        ], active=False)

    def stacked(names_calls, start_y=40):
        out = []
        for i, (n, caption, call, style) in enumerate(names_calls):
            out.append(button(n, caption, (0, start_y - i * 84), (300, 68),
                              on_click=[(gm, call)], style=style))
        return out

    pause = panel("pnPause", "Paused", AMBER, stacked([
        ("btnResume", "Resume", "GameManager.btn_resume", "primary"),
        ("btnReplay", "Replay", "GameManager.btn_Replay", "secondary"),
        ("btnHome", "Main menu", "GameManager.btn_MainMenu", "secondary"),
        ("btnSkip", "Skip level", "GameManager.LevelSkip", "secondary")], start_y=80),
        banner={"BannerBox": True, "bannerBoxPos": 4})
    win = panel("pnLevelComplete", "You got out!", GREEN, stacked([
        ("NextBtn", "Next level", "GameManager.btn_Next", "primary"),
        ("btnReplay", "Replay", "GameManager.btn_Replay", "secondary"),
        ("btnHome", "Main menu", "GameManager.btn_MainMenu", "secondary")], start_y=0),
        banner={"bannerBottomCentre": True},
        extra_children=[
            label("levelComp", "Level complete. Coins earned!", (0, 98), (480, 40), font=SMALL),
            label("GameComp", "You beat every level. Well done!", (0, 98), (480, 40),
                  font=SMALL, active=False)])
    lose = panel("pnGameOver", "Caught!", RED, stacked([
        ("btnSkip", "Skip level", "GameManager.LevelSkip", "primary"),
        ("btnReplay", "Try again", "GameManager.btn_Replay", "secondary"),
        ("btnHome", "Main menu", "GameManager.btn_MainMenu", "secondary")], start_y=0),
        banner={"bannerBottomCentre": True},
        extra_children=[label("Text", "The neighbour got you.", (0, 98), (480, 40), font=SMALL)])

    def notice(name, title, text):
        return node(name, [FULL, image(DIM)], [
            card("Card", (520, 300), [
                label("Title", title, (0, -24), (480, 52), anchor=(0.5, 1), pivot=(0.5, 1),
                      font=36, colour=AMBER),
                label("Text", text, (0, 10), (460, 90), font=SMALL)]),
            button("btnClose", "OK", (0, -90), (200, 64),
                   on_click=[(gm, "GameManager.AdsNotAvai")]),
        ], active=False)

    loading = node("loading", [FULL, image([0.05, 0.07, 0.10, 1])],
                   [label("Text", "Loading...", (0, 0), (400, 60), font=36)], active=False)
    missed = node("YouMissedPan", [rect((0, -110), (600, 80)), image(INK)],
                  [label("Text", "You missed!", (0, 0), (560, 70), font=32, colour=RED)],
                  active=False)
    return node("Canvas", [{"class": "UiCanvas", "fields": {"referenceWidth": 1280,
                                                            "referenceHeight": 720,
                                                            "match": 0.5}}], [
        gameplay,
        message("WrongKeyMsg", "That key does not fit. Find the white key."),
        message("PickKeyMsg", "Locked. You need a key for this door."),
        missed, mission, hint_panel, pause, win, lose,
        notice("InternetNotAvailable", "No internet", "Connect to the internet to skip a level."),
        notice("AdsNotAvailable", "No video yet", "Try again in a moment."),
        loading,
    ])


def key_hint_picture():
    """The key hint: the hall and the store room seen from above, the crate and the white key."""
    wall = [0.80, 0.76, 0.66, 1]

    def box(name, pos, size, colour):
        return node(name, [rect(pos, size), image(colour, raycast=False)])
    return node("KeyHintImage", [rect((0, 0), (320, 210)), image([0.20, 0.26, 0.34, 1])], [
        box("Hall", (60, 0), (90, 190), [0.33, 0.40, 0.36, 1]),
        box("StoreRoom", (-60, 40), (130, 110), [0.42, 0.36, 0.28, 1]),
        box("WallBetween", (14, 40), (6, 110), wall),
        box("DoorGap", (14, 30), (8, 30), [0.42, 0.36, 0.28, 1]),
        box("Crate", (-70, 55), (34, 34), [0.62, 0.45, 0.26, 1]),
        box("KeyBowTop", (-70, 64), (16, 4), PAPER),
        box("KeyBowBottom", (-70, 52), (16, 4), PAPER),
        box("KeyBowLeft", (-76, 58), (4, 16), PAPER),
        box("KeyBowRight", (-64, 58), (4, 16), PAPER),
        box("KeyShaft", (-54, 58), (22, 4), PAPER),
        box("KeyBit", (-46, 53), (4, 8), PAPER),
        box("Arrow", (-10, 30), (40, 6), AMBER),
        box("ArrowHead", (-30, 30), (10, 14), AMBER),
        box("YouAreHere", (60, -70), (14, 14), GREEN),
        label("Caption", "The white key is on the crate in the store room.", (0, -84),
              (300, 40), font=18),
    ], active=False)


def game_play(existing):
    paths = house_paths()
    has_house = paths is not None

    def spawn(n):
        p = f"/Places/Spawn{n:02d}"
        return "/House" + p if has_house and p in paths else f"/Spawns/Spawn{n:02d}"
    needs_spawns = [n for n in range(1, LEVELS + 1) if spawn(n).startswith("/Spawns")]

    level_hints = [{"Hints": ["/Levels/Level01/HintKey"]}] + \
        [{"Hints": []} for _ in range(LEVELS - 1)]
    managers = [
        node("LevelManager", [{"class": "LevelManager", "fields": {
            "Levels": [f"/Levels/Level{n:02d}" for n in range(1, LEVELS + 1)],
            "Player": "/Player", "respawnPlayer": True,
            "playerSpawns": [spawn(n) for n in range(1, LEVELS + 1)],
            "testLevel": False, "testLevelNum": 1}}]),
        node("GameManager", [{"class": "GameManager", "fields": {
            "pnLevelComplete": "/Canvas/pnLevelComplete",
            "pnGamePlay": "/Canvas/pnGamePlay",
            "pnGameOver": "/Canvas/pnGameOver",
            "pnPause": "/Canvas/pnPause",
            "levelManager": "/LevelManager",
            "levelComp": "/Canvas/pnLevelComplete/levelComp",
            "GameComp": "/Canvas/pnLevelComplete/GameComp",
            "InternetNotAvailable": "/Canvas/InternetNotAvailable",
            "AdsNotAvailable": "/Canvas/AdsNotAvailable",
            "NextBtn": "/Canvas/pnLevelComplete/NextBtn",
            "playerControls": "/Canvas/pnGamePlay/playerControls",
            "loading": "/Canvas/loading"}}]),
        node("ScoreScript", [{"class": "ScoreScript",
                              "fields": {"textScore": "/Canvas/pnGamePlay/Coins"}}]),
        node("HintsManager", [{"class": "HintsManager", "fields": {
            "Levels": level_hints,
            "WrongKeyMsg": "/Canvas/WrongKeyMsg",
            "PickKeyMsg": "/Canvas/PickKeyMsg",
            "HintBtn": "/Canvas/pnGamePlay/HintBtn",
            "YouMissedPan": "/Canvas/YouMissedPan",
            "KeyHintImage": "/Canvas/HintPanel/Pictures/KeyHintImage",
            **{n: f"/Canvas/HintPanel/Pictures/{n}" for n in (
                "WaterGunHintImage", "WaterBottleHintImage", "NapkinHintImage",
                "SavePointHintImage", "TorchHintImage", "CellsHintImage", "AppleHintImage",
                "OilPumpHintImage", "FridgeHintImage", "PlateHintImage")}}}]),
        node("MissionUI", [{"class": "MissionUI", "fields": {
            "txtMission": "/Canvas/panelMission/txtMission",
            "panelMission": "/Canvas/panelMission",
            "missions": MISSIONS}}]),
    ]
    world = []
    if has_house:
        world.append({"prefab": "NeighbourHouse", "name": "House"})
    else:
        world.append(node("House", [{"class": "NavMeshSurface", "fields": {"kind": "Walkable"}}],
                          [{"prefab": "TestHouse", "name": "TestHouse"}]))
    player = {"prefab": "Player", "name": "Player"}
    if os.path.exists(os.path.join(ROOT, "player", "PlayerInteractions.cpp")):
        controls = "/Canvas/pnGamePlay/playerControls/"
        player["overrides"] = [{"components": {"PlayerInteractions": {
            "PickUpButton": controls + "PickUpButton", "ThrowButton": controls + "ThrowButton",
            "FireButton": controls + "FireButton", "DrawlBtn": controls + "DrawlBtn",
            "TVSound": "/House/Fixtures/TVSound"}}}]
    world.append(player)
    world.append(enemy_stand_in())
    if needs_spawns:
        world.append(node("Spawns", children=[
            node(f"Spawn{n:02d}", transform={"position": [12, 0, 1], "rotation": [0, 0, 0]})
            for n in needs_spawns]))
    house_refs = {
        "Player": "/Player", "Enemy": "/Enemy",
        "ClosedMainDoor": "/House/Doors/ClosedMainDoor",
        "StoreRoomDoor": "/House/Doors/StoreRoomDoor",
        "lockDoor": "/House/Doors/lockDoor",
        "panel": "/House/Fixtures/FireAlarm/panel",
        "panelParticle": "/House/Fixtures/FireAlarm/panelParticle",
    }
    levels = node("Levels", children=[
        {"prefab": f"Level{n:02d}", "name": f"Level{n:02d}", "active": False,
         **({"overrides": [{"components": {"Level1_Cutscene1": house_refs}}] + [
             {"path": c, "components": {"ActiveSwitch": {"hideWhileShown": [
                 "/Canvas/pnGamePlay/playerControls", "/Canvas/pnGamePlay/AimDot"]}}}
             for c in ("Cutscene1", "Cutscene2")]} if n == 1 else {})}
        for n in range(1, LEVELS + 1)])
    world.append(levels)
    mine = managers + world + [hud()]
    names = {o.get("name") for o in mine}
    kept = [o for o in existing if o.get("name") not in names and o.get("name") != "Spawns"]
    return {"objects": managers + world + kept + [hud()]}


def enemy_stand_in():
    """Until the neighbour's own prefab is in the scenes folder: the cutscene figure on an agent,
    with the neighbour's AI, its reach (a trigger sphere on a kinematic body), a caught view and
    a catch pose."""
    start = {"position": [19.0, 0, 7.5], "rotation": [0, 180, 0]}
    if os.path.exists(os.path.join(SCENES, "prefabs", "Neighbour.json")):
        return {"prefab": "Neighbour", "name": "Enemy", "transform": start}
    actor = neighbour_actor("Enemy", [key(0, start["position"], start["rotation"])])
    body = node("Body", children=actor["children"])
    # The catch: the same man reaching forward with both arms.
    grab = json.loads(json.dumps(actor["children"]))
    for part in grab:
        if part["name"].startswith("Arm"):
            x = part["transform"]["position"][0]
            part["transform"] = {"position": [x, 1.42, 0.3], "rotation": [-80, 0, 0]}
    caught = node("CaughtAnim", children=grab, active=False)
    attack_camera = node("AttackCamera", [{"class": "Camera", "fields": {"priority": 20,
                                                                         "fieldOfView": 60}}],
                         transform={"position": [0, 1.7, 1.4], "rotation": [10, 180, 0]},
                         active=False)
    return node("Enemy", [
        {"class": "Animator"},
        {"class": "NavMeshAgent", "fields": {"radius": 0.3, "height": 1.8}},
        {"class": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        {"class": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.8,
                                               "center": [0, 0.9, 0]}},
        {"class": "NeighbourAi", "fields": {"CaughtAnim": "/Enemy/CaughtAnim",
                                            "MainMesh": ["/Enemy/Body"],
                                            "AttackCamera": "/Enemy/AttackCamera",
                                            "EnemyNewDestination":
                                                "/House/Places/EnemyNewDestination"}},
    ], [body, caught, attack_camera], tag="Enemy", transform=start)


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    gp = os.path.join(SCENES, "GamePlay.json")
    existing = []
    if os.path.exists(gp):
        with open(gp) as f:
            existing = json.load(f)["objects"]
    os.makedirs(os.path.join(SCENES, "levels"), exist_ok=True)
    write(os.path.join(SCENES, "levels", "Level01.json"), level01())
    for n in range(2, LEVELS + 1):
        write(os.path.join(SCENES, "levels", f"Level{n:02d}.json"), empty_level(n))
    write(gp, game_play(existing))


if __name__ == "__main__":
    main()
