# Writes levels/game9/room.json, levels/game9/art/*.svg and the playthrough scripts
# tests/playthroughs/game9*.mks: run `python3 levels/game9/gen/room.py [--out ROOT]`.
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
from roomkit import (SYM, sym, dial, dial_row, part, keyed, child, k, span, hot, item_symbols, controls,
                     write_room, c, hs, rule, allf, reveal, view_maker, icon_bar, room_controls, room_record)

A.backgrounds(); A.controls(); ITEMS = A.items(); A.dials(); A.targets()

# ---------------- items ----------------
ORDER = ['axee', 'fishh', 'fishh1', 'wood1', 'wood2', 'wood3', 'firewood', 'pott', 'fishske', 'egg1', 'egg2', 'sandd',
         'egg3', 'jugee', 'vandu', 'keyy', 'swardd']
ICON_OF = {n: f'obj{i + 1}' for i, n in enumerate(ORDER)}
item_symbols({it: 'g9_item_' + it for it in ITEMS}, 1.6)


def pick(name, hides=None):
    i = ORDER.index(name)
    d = {'name': name, 'icon': ICON_OF[name], 'taken': 'itmtaken' + (str(i) if i else '')}
    if hides:
        d['hides'] = hides
    return d


PU = {n: pick(n, ['obj2'] if n == 'fishh1' else None) for n in ORDER}

# ---------------- controls, hotspots ----------------
controls('g9_')


def chest(name, art, item, item_sym):
    # 15 frames: the lid lifts off over 2..15, the item lies inside on 15.
    sym(name, 15, [
        part(f'g9_{art}_inside', 5, 30),  # its top edge shows above the body once the lid is back
        part(f'g9_{art}_body', 0, 40),
        # the lid swings back on its hinge (the back rim, y 30): squashed onto it, then flipped up
        # showing its underside
        keyed(f'g9_{art}_lid', [k(1, x=-3, y=14), k(2, x=-3, y=14), k(8, x=-3, y=26, scaleY=0.15),
                                k(15, x=-3, y=30, scaleY=-1.0, tint=[0.65, 0.6, 0.6])]),
    ], [child(item, item_sym, 64, 12, [15, 15])])


# side1 (axe), side9 (jug), side12 (key): dial chests.
chest('side1_chest', 'chest_a', 'axee', 'item_axee')
chest('side9_chest', 'chest_c', 'jugee', 'item_jugee')
chest('side12_chest', 'chest_d', 'keyy', 'item_keyy')

# side2: the frozen bucket; the axe cracks the ice (14 frames), the fish lies on it.
sym('side2_bucket', 14, [
    part('g9_bucket', 0, 30),
    keyed('g9_ice_block', [k(1, x=5, y=18), k(6, x=5, y=18), k(12, x=5, y=40, alpha=0.3, scaleY=0.5), k(14, x=5, y=42, alpha=0)]),
    keyed('g9_ice_crack', [k(2, x=5, y=18, alpha=0.2), k(5, x=5, y=18, alpha=1)], **span(2, 8)),
    keyed('g9_item_axee', [k(1, x=140, y=-60, scaleX=2.4, scaleY=2.4, rotation=-30), k(4, x=60, y=-50, rotation=10),
                           k(6, x=70, y=-40, rotation=20), k(10, x=200, y=-80, rotation=-10, alpha=0)],
          **span(2, 10)),
    keyed('g9_ice_shard', [k(6, x=30, y=10), k(12, x=-30, y=-10, rotation=-60, alpha=0)], **span(6, 12)),
    keyed('g9_ice_shard', [k(6, x=100, y=10), k(12, x=160, y=-20, rotation=70, alpha=0)], **span(6, 12)),
], [child('fishh', 'item_fishh', 50, 4, [14, 14])])

# side3: the wood basket, its cloth pulled off (frame 2) on three woods.
sym('side3_basket', 2, [
    part('g9_basket', 0, 20),
    {'art': 'g9_cloth', 'x': -5, 'y': 14, 'from': 1, 'to': 1},
], [child('wood1', 'item_wood1', 20, 0, [2, 2]), child('wood2', 'item_wood2', 75, -6, [2, 2]),
    child('wood3', 'item_wood3', 130, 0, [2, 2])])

