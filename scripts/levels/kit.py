"""The words level generators are written in: the scene-file objects every level uses (shapes,
UI elements in the level screen's look, items, footprint trails, glowing areas, dialogs, cutscene
cameras and actors, hint pages and pictures, place markers) and the level root that carries what
the level screen reads from a level (mission, spawn, hints).

A level's generator (scripts/levels/levelNN.py) does `from kit import *`, builds its root step by
step and ends with `write_level(N, root)`; the level screen's generator uses the same UI words.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SCENES = os.path.join(ROOT, "scenes")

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




def sheet(name, sprite, size, children, pos=(0, 0), active=True, components=(), anchor=(0.5, 0.5),
          pivot=None):
    """A panel picture in the panel tint."""
    return node(name, [rect(pos, size, anchor, pivot), image(PANEL, sprite=sprite)] +
                list(components), children, active=active)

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
    """The neighbour as the cutscenes show him: the neighbour's five looks (`Character1` ..
    `Character5`, the prefabs `Neighbour1` .. `Neighbour5`), of which he wears the one the player
    chose (`ChosenLook`; the first before any choice), on his track."""
    looks = [{"prefab": f"Neighbour{n}", "name": f"Character{n}", **({} if n == 1 else
                                                                     {"active": False})}
             for n in range(1, 6)]
    track = {"class": "AnimationTrack", "fields": {"keys": keys, "local": False}}
    return node(name, [track, {"class": "ChosenLook"}], looks,
                transform={"position": keys[0]["position"], "rotation": keys[0]["rotation"]})


def child(name, pos, yaw, shirt, active=True, keys=None):
    """A child of our own shapes, a little more than half the neighbour's height, in `shirt`;
    on its own track (world poses) when `keys` are given."""
    skin, trousers = [0.95, 0.8, 0.66, 1], [0.25, 0.3, 0.5, 1]
    parts = [
        shape("Head", "Sphere", (0, 1.08, 0), colour=skin, radius=0.12),
        shape("Hair", "Sphere", (0, 1.14, -0.02), colour=[0.35, 0.22, 0.12, 1], radius=0.115),
        shape("Body", "Capsule", (0, 0.76, 0), colour=shirt, radius=0.16, height=0.5),
        shape("ArmLeft", "Capsule", (-0.21, 0.74, 0), colour=shirt, radius=0.05, height=0.42),
        shape("ArmRight", "Capsule", (0.21, 0.74, 0), colour=shirt, radius=0.05, height=0.42),
        shape("LegLeft", "Capsule", (-0.08, 0.26, 0), colour=trousers, radius=0.065, height=0.52),
        shape("LegRight", "Capsule", (0.08, 0.26, 0), colour=trousers, radius=0.065, height=0.52),
    ]
    comps = [{"class": "AnimationTrack", "fields": {"keys": keys, "local": False}}] if keys else []
    return node(name, comps, parts, active=active,
                transform={"position": list(pos), "rotation": [0, yaw, 0]})


def key(t, pos, rot):
    return {"time": t, "position": list(pos), "rotation": list(rot)}


def camera(name, keys, fov=62):
    return node(name, [{"class": "Camera", "fields": {"priority": 10, "fieldOfView": fov}},
                       {"class": "AnimationTrack", "fields": {"keys": keys, "local": False}}],
                transform={"position": keys[0]["position"], "rotation": keys[0]["rotation"]})


def letterbox(caption):
    """Black bars above and below the picture while a cutscene plays, with a line of text. The
    stretched bars keep their height: each pivots on its own edge."""
    box = node("Letterbox", [{"class": "UiCanvas", "fields": {"match": 0.5, "sortOrder": 5}}], [
        node("Top", [rect((0, 0), (0, 72), anchor=(0, 1), stretch=((0, 1), (1, 1))),
                     image([0, 0, 0, 1], raycast=False)]),
        node("Bottom", [rect((0, 0), (0, 72), stretch=((0, 0), (1, 0))),
                        image([0, 0, 0, 1], raycast=False)],
             [node("Caption", [FULL, text_comp(caption, SMALL, "MiddleCenter", PAPER)])]),
    ])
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



def dialog_box(name, text, close_calls, view=None, fov=62):
    """A dialog: a card to the left of the thumb controls, its text, and a close button. With
    `view` (position, rotation) it brings its own camera: the picture behind a dialog that shows
    while the player is out of play (at the player's own eye and `fov`, the Player prefab's 70,
    it is the first view of play, and closing the dialog moves nothing)."""
    extra = []
    if view:
        extra.append(node("View", [{"class": "Camera", "fields": {"priority": 5,
                                                                  "fieldOfView": fov}}],
                          transform={"position": list(view[0]), "rotation": list(view[1])}))
    return node(name, [rect((-70, -80), (620, 220)), image(PANEL, sprite="panel_dialog"),
                       {"class": "ModalPanel"}],
                extra + [
        label("Text", text, (-10, 38), (560, 124), font=BODY),
        wide_button("btnClose", "OK", (-24, 20), (160, 56), anchor=(1, 0), pivot=(1, 0),
                    on_click=close_calls, colour=TEAL),
    ], active=False)


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# ---------------------------------------------------------------------------------------------
# Places, cutscenes, glowing areas, dialogs.


def place(name, pos, yaw=0):
    """A place marker: where something stands or starts, facing `yaw` degrees about the up axis."""
    return node(name, transform={"position": list(pos), "rotation": [0, yaw, 0]})


def places(*markers):
    return node("Places", children=markers)


def caption(name, text, at=0.0, seconds=3.0, clip=None, sound=None, transform=None):
    """A caption: `text` (what a sound tells, in words) shown near the bottom of the screen for
    `seconds`. Inside a cutscene (or any object of the level) it shows `at` seconds after its
    parent comes on, and with `clip` that sound plays then from the caption's own object (placed
    by `transform`, else at the parent's). With `sound` (the path of an AudioSource elsewhere, a
    fixture of the house) it shows each time that source starts playing instead."""
    fields = {"text": text, "seconds": seconds}
    if sound:
        fields["sound"] = sound
    else:
        fields["at"] = at
    components = [{"class": "Caption", "fields": fields}]
    if clip:
        components.insert(0, {"class": "AudioSource", "fields": {"clip": clip,
                                                                 "playOnAwake": False}})
    return node(name, components, transform=transform)


def captions_strip():
    """The screen's caption line (the prefab `Captions`): a canvas above the panels and dialogs
    with a dark strip at the bottom centre, above a cutscene's letterbox bar and between the
    stick and the thumb controls."""
    line = node("Line", [rect((0, 0), (-32, 0), stretch=((0, 0), (1, 1))),
                         text_comp("", SMALL, "MiddleCenter", PAPER)])
    strip = node("Strip", [rect((0, 84), (720, 54), anchor=(0.5, 0), pivot=(0.5, 0)),
                           image([0.02, 0.03, 0.06, 0.82], raycast=False, sprite="pill")],
                 [line], active=False)
    return node("Captions", [
        {"class": "UiCanvas", "fields": {"match": 0.5, "sortOrder": 40}},
        {"class": "CaptionStrip", "fields": {"strip": "Strip", "line": "Strip/Line"}},
    ], [strip])


def cutscene(name, caption, camera_keys, actor_keys=None, props=(), hides=(), captions=()):
    """A cutscene object, off until the level's script shows it: the camera and the neighbour on
    their tracks (world poses, `key(seconds, position, rotation)`), and the letterbox with its
    line of text. While it is on, the level screen's controls step aside (`TakesTheView`).
    Without `actor_keys` the neighbour is not in the picture; `props` are more objects the
    cutscene shows while it plays (in world poses); `hides` are more of the level's own objects
    it keeps hidden meanwhile (a message or a panel the level shows); `captions` are its sounds
    with their captions (made with `caption`), timed from the cutscene's start."""
    actor = [neighbour_actor("NeighbourActor", actor_keys)] if actor_keys else []
    components = [{"class": "TakesTheView"}]
    if hides:
        components.append({"class": "ActiveSwitch", "fields": {"hideWhileShown": list(hides)}})
    return node(name, components, [
        camera("CutsceneCamera", camera_keys), *actor, *props, *captions, letterbox(caption)],
        active=False)


