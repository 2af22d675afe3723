#!/usr/bin/env python3
"""Writes the neighbour's prefabs from the figure below:

  scenes/prefabs/NeighbourLook.json   the figure: joints and body parts, every accessory hidden
  scenes/prefabs/Neighbour1.json ..5  the five looks, variants of NeighbourLook (build, colours,
                                      hat, glasses, beard)
  scenes/prefabs/Neighbour.json       `Enemy`: the neighbour on its agent, with its animator and
                                      poses, kinematic body, catch volume, attack and caught
                                      views, and the five looks as children Character1..5
                                      (Character1 shown)
  scenes/NeighbourPoses.json          every pose and every look side by side, for pictures
  scenes/NeighbourTest.json           the house with the neighbour in the lower room behind a
                                      door of its own (`/TestDoor`), and the player in the hall

Metres; the figure stands with its feet at the origin facing +Z, +Y up, about 1.9 m tall.
Run: python3 scripts/make_neighbour.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PREFABS = os.path.join(HERE, "..", "scenes", "prefabs")

SKIN = [0.93, 0.76, 0.62, 1]
DARK = [0.08, 0.07, 0.07, 1]


def mesh(shape, colour, **fields):
    f = {"shape": shape, "colour": colour}
    f.update(fields)
    return {"class": "MeshRenderer", "fields": f}


def part(name, position, component=None, children=None, rotation=None, scale=None, active=True):
    o = {"name": name, "transform": {"position": position}}
    if rotation:
        o["transform"]["rotation"] = rotation
    if scale:
        o["transform"]["scale"] = scale
    if not active:
        o["active"] = False
    if component:
        o["components"] = [component]
    if children:
        o["children"] = children
    return o


def box(name, position, size, colour, **kw):
    return part(name, position, mesh("Box", colour, size=size), **kw)


def sphere(name, position, radius, colour, **kw):
    return part(name, position, mesh("Sphere", colour, radius=radius), **kw)


def capsule(name, position, radius, height, colour, **kw):
    return part(name, position, mesh("Capsule", colour, radius=radius, height=height), **kw)


def cylinder(name, position, radius, height, colour, **kw):
    return part(name, position, mesh("Cylinder", colour, radius=radius, height=height), **kw)


# ---- the figure ------------------------------------------------------------------------------
# Default colours are look 1's; the looks override them by part path.

SHIRT = [0.30, 0.42, 0.68, 1]
TROUSERS = [0.30, 0.24, 0.18, 1]
SHOES = [0.22, 0.14, 0.08, 1]
HAIR = [0.45, 0.42, 0.40, 1]


def arm(side, x):
    return part("Shoulder" + side, [x, 0.47, 0], children=[
        capsule("UpperArm", [0, -0.15, 0], 0.062, 0.34, SHIRT),
        part("Elbow", [0, -0.31, 0], children=[
            capsule("Forearm", [0, -0.13, 0], 0.052, 0.30, SHIRT),
            sphere("Hand", [0, -0.30, 0], 0.056, SKIN),
        ]),
    ])


def leg(side, x):
    return part("Hip" + side, [x, -0.08, 0], children=[
        capsule("Thigh", [0, -0.2, 0], 0.078, 0.46, TROUSERS),
        part("Knee", [0, -0.42, 0], children=[
            capsule("Shin", [0, -0.2, 0], 0.066, 0.44, TROUSERS),
            box("Foot", [0, -0.39, 0.05], [0.11, 0.07, 0.25], SHOES),
        ]),
    ])


def head():
    return part("Head", [0, 0.08, 0], children=[
        sphere("Skull", [0, 0.13, 0], 0.13, SKIN),
        sphere("Nose", [0, 0.12, 0.13], 0.032, [0.88, 0.66, 0.54, 1]),
        sphere("EyeL", [-0.045, 0.16, 0.115], 0.019, DARK),
        sphere("EyeR", [0.045, 0.16, 0.115], 0.019, DARK),
        box("BrowL", [-0.047, 0.19, 0.118], [0.055, 0.014, 0.02], HAIR),
        box("BrowR", [0.047, 0.19, 0.118], [0.055, 0.014, 0.02], HAIR),
        box("Mouth", [0, 0.068, 0.118], [0.065, 0.013, 0.02], [0.55, 0.22, 0.2, 1]),
        sphere("EarL", [-0.128, 0.13, 0], 0.03, SKIN),
        sphere("EarR", [0.128, 0.13, 0], 0.03, SKIN),
        sphere("Hair", [0, 0.17, -0.02], 0.136, HAIR, scale=[1, 0.72, 1], active=False),
        box("SideHairL", [-0.128, 0.15, -0.035], [0.03, 0.07, 0.11], HAIR),
        box("SideHairR", [0.128, 0.15, -0.035], [0.03, 0.07, 0.11], HAIR),
        box("Moustache", [0, 0.094, 0.127], [0.11, 0.026, 0.03], HAIR, active=False),
        sphere("Beard", [0, 0.05, 0.07], 0.1, HAIR, scale=[1.1, 0.95, 0.8], active=False),
        part("Glasses", [0, 0.16, 0.128], active=False, children=[
            cylinder("LensL", [-0.046, 0, 0], 0.032, 0.01, [0.7, 0.85, 0.95, 0.5],
                     rotation=[90, 0, 0]),
            cylinder("LensR", [0.046, 0, 0], 0.032, 0.01, [0.7, 0.85, 0.95, 0.5],
                     rotation=[90, 0, 0]),
            box("Bridge", [0, 0, 0], [0.03, 0.007, 0.008], DARK),
        ]),
        box("Sunglasses", [0, 0.16, 0.128], [0.18, 0.045, 0.02], DARK, active=False),
        part("Cap", [0, 0, 0], active=False, children=[
            sphere("Dome", [0, 0.2, 0], 0.139, [0.8, 0.1, 0.1, 1], scale=[1, 0.55, 1]),
            box("Brim", [0, 0.205, 0.14], [0.2, 0.016, 0.14], [0.8, 0.1, 0.1, 1]),
        ]),
        part("FlatCap", [0, 0, 0], active=False, children=[
            cylinder("Crown", [0, 0.24, 0.01], 0.146, 0.05, [0.45, 0.38, 0.28, 1]),
            box("Peak", [0, 0.225, 0.14], [0.2, 0.02, 0.08], [0.45, 0.38, 0.28, 1]),
        ]),
        part("TopHat", [0, 0, 0], active=False, children=[
            cylinder("HatBrim", [0, 0.245, 0], 0.17, 0.016, DARK),
            cylinder("Crown", [0, 0.36, 0], 0.1, 0.23, DARK),
            cylinder("Band", [0, 0.275, 0], 0.102, 0.04, [0.6, 0.1, 0.15, 1]),
        ]),
    ])


def figure():
    return {
        "name": "NeighbourLook",
        "children": [
            part("Hips", [0, 0.92, 0], children=[
                box("Pelvis", [0, 0, 0], [0.34, 0.2, 0.22], TROUSERS),
                box("Belt", [0, 0.09, 0], [0.35, 0.04, 0.23], [0.15, 0.1, 0.06, 1]),
                part("Torso", [0, 0.1, 0], children=[
                    box("Chest", [0, 0.26, 0], [0.42, 0.52, 0.25], SHIRT),
                    sphere("Belly", [0, 0.1, 0.05], 0.17, SHIRT, scale=[1.1, 1, 1], active=False),
                    box("Tie", [0, 0.3, 0.13], [0.06, 0.32, 0.02], [0.6, 0.12, 0.12, 1],
                        active=False),
                    box("BowTie", [0, 0.5, 0.135], [0.14, 0.06, 0.03], [0.6, 0.12, 0.12, 1],
                        active=False),
                    box("CoatTail", [0, -0.12, -0.06], [0.44, 0.35, 0.16], SHIRT, active=False),
                    part("Neck", [0, 0.52, 0], children=[
                        cylinder("NeckSkin", [0, 0.04, 0], 0.056, 0.1, SKIN),
                        head(),
                    ]),
                    arm("L", -0.265),
                    arm("R", 0.265),
                ]),
                leg("L", -0.1),
                leg("R", 0.1),
            ]),
        ],
    }


# ---- the five looks --------------------------------------------------------------------------
# Paths below the look's root.

ARMS = ["Hips/Torso/Shoulder%s/UpperArm", "Hips/Torso/Shoulder%s/Elbow/Forearm"]
LEGS = ["Hips/Hip%s/Thigh", "Hips/Hip%s/Knee/Shin"]


def colour(path, c):
    return {"path": path, "components": {"MeshRenderer": {"colour": c}}}


def shirt(c):
    out = [colour("Hips/Torso/Chest", c), colour("Hips/Torso/Belly", c),
           colour("Hips/Torso/CoatTail", c)]
    for side in "LR":
        out += [colour(p % side, c) for p in ARMS]
    return out


def trousers(c):
    out = [colour("Hips/Pelvis", c)]
    for side in "LR":
        out += [colour(p % side, c) for p in LEGS]
    return out


def shoes(c):
    return [colour("Hips/Hip%s/Knee/Foot" % s, c) for s in "LR"]


def hair(c):
    return [colour("Hips/Torso/Neck/Head/" + p, c) for p in
            ["Hair", "SideHairL", "SideHairR", "BrowL", "BrowR", "Moustache", "Beard"]]


def show(*paths):
    return [{"path": "Hips/Torso/" + p, "active": True} for p in paths]


def hide(*paths):
    return [{"path": "Hips/Torso/" + p, "active": False} for p in paths]


LOOKS = [
    # 1: the classic: moustache, grey fringe, blue shirt and red tie, brown trousers.
    dict(scale=None, overrides=show("Neck/Head/Moustache", "Tie")),
    # 2: the stout one: round belly, red shirt, dark beard, flat cap, blue jeans.
    dict(scale=[1.06, 0.98, 1.06],
         overrides=shirt([0.72, 0.18, 0.16, 1]) + trousers([0.22, 0.3, 0.5, 1]) +
         hair([0.22, 0.16, 0.12, 1]) +
         show("Belly", "Neck/Head/Beard", "Neck/Head/FlatCap") +
         hide("Neck/Head/SideHairL", "Neck/Head/SideHairR")),
    # 3: the thin tall one: green cardigan, bow tie, round glasses, bald.
    dict(scale=[0.94, 1.06, 0.94],
         overrides=shirt([0.32, 0.5, 0.3, 1]) + trousers([0.5, 0.48, 0.42, 1]) +
         shoes([0.1, 0.1, 0.1, 1]) + show("BowTie", "Neck/Head/Glasses")),
    # 4: the old gentleman: black coat with tails, top hat, long white beard, grey trousers.
    dict(scale=None,
         overrides=shirt([0.12, 0.12, 0.14, 1]) + trousers([0.45, 0.45, 0.47, 1]) +
         shoes(DARK) + hair([0.95, 0.95, 0.93, 1]) +
         show("CoatTail", "Neck/Head/Beard", "Neck/Head/Moustache", "Neck/Head/TopHat") +
         [{"path": "Hips/Torso/Neck/Head/Beard", "transform": {"scale": [1.15, 1.5, 0.9]}}]),
    # 5: the sporty one: yellow raincoat, red cap, sunglasses, ginger hair, green trousers.
    dict(scale=None,
         overrides=shirt([0.95, 0.8, 0.15, 1]) + trousers([0.2, 0.38, 0.24, 1]) +
         shoes([0.9, 0.9, 0.9, 1]) + hair([0.85, 0.42, 0.14, 1]) +
         show("Neck/Head/Hair", "Neck/Head/Cap", "Neck/Head/Sunglasses")),
]


def look(n):
    variant = LOOKS[n - 1]
    o = {"prefab": "NeighbourLook", "name": "Neighbour%d" % n}
    if variant["scale"]:
        o["transform"] = {"scale": variant["scale"]}
    if variant["overrides"]:
        o["overrides"] = variant["overrides"]
    return o


# ---- poses -----------------------------------------------------------------------------------
# Joint offsets (Euler degrees; +X swings a hanging limb backward and pitches the body forward).

J = {
    "hips": "Hips", "torso": "Hips/Torso", "neck": "Hips/Torso/Neck",
    "shL": "Hips/Torso/ShoulderL", "shR": "Hips/Torso/ShoulderR",
    "elL": "Hips/Torso/ShoulderL/Elbow", "elR": "Hips/Torso/ShoulderR/Elbow",
    "hipL": "Hips/HipL", "hipR": "Hips/HipR",
    "knL": "Hips/HipL/Knee", "knR": "Hips/HipR/Knee",
}


def stride(swing, knee, lean, elbow, side):
    s = 1 if side == "A" else -1
    return {
        "torso": dict(rotation=[lean, 0, 0]),
        "shL": dict(rotation=[swing * s, 0, -4]), "shR": dict(rotation=[-swing * s, 0, 4]),
        "elL": dict(rotation=[-elbow, 0, 0]), "elR": dict(rotation=[-elbow, 0, 0]),
        "hipL": dict(rotation=[-swing * s, 0, 0]), "hipR": dict(rotation=[swing * s, 0, 0]),
        "knL": dict(rotation=[knee if s < 0 else 5, 0, 0]),
        "knR": dict(rotation=[knee if s > 0 else 5, 0, 0]),
    }


POSES = {
    "Idle": {"shL": dict(rotation=[0, 0, -5]), "shR": dict(rotation=[0, 0, 5]),
             "elL": dict(rotation=[-8, 0, 0]), "elR": dict(rotation=[-8, 0, 0])},
    "WalkA": stride(22, 25, 3, 12, "A"),
    "WalkB": stride(22, 25, 3, 12, "B"),
    "RunA": stride(42, 75, 14, 70, "A"),
    "RunB": stride(42, 75, 14, 70, "B"),
    # Lunging at the player with both arms out.
    "Catch": {"torso": dict(rotation=[22, 0, 0]), "neck": dict(rotation=[-15, 0, 0]),
              "shL": dict(rotation=[-85, 0, -8]), "shR": dict(rotation=[-85, 0, 8]),
              "elL": dict(rotation=[-20, 0, 0]), "elR": dict(rotation=[-20, 0, 0]),
              "hipL": dict(rotation=[-25, 0, 0]), "knL": dict(rotation=[30, 0, 0]),
              "hipR": dict(rotation=[15, 0, 0]), "knR": dict(rotation=[10, 0, 0])},
    # Dazed: leaning back, head lolling, arms hanging out, knees giving.
    "Stunned": {"hips": dict(position=[0, -0.06, 0]), "torso": dict(rotation=[-12, 0, 8]),
                "neck": dict(rotation=[10, 0, 25]),
                "shL": dict(rotation=[10, 0, -35]), "shR": dict(rotation=[10, 0, 40]),
                "elL": dict(rotation=[-30, 0, 0]), "elR": dict(rotation=[-30, 0, 0]),
                "hipL": dict(rotation=[-18, 0, -4]), "knL": dict(rotation=[30, 0, 0]),
                "hipR": dict(rotation=[-18, 0, 4]), "knR": dict(rotation=[30, 0, 0])},
    # Fleeing with the hands up.
    "Afraid": {"torso": dict(rotation=[10, 0, 0]), "neck": dict(rotation=[-10, 0, 0]),
               "shL": dict(rotation=[0, 0, -155]), "shR": dict(rotation=[0, 0, 155]),
               "elL": dict(rotation=[0, 0, -20]), "elR": dict(rotation=[0, 0, 20]),
               "hipL": dict(rotation=[-35, 0, 0]), "knL": dict(rotation=[20, 0, 0]),
               "hipR": dict(rotation=[30, 0, 0]), "knR": dict(rotation=[70, 0, 0])},
    # Carrying the caught player off: the right arm up over the shoulder holding the sack's
    # neck, leaning forward under the weight.
    "Carry": {"torso": dict(rotation=[8, 0, -4]), "neck": dict(rotation=[4, 0, 6]),
              "shR": dict(rotation=[-168, 0, -8]), "elR": dict(rotation=[-28, 0, 0]),
              "shL": dict(rotation=[6, 0, -8]), "elL": dict(rotation=[-12, 0, 0])},
    # Curled up inside the bubble.
    "Captured": {"hips": dict(position=[0, -0.25, 0]), "torso": dict(rotation=[25, 0, 0]),
                 "neck": dict(rotation=[20, 0, 0]),
                 "shL": dict(rotation=[-45, 0, 10]), "shR": dict(rotation=[-45, 0, -10]),
                 "elL": dict(rotation=[-95, 0, 0]), "elR": dict(rotation=[-95, 0, 0]),
                 "hipL": dict(rotation=[-80, 0, -5]), "knL": dict(rotation=[110, 0, 0]),
                 "hipR": dict(rotation=[-80, 0, 5]), "knR": dict(rotation=[110, 0, 0])},
}

STATES = [
    # Played by triggers, for a while.
    {"name": "Stunned", "trigger": "Hit", "pose": "Stunned", "duration": 2},
    {"name": "Catch", "trigger": "Attack", "pose": "Catch", "duration": 4},
    {"name": "Catch1", "trigger": "Attack1", "pose": "Catch", "duration": 4},
    # Chosen by the parameters, first true wins.
    {"name": "Carry", "conditionBool": "carry", "pose": "Carry"},
    {"name": "Captured", "conditionBool": "Falling", "pose": "Captured"},
    {"name": "Afraid", "conditionBool": "afraid", "pose": "Afraid"},
    {"name": "RunA", "conditionBool": "runA", "pose": "RunA"},
    {"name": "RunB", "conditionBool": "runB", "pose": "RunB"},
    {"name": "WalkA", "conditionBool": "walkA", "pose": "WalkA"},
    {"name": "WalkB", "conditionBool": "walkB", "pose": "WalkB"},
    {"name": "Idle", "pose": "Idle"},
]


def poses():
    out = []
    for name, joints in POSES.items():
        parts = []
        for n in range(1, 6):
            for key, offset in joints.items():
                p = {"path": "Character%d/%s" % (n, J[key])}
                p.update(offset)
                parts.append(p)
        out.append({"name": name, "parts": parts})
    return out


# ---- the neighbour ---------------------------------------------------------------------------

# The player as the caught view shows them: in the neighbour's sack, their shoes and a plum
# sleeve sticking out (the player's own colours, scenes/prefabs/Player.json).
PLAYER_SHOES = [0.35, 0.2, 0.1, 1]
PLAYER_LEGS = [0.2, 0.22, 0.3, 1]
PLAYER_SLEEVE = [0.50, 0.27, 0.62, 1]

# While the attack and the caught views show, the level's controls step aside.
HIDES_CONTROLS = {"class": "TakesTheView"}


def caught_view():
    """What the caught sequence shows after the lunge: the neighbour as he is, carrying the
    caught player off in a sack over his right shoulder (his "Carry" pose holds its neck), lit
    by a lamp of the view's own, seen by a camera the neighbour places clear of walls."""
    sack = [0.62, 0.50, 0.32, 1]
    seam = [0.45, 0.34, 0.2, 1]
    return {"name": "CaughtAnim", "active": False, "transform": {"position": [0, 0, 0]},
            "components": [HIDES_CONTROLS], "children": [
        part("CaughtCamera", [1.0, 1.65, 2.6],
             {"class": "Camera", "fields": {"priority": 20, "fieldOfView": 55}},
             rotation=[8, 200, 0]),
        part("CaughtLight", [0.6, 2.3, 1.4],
             {"class": "Light", "fields": {"type": "Point", "color": [1.0, 0.93, 0.82, 1],
                                           "intensity": 1.1, "range": 4.5}}),
        part("Sack", [0.3, 1.78, -0.16], children=[
            sphere("Bag", [0, 0, 0], 0.3, sack, scale=[1, 1.15, 0.95]),
            sphere("Bulge", [0.1, -0.12, 0.12], 0.17, sack),
            box("Seam", [0, 0.02, 0.27], [0.03, 0.4, 0.02], seam),
            cylinder("Neck", [-0.02, 0.36, 0], 0.07, 0.1, seam),
            cylinder("Tie", [-0.02, 0.33, 0], 0.078, 0.03, [0.75, 0.2, 0.15, 1]),
            capsule("LegL", [-0.14, -0.3, 0.08], 0.055, 0.28, PLAYER_LEGS, rotation=[30, 0, 25]),
            capsule("LegR", [0.02, -0.34, 0.12], 0.055, 0.28, PLAYER_LEGS, rotation=[40, 0, -10]),
            box("ShoeL", [-0.22, -0.42, 0.14], [0.1, 0.07, 0.2], PLAYER_SHOES, rotation=[30, 0, 25]),
            box("ShoeR", [0.03, -0.47, 0.2], [0.1, 0.07, 0.2], PLAYER_SHOES, rotation=[40, 0, -10]),
            capsule("Arm", [0.26, 0.08, 0.06], 0.05, 0.26, PLAYER_SLEEVE, rotation=[0, 0, -60]),
        ]),
    ]}