# side4: the cupboard, its door opening on the pot (15 frames).
sym('side4_cupboard', 15, [
    part('g9_cupboard', 0, 0),
    keyed('g9_cup_door', [k(1, x=12, y=14, scaleX=1), k(2, x=12, y=14, scaleX=1), k(15, x=12, y=14, scaleX=-0.15)]),
], [child('pott', 'item_pott', 52, 54, [15, 15])])

# side5: the hearth, a cooking station. 1 the three log slots; 2..7 the fire catches; 8 burns;
# 9 the pot on the fire; 10..27 the fish cooks; 28 the skewered fish on its plate.
sym('side5_hearth', 28, [
    part('g9_hearth', 0, 0),
    keyed('g9_flame', [k(2, x=100, y=230, scaleX=0.2, scaleY=0.2, alpha=0.4), k(8, x=70, y=150, scaleX=1, scaleY=1, alpha=1),
                       k(28, x=70, y=150)], **span(2, 28)),
    keyed('g9_pot_big', [k(9, x=80, y=130), k(28, x=80, y=130)], **span(9, 28)),
    keyed('g9_fish_big', [k(10, x=240, y=20, rotation=30), k(16, x=100, y=100, rotation=0), k(20, x=95, y=140, alpha=0.3),
                          k(22, x=95, y=150, alpha=0)], **span(10, 22)),
    keyed('g9_steam', [k(14, x=100, y=90, alpha=0), k(20, x=100, y=30, alpha=1), k(27, x=100, y=-10, alpha=0.5)], **span(14, 27)),
    {'art': 'g9_plate', 'x': 70, 'y': 96, 'from': 28, 'to': 28},
], [child('ka1', 'log_mark', 70, 252), child('ka2', 'log_mark', 120, 240), child('ka3', 'log_mark', 170, 252),
    child('fishske', 'item_fishske', 112, 46, [28, 28], scaleX=2.2, scaleY=2.2)])
sym('log_mark', 1, [part('g9_log_mark')])

# side6: the door into the storeroom (20 frames); its close-up on img10.
sym('door_sym', 20, [
    part('g9_door_frame', 0, 0),
    keyed('g9_door_leaf', [k(1, x=10, y=10, scaleX=1), k(2, x=10, y=10, scaleX=1), k(19, x=10, y=10, scaleX=0.12)]),
], [child('doorclick', hot(90, 200), 15, 10, [20, 20])])
sym('door_close', 1, [part('g9_door_close')])

# side7: the cabinet with the six dials; opens on egg2.
sym('side7_cabinet', 15, [
    part('g9_cabinet', 0, 0),
    keyed('g9_cab_door', [k(1, x=10, y=10, scaleX=1), k(2, x=10, y=10, scaleX=1), k(15, x=10, y=10, scaleX=-0.12)]),
], [child('egg2', 'item_egg2', 52, 40, [15, 15])])

# side8: the jar of water; sand poured in (2..20) lifts the egg to the rim (31 frames).
sym('side8_jar', 31, [
    keyed('g9_jar_water', [k(1, x=5, y=78), k(31, x=5, y=78)]),
    keyed('g9_sand_fill', [k(2, x=5, y=230, scaleY=0.01), k(22, x=5, y=100, scaleY=1), k(31, x=5, y=100)], **span(2, 31)),
    keyed('g9_egg3_big', [k(1, x=50, y=160), k(8, x=50, y=160), k(22, x=50, y=40), k(30, x=50, y=-30), k(31, x=50, y=-30)], to=30),
    keyed('g9_sand_stream', [k(2, x=70, y=-190, scaleY=1), k(20, x=70, y=-190), k(22, x=70, y=-190, alpha=0)], **span(2, 22)),
    keyed('g9_sack_big', [k(2, x=90, y=-260, rotation=20), k(6, x=60, y=-280, rotation=100), k(20, x=60, y=-280, rotation=100),
                          k(24, x=160, y=-320, rotation=60, alpha=0)], **span(2, 24)),
    part('g9_jar', 0, 0),
], [child('egg3', 'item_egg3', 52, -30, [31, 31])])

