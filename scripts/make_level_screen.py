#!/usr/bin/env python3
"""Writes the level screen, scenes/GamePlay.json: what every level shares. The level roots are
the levels' own (scenes/levels/LevelNN.json, from scripts/levels/levelNN.py where generated).

The level screen holds the house (/House), the player (/Player), the neighbour (/Enemy), the 25
level roots under /Levels, the level-screen managers and the HUD canvas. Objects of GamePlay.json
this script does not make (added by hand by others) are kept where they are.

The UI is laid out on a 1280x720 reference canvas that matches width and height half and half,
so on a wide phone it is about 1430x640 units and on a 4:3 tablet about 1110x830: everything is
anchored to the corner or edge it belongs to and fits inside 1100x640.

Run: python3 scripts/make_level_screen.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "levels"))
from kit import *  # noqa: E402,F401,F403

LEVELS = 25


def on_back(button):
    """`button` as the platform's back action presses it while it shows (BackPress)."""
    button["components"].append({"class": "BackPress"})
    return button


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
# The level screen.


def hud():
    """The canvas of the level screen."""
    gm = "/GameManager"
    # Mirrored for a left hand and sized as the player tuned them (TunedControls).
    controls = node("playerControls", [FULL, {"class": "TunedControls"}], [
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
        # The hint button comes last in the row: a level without hints hides it and leaves
        # no gap.
        round_button("btnPause", "icon_pause", (16, -16), 96, anchor=(0, 1),
                     on_click=[(gm, "GameManager.btn_pause")]),
        round_button("btnMission", "icon_flag", (124, -16), 96, anchor=(0, 1),
                     on_click=[("/MissionUI", "MissionUI.btnOpenBriefing")]),
        round_button("HintBtn", "icon_hint", (232, -16), 96, anchor=(0, 1), colour=AMBER,
                     ink=ON_BRIGHT, on_click=[("/Canvas/HintPanel", "ActiveSwitch.Show")]),
        wide_button("btnSkip", "Skip", (-16, -96), (200, 62), anchor=(1, 1), colour=TEAL,
                    sprite_icon="icon_skip", on_click=[(gm, "GameManager.LevelSkip")]),
        node("AimDot", [rect((0, 0), (20, 20)), image([0, 0, 0, 0.4], raycast=False)],
             [node("Dot", [rect((0, 0), (10, 10)), image([1, 1, 1, 0.95], raycast=False)])]),
        controls,
    ])

    # Messages show just under the aim dot, clear of the mission panel and the top row.
    def message(name, text, colour=PAPER, pos=(0, -110)):
        return sheet(name, "panel_note", (600, 80), [
            label("Text", text, (0, 0), (560, 64), font=BODY, colour=colour)],
            pos=pos, active=False)

    mission = sheet("panelMission", "panel_banner", (620, 150), [
        node("Flag", [rect((24, -14), (36, 36), anchor=(0, 1), pivot=(0, 1)),
                      image(AMBER, raycast=False, sprite="icon_flag")]),
        label("Title", "Mission", (68, -12), (300, 40), anchor=(0, 1), pivot=(0, 1), font=30,
              align="MiddleLeft"),
        # A level's root brings its text; a level not built yet shows this one.
        node("txtMission", [rect((28, 16), (420, 80), anchor=(0, 0), pivot=(0, 0)),
                            text_comp("No mission here yet. Have a look around the house.",
                                      SMALL, "UpperLeft", MUTED)]),
        on_back(wide_button("btnCloseBriefing", "OK", (-20, 18), (130, 56), anchor=(1, 0),
                            pivot=(1, 0), colour=TEAL,
                            on_click=[("/MissionUI", "MissionUI.btnCloseBriefing")])),
    ], pos=(0, -120), anchor=(0.5, 1), pivot=(0.5, 1), active=False,
        components=[{"class": "ModalPanel", "fields": {"stepsAside": True}}])

    hint_panel = sheet("HintPanel", "panel_hint", (640, 440), [
        label("Title", "Hint", (0, -14), (400, 56), anchor=(0.5, 1), pivot=(0.5, 1), font=TITLE),
        on_back(round_button("btnClose", "icon_close", (-14, -14), 64, anchor=(1, 1),
                             on_click=[("/Canvas/HintPanel", "ActiveSwitch.Hide")])),
        # The level's pages (each with its "Show me" buttons) and pictures come in from the
        # level's root when it starts.
        node("Pictures", [rect((0, -22), (320, 210))]),
    ], pos=(-80, -20), components=[{"class": "HintPanelManager"}, {"class": "ActiveSwitch"},
                                           {"class": "ModalPanel"}])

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
        on_back(wide_button("btnResume", "Resume", (0, 20), (360, 112), sprite_icon="icon_play",
                            on_click=go("GameManager.btn_resume"))),
        round_button("btnReplay", "icon_replay", (-190, -130), 88, caption="Replay",
                     on_click=go("GameManager.btn_Replay")),
        round_button("btnHome", "icon_home", (0, -130), 88, caption="Main menu",
                     on_click=go("GameManager.btn_MainMenu")),
        round_button("btnSkip", "icon_skip", (190, -130), 88, caption="Skip level",
                     on_click=go("GameManager.LevelSkip")),
    ], banner={"BannerBox": True, "bannerBoxPos": 1})  # bottom right: clear of Resume

    def ending():
        """The game's ending, shown over the last level's win card in place of `levelComp`
        (GameManager shows `GameComp` after the last level): a card of its own with its heading,
        a picture painted of flat shapes (the children's house across the lane at night, its
        windows lit and its door open, the two of them waving from the step) and a last line.
        The panel's buttons (Replay, Main menu; no Next) stay over it."""
        night, wall, lit = [0.09, 0.12, 0.24, 1], [0.55, 0.42, 0.36, 1], [1.0, 0.78, 0.38, 1]
        skin, trousers = [0.95, 0.8, 0.66, 1], [0.25, 0.3, 0.5, 1]

        def waving_child(name, x, shirt, hair, k=1.4):
            def part(n, pos, size, colour):
                return flat(n, (pos[0] * k, pos[1] * k), (size[0] * k, size[1] * k), colour)
            return node(name, [rect((x, -14), (40 * k, 80 * k))], [
                part("LegL", (-6, -30), (8, 22), trousers), part("LegR", (6, -30), (8, 22), trousers),
                part("Shirt", (0, -6), (22, 28), shirt),
                part("ArmDown", (-14, -6), (6, 22), shirt),
                part("ArmUp", (14, 14), (6, 24), shirt), part("Hand", (14, 28), (8, 8), skin),
                node("Head", [rect((0, 17 * k), (18 * k, 18 * k)),
                              image(skin, raycast=False, sprite="button_round")]),
                part("Hair", (0, 25), (18, 6), hair)])

        picture = node("Picture", [rect((0, 80), (480, 164)), image(night, raycast=False)], [
            node("Moon", [rect((-170, 46), (34, 34)), image([0.93, 0.92, 0.84, 1], raycast=False,
                                                             sprite="button_round")]),
            flat("Lawn", (0, -66), (480, 32), [0.16, 0.3, 0.16, 1]),
            flat("Lane", (0, -77), (480, 10), [0.3, 0.3, 0.32, 1]),
            flat("Roof", (70, 40), (200, 26), [0.32, 0.18, 0.16, 1]),
            flat("Chimney", (130, 58), (18, 22), [0.32, 0.18, 0.16, 1]),
            flat("Wall", (70, -10), (180, 76), wall),
            flat("WindowL", (20, 8), (34, 26), lit), flat("WindowR", (120, 8), (34, 26), lit),
            flat("Door", (70, -28), (30, 40), lit),
            flat("DoorLight", (70, -54), (70, 10), [1.0, 0.85, 0.5, 0.55]),
            waving_child("Boy", 30, [0.3, 0.65, 0.35, 1], [0.35, 0.22, 0.12, 1]),
            waving_child("Girl", -16, [0.9, 0.35, 0.55, 1], [0.75, 0.5, 0.2, 1]),
        ])
        return sheet("GameComp", "panel", (840, 520), [
            label("Title", "The end", (0, -26), (700, 64), anchor=(0.5, 1), pivot=(0.5, 1),
                  font=46, colour=AMBER),
            picture,
            label("Text", "The children are home, and the house next door is quiet at last. "
                  "You beat every level!", (0, -42), (680, 60), colour=MUTED),
        ], active=False)

    stars = [icon(f"Star{i + 1}", "icon_star", (x, y), side, AMBER)
             for i, (x, y, side) in enumerate([(-96, 112, 72), (0, 128, 96), (96, 112, 72)])]
    win = panel("pnLevelComplete", "You got out!", AMBER, [
        node("Stars", [rect((0, 0), (0, 0), stretch=((0, 0), (1, 1)))], stars),
        label("levelComp", "Level complete. Coins earned!", (0, 36), (600, 40), colour=MUTED),
        ending(),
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
            on_back(wide_button("btnClose", "OK", (0, -105), (240, 84), colour=TEAL,
                                on_click=[(gm, "GameManager.AdsNotAvai")])),
        ], active=False)

    # The front end's loading picture, opaque here: the panel it follows stays up behind it.
    loading = {"prefab": "LoadingOverlay", "name": "loading", "active": False, "overrides": [
        {"components": {"UiImage": {"colour": [0.04, 0.055, 0.1, 1]}}}]}
    # What steps aside while a cutscene (or any view that takes the screen) is on.
    # The mission panel the level opens with waits until the opening cutscene is over.
    aside = {"class": "ControlsAside", "fields": {"controls": [
        "/Canvas/pnGamePlay/" + c for c in ("btnPause", "HintBtn", "btnMission", "CoinsChip",
                                            "Coins", "btnSkip", "AimDot", "playerControls")] +
        ["/Canvas/panelMission"]}}
    return node("Canvas", [{"class": "UiCanvas", "fields": {"referenceWidth": 1280,
                                                            "referenceHeight": 720,
                                                            "match": 0.5}}, aside], [
        gameplay,
        message("WrongKeyMsg", "That key does not fit. Find the white key."),
        message("PickKeyMsg", "Locked. You need a key for this door."),
        message("YouMissedPan", "You missed!", colour=RED),
        message("KeyTakenMsg", "You have the white key."),
        # The neighbour's chase begins: said above the aim dot, before he can reach the player.
        message("NoticedMsg", "He has seen you! Run!", colour=RED, pos=(0, 150)),
        mission, hint_panel, pause, win, lose,
        notice("InternetNotAvailable", "No internet", "Connect to the internet to skip a level."),
        notice("AdsNotAvailable", "No video yet", "Try again in a moment."),
        loading,
    ])