def neighbour():
    characters = []
    for n in range(1, 6):
        c = {"prefab": "Neighbour%d" % n, "name": "Character%d" % n}
        if n > 1:
            c["active"] = False
        characters.append(c)
    return {
        "name": "Enemy",
        "tag": "Enemy",
        "components": [
            {"class": "NavMeshAgent",
             "fields": {"speed": 0.5, "angularSpeed": 360, "acceleration": 12, "radius": 0.4,
                        "height": 1.8}},
            {"class": "Animator",
             "fields": {"blendTime": 0.22, "states": STATES, "poses": poses()}},
            {"class": "Rigidbody",
             "fields": {"mass": 80, "isKinematic": True, "useGravity": False}},
            {"class": "CapsuleCollider",
             "fields": {"isTrigger": True, "radius": 0.55, "height": 1.9,
                        "center": [0, 0.95, 0]}},
            {"class": "NeighbourAi",
             "fields": {"AttackCamera": "AttackCamera", "CaughtAnim": "CaughtAnim",
                        "MainMesh": ["Character%d" % n for n in range(1, 6)]}},
            {"class": "NeighbourStride", "fields": {"walkPeriod": 0.5, "runPeriod": 0.3}},
        ],
        "children": characters + [
            # The attack view: the neighbour's face lunging at the viewer (placed where the
            # player's eye was at the catch).
            {"name": "AttackCamera", "active": False,
             "transform": {"position": [0.15, 1.55, 1.25], "rotation": [6, 186, 0]},
             "components": [{"class": "Camera", "fields": {"priority": 10, "fieldOfView": 65}},
                            HIDES_CONTROLS]},
            caught_view(),
        ],
    }