# side10: the flower pot; the jug's water (2..12) washes the soil off the vase (21 frames).
sym('side10_pot', 21, [
    keyed('g9_soil', [k(1, x=5, y=-40), k(8, x=5, y=-40), k(20, x=5, y=0, scaleY=0.2, alpha=0.6), k(21, x=5, y=0, scaleY=0.2, alpha=0.6)]),
    part('g9_flowerpot', 0, 0),
    keyed('g9_jug_big', [k(2, x=170, y=-200, rotation=0), k(5, x=150, y=-200, rotation=-60), k(12, x=150, y=-200, rotation=-60),
                         k(15, x=220, y=-220, rotation=0, alpha=0)], **span(2, 15)),
    keyed('g9_water_stream', [k(4, x=70, y=-170, alpha=0), k(6, alpha=1), k(12, alpha=1), k(13, alpha=0)], **span(4, 13)),
], [child('vandu', 'item_vandu', 60, -50, [21, 21])])

# side11: the niche; the vase placed (2..6) lights the numbers 8, 9, 10, 7 (33 frames).
sym('side11_niche', 33, [
    part('g9_niche', 0, 0),
    keyed('g9_niche_glow', [k(6, x=0, y=20, alpha=0), k(16, alpha=1)], **span(6, 33)),
    keyed('g9_vase_big', [k(2, x=50, y=20, alpha=0), k(6, x=50, y=72, alpha=1)], **span(2, 33)),
] + [keyed(f'g9_glow_num{v}', [k(14 + i * 4, x=12 + i * 36, y=166, alpha=0), k(18 + i * 4, alpha=1)], **span(14 + i * 4, 33))
     for i, v in enumerate([8, 9, 10, 7])])

# side13: the long chest of the sword, opened by the key (5 frames, no lock).
sym('side13_chest', 5, [
    part('g9_long_inside', 5, 24),
    part('g9_long_body', 0, 34),
    keyed('g9_long_lid', [k(1, x=-3, y=8), k(2, x=-3, y=8), k(3, x=-3, y=20, scaleY=0.15),
                          k(5, x=-3, y=24, scaleY=-1.0, tint=[0.65, 0.6, 0.6])]),
], [child('swardd', 'sword_lying', 30, 20, [5, 5])])
sym('sword_lying', 1, [part('g9_sword_big')])

# fishshake: the frozen fish, shaken until its ice falls off (11 frames).
sym('fishshake_fish', 11, [
    part('g9_board', 0, 120),
    keyed('g9_fish_frozen', [k(1, x=30, y=20), k(2, x=30, y=20, rotation=-6), k(3, x=40, y=10, rotation=6), k(4, x=30, y=20, rotation=-6),
                             k(5, x=40, y=10, rotation=6), k(6, x=30, y=20, rotation=-6), k(7, x=40, y=10, rotation=6),
                             k(8, x=30, y=20, rotation=0), k(10, x=30, y=40, alpha=0)], to=10),
    keyed('g9_ice_shard', [k(7, x=40, y=60), k(11, x=-20, y=150, rotation=-80, alpha=0)], **span(7, 11)),
    keyed('g9_ice_shard', [k(7, x=200, y=60), k(11, x=280, y=150, rotation=80, alpha=0)], **span(7, 11)),
], [child('fishh1', 'item_fishh1', 100, 40, [11, 11], scaleX=2.0, scaleY=2.0)])

# The eggs' marks: 1 placed, 2 confirmed (lit, with the number of its dial).
for i, (n, v) in enumerate([('egg1', 5), ('egg2', 3), ('egg3', 4)]):
    sym(f'eg{i + 1}_mark', 2, [
        {'art': 'g9_egg_glow', 'x': -10, 'y': -10, 'from': 2, 'to': 2},
        part(f'g9_{n}_big', 0, 0),
        {'art': f'g9_egg_num{v}', 'x': 18, 'y': 22, 'from': 2, 'to': 2},
    ])
