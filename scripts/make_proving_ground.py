#!/usr/bin/env python3
"""Writes scenes/ProvingGround.json: the neighbour's house with a root of its own carrying every
verb, for trying them by hand (nextdoor --scene ProvingGround) and for the walkthroughs.

The stations stand on the front lawn (garden, tagged "Floor"), south of the house (z < 0):
the player starts at PlayerStart on the front path, between the hedges, facing the lawn;
the neighbour waits at its far end, behind its goal line. The level
screen's managers and panels are taken from scenes/GamePlay.json, with the proving ground as the
only level root, so the finishing areas win and the misses lose as in a level. Run it again
after editing the plan below."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..")
SCENES = os.path.join(ROOT, "scenes")


def obj(name, position=None, components=(), children=(), active=True, tag=None, rotation=None,
        scale=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    t = {}
    if position is not None:
        t["position"] = list(position)
    if rotation is not None:
        t["rotation"] = list(rotation)
    if scale is not None:
        t["scale"] = list(scale)
    if t:
        o["transform"] = t
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(cls, enabled=True, **fields):
    c = {"class": cls}
    if not enabled:
        c["enabled"] = False
    if fields:
        c["fields"] = fields
    return c


def glow(colour, radius=0.6):
    """Light pooled on the lawn (a soft disc added to the grass, crisp at its rim) and the light
    that casts it."""
    pool = obj("Glow", (0, 0.02, 0), components=[
        comp("Glow", shape="Pool", colour=colour[:3] + [0.85], radius=radius + 0.15, crisp=0.35)])
    return [comp("Light", type="Point", color=colour, intensity=1.2, range=3)], [pool]


def marker(name, position, colour, trigger_class, active=True, extra=(), fields=None):
    """A glowing disc on the lawn with a walk-in volume carrying `trigger_class`."""
    light, pool = glow(colour)
    return obj(name, position, active=active, components=[
        *light,
        comp("BoxCollider", isTrigger=True, center=[0, 0.9, 0], size=[1.2, 1.8, 1.2]),
        comp(trigger_class, **(fields or {})),
        *extra], children=pool)


def level_screen_parts():
    with open(os.path.join(SCENES, "GamePlay.json")) as f:
        game_play = json.load(f)
    keep = {o["name"]: o for o in game_play["objects"]}
    manager = keep["LevelManager"]
    for c in manager["components"]:
        if c["class"] == "LevelManager":
            # Whatever level the ground plays as, its one root is that level's.
            c["fields"].update({"Levels": ["/ProvingGround"] * 25, "playerSpawns": ["/PlayerStart"] * 25,
                                "Player": "/Player", "testLevel": False, "testLevelNum": 1})
    # The canvas's buttons reach the hints and the mission panel; the ground has no level hints.
    for c in keep["HintsManager"]["components"]:
        if c["class"] == "HintsManager":
            c["fields"]["Levels"] = [{"Hints": []} for _ in range(25)]
    return [keep["GameManager"], keep["ScoreScript"], keep["HintsManager"], keep["MissionUI"],
            keep["Canvas"], manager]


HANDS = ["HandApple", "HandWaterGun", "HandLaserGun", "HandBubbleGun", "HandOilPump", "HandTorch"]
GRIP = "/Player/PlayerCamera/Hands/Reach/RightArm/Grip/"


def rack_canvas():
    """Buttons along the top: the level the ground plays as, the rack and the throw."""
    def button(name, x, y, label, call, arg=None):
        entry = {"target": "/ProvingGround", "call": "ProvingGround." + call}
        if arg is not None:
            entry["arg"] = arg
        return obj(name, components=[
            comp("RectTransform", anchorMin=[0, 1, 0], anchorMax=[0, 1, 0], pivot=[0, 1, 0],
                 anchoredPosition=[x, y, 0], sizeDelta=[110, 44, 0]),
            comp("UiImage", colour=[0.1, 0.1, 0.12, 0.7]),
            comp("UiButton", onClick=[entry])],
            children=[obj("Label", components=[
                comp("RectTransform", anchorMin=[0, 0, 0], anchorMax=[1, 1, 0], sizeDelta=[0, 0, 0]),
                comp("UiText", text=label, fontSize=18, alignment="MiddleCenter")])])

    buttons = []
    for i, level in enumerate([2, 3, 5, 9, 13, 15, 17, 20]):
        buttons.append(button("Level%02d" % level, 10 + i * 118, -10, "level %d" % level,
                              "SetLevel", level))
    for i, hand in enumerate(HANDS):
        buttons.append(button(hand, 10 + i * 118, -60, hand[4:], "Equip", i))
    buttons.append(button("Throw", 10 + len(HANDS) * 118, -60, "throw", "Throw"))
    buttons.append(button("LightsOut", 10 + (len(HANDS) + 1) * 118, -60, "dark", "LightsOut"))
    return obj("RackCanvas", components=[
        comp("UiCanvas", referenceWidth=1280, referenceHeight=720, match=0.5, sortOrder=5)],
        children=buttons)


def neighbour():
    """The Neighbour prefab (its looks, poses and gait), slower and nearer-sighted than in the
    levels so that the walkthroughs can walk up to it."""
    return {"prefab": "Neighbour", "name": "Enemy", "transform": {"position": [12, 0, -12.5]},
            "overrides": [{"components": {
                "NavMeshAgent": {"speed": 2.0},
                "NeighbourAi": {"walkSpeed": 0.6, "runSpeed": 2.5, "chase_Distance": 6,
                                "patrol_Radius_Minimum": 0.5, "patrol_Radius_max": 1.5,
                                "patrol_for_this_time": 15, "EnemyNewDestination": "/FleePoint"}}}]}


def drop_station():
    """Two items on the lawn south of the path, each with a spot 2.4 m north of it to take it
    from: take the apple, then the cola can, and the apple falls from the hand."""
    def spot(name, position):
        return obj(name, position, components=[
            comp("SphereCollider", isTrigger=True, radius=0.2, center=[0, 0.1, 0])])
    return obj("DropStation", children=[
        {"prefab": "items/Apple", "name": "Apple", "transform": {"position": [14, 0, -7]}},
        spot("AppleSpot", (14, 0, -4.6)),
        {"prefab": "items/CocaCola", "name": "CocaCola", "transform": {"position": [10, 0, -7]}},
        spot("CocaColaSpot", (10, 0, -4.6)),
    ])


def player():
    """The Player prefab with the level screen's controls, so items are taken by input."""
    controls = "/Canvas/pnGamePlay/playerControls/"
    return {"prefab": "Player", "name": "Player", "overrides": [{"components": {
        "PlayerInteractions": {"PickUpButton": controls + "PickUpButton",
                               "ThrowButton": controls + "ThrowButton",
                               "FireButton": controls + "FireButton",
                               "DrawlBtn": controls + "DrawlBtn",
                               "TVSound": "/House/Fixtures/TVSound"}}}]}


