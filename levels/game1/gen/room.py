#!/usr/bin/env python3
"""Writes the cellar room: levels/game1/room.json, levels/game1/art/*.svg and its playthrough
scripts (tests/playthroughs/game1.mks, game1_*.mks): run `python3 levels/game1/gen/room.py
[--out ROOT]`.

The room is kept as this script so positions shared by a close-up and its copy on the hub stay
in one place.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', 'tools', 'levelgen'))
import art as A  # noqa: E402
from svgkit import ART  # noqa: E402
from roomkit import SYM, controls, icon_bar, room_controls, room_record, write_room  # noqa: E402
from roomfiles import output_root, room_folder, write_scripts  # noqa: E402
from locks import AA_TARGETS, BB_TARGETS, DIAL_FRAMES  # noqa: E402
import playthroughs  # noqa: E402

# The cellar writes its symbols and art entries in its own shape (no frame count on a still
# symbol, a part's place always given), so it fills the shared tables through these helpers.
symbols = SYM


def add_art(name, text):
    ART[name] = text
    return name


def simple(name, art_id, **extra):
    symbols[name] = dict({"parts": [{"art": art_id}]}, **extra)
    return name


def hot(w, h):
    name = f"g1_hot_{w}x{h}"
    symbols[name] = {"hitArea": [0, 0, w, h]}
    return name


def part(art_id, x=0, y=0, s=None, **kw):
    p = {"art": art_id, "x": x, "y": y}
    if s is not None:
        p["scaleX"] = s
        p["scaleY"] = s
    p.update(kw)
    return p


def child(name, symbol, x=0, y=0, s=None, **kw):
    c = {"name": name, "symbol": symbol, "x": round(x, 2), "y": round(y, 2)}
    if s is not None:
        c["scaleX"] = s
        c["scaleY"] = s
    c.update(kw)
    return c


# ---- art ---------------------------------------------------------------------------------------
add_art("g1_hub_bg", A.hub_bg())
add_art("g1_cu_bg", A.closeup_bg())
add_art("g1_cabinet_bg", A.cabinet_bg())
add_art("g1_alcove_bg", A.alcove_close())
add_art("g1_gate_bg", A.gate_wall())
add_art("g1_gate_frame", A.gate_frame())
add_art("g1_title", A.title_art())
add_art("g1_end", A.end_art())
add_art("g1_btn_close", A.btn_close())
add_art("g1_btn_down", A.btn_down())
add_art("g1_gate_icon", A.gate_icon())
add_art("g1_play", A.play_btn())
for k, v in A.icons().items():
    add_art(k, v)
for i in range(4):
    add_art(f"g1_clue{i + 1}", A.clue_plaque(i))
add_art("g1_dial_bg", A.dial_bg())
for n in range(1, DIAL_FRAMES + 1):
    add_art(f"g1_dig{n}", A.dial_digit(n))
add_art("g1_lamp_off", A.lamp(0, False))
for k, n in enumerate(BB_TARGETS):
    add_art(f"g1_lamp{k + 1}_on", A.lamp(n, True))
add_art("g1_panel", A.dial_panel())
add_art("g1_bbbox", A.bb_box())
add_art("g1_niche", A.niche_frame())
add_art("g1_plank", A.plank())
add_art("g1_cup_frame", A.cupboard_frame())
add_art("g1_cup_door", A.cupboard_door())
add_art("g1_padlock", A.padlock())
add_art("g1_painting", A.painting())
add_art("g1_rope", A.rope())
add_art("g1_stump", A.stump())
add_art("g1_axe", A.axe_big())
add_art("g1_recess", A.recess())
add_art("g1_cupboard_leaf", A.cupboard_leaf())
add_art("g1_key_big", A.key_big())
add_art("g1_key2", A.key2_big())
for k in range(1, 5):
    add_art(f"g1_tile{k}", A.tile_picture(k))
add_art("g1_board_frame", A.board_frame())
add_art("g1_board_ref", A.board_reference())
add_art("g1_shelf", A.shelf())
add_art("g1_bottle", A.bottle_big())
add_art("g1_pot", A.pot())
add_art("g1_stem", A.stem())
add_art("g1_dry_stem", A.dry_stem())
add_art("g1_leaf", A.leaf_art())
add_art("g1_flower", A.flower())
add_art("g1_chest_body", A.chest_body())
add_art("g1_chest_inside", A.chest_inside())
add_art("g1_chest_lid", A.chest_lid())
add_art("g1_chest_lid_open", A.chest_lid_open())
add_art("g1_wing_l", A.stone_wing(True))
add_art("g1_wing_r", A.stone_wing(False))
add_art("g1_statue", A.statue_base())
add_art("g1_arms_up", A.statue_arms_up())
add_art("g1_arms_down", A.statue_arms_down())
add_art("g1_sword_held", A.sword_held())
add_art("g1_sword_lying", A.sword_lying())
add_art("g1_halo", A.halo())
add_art("g1_wings_pair", A.wings_pair())
add_art("g1_gate_light", A.gate_light())
add_art("g1_gate_leaf", A.gate_leaf())
add_art("g1_sword_slot", A.sword_in_slot())

# ---- controls and icons ----------------------------------------------------------------------
controls("g1_", [("g1_closebtn", "btn_close"), ("g1_downbtn", "btn_down"), ("g1_gateicon", "gate_icon"),
                 ("g1_playbtn", "play")], frames=None)
ICON_ART = ["g1_icon_axe", "g1_icon_key", "g1_icon_bottle", "g1_icon_key2", "g1_icon_wings", "g1_icon_sword"]
for a in ICON_ART:
    simple(a, a)
# one column of icons, each symbol named after its art
icons = icon_bar(ICON_ART, {a: f"obj{i + 1}" for i, a in enumerate(ICON_ART)}, A.BAR_X + 6, 59, 0, 62, columns=1,
                 examine={"g1_icon_key": "img11"}, symbol_of={a: a for a in ICON_ART})

# ---- dials and marks ----------------------------------------------------------------------------
symbols["g1_dial"] = {"frames": DIAL_FRAMES, "parts": [{"art": "g1_dial_bg"}] + [
    {"art": f"g1_dig{n}", "from": n, "to": n} for n in range(1, DIAL_FRAMES + 1)]}
for k in range(1, 6):
    symbols[f"g1_lamp{k}"] = {"frames": 2, "parts": [{"art": "g1_lamp_off", "from": 1, "to": 1},
                                                     {"art": f"g1_lamp{k}_on", "from": 2, "to": 2}]}


def panel(ox, oy, s):
    """The panel of group aa: its art and its marks and dials, at (ox, oy) and scale s."""
    arts_ = [part("g1_panel", ox, oy, s)]
    kids = []
    for k in range(5):
        kids.append(child(f"bl{k + 1}", f"g1_lamp{k + 1}", ox + (45 + k * 80) * s, oy + 25 * s, s))
    for r in range(4):
        for c in range(4):
            n = r * 4 + c + 1
            kids.append(child(f"aa{n}", "g1_dial", ox + (60 + c * 100) * s, oy + (105 + r * 78) * s, s))
    return arts_, kids


# ---- the axe's four targets (RevealClips) ---------------------------------------------------
def fall(frame_start, frame_end, x, y, dx=20, dy=260, rot=25):
    return [{"frame": 1, "x": x, "y": y, "rotation": 0, "alpha": 1},
            {"frame": frame_start, "x": x, "y": y},
            {"frame": frame_end, "x": x + dx, "y": y + dy, "rotation": rot, "alpha": 0}]


symbols["g1_niche_clip"] = {"frames": 32, "parts": [
    {"art": "g1_niche"},
    {"art": "g1_plank", "to": 12, "keys": fall(2, 12, 14, 22, -30, 240, -30)},
    {"art": "g1_plank", "to": 22, "keys": fall(10, 22, 14, 68, 30, 220, 25)},
    {"art": "g1_plank", "to": 31, "keys": fall(20, 31, 14, 114, -10, 200, 15)},
]}
symbols["g1_cupboard_clip"] = {"frames": 33, "parts": [
    {"art": "g1_cup_frame"},
    {"art": "g1_cup_door", "keys": [{"frame": 1, "x": 20, "y": 20, "scaleX": 1},
                                     {"frame": 10, "scaleX": 1}, {"frame": 33, "scaleX": 0.14}]},
    {"art": "g1_cup_door", "keys": [{"frame": 1, "x": 240, "y": 20, "scaleX": -1},
                                     {"frame": 10, "scaleX": -1}, {"frame": 33, "scaleX": -0.14}]},
    {"art": "g1_padlock", "to": 12, "keys": fall(2, 12, 110, 86, 10, 200, 60)},
]}
symbols["g1_painting_clip"] = {"frames": 27, "parts": [
    {"art": "g1_rope", "to": 3, "x": 50, "y": 0},
    {"art": "g1_painting", "keys": [{"frame": 1, "x": 0, "y": 50, "rotation": 0, "alpha": 1},
                                    {"frame": 4, "y": 50}, {"frame": 27, "x": 30, "y": 420, "rotation": 18, "alpha": 0}]},
]}

# ---- the key's cupboard (DoorClip) and the key behind its door -------------------------------
# The cupboard is the key's recess of "img9" drawn at CUPBOARD_S, behind an oak door that swings
# open on its left hinge; the key lies where the close-up has it.
CUPBOARD_S = 0.18
RECESS_AT = (33, 13)   # where the close-up places the recess
KEY_AT = (190, 240)    # and the key on its shelf


def in_cupboard(x, y):
    """A point of the close-up "img9", in the cupboard's own units."""
    return (x - RECESS_AT[0]) * CUPBOARD_S, (y - RECESS_AT[1]) * CUPBOARD_S