sym('nest', 1, [part('g9_nest')])
sym('eggbtn_sym', 1, [part('g9_eggbtn')])
sym('twigs_pile', 1, [part('g9_item_firewood', 10, -14, scaleX=2, scaleY=2)], hitArea=[-6, -6, 100, 60])
# The two clues hang too far off to read from the hubs; once a clue's close-up has been looked
# at, its hotspot shows the figures it gave there (frame 2).
sym('h_note', 2, [{'art': 'g9_note_read', 'x': 2, 'y': 4, 'from': 2, 'to': 2}], hitArea=[0, 0, 56, 50])
sym('h_painting', 2, [{'art': 'g9_painting_far', 'x': 2, 'y': 2, 'scaleX': 0.236, 'scaleY': 0.236, 'from': 1, 'to': 1},
                      {'art': 'g9_painting_read', 'x': 2, 'y': 2, 'scaleX': 0.236, 'scaleY': 0.236, 'from': 2, 'to': 2}],
    hitArea=[0, 0, 108, 78])
sym('sack_pile', 1, [part('g9_item_sandd', 0, 0, scaleX=1.8, scaleY=1.8)], hitArea=[-6, -6, 72, 72])
sym('twigs_big', 1, [part('g9_item_firewood', 0, 0, scaleX=3, scaleY=3)])
sym('sack_big', 1, [part('g9_item_sandd', 0, 0, scaleX=3, scaleY=3)])


# Dials: brass (aa, bb, cc; ten values) and steel (dd; twelve values, its code reaches 10).
dial('dial_b', 'g9_dial_face', 10, 'g9_num', 10, 16)
dial('dial_s', 'g9_dial_face2', 12, 'g9_num', 10, 16)

# The memory board of img11: 20 cards, five by four, the pairs spread over the board.
sym('card', 11, [{'art': f'g9_card{v}', 'x': -28, 'y': -34, 'from': v, 'to': v} for v in range(1, 11)] +
    [{'art': 'g9_card_back', 'x': -28, 'y': -34, 'from': 11, 'to': 11}], hitArea=[-28, -34, 56, 68])
PLACE = [1, 14, 7, 20, 3, 12, 5, 18, 9, 16, 2, 11, 8, 15, 4, 19, 6, 13, 10, 17]  # card number at each place
cards = []
for pos, n in enumerate(PLACE):
    r, col = divmod(pos, 5)
    cards.append(child(f'N{n}', 'card', 36 + col * 70, 40 + r * 78))
sym('mb_mc', 1, [], cards)
sym('memboard', 1, [part('g9_mboard')], [child('mc', 'mb_mc', 50, 30), child('egg1', 'item_egg1', 192, 350)])
# Hub B's picture of the memory board (its cards drawn on the wall): solved, the egg lies on it (2)
# until it is taken, as in the close-up.
sym('memboard_hub', 2, [], [child('egg1', 'item_egg1', 0, 0, [2, 2], s=0.3)])

# gate1: the exit clip, 60 frames: the sword cuts the chain, the doors open on the lake.
sym('gate_exit', 60, [
    keyed('g9_daylight', [k(1, x=10, y=0, alpha=0), k(30, alpha=0), k(55, alpha=1)]),
    keyed('g9_gate_leaf', [k(1, x=10, y=0), k(30, x=10, y=0, scaleX=1), k(55, x=10, y=0, scaleX=0.1)]),
    keyed('g9_gate_leaf', [k(1, x=310, y=0, scaleX=-1), k(30, x=310, y=0, scaleX=-1), k(55, x=310, y=0, scaleX=-0.1)]),
    keyed('g9_chain', [k(1, x=10, y=150), k(14, x=10, y=150, rotation=0), k(24, x=20, y=300, rotation=8, alpha=0)], to=24),
    keyed('g9_gate_sword', [k(2, x=260, y=-60, rotation=-40), k(10, x=40, y=150, rotation=10), k(16, x=-40, y=220, rotation=30, alpha=0)],
          **span(2, 16)),
])

# ---------------- views ----------------
BAR = {'art': 'g9_invbar', 'x': 520, 'y': 0}


view = view_maker(BAR)


def eggs_shown():
    # eggs hidden, then each shown whose egg is placed
    out = [{'hide': f'eg{i}'} for i in (1, 2, 3)]
    out += [{'if': {'flag': f'hit{19 + i}'}, 'then': [{'show': f'eg{i}'}]} for i in (1, 2, 3)]
    return out


