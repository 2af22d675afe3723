#!/usr/bin/env python3
"""Writes scenes/prefabs/NeighbourHouse.json, the neighbour's house, from the plan below.

The house is laid out in metres in the prefab's own space: +X east (right as you come in by the
main door), +Y up, +Z north (into the house from the front garden). Ground floor top at y 0,
upper floor top at y 3. NeighbourHouse.md beside the prefab describes the plan in words; keep
both in step. Run: python3 scripts/make_house.py
"""
import json
import math
import os
import random
import re

# ---------------------------------------------------------------------------------------------
# Materials: colour, surface pattern, second colour, pattern scale.

MATERIALS = {
    "brick": ([0.62, 0.30, 0.22, 1], "Brick", [0.80, 0.76, 0.70, 1], 1.0),
    "plaster": ([0.90, 0.88, 0.84, 1], "Plain", None, 1.0),
    "ceiling": ([0.93, 0.92, 0.90, 1], "Plain", None, 1.0),
    "paper_living": ([0.78, 0.70, 0.52, 1], "Wallpaper", [0.66, 0.56, 0.38, 1], 1.0),
    "paper_hall": ([0.70, 0.76, 0.68, 1], "Wallpaper", [0.58, 0.66, 0.56, 1], 1.0),
    "paper_upper": ([0.74, 0.72, 0.82, 1], "Wallpaper", [0.62, 0.60, 0.72, 1], 1.0),
    "paper_kids": ([0.62, 0.78, 0.88, 1], "Wallpaper", [0.95, 0.92, 0.60, 1], 0.8),
    "paper_store": ([0.66, 0.62, 0.55, 1], "Plain", None, 1.0),
    "tiles_kitchen": ([0.80, 0.78, 0.72, 1], "Tiles", [0.45, 0.45, 0.42, 1], 1.0),
    "tiles_wall": ([0.80, 0.88, 0.90, 1], "Tiles", [0.60, 0.66, 0.68, 1], 0.5),
    "tiles_floor": ([0.40, 0.45, 0.55, 1], "Tiles", [0.25, 0.28, 0.33, 1], 1.3),
    "wood_floor": ([0.60, 0.42, 0.25, 1], "Wood", [0.42, 0.28, 0.16, 1], 1.0),
    "wood_light": ([0.74, 0.58, 0.38, 1], "Wood", [0.56, 0.42, 0.26, 1], 1.0),
    "wood_dark": ([0.40, 0.26, 0.16, 1], "Wood", [0.28, 0.18, 0.10, 1], 0.6),
    "wood_door": ([0.55, 0.36, 0.20, 1], "Wood", [0.40, 0.25, 0.13, 1], 0.5),
    "carpet_red": ([0.60, 0.18, 0.18, 1], "Carpet", [0.45, 0.12, 0.12, 1], 1.0),
    "carpet_blue": ([0.30, 0.42, 0.62, 1], "Carpet", [0.22, 0.32, 0.50, 1], 1.0),
    "carpet_grey": ([0.50, 0.50, 0.48, 1], "Carpet", [0.40, 0.40, 0.38, 1], 1.0),
    "grass": ([0.30, 0.55, 0.22, 1], "Grass", [0.22, 0.42, 0.15, 1], 1.0),
    "stone": ([0.62, 0.60, 0.56, 1], "Tiles", [0.45, 0.44, 0.40, 1], 2.0),
    "roof": ([0.45, 0.20, 0.16, 1], "Tiles", [0.32, 0.14, 0.11, 1], 0.8),
    "concrete": ([0.55, 0.55, 0.53, 1], "Plain", None, 1.0),
    "fabric_green": ([0.25, 0.45, 0.32, 1], "Carpet", [0.18, 0.36, 0.25, 1], 0.5),
    "fabric_brown": ([0.48, 0.34, 0.24, 1], "Carpet", [0.38, 0.26, 0.18, 1], 0.5),
    "fabric_white": ([0.88, 0.88, 0.86, 1], "Plain", None, 1.0),
    "fabric_pink": ([0.88, 0.58, 0.66, 1], "Carpet", [0.78, 0.48, 0.56, 1], 0.5),
    "metal": ([0.72, 0.74, 0.76, 1], "Plain", None, 1.0),
    "dark": ([0.12, 0.12, 0.13, 1], "Plain", None, 1.0),
    "white": ([0.95, 0.95, 0.93, 1], "Plain", None, 1.0),
    "red": ([0.80, 0.10, 0.08, 1], "Plain", None, 1.0),
    "yellow": ([0.95, 0.80, 0.20, 1], "Plain", None, 1.0),
    "green": ([0.20, 0.60, 0.30, 1], "Plain", None, 1.0),
    "blue": ([0.20, 0.35, 0.75, 1], "Plain", None, 1.0),
    "leaves": ([0.18, 0.42, 0.16, 1], "Grass", [0.12, 0.30, 0.10, 1], 0.6),
    "bark": ([0.36, 0.24, 0.14, 1], "Wood", [0.26, 0.17, 0.10, 1], 0.4),
    "hedge": ([0.16, 0.38, 0.14, 1], "Grass", [0.10, 0.28, 0.08, 1], 0.7),
    "fence": ([0.85, 0.83, 0.78, 1], "Wood", [0.70, 0.68, 0.62, 1], 0.5),
    "glass": ([0.65, 0.80, 0.90, 0.35], "Plain", None, 1.0),
    # A mirror's glass: pale and cool, lighter than the metal round it.
    "mirror": ([0.80, 0.87, 0.90, 1], "Plain", None, 1.0),
    "gilt": ([0.72, 0.56, 0.26, 1], "Plain", None, 1.0),
    "ceramic": ([0.93, 0.90, 0.84, 1], "Plain", None, 1.0),
    "terracotta": ([0.70, 0.38, 0.24, 1], "Plain", None, 1.0),
    "cardboard": ([0.66, 0.52, 0.34, 1], "Plain", None, 1.0),
    "copper": ([0.72, 0.42, 0.24, 1], "Plain", None, 1.0),
    # Book spines.
    "book_red": ([0.62, 0.14, 0.12, 1], "Plain", None, 1.0),
    "book_navy": ([0.16, 0.22, 0.42, 1], "Plain", None, 1.0),
    "book_green": ([0.18, 0.40, 0.26, 1], "Plain", None, 1.0),
    "book_cream": ([0.90, 0.85, 0.70, 1], "Plain", None, 1.0),
    "book_brown": ([0.45, 0.28, 0.16, 1], "Plain", None, 1.0),
    "book_mustard": ([0.82, 0.62, 0.18, 1], "Plain", None, 1.0),
    "book_plum": ([0.42, 0.20, 0.36, 1], "Plain", None, 1.0),
    "book_teal": ([0.16, 0.48, 0.50, 1], "Plain", None, 1.0),
}
BOOKS = ["book_red", "book_navy", "book_green", "book_cream", "book_brown", "book_mustard",
         "book_plum", "book_teal"]

GLOW = {"screen": [0.35, 0.55, 0.80, 1], "lampshade": [1.0, 0.93, 0.70, 1],
        "monitor": [0.30, 0.70, 0.55, 1], "bulb": [1.0, 0.97, 0.85, 1]}

R = lambda v: round(v, 4)


def vec(v):
    return [R(x) for x in v]


def renderer(mat, size=None, shape="Box", static=True, radius=None, height=None):
    f = {"shape": shape}
    if size is not None:
        f["size"] = vec(size)
    if radius is not None:
        f["radius"] = R(radius)
    if height is not None:
        f["height"] = R(height)
    if mat in GLOW:
        f["colour"] = GLOW[mat]
        f["receivesLight"] = False
    else:
        colour, surface, second, scale = MATERIALS[mat]
        f["colour"] = colour
        if surface != "Plain":
            f["surface"] = surface
            if second:
                f["patternColour"] = second
            if scale != 1.0:
                f["patternScale"] = scale
    if static:
        f["isStatic"] = True
    return {"class": "MeshRenderer", "fields": f}


def collider(size, center=None, trigger=False):
    f = {"size": vec(size)}
    if center is not None:
        f["center"] = vec(center)
    if trigger:
        f["isTrigger"] = True
    return {"class": "BoxCollider", "fields": f}


