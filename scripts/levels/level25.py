#!/usr/bin/env python3
"""Level 25's root, scenes/levels/Level25.json: the end of the story. The two children the player
freed wait in the neighbour's back garden; the player walks them home, round the house and away
from its windows, to one of the garden's two ways out, each a glow: the loose boards in the west
fence or the front gate. At the first glow the boy says goodbye (whichever way it is) and waves,
at the next his sister; two seconds after her goodbye the game is won. The neighbour stays in his
house as the house has him (its doors to the garden shut); going back in to him is the only way to
be caught.

Run: python3 scripts/levels/level25.py
"""
from kit import *

N = 25
MISSION = ("Lead the children round the house to a glow, at the west fence's loose boards or the "
           "front gate. Each step into a glow is one goodbye. Keep out of his house!")
DIALOG1 = ("They waited for you! Walk them home, round the house, to a glow: the loose boards in "
           "the west fence or the front gate. Each time you step into a glow, one of them says "
           "goodbye, the boy first.")
# The hall's light switch shows dialog 2 in every level: this level's line for it.
DIALOG2 = ("Click! What are you doing in his house? The children are waiting in the garden.")
CAPTION = "You came back for us! Will you walk us home?"

SKIN = [0.95, 0.8, 0.66, 1]
TROUSERS = [0.25, 0.3, 0.5, 1]
BOY = {"shirt": [0.3, 0.65, 0.35, 1], "hair": [0.35, 0.22, 0.12, 1], "long_hair": False}
GIRL = {"shirt": [0.9, 0.35, 0.55, 1], "hair": [0.75, 0.5, 0.2, 1], "long_hair": True}

BACK_GARDEN = (7.0, 0, 19.5)
LOOSE_BOARDS = (-7.1, 0, 8.0)
FRONT_GATE = (12.0, 0, -12.6)


def body(looks):
    """A child of our own shapes, a little more than half the neighbour's height, facing +z:
    shoulders and hips are the joints the poses turn; the right hand is a palm that twists on
    its arm (a wave once the arm is up)."""
    def arm(name, x, palm=False):
        hand = (shape("Palm", "Box", (0, -0.45, 0), (0.09, 0.1, 0.03), SKIN, extra=[
            {"class": "AnimationTrack", "fields": {"loop": True, "keys": [
                key(0, (0, -0.45, 0), (0, -35, 0)), key(0.25, (0, -0.45, 0), (0, 35, 0)),
                key(0.5, (0, -0.45, 0), (0, -35, 0))]}}]) if palm else
            shape("Hand", "Sphere", (0, -0.44, 0), colour=SKIN, radius=0.045))
        return node(name, children=[
            shape("Arm", "Capsule", (0, -0.2, 0), colour=looks["shirt"], radius=0.05, height=0.42),
            hand], transform={"position": [x, 0.97, 0]})

    def leg(name, x):
        return node(name, children=[
            shape("Leg", "Capsule", (0, -0.26, 0), colour=TROUSERS, radius=0.065, height=0.52),
            shape("Shoe", "Box", (0, -0.5, 0.04), (0.1, 0.06, 0.18), [0.2, 0.15, 0.12, 1])],
            transform={"position": [x, 0.52, 0]})
    hair = [shape("Hair", "Sphere", (0, 1.14, -0.02), colour=looks["hair"], radius=0.118)]
    if looks["long_hair"]:
        hair.append(shape("Ponytail", "Capsule", (0, 1.0, -0.13), colour=looks["hair"],
                          radius=0.05, height=0.22))
    return [
        shape("Head", "Sphere", (0, 1.08, 0), colour=SKIN, radius=0.12, children=[
            shape("EyeL", "Sphere", (-0.045, 0.02, 0.105), colour=[0.1, 0.1, 0.12, 1],
                  radius=0.018),
            shape("EyeR", "Sphere", (0.045, 0.02, 0.105), colour=[0.1, 0.1, 0.12, 1],
                  radius=0.018)]),
        *hair,
        shape("Body", "Capsule", (0, 0.76, 0), colour=looks["shirt"], radius=0.16, height=0.5),
        arm("ShoulderL", -0.21), arm("ShoulderR", 0.21, palm=True),
        leg("HipL", -0.08), leg("HipR", 0.08),
    ]


def stride(swing):
    """The two halves of a stride: legs and arms swung `swing` degrees, one way then the other."""
    def half(s):
        return [{"path": "HipL", "rotation": [s, 0, 0]}, {"path": "HipR", "rotation": [-s, 0, 0]},
                {"path": "ShoulderL", "rotation": [-s, 0, 0]},
                {"path": "ShoulderR", "rotation": [s, 0, 0]}]
    return half(swing), half(-swing)


