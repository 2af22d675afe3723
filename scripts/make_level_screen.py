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
# The look of the screens (docs/ARCHITECTURE.md): the front end's painted pictures
# (scenes/sprites/, painted by tools/sprite_art) tinted with its palette.

NAVY = [0.106, 0.137, 0.22, 1]        # cards inside panels
PANEL = [0.227, 0.298, 0.478, 1]      # the panel pictures' tint
DIM = [0.03, 0.045, 0.09, 0.78]       # behind a panel that takes the screen
AMBER = [1.0, 0.698, 0.247, 1]        # the main action; the win
TEAL = [0.247, 0.757, 0.788, 1]       # OK and other second actions
RED = [0.898, 0.282, 0.302, 1]        # the loss, danger
SLATE = [0.29, 0.353, 0.525, 1]       # round icon buttons
PAPER = [0.961, 0.933, 0.863, 1]      # text on dark (cream)
MUTED = [0.663, 0.706, 0.808, 1]      # body text and captions
ON_BRIGHT = [0.165, 0.102, 0.02, 1]   # text and icons on amber, teal or red
GREEN = [0.36, 0.70, 0.38, 1]         # "you are here" on the hint pictures
INK_SOFT = [0.16, 0.22, 0.30, 0.96]   # the hint pictures' ground
CONTROL = [0.05, 0.07, 0.10, 0.42]    # thumb controls: see-through dark

TITLE, BODY, LABEL, SMALL = 44, 26, 30, 22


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


def image(colour, raycast=True, sprite=None):
    fields = {"colour": colour}
    if sprite:
        fields["sprite"] = sprite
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


def click(on_click):
    return {"class": "UiButton", "fields": {"onClick": calls(*on_click)}}


def icon(name, sprite, pos, side, colour):
    return node(name, [rect(pos, (side, side)), image(colour, raycast=False, sprite=sprite)])


def wide_button(name, caption, pos, size, anchor=(0.5, 0.5), pivot=None, on_click=(),
                colour=AMBER, sprite_icon=None, active=True, font=None):
    """The front end's raised wide button: an icon at the left, the caption in capitals. The
    picture's face sits a little above its lip, so the content moves up with it."""
    w, h = size
    font = font or round(h * 0.36)
    lift = round(h * 0.036, 1)
    children = []
    if sprite_icon:
        children.append(icon("Icon", sprite_icon, (round(-0.33 * w, 1), lift), round(h * 0.5),
                             ON_BRIGHT))
        caption_rect = rect((round(0.078 * w, 1), lift), (round(0.78 * w, 1), round(0.7 * h, 1)))
    else:
        caption_rect = rect((0, lift), (round(0.875 * w, 1), round(0.7 * h, 1)))
    children.append(node("Caption", [caption_rect,
                                     text_comp(caption.upper(), font, "MiddleCenter", ON_BRIGHT)]))
    return node(name, [rect(pos, size, anchor, pivot), image(colour, sprite="button_wide"),
                       click(on_click)], children, active=active)


def round_button(name, sprite_icon, pos, side, anchor=(0.5, 0.5), pivot=None, on_click=(),
                 colour=SLATE, caption=None, ink=PAPER, active=True):
    """The front end's round icon button; in a row it carries its caption underneath."""
    children = [icon("Icon", sprite_icon, (0, round(side * 0.034, 1)), round(side * 0.52), ink)]
    if caption:
        children.append(label("Caption", caption, (0, -(side / 2 + 18)), (170, 30), font=20,
                              colour=MUTED))
    return node(name, [rect(pos, (side, side), anchor, pivot),
                       image(colour, sprite="button_round"), click(on_click)],
                children, active=active)


def touch(name, caption, key, pos, active=True, is_button=False, on_click=()):
    """A round see-through thumb control of 112 units that holds a touch-control key."""
    comps = [rect(pos, (112, 112), (1, 0), (1, 0)), image(CONTROL, sprite="button_round"),
             click(on_click)]
    if key:
        fields = {"key": key}
        if is_button:
            fields["isButton"] = True
        comps.append({"class": "TouchButton", "fields": fields})
    return node(name, comps, [node("Caption", [rect((0, 4), (104, 40)),
                                               text_comp(caption, SMALL, "MiddleCenter", PAPER)])],
                active=active)


