# Writes levels/game4/room.json, levels/game4/art/*.svg and the playthrough scripts
# tests/playthroughs/game4*.mks: run `python3 levels/game4/gen/room.py [--out ROOT]`.
# The room is kept here as a program because its art and its symbols share positions and frame
# counts; edit this file, run it, and look at the result with roomshot.
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', 'tools', 'levelgen'))
import art as A
import playthroughs
from roomfiles import output_root, room_folder, write_scripts
from roomkit import (SYM, sym, dial, part, keyed, child, k, hot, without_children, item_symbols, controls,
                     write_room, c, hs, rule, allf, reveal, view_maker, icon_bar, room_controls, room_record)

A.backgrounds(); A.controls(); ITEMS = A.items(); GRID = A.targets(); A.gate_and_basin()
TB_START, TB_TARGET = list(range(16, 0, -1)), list(range(1, 17))  # the tile board's pictures by tile

# ---------------- items (icons and the pick-ups in the scene) ----------------
ICON_OF = {'knife': 'obj1', 'wood': 'obj2', 'wood1': 'obj3', 'snake': 'obj4', 'key': 'obj5', 'stone1': 'obj6',
           'stone2': 'obj7', 'firewood': 'obj8', 'cup': 'obj9', 'honeyy': 'obj10', 'paper1': 'obj11',
           'paper2': 'obj12', 'magicstick': 'obj13', 'walls': 'obj14'}
# Each item's icon and, larger, the item as it lies in the scene.
item_symbols({it: 'g4_item_' + it for it in ITEMS})


def pick(name, flag_num, hides=None):
    d = {'name': name, 'icon': ICON_OF[name], 'taken': 'itmtaken' + (str(flag_num) if flag_num else '')}
    if hides:
        d['hides'] = hides
    return d


TAKEN = {n: i for i, n in enumerate(['knife', 'wood', 'wood1', 'snake', 'key', 'stone1', 'stone2', 'firewood',
                                     'cup', 'honeyy', 'paper1', 'paper2', 'magicstick', 'walls'])}
PU = {n: pick(n, TAKEN[n], ['obj2'] if n == 'wood1' else None) for n in TAKEN}

# ---------------- controls, hotspots ----------------
controls('g4_')


# ---------------- the targets ----------------
# side1: the box on the table (img3), tapped open.
# Its lid turns on the box's back edge (y 30): the front face folds down onto that edge, then the
# underside rises from it, so the lid stays on the box in every frame.
sym('side1_box', 15, [
    keyed('g4_box_lid_under', [k(9, x=-5, y=26, scaleY=0.1), k(15, x=-5, y=-10, scaleY=1)], **{'from': 9}),
    part('g4_box_inside', 0, 28),
    part('g4_box_body', 0, 40),
    keyed('g4_box_lid', [k(1, x=-5, y=16), k(2, x=-5, y=16), k(8, x=-5, y=27, scaleY=0.1)], to=8),
], [child('knife', 'item_knife', 55, 22, [15, 15], rotation=10)])

# side2: the tied crate (img4), opened with the knife.
sym('side2_crate', 16, [
    part('g4_crate_inside', 0, 14),
    part('g4_crate', 0, 24),
    keyed('g4_crate_top', [k(1, x=-5, y=10), k(6, x=-5, y=10), k(10, x=60, y=-60, rotation=30),
                           k(16, x=214, y=-40, rotation=84)]),
    keyed('g4_rope', [k(1, x=75, y=2, alpha=1), k(3, x=75, y=2, alpha=1), k(6, x=70, y=40, alpha=0.6, scaleY=0.6),
                      k(8, x=60, y=100, alpha=0, scaleY=0.2)], to=8),
], [child('wood', 'item_wood', 65, -6, [16, 16])])