views = []
# hub A: the kitchen
views.append(view('img1', 'hub', 'g9_bg_huba', [
    c('side1', 'side1_chest', 108, 60, 0.42),
    *dial_row('aa', 4, 'dial_b', 110, 40, 18, 0.4),
    c('side7', 'side7_cabinet', 216, 30, 0.42),
    *dial_row('bb', 6, 'dial_b', 210, 10, 14, 0.32),
    c('side9', 'side9_chest', 338, 46, 0.38),
    *dial_row('cc', 3, 'dial_b', 346, 24, 18, 0.4),
    c('side11', 'side11_niche', 28, 124, 0.4),
    c('side10', 'side10_pot', 24, 262, 0.3),
    c('side5', 'side5_hearth', 168, 172, 0.44),
    c('side4', 'side4_cupboard', 306, 212, 0.44),
    c('side2', 'side2_bucket', 60, 362, 0.48),
    c('side3', 'side3_basket', 170, 396, 0.45),
    c('side8', 'side8_jar', 420, 364, 0.3),
    c('click1', 'h_note', 26, 30),
    c('click2', hot(84, 72), 104, 38),
    c('click3', hot(96, 62), 166, 392),
    c('click4', 'twigs_pile', 300, 420),
    c('click5', hot(76, 100), 304, 210),
    c('click6', hot(136, 136), 166, 170),
    c('click10', hot(76, 80), 208, 8),
    c('click12', hot(56, 86), 414, 350),
    c('click14', hot(76, 68), 334, 22),
    c('click15', hot(60, 66), 20, 236),
    c('click16', hot(70, 80), 26, 120),
    c('side6', 'door_sym', 402, 96, 0.94),
    c('click7', hot(110, 200), 402, 100),  # above the closed door; hidden once it is to open
], [hs('click1', 'img3'), hs('click2', 'img4'), hs('click3', 'img6'), hs('click4', 'img7', 'itmtaken6'),
    hs('click5', 'img8'), hs('click6', 'img9'), hs('click7', 'img10', 'hit14'), hs('click10', 'img13'),
    hs('click12', 'img15'), hs('click14', 'img17'), hs('click15', 'img18'), hs('click16', 'img19')],
    restore=[
        {'restore': 'side2'},
        {'restore': 'side6'},
        {'restore': 'side1', 'of': 'img4'}, {'restore': 'aa', 'of': 'img4'},
        {'restore': 'side3', 'of': 'img6'}, {'restore': 'side4', 'of': 'img8'},
        {'restore': 'side5', 'of': 'img9'},
        {'restore': 'side7', 'of': 'img13'}, {'restore': 'bb', 'of': 'img13'},
        {'restore': 'side8', 'of': 'img15'},
        {'restore': 'side9', 'of': 'img17'}, {'restore': 'cc', 'of': 'img17'},
        {'restore': 'side10', 'of': 'img18'}, {'restore': 'side11', 'of': 'img19'},
        {'if': {'flag': 'hit2'}, 'then': [{'stop': 'click1', 'at': 2}]},
    ], extra_art=[{'art': 'g9_dial_panel', 'x': 106, 'y': 36, 'scaleX': 0.3, 'scaleY': 0.3}]))
# hub B: the storeroom
views.append(view('img2', 'hub', 'g9_bg_hubb', [
    c('eg1', 'eg1_mark', 212, 226, 0.4, visible=False),
    c('eg2', 'eg2_mark', 234, 222, 0.4, visible=False),
    c('eg3', 'eg3_mark', 256, 226, 0.4, visible=False),
    c('side12', 'side12_chest', 340, 202, 0.56),
    *dial_row('dd', 4, 'dial_s', 350, 176, 22, 0.45),
    c('side13', 'side13_chest', 300, 396, 0.6),
    c('board', 'memboard_hub', 86, 122),
    c('click8', hot(134, 104), 28, 38),
    c('click9', 'h_painting', 194, 34),
    c('click11', 'sack_pile', 60, 392),
    c('click13', hot(120, 70), 186, 216),
    c('click17', hot(112, 100), 340, 170),
    c('click18', hot(164, 80), 298, 386),
], [hs('click8', 'img11'), hs('click9', 'img12'), hs('click11', 'img14', 'itmtaken11'), hs('click13', 'img16'),
    hs('click17', 'img20'), hs('click18', 'img21')],
    restore=eggs_shown() + [
        {'restore': 'eg1', 'of': 'img16'}, {'restore': 'eg2', 'of': 'img16'}, {'restore': 'eg3', 'of': 'img16'},
        {'restore': 'side12', 'of': 'img20'}, {'restore': 'dd', 'of': 'img20'},
        {'restore': 'side13', 'of': 'img21'},
        {'if': {'flag': 'hit17'}, 'then': [{'stop': 'click9', 'at': 2}]},
        {'if': {'all': [{'flag': 'hit16'}, {'flag': PU['egg1']['taken'], 'is': 0}]}, 'then': [{'stop': 'board', 'at': 2}]},
    ], extra_art=[{'art': 'g9_dial_panel', 'x': 344, 'y': 170, 'scaleX': 0.4, 'scaleY': 0.4}]))