def game_play(existing):
    has_house = house_paths() is not None
    # What differs from level to level (mission, spawn, hints, hint pages and pictures) is read
    # from the level's root (its LevelBrief) when it starts: the lists here stay empty.
    managers = [
        node("LevelManager", [{"class": "LevelManager", "fields": {
            "Levels": [f"/Levels/Level{n:02d}" for n in range(1, LEVELS + 1)],
            "Player": "/Player", "respawnPlayer": True,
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
            "txtGameOverTitle": "/Canvas/pnGameOver/Card/Title",
            "txtGameOver": "/Canvas/pnGameOver/Text",
            "loading": "/Canvas/loading"}}]),
        node("ScoreScript", [{"class": "ScoreScript",
                              "fields": {"textScore": "/Canvas/pnGamePlay/Coins"}}]),
        node("HintsManager", [{"class": "HintsManager", "fields": {
            "WrongKeyMsg": "/Canvas/WrongKeyMsg",
            "PickKeyMsg": "/Canvas/PickKeyMsg",
            "HintBtn": "/Canvas/pnGamePlay/HintBtn",
            "YouMissedPan": "/Canvas/YouMissedPan"}}]),
        node("MissionUI", [{"class": "MissionUI", "fields": {
            "txtMission": "/Canvas/panelMission/txtMission",
            "panelMission": "/Canvas/panelMission"}}]),
    ]
    world = []
    if has_house:
        world.append({"prefab": "NeighbourHouse", "name": "House"})
    else:
        world.append(node("House", [{"class": "NavMeshSurface", "fields": {"kind": "Walkable"}}],
                          [{"prefab": "TestHouse", "name": "TestHouse"}]))
    # The player's start in a level that names none (one not built yet): the hall, just inside
    # the main door.
    player = {"prefab": "Player", "name": "Player",
              "transform": {"position": [12.0, 0, 1.0], "rotation": [0, 0, 0]}}
    if os.path.exists(os.path.join(ROOT, "player", "PlayerInteractions.cpp")):
        controls = "/Canvas/pnGamePlay/playerControls/"
        player["overrides"] = [{"components": {"PlayerInteractions": {
            "PickUpButton": controls + "PickUpButton", "ThrowButton": controls + "ThrowButton",
            "FireButton": controls + "FireButton", "DrawlBtn": controls + "DrawlBtn",
            "TVSound": "/House/Fixtures/TVSound", "KeyTakenMsg": "/Canvas/KeyTakenMsg"}}}]
    world.append(player)
    world.append(enemy_stand_in())
    house_refs = {
        "Player": "/Player", "Enemy": "/Enemy",
        "ClosedMainDoor": "/House/Doors/ClosedMainDoor",
        "StoreRoomDoor": "/House/Doors/StoreRoomDoor",
    }
    levels = node("Levels", children=[
        {"prefab": f"Level{n:02d}", "name": f"Level{n:02d}", "active": False,
         **({"overrides": [{"components": {"Level1_Cutscene1": house_refs}}]} if n == 1 else {})}
        for n in range(1, LEVELS + 1)])
    world.append(levels)
    captions = {"prefab": "Captions", "name": "Captions"}
    mine = managers + world + [hud(), captions]
    names = {o.get("name") for o in mine}
    kept = [o for o in existing if o.get("name") not in names]
    return {"objects": managers + world + kept + [hud(), captions]}


def enemy_stand_in():
    """Until the neighbour's own prefab is in the scenes folder: the cutscene figure on an agent,
    with the neighbour's AI, its reach (a trigger sphere on a kinematic body), a caught view and
    a catch pose."""
    start = {"position": [22.2, 0, 7.2], "rotation": [0, 180, 0]}  # the house's NeighbourStart
    if os.path.exists(os.path.join(SCENES, "prefabs", "Neighbour.json")):
        # Where he runs when he is frightened (the front garden, by his flee point), and the
        # cue that he has noticed the player.
        return {"prefab": "Neighbour", "name": "Enemy", "transform": start, "overrides": [
            {"components": {"NeighbourAi": {
                "EnemyNewDestination": "/House/Places/EnemyNewDestination",
                "NoticedCue": "/Canvas/NoticedMsg"}}}]}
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


def main():
    gp = os.path.join(SCENES, "GamePlay.json")
    existing = []
    if os.path.exists(gp):
        with open(gp) as f:
            existing = json.load(f)["objects"]
    # The caption line every screen places (the menu too).
    write(os.path.join(SCENES, "prefabs", "Captions.json"), {"object": captions_strip()})
    write(gp, game_play(existing))


if __name__ == "__main__":
    main()