simple("g1_keyclick", "g1_key_big", hitArea=[-30, -40, 220, 150])
LEAF_AT = in_cupboard(RECESS_AT[0] + 7, RECESS_AT[1] + 7)
symbols["g1_door"] = {"frames": 15, "parts": [
    part("g1_recess", 0, 0, CUPBOARD_S),
    {"art": "g1_cupboard_leaf", "keys": [{"frame": 1, "x": round(LEAF_AT[0], 2), "y": round(LEAF_AT[1], 2),
                                          "scaleX": 1, "tint": [1, 1, 1]},
                                         {"frame": 2, "scaleX": 1}, {"frame": 14, "scaleX": 0.08, "tint": [0.5, 0.5, 0.5]}]},
], "children": [child("keyclick", "g1_keyclick", *in_cupboard(*KEY_AT), CUPBOARD_S, frames=[15, 15])]}

# ---- the tile board (TileBoard) ---------------------------------------------------------------
symbols["g1_tile"] = {"frames": 4, "parts": [{"art": f"g1_tile{k}", "from": k, "to": k} for k in range(1, 5)]}
symbols["g1_cover"] = {"hitArea": [0, 0, 300, 300]}
simple("g1_bottle", "g1_bottle")
mc_kids = []
for i, (cx, cy) in enumerate(A.TILE_CELLS):
    mc_kids.append(child(f"a{i + 1}", "g1_tile", cx * 88, cy * 88))