# gate
views.append(view('gate', 'gate', 'g9_bg_gate', [c('gate1', 'gate_exit', 100, 96)]))
# close-ups and clues
views.append(view('img3', 'clue', 'g9_clue_note', sets='hit2'))
views.append(view('img4', 'closeup', 'g9_bg_closewall', [
    c('side1', 'side1_chest', 130, 250, 1.3), *dial_row('aa', 4, 'dial_b', 140, 96, 62, 1.2)],
    restore=[{'restore': 'side1'}, {'restore': 'aa'}],
    extra_art=[{'art': 'g9_dial_panel', 'x': 126, 'y': 86, 'scaleX': 1.0, 'scaleY': 1.1}]))
views.append(view('img5', 'unreachable', 'g9_bg_lake'))
views.append(view('img6', 'closeup', 'g9_bg_closefloor', [c('side3', 'side3_basket', 110, 250, 1.4)]))
views.append(view('img7', 'closeup', 'g9_bg_closefloor', [c('firewood', 'twigs_big', 190, 280)], pickUps=[PU['firewood']]))
views.append(view('img8', 'closeup', 'g9_bg_closefloor', [c('side4', 'side4_cupboard', 160, 90, 1.5)]))
views.append(view('img9', 'closeup', 'g9_bg_closewall', [c('side5', 'side5_hearth', 90, 80, 1.25)],
                  restore=[{'restore': 'side5'}]))
views.append(view('img10', 'closeup', 'g9_bg_closefloor', [c('side6', 'door_close', 110, 40)]))
views.append(view('img11', 'closeup', 'g9_bg_closestore', [c('board', 'memboard', 40, 26)]))
views.append(view('img12', 'clue', 'g9_clue_painting', sets='hit17'))
views.append(view('img13', 'closeup', 'g9_bg_closestore', [
    c('side7', 'side7_cabinet', 170, 190, 1.4), *dial_row('bb', 6, 'dial_b', 96, 80, 56, 1.1)],
    restore=[{'restore': 'side7'}, {'restore': 'bb'}],
    extra_art=[{'art': 'g9_dial_panel', 'x': 86, 'y': 70, 'scaleX': 1.32, 'scaleY': 1.0}]))
views.append(view('img14', 'closeup', 'g9_bg_closestore', [c('sandd', 'sack_big', 200, 300)], pickUps=[PU['sandd']]))
views.append(view('img15', 'closeup', 'g9_bg_closewall', [c('side8', 'side8_jar', 180, 150, 1.2)],
                  restore=[{'restore': 'side8'}]))
views.append(view('img16', 'closeup', 'g9_bg_closestore', [
    c('egghit', 'nest', 100, 250),
    c('eg1', 'eg1_mark', 160, 210, visible=False), c('eg2', 'eg2_mark', 230, 200, visible=False),
    c('eg3', 'eg3_mark', 300, 210, visible=False),
    c('eggbtn', 'eggbtn_sym', 410, 390)],
    restore=eggs_shown() + [{'restore': 'eg1'}, {'restore': 'eg2'}, {'restore': 'eg3'}],
    extra_art=[{'art': 'g9_stool_big', 'x': 90, 'y': 338}]))
views.append(view('img17', 'closeup', 'g9_bg_closewall', [
    c('side9', 'side9_chest', 130, 250, 1.3), *dial_row('cc', 3, 'dial_b', 170, 96, 80, 1.2)],
    restore=[{'restore': 'side9'}, {'restore': 'cc'}],
    extra_art=[{'art': 'g9_dial_panel', 'x': 150, 'y': 86, 'scaleX': 0.9, 'scaleY': 1.1}]))