def glowing_area(name, pos, disc, radius=0.7, seed=11, active=False):
    """A glowing area on the floor: gold light pooled on the floor (`disc`, a soft glow added to
    the floor with a brighter heart), rising sparks that fade from gold to nothing, and a warm
    light."""
    return node(name, [
        {"class": "ParticleSystem", "fields": {"emissionRate": 18, "startSpeed": 0.6,
                                               "startLifetime": 1.6, "startSize": 0.07,
                                               "gravityModifier": -0.05, "coneAngle": 40,
                                               "maxParticles": 60, "seed": seed,
                                               "additive": True, "endSize": 0.4,
                                               "startColour": [1.0, 0.9, 0.55, 0.95],
                                               "endColour": [1.0, 0.55, 0.15, 0]}},
    ], [
        node(disc, [{"class": "Glow", "fields": {"shape": "Pool", "colour": GLOW_AREA[:3] + [0.8],
                                                 "radius": radius * 1.25, "crisp": 0.3}}],
             [node("Heart", [{"class": "Glow", "fields": {
                 "shape": "Pool", "colour": [1.0, 0.95, 0.75, 0.5], "radius": radius * 0.6}}],
                 transform={"position": [0, 0.002, 0]})],
             transform={"position": [0, 0, 0.03], "rotation": [90, 0, 0]}),
        node("Glow", [{"class": "Light", "fields": {"type": "Point", "color": [1.0, 0.8, 0.4, 1],
                                                    "intensity": 0.9, "range": 3.0}}],
             transform={"position": [0, 0, 0.8]}),
    ], active=active, transform={"position": list(pos), "rotation": [-90, 0, 0]})