mc_kids.append(child("t1", "g1_tile", 0, 0))
mc_kids.append(child("t2", "g1_tile", 0, 0))
symbols["g1_board_mc"] = {"children": mc_kids}
# The board's reward stands on the shelf beside it, under the picture the tiles must make.
BOARD_AT, SHELF_AT = (40, 80), (380, 296)
BOTTLE_AT = (SHELF_AT[0] + 50, SHELF_AT[1] - 85)
symbols["g1_board"] = {"parts": [{"art": "g1_board_frame"}], "children": [
    child("mc", "g1_board_mc", 20, 20), child("hide_mc1", "g1_cover", 0, 0),
    child("bottle", "g1_bottle", BOTTLE_AT[0] - BOARD_AT[0], BOTTLE_AT[1] - BOARD_AT[1])]}

# ---- the plant (img11), the chest (img12), the statue (img13) ---------------------------------
simple("g1_key1", "g1_key2", hitArea=[-6, -6, 92, 48])
STEM_X, STEM_BOTTOM, STEM_H = 90, 245, 240


def stem_key(frame, s):
    return {"frame": frame, "x": STEM_X, "y": STEM_BOTTOM - STEM_H * s, "scaleY": s}


def flower_key(frame, s, cx=STEM_X + 10, cy=14):
    return {"frame": frame, "x": cx - 50 * s, "y": cy - 50 * s, "scaleX": s, "scaleY": s}