def follower(name, pos, yaw, looks):
    """A child who follows the player: the neighbour's own brain with IsEnemy off (it runs after
    the player, stands idle within reach and never attacks), its agent stopping short of the
    player, and the poses of its animation parameters, "bye" the wave goodbye. No catch volume:
    a friend catches nobody."""
    walk_a, walk_b = stride(18)
    run_a, run_b = stride(34)
    states = [{"name": "Bye", "conditionBool": "bye"},
              {"name": "RunA", "conditionBool": "runA"}, {"name": "RunB", "conditionBool": "runB"},
              {"name": "WalkA", "conditionBool": "walkA"},
              {"name": "WalkB", "conditionBool": "walkB"}, {"name": "Idle"}]
    poses = [{"name": "Bye", "parts": [{"path": "ShoulderR", "rotation": [0, 0, 150]},
                                       {"path": "Head", "rotation": [0, 0, 8]}]},
             {"name": "RunA", "parts": run_a}, {"name": "RunB", "parts": run_b},
             {"name": "WalkA", "parts": walk_a}, {"name": "WalkB", "parts": walk_b},
             {"name": "Idle", "parts": []}]
    return node(name, [
        {"class": "NavMeshAgent", "fields": {"speed": 1.0, "angularSpeed": 540,
                                             "acceleration": 14, "radius": 0.25, "height": 1.25,
                                             "stoppingDistance": 1.4}},
        {"class": "Animator", "fields": {"states": states, "poses": poses, "blendTime": 0.18}},
        {"class": "NeighbourAi", "fields": {"IsEnemy": False, "chase_Distance": 80,
                                            "walkSpeed": 1.0, "runSpeed": 3.8,
                                            "attack_Distance": 1.8}},
        {"class": "NeighbourStride", "fields": {"walkPeriod": 0.4, "runPeriod": 0.22}},
    ], body(looks), transform={"position": list(pos), "rotation": [0, yaw, 0]})


def prop_child(name, looks, keys):
    """A child as the opening shows it: the same shapes on a track."""
    return node(name, [{"class": "AnimationTrack", "fields": {"keys": keys, "local": False}}],
                body(looks), transform={"position": keys[0]["position"],
                                        "rotation": keys[0]["rotation"]})


def way_out(name, pos):
    """A glowing way out of the garden: every entry of the player is one goodbye. Out in the
    daylit garden the glow is its pool and its sparks; its lamp goes (two of them cost the window
    about a third of its frame rate, and in daylight their light on the grass hardly shows)."""
    area = exit_area(name, pos, radius=0.7, active=True)
    glow = area["children"][0]
    glow["children"] = [c for c in glow["children"]
                        if not any(k["class"] == "Light" for k in c.get("components", []))]
    return area


def level25():
    # The children run up from the west side of the house to where the player stands in the back
    # garden, and stop, looking up at the camera (the player's eye).
    opening = cutscene("Cutscene1", CAPTION, [
        key(0, (9.5, 1.5, 21.5), (10, -120, 0)),
        key(6.0, (8.6, 1.45, 20.6), (14, -115, 0)),
    ], props=[
        prop_child("Boy", BOY, [key(0, (0.8, 0, 18.2), (0, 70, 0)),
                                key(3.5, (5.4, 0, 20.0), (0, 110, 0)),
                                key(6.0, (5.6, 0, 20.0), (0, 60, 0))]),
        prop_child("Girl", GIRL, [key(0, (0.2, 0, 17.4), (0, 80, 0)),
                                  key(3.8, (5.2, 0, 18.9), (0, 110, 0)),
                                  key(6.0, (5.4, 0, 18.9), (0, 75, 0))]),
    ], captions=[
        caption("RunningUp", "[Small feet running over the grass]", at=0.3, seconds=3.0,
                clip="footsteps", transform={"position": [3.0, 0.5, 19.0]}),
    ])
    story = dialogs(
        dialog_box("Dialouge1", DIALOG1, [("Dialogs", "dialoges.Dialogesoff")]),
        dialog_box("Dialouge2", DIALOG2, [("Dialogs", "dialoges.Dialogesoff")]))
    kids = node("Kids", children=[
        follower("BoyKid", (5.6, 0, 20.0), 90, BOY),
        follower("GirlKid", (5.4, 0, 18.9), 90, GIRL),
    ], active=False)
    script = {"class": "Level25", "fields": {
        "Player": "/Player",
        "Playerthings": "Playerthings",
        "Cutscene1": "Cutscene1",
        "Cutscene1Offtime": 6,
        "Kids": "Kids",
        "BoyKid": "Kids/BoyKid",
        "GirlKid": "Kids/GirlKid",
    }}
    return level_root(N, [script], [
        story, opening, kids, playerthings((7.4, 0.22, 21.2)),
        node("WaysOut", children=[way_out("LooseBoards", LOOSE_BOARDS),
                                  way_out("FrontGate", FRONT_GATE)]),
        # The loose boards: a gap in the west fence's planks, two boards hanging askew.
        node("Boards", children=[
            shape("BoardA", "Box", (-7.94, 0.6, 7.35), (0.04, 1.1, 0.14), [0.55, 0.4, 0.25, 1],
                  rot=(0, 0, 12)),
            shape("BoardB", "Box", (-7.94, 0.55, 8.7), (0.04, 1.0, 0.14), [0.55, 0.4, 0.25, 1],
                  rot=(0, 0, -15))]),
        places(place("WestLawn", (-4.0, 0, 14.0), 180),
               place("FrontLawn", (2.0, 0, -6.5), 90),
               place("BeforeTheGate", (12.0, 0, -9.5), 180),
               place("LowerDoorFront", (19.6, 0, 10.6), 180)),
    ], mission=MISSION, spawn=((BACK_GARDEN[0] + 1.2, 0, BACK_GARDEN[2] + 0.8), -115))


if __name__ == "__main__":
    write_level(N, level25())