views.append(view('img18', 'closeup', 'g9_bg_closefloor', [c('side10', 'side10_pot', 160, 280, 1.3)],
                  restore=[{'restore': 'side10'}]))
views.append(view('img19', 'closeup', 'g9_bg_closewall', [c('side11', 'side11_niche', 140, 60, 1.5)],
                  restore=[{'restore': 'side11'}]))
views.append(view('img20', 'closeup', 'g9_bg_closestore', [
    c('side12', 'side12_chest', 130, 250, 1.3), *dial_row('dd', 4, 'dial_s', 140, 96, 62, 1.2)],
    restore=[{'restore': 'side12'}, {'restore': 'dd'}],
    extra_art=[{'art': 'g9_dial_panel', 'x': 126, 'y': 86, 'scaleX': 1.0, 'scaleY': 1.1}]))
views.append(view('img21', 'closeup', 'g9_bg_closestore', [c('side13', 'side13_chest', 90, 260, 1.3)],
                  restore=[{'restore': 'side13'}]))
views.append(view('img22', 'closeup', 'g9_bg_closewall', [c('fishshake', 'fishshake_fish', 100, 170, 1.1)]))


# ---------------- drop rules (mless order) ----------------
def starts(view, icon, target, flag, frame=2):
    return rule(view, icon, target, [{'play': target, 'from': frame}, {'hide': icon}, {'set': flag}])


def wood(icon, mark, flag):
    return rule('img9', icon, 'side5', [{'show': 'side5/' + mark}, {'hide': icon}, {'set': flag}], chain='side5')


def egg(icon, mark, flag):
    return rule('img16', icon, 'egghit', [{'show': mark}, {'hide': icon}, {'set': flag}], chain='egghit')


rules = [
    starts('img1', 'obj1', 'side2', 'hit4'),
    wood('obj4', 'ka1', 'hit8'),
    wood('obj5', 'ka2', 'hit9'),
    wood('obj6', 'ka3', 'hit10'),
    rule('img9', 'obj7', 'side5', [{'if': allf('hit8', 'hit9', 'hit10'),
                                    'then': [{'play': 'side5', 'from': 2}, {'hide': 'obj7'}, {'set': 'hit11'}]}], chain='side5'),
    rule('img9', 'obj8', 'side5', [{'if': {'flag': 'hit11'},
                                    'then': [{'stop': 'side5', 'at': 9}, {'hide': 'obj8'}, {'set': 'hit12'}]}], chain='side5'),
    rule('img9', 'obj3', 'side5', [{'play': 'side5', 'from': 10}, {'hide': 'obj3'}, {'set': 'hit13'}],
         when={'flag': 'hit12'}, chain='side5'),
    rule('img10', 'obj9', 'side6', [{'set': 'hit14'}, {'view': 'img1'}, {'hide': 'obj9'}]),
    starts('img15', 'obj12', 'side8', 'hit19'),
    egg('obj10', 'eg1', 'hit20'),
    egg('obj11', 'eg2', 'hit21'),
    egg('obj13', 'eg3', 'hit22'),
    starts('img18', 'obj14', 'side10', 'hit25'),
    starts('img19', 'obj15', 'side11', 'hit26'),
    starts('img21', 'obj16', 'side13', 'hit28'),
    rule('gate', 'obj17', 'gate1', [{'play': 'gate1', 'from': 2}, {'hide': 'obj17'}]),
]

# ---------------- click handlers ----------------
clicks = [
    {'view': 'img16', 'target': 'eggbtn', 'effects': [
        {'if': {'all': [allf('hit20', 'hit21', 'hit22'), {'flag': 'hit23', 'is': 0}]},
         'then': [{'stop': 'eg1', 'at': 2}, {'stop': 'eg2', 'at': 2}, {'stop': 'eg3', 'at': 2}, {'set': 'hit23'}]}]},
]


# ---------------- clip instances ----------------
def group(view, name, targets, arming, solved, freeze, target):
    return {'view': view, 'name': name, 'kind': 'DialGroup', 'dials': [f'{name}{i + 1}' for i in range(len(targets))],
            'targets': targets, 'arming': [arming], 'solved': solved, 'freeze': freeze,
            'effect': [{'play': target, 'from': 2}, {'set': solved}], 'restore': True}