symbols["g1_plant"] = {"frames": 38, "parts": [
    {"art": "g1_dry_stem", "to": 12, "keys": [{"frame": 1, "x": 70, "y": 160, "alpha": 1}, {"frame": 2, "alpha": 1},
                                               {"frame": 12, "alpha": 0}]},
    {"art": "g1_stem", "from": 2, "keys": [stem_key(2, 0.04), stem_key(30, 1)]},
    {"art": "g1_leaf", "from": 14, "keys": [{"frame": 14, "x": 100, "y": 150, "alpha": 0}, {"frame": 22, "alpha": 1}]},
    {"art": "g1_leaf", "from": 18, "keys": [{"frame": 18, "x": 100, "y": 90, "scaleX": -1, "alpha": 0},
                                             {"frame": 26, "alpha": 1}]},
    {"art": "g1_flower", "from": 28, "keys": [flower_key(28, 0.1), flower_key(38, 1)]},
    {"art": "g1_pot", "x": 40, "y": 240},
], "children": [child("key1", "g1_key1", STEM_X - 30, 70, frames=[38, 38])]}

simple("g1_wings", "g1_wings_pair", hitArea=[0, 0, 100, 60])
# The lid turns on the box's back rim (HINGE_Y, the top of the inside): closed, it narrows onto
# that line; thrown back, its underside rises from it. Each key keeps the hinge line fixed.
HINGE_Y, LID_H = 34, 70
CHEST_PARTS = [
    {"art": "g1_chest_inside", "x": 0, "y": HINGE_Y},
    {"art": "g1_chest_body", "x": 0, "y": 60},
    {"art": "g1_chest_lid", "to": 10, "keys": [
        {"frame": 1, "x": 0, "y": 0, "scaleY": 1, "tint": [1, 1, 1]}, {"frame": 2, "y": 0, "scaleY": 1},
        {"frame": 10, "y": HINGE_Y - HINGE_Y * 0.05, "scaleY": 0.05, "tint": [0.6, 0.55, 0.55]}]},
    {"art": "g1_chest_lid_open", "from": 11, "keys": [
        {"frame": 11, "x": 0, "y": HINGE_Y - LID_H * 0.1, "scaleY": 0.1},
        {"frame": 20, "y": HINGE_Y - LID_H, "scaleY": 1}]},
]
symbols["g1_chest"] = {"frames": 20, "parts": CHEST_PARTS,
                       "children": [child("wings", "g1_wings", 80, 10, frames=[20, 20])]}

simple("g1_sward", "g1_sword_lying", hitArea=[0, 0, 130, 40])
STATUE_PARTS = [
    {"art": "g1_halo", "from": 20, "keys": [{"frame": 20, "x": 0, "y": 10, "alpha": 0}, {"frame": 50, "alpha": 1}]},
    {"art": "g1_wing_l", "from": 2, "keys": [{"frame": 2, "x": -10, "y": 110, "alpha": 0}, {"frame": 20, "x": -6, "y": 100, "alpha": 1}]},
    {"art": "g1_wing_r", "from": 2, "keys": [{"frame": 2, "x": 110, "y": 110, "alpha": 0}, {"frame": 20, "x": 106, "y": 100, "alpha": 1}]},
    {"art": "g1_statue"},
    {"art": "g1_arms_down", "to": 40},
    {"art": "g1_arms_up", "from": 41},
    {"art": "g1_sword_held", "to": 62, "keys": [{"frame": 1, "x": 90, "y": 144, "rotation": 0, "alpha": 1},
                                                {"frame": 41, "x": 90, "y": 144}, {"frame": 52, "x": 80, "y": 250, "rotation": -40},
                                                {"frame": 62, "x": 60, "y": 340, "rotation": -90, "alpha": 0.6}]},
]
symbols["g1_statue"] = {"frames": 63, "parts": STATUE_PARTS,
                        "children": [child("sward", "g1_sward", 45, 300, frames=[63, 63])]}
