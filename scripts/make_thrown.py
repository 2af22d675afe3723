#!/usr/bin/env python3
"""Writes the thrown templates, scenes/prefabs/thrown/<Item>.json, one per hand item, and wires
them into scenes/prefabs/Player.json: the player's inactive `Thrown` group holds one instance of
each, and every hand model's ThrowEventCall throws and drops its own.

A template wears the item's own look (the `Shape` of scenes/prefabs/items/<Item>.json), centred
on the body, with one solid collider sized to that look (a single convex shape centred on the
body, so the physics sweeps it and nothing thin or fast slips through a wall), a slightly larger
trigger volume for the reaction (DetectEnemy) and the knock it plays on the neighbour.
Run it again after an item's look changes; it leaves the rest of Player.json as it is."""
import copy
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..")
PREFABS = os.path.join(ROOT, "scenes", "prefabs")

# Item (its file in prefabs/items and its hand model Hand<Item>) and the mass in kilograms. A
# throw is one push of 30 over a 20 ms step, so the mass sets the speed: 0.6 / mass m/s (20 m/s
# for the apple, 12 m/s for the heaviest).
ITEMS = [
    ("Apple", 0.03), ("CocaCola", 0.035), ("Powder", 0.035), ("Plates", 0.05), ("Torch", 0.045),
    ("FryPan", 0.05), ("Medicine", 0.03), ("BubbleGun", 0.05), ("LaserGun", 0.05),
    ("OilPump", 0.05), ("WaterGun", 0.05), ("StoreKeyWhite", 0.03), ("StoreKeyRed", 0.03),
    ("StoreKeyGreen", 0.03), ("Napkin", 0.03), ("Map", 0.03), ("WaterBottle", 0.04),
]
# Round items roll: a sphere of the look's width instead of its box, slowed as grass would.
ROUND = {"Apple"}
ROLLING_DRAG = 1.5
# The reaction's volume reaches this far beyond the solid collider on every side.
REACH = 0.025
# No solid thinner than this: the thinnest looks (a napkin, a map sheet) stay a body the
# contacts can hold.
THINNEST = 0.02

GRIP = "PlayerCamera/Hands/Reach/RightArm/Grip/"


def load(path):
    with open(path) as f:
        return json.load(f)


def save(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def rotate(v, euler):
    """v turned by Euler degrees applied Z, then X, then Y (the engine's order)."""
    x, y, z = v
    ax, ay, az = (math.radians(a) for a in euler)
    x, y = x * math.cos(az) - y * math.sin(az), x * math.sin(az) + y * math.cos(az)
    y, z = y * math.cos(ax) - z * math.sin(ax), y * math.sin(ax) + z * math.cos(ax)
    x, z = x * math.cos(ay) + z * math.sin(ay), -x * math.sin(ay) + z * math.cos(ay)
    return [x, y, z]


def part_half_size(fields):
    shape = fields.get("shape", "Box")
    radius = fields.get("radius", 0.5)
    height = fields.get("height", 1)
    if shape == "Sphere":
        return [radius] * 3
    if shape in ("Cylinder", "Capsule"):
        return [radius, height / 2, radius]
    size = fields.get("size", [1, 1, 1])
    if shape == "Plane":
        return [size[0] / 2, 0, size[2] / 2]
    return [s / 2 for s in size]


def look_bounds(o, points_to_parent, lo, hi):
    """Grows lo/hi by the corners of every part under `o`, in the frame `points_to_parent` maps
    into (a point in o's parent -> the item's frame)."""
    t = o.get("transform", {})
    pos = t.get("position", [0, 0, 0])
    rot = t.get("rotation", [0, 0, 0])
    scale = t.get("scale", [1, 1, 1])

    def to_item(p):
        local = rotate([p[i] * scale[i] for i in range(3)], rot)
        return points_to_parent([local[i] + pos[i] for i in range(3)])

    for c in o.get("components", []):
        if c.get("class") != "MeshRenderer":
            continue
        h = part_half_size(c.get("fields", {}))
        for sx in (-1, 1):
            for sy in (-1, 1):
                for sz in (-1, 1):
                    p = to_item([sx * h[0], sy * h[1], sz * h[2]])
                    for i in range(3):
                        lo[i] = min(lo[i], p[i])
                        hi[i] = max(hi[i], p[i])
    for child in o.get("children", []):
        look_bounds(child, to_item, lo, hi)


def rounded(v):
    return [round(x, 4) for x in v]


def template(item, mass):
    world_item = load(os.path.join(PREFABS, "items", item + ".json"))["object"]
    shape = copy.deepcopy(next(c for c in world_item["children"] if c["name"] == "Shape"))
    lo, hi = [math.inf] * 3, [-math.inf] * 3
    look_bounds(shape, lambda p: p, lo, hi)
    centre = [(lo[i] + hi[i]) / 2 for i in range(3)]
    size = [max(hi[i] - lo[i], THINNEST) for i in range(3)]
    # The look moves so that its middle is the body's middle.
    t = shape.setdefault("transform", {})
    at = t.get("position", [0, 0, 0])
    t["position"] = rounded([at[i] - centre[i] for i in range(3)])
    if item in ROUND:
        radius = round(min(size[0], size[2]) / 2, 4)
        solid = {"class": "SphereCollider", "fields": {"radius": radius}}
        volume = {"class": "SphereCollider", "fields": {"radius": round(radius + REACH, 4),
                                                        "isTrigger": True}}
    else:
        solid = {"class": "BoxCollider", "fields": {"size": rounded(size)}}
        volume = {"class": "BoxCollider", "fields": {"size": rounded([s + 2 * REACH for s in size]),
                                                     "isTrigger": True}}
    body = {"mass": mass, "continuousCollision": True}
    if item in ROUND:
        body["angularDrag"] = ROLLING_DRAG
    return {"object": {
        "name": item,
        "active": False,
        "components": [
            {"class": "Rigidbody", "fields": body},
            solid,
            volume,
            {"class": "DetectEnemy"},
            {"class": "AudioSource", "fields": {"clip": "hit", "playOnAwake": False}},
        ],
        "children": [shape],
    }}


def find(o, name):
    if o.get("name") == name:
        return o
    for c in o.get("children", []):
        found = find(c, name)
        if found:
            return found
    return None


def wire_player():
    path = os.path.join(PREFABS, "Player.json")
    doc = load(path)
    player = doc["object"]
    thrown = find(player, "Thrown")
    names = {item for item, _ in ITEMS}
    others = [c for c in thrown.get("children", []) if c.get("name") not in names]
    thrown["children"] = [{"prefab": "thrown/" + item, "name": item} for item, _ in ITEMS] + others
    for item, _ in ITEMS:
        hand = find(player, "Hand" + item)
        comps = hand.setdefault("components", [])
        thrower = next((c for c in comps if c["class"] == "ThrowEventCall"), None)
        if thrower is None:
            thrower = {"class": "ThrowEventCall", "fields": {}}
            comps.insert(0, thrower)
        fields = thrower.setdefault("fields", {})
        fields["MainPrefabObject"] = "Thrown/" + item
        fields.setdefault("PrefabPositionToThrow", "PlayerCamera/ThrowPoint")
    save(path, doc)


def main():
    os.makedirs(os.path.join(PREFABS, "thrown"), exist_ok=True)
    for item, mass in ITEMS:
        save(os.path.join(PREFABS, "thrown", item + ".json"), template(item, mass))
    wire_player()


if __name__ == "__main__":
    main()