clips = [
    reveal('img4', 'side1', 15, 'hit3', PU['axee']),
    group('img4', 'aa', [3, 5, 7, 6], 'hit2', 'hit3', True, 'side1'),
    reveal('img1', 'side2', 14, 'hit4', PU['fishh'], lock=False),
    {'view': 'img6', 'name': 'side3', 'kind': 'ClickTarget', 'as': 'RevealClip', 'guard': 'hit6', 'move': 'stop',
     'last': 2, 'lock': False, 'pickUp': [PU['wood1'], PU['wood2'], PU['wood3']]},
    {'view': 'img8', 'name': 'side4', 'kind': 'ClickTarget', 'as': 'RevealClip', 'guard': 'hit7', 'move': 'play',
     'last': 15, 'lock': True, 'pickUp': PU['pott']},
    {'view': 'img9', 'name': 'side5', 'kind': 'CookingStation',
     'slots': [{'name': 'ka1', 'flag': 'hit8'}, {'name': 'ka2', 'flag': 'hit9'}, {'name': 'ka3', 'flag': 'hit10'}],
     'rests': [1, 8, 9, 28], 'locks': [{'from': 10, 'to': 28}], 'pickUp': PU['fishske'],
     'restore': [{'flag': 'hit11', 'frame': 8}, {'flag': 'hit12', 'frame': 9}, {'flag': 'hit13', 'frame': 28}]},
    {'view': 'img1', 'name': 'side6', 'kind': 'DoorClip', 'last': 20, 'lock': True, 'flag': 'hit15',
     'frameFlag': {'frame': 19, 'flag': 'hit15'}, 'startWhen': 'hit14', 'hotspot': {'name': 'doorclick', 'to': 'img2'}},
    {'view': 'img11', 'name': 'board', 'kind': 'MemoryBoard', 'pairs': 10, 'solved': 'hit16', 'reward': PU['egg1'],
     'faceGuard': True},
    reveal('img13', 'side7', 15, 'hit18', PU['egg2']),
    group('img13', 'bb', [5, 4, 6, 3, 7, 8], 'hit17', 'hit18', False, 'side7'),
    reveal('img15', 'side8', 31, 'hit19', PU['egg3']),
    {'view': 'img16', 'name': 'eg1', 'kind': 'MarkClip', 'states': [{'flag': 'hit23', 'frame': 2}]},
    {'view': 'img16', 'name': 'eg2', 'kind': 'MarkClip', 'states': [{'flag': 'hit23', 'frame': 2}]},
    {'view': 'img16', 'name': 'eg3', 'kind': 'MarkClip', 'states': [{'flag': 'hit23', 'frame': 2}]},
    reveal('img17', 'side9', 15, 'hit24', PU['jugee']),
    group('img17', 'cc', [5, 3, 4], 'hit23', 'hit24', False, 'side9'),
    reveal('img18', 'side10', 21, 'hit25', PU['vandu']),
    reveal('img19', 'side11', 33, 'hit26'),
    reveal('img20', 'side12', 15, 'hit27', PU['keyy']),
    group('img20', 'dd', [8, 9, 10, 7], 'hit26', 'hit27', False, 'side12'),
    reveal('img21', 'side13', 5, 'hit28', PU['swardd'], lock=False),
    {'view': 'img22', 'name': 'fishshake', 'kind': 'ClickTarget', 'as': 'RevealClip', 'guard': 'hit5', 'move': 'play',
     'last': 11, 'lock': True, 'pickUp': PU['fishh1']},
    {'view': 'gate', 'name': 'gate1', 'kind': 'ExitClip'},
]

ICONS = icon_bar(ORDER, ICON_OF, 525, 11, 36, 53, examine={'fishh': 'img22'})

room = room_record('g9_', room_controls((468, 8), (236, 436), (470, 6)), ICONS, views, rules, clips, clicks=clicks)
if __name__ == '__main__':
    root = output_root(__file__)
    write_room(room_folder(root, 'game9'), room)
    write_scripts(root, playthroughs.SCRIPTS)