# ---- scenes ---------------------------------------------------------------------------------

def posed(name, look_n, pose, position, yaw=0):
    """A look standing in one pose, without the neighbour's behaviour."""
    parts = []
    for key, offset in POSES.get(pose, {}).items():
        p = {"path": "Figure/" + J[key]}
        p.update(offset)
        parts.append(p)
    return {"name": name, "transform": {"position": position, "rotation": [0, yaw, 0]},
            "components": [{"class": "Animator", "fields": {
                "states": [{"name": pose, "pose": pose}],
                "poses": [{"name": pose, "parts": parts}]}}],
            "children": [{"prefab": "Neighbour%d" % look_n, "name": "Figure"}]}


def lighting(ambient):
    return [
        {"name": "SceneLighting", "components": [
            {"class": "SceneLighting", "fields": {"ambientSkyColor": ambient}}]},
        {"name": "Sun", "transform": {"rotation": [45, 150, 0]}, "components": [
            {"class": "Light", "fields": {"type": "Directional", "intensity": 1}}]},
    ]


def poses_scene():
    """The poses in a row to the north of a viewer, the looks in a row to its south; the viewer
    is tagged "Player" so a walkthrough's `aim` turns it from one row to the other."""
    row = ["Idle", "WalkA", "RunA", "Catch", "Carry", "Stunned", "Afraid", "Captured"]
    objects = lighting([0.5, 0.5, 0.55, 1])
    objects.append(box("Ground", [0, -0.05, 0], [16, 0.1, 16], [0.42, 0.5, 0.38, 1]))
    poses_row = [posed(pose, i % 5 + 1, pose, [-4.2 + 1.2 * i, -1, 0], 160 if pose == "Captured" else 180)
                 for i, pose in enumerate(row)]
    looks_row = [posed("Look%d" % n, n, "Idle", [-3.2 + 1.6 * (n - 1), -1, 0])
                 for n in range(1, 6)]
    objects.append(part("Poses", [0, 1, 5.5], children=poses_row))
    objects.append(part("Looks", [0, 1, -5]), )
    objects[-1]["children"] = looks_row
    viewer = part("Viewer", [0, 0, 0], children=[
        part("ViewerCamera", [0, 1.5, 0], {"class": "Camera", "fields": {"fieldOfView": 55}})])
    viewer["tag"] = "Player"
    viewer["children"][0]["tag"] = "MainCamera"
    objects.append(viewer)
    return {"objects": objects}