# side3: the wood, carved with the knife into a hook (img5).
sym('side3_log', 23, [
    keyed('g4_log', [k(1, alpha=1), k(12, alpha=1), k(22, alpha=0, scaleY=0.3, y=30)], to=22),
    keyed('g4_chips', [k(1, alpha=0, x=20, y=90), k(6, alpha=1, x=20, y=90), k(23, alpha=1, x=20, y=100)], **{'from': 4}),
    keyed('g4_knife_big', [k(1, x=250, y=-50), k(2, x=250, y=-50), k(5, x=40, y=-5, rotation=8), k(8, x=200, y=-10),
                           k(11, x=30, y=0, rotation=10), k(14, x=210, y=-5), k(17, x=40, y=5, rotation=10),
                           k(20, x=240, y=-40, rotation=0), k(22, x=330, y=-90, alpha=0)], **{'from': 2, 'to': 22}),
], [child('wood1', 'item_wood1', 110, 0, [23, 23], scaleX=1.6, scaleY=1.6)])

# side4: the clay pot (img6); the hook lifts its lid and the snake comes out.
sym('side4_pot', 12, [
    keyed('g4_snake_rise', [k(1, x=50, y=40, alpha=0), k(6, x=50, y=40, alpha=0), k(8, x=50, y=-60, alpha=1),
                            k(11, x=50, y=-80, alpha=1), k(12, x=50, y=40, alpha=0)], **{'from': 6, 'to': 11}),
    part('g4_pot', 0, 10),
    keyed('g4_pot_lid', [k(1, x=20, y=0), k(2, x=20, y=0), k(6, x=40, y=-50, rotation=15), k(12, x=-100, y=150, rotation=0)]),
], [child('snake', 'item_snake', 160, 110, [12, 12])])

# side10: the birdhouse on hub A; the snake scares the bird off the key.
sym('side10_house', 45, [
    part('g4_birdhouse', 0, 0),
    keyed('g4_bird', [k(1, x=22, y=62), k(4, x=22, y=62), k(8, x=24, y=40, rotation=-20), k(20, x=-40, y=-20, rotation=-10),
                      k(34, x=-90, y=-70), k(44, x=-110, y=-130, alpha=0)], to=44),
], [child('key', 'item_key', 14, 66, [45, 45], scaleX=0.8, scaleY=0.8)])

# door: the way to hub B, its hotspot on the open frame.
sym('door_sym', 20, [
    part('g4_door_frame', 0, 0),
    keyed('g4_door_leaf', [k(1, x=8, y=8, scaleX=1), k(2, x=8, y=8, scaleX=1), k(20, x=8, y=8, scaleX=0.12)]),
], [child('doorclick', hot(84, 200), 20, 10, [20, 20])])

# paperhit: the notice board on hub A; paper1 pinned on it opens its drawer.
sym('paperhit_board', 15, [
    part('g4_notice', 0, 0),
    keyed('g4_notice_paper', [k(1, x=28, y=-40, alpha=0), k(2, x=28, y=-40, alpha=0.4), k(6, x=28, y=18, alpha=1), k(15, x=28, y=18)], **{'from': 2}),
    keyed('g4_notice_drawer', [k(1, x=10, y=86), k(6, x=10, y=86), k(15, x=10, y=112)]),
], [child('paper2', 'item_paper2', 30, 106, [15, 15], scaleX=0.8, scaleY=0.8)])

# side9: the cabinet of img14, opened by the three dials; offers the cup.
sym('side9_cab', 15, [
    part('g4_cab_body', 0, 0),
    keyed('g4_cab_door', [k(1, x=10, y=10, scaleX=1), k(2, x=10, y=10, scaleX=1), k(15, x=10, y=10, scaleX=0.1)]),
], [child('cup', 'item_cup', 44, 40, [15, 15])])

# Dials: aa (brass, nine values) and bb (iron, twelve values).
dial('dial_aa', 'g4_dial_face', 9, 'g4_num', 10, 9)
dial('dial_bb', 'g4_dial_face2', 12, 'g4_num', 7, 11)