CHECKPOINT = [0.35, 0.8, 1.0, 0.6]    # checkpoint rings: a cool blue, unlike the gold areas


def checkpoint(name, pos, next_point=None, active=False):
    """A checkpoint of a chain: a blue ring on the floor with a walk-in volume that chimes,
    lights `next_point` (the next link's path in the level root) and goes out 0.8 s after the
    player reaches it."""
    fields = {"NextCheckPoint": next_point} if next_point else {}
    return node(name, [
        {"class": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 0.9, 0],
                                            "size": [1.2, 1.8, 1.2]}},
        {"class": "CheckPoint", "fields": fields},
        {"class": "AudioSource", "fields": {"clip": "chime", "playOnAwake": False}},
    ], [
        shape("Ring", "Cylinder", (0, 0.015, 0), colour=CHECKPOINT, radius=0.55, height=0.02,
              unlit=True),
        shape("Hole", "Cylinder", (0, 0.02, 0), colour=[0.08, 0.12, 0.2, 0.5], radius=0.38,
              height=0.02, unlit=True),
    ], active=active, transform={"position": list(pos)})


def checkpoint_chain(points, name="CheckPoints", then=None, active=True):
    """A whole chain of checkpoints at `points` (feet positions, in order): each lights the next,
    and only the first shows from the start. `then` is what the last one lights (a path in the
    level root, say the way out); with `active` False the whole chain waits hidden until the
    level shows it."""
    last = len(points)
    return node(name, children=[
        checkpoint(f"CheckPoint{i}", pos, active=(i == 1),
                   next_point=f"{name}/CheckPoint{i + 1}" if i < last else then)
        for i, pos in enumerate(points, 1)], active=active)


def dialogs(*boxes):
    """The level's dialogs: a canvas above the HUD with the level's `dialoges`, whose fields are
    the boxes by their names (`Dialouge1` to `Dialouge4`, made with `dialog_box`)."""
    return node("Dialogs", [
        {"class": "UiCanvas", "fields": {"match": 0.5, "sortOrder": 20}},
        {"class": "dialoges", "fields": {b["name"]: "Dialogs/" + b["name"] for b in boxes}},
    ], boxes)


# ---------------------------------------------------------------------------------------------
# The house's door pairs: a closed panel in the doorway and the same door swung open, one of the
# two shown at a time. Levels that open or shut a doorway show one and hide the other.

DOOR_PAIRS = {
    "Main": ("ClosedMainDoor", "OpenMainDoor"),
    "Kitchen": ("KitchenClosedRoomDoor", "KitchenOpenRoomDoor2"),
    "UpperMostRightRoom": ("ClosedUpperMostRightRoomDoor", "OpenUpperMostRightRoomDoor"),
    "UpperRoomMostRight": ("ClosedUpperRoomMostRight", "OpenUpperRoomMostRight"),
    "UpperRoomWithStairs": ("ClosedUpperRoomWithStairs", "OpenUpperRoomWithStairs"),
    "UpperRoomRight": ("ClosedUpperRoomRight", "OpenUpperRoomRight"),
    "DoorWithStairs": ("ClosedDoorWithStairs", "OpenDoorWithStairs"),
}


def door_pair(which):
    """The level-screen paths of a door pair of the house: (closed, open)."""
    closed, opened = DOOR_PAIRS[which]
    return "/House/Doors/" + closed, "/House/Doors/" + opened


# ---------------------------------------------------------------------------------------------
# Hint pages and pictures. They live in the level's root (under HintPanel) and the level screen's
# hint panel takes them in when the level starts: a page fills the panel, a picture sits in the
# panel's picture frame (320x210, the middle of the panel).