def test_scene():
    hinge_z = 12.0
    wood = [0.55, 0.36, 0.2, 1]
    door = {
        "name": "TestDoor",
        "transform": {"position": [14.0, 0, hinge_z]},
        "components": [
            {"class": "BoxCollider", "fields": {"size": [0.06, 2.1, 1.2], "center": [0, 1.05, 0.6]}},
            {"class": "NavMeshObstacle", "fields": {"size": [0.8, 2.1, 1.2],
                                                     "center": [0, 1.05, 0.6]}},
            {"class": "Door", "fields": {"_DoorActionType": "LerpRotation", "LerpDuration": 0.8,
                                         "ToRotation": [0, 95, 0], "OpenSound": "door",
                                         "CloseSound": "door"}},
        ],
        "children": [
            box("Panel", [0, 1.05, 0.6], [0.05, 2.08, 1.18], wood),
            box("Handle", [0.05, 1.0, 1.05], [0.06, 0.05, 0.06], [0.7, 0.7, 0.72, 1]),
        ],
    }
    return {"objects": lighting([0.42, 0.42, 0.46, 1])[:1] + [
        {"prefab": "NeighbourHouse", "name": "House", "overrides": [
            {"path": "Doors/ClosedLowerRoomDoor", "active": False},
        ]},
        door,
        # The house's fixture doors do not shut their doorways to the neighbour; here the back
        # door and the kitchen's lower door do, so the test door is the only way to the hall.
        {"name": "ShutDoorways", "children": [
            part("BackDoor", [11.2, 1.05, 16.0],
                 {"class": "NavMeshObstacle", "fields": {"size": [1.2, 2.1, 0.8]}}),
            part("LowerDoor", [19.6, 1.05, 9.5],
                 {"class": "NavMeshObstacle", "fields": {"size": [1.2, 2.1, 0.8]}}),
        ]},
        {"name": "Marks", "children": [
            part("ByTheDoor", [13.55, 0, 12.6], rotation=[0, 90, 0]),
            part("InTheHall", [11.6, 0, 12.6], rotation=[0, 90, 0]),
        ]},
        {"prefab": "Neighbour", "name": "Enemy",
         "transform": {"position": [20.0, 0, 12.8], "rotation": [0, -90, 0]},
         "overrides": [{"components": {"NeighbourAi": {
             "chase_Distance": 6, "patrol_Radius_Minimum": 1.5, "patrol_Radius_max": 3,
             "patrol_for_this_time": 4}}}]},
        {"prefab": "Player", "name": "Player",
         "transform": {"position": [11.6, 0, 12.6], "rotation": [0, 90, 0]}},
    ]}


def write_scene(name, doc):
    path = os.path.join(HERE, "..", "scenes", name + ".json")
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def write(name, obj):
    path = os.path.join(PREFABS, name + ".json")
    with open(path, "w") as f:
        json.dump({"object": obj}, f, indent=1)
        f.write("\n")


def main():
    write("NeighbourLook", figure())
    for n in range(1, 6):
        write("Neighbour%d" % n, look(n))
    write("Neighbour", neighbour())
    write_scene("NeighbourPoses", poses_scene())
    write_scene("NeighbourTest", test_scene())


if __name__ == "__main__":
    main()