symbols["g1_statue_copy"] = {"frames": 63, "parts": STATUE_PARTS, "children": [
    child("swardclick", hot(220, 290), 0, 0, frames=[63, 63]),
    child("sward", "g1_sward", 45, 300, frames=[63, 63])]}

# ---- the gate (ExitClip) -------------------------------------------------------------------
GATE_AT = (110, 110)         # where "gate" places gate1
GATE_FRAME_AT = (90, 40)     # and the arch around it
symbols["g1_gate"] = {"frames": 60, "hitArea": [0, 0, 320, 320], "parts": [
    {"art": "g1_gate_light", "from": 16, "keys": [{"frame": 16, "x": 0, "y": 0, "alpha": 0}, {"frame": 40, "alpha": 1}]},
    {"art": "g1_gate_leaf", "keys": [{"frame": 1, "x": 0, "y": 0, "scaleX": 1}, {"frame": 16, "scaleX": 1},
                                      {"frame": 55, "scaleX": 0.1}]},
    {"art": "g1_gate_leaf", "keys": [{"frame": 1, "x": 320, "y": 0, "scaleX": -1}, {"frame": 16, "scaleX": -1},
                                      {"frame": 55, "scaleX": -0.1}]},
    {"art": "g1_sword_slot", "from": 2, "to": 24, "keys": [{"frame": 2, "x": 140, "y": 40, "alpha": 0},
                                                          {"frame": 12, "y": 130, "alpha": 1}, {"frame": 16, "alpha": 1},
                                                          {"frame": 24, "alpha": 0}]},
]}

# ---- small pictures on the hub --------------------------------------------------------------
simple("g1_axee", "g1_axe", hitArea=[0, 0, 120, 170])
# the hub's axe answers a click on its stump too (the stump of "img2" lies 30 left, 130 down)
simple("g1_axe_in_stump", "g1_axe", hitArea=[-30, 0, 200, 290])
simple("g1_key", "g1_key_big", hitArea=[0, 0, 160, 70])
# The board as its close-up deals it on every entry (a solved board is dealt again): its own frame
# and tile pictures, drawn at BOARD_SMALL_S.
BOARD_SMALL_S = 80 / 300
symbols["g1_board_small"] = {"parts": [part("g1_board_frame", 0, 0, BOARD_SMALL_S)] + [
    part(f"g1_tile{v}", round((20 + cx * 88) * BOARD_SMALL_S, 2), round((20 + cy * 88) * BOARD_SMALL_S, 2),
         round(BOARD_SMALL_S, 4)) for v, (cx, cy) in zip(A.TILE_START, A.TILE_CELLS)],
    "hitArea": [0, 0, 80, 80]}

# ---- views -------------------------------------------------------------------------------------
S = 0.35   # the hub's copies of the close-up targets
HUB = {   # where each close-up target's copy stands on the hub
    "side1": (18, 28), "side3": (18, 108), "side2": (110, 26), "side4": (112, 110),
    "side6": (24, 340), "side7": (448, 196), "door": (354, 128),
}


def on_hub(origin, scale):
    """Maps a close-up's points onto the hub, where its picture is drawn at `scale` from
    `origin`: the stump, the iron box and the gate are copies of their close-ups' own art."""
    def num(v):
        v = round(v, 2)
        return int(v) if v == int(v) else v
    return lambda x, y: (num(origin[0] + x * scale), num(origin[1] + y * scale))


STUMP_S, BB_S, GATE_S = 0.3, 0.18, 0.4
stump_at = on_hub((95, 305), STUMP_S)       # "img2"
bb_at = on_hub((441.2, 104.2), BB_S)       # "img8"
gate_at = on_hub((162, 130), GATE_S)       # "gate"

hub_art = [part("g1_hub_bg")]
# The exit, closed as "gate" shows it on every entry; the way there is the gate icon.
hub_art += [part("g1_gate_frame", *gate_at(*GATE_FRAME_AT), GATE_S),
            part("g1_gate_leaf", *gate_at(*GATE_AT), GATE_S),
            part("g1_gate_leaf", *gate_at(GATE_AT[0] + 320, GATE_AT[1]), scaleX=-GATE_S, scaleY=GATE_S)]