def sheet(name, sprite, size, children, pos=(0, 0), active=True, components=(), anchor=(0.5, 0.5),
          pivot=None):
    """A panel picture in the panel tint."""
    return node(name, [rect(pos, size, anchor, pivot), image(PANEL, sprite=sprite)] +
                list(components), children, active=active)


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
    return node(name, [rect((-70, -80), (620, 220)), image(PANEL, sprite="panel_dialog")],
                extra + [
        label("Text", text, (-10, 38), (560, 124), font=BODY),
        wide_button("btnClose", "OK", (-24, 20), (160, 56), anchor=(1, 0), pivot=(1, 0),
                    on_click=close_calls, colour=TEAL),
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
    # The coins as the menu shows them: the coin on a pill, the count in cream.
    coins = node("CoinsChip", [rect((-16, -16), (240, 68), anchor=(1, 1)),
                               image(PANEL, raycast=False, sprite="pill")],
                 [icon("Coin", "coin", (-82, 0), 48, [1, 1, 1, 1])])
    gameplay = node("pnGamePlay", [FULL], [
        coins,
        label("Coins", "0", (-40, -20), (150, 60), anchor=(1, 1), font=32, align="MiddleLeft"),
        round_button("btnPause", "icon_pause", (16, -16), 96, anchor=(0, 1),
                     on_click=[(gm, "GameManager.btn_pause")]),
        round_button("HintBtn", "icon_hint", (124, -16), 96, anchor=(0, 1), colour=AMBER,
                     ink=ON_BRIGHT, on_click=[("/Canvas/HintPanel", "ActiveSwitch.Show")]),
        round_button("btnMission", "icon_flag", (232, -16), 96, anchor=(0, 1),
                     on_click=[("/MissionUI", "MissionUI.btnOpenBriefing")]),
        wide_button("btnSkip", "Skip", (-16, -96), (200, 62), anchor=(1, 1), colour=TEAL,
                    sprite_icon="icon_skip", on_click=[(gm, "GameManager.LevelSkip")]),
        node("AimDot", [rect((0, 0), (20, 20)), image([0, 0, 0, 0.4], raycast=False)],
             [node("Dot", [rect((0, 0), (10, 10)), image([1, 1, 1, 0.95], raycast=False)])]),
        controls,
    ])

    # Messages show just under the aim dot, clear of the mission panel and the top row.
    def message(name, text, colour=PAPER):
        return sheet(name, "panel_note", (600, 80), [
            label("Text", text, (0, 0), (560, 64), font=BODY, colour=colour)],
            pos=(0, -110), active=False)

    mission = sheet("panelMission", "panel_banner", (620, 150), [
        node("Flag", [rect((24, -14), (36, 36), anchor=(0, 1), pivot=(0, 1)),
                      image(AMBER, raycast=False, sprite="icon_flag")]),
        label("Title", "Mission", (68, -12), (300, 40), anchor=(0, 1), pivot=(0, 1), font=30,
              align="MiddleLeft"),
        node("txtMission", [rect((28, 16), (420, 80), anchor=(0, 0), pivot=(0, 0)),
                            text_comp("", SMALL, "UpperLeft", MUTED)]),
        wide_button("btnCloseBriefing", "OK", (-20, 18), (130, 56), anchor=(1, 0), pivot=(1, 0),
                    colour=TEAL, on_click=[("/MissionUI", "MissionUI.btnCloseBriefing")]),
    ], pos=(0, -120), anchor=(0.5, 1), pivot=(0.5, 1), active=False)

    hint_pictures = [key_hint_picture()] + [
        node(n, [rect((0, 0), (300, 200)), image(INK_SOFT)],
             [label("Text", "", (0, 0), (280, 180), font=SMALL)], active=False)
        for n in ("WaterGunHintImage", "WaterBottleHintImage", "NapkinHintImage",
                  "SavePointHintImage", "TorchHintImage", "CellsHintImage", "AppleHintImage",
                  "OilPumpHintImage", "FridgeHintImage", "PlateHintImage")]
    pages = [node(f"Level{n:02d}Page", [rect((0, -74), (560, 56), anchor=(0.5, 1),
                                             pivot=(0.5, 1)),
                                        text_comp(t, SMALL, "MiddleCenter", MUTED)], active=False)
             for n, t in [(1, "Stuck? Watch a short video and we show you where the key is.")]]
    hint_panel = sheet("HintPanel", "panel_hint", (640, 440), [
        label("Title", "Hint", (0, -14), (400, 56), anchor=(0.5, 1), pivot=(0.5, 1), font=TITLE),
        round_button("btnClose", "icon_close", (-14, -14), 64, anchor=(1, 1),
                     on_click=[("/Canvas/HintPanel", "ActiveSwitch.Hide")]),
        *pages,
        node("Pictures", [rect((0, -22), (320, 210))], hint_pictures),
        wide_button("btnWatchKeyHint", "Show me", (0, 18), (250, 78), anchor=(0.5, 0),
                    pivot=(0.5, 0), sprite_icon="icon_video",
                    on_click=[("/HintsManager", "HintsManager.HintRewardedAd", 2)]),
    ], pos=(-80, -20), components=[
        {"class": "HintPanelManager", "fields": {
            "Hints": [{"LevelHint": ["/Canvas/HintPanel/Level01Page"]}]
            + [{"LevelHint": []} for _ in range(LEVELS - 1)]}},
        {"class": "ActiveSwitch"}])

    # A panel that takes the screen: the dim (it takes every touch meant for the level behind)
    # and the panel picture with its heading; the buttons lie on the dim, over the picture.
    def panel(name, title, title_colour, children, banner=None):
        comps = [FULL, image(DIM)]
        if banner:
            comps.append({"class": "BannerHandler", "fields": banner})
        return node(name, comps, [
            sheet("Card", "panel", (840, 520), [
                label("Title", title, (0, -26), (700, 64), anchor=(0.5, 1), pivot=(0.5, 1),
                      font=46, colour=title_colour)]),
            *children,
        ], active=False)

    def go(call):
        return [(gm, call)]

    # The bottom row of a panel: the main action wide in the middle, a round button each side.
    def row(y, left, middle, right):
        return [round_button(left[0], left[1], (-290, y), 96, caption=left[2], on_click=go(left[3])),
                wide_button(middle[0], middle[1], (0, y), (360, 112), sprite_icon=middle[2],
                            on_click=go(middle[3])),
                round_button(right[0], right[1], (290, y), 96, caption=right[2],
                             on_click=go(right[3]))]

    pause = panel("pnPause", "Paused", PAPER, [
        label("Text", "The neighbour waits for you.", (0, 130), (600, 40), colour=MUTED),
        wide_button("btnResume", "Resume", (0, 20), (360, 112), sprite_icon="icon_play",
                    on_click=go("GameManager.btn_resume")),
        round_button("btnReplay", "icon_replay", (-190, -130), 88, caption="Replay",
                     on_click=go("GameManager.btn_Replay")),
        round_button("btnHome", "icon_home", (0, -130), 88, caption="Main menu",
                     on_click=go("GameManager.btn_MainMenu")),
        round_button("btnSkip", "icon_skip", (190, -130), 88, caption="Skip level",
                     on_click=go("GameManager.LevelSkip")),
    ], banner={"BannerBox": True, "bannerBoxPos": 4})

    stars = [icon(f"Star{i + 1}", "icon_star", (x, y), side, AMBER)
             for i, (x, y, side) in enumerate([(-96, 112, 72), (0, 128, 96), (96, 112, 72)])]
    win = panel("pnLevelComplete", "You got out!", AMBER, [
        node("Stars", [rect((0, 0), (0, 0), stretch=((0, 0), (1, 1)))], stars),
        label("levelComp", "Level complete. Coins earned!", (0, 36), (600, 40), colour=MUTED),
        label("GameComp", "You beat every level. Well done!", (0, 36), (600, 40),
              colour=MUTED, active=False),
        *row(-110, ("btnReplay", "icon_replay", "Replay", "GameManager.btn_Replay"),
             ("NextBtn", "Next level", "icon_play", "GameManager.btn_Next"),
             ("btnHome", "icon_home", "Main menu", "GameManager.btn_MainMenu")),
    ], banner={"bannerBottomCentre": True})
    lose = panel("pnGameOver", "Caught!", RED, [
        label("Text", "The neighbour got you.", (0, 100), (600, 40), colour=MUTED),
        *row(-90, ("btnReplay", "icon_replay", "Try again", "GameManager.btn_Replay"),
             ("btnSkip", "Skip level", "icon_skip", "GameManager.LevelSkip"),
             ("btnHome", "icon_home", "Main menu", "GameManager.btn_MainMenu")),
    ], banner={"bannerBottomCentre": True})

    def notice(name, title, text):
        return node(name, [FULL, image(DIM)], [
            sheet("Card", "panel_small", (640, 360), [
                label("Title", title, (0, -30), (580, 60), anchor=(0.5, 1), pivot=(0.5, 1),
                      font=TITLE),
                label("Text", text, (0, 20), (560, 90), colour=MUTED)]),
            wide_button("btnClose", "OK", (0, -105), (240, 84), colour=TEAL,
                        on_click=[(gm, "GameManager.AdsNotAvai")]),
        ], active=False)

    # The front end's loading picture, opaque here: the panel it follows stays up behind it.
    loading = {"prefab": "LoadingOverlay", "name": "loading", "active": False, "overrides": [
        {"components": {"UiImage": {"colour": [0.04, 0.055, 0.1, 1]}}}]}
    return node("Canvas", [{"class": "UiCanvas", "fields": {"referenceWidth": 1280,
                                                            "referenceHeight": 720,
                                                            "match": 0.5}}], [
        gameplay,
        message("WrongKeyMsg", "That key does not fit. Find the white key."),
        message("PickKeyMsg", "Locked. You need a key for this door."),
        message("YouMissedPan", "You missed!", colour=RED),
        mission, hint_panel, pause, win, lose,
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
    start = {"position": [22.2, 0, 7.2], "rotation": [0, 180, 0]}  # the house's NeighbourStart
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
