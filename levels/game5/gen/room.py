# Writes levels/game5/room.json, levels/game5/art/*.svg and the playthrough scripts
# tests/playthroughs/game5*.mks: run `python3 levels/game5/gen/room.py [--out ROOT]`.
# The room is kept here as a program because its art and its symbols share positions and frame
# counts; edit this file, run it, and look at the result with roomshot.
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', 'tools', 'levelgen'))
import art as A
import tiles as T
import playthroughs
from roomfiles import output_root, room_folder, write_scripts
from roomkit import (SYM, sym, dial, part, keyed, child, k, span, hot, without_children, item_symbols, controls,
                     write_room, c, hs, rule, reveal, view_maker, icon_bar, room_controls, counters,
                     room_record)

A.backgrounds(); A.controls(); A.items(); A.targets(); A.titles()

# ---------------- items ----------------
# pick-up name -> (icon, TakenFlag)
NAMES = ['axee', 'earthwarm', 'earthwarm1', 'key', 'aani1', 'aani2', 'aani3', 'aani4', 'hamour', 'gstone1', 'gstone2',
         'woodcutter', 'itm1', 'itm2', 'itm3', 'itm4', 'itm5', 'itm6', 'itm7', 'itm8', 'itm9', 'itm10', 'itm11']
ICON_OF = {n: f'obj{i + 1}' for i, n in enumerate(NAMES)}
TAKEN_OF = {n: 'itmtaken' + (str(i) if i else '') for i, n in enumerate(NAMES)}
item_symbols({n: 'g5_item_' + n for n in NAMES})


def pick(name, counter=None):
    d = {'name': name, 'icon': ICON_OF[name], 'taken': TAKEN_OF[name]}
    if counter:
        d['counter'] = counter
    return d


PU = {n: pick(n) for n in NAMES}
PU['gstone1'] = pick('gstone1', 'countNum')
PU['gstone2'] = pick('gstone2', 'countNum')

# ---------------- controls, hotspots ----------------
controls('g5_')
sym('counter_txt', text={'size': 20, 'color': '#fff4c0', 'align': 'center', 'w': 36, 'h': 28, 'value': '0'})


# ---------------- the targets ----------------
# side1, side2: planters dug with the axe, a worm in each (rest 50).
def planter(name, worm):
    sym(name, 50, [
        part('g5_planter', 0, 20),
        keyed('g5_hole', [k(1, x=30, y=38, alpha=0), k(14, alpha=0), k(40, alpha=1)]),
        keyed('g5_mound', [k(1, x=10, y=14, alpha=1, scaleY=1), k(14, alpha=1), k(40, y=40, alpha=0, scaleY=0.2)], to=40),
        keyed('g5_clods', [k(1, x=20, y=30, alpha=0), k(12, alpha=0), k(24, x=20, y=10, alpha=1), k(50, x=20, y=12)], **{'from': 12}),
        keyed('g5_axe_big', [k(2, x=120, y=-110, rotation=20), k(8, x=40, y=-60, rotation=-10), k(14, x=110, y=-110, rotation=20),
                             k(20, x=40, y=-60, rotation=-10), k(26, x=110, y=-110, rotation=20), k(32, x=40, y=-60, rotation=-10),
                             k(40, x=180, y=-140, rotation=30, alpha=0)], **span(2, 40)),
    ], [child(worm, 'item_' + worm, 56, 16, [50, 50])])


planter('side1_planter', 'earthwarm')
planter('side2_planter', 'earthwarm1')

# side3: the owl; worm segments 2..5 and 6..9, the finish 10..16 lifts it off the key.
def owl_parts():
    return [
        part('g5_branch', 0, 150),
        keyed('g5_item_earthwarm', [k(2, x=120, y=0, scaleX=1.5, scaleY=1.5, alpha=1), k(5, x=54, y=92, scaleX=0.4, scaleY=0.4, alpha=0)], **span(2, 5)),
        keyed('g5_item_earthwarm1', [k(6, x=120, y=0, scaleX=1.5, scaleY=1.5, alpha=1), k(9, x=54, y=92, scaleX=0.4, scaleY=0.4, alpha=0)], **span(6, 9)),
        keyed('g5_owl', [k(1, x=40, y=0), k(10, x=40, y=0), k(13, x=60, y=-40, rotation=-8), k(16, x=110, y=-10, rotation=0)]),
        keyed('g5_wing', [k(1, x=34, y=60, rotation=0), k(10, x=34, y=60), k(12, x=10, y=20, rotation=-50), k(14, x=60, y=20, rotation=-40),
                          k(16, x=104, y=50, rotation=0)]),
        {'art': 'g5_beak', 'x': 90, 'y': 76, 'keys': [k(1, x=90, y=76), k(10, x=90, y=76), k(13, x=110, y=36), k(16, x=160, y=66)]},
        {'art': 'g5_beak_open', 'x': 90, 'y': 76, 'from': 2, 'to': 8},
    ]


sym('side3_owl', 16, owl_parts(), [child('key', 'item_key', 50, 120, [16, 16])])
without_children('side3_owl', 'owl_copy')

# side4..side7: boxes tapped open, a medal in each (rest 15).
for i, medal in enumerate(['aani1', 'aani2', 'aani3', 'aani4']):
    sym(f'side{4 + i}_box', 15, [
        part('g5_drawer_body', 0, 0),
        keyed('g5_drawer_front', [k(1, x=0, y=0, scaleY=1), k(2, x=0, y=0, scaleY=1), k(15, x=0, y=70, scaleY=0.15)]),
    ], [child(medal, 'item_' + medal, 34, 10, [15, 15])])