# The stump stays when its axe is taken; only click1 goes.
hub_art.append(part("g1_stump", *stump_at(170, 250), STUMP_S))
# the clues painted behind the hub's copies, where the close-ups have them
for name, clue, (dx, dy) in (("side1", 1, (20, 20)), ("side3", 3, (20, 20)), ("side2", 2, (30, 40)), ("side4", 4, (10, 70))):
    x, y = HUB[name]
    hub_art.append(part(f"g1_clue{clue}", x + dx * S, y + dy * S, S))
panel_art, panel_kids = panel(446, 28, 0.19)
hub_art += panel_art
# The iron box stays on the wall once solved and click7 is gone; its dials are copies that the
# hub puts on their targets then, as they stood when the box was solved.
hub_art.append(part("g1_bbbox", *bb_at(60, 110), BB_S))
bb_kids = [child(f"bb{k + 1}", "g1_dial", *bb_at(60 + 48 + k * 70, 110 + 96), BB_S) for k in range(5)]
hub_kids = [
    child("side1", "g1_niche_clip", *HUB["side1"], S),
    child("side3", "g1_niche_clip", *HUB["side3"], S),
    child("side2", "g1_cupboard_clip", *HUB["side2"], S),
    child("side4", "g1_painting_clip", *HUB["side4"], S),
    child("door", "g1_door", *HUB["door"]),
    child("side6", "g1_chest", *HUB["side6"], S),  # the wings show until taken, as in the close-up
] + panel_kids + bb_kids + [
    child("click1", "g1_axe_in_stump", *stump_at(200, 120), STUMP_S),
    child("click2", hot(84, 63), *HUB["side1"]),
    child("click3", hot(91, 77), *HUB["side2"]),
    child("click4", hot(84, 63), *HUB["side3"]),
    child("click5", hot(80, 88), HUB["side4"][0] - 2, HUB["side4"][1]),
    child("click6", hot(88, 82), 446, 28),
    child("click7", hot(76, 40), *bb_at(60, 110)),
    child("click8", "g1_board_small", 352, 40),
    child("click9", hot(91, 66), HUB["side6"][0], HUB["side6"][1] - 4),
    child("side7", "g1_statue_copy", *HUB["side7"], 0.38),
    child("click10", hot(84, 110), HUB["side7"][0], HUB["side7"][1]),
]
# The hub's enterView steps after its hotspots, in their order: the door (started while hit6 is 1
# and not yet run, open once hit7 is 1), the copies of side1 to side4, the panel's marks and dials,
# the iron box's dials, the chest's copy and the statue's OverviewCopy. Each is the instance's own restore hook, given
# the hub's clip of that name.
hub_restore = [
    {"restore": "door"},
    {"restore": "side1", "of": "img3"}, {"restore": "side2", "of": "img4"},
    {"restore": "side3", "of": "img5"}, {"restore": "side4", "of": "img6"},
] + [{"restore": f"bl{k}", "of": "img7"} for k in range(1, 6)] + [
    {"restore": "aa", "of": "img7"},
    {"if": {"flag": "hit6"}, "then": [{"stop": f"bb{k + 1}", "at": n} for k, n in enumerate(BB_TARGETS)]},
    {"restore": "side6", "of": "img12"},
    {"restore": "side7"},
]
views = [
    {"label": "img1", "kind": "hub", "art": hub_art, "children": hub_kids,
     "hotspots": [
         {"name": "click1", "to": "img2", "hideWhen": {"flag": "itmtaken"}},
         {"name": "click2", "to": "img3"}, {"name": "click3", "to": "img4"},
         {"name": "click4", "to": "img5"}, {"name": "click5", "to": "img6"},
         {"name": "click6", "to": "img7"},
         {"name": "click7", "to": "img8", "hideWhen": {"flag": "hit6"}},
         {"name": "click8", "to": "img10"}, {"name": "click9", "to": "img12"},
         {"name": "click10", "to": "img13"}],
     "restore": hub_restore},
    {"label": "gate", "kind": "gate", "art": [part("g1_gate_bg"), part("g1_gate_frame", *GATE_FRAME_AT)],
     "children": [child("gate1", "g1_gate", *GATE_AT)]},
    {"label": "img2", "kind": "closeup", "art": [part("g1_cu_bg"), part("g1_stump", 170, 250)],
     "children": [child("axee", "g1_axee", 200, 120)],
     "pickUps": [{"name": "axee", "icon": "obj1", "taken": "itmtaken"}]},
    {"label": "img3", "kind": "closeup", "art": [part("g1_cu_bg"), part("g1_clue1", 170, 120)],
     "children": [child("side1", "g1_niche_clip", 150, 100)], "restore": [{"restore": "side1"}]},
    {"label": "img4", "kind": "closeup", "art": [part("g1_cu_bg"), part("g1_clue2", 170, 140)],
     "children": [child("side2", "g1_cupboard_clip", 140, 100)], "restore": [{"restore": "side2"}]},
    {"label": "img5", "kind": "closeup", "art": [part("g1_cu_bg"), part("g1_clue3", 170, 120)],
     "children": [child("side3", "g1_niche_clip", 150, 100)], "restore": [{"restore": "side3"}]},
    {"label": "img6", "kind": "closeup", "art": [part("g1_cu_bg"), part("g1_clue4", 170, 130)],
     "children": [child("side4", "g1_painting_clip", 160, 60)], "restore": [{"restore": "side4"}]},
]
img7_art, img7_kids = panel(40, 30, 1.0)
views.append({"label": "img7", "kind": "closeup", "art": [part("g1_cu_bg")] + img7_art, "children": img7_kids,
              "restore": [{"restore": f"bl{k}"} for k in range(1, 6)] + [{"restore": "aa"}]})