# side12 of img16: the mouse hole; the honey calls the mouse, which leaves paper1.
sym('side12_hole', 43, [
    part('g4_hole', 0, 0),
    keyed('g4_honey_puddle', [k(1, x=140, y=64, alpha=1), k(22, x=140, y=64, alpha=1), k(30, x=140, y=64, alpha=0)], **{'from': 2, 'to': 30}),
    keyed('g4_mouse', [k(1, x=30, y=44, alpha=0), k(3, x=30, y=44, alpha=1), k(14, x=110, y=44), k(22, x=120, y=44),
                       k(26, x=116, y=44, scaleX=-1), k(38, x=70, y=44, scaleX=-1, alpha=1), k(40, x=60, y=44, scaleX=-1, alpha=0)],
          **{'from': 3, 'to': 40}),
], [child('paper1', 'item_paper1', 150, 24, [43, 43])])

# side5: the altar of img10 with its two stone slots; offers the firewood.
sym('side5_altar', 16, [
    part('g4_altar', 0, 0),
    keyed('g4_altar_slab', [k(1, x=-5, y=14), k(2, x=-5, y=14), k(16, x=-125, y=14, scaleY=0.85)]),
], [child('st1', 'item_stone1', 44, 76), child('st2', 'item_stone2', 144, 76),
    child('firewood', 'item_firewood', 95, 4, [16, 16])])
# side55: the plaque over the altar; frame 2 shows paper2 laid on it (the dial lock's code).
sym('side55_plaque', 2, [part('g4_plaque'), {'art': 'g4_code_paper', 'x': 15, 'y': 9, 'from': 2, 'to': 2}])

# side6, side7, side8: the fire pits; done states 4, 5, 5 light a number on the wall.
def firepit(name, frames, num):
    sym(name, frames, [
        keyed('g4_glow', [k(1, x=-50, y=-150, alpha=0), k(3, alpha=0.4), k(frames, alpha=1)], **{'from': 3}),
        keyed(f'g4_wallnum{num}', [k(1, x=70, y=-190, alpha=0), k(3, alpha=0), k(frames, alpha=1)], **{'from': 3}),
        part('g4_firepit', 0, 40),
        {'art': 'g4_logs', 'x': 30, 'y': 32, 'from': 2},
        keyed('g4_flame', [k(1, x=70, y=50, scaleX=0.2, scaleY=0.2), k(3, x=60, y=20, scaleX=0.5, scaleY=0.5),
                           k(frames, x=40, y=-60, scaleX=1, scaleY=1)], **{'from': 3}),
    ])


firepit('side6_pit', 4, 3)
firepit('side7_pit', 5, 4)
firepit('side8_pit', 5, 2)

# The dial lock of img15: six dials on the safe, its door opening on the magic stick.
sym('dlock_safe', 15, [
    part('g4_safe', 0, 0),
    keyed('g4_safe_door', [k(1, x=30, y=110, scaleX=1), k(2, x=30, y=110, scaleX=1), k(15, x=30, y=110, scaleX=0.1)]),
], [child(f'bb{i + 1}', 'dial_bb', 22 + i * 44, 27) for i in range(6)]
   + [child('magicstick', 'item_magicstick', 110, 170, [15, 15], scaleX=2, scaleY=2)])
# Hub B's safe: shut (1), open on the magic stick (2) once the dials are solved. Its dials show
# 1, as the close-up's do on every entry: the lock does not keep them on the code.
sym('safe_hub', 2, [
    part('g4_safe', 0, 0),
    keyed('g4_safe_door', [k(1, x=30, y=110, scaleX=1), k(2, x=30, y=110, scaleX=0.1, tween=False)]),
] + [p for i in range(6) for p in (part('g4_dial_face2', 22 + i * 44, 27), part('g4_num1', 22 + i * 44 + 7, 27 + 11))],
    [child('magicstick', 'item_magicstick', 110, 170, [2, 2], scaleX=2, scaleY=2)])