# side8, side9: jars smashed with the hammer, a gem in each (rests 34, 33).
def jar(name, last, gem, blue):
    sfx = '_blue' if blue else ''
    sym(name, last, [
        keyed('g5_jar' + sfx, [k(1, x=0, y=0, alpha=1), k(16, alpha=1), k(18, alpha=0)], to=18),
        keyed('g5_jar_base' + sfx, [k(1, x=0, y=76, alpha=0), k(16, alpha=0), k(18, alpha=1)], **{'from': 16}),
        keyed('g5_shard' + sfx, [k(16, x=20, y=20), k(last, x=-70, y=90, rotation=-60)], **{'from': 16}),
        keyed('g5_shard' + sfx, [k(16, x=40, y=10), k(last, x=120, y=80, rotation=70)], **{'from': 16}),
        keyed('g5_shard' + sfx, [k(16, x=30, y=40), k(last, x=40, y=-40, rotation=120, alpha=0.6)], **{'from': 16}),
        keyed('g5_hammer_big', [k(2, x=100, y=-120, rotation=30), k(10, x=90, y=-120, rotation=40), k(16, x=20, y=-40, rotation=-10),
                                k(24, x=150, y=-150, rotation=30, alpha=0)], **span(2, 24)),
        keyed('g5_spark', [k(16, x=30, y=0, scaleX=0.3, scaleY=0.3), k(20, x=20, y=-10, scaleX=1.4, scaleY=1.4, alpha=0)], **span(16, 20)),
    ], [child(gem, 'item_' + gem, 26, 64, [last, last])])


jar('side8_jar', 34, 'gstone1', False)
jar('side9_jar', 33, 'gstone2', True)

# side10: the altar; sockets gst1, gst2 show their gem on frame 2; the lid slides off (2..15).
sym('socket_gst1', 2, [part('g5_socket'), {'art': 'g5_item_gstone1', 'x': 3, 'y': 3, 'from': 2, 'to': 2}])
sym('socket_gst2', 2, [part('g5_socket'), {'art': 'g5_item_gstone2', 'x': 3, 'y': 3, 'from': 2, 'to': 2}])
sym('side10_altar', 15, [
    part('g5_altar', 0, 0),
    keyed('g5_glow_orange', [k(2, x=60, y=70, alpha=0), k(15, alpha=0.7)], **{'from': 2}),
    # the panel over the fire pit tips forward and lies on the floor before the altar, inside
    # the altar's own width, so it stays in the room on the hub's copy as in the close-up
    keyed('g5_altar_lid', [k(1, x=56, y=56), k(2, x=56, y=56), k(6, x=56, y=70, scaleY=0.8), k(15, x=56, y=150, scaleY=0.26)]),
], [child('gst1', 'socket_gst1', 20, -6), child('gst2', 'socket_gst2', 180, -6),
    child('woodcutter', 'item_woodcutter', 94, 70, [15, 15])])

# side111: the crate sawn open (2..20), itm1 inside; the hub's copy also has wwclick, and its
# handle lies where the close-up's does.
crate_parts = [
    part('g5_crate', 0, 20),
    keyed('g5_crate_top', [k(1, x=-5, y=28), k(12, x=-5, y=28), k(20, x=-40, y=112, rotation=-40)]),
    keyed('g5_saw_big', [k(2, x=150, y=-10), k(5, x=20, y=0), k(8, x=110, y=0), k(11, x=10, y=0), k(14, x=180, y=-30, alpha=0)], **span(2, 14)),
    keyed('g5_sawdust', [k(3, x=0, y=120, alpha=0), k(8, alpha=1), k(20, alpha=1)], **{'from': 3}),
]
sym('side111_crate', 20, crate_parts, [child('itm1', 'item_itm1', 56, 10, [20, 20])])
sym('side111_hubcrate', 20, crate_parts, [child('wwclick', hot(70, 60), 80, 50, [20, 20]),
                                          child('itm1', 'item_itm1', 56, 10, [20, 20])])