def hint_page(name, text, buttons=()):
    """A page of the hint panel: a line of text at the top and, at the bottom, a button per hint,
    each `(button name, reward id)` or `(button name, reward id, caption)` (the caption says which
    hint when a page has two; "Show me" else). The reward id is the rewarded video's whose reward
    is that hint."""
    width = 250 if len(buttons) < 2 else 230
    left = -(len(buttons) - 1) * (width + 16) / 2
    return node(name, [FULL], [
        label("Text", text, (0, -74), (560, 56), anchor=(0.5, 1), pivot=(0.5, 1), font=SMALL,
              colour=MUTED),
        *[wide_button(b[0], b[2] if len(b) > 2 else "Show me", (left + i * (width + 16), 18),
                      (width, 78), anchor=(0.5, 0), pivot=(0.5, 0), sprite_icon="icon_video",
                      on_click=[("", "LevelBrief.HintRewardedAd", b[1])])
          for i, b in enumerate(buttons)],
    ], active=False)


def hint_picture(name, children, ground=(0.20, 0.26, 0.34, 1)):
    """A hint picture, named after the HintsManager picture it is (`KeyHintImage`, ...): flat
    boxes and labels drawn on a 320x210 ground; (0, 0) is its middle."""
    return node(name, [rect((0, 0), (320, 210)), image(list(ground))], children, active=False)


def flat(name, pos, size, colour):
    """A flat box of a hint picture."""
    return node(name, [rect(pos, size), image(colour, raycast=False)])


# ---------------------------------------------------------------------------------------------
# Volumes, carried props, exit areas.


def volume(name, pos, size, cls, fields=None, active=True):
    """A box-shaped trigger volume at `pos` with the component `cls` that answers what enters it
    (`fields` its field values)."""
    return node(name, [{"class": "BoxCollider", "fields": {"isTrigger": True, "size": list(size)}},
                       {"class": cls, **({"fields": fields} if fields else {})}],
                transform={"position": list(pos)}, active=active)


def carry(scene, prop):
    """Puts `prop` (a shape placed relative to the neighbour's feet) in the hands of the
    neighbour of the cutscene `scene`."""
    actor = next(c for c in scene["children"] if c["name"] == "NeighbourActor")
    actor["children"].append(prop)
    return scene


def exit_area(name, pos, radius=0.9, active=False):
    """A way out: a glowing area on the floor with the player's finishing trigger
    (`LevelCompletePlayer`) over it."""
    side = 2 * radius
    return node(name, [
        {"class": "BoxCollider", "fields": {"isTrigger": True, "size": [side, 2.2, side],
                                            "center": [0, 1.1, 0]}},
        {"class": "LevelCompletePlayer"},
    ], [glowing_area("Glow", (0, 0, 0), disc="Disc", radius=radius, active=True)],
        active=active, transform={"position": list(pos)})


def playerthings(pos):
    """The player's things: the backpack left by the door while the player sneaks about."""
    return node("Playerthings", children=[
        shape("Backpack", "Box", pos, (0.34, 0.44, 0.22), [0.85, 0.32, 0.18, 1],
              children=[shape("Pocket", "Box", (0, -0.07, 0.12), (0.26, 0.18, 0.04),
                              [0.72, 0.25, 0.14, 1])])])


# ---------------------------------------------------------------------------------------------
# The level root.


def level_root(n, scripts=(), children=(), mission="", spawn=((12.0, 0, 1.0), 0), hints=(),
               hint_pages=(), hint_pictures=()):
    """Level n's root object: its script components, its objects, and the brief the level screen
    reads: the mission text, the spawn (`(position, yaw)`, a `Spawn` place in the root), `hints`
    (paths in the root of what the level's hints outline or reveal, object k first), its hint
    pages and pictures (made with hint_page and hint_picture)."""
    extra = [place("Spawn", *spawn)]
    if hint_pages or hint_pictures:
        extra.append(node("HintPanel", children=list(hint_pages) + list(hint_pictures)))
    brief = {"class": "LevelBrief", "fields": {
        "mission": mission, "spawn": "Spawn", "hints": list(hints),
        "hintPages": ["HintPanel/" + p["name"] for p in hint_pages],
        "hintPictures": ["HintPanel/" + p["name"] for p in hint_pictures]}}
    return {"object": node(f"Level{n:02d}", list(scripts) + [brief], list(children) + extra)}


def write_level(n, root):
    """Writes level n's root file, scenes/levels/LevelNN.json."""
    write(os.path.join(SCENES, "levels", f"Level{n:02d}.json"), root)