# The tile board of img9.
tiles = []
for r in range(4):
    for col in range(4):
        tiles.append(child(f'a{GRID[r][col]}', 'tb_tile', col * 50, r * 50))
sym('tb_tile', 16, [{'art': f'g4_tile{v}', 'from': v, 'to': v} for v in range(1, 17)])
sym('tb_mc', 1, [], tiles + [child('t1', 'tb_tile', 0, 0), child('t2', 'tb_tile', 0, 0)])
sym('tb_cover', 1, [part('g4_tb_cover')])
sym('tileboard', 1, [part('g4_tb_frame', 0, 0), part('g4_tb_shelf', 250, 200)],
    [child('mc', 'tb_mc', 20, 20), child('hide_mc1', 'tb_cover', 20, 20), child('stone2', 'item_stone2', 275, 150)])

# Hub A's picture of the tile board: the start pictures (1), or solved (2) the target under the
# cover, as the close-up deals them on every entry.
def board_cells(values, frame):
    return [{'art': f'g4_tile{values[GRID[r][col] - 1]}', 'x': 20 + col * 50, 'y': 20 + r * 50, 'from': frame, 'to': frame}
            for r in range(4) for col in range(4)]


sym('tb_copy', 2, [part('g4_tb_frame', 0, 0)] + board_cells(TB_START, 1) + board_cells(TB_TARGET, 2)
    + [{'art': 'g4_tb_cover', 'x': 20, 'y': 20, 'from': 2, 'to': 2}])

# gate1: the exit clip, 60 frames: bricks fill the gap in the arch, the gate opens on the
# daylight. Its units are the arch's (art.py): the opening 0..300, the floor at 400.
GAP_X, GAP_Y, _, _ = A.gap_box()


def gate_leaves():
    # each leaf shows its shut picture up to the opening's first frame, then one picture a frame
    # as it swings, and rests on the last; the right leaf is the left one mirrored
    first, last = A.LEAF_FRAMES
    spans = [(1, first)] + [(fr, fr) for fr in range(first + 1, last)] + [(last, 60)]
    parts = []
    for n, (a, b) in enumerate(spans):
        parts.append({'art': f'g4_gate_leaf{n}', 'from': a, 'to': b})
        parts.append({'art': f'g4_gate_leaf{n}', 'x': A.GATE_W, 'y': 0, 'scaleX': -1, 'from': a, 'to': b})
    return parts


sym('gate_exit', 60, [
    keyed('g4_daylight', [k(1, x=0, y=0, alpha=0), k(30, alpha=0), k(55, alpha=1)]),
    *gate_leaves(),
    part('g4_gate_ring', *A.RING_AT),
    keyed('g4_gap', [k(1, x=GAP_X, y=GAP_Y, alpha=1), k(20, alpha=1), k(26, alpha=0)], to=26),
    keyed('g4_bricks', [k(1, x=GAP_X, y=GAP_Y - 300, alpha=0), k(2, x=GAP_X, y=GAP_Y - 300, alpha=1), k(20, x=GAP_X, y=GAP_Y)],
          **{'from': 2}),
])