# side11: the cabinet; 2 open with four niches (ann1..ann4 marks), 3..63 the gong and the glow.
ANN = [('ann1', 'aani1'), ('ann2', 'aani2'), ('ann3', 'aani3'), ('ann4', 'aani4')]
cab_parts = [
    part('g5_cab', 0, 0),
    keyed('g5_cab_glow', [k(3, x=12, y=12, alpha=0), k(30, alpha=0), k(63, alpha=1)], **{'from': 3}),
    {'art': 'g5_cab_niches', 'x': 12, 'y': 12, 'from': 2},
]
for i, (_, medal) in enumerate(ANN):
    x, y = 12 + 44 + (i % 2) * 88 - 25, 12 + 56 + (i // 2) * 100 - 25
    cab_parts.append(keyed('g5_item_' + medal, [k(3, x=x, y=y, scaleX=1.5, scaleY=1.5, alpha=1), k(40, alpha=1), k(63, alpha=0.4)], **{'from': 3}))
cab_parts += [
    keyed('g5_gong', [k(3, x=70, y=98, alpha=0), k(8, alpha=1), k(63, alpha=1)], **{'from': 3}),
    keyed('g5_hammer_big', [k(8, x=140, y=-20, rotation=30), k(16, x=70, y=60, rotation=-10), k(22, x=150, y=-20, rotation=30),
                            k(28, x=70, y=60, rotation=-10), k(36, x=200, y=-60, alpha=0)], **span(8, 36)),
    keyed('g5_spark', [k(16, x=90, y=110, scaleX=0.4, scaleY=0.4), k(22, x=80, y=100, scaleX=2, scaleY=2, alpha=0)], **span(16, 22)),
    keyed('g5_cab_door', [k(1, x=12, y=12, scaleX=1)], to=1),
    keyed('g5_cab_door', [k(1, x=188, y=12, scaleX=-1)], to=1),
    keyed('g5_cab_door', [k(2, x=12, y=12, scaleX=-0.35)], **{'from': 2}),
    keyed('g5_cab_door', [k(2, x=188, y=12, scaleX=0.35)], **{'from': 2}),
    {'art': 'g5_cab_handle', 'x': 85, 'y': 100, 'from': 1, 'to': 1, 'alpha': 0},
]
ann_children = []
for i, (mark, medal) in enumerate(ANN):
    x, y = 12 + 44 + (i % 2) * 88 - 25, 12 + 56 + (i // 2) * 100 - 25
    ann_children.append(child(mark, 'item_' + medal, x, y, [2, 2]))
sym('side11_cab', 63, cab_parts, ann_children)

# door of hub A: opens on 2..20; doorclick on its open frame.
sym('door_sym', 20, [
    part('g5_door_frame', 0, 0),
    keyed('g5_door_leaf', [k(1, x=8, y=8, scaleX=1), k(2, x=8, y=8, scaleX=1), k(20, x=8, y=8, scaleX=0.12)]),
], [child('doorclick', hot(90, 190), 20, 10, [20, 20])])

# ghost: nothing until frame 41, where it stands by the window.
sym('ghost_mark', 41, [{'art': 'g5_ghost', 'from': 41, 'to': 41, 'alpha': 0.85}], hitArea=[0, 0, 90, 110])

# knifehit: the root net over the alcove, cut on 2..47; le1 is the orb seen inside.
sym('knife_net', 47, [
    keyed('g5_net', [k(1, x=0, y=0, alpha=1, scaleY=1), k(14, alpha=1), k(40, y=110, alpha=0, scaleY=0.2)], to=40),
    keyed('g5_knife_big', [k(2, x=90, y=-40), k(6, x=10, y=40, rotation=-10), k(10, x=80, y=10), k(14, x=0, y=70, rotation=-10),
                           k(20, x=130, y=-30, alpha=0)], **span(2, 20)),
], [child('le1', 'item_itm3', 30, 70, [40, 47]), child('ballclick', hot(100, 120), 5, 5, [47, 47])])

# side12: the iron chest opened by the dials aa (2..15), the knife itm2 inside.
# The lid turns on the box's back edge (y 22): its front face folds down onto that edge, then its
# underside rises from it, so the lid stays hinged to the box in every frame.
sym('side12_chest', 15, [
    keyed('g5_chest_lid_under', [k(9, x=0, y=17, scaleY=0.1), k(15, x=0, y=-28, scaleY=1)], **{'from': 9}),
    part('g5_chest_inside', 10, 20),
    part('g5_chest', 0, 20),
    keyed('g5_chest_lid', [k(1, x=0, y=0), k(2, x=0, y=0), k(8, x=0, y=18, scaleY=0.1)], to=8),
], [child('itm2', 'item_itm2', 76, 0, [15, 15])])

# aapuhit: the forge press; irons iron1..iron3 shown in their slots; the hammer starts it (2..40).
sym('aapu_press', 40, [
    part('g5_press', 0, 0),
    keyed('g5_glow_orange', [k(2, x=50, y=130, alpha=0), k(20, alpha=1), k(40, alpha=0.5)], **{'from': 2}),
    keyed('g5_press_ram', [k(1, x=50, y=30), k(6, x=50, y=30), k(14, x=50, y=80), k(22, x=50, y=30), k(30, x=50, y=80), k(40, x=50, y=30)]),
    keyed('g5_hammer_big', [k(2, x=150, y=20, rotation=30), k(8, x=110, y=60, rotation=-10), k(14, x=220, y=0, alpha=0)], **span(2, 14)),
], [child('iron1', 'icon_itm4', 45, 133), child('iron2', 'icon_itm5', 101, 133), child('iron3', 'icon_itm10', 157, 133),
    child('itm11', 'item_itm11', 85, 160, [40, 40])])

# spiderhit: the web; bugs stick on 2, 3, 4; the spider eats and leaves, showing dd's code (5..14).
BUGS = [('itm7', 40, 40), ('itm9', 120, 50), ('itm8', 60, 120), ('itm6', 130, 120)]
sp_parts = [part('g5_web', 0, 0), keyed('g5_code_dd', [k(5, x=0, y=70, alpha=0), k(10, alpha=0), k(14, alpha=1)], **{'from': 5})]
for i, (bug, x, y) in enumerate(BUGS):
    sp_parts.append(keyed('g5_item_' + bug, [k(i + 2, x=x, y=y, alpha=1), k(8, alpha=1), k(12, alpha=0)], **{'from': i + 2, 'to': 12}))
sp_parts.append(keyed('g5_spider', [k(1, x=65, y=65), k(5, x=65, y=65), k(9, x=90, y=80), k(14, x=130, y=-80, alpha=0.6)]))
sym('spider_web', 14, sp_parts)

# Dials: aa (nine values) and cc (24) on one face, the chests' locks (ten) on the other.
dial('dial_aa', 'g5_dial_face', 9, 'g5_num', 7, 8)
dial('dial_cc', 'g5_dial_face', 24, 'g5_num', 7, 8)
dial('dial_lock', 'g5_dial_face2', 10, 'g5_gnum', 7, 10)

# The dial-lock chests bb and dd (15 frames; the door opens on 2..15, the prize inside).
def lock(name, dials, prize):
    n = len(dials)
    sym(name, 15, [
        part('g5_safe', 0, 0),
        part('g5_safe_inside', 14, 80),
        keyed('g5_safe_door', [k(1, x=14, y=80, scaleX=1), k(2, x=14, y=80, scaleX=1), k(15, x=14, y=80, scaleX=0.08)]),
    ], [child(d, 'dial_lock', 150 - n * 25 + 5 + i * 50, 14) for i, d in enumerate(dials)]
       + [child(prize, 'item_' + prize, 124, 126, [15, 15])])


lock('lock_bb', [f'bb{i}' for i in range(1, 6)], 'itm4')
lock('lock_dd', [f'dd{i}' for i in range(1, 5)], 'itm10')


# The hubs' pictures of the two chests: shut (1), open on the prize (2) once solved. Their dials
# show what the close-up's show on entry: 1 each, or on a lock that keeps them, its code once
# solved.
def lock_hub(name, prize, n, solved_dials=None):
    dials = []
    for i in range(n):
        x = 150 - n * 25 + 5 + i * 50
        dials.append(part('g5_dial_face2', x, 14))
        for frame, v in ((1, 1), (2, (solved_dials or [1] * n)[i])):
            dials.append({'art': f'g5_gnum{v}', 'x': x + 7, 'y': 24, 'from': frame, 'to': frame})
    sym(name, 2, [
        part('g5_safe', 0, 0),
        part('g5_safe_inside', 14, 80),
        keyed('g5_safe_door', [k(1, x=14, y=80, scaleX=1), k(2, x=14, y=80, scaleX=0.08, tween=False)]),
    ] + dials, [child(prize, 'item_' + prize, 124, 126, [2, 2])])


lock_hub('lock_bb_hub', 'itm4', 5)
DD_CODE = [2, 3, 4, 5]
lock_hub('lock_dd_hub', 'itm10', 4, DD_CODE)

# The tile board of img11.
sym('tb_tile', 3, [{'art': f'g5_tile{v}', 'from': v, 'to': v} for v in (1, 2, 3)])
tile_children = [child(f'a{n}', 'tb_tile', round(T.POS[n][0] - 13, 1), round(T.POS[n][1] - 13, 1)) for n in range(1, T.N + 1)]
sym('tb_mc', 1, [], tile_children + [child('t1', 'tb_tile', 0, 0), child('t2', 'tb_tile', 0, 0)])
sym('tb_cover', 1, [part('g5_tb_cover')], hitArea=[0, 0, 400, 400])
sym('tileboard', 1, [part('g5_tb_frame', 0, 0)],
    [child('mc', 'tb_mc', 0, 0), child('hide_mc1', 'tb_cover', 0, 0), child('hamour', 'item_hamour', 174, 174)])

# gate1: the gate's lock turns and the leaves swing open on the daylight (2..60).
sym('gate_exit', 60, [
    keyed('g5_daylight', [k(1, x=0, y=0, alpha=0), k(24, alpha=0), k(55, alpha=1)]),
    keyed('g5_gate_leaf', [k(1, x=0, y=0, scaleX=1), k(24, x=0, y=0, scaleX=1), k(55, x=0, y=0, scaleX=0.1)]),
    keyed('g5_gate_leaf', [k(1, x=260, y=0, scaleX=-1), k(24, x=260, y=0, scaleX=-1), k(55, x=260, y=0, scaleX=-0.1)]),
    keyed('g5_gate_lock', [k(1, x=105, y=90, rotation=0, alpha=1), k(20, x=105, y=90, rotation=90), k(26, alpha=0)], to=26),
    keyed('g5_item_itm11', [k(2, x=160, y=40, scaleX=2, scaleY=2, alpha=1), k(12, x=110, y=96), k(20, rotation=90), k(26, alpha=0)], **span(2, 26)),
], hitArea=[0, 0, 260, 240])

# Things seen on the views, with their hotspots.
sym('note_small', 1, [part('g5_note_far', 0, 0, scaleX=0.22, scaleY=0.22)], hitArea=[0, 0, 53, 38])
# The hub's picture of the tile board: its tiles as the close-up deals them on every entry (1),
# or solved (2) the target pictures.
def board_tiles(values, frame):
    return [{'art': f'g5_tile{values[n - 1]}', 'x': round((T.POS[n][0] - 13) * 0.2, 1), 'y': round((T.POS[n][1] - 13) * 0.2, 1),
             'scaleX': 0.2, 'scaleY': 0.2, 'from': frame, 'to': frame} for n in range(1, T.N + 1)]


sym('board_small', 2, [part('g5_tb_frame', 0, 0, scaleX=0.2, scaleY=0.2)] + board_tiles(T.START, 1) + board_tiles(T.TARGET, 2),
    hitArea=[0, 0, 80, 80])
# The hatchet on the chopping block, on the way to the block's close-up: it goes with the way
# once taken, and the block, the backdrop's, stays.
sym('axe_on_block', 1, [part('g5_item_axee', 38, 4, scaleX=0.9, scaleY=0.9)], hitArea=[0, 0, 80, 44])
# The plaque over the cellar's dials: its dials' prize, the iron bar, shows below them once
# they are solved, until it is taken, as in the close-up.
sym('cc_small', 2, [part('g5_plaque', 0, 0, scaleX=0.2, scaleY=0.2),
                    {'art': 'g5_item_itm5', 'x': 33, 'y': 46, 'scaleX': 0.5, 'scaleY': 0.5, 'from': 2, 'to': 2}],
    hitArea=[0, 0, 72, 14])

# ---------------- views ----------------
BAR = {'art': 'g5_invbar', 'x': 520, 'y': 0}


view = view_maker(BAR)


def R(name, of=None):
    return {'restore': name, 'of': of} if of else {'restore': name}


views = []
# hub A: the cabin
views.append(view('img1', 'hub', 'g5_bg_huba', [
    c('board', 'board_small', 40, 30),
    c('note', 'note_small', 326, 40),
    c('side3', 'owl_copy', 132, 92, 0.42),
    c('side4', 'side4_box', 22, 206, 0.62), c('side5', 'side5_box', 102, 206, 0.62),
    c('side6', 'side6_box', 22, 250, 0.62), c('side7', 'side7_box', 102, 250, 0.62),
    c('side11', 'side11_cab', 290, 150, 0.5),
    c('bb', 'lock_bb_hub', 218, 250, 0.2),
    c('side10', 'side10_altar', 414, 318, 0.34),
    c('side8', 'side8_jar', 206, 318, 0.5), c('side9', 'side9_jar', 262, 322, 0.5),
    c('side1', 'side1_planter', 14, 372, 0.6), c('side2', 'side2_planter', 114, 390, 0.6),
    c('click1', 'axe_on_block', 170, 430),
    c('click2', hot(96, 60), 14, 380),
    c('click3', hot(96, 60), 114, 398),
    c('click4', hot(70, 76), 134, 100),
    c('click5', hot(74, 43), 22, 206), c('click6', hot(74, 43), 102, 206),
    c('click7', hot(74, 43), 22, 250), c('click8', hot(74, 43), 102, 250),
    c('click9', hot(80, 80), 40, 30),
    c('click10', hot(50, 64), 206, 318), c('click11', hot(50, 64), 262, 322),
    c('click12', hot(84, 62), 412, 316),
    c('click13', hot(100, 115), 290, 150),
    c('click14', hot(53, 38), 326, 40),
    c('click16', hot(60, 48), 218, 250),
    c('side111', 'side111_hubcrate', 330, 356, 0.6),
    c('door', 'door_sym', 396, 88),
    c('ghost', 'ghost_mark', 205, 24),
], [hs('click1', 'img3', 'itmtaken'), hs('click2', 'img4'), hs('click3', 'img5'), hs('click4', 'img6'), hs('click5', 'img7'),
    hs('click6', 'img8'), hs('click7', 'img9'), hs('click8', 'img10'), hs('click9', 'img11'), hs('click10', 'img12'),
    hs('click11', 'img13'), hs('click12', 'img14'), hs('click13', 'img16'), hs('click14', 'img17'), hs('click16', 'img21')],
    restore=[R('door'), R('ghost'), R('side1', 'img4'), R('side2', 'img5'), R('side3'),
             R('side4', 'img7'), R('side5', 'img8'), R('side6', 'img9'), R('side7', 'img10'),
             R('side8', 'img12'), R('side9', 'img13'), R('side10', 'img14'), R('side11', 'img16'), R('side111'), R('bb'),
             {'if': {'flag': 'hit11'}, 'then': [{'stop': 'board', 'at': 2}]}] +
            [{'if': {'flag': f}, 'then': [{'show': f'side11/{m}'}], 'else': [{'hide': f'side11/{m}'}]}
             for m, f in [('ann1', 'hit19'), ('ann2', 'hit20'), ('ann3', 'hit21'), ('ann4', 'hit22')]] +
            # a copy's restore moves the altar but not its sockets, which the close-up's frame
            # scripts fill: each socket shows its gem from its own flag
            [{'if': {'flag': f}, 'then': [{'stop': f'side10/{m}', 'at': 2}]} for m, f in [('gst1', 'hit14'), ('gst2', 'hit15')]]))
# hub B: the root cellar
views.append(view('img2', 'hub', 'g5_bg_hubb', [
    c('side12', 'side12_chest', 170, 150, 0.5),
    c('aa1', 'dial_aa', 186, 182, 0.4), c('aa2', 'dial_aa', 212, 182, 0.4), c('aa3', 'dial_aa', 238, 182, 0.4),
    c('ccplaque', 'cc_small', 160, 60),
    c('cc1', 'dial_cc', 166, 80, 0.36), c('cc2', 'dial_cc', 184, 80, 0.36), c('cc3', 'dial_cc', 202, 80, 0.36),
    c('cc4', 'dial_cc', 220, 80, 0.36), c('cc5', 'dial_cc', 238, 80, 0.36),
    c('spiderhit', 'spider_web', 380, 40, 0.5),
    c('dd', 'lock_dd_hub', 330, 190, 0.2),
    c('itm6', 'icon_itm6', 313, 262), c('itm7', 'icon_itm7', 363, 262), c('itm8', 'icon_itm8', 413, 262), c('itm9', 'icon_itm9', 463, 262),
    c('click15', hot(104, 74), 168, 150),
    c('click17', hot(104, 50), 158, 56),
    c('click18', hot(36, 40), 312, 258), c('click19', hot(36, 40), 362, 258),
    c('click20', hot(36, 40), 412, 258), c('click21', hot(36, 40), 462, 258),
    c('click22', hot(100, 100), 380, 40),
    c('click23', hot(60, 48), 330, 190),
    c('knifehit', 'knife_net', 26, 145, 0.95),
    c('aapuhit', 'aapu_press', 120, 290, 0.8),
], [hs('click15', 'img18'), hs('click17', 'img22'), hs('click18', 'img23', 'itmtaken17'), hs('click19', 'img24', 'itmtaken18'),
    hs('click20', 'img25', 'itmtaken19'), hs('click21', 'img26', 'itmtaken20'), hs('click22', 'img27'), hs('click23', 'img28')],
    restore=[R('knifehit'), {'if': {'flag': 'itmtaken14'}, 'then': [{'hide': 'knifehit/le1'}]}, R('aapuhit'),
             R('aa', 'img18'), R('cc', 'img22'), R('spiderhit', 'img27'), R('dd'),
             {'if': {'all': [{'flag': 'hit29'}, {'flag': 'itmtaken16', 'is': 0}]}, 'then': [{'stop': 'ccplaque', 'at': 2}]}] +
            [{'if': {'flag': f'itmtaken{17 + i}'}, 'then': [{'hide': f'itm{6 + i}'}]} for i in range(4)]))
# the gate
views.append(view('gate', 'gate', 'g5_bg_gate', [c('gate1', 'gate_exit', 130, 180)]))
# close-ups
# the chopping block, close: the hub's picture enlarged around it
views.append(view('img3', 'closeup', 'g5_bg_cabin', [c('axee', 'item_axee', 210, 318, 1.6)], pickUps=[PU['axee']],
                  extra_art=[{'art': 'g5_block_big', 'x': 110, 'y': 290}]))
views.append(view('img4', 'closeup', 'g5_bg_cabin', [c('side1', 'side1_planter', 100, 240, 2)], restore=[R('side1')]))
views.append(view('img5', 'closeup', 'g5_bg_cabin', [c('side2', 'side2_planter', 100, 240, 2)], restore=[R('side2')]))
views.append(view('img6', 'closeup', 'g5_bg_cabin', [c('side3', 'side3_owl', 90, 60, 1.6)], restore=[R('side3')]))
for i in range(4):
    views.append(view(f'img{7 + i}', 'closeup', 'g5_bg_cabin', [c(f'side{4 + i}', f'side{4 + i}_box', 110, 190, 2.5)]))
views.append(view('img11', 'closeup', 'g5_bg_cabin', [c('board', 'tileboard', 60, 42)]))
views.append(view('img12', 'closeup', 'g5_bg_cabin', [c('side8', 'side8_jar', 180, 200, 1.6)], restore=[R('side8')]))
views.append(view('img13', 'closeup', 'g5_bg_cabin', [c('side9', 'side9_jar', 180, 200, 1.6)], restore=[R('side9')]))
views.append(view('img14', 'closeup', 'g5_bg_cabin', [c('side10', 'side10_altar', 80, 200, 1.5)]))
views.append(view('img15', 'unreachable', 'g5_bg_dark'))
views.append(view('img16', 'closeup', 'g5_bg_cabin', [c('side111', 'side111_crate', 300, 300, 1.2),
                                                      c('side11', 'side11_cab', 40, 60, 1.15)],
                  restore=[R('side111'), R('side11')]))
views.append(view('img17', 'clue', 'g5_bg_cabin', sets='hit24', extra_art=[{'art': 'g5_note', 'x': 140, 'y': 120}]))
views.append(view('img18', 'closeup', 'g5_bg_cellar', [
    c('side12', 'side12_chest', 60, 180, 2),
    c('aa1', 'dial_aa', 150, 290), c('aa2', 'dial_aa', 238, 290), c('aa3', 'dial_aa', 326, 290)],
    restore=[R('aa')]))
# inside the alcove behind the net
views.append(view('img19', 'closeup', 'g5_bg_cellar', [c('itm3', 'item_itm3', 220, 218, 1.6)], pickUps=[PU['itm3']],
                  extra_art=[{'art': 'g5_alcove_big', 'x': 130, 'y': 8}]))
views.append(view('img20', 'clue', 'g5_bg_cellar', sets='hit27', extra_art=[{'art': 'g5_orb_big', 'x': 110, 'y': 90}]))
views.append(view('img21', 'closeup', 'g5_bg_cabin', [c('bb', 'lock_bb', 110, 140)]))
views.append(view('img22', 'closeup', 'g5_bg_cellar', [
    c('cc1', 'dial_cc', 90, 240), c('cc2', 'dial_cc', 160, 240), c('cc3', 'dial_cc', 230, 240),
    c('cc4', 'dial_cc', 300, 240), c('cc5', 'dial_cc', 370, 240),
    c('itm5', 'item_itm5', 230, 360, 1.4)], pickUps=[PU['itm5']],
    restore=[{'hide': 'itm5'}, R('cc'),
             {'if': {'all': [{'flag': 'hit29'}, {'flag': 'itmtaken16', 'is': 0}]}, 'then': [{'show': 'itm5'}]}],
    extra_art=[{'art': 'g5_plaque', 'x': 80, 'y': 80}]))
for i in range(4):
    it = f'itm{6 + i}'
    views.append(view(f'img{23 + i}', 'closeup', 'g5_bg_cellar', [c(it, 'item_' + it, 220, 230, 1.6)], pickUps=[PU[it]],
                      extra_art=[{'art': 'g5_niche_big', 'x': 150, 'y': 116}]))
views.append(view('img27', 'closeup', 'g5_bg_cellar', [c('spiderhit', 'spider_web', 110, 60, 1.5)], restore=[R('spiderhit')]))
views.append(view('img28', 'closeup', 'g5_bg_cellar', [c('dd', 'lock_dd', 110, 140)]))


# ---------------- drop rules (mless order) ----------------
def flags(*fs):
    return {'flags': list(fs)}


def f0(f):
    return {'flag': f, 'is': 0}


HAMMER = {'if': flags('hit12', 'hit13', 'hit23', 'hit38'), 'then': [{'hide': 'obj9'}]}
OWL_FINISH = {'after': 500, 'do': [{'set': 'hit6'}, {'play': 'side3', 'from': 10}]}


def axe(view, target, flag):
    return rule(view, 'obj1', target, [{'if': f0(flag), 'then': [{'play': target, 'from': 2}, {'set': flag}]},
                                       {'if': flags('hit2', 'hit3'), 'then': [{'hide': 'obj1'}]}])


def hammer(view, target, flag):
    return rule(view, 'obj9', target, [{'if': f0(flag), 'then': [{'play': target, 'from': 2}, {'set': flag}]}, HAMMER])


def stone(icon, mark, flag):
    return rule('img14', icon, 'side10', [
        {'if': f0(flag), 'then': [{'stop': 'side10/' + mark, 'at': 2}, {'count': 'countNum', 'by': -1}, {'hide': icon}, {'set': flag}]},
        {'if': flags('hit14', 'hit15'), 'then': [{'play': 'side10', 'from': 2}, {'set': 'hit16'}]},
        {'if': {'flag': 'countNum', 'is': 0}, 'then': [{'hide': 'txt'}]}], chain='side10')


def medal(icon, mark, flag):
    return rule('img16', icon, 'side11', [{'if': {'flag': 'hit18'}, 'then': [{'show': 'side11/' + mark}, {'hide': icon}, {'set': flag}]}],
                chain='img16')


def spider(icon, need, effects, when=None):
    if need:
        effects = [{'if': need, 'then': effects}]
    return rule('img27', icon, 'spiderhit', effects, when=when, chain='spider')


def iron(icon, mark, flag):
    return rule('img2', icon, 'aapuhit', [{'show': 'aapuhit/' + mark}, {'hide': icon}, {'set': flag}], chain='aapuhit')


rules = [
    axe('img4', 'side1', 'hit2'),
    axe('img5', 'side2', 'hit3'),
    rule('img6', 'obj2', 'side3', [{'if': f0('hit4'), 'then': [
        {'play': 'side3', 'from': 2}, {'hide': 'obj2'}, {'set': 'hit4'}, {'if': {'flag': 'hit5'}, 'then': [OWL_FINISH]}]}], chain='owl'),
    rule('img6', 'obj3', 'side3', [{'play': 'side3', 'from': 6}, {'hide': 'obj3'}, {'set': 'hit5'},
                                   {'if': {'flag': 'hit4'}, 'then': [OWL_FINISH]}], when=f0('hit5'), chain='owl'),
    hammer('img12', 'side8', 'hit12'),
    hammer('img13', 'side9', 'hit13'),
    stone('obj10', 'gst1', 'hit14'),
    stone('obj11', 'gst2', 'hit15'),
    rule('img16', 'obj12', 'side111', [{'if': f0('hit17'), 'then': [{'play': 'side111', 'from': 2}, {'hide': 'obj12'}, {'set': 'hit17'}]}],
         chain='img16'),
    rule('img16', 'obj13', 'side11', [{'if': f0('hit18'), 'then': [{'stop': 'side11', 'at': 2}, {'hide': 'obj13'}, {'set': 'hit18'}]}],
         chain='img16'),
    medal('obj5', 'ann1', 'hit19'), medal('obj6', 'ann2', 'hit20'), medal('obj7', 'ann3', 'hit21'), medal('obj8', 'ann4', 'hit22'),
    rule('img16', 'obj9', 'side11', [{'if': {'all': [flags('hit18', 'hit19', 'hit20', 'hit21', 'hit22'), f0('hit23')]},
                                      'then': [{'play': 'side11', 'from': 3}, {'set': 'hit23'}]}, HAMMER], chain='img16'),
    rule('img2', 'obj14', 'knifehit', [{'play': 'knifehit', 'from': 2}, {'hide': 'obj14'}, {'set': 'hit26'}], when=f0('hit26')),
    spider('obj19', f0('hit30'), [{'stop': 'spiderhit', 'at': 2}, {'hide': 'obj19'}, {'set': 'hit30'}]),
    spider('obj21', {'flag': 'hit30'}, [{'stop': 'spiderhit', 'at': 3}, {'hide': 'obj21'}, {'set': 'hit31'}]),
    spider('obj20', {'flag': 'hit31'}, [{'stop': 'spiderhit', 'at': 4}, {'hide': 'obj20'}, {'set': 'hit32'}]),
    spider('obj18', None, [{'play': 'spiderhit', 'from': 5}, {'hide': 'obj18'}, {'set': 'hit33'}], when={'flag': 'hit32'}),
    iron('obj16', 'iron1', 'hit35'), iron('obj17', 'iron2', 'hit36'), iron('obj22', 'iron3', 'hit37'),
    rule('img2', 'obj9', 'aapuhit', [{'if': flags('hit35', 'hit36', 'hit37'), 'then': [{'play': 'aapuhit', 'from': 2}, {'set': 'hit38'}]},
                                     HAMMER], when=f0('hit38'), chain='aapuhit'),
    rule('img1', 'obj4', 'door', [{'play': 'door', 'from': 2}, {'hide': 'obj4'}, {'set': 'hit39'}], when={'flag': 'hit23'}),
    rule('gate', 'obj23', 'gate1', [{'play': 'gate1', 'from': 2}, {'hide': 'obj23'}]),
]


# ---------------- clip instances ----------------
def click_open(view, name, guard, pu):
    return {'view': view, 'name': name, 'kind': 'ClickTarget', 'as': 'RevealClip', 'guard': guard, 'move': 'play',
            'last': 15, 'lock': True, 'pickUp': pu}


clips = [
    reveal('img4', 'side1', 50, 'hit2', PU['earthwarm']),
    reveal('img5', 'side2', 50, 'hit3', PU['earthwarm1']),
    {'view': 'img6', 'name': 'side3', 'kind': 'StagedTarget', 'rests': [1, 5, 9, 16], 'pickUp': PU['key'],
     'restore': [{'flag': 'hit6', 'frame': 16}]},
    # the owl's copy on the hub is live, so the delayed finish can play it there and stop on 16
    {'view': 'img1', 'name': 'side3', 'kind': 'StagedTarget', 'rests': [1, 5, 9, 16],
     'restore': [{'flag': 'hit6', 'frame': 16}]},
    click_open('img7', 'side4', 'hit7', PU['aani1']),
    click_open('img8', 'side5', 'hit8', PU['aani2']),
    click_open('img9', 'side6', 'hit9', PU['aani3']),
    click_open('img10', 'side7', 'hit10', PU['aani4']),
    reveal('img12', 'side8', 34, 'hit12', PU['gstone1']),
    reveal('img13', 'side9', 33, 'hit13', PU['gstone2']),
    {'view': 'img14', 'name': 'side10', 'kind': 'SlotTarget',
     'slots': [{'name': 'gst1', 'flag': 'hit14', 'shows': 'frame'}, {'name': 'gst2', 'flag': 'hit15', 'shows': 'frame'}],
     'solved': 'hit16', 'rest': 15, 'lock': True, 'selfJump': True, 'pickUp': PU['woodcutter']},
    reveal('img16', 'side111', 20, 'hit17', PU['itm1']),
    {'view': 'img1', 'name': 'side111', 'kind': 'OverviewCopy', 'last': 20, 'flag': 'hit17',
     'hotspot': {'name': 'wwclick', 'to': 'img16'}, 'pickUp': PU['itm1']},
    {'view': 'img16', 'name': 'side11', 'kind': 'SlotTarget',
     'slots': [{'name': m, 'flag': f'hit{19 + i}', 'shows': 'visible'} for i, (m, _) in enumerate(ANN)],
     'slotFrames': [2], 'opener': 'hit18', 'solved': 'hit23', 'rest': 63, 'lock': True, 'animationFrom': 3, 'selfJump': False},
    {'view': 'img1', 'name': 'door', 'kind': 'DoorClip', 'last': 20, 'lock': True, 'flag': 'hit39',
     'hotspot': {'name': 'doorclick', 'to': 'img2'}},
    {'view': 'img1', 'name': 'ghost', 'kind': 'MarkClip', 'states': [{'flag': 'hit23', 'frame': 41}]},
    {'view': 'img2', 'name': 'knifehit', 'kind': 'DoorClip', 'last': 47, 'lock': True, 'flag': 'hit26',
     'hotspot': {'name': 'ballclick', 'to': 'img19'}},
    reveal('img18', 'side12', 15, 'hit25', PU['itm2']),
    {'view': 'img2', 'name': 'aapuhit', 'kind': 'SlotTarget',
     'slots': [{'name': f'iron{i}', 'flag': f'hit{34 + i}', 'shows': 'visible'} for i in (1, 2, 3)],
     'solved': 'hit38', 'rest': 40, 'lock': True, 'selfJump': False, 'pickUp': PU['itm11']},
    {'view': 'img27', 'name': 'spiderhit', 'kind': 'StagedTarget', 'rests': [1, 2, 3, 4, 14], 'locks': [{'from': 5, 'to': 14}],
     'restore': [{'flag': 'hit33', 'frame': 14}]},
    {'view': 'img21', 'name': 'bb', 'kind': 'DialLockClip', 'dials': [f'bb{i}' for i in range(1, 6)], 'targets': [3, 9, 3, 9, 3],
     'arming': ['hit27'], 'solved': 'hit28', 'freeze': False, 'notYetSolved': False, 'restoreDials': False, 'lock': True,
     'hides': ['obj15'], 'prize': PU['itm4']},
    {'view': 'img28', 'name': 'dd', 'kind': 'DialLockClip', 'dials': [f'dd{i}' for i in range(1, 5)], 'targets': DD_CODE,
     'arming': ['hit33'], 'solved': 'hit34', 'freeze': True, 'notYetSolved': True, 'restoreDials': True, 'lock': True,
     'prize': PU['itm10']},
    {'view': 'img11', 'name': 'board', 'kind': 'TileBoard', 'tiles': T.N, 'neighbours': [T.NB[n] for n in range(1, T.N + 1)],
     'start': T.START, 'target': T.TARGET, 'solved': 'hit11', 'restore': True, 'reward': PU['hamour']},
    {'view': 'img18', 'name': 'aa', 'kind': 'DialGroup', 'dials': ['aa1', 'aa2', 'aa3'], 'targets': [4, 3, 2],
     'arming': ['hit24'], 'solved': 'hit25', 'freeze': True,
     'effect': [{'play': 'side12', 'from': 2}, {'set': 'hit25'}], 'restore': True,
     'rebuild': [{'restore': 'side12', 'of': 'img18'}]},
    {'view': 'img22', 'name': 'cc', 'kind': 'DialGroup', 'dials': [f'cc{i}' for i in range(1, 6)], 'targets': [17, 20, 18, 16, 9],
     'arming': [], 'solved': 'hit29', 'freeze': True,
     'effect': [{'show': 'itm5'}, {'set': 'hit29'}], 'restore': True},
    {'view': 'gate', 'name': 'gate1', 'kind': 'ExitClip'},
    {'view': 'img1', 'name': 'bb', 'kind': 'StateMirror', 'rest': 2, 'flag': 'hit28', 'selfJump': False, 'item': 'itm4',
     'taken': PU['itm4']['taken']},
    {'view': 'img2', 'name': 'dd', 'kind': 'StateMirror', 'rest': 2, 'flag': 'hit34', 'selfJump': False, 'item': 'itm10',
     'taken': PU['itm10']['taken']},
]

ICONS = icon_bar(NAMES, ICON_OF, 525, 4, 38, 40, examine={'itm3': 'img20'})

room = room_record('g5_', room_controls((468, 8), (236, 436), (8, 8)), ICONS, views, rules, clips,
                   counters=counters((562, 447)))
if __name__ == '__main__':
    root = output_root(__file__)
    write_room(room_folder(root, 'game5'), room)
    write_scripts(root, playthroughs.SCRIPTS)