def obj(name, pos=None, rot=None, comps=None, children=None, tag=None, active=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    t = {}
    if pos is not None:
        t["position"] = vec(pos)
    if rot is not None and any(abs(r) > 1e-9 for r in rot):
        t["rotation"] = vec(rot)
    if t:
        o["transform"] = t
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def box(name, lo, hi, mat, solid=True, static=True, tag=None):
    """An axis-aligned box from its low and high corners."""
    size = [hi[i] - lo[i] for i in range(3)]
    centre = [(hi[i] + lo[i]) / 2 for i in range(3)]
    comps = []
    if solid:
        comps.append(collider(size))
    comps.append(renderer(mat, size, static=static))
    return obj(name, centre, comps=comps, tag=tag)


class Group:
    def __init__(self, name, surface=None, **kw):
        self.name = name
        self.items = []
        self.surface = surface
        self.kw = kw
        self.counts = {}

    def add(self, o):
        self.items.append(o)
        return o

    def box(self, name, lo, hi, mat, **kw):
        return self.add(box(self.unique(name), lo, hi, mat, **kw))

    def unique(self, name):
        n = self.counts.get(name, 0) + 1
        self.counts[name] = n
        return name if n == 1 else f"{name}{n}"

    def build(self):
        comps = list(self.kw.get("comps", []))
        if self.surface:
            comps.insert(0, {"class": "NavMeshSurface", "fields": {"kind": self.surface}})
        children = [i.build() if isinstance(i, Group) else i for i in self.items]
        return obj(self.name, comps=comps or None, children=children)


# ---------------------------------------------------------------------------------------------
# Walls with openings.

GROUND, UPPER = 0.0, 3.0
CEIL = 2.8            # underside of the upper floor slab; the storey's walls stop here
TOP = 5.8             # underside of the roof slab
DOOR_H = 2.1
T = 0.2               # wall thickness


def wall_pieces(a0, a1, y0, y1, openings):
    """Splits a wall from a0 to a1 along its length and y0..y1 in height around the openings
    (start, end, bottom, top); returns (a0, a1, y0, y1) rectangles. The wall is cut into columns
    at every opening's edge; each column is solid between the openings that cross it."""
    edges = sorted({a0, a1} | {min(max(v, a0), a1) for o in openings for v in o[:2]})
    columns = []
    for c0, c1 in zip(edges, edges[1:]):
        if c1 - c0 < 1e-6:
            continue
        holes = sorted((b, t) for (s, e, b, t) in openings if s <= c0 + 1e-6 and e >= c1 - 1e-6)
        spans, y = [], y0
        for (b, t) in holes:
            if b > y:
                spans.append((y, min(b, y1)))
            y = max(y, t)
        if y < y1:
            spans.append((y, y1))
        columns.append((c0, c1, [sp for sp in spans if sp[1] - sp[0] > 1e-6]))
    # Neighbouring columns with the same solid spans become one piece.
    pieces = []
    for (c0, c1, spans) in columns:
        if pieces and pieces[-1][2] == spans and abs(pieces[-1][1] - c0) < 1e-6:
            pieces[-1][1] = c1
        else:
            pieces.append([c0, c1, spans])
    return [(c0, c1, b, t) for (c0, c1, spans) in pieces for (b, t) in spans]


def wall(group, name, axis, at, a0, a1, y0, y1, mat, openings=(), thick=T, offset=0.0):
    """A wall along `axis` ('x': runs along x at z = at; 'z': along z at x = at), `thick` across,
    centred on at + offset."""
    c = at + offset
    for (s, e, b, t) in wall_pieces(a0, a1, y0, y1, list(openings)):
        if axis == "x":
            lo, hi = [s, b, c - thick / 2], [e, t, c + thick / 2]
        else:
            lo, hi = [c - thick / 2, b, s], [c + thick / 2, t, e]
        group.box(name, lo, hi, mat)


def door_gap(s, floor, width=1.2):
    return (s, s + width, floor, floor + DOOR_H)


def window_gap(s, floor, width=1.6, sill=0.9, top=2.2):
    return (s, s + width, floor + sill, floor + top)


# ---------------------------------------------------------------------------------------------
# The plan. Outer walls lie outside the footprint x 0..24, z 0..16.

W, D = 24.0, 16.0
STAIR_X0, STAIR_X1 = 12.4, 13.9      # between the stair wall and the hall's east wall
STAIR_Z0, STEPS, RISE, TREAD = 5.0, 15, 0.2, 0.3
STAIR_Z1 = STAIR_Z0 + STEPS * TREAD  # 9.5

# Doorways: name -> (wall axis, wall line, start along the wall, floor height, width)
DOORWAYS = {
    # ground floor
    "Main": ("x", 0.0, 11.4, GROUND, 1.2),
    "Kitchen": ("z", 14.0, 2.0, GROUND, 1.2),
    "LivingRoom": ("z", 10.0, 3.0, GROUND, 1.2),
    "Bathroom": ("x", 9.0, 2.0, GROUND, 1.2),
    "StoreRoom": ("z", 10.0, 12.0, GROUND, 1.2),
    "LowerRoom": ("z", 14.0, 12.0, GROUND, 1.2),
    "KitchenLower": ("x", 9.5, 19.0, GROUND, 1.2),
    "Back": ("x", 16.0, 10.6, GROUND, 1.2),
    "LowerBack": ("x", 16.0, 20.0, GROUND, 1.4),
    # upper floor
    "UpperLeft": ("z", 10.0, 3.0, UPPER, 1.2),
    "Children": ("z", 10.0, 12.6, UPPER, 1.2),
    "ChildrenStairs": ("z", 10.0, 9.8, UPPER, 1.2),
    "LeftBetween": ("x", 8.0, 4.0, UPPER, 1.2),
    "UpperRight": ("z", 14.0, 2.0, UPPER, 1.2),
    "RightMostRight": ("z", 19.0, 4.0, UPPER, 1.2),
    "RightCorridor": ("x", 9.5, 16.0, UPPER, 1.2),
    "MostRightCorridor": ("x", 9.5, 21.0, UPPER, 1.2),
    "EastCorridor": ("z", 14.0, 9.7, UPPER, 1.6),
    "WithStairsCorridor": ("x", 11.5, 16.0, UPPER, 1.2),
    "WithStairs": ("z", 14.0, 13.4, UPPER, 1.2),
    "UpperBack": ("x", 11.5, 21.0, UPPER, 1.2),
}


def gap(name):
    axis, at, s, floor, width = DOORWAYS[name]
    return door_gap(s, floor, width)


def gaps(axis, at, floor=None):
    out = []
    for n, (ax, a, s, f, w) in DOORWAYS.items():
        if ax == axis and abs(a - at) < 1e-6 and (floor is None or f == floor):
            out.append(door_gap(s, f, w))
    return out


def build():
    house = Group("NeighbourHouse")
    rooms = Group("Rooms", surface="Walkable")
    shell = Group("Shell")
    rooms.add(shell)

    # --- floors and the upper slab ------------------------------------------------------------
    floors = Group("Floors")
    rooms.add(floors)

    def floor(name, x0, x1, z0, z1, mat, y=GROUND, thick=0.2):
        o = floors.box(name, [x0, y - thick, z0], [x1, y, z1], mat)
        o["tag"] = "Floor"

    # Ground floor: the slab runs under the outer walls so doorways have a floor.
    floor("LivingRoomFloor", -0.2, 10, -0.2, 9, "wood_floor")
    floor("BathroomFloor", -0.2, 5, 9, 16.2, "tiles_floor")
    floor("StoreRoomFloor", 5, 10, 9, 16.2, "concrete")
    floor("HallFloor", 10, 14, -0.2, 16.2, "wood_light")
    floor("KitchenFloor", 14, 24.2, -0.2, 9.5, "tiles_kitchen")
    floor("LowerRoomFloor", 14, 24.2, 9.5, 16.2, "concrete")

    # Upper floor slab (2.8..3.0), open over the stair.
    def upper(name, x0, x1, z0, z1, mat):
        floor(name, x0, x1, z0, z1, mat, y=UPPER)
        # The slab's underside is the ground floor's ceiling.
        floors.box(name + "Ceiling", [x0, CEIL - 0.01, z0], [x1, CEIL, z1], "ceiling", solid=False)

    upper("UpperLeftRoomFloor", 0, 10, 0, 8, "carpet_blue")
    upper("ChildrensRoomFloor", 0, 10, 8, 16, "carpet_grey")
    upper("LandingFloorWest", 10, STAIR_X0, 0, 16, "wood_light")
    upper("LandingFloorSouth", STAIR_X0, 14, 0, STAIR_Z0, "wood_light")
    upper("LandingFloorNorth", STAIR_X0, 14, STAIR_Z1, 16, "wood_light")
    upper("UpperRightRoomFloor", 14, 19, 0, 9.5, "wood_floor")
    upper("UpperMostRightRoomFloor", 19, 24, 0, 9.5, "carpet_red")
    upper("UpperEastCorridorFloor", 14, 24, 9.5, 11.5, "wood_light")
    upper("UpperRoomWithStairsFloor", 14, 19, 11.5, 16, "wood_floor")
    upper("UpperBackRoomFloor", 19, 24, 11.5, 16, "tiles_floor")

    # --- outer walls: brick outside, paper or tiles inside --------------------------------------
    def outer(name, axis, at, a0, a1, openings, inside_mats, out_dir):
        # out_dir: -1 when outside is toward smaller coordinates.
        wall(shell, name + "Brick", axis, at, a0, a1, 0.0, TOP + 0.2, "brick", openings,
             thick=0.1, offset=out_dir * 0.15)
        for (b0, b1, mat, y0, y1) in inside_mats:
            ops = [o for o in openings if o[2] < y1 and o[3] > y0]
            wall(shell, name + "Inner", axis, at, b0, b1, y0, y1, mat, ops, thick=0.1,
                 offset=out_dir * 0.05)

    south_openings = [gap("Main"), window_gap(2.5, GROUND), window_gap(6.0, GROUND),
                      window_gap(16.0, GROUND), window_gap(20.0, GROUND),
                      window_gap(2.5, UPPER), window_gap(6.0, UPPER), window_gap(11.2, UPPER),
                      window_gap(16.0, UPPER), window_gap(20.5, UPPER)]
    outer("WallSouth", "x", 0.0, -0.2, W + 0.2, south_openings, [
        (0, 10, "paper_living", GROUND, CEIL), (10, 14, "paper_hall", GROUND, CEIL),
        (14, 24, "tiles_wall", GROUND, CEIL), (0, 24, "paper_upper", UPPER, TOP)], -1)
    north_openings = [gap("Back"), gap("LowerBack"), window_gap(1.5, GROUND, 1.2, 1.3),
                      window_gap(6.5, GROUND), window_gap(3.0, UPPER), window_gap(6.5, UPPER),
                      window_gap(15.5, UPPER), window_gap(21.0, UPPER, 1.2, 1.3)]
    outer("WallNorth", "x", D, -0.2, W + 0.2, north_openings, [
        (0, 5, "tiles_wall", GROUND, CEIL), (5, 10, "paper_store", GROUND, CEIL),
        (10, 14, "paper_hall", GROUND, CEIL), (14, 24, "paper_store", GROUND, CEIL),
        (0, 10, "paper_kids", UPPER, TOP), (10, 24, "paper_upper", UPPER, TOP)], 1)
    west_openings = [window_gap(3.2, GROUND, 2.0), window_gap(11.5, GROUND, 1.2, 1.3),
                     window_gap(3.0, UPPER), window_gap(11.0, UPPER, 2.0)]
    outer("WallWest", "z", 0.0, 0, D, west_openings, [
        (0, 9, "paper_living", GROUND, CEIL), (9, 16, "tiles_wall", GROUND, CEIL),
        (0, 8, "paper_upper", UPPER, TOP), (8, 16, "paper_kids", UPPER, TOP)], -1)
    east_openings = [window_gap(4.0, GROUND), window_gap(12.0, GROUND),
                     window_gap(3.5, UPPER), window_gap(12.5, UPPER, 1.2, 1.3)]
    outer("WallEast", "z", W, 0, D, east_openings, [
        (0, 9.5, "tiles_wall", GROUND, CEIL), (9.5, 16, "paper_store", GROUND, CEIL),
        (0, 16, "paper_upper", UPPER, TOP)], 1)

    # Glass in every window opening, with a sill.
    glass = Group("Windows")
    rooms.add(glass)
    for (axis, at, ops, out_dir) in [("x", 0.0, south_openings, -1), ("x", D, north_openings, 1),
                                     ("z", 0.0, west_openings, -1), ("z", W, east_openings, 1)]:
        for (s, e, b, t) in ops:
            if b < 0.5 or (b > 2.9 and b < 3.5):
                continue  # a doorway
            c = at + out_dir * 0.1
            if axis == "x":
                glass.box("Window", [s, b, c - 0.02], [e, t, c + 0.02], "glass")
                glass.box("Sill", [s - 0.05, b - 0.05, c - 0.18], [e + 0.05, b, c + 0.18],
                          "white")
            else:
                glass.box("Window", [c - 0.02, b, s], [c + 0.02, t, e], "glass")
                glass.box("Sill", [c - 0.18, b - 0.05, s - 0.05], [c + 0.18, b, e + 0.05],
                          "white")

    # --- inner walls ----------------------------------------------------------------------------
    inner = Group("InnerWalls")
    rooms.add(inner)

    def iwall(name, axis, at, a0, a1, floor_y, mat, extra=()):
        y0, y1 = (GROUND, CEIL) if floor_y == GROUND else (CEIL, TOP)
        ops = [o for o in gaps(axis, at, floor_y)] + list(extra)
        wall(inner, name, axis, at, a0, a1, y0, y1, mat, ops)

    # Ground floor.
    iwall("HallWallWest", "z", 10.0, 0, 16, GROUND, "paper_hall")
    iwall("HallWallEast", "z", 14.0, 0, 16, GROUND, "paper_hall")
    iwall("LivingRoomWallNorth", "x", 9.0, 0, 9.9, GROUND, "paper_living")
    iwall("BathroomWallEast", "z", 5.0, 9.1, 16, GROUND, "tiles_wall")
    iwall("KitchenWallNorth", "x", 9.5, 14.1, 24, GROUND, "tiles_wall")
    # Upper floor.
    iwall("LandingWallWest", "z", 10.0, 0, 16, UPPER, "paper_upper")
    iwall("LandingWallEast", "z", 14.0, 0, 16, UPPER, "paper_upper")
    iwall("UpperLeftRoomWallNorth", "x", 8.0, 0, 9.9, UPPER, "paper_kids")
    iwall("UpperRightRoomWallEast", "z", 19.0, 0, 9.4, UPPER, "paper_upper")
    iwall("UpperEastCorridorWallSouth", "x", 9.5, 14.1, 24, UPPER, "paper_upper")
    iwall("UpperEastCorridorWallNorth", "x", 11.5, 14.1, 24, UPPER, "paper_upper")
    iwall("UpperBackRoomWallWest", "z", 19.0, 11.6, 16, UPPER, "tiles_wall")

    # --- the walled stair -------------------------------------------------------------------------
    stair = Group("Stair")
    rooms.add(stair)
    for i in range(1, STEPS + 1):
        z0 = STAIR_Z0 + TREAD * (i - 1)
        stair.box(f"Step{i:02d}", [STAIR_X0, 0, z0], [STAIR_X1, RISE * i, z0 + TREAD],
                  "wood_dark")
    # The wall beside it runs up past the upper floor as the landing's parapet.
    stair.box("StairWall", [STAIR_X0 - 0.2, 0, STAIR_Z0], [STAIR_X0, UPPER + 1.0, STAIR_Z1],
              "paper_hall")
    stair.box("StairRailing", [STAIR_X0, UPPER, STAIR_Z0 - 0.2], [STAIR_X1, UPPER + 1.0,
                                                                  STAIR_Z0], "wood_dark")
    stair.box("StairHandrail", [STAIR_X0 - 0.25, UPPER + 1.0, STAIR_Z0 - 0.25],
              [STAIR_X0 + 0.05, UPPER + 1.06, STAIR_Z1], "wood_dark", solid=False)

    # --- roof -------------------------------------------------------------------------------------
    roof = Group("Roof")  # not walkable: outside every navigation surface
    ceil_mat = "ceiling"
    roof.box("UpperCeiling", [0, TOP, 0], [W, TOP + 0.01, D], ceil_mat, solid=False)
    roof.box("RoofSlab", [-0.2, TOP + 0.01, -0.2], [W + 0.2, TOP + 0.2, D + 0.2], "concrete")
    half = (D + 0.4) / 2 + 0.4
    rise = 3.0
    ang = math.degrees(math.atan2(rise, half))
    length = math.hypot(half, rise)
    for name, sign in (("RoofSouth", -1), ("RoofNorth", 1)):
        zc = D / 2 + sign * half / 2
        yc = TOP + 0.2 + rise / 2
        roof.add(obj(name, [W / 2, yc, zc], [sign * ang, 0, 0], comps=[
            renderer("roof", [W + 1.0, 0.15, length + 0.1])]))
    # Gable ends in brick, stepped.
    for name, x in (("GableWest", -0.15), ("GableEast", W + 0.15)):
        steps = 6
        for k in range(steps):
            h0 = TOP + 0.2 + rise * k / steps
            h1 = TOP + 0.2 + rise * (k + 1) / steps
            w = (D + 0.4) * (1 - (k + 0.5) / steps)
            roof.add(obj(f"{name}{k + 1}", [x, (h0 + h1) / 2, D / 2], comps=[
                renderer("brick", [0.1, h1 - h0, w])]))

    # --- furniture ------------------------------------------------------------------------------
    def furniture(room_name):
        g = Group(room_name + "Furniture", surface="Obstacle")
        return g

    fx = Group("Fixtures")
    doors = Group("Doors")
    lights = Group("Lights")
    places = Group("Places")

    def table(g, name, x, z, y, w, d, h, mat="wood_dark", legs=True):
        g.box(name + "Top", [x - w / 2, y + h - 0.05, z - d / 2], [x + w / 2, y + h, z + d / 2], mat)
        if legs:
            for (sx, sz) in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
                lx, lz = x + sx * (w / 2 - 0.06), z + sz * (d / 2 - 0.06)
                g.box(name + "Leg", [lx - 0.04, y, lz - 0.04], [lx + 0.04, y + h - 0.05, lz + 0.04],
                      mat)

    def chair(g, name, x, z, y, facing, mat="wood_dark"):
        # facing: direction the sitter looks, 'N','S','E','W'
        g.box(name + "Seat", [x - 0.22, y + 0.42, z - 0.22], [x + 0.22, y + 0.47, z + 0.22], mat)
        for (sx, sz) in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            lx, lz = x + sx * 0.18, z + sz * 0.18
            g.box(name + "Leg", [lx - 0.025, y, lz - 0.025], [lx + 0.025, y + 0.42, lz + 0.025], mat)
        off = {"N": (0, -0.2), "S": (0, 0.2), "E": (-0.2, 0), "W": (0.2, 0)}[facing]
        bx, bz = x + off[0], z + off[1]
        if facing in "NS":
            g.box(name + "Back", [x - 0.22, y + 0.47, bz - 0.025], [x + 0.22, y + 0.95, bz + 0.025], mat)
        else:
            g.box(name + "Back", [bx - 0.025, y + 0.47, z - 0.22], [bx + 0.025, y + 0.95, z + 0.22], mat)

    def sofa(g, name, x, z, y, w, facing, mat="fabric_green"):
        d = 0.9
        if facing in "NS":
            g.box(name + "Seat", [x - w / 2, y, z - d / 2], [x + w / 2, y + 0.45, z + d / 2], mat)
            bz = z - d / 2 if facing == "N" else z + d / 2 - 0.2
            g.box(name + "Back", [x - w / 2, y + 0.45, bz], [x + w / 2, y + 0.9, bz + 0.2], mat)
            for sx in (-1, 1):
                ax = x + sx * (w / 2 - 0.1)
                g.box(name + "Arm", [ax - 0.1, y + 0.45, z - d / 2], [ax + 0.1, y + 0.65, z + d / 2], mat)
        else:
            g.box(name + "Seat", [x - d / 2, y, z - w / 2], [x + d / 2, y + 0.45, z + w / 2], mat)
            bx = x - d / 2 if facing == "E" else x + d / 2 - 0.2
            g.box(name + "Back", [bx, y + 0.45, z - w / 2], [bx + 0.2, y + 0.9, z + w / 2], mat)
            for sz in (-1, 1):
                az = z + sz * (w / 2 - 0.1)
                g.box(name + "Arm", [x - d / 2, y + 0.45, az - 0.1], [x + d / 2, y + 0.65, az + 0.1], mat)

    def bed(g, name, x, z, y, w, l, head, mat="fabric_white", blanket="carpet_blue"):
        # head: side of the headboard, 'N','S','E','W'; l runs head to foot.
        along_z = head in "NS"
        sx, sz = (w, l) if along_z else (l, w)
        g.box(name + "Frame", [x - sx / 2, y, z - sz / 2], [x + sx / 2, y + 0.3, z + sz / 2], "wood_dark")
        g.box(name + "Mattress", [x - sx / 2 + 0.05, y + 0.3, z - sz / 2 + 0.05],
              [x + sx / 2 - 0.05, y + 0.5, z + sz / 2 - 0.05], mat, solid=False)
        # blanket over the foot two thirds
        if along_z:
            sign = 1 if head == "N" else -1
            hz = z + sign * sz / 2
            g.box(name + "Headboard", [x - sx / 2, y, hz - 0.05], [x + sx / 2, y + 1.0, hz + 0.05], "wood_dark")
            bz0, bz1 = sorted([z - sign * sz / 2 + sign * 0.04, z + sign * sz / 6])
            g.box(name + "Blanket", [x - sx / 2 + 0.03, y + 0.5, bz0], [x + sx / 2 - 0.03, y + 0.56, bz1],
                  blanket, solid=False)
            pz = z + sign * (sz / 2 - 0.3)
            g.box(name + "Pillow", [x - sx / 2 + 0.15, y + 0.5, pz - 0.17], [x + sx / 2 - 0.15, y + 0.62, pz + 0.17],
                  "white", solid=False)
        else:
            sign = 1 if head == "E" else -1
            hx = x + sign * sx / 2
            g.box(name + "Headboard", [hx - 0.05, y, z - sz / 2], [hx + 0.05, y + 1.0, z + sz / 2], "wood_dark")
            bx0, bx1 = sorted([x - sign * sx / 2 + sign * 0.04, x + sign * sx / 6])
            g.box(name + "Blanket", [bx0, y + 0.5, z - sz / 2 + 0.03], [bx1, y + 0.56, z + sz / 2 - 0.03],
                  blanket, solid=False)
            px = x + sign * (sx / 2 - 0.3)
            g.box(name + "Pillow", [px - 0.17, y + 0.5, z - sz / 2 + 0.15], [px + 0.17, y + 0.62, z + sz / 2 - 0.15],
                  "white", solid=False)

    def on_face(lo, hi, facing):
        """Boxes on a piece's front face: (along, up, out) from the face's lower left corner, as
        seen from in front, to the house's low and high corners."""
        x0, y0, z0 = lo
        x1, y1, z1 = hi
        if facing == "-z":
            return x1 - x0, lambda a0, a1, u0, u1, d0, d1: ([x1 - a1, u0, z0 - d1], [x1 - a0, u1, z0 - d0])
        if facing == "+z":
            return x1 - x0, lambda a0, a1, u0, u1, d0, d1: ([x0 + a0, u0, z1 + d0], [x0 + a1, u1, z1 + d1])
        if facing == "+x":
            return z1 - z0, lambda a0, a1, u0, u1, d0, d1: ([x1 + d0, u0, z1 - a1], [x1 + d1, u1, z1 - a0])
        return z1 - z0, lambda a0, a1, u0, u1, d0, d1: ([x0 - d1, u0, z0 + a0], [x0 - d0, u1, z0 + a1])

    def shelf(g, name, lo, hi, mat="wood_dark", boards=4, facing="-z", stock="books"):
        """A bookcase (or a store shelf, `stock` "boxes") on the side it faces: its frame and
        boards stand out from the solid body, and each board carries a row of books of its own
        heights, widths and colours, now and then a gap, a lying pile or a leaning book (boxes,
        tins and jars on a store shelf)."""
        y0, y1 = lo[1], hi[1]
        g.box(name + "Body", lo, hi, mat)
        width, at = on_face(lo, hi, facing)
        rnd = random.Random(name)
        frame = 0.035
        for a0, a1 in ((0, frame), (width - frame, width)):
            g.box(name + "Side", *at(a0, a1, y0, y1, 0, 0.06), mat, solid=False)
        g.box(name + "Top", *at(0, width, y1 - frame, y1, 0, 0.06), mat, solid=False)
        gap = (y1 - y0) / boards
        for k in range(boards):
            base = y0 + gap * k
            g.box(name + "Board", *at(frame, width - frame, base, base + 0.025, 0, 0.06), mat,
                  solid=False)
            a = frame + 0.02
            while a < width - frame - 0.08:
                room = min(gap - 0.06, 0.34)
                pick = rnd.random()
                if stock == "boxes":
                    w = rnd.uniform(0.18, 0.42)
                    h = rnd.uniform(0.45, 0.85) * room
                    m = rnd.choice(["cardboard", "cardboard", "white", "red", "blue", "metal"])
                    if pick < 0.2:
                        a += w * 0.6
                        continue
                    if a + w > width - frame:
                        break
                    g.box(name + "Box", *at(a, a + w, base + 0.025, base + 0.025 + h, 0, 0.05), m,
                          solid=False)
                    a += w + rnd.uniform(0.02, 0.08)
                    continue
                if pick < 0.08:  # a gap
                    a += rnd.uniform(0.08, 0.2)
                    continue
                if pick < 0.16:  # a pile lying flat
                    w = rnd.uniform(0.2, 0.26)
                    if a + w > width - frame:
                        break
                    y = base + 0.025
                    for _ in range(rnd.randint(2, 4)):
                        t = rnd.uniform(0.03, 0.05)
                        g.box(name + "Book", *at(a, a + w, y, y + t, 0.005, 0.045), rnd.choice(BOOKS),
                              solid=False)
                        y += t
                    a += w + 0.02
                    continue
                w = rnd.uniform(0.035, 0.075)
                h = rnd.uniform(0.7, 0.95) * room
                g.box(name + "Book", *at(a, a + w, base + 0.025, base + 0.025 + h, 0.005,
                                        rnd.uniform(0.035, 0.05)),
                      rnd.choice(BOOKS), solid=False)
                a += w + (0.004 if rnd.random() < 0.8 else 0.015)

    def mirror(g, name, lo, hi, facing, frame_mat):
        """A mirror on a wall: the glass (`name`, its extent lo..hi), a frame round it and two
        pale streaks of sheen across the glass."""
        g.box(name, lo, hi, "mirror", solid=False)
        width, at = on_face(lo, hi, facing)
        y0, y1 = lo[1], hi[1]
        f = 0.05
        for a0, a1, u0, u1 in ((-f, 0, y0 - f, y1 + f), (width, width + f, y0 - f, y1 + f),
                               (0, width, y0 - f, y0), (0, width, y1, y1 + f)):
            g.box(name + "Frame", *at(a0, a1, u0, u1, -0.01, 0.015), frame_mat, solid=False)
        h = y1 - y0
        for a, w in ((0.22, 0.06), (0.36, 0.025)):
            lo_s, hi_s = at(width * a, width * a + w, y0 + h * 0.15, y0 + h * 0.85, 0, 0.004)
            centre = [(lo_s[i] + hi_s[i]) / 2 for i in range(3)]
            size = [max(hi_s[i] - lo_s[i], 0.004) for i in range(3)]
            tilt = {"-z": [0, 0, -25], "+z": [0, 0, 25], "+x": [25, 0, 0], "-x": [-25, 0, 0]}[facing]
            g.add(obj(g.unique(name + "Sheen"), centre, tilt, comps=[{"class": "MeshRenderer", "fields": {
                "shape": "Box", "size": vec(size), "colour": [1, 1, 1, 0.35], "receivesLight": False,
                "isStatic": True}}]))

    def kitchen_things(k):
        """What makes the kitchen a kitchen at a glance, all on its walls, counters and table, so
        nothing of it stands where anyone walks: cupboards and a hood over the stove, an oven, the
        hob's rings with a pot, cupboard fronts and handles, a kettle, a bread bin, jars and a
        fruit bowl, an open shelf of plates and jars, a clock and a picture, a rug under the
        table."""
        top = GROUND + 0.9
        # Wall cupboards over the south counter, the hood and its chimney over the stove.
        k.box("WallCupboardsSouth", [18.5, GROUND + 1.6, 0.1], [19.8, GROUND + 2.3, 0.45], "wood_light",
              solid=False)
        k.box("WallCupboardsSouth", [20.9, GROUND + 1.6, 0.1], [23.3, GROUND + 2.3, 0.45], "wood_light",
              solid=False)
        k.box("Hood", [19.9, GROUND + 1.55, 0.1], [20.8, GROUND + 1.72, 0.62], "metal", solid=False)
        k.box("HoodChimney", [20.15, GROUND + 1.72, 0.1], [20.55, GROUND + 2.8, 0.36], "metal", solid=False)
        # The oven under the hob, and the hob's rings with a pot on one.
        k.box("OvenDoor", [20.02, GROUND + 0.12, 0.7], [20.68, GROUND + 0.68, 0.72], "dark", solid=False)
        k.box("OvenWindow", [20.12, GROUND + 0.24, 0.72], [20.58, GROUND + 0.52, 0.725], "glass",
              solid=False)
        k.box("OvenHandle", [20.08, GROUND + 0.6, 0.73], [20.62, GROUND + 0.63, 0.76], "metal", solid=False)
        for n, (x, z) in enumerate([(20.18, 0.28), (20.52, 0.28), (20.18, 0.52), (20.52, 0.52)]):
            k.add(obj(k.unique("HobRing"), [x, top + 0.025, z], comps=[
                renderer("metal", shape="Cylinder", radius=0.075, height=0.01)]))
        k.add(obj("Pot", [20.18, top + 0.11, 0.28], comps=[
            renderer("copper", shape="Cylinder", radius=0.11, height=0.16)]))
        k.add(obj("PotLid", [20.18, top + 0.2, 0.28], comps=[
            renderer("metal", shape="Cylinder", radius=0.115, height=0.02)]))
        # Fronts and handles on the counters and the cupboards.
        for z in (0.7, 1.3, 1.9, 2.5, 3.1, 6.1, 6.7):
            k.box("CounterSeam", [23.28, GROUND + 0.08, z], [23.3, GROUND + 0.8, z + 0.015], "metal",
                  solid=False)
            k.box("CounterHandle", [23.26, GROUND + 0.7, z + 0.2], [23.28, GROUND + 0.72, z + 0.4],
                  "metal", solid=False)
        for z in (0.7, 1.3, 1.9, 2.5, 3.1, 3.7, 4.3, 4.9, 5.5, 6.1, 6.7):
            k.box("CupboardSeam", [23.53, GROUND + 1.62, z], [23.55, GROUND + 2.28, z + 0.015], "wood_dark",
                  solid=False)
        for x in (18.5, 19.1, 21.5, 22.1, 22.7):
            k.box("CounterSeam", [x + 0.3, GROUND + 0.08, 0.7], [x + 0.315, GROUND + 0.8, 0.72], "metal",
                  solid=False)
            k.box("CounterHandle", [x + 0.1, GROUND + 0.7, 0.72], [x + 0.25, GROUND + 0.72, 0.74], "metal",
                  solid=False)
        for x in (18.5, 19.15, 20.9, 21.5, 22.1, 22.7):
            k.box("CupboardSeam", [x, GROUND + 1.62, 0.45], [x + 0.015, GROUND + 2.28, 0.47], "wood_dark",
                  solid=False)
        # On the counters: a kettle, a bread bin, jars, a chopping board, a knife block, a plant.
        k.add(obj("Kettle", [22.6, top + 0.11, 0.4], comps=[
            renderer("white", shape="Cylinder", radius=0.09, height=0.2)]))
        k.add(obj("KettleLid", [22.6, top + 0.23, 0.4], comps=[
            renderer("dark", shape="Cylinder", radius=0.05, height=0.03)]))
        k.box("BreadBin", [21.3, top, 0.15], [21.8, top + 0.25, 0.55], "red", solid=False)
        for n, (x, h, m) in enumerate([(19.0, 0.22, "ceramic"), (19.2, 0.18, "ceramic"), (19.38, 0.14, "glass")]):
            k.add(obj(k.unique("Jar"), [x, top + h / 2, 0.3], comps=[
                renderer(m, shape="Cylinder", radius=0.065, height=h)]))
        k.box("ChoppingBoard", [23.4, top, 1.4], [23.8, top + 0.025, 2.0], "wood_light", solid=False)
        k.box("KnifeBlock", [23.55, top, 2.3], [23.75, top + 0.22, 2.45], "wood_dark", solid=False)
        k.add(obj("HerbPot", [23.6, top + 0.08, 6.9], comps=[
            renderer("terracotta", shape="Cylinder", radius=0.09, height=0.16)]))
        k.box("Herbs", [23.5, top + 0.16, 6.8], [23.7, top + 0.36, 7.0], "leaves", solid=False)
        # The table: a fruit bowl with fruit, a rug beneath.
        table_top = GROUND + 0.78
        k.add(obj("FruitBowl", [18.5, table_top + 0.05, 5.0], comps=[
            renderer("ceramic", shape="Cylinder", radius=0.17, height=0.08)]))
        for n, (dx, dz, m) in enumerate([(-0.06, 0.02, "red"), (0.06, -0.03, "yellow"), (0.0, 0.07, "green")]):
            k.add(obj(k.unique("Fruit"), [18.5 + dx, table_top + 0.12, 5.0 + dz], comps=[
                renderer(m, shape="Sphere", radius=0.055)]))
        k.box("DiningRug", [17.0, 0.0, 3.6], [20.0, 0.01, 6.4], "carpet_blue", solid=False)
        # The north wall: an open shelf with plates and jars, above head height.
        k.box("PlateShelf", [15.0, GROUND + 1.75, 9.22], [18.2, GROUND + 1.78, 9.5], "wood_dark", solid=False)
        for n in range(7):
            x = 15.25 + n * 0.22
            k.add(obj(k.unique("Plate"), [x, GROUND + 1.9, 9.36], [90, 0, 0], comps=[
                renderer("ceramic" if n % 3 else "blue", shape="Cylinder", radius=0.11, height=0.015)]))
        for n, (x, m) in enumerate([(17.0, "terracotta"), (17.3, "glass"), (17.6, "ceramic"), (17.9, "copper")]):
            k.add(obj(k.unique("ShelfJar"), [x, GROUND + 1.87, 9.31], comps=[
                renderer(m, shape="Cylinder", radius=0.07, height=0.18)]))
        # The west wall: a clock and a framed picture.
        k.add(obj("Clock", [14.13, GROUND + 2.1, 6.2], [0, 0, 90], comps=[
            renderer("white", shape="Cylinder", radius=0.18, height=0.03)]))
        k.add(obj("ClockRim", [14.12, GROUND + 2.1, 6.2], [0, 0, 90], comps=[
            renderer("dark", shape="Cylinder", radius=0.2, height=0.02)]))
        k.box("ClockHandLong", [14.15, GROUND + 2.09, 6.19], [14.155, GROUND + 2.24, 6.21], "dark", solid=False)
        k.box("ClockHandShort", [14.15, GROUND + 2.09, 6.19], [14.155, GROUND + 2.11, 6.3], "dark", solid=False)
        k.box("PictureFrame", [14.1, GROUND + 1.3, 7.6], [14.13, GROUND + 1.9, 8.5], "wood_dark", solid=False)
        k.box("Picture", [14.13, GROUND + 1.36, 7.66], [14.135, GROUND + 1.84, 8.44], "paper_kids", solid=False)
        k.box("PictureHill", [14.135, GROUND + 1.36, 7.66], [14.14, GROUND + 1.52, 8.44], "green", solid=False)

    def lamp_stand(g, name, x, z, y, light_group, light_name, intensity=1.0, rng=7.0,
                   colour=(1.0, 0.86, 0.62, 1)):
        g.box(name + "Base", [x - 0.15, y, z - 0.15], [x + 0.15, y + 0.04, z + 0.15], "metal")
        g.box(name + "Pole", [x - 0.02, y + 0.04, z - 0.02], [x + 0.02, y + 1.4, z + 0.02], "metal",
              solid=False)
        g.add(obj(g.unique(name + "Shade"), [x, y + 1.5, z], comps=[
            renderer("lampshade", shape="Cylinder", radius=0.22, height=0.3)]))
        light_group.add(point_light(light_name, [x, y + 1.6, z], intensity, rng, colour))

    def ceiling_lamp(name, x, z, y_ceiling, intensity=1.0, rng=8.0, colour=(1.0, 0.92, 0.78, 1)):
        lamp = obj(name, [x, y_ceiling - 0.35, z], comps=[
            {"class": "Light", "fields": {"type": "Point", "color": list(colour),
                                          "intensity": intensity, "range": rng}}],
            children=[obj("Bulb", [0, 0.05, 0], comps=[
                renderer("bulb", shape="Sphere", radius=0.09, static=True),
                {"class": "Glow", "fields": {"shape": "Halo", "colour": [1.0, 0.9, 0.7, 0.55],
                                             "radius": 0.55}}]),
                obj("Shade", [0, 0.16, 0], comps=[
                    renderer("lampshade", shape="Cylinder", radius=0.2, height=0.1)]),
                obj("Cord", [0, 0.35, 0], comps=[renderer("dark", [0.02, 0.3, 0.02])])])
        lights.add(lamp)

    def point_light(name, pos, intensity, rng, colour):
        return obj(name, pos, comps=[{"class": "Light", "fields": {
            "type": "Point", "color": list(colour), "intensity": intensity, "range": rng}}])

    # Living room (x 0..10, z 0..9): sofa facing the television on the west wall... the TV stands
    # against the north wall, the sofa faces it.
    living = furniture("LivingRoom")
    rooms.add(living)
    sofa(living, "Sofa", 5.0, 3.2, GROUND, 2.4, "N", "fabric_green")
    sofa(living, "Armchair", 1.6, 5.0, GROUND, 1.0, "E", "fabric_brown")
    table(living, "CoffeeTable", 5.0, 5.0, GROUND, 1.2, 0.6, 0.45, "wood_dark")
    living.box("Rug", [3.0, 0.0, 3.6], [7.0, 0.015, 7.0], "carpet_red", solid=False)
    living.box("TvStand", [3.9, GROUND, 8.3], [6.1, GROUND + 0.5, 8.85], "wood_dark")
    living.box("Television", [4.1, GROUND + 0.5, 8.6], [5.9, GROUND + 1.55, 8.75], "dark")
    living.add(obj("TelevisionScreen", [5.0, GROUND + 1.025, 8.585], comps=[
        renderer("screen", [1.66, 0.92, 0.02])]))
    shelf(living, "Bookcase", [0.1, GROUND, 7.2], [0.5, GROUND + 2.0, 8.8], facing="+x")
    lamp_stand(living, "StandingLamp", 8.8, 7.9, GROUND, lights, "LivingRoomLamp", 0.7, 6.5)
    table(living, "SideTable", 8.9, 1.0, GROUND, 0.6, 0.6, 0.6, "wood_light")

    # Bathroom (x 0..5, z 9..16).
    bath = furniture("Bathroom")
    rooms.add(bath)
    bath.box("Bathtub", [0.1, GROUND, 13.8], [1.9, GROUND + 0.6, 15.9], "white")
    bath.box("BathtubWater", [0.2, GROUND + 0.45, 13.9], [1.8, GROUND + 0.5, 15.8], "blue", solid=False)
    bath.box("Basin", [3.6, GROUND + 0.7, 15.4], [4.5, GROUND + 0.9, 15.9], "white")
    bath.box("BasinStand", [3.9, GROUND, 15.6], [4.2, GROUND + 0.7, 15.9], "white")
    mirror(bath, "Mirror", [3.7, GROUND + 1.3, 15.88], [4.4, GROUND + 1.9, 15.9], "-z", "metal")
    bath.box("Toilet", [3.8, GROUND, 10.0], [4.4, GROUND + 0.45, 10.7], "white")
    bath.box("ToiletTank", [3.8, GROUND + 0.45, 9.15], [4.4, GROUND + 0.9, 9.4], "white")
    bath.box("ToiletBowl", [3.85, GROUND + 0.3, 9.4], [4.35, GROUND + 0.45, 10.0], "white")

    # Store room (x 5..10, z 9..16): its shelves and boxes are the interior level 11 hides.
    store_interior = furniture("StoreRoomInterior")
    store_interior.name = "StoreRoomInterior"
    rooms.add(store_interior)
    shelf(store_interior, "StoreShelf", [5.2, GROUND, 15.3], [9.8, GROUND + 2.2, 15.9], "wood_light", 5,
          facing="-z", stock="boxes")
    shelf(store_interior, "StoreShelfSide", [5.2, GROUND, 10.0], [5.7, GROUND + 2.0, 14.0], "wood_light", 4,
          facing="+x", stock="boxes")
    for k, (x, z, s) in enumerate([(8.5, 10.0, 0.6), (9.2, 10.2, 0.5), (8.7, 10.1, 0.4)]):
        y = GROUND if k < 2 else GROUND + 0.6
        store_interior.box("Crate", [x - s / 2, y, z - s / 2 + 0.2], [x + s / 2, y + s, z + s / 2 + 0.2], "wood_door")

    # Hall (x 10..14, z 0..16): a coat rack and a small table by the stair.
    hall = furniture("Hall")
    rooms.add(hall)
    hall.box("ShoeCabinet", [10.1, GROUND, 0.6], [10.5, GROUND + 0.9, 2.2], "wood_dark")
    mirror(hall, "HallMirror", [10.1, GROUND + 1.2, 0.9], [10.13, GROUND + 2.0, 1.9], "+x", "gilt")
    hall.box("CoatRack", [13.6, GROUND + 1.6, 0.6], [13.9, GROUND + 1.7, 1.8], "wood_dark")
    hall.box("HallRunner", [10.6, 0.0, 0.5], [12.0, 0.012, 4.6], "carpet_red", solid=False)

    # Kitchen (x 14..24, z 0..9.5): counters along the east wall, fridge in the north-east corner,
    # a table with chairs in the middle.
    kitchen = furniture("Kitchen")
    rooms.add(kitchen)
    kitchen.box("CounterEast", [23.3, GROUND, 0.1], [23.9, GROUND + 0.85, 7.6], "white")
    kitchen.box("CounterTopEast", [23.25, GROUND + 0.85, 0.1], [23.9, GROUND + 0.9, 7.6], "wood_dark")
    kitchen.box("CounterSouth", [18.5, GROUND, 0.1], [23.3, GROUND + 0.85, 0.7], "white")
    kitchen.box("CounterTopSouth", [18.5, GROUND + 0.85, 0.1], [23.3, GROUND + 0.9, 0.75], "wood_dark")
    kitchen.box("Stove", [20.0, GROUND + 0.9, 0.15], [20.7, GROUND + 0.92, 0.65], "dark", solid=False)
    kitchen.box("Sink", [23.4, GROUND + 0.86, 3.0], [23.85, GROUND + 0.91, 3.8], "metal", solid=False)
    kitchen.box("WallCupboards", [23.55, GROUND + 1.6, 0.1], [23.9, GROUND + 2.3, 7.6], "wood_light")
    kitchen.box("Fridge", [22.9, GROUND, 8.0], [23.9, GROUND + 1.9, 9.3], "metal")
    table(kitchen, "KitchenTable", 18.5, 5.0, GROUND, 1.6, 1.0, 0.78, "wood_light")
    for (cx, cz, f) in ((17.3, 5.0, "E"), (19.7, 5.0, "W"), (18.1, 3.9, "N"), (18.9, 6.1, "S")):
        chair(kitchen, "Chair", cx, cz, GROUND, f, "wood_dark")
    kitchen.box("KitchenMat", [21.5, 0.0, 2.0], [22.9, 0.012, 6.0], "carpet_grey", solid=False)
    kitchen_things(kitchen)

    # Lower room (x 14..24, z 9.5..16): a workbench and boxes; the back doorway leads outside.
    lower = furniture("LowerRoom")
    rooms.add(lower)
    lower.box("Workbench", [14.2, GROUND, 14.8], [17.5, GROUND + 0.9, 15.8], "wood_light")
    lower.box("WashingMachine", [22.9, GROUND, 10.0], [23.8, GROUND + 0.9, 10.9], "white")
    lower.box("WashingDoor", [22.85, GROUND + 0.3, 10.2], [22.9, GROUND + 0.7, 10.7], "dark", solid=False)
    lower.box("Boiler", [23.3, GROUND + 1.2, 12.0], [23.9, GROUND + 2.2, 12.8], "white")
    for (x, z, s) in ((17.0, 10.3, 0.6), (17.7, 10.2, 0.5)):
        lower.box("Box", [x - s / 2, GROUND, z - s / 2], [x + s / 2, GROUND + s, z + s / 2], "wood_door")

    # Upper left room (x 0..10, z 0..8): the study with the computer, a desk and a bed.
    study = furniture("UpperLeftRoom")
    rooms.add(study)
    table(study, "Desk", 2.0, 0.55, UPPER, 1.6, 0.8, 0.76, "wood_dark")
    chair(study, "DeskChair", 2.0, 1.35, UPPER, "S", "dark")
    bed(study, "Bed", 7.5, 6.8, UPPER, 1.6, 2.1, "N", "white", "carpet_red")
    study.box("Wardrobe", [0.1, UPPER, 5.0], [0.7, UPPER + 2.1, 7.6], "wood_light")
    shelf(study, "StudyShelf", [4.0, UPPER, 0.1], [5.6, UPPER + 1.8, 0.45], "wood_dark", 4, facing="+z")

    # Children's room (x 0..10, z 8..16).
    kids = furniture("ChildrensRoom")
    rooms.add(kids)
    bed(kids, "KidsBed", 1.1, 14.2, UPPER, 1.0, 2.0, "W", "white", "fabric_pink")
    bed(kids, "KidsBed2", 1.1, 10.2, UPPER, 1.0, 2.0, "W", "white", "carpet_blue")
    kids.box("ToyChest", [5.0, UPPER, 15.3], [6.2, UPPER + 0.5, 15.9], "red")
    kids.box("Chest", [7.5, UPPER, 15.4], [9.3, UPPER + 0.9, 15.9], "wood_light")
    kids.box("KidsRug", [3.5, UPPER, 10.5], [7.5, UPPER + 0.015, 14.0], "carpet_red", solid=False)
    for (x, z, m, s) in ((4.2, 11.2, "yellow", 0.3), (6.3, 12.8, "blue", 0.25), (5.1, 13.4, "green", 0.2)):
        kids.box("ToyBlock", [x - s / 2, UPPER + 0.015, z - s / 2], [x + s / 2, UPPER + 0.015 + s, z + s / 2], m)
    kids.add(obj("Ball", [6.8, UPPER + 0.2, 10.0], comps=[
        {"class": "BoxCollider", "fields": {"size": [0.4, 0.4, 0.4]}},
        renderer("red", shape="Sphere", radius=0.2)]))

    # Upper right room (x 14..19, z 0..9.5): the parents' bedroom.
    ur = furniture("UpperRightRoom")
    rooms.add(ur)
    bed(ur, "DoubleBed", 16.5, 1.4, UPPER, 1.8, 2.2, "S", "white", "carpet_blue")
    ur.box("Dresser", [18.3, UPPER, 5.0], [18.9, UPPER + 1.0, 6.8], "wood_dark")
    ur.box("BedsideTable", [15.0, UPPER, 0.1], [15.5, UPPER + 0.5, 0.5], "wood_dark")

    # Upper-most right room (x 19..24, z 0..9.5): a sewing and junk room.
    umr = furniture("UpperMostRightRoom")
    rooms.add(umr)
    umr.box("Cupboard", [23.3, UPPER, 0.2], [23.9, UPPER + 2.0, 2.2], "wood_dark")
    table(umr, "SewingTable", 21.5, 6.5, UPPER, 1.4, 0.7, 0.75, "wood_light")
    chair(umr, "SewingChair", 21.5, 5.7, UPPER, "N", "wood_light")
    umr.box("Trunk", [19.3, UPPER, 0.2], [20.5, UPPER + 0.6, 0.9], "wood_door")

    # Upper room with stairs (x 14..19, z 11.5..16): the sitting room above the lower room.
    uws = furniture("UpperRoomWithStairs")
    rooms.add(uws)
    sofa(uws, "UpperSofa", 16.5, 15.3, UPPER, 2.0, "S", "fabric_brown")
    table(uws, "UpperTable", 16.5, 13.8, UPPER, 1.0, 0.6, 0.45, "wood_dark")
    shelf(uws, "UpperShelf", [18.4, UPPER, 12.0], [18.9, UPPER + 2.0, 14.0], "wood_dark", 4, facing="-x")

    # Upper back room (x 19..24, z 11.5..16): the upstairs bathroom.
    ub = furniture("UpperBackRoom")
    rooms.add(ub)
    ub.box("Shower", [22.6, UPPER, 14.5], [23.9, UPPER + 0.1, 15.9], "white")
    ub.box("ShowerScreen", [22.55, UPPER + 0.1, 14.5], [22.6, UPPER + 2.0, 15.9], "glass")
    ub.box("UpperBasin", [19.2, UPPER + 0.7, 15.4], [20.1, UPPER + 0.9, 15.9], "white")
    ub.box("UpperBasinStand", [19.5, UPPER, 15.6], [19.8, UPPER + 0.7, 15.9], "white")

    # --- the garden ---------------------------------------------------------------------------
    garden = Group("Garden", surface="Walkable")
    GX0, GX1, GZ0, GZ1 = -8.0, 32.0, -14.0, 24.0

    def lawn(name, x0, x1, z0, z1):
        o = garden.box(name, [x0, -0.2, z0], [x1, 0.0, z1], "grass")
        o["tag"] = "Floor"

    lawn("FrontLawn", GX0, GX1, GZ0, -0.2)
    lawn("BackLawn", GX0, GX1, D + 0.2, GZ1)
    lawn("WestLawn", GX0, -0.2, -0.2, D + 0.2)
    lawn("EastLawn", W + 0.2, GX1, -0.2, D + 0.2)
    # A stone path from the main door to the gate, slightly raised so it draws over the lawn.
    path = garden.box("FrontPath", [11.2, 0.0, GZ0], [12.8, 0.02, -0.2], "stone")
    path["tag"] = "Floor"
    path2 = garden.box("BackPath", [19.9, 0.0, D + 0.2], [21.5, 0.02, GZ1 - 3], "stone")
    path2["tag"] = "Floor"
    obstacles = Group("GardenObstacles", surface="Obstacle")
    garden.add(obstacles)
    # The fence round the garden, with the front gate open at the exit.
    fh = 1.2
    wall(obstacles, "Fence", "x", GZ0, GX0, GX1, 0, fh, "fence", [(10.5, 13.5, 0, fh)], thick=0.1)
    wall(obstacles, "Fence", "x", GZ1, GX0, GX1, 0, fh, "fence", [], thick=0.1)
    wall(obstacles, "Fence", "z", GX0, GZ0, GZ1, 0, fh, "fence", [], thick=0.1)
    wall(obstacles, "Fence", "z", GX1, GZ0, GZ1, 0, fh, "fence", [], thick=0.1)
    for (n, x, z, r, h) in (("Tree", -4.0, -8.0, 1.6, 3.0), ("Tree", 27.0, -9.0, 1.8, 3.4),
                            ("Tree", -4.5, 20.0, 1.5, 2.8), ("Tree", 28.0, 19.0, 1.7, 3.2),
                            ("Tree", 4.0, 20.5, 1.3, 2.6)):
        nm = obstacles.unique(n)
        obstacles.add(obj(nm, [x, h / 2, z], comps=[
            {"class": "BoxCollider", "fields": {"size": [0.5, h, 0.5]}},
            renderer("bark", shape="Cylinder", radius=0.22, height=h)],
            children=[obj("Crown", [0, h / 2 + r * 0.7, 0], comps=[
                renderer("leaves", shape="Sphere", radius=r)])]))
    for (x0, x1, z0, z1) in ((-6.0, 8.0, -3.5, -2.5), (16.0, 30.0, -3.5, -2.5)):
        obstacles.box("Hedge", [x0, 0, z0], [x1, 0.9, z1], "hedge")
    obstacles.box("Bench", [3.0, 0, -9.0], [5.0, 0.45, -8.5], "wood_door")
    obstacles.box("Shed", [26.0, 0, 17.5], [30.0, 2.4, 22.0], "wood_door")
    obstacles.box("ShedRoof", [25.8, 2.4, 17.3], [30.2, 2.55, 22.2], "roof", solid=False)
    obstacles.box("Mailbox", [14.0, 0, -11.0], [14.4, 1.2, -10.6], "red")

    # --- doors ------------------------------------------------------------------------------------
    # A door pair: the closed object is the panel in the doorway with a solid collider; the open
    # object is the panel swung back against the wall (side +1 or -1 across the wall).
    def door_geom(dw):
        axis, at, s, f, w = DOORWAYS[dw]
        return axis, at, s, f, w

    def closed_panel(name, dw, mat="wood_door", active=True, tag=None):
        axis, at, s, f, w = door_geom(dw)
        c = s + w / 2
        if axis == "x":
            pos, size, knob = [c, f + DOOR_H / 2, at], [w, DOOR_H, 0.06], [w / 2 - 0.12, 0, 0.05]
        else:
            pos, size, knob = [at, f + DOOR_H / 2, c], [0.06, DOOR_H, w], [0.05, 0, w / 2 - 0.12]
        handles = []
        for k, side in enumerate((1, -1)):
            hp = [knob[0] * (side if axis == "z" else 1), 0, knob[2] * (side if axis == "x" else 1)]
            hs = [0.05, 0.04, 0.12] if axis == "z" else [0.12, 0.04, 0.05]
            handles.append(obj("Handle" if k == 0 else "HandleBack", hp,
                               comps=[renderer("metal", hs)]))
        # While the closed panel is shown its doorway is shut to the neighbour's paths.
        shut = [w, DOOR_H, 0.8] if axis == "x" else [0.8, DOOR_H, w]
        return obj(name, pos, comps=[collider(size), renderer(mat, size),
                                     {"class": "NavMeshObstacle", "fields": {"size": shut}}],
                   tag=tag, active=active, children=handles)

    def open_panel(name, dw, side, mat="wood_door", active=False):
        axis, at, s, f, w = door_geom(dw)
        # Hinged at the doorway's start and swung right round, flat against the wall beside the
        # doorway on `side`, so it blocks no way through the room.
        if axis == "x":
            pos, size = [s - w / 2, f + DOOR_H / 2, at + side * 0.14], [w, DOOR_H, 0.06]
        else:
            pos, size = [at + side * 0.14, f + DOOR_H / 2, s - w / 2], [0.06, DOOR_H, w]
        return obj(name, pos, comps=[collider(size), renderer(mat, size)], active=active)

    def pair(closed, opened, dw, side, closed_on=True, mat="wood_door"):
        doors.add(closed_panel(closed, dw, mat, active=closed_on))
        doors.add(open_panel(opened, dw, side, mat, active=not closed_on))

    pair("ClosedMainDoor", "OpenMainDoor", "Main", 1, mat="red")
    # The porch's outer door: off unless a level shows it.
    axis, at, s, f, w = DOORWAYS["Main"]
    doors.add(obj("MainDoor", [s + w / 2, f + DOOR_H / 2, at - 0.3], active=False, comps=[
        collider([w + 0.1, DOOR_H, 0.05]), renderer("fence", [w + 0.1, DOOR_H, 0.05]),
        {"class": "NavMeshObstacle", "fields": {"size": [w + 0.1, DOOR_H, 0.6]}}]))
    # The kitchen's pair starts open: the neighbour starts in his kitchen, and while the fixture
    # doors are shut this is his way into the house (levels 12 and 24 switch it themselves).
    pair("KitchenClosedRoomDoor", "KitchenOpenRoomDoor2", "Kitchen", 1, closed_on=False)
    doors.add(closed_panel("ClosedLowerRoomDoor", "LowerRoom"))
    pair("ClosedUpperMostRightRoomDoor", "OpenUpperMostRightRoomDoor", "MostRightCorridor", -1)
    pair("ClosedUpperRoomMostRight", "OpenUpperRoomMostRight", "RightMostRight", 1)
    pair("ClosedUpperRoomWithStairs", "OpenUpperRoomWithStairs", "WithStairsCorridor", 1)
    doors.add(closed_panel("UpperRoomDoor", "LeftBetween"))
    doors.add(closed_panel("UpperRoomDoorWithStairs", "WithStairs"))
    pair("ClosedUpperRoomRight", "OpenUpperRoomRight", "UpperRight", 1)
    doors.add(closed_panel("ClosedUpperRoomRightDoor", "RightCorridor"))
    doors.add(closed_panel("ClosedUpperLeftRoom", "UpperLeft"))
    doors.add(closed_panel("ClosedLeftUpperRoomDoor", "Children"))
    doors.add(closed_panel("ClosedUpperRightRoomDoor", "UpperBack"))
    pair("ClosedDoorWithStairs", "OpenDoorWithStairs", "ChildrenStairs", -1)

    # Fixture doors: hinged at the doorway's start, turned by their own animation parameter
    # "OpenDoor"; the collider is on the hinge object (which carries the tag), the panel below it.
    # Until "OpenDoor" is set the doorway is shut to the neighbour's paths: DoorNavBlock lifts the
    # obstacle (a box through the doorway, as deep as a door pair's) when the door opens.
    def fixture_door(name, dw, tag, swing, mat="wood_door"):
        axis, at, s, f, w = door_geom(dw)
        if axis == "x":
            hinge, centre, size, turn = [s, f, at], [w / 2, DOOR_H / 2, 0], [w, DOOR_H, 0.06], 90 * swing
            knob = [w - 0.12, 1.0, 0.05]
            shut = [w, DOOR_H, 0.8]
        else:
            hinge, centre, size, turn = [at, f, s], [0, DOOR_H / 2, w / 2], [0.06, DOOR_H, w], 90 * swing
            knob = [0.05, 1.0, w - 0.12]
            shut = [0.8, DOOR_H, w]
        return obj(name, hinge, tag=tag, comps=[
            collider(size, centre),
            {"class": "NavMeshObstacle", "fields": {"center": vec(centre), "size": vec(shut)}},
            {"class": "DoorNavBlock"},
            # Heard when the door moves, not when the house is built.
            {"class": "AudioSource", "fields": {"clip": "door", "playOnAwake": False}},
            {"class": "Animator", "fields": {
                "states": [{"name": "Closed"}, {"name": "Open", "conditionBool": "OpenDoor"}],
                "poses": [{"name": "Closed", "parts": []},
                          {"name": "Open", "parts": [{"path": "", "rotation": [0, turn, 0]}]}],
                "blendTime": 0.6}}],
            children=[obj("Panel", centre, comps=[renderer(mat, [size[0] - 0.01, size[1] - 0.01,
                                                                 size[2] - 0.01], static=False)]),
                      obj("Handle", knob, comps=[renderer("metal", [0.06, 0.05, 0.06], static=False)])])

    doors.add(fixture_door("LivingRoomDoor", "LivingRoom", "SimpleDoor", -1))
    doors.add(fixture_door("BathroomDoor", "Bathroom", "SimpleDoor", -1))
    doors.add(fixture_door("StoreRoomDoor", "StoreRoom", "StoreRoomDoor", -1))
    doors.add(fixture_door("LowerDoor", "KitchenLower", "LowerDoor", -1))
    doors.add(fixture_door("lockDoor", "Back", "DoorWithKey", -1, mat="wood_dark"))
    doors.add(fixture_door("UpperRoomSimpleDoor", "EastCorridor", "SimpleDoor", 1))

    # --- fixtures -----------------------------------------------------------------------------
    # Drawers slide out along +/- their front's normal; the Door component moves them.
    def drawer(name, lo, hi, front_axis, mat="wood_light"):
        size = [hi[i] - lo[i] for i in range(3)]
        centre = [(hi[i] + lo[i]) / 2 for i in range(3)]
        knob = [0.0, 0.0, 0.0]
        i = "xyz".index(front_axis[1])
        knob[i] = (size[i] / 2 + 0.02) * (1 if front_axis[0] == "+" else -1)
        out = [0.0, 0.0, 0.0]
        out[i] = 0.3 * (1 if front_axis[0] == "+" else -1)
        door = {"class": "Door", "fields": {"_DoorActionType": "LerpPosition", "LerpDuration": 0.4,
                                            "ToPosition": vec([centre[k] + out[k] for k in range(3)]),
                                            "OpenSound": "door", "CloseSound": "door",
                                            "volume": 0.6}}
        return obj(name, centre, tag="Drawl", comps=[collider(size), renderer(mat, size, static=False), door],
                   children=[obj("Knob", knob, comps=[renderer("metal", [0.06, 0.04, 0.06], static=False)])])

    # Kitchen drawers under the east counter top, fronts facing west (-x).
    fx.add(drawer("KitchenDrawer01", [23.22, 0.62, 4.2], [23.32, 0.82, 4.9], "-x", "white"))
    fx.add(drawer("KitchenDrawer02", [23.22, 0.62, 5.0], [23.32, 0.82, 5.7], "-x", "white"))
    # The chest of drawers in the children's room, fronts facing south (-z).
    for k in range(3):
        y0 = UPPER + 0.08 + 0.27 * k
        fx.add(drawer(f"ChestDrawer0{k + 1}", [7.6, y0, 15.32], [9.2, y0 + 0.24, 15.42], "-z"))
    # The desk drawer in the upper left room, front facing north (+z).
    fx.add(drawer("DeskDrawer", [2.3, UPPER + 0.55, 0.9], [2.7, UPPER + 0.68, 0.95], "+z", "wood_dark"))
    # The fridge door, hinged at its west edge.
    fx.add(obj("FridgeDoor", [22.9, GROUND, 8.0], tag="Drawl", comps=[
        collider([0.06, 1.86, 1.3], [-0.03, 0.95, 0.65]),
        {"class": "Door", "fields": {"_DoorActionType": "LerpRotation", "LerpDuration": 0.6,
                                     "ToRotation": [0, -100, 0], "OpenSound": "door",
                                     "CloseSound": "door", "volume": 0.6}}],
        children=[obj("Panel", [-0.03, 0.95, 0.65], comps=[renderer("white", [0.06, 1.86, 1.28], static=False)]),
                  obj("Handle", [-0.09, 1.1, 1.15], comps=[renderer("metal", [0.04, 0.5, 0.04], static=False)])]))

    # The fire alarm on the hall's west wall by the stair foot.
    # Its collider takes in the backplate: the whole fixture answers the aim.
    fx.add(obj("FireAlarm", [10.15, GROUND + 1.45, 6.5], tag="FireAlaram", comps=[
        collider([0.14, 0.42, 0.42]),
        renderer("red", [0.1, 0.26, 0.26], static=False),
        # It rings when it is pulled, not when the house is built.
        {"class": "AudioSource", "fields": {"clip": "alarm", "playOnAwake": False}}],
        children=[obj("panel", [-0.02, 0, 0], comps=[
            renderer("white", [0.06, 0.4, 0.4], static=False),
            {"class": "OutlineHighlight", "fields": {"color": [1, 0.85, 0.2, 1], "width": 2}}]),
            obj("AlarmButton", [0.06, 0, 0], comps=[renderer("yellow", [0.03, 0.1, 0.1], static=False)]),
            obj("panelParticle", [0.12, 0.1, 0], comps=[{"class": "ParticleSystem", "fields": {
                "loop": True, "playOnAwake": True, "emissionRate": 10, "startSpeed": 0.3,
                "startLifetime": 0.8, "startSize": 0.06, "gravityModifier": -0.1,
                "maxParticles": 16, "coneAngle": 40, "additive": True, "endSize": 0.3,
                "startColour": [1.0, 0.75, 0.3, 0.9], "endColour": [1.0, 0.2, 0.1, 0]}}])]))

    # The light switch by the living room door; "SwitchOff" turns its rocker.
    fx.add(obj("LightSwitch", [9.85, GROUND + 1.3, 4.6], tag="Switch", comps=[
        collider([0.08, 0.2, 0.2]),
        renderer("white", [0.04, 0.16, 0.12], static=False),
        {"class": "Animator", "fields": {
            "states": [{"name": "On"}, {"name": "Off", "conditionBool": "SwitchOff"}],
            "poses": [{"name": "On", "parts": []},
                      {"name": "Off", "parts": [{"path": "Rocker", "rotation": [0, 0, 30]}]}],
            "blendTime": 0.1}}],
        children=[obj("Rocker", [-0.025, 0, 0], rot=[0, 0, -15], comps=[
            renderer("white", [0.02, 0.06, 0.05], static=False)])]))

    # The television's sound, at the set.
    # Heard when level 17 switches the television on, not when the house is built.
    fx.add(obj("TVSound", [5.0, GROUND + 1.0, 8.6], comps=[
        {"class": "AudioSource", "fields": {"clip": "television", "loop": True,
                                            "playOnAwake": False}}]))

    # The letter locker on the kitchen's south wall, and the place in front of it.
    fx.add(obj("Locker", [15.6, GROUND + 1.3, 0.18], comps=[
        collider([0.6, 0.8, 0.3]),
        renderer("metal", [0.6, 0.8, 0.3], static=False)],
        children=[obj("DoorLock", [0.15, 0, 0.17], comps=[renderer("yellow", [0.1, 0.12, 0.05], static=False)]),
                  obj("LockerSlot", [0, 0.25, 0.155], comps=[renderer("dark", [0.4, 0.03, 0.01], static=False)])]))
    fx.add(obj("LockOpenningObject", [15.6, GROUND + 0.9, 1.0], comps=[
        collider([1.2, 1.8, 1.0], trigger=True)]))

    # The computer on the study desk.
    fx.add(obj("Computer", [2.0, UPPER + 1.0, 0.4], comps=[
        collider([0.6, 0.45, 0.25]),
        renderer("dark", [0.56, 0.42, 0.06], static=False)],
        children=[obj("ComputerScreen", [0, 0, 0.035], comps=[renderer("monitor", [0.5, 0.34, 0.01], static=False)]),
                  obj("ComputerStand", [0, -0.22, -0.02], comps=[renderer("dark", [0.1, 0.04, 0.12], static=False)]),
                  obj("Keyboard", [0, -0.23, 0.25], comps=[renderer("dark", [0.45, 0.02, 0.15], static=False)])]))

    # --- lights -----------------------------------------------------------------------------------
    lights.add(obj("DirectionalLight", [12, 20, 8], [50, -35, 0], comps=[
        {"class": "Light", "fields": {"type": "Directional", "color": [1.0, 0.96, 0.88, 1],
                                      "intensity": 0.5}}]))
    ceiling_lamp("HallLamp", 12.0, 2.5, CEIL, 0.54, 7.0)
    ceiling_lamp("KitchenLamp", 19.0, 4.5, CEIL, 0.6, 8.0)
    ceiling_lamp("LowerRoomLamp", 19.0, 12.8, CEIL, 0.48, 7.0)
    ceiling_lamp("BathroomLamp", 2.5, 12.5, CEIL, 0.48, 6.0)
    ceiling_lamp("StoreRoomLamp", 7.5, 12.5, CEIL, 0.42, 6.0, (1.0, 0.85, 0.6, 1))
    ceiling_lamp("LandingLamp", 12.0, 12.5, TOP, 0.54, 7.0)
    ceiling_lamp("UpperLeftRoomLamp", 5.0, 4.0, TOP, 0.54, 7.0)
    ceiling_lamp("ChildrensRoomLamp", 5.0, 12.0, TOP, 0.54, 7.0, (1.0, 0.9, 0.8, 1))
    ceiling_lamp("UpperRightRoomLamp", 16.5, 4.5, TOP, 0.54, 7.0)
    ceiling_lamp("UpperMostRightRoomLamp", 21.5, 4.5, TOP, 0.48, 6.0)
    ceiling_lamp("UpperRoomWithStairsLamp", 16.5, 13.5, TOP, 0.48, 6.0)

    # --- places -----------------------------------------------------------------------------------
    def place(name, pos, yaw=0.0, active=None):
        places.add(obj(name, pos, [0, yaw, 0], active=active))

    # Where a level may put the player: each one looks into a room. (feet position, yaw)
    spawns = [
        ((12.0, GROUND, 1.0), 0),      # 01 hall, just inside the main door, looking up the hall
        ((7.6, GROUND, 2.0), -45),     # 02 living room's south-east corner, toward the TV
        ((1.5, GROUND, 1.5), 40),      # 03 living room's south-west corner
        ((15.0, GROUND, 1.2), 50),     # 04 kitchen, by its door, toward the table
        ((22.0, GROUND, 1.8), -40),    # 05 kitchen's south-east, toward the fridge
        ((11.0, GROUND, 15.0), 180),   # 06 hall's north end, looking back to the main door
        ((15.0, GROUND, 13.0), 90),    # 07 lower room, by its door
        ((2.5, GROUND, 10.2), 0),      # 08 bathroom
        ((6.5, GROUND, 12.5), 90),     # 09 store room
        ((11.2, UPPER, 1.0), 0),       # 10 landing's south end, looking north
        ((11.2, UPPER, 15.0), 180),    # 11 landing's north end
        ((8.8, UPPER, 3.6), -90),      # 12 upper left room, by its door
        ((8.8, UPPER, 13.2), -90),     # 13 children's room, by its door
        ((15.0, UPPER, 2.6), 90),      # 14 upper right room, by its door
        ((20.0, UPPER, 4.6), 90),      # 15 upper-most right room
        ((15.0, UPPER, 10.5), 90),     # 16 upper east corridor
        ((15.0, UPPER, 14.0), 90),     # 17 upper room with stairs
        ((12.0, GROUND, -4.5), 0),     # 18 front garden, facing the house
        ((20.7, GROUND, 18.5), 180),   # 19 back garden, facing the back doorway
        ((5.0, GROUND, 1.2), 0),       # 20 living room, behind the sofa, toward the TV
        ((16.0, GROUND, 8.0), 135),    # 21 kitchen's north-west, toward the counters
        ((3.0, UPPER, 9.0), 60),       # 22 children's room's south-west
        ((7.0, UPPER, 1.2), -30),      # 23 upper left room's south side, toward the desk
        ((20.0, UPPER, 8.0), 135),     # 24 upper-most right room's north-west
        ((12.0, UPPER, 8.0), 0),       # 25 landing beside the stair
    ]
    for i, (p, yaw) in enumerate(spawns, 1):
        place(f"Spawn{i:02d}", p, yaw)
    place("HouseEntrance", (12.0, GROUND, -1.5), 0)
    place("ExitArea", (12.0, GROUND, -12.0), 180)
    place("BackGardenExit", (20.7, GROUND, 20.0), 0)
    place("GotoFealFearPointEnemy", (12.0, GROUND, -9.0), 180, active=False)
    place("EnemyNewDestination", (12.0, GROUND, -10.0), 180)
    # At the kitchen's far side: more than his 10 m from level 1's spawn and from the fire alarm,
    # so he notices a player coming in only once they come near (the kitchen's door is open).
    place("NeighbourStart", (22.2, GROUND, 7.2), 180)
    place("FireAlarmFront", (11.0, GROUND, 6.5), -90)
    place("LockerFront", (15.6, GROUND, 1.3), 180)
    place("StairFoot", (13.15, GROUND, 4.3), 0)
    place("StairTop", (13.15, UPPER, 10.2), 0)

    house.add(rooms)
    house.add(roof)
    house.add(garden)
    house.add(doors)
    house.add(fx)
    house.add(lights)
    house.add(places)
    return house.build()


def dump(o):
    text = json.dumps({"object": o}, indent=1)
    # Short number lists on one line.
    text = re.sub(r"\[\s+([-0-9.e,\s]+?)\s+\]",
                  lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text)
    return text + "\n"


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "scenes", "prefabs", "NeighbourHouse.json")
    with open(out, "w") as f:
        f.write(dump(build()))
    print("wrote", os.path.normpath(out))