# side12 of img2: the stone basin, cup then magic stick; rests on 1, 15 and 69.
sym('side12_basin', 69, [
    part('g4_basin', 0, 60),
    keyed('g4_water', [k(1, x=10, y=70, alpha=0, scaleY=0.2), k(2, x=10, y=70, alpha=0.3, scaleY=0.2), k(15, x=10, y=70, alpha=1, scaleY=1)], **{'from': 2}),
    keyed('g4_stick_big', [k(16, x=160, y=-60, rotation=-20), k(24, x=80, y=-30, rotation=10), k(32, x=120, y=-50, rotation=-15),
                           k(40, x=200, y=-120, rotation=0, alpha=0)], **{'from': 16, 'to': 40}),
    keyed('g4_sparkle', [k(20, x=70, y=30, scaleX=0.2, scaleY=0.2, alpha=0), k(30, x=60, y=10, scaleX=1.2, scaleY=1.2, alpha=1, rotation=45),
                         k(45, x=70, y=-20, scaleX=0.4, scaleY=0.4, alpha=1, rotation=120), k(55, x=70, y=-40, alpha=0)], **{'from': 20, 'to': 55}),
], [child('walls', 'item_walls', 75, 30, [69, 69])])
# walls rising from the basin: the item itself rises, as a part before it is offered
SYM['side12_basin']['parts'].append(keyed('g4_item_walls', [k(40, x=85, y=75, alpha=0, scaleX=0.5, scaleY=0.5), k(50, alpha=1),
                                                             k(68, x=75, y=30, scaleX=1.5, scaleY=1.5)], **{'from': 40, 'to': 68}))

# ---------------- views ----------------
BAR = {'art': 'g4_invbar', 'x': 520, 'y': 0}


view = view_maker(BAR)


sym('stone_pile', 1, [part('g4_item_stone1', 0, 0, scaleX=1.3, scaleY=1.3)], hitArea=[-10, -10, 64, 60])
sym('honey_shelf', 1, [part('g4_item_honeyy', 0, 0, scaleX=1.1, scaleY=1.1)], hitArea=[-8, -8, 54, 54])

views = []
# hub A
views.append(view('img1', 'hub', 'g4_bg_huba', [
    c('side1', 'side1_box', 30, 226, 0.55),
    c('side2', 'side2_crate', 150, 340, 0.42),
    c('side4', 'side4_pot', 292, 355, 0.42),
    c('side9', 'side9_cab', 270, 190, 0.5),
    c('aa1', 'dial_aa', 270, 162, 0.4), c('aa2', 'dial_aa', 297, 162, 0.4), c('aa3', 'dial_aa', 324, 162, 0.4),
    c('side12', 'side12_hole', 190, 290, 0.36),
    c('board', 'tb_copy', 260, 44, 0.34),
    c('click1', hot(100, 90), 22, 220),
    c('click2', hot(90, 75), 140, 336),
    c('click3', hot(80, 80), 286, 350),
    c('click4', 'stone_pile', 60, 398),
    c('click5', hot(90, 90), 255, 40),
    c('click10', hot(100, 100), 262, 156),
    c('click12', hot(80, 50), 180, 280),
    c('side10', 'side10_house', 160, 40),
    c('paperhit', 'paperhit_board', 60, 60),
    c('door', 'door_sym', 398, 115),
], [hs('click1', 'img3'), hs('click2', 'img4'), hs('click3', 'img6'), hs('click4', 'img8', 'itmtaken5'),
    hs('click5', 'img9'), hs('click10', 'img14'), hs('click12', 'img16')],
    restore=[
        {'restore': 'side10'}, {'restore': 'door'}, {'restore': 'paperhit'},
        {'restore': 'side1', 'of': 'img3'}, {'restore': 'side2', 'of': 'img4'}, {'restore': 'side4', 'of': 'img6'},
        {'restore': 'side9', 'of': 'img14'}, {'restore': 'aa', 'of': 'img14'},
        {'restore': 'side12', 'of': 'img16'},
        {'if': allf('hit8'), 'then': [{'stop': 'board', 'at': 2}]},
    ], extra_art=[{'art': 'g4_dial_panel', 'x': 264, 'y': 156, 'scaleX': 0.5, 'scaleY': 0.5}]))