views.append({"label": "img8", "kind": "closeup", "art": [part("g1_cu_bg"), part("g1_bbbox", 60, 110)],
              "children": [child(f"bb{k + 1}", "g1_dial", 60 + 48 + k * 70, 110 + 96) for k in range(5)]})
views.append({"label": "img9", "kind": "closeup", "art": [part("g1_alcove_bg"), part("g1_recess", *RECESS_AT)],
              "children": [child("key", "g1_key", *KEY_AT)],
              "pickUps": [{"name": "key", "icon": "obj2", "taken": "itmtaken1"}]})
ref_art = [part("g1_board_ref", 380, 60, 1.3)]
for i, (cx, cy) in enumerate(A.TILE_CELLS):
    ref_art.append(part(f"g1_tile{A.BOARD_TARGET[i]}", 380 + (8 + cx * 38) * 1.0, 60 + (8 + cy * 38) * 1.0, 0.45))
views.append({"label": "img10", "kind": "closeup",
              "art": [part("g1_cu_bg")] + ref_art + [part("g1_shelf", *SHELF_AT)],
              "children": [child("board", "g1_board", *BOARD_AT)]})
views.append({"label": "img11", "kind": "closeup", "art": [part("g1_cabinet_bg")],
              "children": [child("side5", "g1_plant", 170, 80)], "restore": [{"restore": "side5"}]})
views.append({"label": "img12", "kind": "closeup", "art": [part("g1_cu_bg")],
              "children": [child("side6", "g1_chest", 140, 200)], "restore": [{"restore": "side6"}]})
views.append({"label": "img13", "kind": "closeup", "art": [part("g1_cu_bg")],
              "children": [child("side7", "g1_statue", 160, 60)], "restore": [{"restore": "side7"}]})

# ---- rules ------------------------------------------------------------------------------------
all_axe = {"if": {"flags": ["hit1", "hit2", "hit3", "hit4"]}, "then": [{"hide": "obj1"}]}
drop_rules = []
for view, side, flag in (("img3", "side1", "hit1"), ("img4", "side2", "hit2"),
                         ("img5", "side3", "hit3"), ("img6", "side4", "hit4")):
    drop_rules.append({"view": view, "target": side, "icons": ["obj1"], "effects": [
        {"if": {"flag": flag, "is": 0}, "then": [{"play": side, "from": 2}, {"set": flag}]}, all_axe]})