def torch_station():
    """In the lower room, in through its open back doorway from the back garden: the torch and
    four batteries on the workbench, each with the place to stand and take it from (high enough
    to aim at from within the take range)."""
    xs = [14.6, 15.3, 16.0, 16.7, 17.3]
    names = ["Torch", "Battery1", "Battery2", "Battery3", "Battery4"]
    items = [{"prefab": "items/" + ("Torch" if n == "Torch" else "Battery"), "name": n,
              "transform": {"position": [x, 0.9, 15.3], "rotation": [0, 90, 0]}}
             for n, x in zip(names, xs)]
    spots = [obj(n + "Spot", (x, 0, 14.0)) for n, x in zip(names, xs)]
    return obj("TorchStation", children=[*items, *spots])


def proving_ground():
    chime = comp("AudioSource", clip="chime", playOnAwake=False)
    links = [
        marker("CheckPoint1", (6, 0, -5), [0.3, 0.8, 1, 1], "CheckPoint", extra=[chime],
               fields={"NextCheckPoint": "/ProvingGround/CheckPoint2"}),
        marker("CheckPoint2", (4, 0, -6.5), [0.3, 0.8, 1, 1], "CheckPoint", active=False,
               extra=[chime], fields={"NextCheckPoint": "/ProvingGround/CheckPoint3"}),
        marker("CheckPoint3", (2, 0, -5), [0.3, 0.8, 1, 1], "CheckPoint", active=False,
               extra=[chime]),
    ]
    area = marker("MagicEura", (18, 0, -5.5), [1, 0.85, 0.3, 1], "CheckPlayerInMagicEura",
                  fields={"CameraLockTextBox": "/ProvingGround/MagicEura/CameraLockTextBox",
                          "MedicineForLevel14": "/ProvingGround/MagicEura/MedicineForLevel14"})
    area["children"] += [obj("CameraLockTextBox", active=False), obj("MedicineForLevel14", active=False)]
    exit_area = marker("LevelCompleteMagicEura", (22, 0, -8), [0.3, 1, 0.4, 1], "LevelCompletePlayer")
    goal = obj("NeighbourGoal", (12, 0, -10.2), components=[
        comp("MeshRenderer", shape="Box", size=[4, 0.03, 0.6], colour=[1, 0.3, 0.8, 1],
             receivesLight=False),
        comp("BoxCollider", isTrigger=True, center=[0, 0.9, 0], size=[4, 1.8, 0.6]),
        comp("LevelCompleteEnemy")])
    # West of the neighbour, where it notices the player without crossing its goal line.
    west = obj("WestWatch", (7, 0, -12), components=[
        comp("SphereCollider", isTrigger=True, radius=0.2, center=[0, 0.1, 0])])
    # Farther west, out of its notice: to aim at it standing still.
    far_west = obj("FarWestWatch", (5, 0, -12.5), components=[
        comp("SphereCollider", isTrigger=True, radius=0.2, center=[0, 0.1, 0])])
    # Farther still, for the bubble: it catches the neighbour before he can close in (a full-size
    # neighbour carried off within arm's reach would still catch the player).
    bubble_watch = obj("BubbleWatch", (1, 0, -12.5), components=[
        comp("SphereCollider", isTrigger=True, radius=0.2, center=[0, 0.1, 0])])
    watch = obj("GoalWatch", (12, 0, -8), components=[
        comp("SphereCollider", isTrigger=True, radius=0.2, center=[0, 0.1, 0])])
    # A walk into a finishing area never ends (the win stops time): walks end here, before it.
    approach = obj("ExitApproach", (22, 0, -5.5), components=[
        comp("SphereCollider", isTrigger=True, radius=0.2, center=[0, 0.1, 0])])
    # Something else to pour on: a low wooden deck one steps onto (not a "Floor").
    deck = obj("Deck", (24, 0, -8.5), components=[
        comp("BoxCollider", center=[0, 0.075, 0], size=[3, 0.15, 3]),
        comp("MeshRenderer", shape="Box", size=[3, 0.15, 3], colour=[0.5, 0.35, 0.2, 1])],
        children=[obj("DeckSpot", (0, 0.15, 0), components=[
                      comp("SphereCollider", isTrigger=True, radius=0.1, center=[0, 0.1, 0])])])
    deck_watch = obj("DeckWatch", (24, 0, -6.6), components=[
        comp("SphereCollider", isTrigger=True, radius=0.2, center=[0, 0.1, 0])])
    oil_spot = obj("OilSpot", (20.5, 0, -6.3), components=[
        comp("SphereCollider", isTrigger=True, radius=0.2, center=[0, 0.1, 0])])
    return obj("ProvingGround", active=False, components=[
        comp("ProvingGround", level=13, Hands=[GRIP + h for h in HANDS],
             DarkLights=["/Sun", "/House/Lights"])],
        children=[*links, area, exit_area, approach, goal, watch, west, far_west, bubble_watch, deck, deck_watch, oil_spot,
                  drop_station(), torch_station()])


def main():
    objects = [
        obj("Preferences", components=[comp("Preferences")]),
        obj("MainGameManager", components=[comp("MainGameManager")]),
        obj("SceneLighting", components=[comp("SceneLighting", ambientSkyColor=[0.45, 0.45, 0.5, 1])]),
        obj("Sun", rotation=(50, 30, 0), components=[comp("Light", type="Directional", intensity=1)]),
        {"prefab": "NeighbourHouse", "name": "House"},
        player(),
        obj("PlayerStart", (12, 0, -2), rotation=(0, 180, 0)),
        obj("FleePoint", (29, 0, -12)),
        neighbour(),
        *level_screen_parts(),
        rack_canvas(),
        proving_ground(),
    ]
    with open(os.path.join(SCENES, "ProvingGround.json"), "w") as f:
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