# hub B
views.append(view('img2', 'hub', 'g4_bg_hubb', [
    # The altar stands far enough in that its slab, pushed off to the left, stays in the room.
    c('side5', 'side5_altar', 56, 300, 0.42),
    c('lock', 'safe_hub', 412, 336, 0.24),
    c('side55', 'side55_plaque', 76, 260, 0.42),
    c('side6', 'side6_pit', 50, 170, 0.4),
    c('side7', 'side7_pit', 220, 170, 0.4),
    c('side8', 'side8_pit', 390, 170, 0.4),
    c('side12', 'side12_basin', 170, 270, 0.9),
    c('click6', hot(110, 110), 50, 255),
    c('click7', hot(100, 90), 40, 150),
    c('click8', hot(100, 90), 210, 150),
    c('click9', hot(100, 90), 380, 150),
    c('click11', hot(110, 70), 395, 345),
    c('click13', 'honey_shelf', 415, 10),
], [hs('click6', 'img10'), hs('click7', 'img11'), hs('click8', 'img12'), hs('click9', 'img13'),
    hs('click11', 'img15'), hs('click13', 'img17', 'itmtaken9')],
    restore=[{'restore': 'side12'}, {'restore': 'side55', 'of': 'img10'},
             {'hide': 'side5/st1'}, {'hide': 'side5/st2'}, {'if': allf('hit9'), 'then': [{'show': 'side5/st1'}]},
             {'if': allf('hit10'), 'then': [{'show': 'side5/st2'}]}, {'restore': 'side5', 'of': 'img10'}, {'restore': 'lock'},
             {'restore': 'side6', 'of': 'img11'}, {'restore': 'side7', 'of': 'img12'}, {'restore': 'side8', 'of': 'img13'}]))
# gate
views.append(view('gate', 'gate', 'g4_bg_gate', [c('gate1', 'gate_exit', 110, 20)]))
# close-ups
views.append(view('img3', 'closeup', 'g4_bg_closewood', [c('side1', 'side1_box', 170, 200, 1.3)],
                  restore=[{'restore': 'side1'}]))
views.append(view('img4', 'closeup', 'g4_bg_closefloor', [c('side2', 'side2_crate', 170, 200, 1.2)],
                  restore=[{'restore': 'side2'}]))
views.append(view('img5', 'closeup', 'g4_bg_closewood', [c('side3', 'side3_log', 100, 240)],
                  restore=[{'restore': 'side3'}]))
views.append(view('img6', 'closeup', 'g4_bg_closefloor', [c('side4', 'side4_pot', 150, 200, 1.3)],
                  restore=[{'restore': 'side4'}]))
views.append(view('img7', 'unreachable', 'g4_bg_cellar'))
views.append(view('img8', 'closeup', 'g4_bg_closefloor', [c('stone1', 'item_stone1', 220, 300, 1.8)],
                  pickUps=[PU['stone1']], extra_art=[{'art': 'g4_item_stone2', 'x': 120, 'y': 330, 'scaleX': 2.2, 'scaleY': 1.6, 'alpha': 0.6},
                                                    {'art': 'g4_item_stone1', 'x': 340, 'y': 350, 'scaleX': 3, 'scaleY': 2, 'alpha': 0.5}]))
views.append(view('img9', 'closeup', 'g4_bg_closewood', [c('board', 'tileboard', 110, 70)]))
views.append(view('img10', 'closeup', 'g4_bg_closestone', [c('side5', 'side5_altar', 140, 250), c('side55', 'side55_plaque', 190, 90)],
                  restore=[{'restore': 'side55'}]))
views.append(view('img11', 'closeup', 'g4_bg_closestone', [c('side6', 'side6_pit', 160, 270)], restore=[{'restore': 'side6'}]))
views.append(view('img12', 'closeup', 'g4_bg_closestone', [c('side7', 'side7_pit', 160, 270)], restore=[{'restore': 'side7'}]))
views.append(view('img13', 'closeup', 'g4_bg_closestone', [c('side8', 'side8_pit', 160, 270)], restore=[{'restore': 'side8'}]))
views.append(view('img14', 'closeup', 'g4_bg_closewood', [
    c('side9', 'side9_cab', 190, 190, 1.0),
    c('aa1', 'dial_aa', 175, 110), c('aa2', 'dial_aa', 235, 110), c('aa3', 'dial_aa', 295, 110)],
    restore=[{'restore': 'side9'}, {'restore': 'aa'}],
    extra_art=[{'art': 'g4_dial_panel', 'x': 160, 'y': 105}]))