for view, side, icon, flag in (("img11", "side5", "obj3", "hit9"), ("img12", "side6", "obj4", "hit10"),
                               ("img13", "side7", "obj5", "hit11")):
    drop_rules.append({"view": view, "target": side, "icons": [icon], "effects": [
        {"play": side, "from": 2}, {"hide": icon}, {"set": flag}]})
drop_rules.append({"view": "gate", "target": "gate1", "icons": ["obj6"],
                   "effects": [{"play": "gate1", "from": 2}, {"hide": "obj6"}]})


def reveal(view, name, last, flag, pick=None):
    c = {"view": view, "name": name, "kind": "RevealClip", "last": last, "lock": True, "flag": flag}
    if pick:
        c["pickUp"] = pick
    return c


clips = [
    {"view": "gate", "name": "gate1", "kind": "ExitClip"},
    reveal("img3", "side1", 32, "hit1"),
    reveal("img4", "side2", 33, "hit2"),
    reveal("img5", "side3", 32, "hit3"),
    reveal("img6", "side4", 27, "hit4"),
    reveal("img11", "side5", 38, "hit9", {"name": "key1", "icon": "obj4", "taken": "itmtaken3", "hides": ["obj2"]}),
    reveal("img12", "side6", 20, "hit10", {"name": "wings", "icon": "obj5", "taken": "itmtaken4"}),
    reveal("img13", "side7", 63, "hit11", {"name": "sward", "icon": "obj6", "taken": "itmtaken5"}),
    {"view": "img1", "name": "door", "kind": "DoorClip", "last": 15, "lock": True,
     "frameFlag": {"frame": 14, "flag": "hit7"}, "flag": "hit7", "startWhen": "hit6",
     "hotspot": {"name": "keyclick", "to": "img9", "hideWhenTaken": "itmtaken1"}},
    {"view": "img1", "name": "side7", "kind": "OverviewCopy", "last": 63, "flag": "hit11",
     "hotspot": {"name": "swardclick", "to": "img13"},
     "pickUp": {"name": "sward", "icon": "obj6", "taken": "itmtaken5"}},
    {"view": "img7", "name": "aa", "kind": "DialGroup",
     "dials": [f"aa{n}" for n in range(1, 17)], "targets": AA_TARGETS,
     "arming": ["hit1", "hit2", "hit3", "hit4"], "solved": "hit5", "freeze": True, "restore": True,
     "effect": [{"stop": f"bl{k}", "at": 2} for k in range(1, 6)] + [{"set": "hit5"}]},
    {"view": "img8", "name": "bb", "kind": "DialGroup",
     "dials": [f"bb{n}" for n in range(1, 6)], "targets": BB_TARGETS,
     "arming": ["hit5"], "solved": "hit6", "freeze": True,
     "effect": [{"set": "hit6"}, {"view": "img1"}]},
    {"view": "img10", "name": "board", "kind": "TileBoard",
     "tiles": 9,
     "neighbours": [[2, 8, 9, 3, 7], [1, 3], [2, 4, 9, 1, 5], [3, 5], [4, 6, 9, 3, 7], [5, 7],
                    [6, 8, 9, 1, 5], [1, 7], [1, 3, 5, 7]],
     "start": A.TILE_START,
     "target": A.BOARD_TARGET,
     "solved": "hit8",
     "reward": {"name": "bottle", "icon": "obj3", "taken": "itmtaken2"},
     "restore": False},
] + [
    {"view": "img7", "name": f"bl{k}", "kind": "MarkClip", "states": [{"flag": "hit5", "frame": 2}]}
    for k in range(1, 6)
]

room = room_record("g1_", room_controls((A.BAR_X + 8, 6), (240, 438), (A.BAR_X + 8, 434), symbol_prefix="g1_"),
                   icons, views, drop_rules, clips, hubs=1, play_y=150, clicks=[], play_symbol="g1_playbtn",
                   backdrop=part)

if __name__ == "__main__":
    root = output_root(__file__)
    write_room(room_folder(root, "game1"), room, "views", len(views), newline=True)
    write_scripts(root, playthroughs.SCRIPTS)