views.append(view('img15', 'closeup', 'g4_bg_closestone', [c('lock', 'dlock_safe', 110, 100)]))
views.append(view('img16', 'closeup', 'g4_bg_closefloor', [c('side12', 'side12_hole', 150, 130, 1.3)],
                  restore=[{'restore': 'side12'}]))
views.append(view('img17', 'closeup', 'g4_bg_closestone', [c('honeyy', 'item_honeyy', 230, 230, 1.8)], pickUps=[PU['honeyy']],
                  extra_art=[{'art': 'g4_tb_shelf', 'x': 180, 'y': 290, 'scaleX': 1.4, 'scaleY': 1.2}]))


# ---------------- drop rules (mless order) ----------------
def multi(view, icon, target, flag, flags):
    return rule(view, icon, target, [
        {'if': {'flag': flag, 'is': 0}, 'then': [{'play': target, 'from': 2}, {'set': flag}]},
        {'if': allf(*flags), 'then': [{'hide': icon}]}])


def slot(icon, st, flag):
    return rule('img10', icon, 'side5', [{'show': 'side5/' + st}, {'hide': icon}, {'set': flag},
                                        {'if': allf('hit9', 'hit10'), 'then': [{'play': 'side5', 'from': 2}, {'set': 'hit11'}]}],
                chain='side5')


rules = [
    multi('img4', 'obj1', 'side2', 'hit3', ['hit3', 'hit4']),
    multi('img5', 'obj1', 'side3', 'hit4', ['hit3', 'hit4']),
    rule('img6', 'obj3', 'side4', [{'play': 'side4', 'from': 2}, {'hide': 'obj3'}, {'set': 'hit5'}]),
    rule('img1', 'obj4', 'side10', [{'play': 'side10', 'from': 2}, {'hide': 'obj4'}, {'set': 'hit6'}]),
    rule('img1', 'obj5', 'door', [{'play': 'door', 'from': 2}, {'hide': 'obj5'}, {'set': 'hit7'}]),
    slot('obj6', 'st1', 'hit9'),
    slot('obj7', 'st2', 'hit10'),
    rule('img10', 'obj12', 'side5', [{'stop': 'side55', 'at': 2}, {'hide': 'obj12'}, {'set': 'hit18'}],
         when=allf('hit11', 'itmtaken7'), chain='side5'),
    multi('img11', 'obj8', 'side6', 'hit12', ['hit12', 'hit13', 'hit14']),
    multi('img12', 'obj8', 'side7', 'hit13', ['hit12', 'hit13', 'hit14']),
    multi('img13', 'obj8', 'side8', 'hit14', ['hit12', 'hit13', 'hit14']),
    rule('img16', 'obj10', 'side12', [{'play': 'side12', 'from': 2}, {'hide': 'obj10'}, {'set': 'hit16'}]),
    rule('img1', 'obj11', 'paperhit', [{'play': 'paperhit', 'from': 2}, {'hide': 'obj11'}, {'set': 'hit17'}]),
    rule('img2', 'obj9', 'side12', [{'play': 'side12', 'from': 2}, {'hide': 'obj9'}, {'set': 'hit20'}], chain='side12'),
    rule('img2', 'obj13', 'side12', [{'play': 'side12', 'from': 16}, {'hide': 'obj13'}, {'set': 'hit21'}],
         when={'flag': 'hit20'}, chain='side12'),
    rule('gate', 'obj14', 'gate1', [{'play': 'gate1', 'from': 2}, {'hide': 'obj14'}]),
]

# ---------------- click handlers ----------------

# ---------------- clip instances ----------------
clips = [
    {'view': 'img3', 'name': 'side1', 'kind': 'ClickTarget', 'as': 'RevealClip', 'guard': 'hit2', 'move': 'play',
     'last': 15, 'lock': True, 'pickUp': PU['knife']},
    reveal('img4', 'side2', 16, 'hit3', PU['wood']),
    reveal('img5', 'side3', 23, 'hit4', PU['wood1']),
    reveal('img6', 'side4', 12, 'hit5', PU['snake']),
    reveal('img1', 'side10', 45, 'hit6', PU['key']),
    {'view': 'img1', 'name': 'door', 'kind': 'DoorClip', 'last': 20, 'lock': False, 'flag': 'hit7',
     'hotspot': {'name': 'doorclick', 'to': 'img2'}},
    reveal('img1', 'paperhit', 15, 'hit17', PU['paper2']),
    {'view': 'img10', 'name': 'side5', 'kind': 'SlotTarget',
     'slots': [{'name': 'st1', 'flag': 'hit9', 'shows': 'visible'}, {'name': 'st2', 'flag': 'hit10', 'shows': 'visible'}],
     'solved': 'hit11', 'rest': 16, 'lock': True, 'selfJump': True, 'pickUp': PU['firewood']},
    {'view': 'img10', 'name': 'side55', 'kind': 'MarkClip', 'states': [{'flag': 'hit18', 'frame': 2}]},
    reveal('img11', 'side6', 4, 'hit12', lock=False),
    reveal('img12', 'side7', 5, 'hit13', lock=False),
    reveal('img13', 'side8', 5, 'hit14', lock=False),
    {'view': 'img14', 'name': 'aa', 'kind': 'DialGroup', 'dials': ['aa1', 'aa2', 'aa3'], 'targets': [3, 4, 2],
     'arming': ['hit12', 'hit13', 'hit14'], 'solved': 'hit15', 'freeze': True,
     'effect': [{'play': 'side9', 'from': 2}, {'set': 'hit15'}],
     'restore': True},
    reveal('img14', 'side9', 15, 'hit15', PU['cup']),
    reveal('img16', 'side12', 43, 'hit16', PU['paper1']),
    {'view': 'img2', 'name': 'side12', 'kind': 'StagedTarget', 'rests': [1, 15, 69], 'pickUp': PU['walls'],
     'restore': [{'flag': 'hit20', 'frame': 15}, {'flag': 'hit21', 'frame': 69}]},
    {'view': 'img9', 'name': 'board', 'kind': 'TileBoard', 'tiles': 16,
     'neighbours': {'grid': GRID},
     'start': TB_START, 'target': TB_TARGET, 'solved': 'hit8', 'restore': True,
     'reward': PU['stone2']},
    {'view': 'img15', 'name': 'lock', 'kind': 'DialLockClip', 'dials': [f'bb{i}' for i in range(1, 7)],
     'targets': [6, 7, 8, 5, 9, 10], 'arming': ['hit18'], 'solved': 'hit19', 'freeze': False, 'notYetSolved': True,
     'restoreDials': False, 'lock': True, 'prize': [PU['magicstick']]},
    {'view': 'gate', 'name': 'gate1', 'kind': 'ExitClip'},
    {'view': 'img2', 'name': 'lock', 'kind': 'StateMirror', 'rest': 2, 'flag': 'hit19', 'selfJump': False,
     'item': 'magicstick', 'taken': PU['magicstick']['taken']},
]

ICONS = icon_bar(TAKEN, ICON_OF, 525, 12, 36, 66, examine={'wood': 'img5'})

room = room_record('g4_', room_controls((468, 8), (236, 432), (8, 8)), ICONS, views, rules, clips)
if __name__ == '__main__':
    root = output_root(__file__)
    write_room(room_folder(root, 'game4'), room)
    write_scripts(root, playthroughs.SCRIPTS)
