# Writes levels/game10/room.json, levels/game10/art/*.svg and the playthrough scripts
# tests/playthroughs/game10*.mks: run `python3 levels/game10/gen/room.py [--out ROOT]`.
# The room is kept here as a program because its art and its symbols share positions and frame
# counts; edit this file, run it, and look at the result with roomshot.
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', 'tools', 'levelgen'))
import art as A
import targets as T
from tiles import START as TILE_START, TARGET as TILE_TARGET
import playthroughs
from roomfiles import output_root, room_folder, write_scripts
from roomkit import (SYM, sym, dial, part, keyed, child, k, span, hot, item_symbols, controls,
                     write_room, c, hs, rule, view_maker, room_controls, room_record)

A.backgrounds(); A.controls(); ITEMS = A.items(); A.dial_faces(); A.tile_pictures(); T.targets()

# ---------------- items ----------------
ICON_OF = {'jugee': 'obj1', 'wings1': 'obj2', 'wings2': 'obj3', 'wings3': 'obj4', 'wings4': 'obj5', 'wings5': 'obj6',
           'wings6': 'obj7', 'knife': 'obj8', 'stickk': 'obj9', 'chickenn': 'obj10', 'pott': 'obj11',
           'gpott': 'obj18', 'swardd': 'obj19', 'swardd1': 'obj20', 'swardd2': 'obj21'}
TAKEN = {'jugee': 'itmtaken', 'wings1': 'itmtaken1', 'wings2': 'itmtaken2', 'wings3': 'itmtaken3', 'wings4': 'itmtaken4',
         'wings5': 'itmtaken5', 'wings6': 'itmtaken6', 'knife': 'itmtaken7', 'stickk': 'itmtaken8', 'chickenn': 'itmtaken9',
         'pott': 'itmtaken10', 'gpott': 'itmtaken16', 'swardd': 'itmtaken17', 'swardd1': 'itmtaken18', 'swardd2': 'itmtaken19'}
item_symbols({it: 'g10_item_' + it for it in ITEMS})
WINGS = ['hit5', 'hit6', 'hit7', 'hit8', 'hit9', 'hit10']  # the wing board's slot flags


def PU(name, hides=None):
    d = {'name': name, 'icon': ICON_OF[name], 'taken': TAKEN[name]}
    if hides:
        d['hides'] = hides
    return d


# ---------------- controls, hotspots ----------------
controls('g10_')


# ---------------- the targets ----------------
# side1: the basket on the shelf (img7), tapped open: wings4.
sym('side1_basket', 15, [
    part('g10_basket_inside', 2, 12),
    part('g10_basket', 0, 10),
    # The lid turns on the basket's back rim (y 22): it narrows onto that line, then its underside
    # rises from it, so it stays low enough for the shelf under the kitchen's ceiling.
    keyed('g10_basket_lid', [k(1, x=-4, y=0), k(2, x=-4, y=0), k(7, x=-4, y=20, scaleY=0.1, tint=[0.7, 0.65, 0.6])], **span(1, 7)),
    keyed('g10_basket_lid_open', [k(8, x=-4, y=22 - 66 * 0.15, scaleY=0.15), k(15, x=-4, y=22 - 66, scaleY=1)], **span(8, 15)),
], [child('wings4', 'item_wings4', 34, -26, [15, 15], rotation=-10)])

# side2: the chest of drawers (img9), tapped open: wings6 in its middle drawer.
sym('side2_drawers', 15, [
    part('g10_drawers', 0, 0),
    keyed('g10_drawer', [k(1, x=8, y=53, scaleX=1), k(2, x=8, y=53), k(15, x=8, y=70, scaleX=1.08, scaleY=1.1)]),
], [child('wings6', 'item_wings6', 30, 50, [15, 15])])

# side3: the wing board (img10), a PlacementBoard of 15 frames; its inner copy `win` is the
# golden bird over the safe's code.
SLOT_AT = [(60, 40), (100, 30), (140, 26), (60, 86), (100, 80), (140, 76)]
for i in range(1, 7):
    sym(f'wing_mark{i}', 2, [{'art': 'g10_mark_empty', **span(1, 1)},
                             {'art': f'g10_item_wings{i}', 'scaleX': 1.2, 'scaleY': 1.2, **span(2, 2)}])
WIN_AT = [(50, 20), (84, 12), (118, 8), (50, 58), (84, 52), (118, 46)]
sym('wing_inner', 1, [part('g10_goldbird')],
    [child(f'wi{i + 1}', f'wing_mark{i + 1}', x, y) for i, (x, y) in enumerate(WIN_AT)])
sym('side3_board', 15, [
    keyed('g10_glow', [k(1, x=-10, y=-200, alpha=0), k(2, alpha=0.2), k(10, alpha=1), k(15, alpha=0.8)], **{'from': 2}),
    part('g10_wingboard', 0, 0),
], [child(f'wi{i + 1}', f'wing_mark{i + 1}', x, y) for i, (x, y) in enumerate(SLOT_AT)]
   + [child('win', 'wing_inner', 26, -178, [2, 15])])
# The hub's wing board: the same slot marks, filled as the close-up fills them; 2 is solved and
# shows, as the close-up's last frame does, the golden bird wearing the feathers over the code.
sym('side3_hub', 2, [
    keyed('g10_glow', [k(2, x=-10, y=-200, alpha=0.8)], **span(2, 2)),
    part('g10_wingboard', 0, 0),
    {'art': 'g10_goldbird', 'x': 26, 'y': -178, **span(2, 2)},
    *[{'art': f'g10_item_wings{i + 1}', 'x': 26 + x, 'y': -178 + y, 'scaleX': 1.2, 'scaleY': 1.2, **span(2, 2)}
      for i, (x, y) in enumerate(WIN_AT)]],
    [child(f'wi{i + 1}', f'wing_mark{i + 1}', x, y) for i, (x, y) in enumerate(SLOT_AT)])

# side5: the hen coop (img14); the stick pokes the straw, the hen jumps out: chickenn.
sym('side5_coop', 18, [
    part('g10_coop', 0, 0),
    keyed('g10_hen_big', [k(1, x=45, y=56, alpha=0), k(7, x=45, y=56, alpha=0), k(9, x=45, y=40, alpha=1),
                          k(13, x=110, y=-10), k(17, x=170, y=50, alpha=1)], **span(7, 17)),
    keyed('g10_straw', [k(1, x=30, y=84), k(4, x=30, y=84), k(6, x=30, y=80, rotation=-4), k(8, x=30, y=84)]),
    keyed('g10_stick_big', [k(2, x=240, y=70, alpha=1), k(5, x=70, y=80), k(7, x=90, y=78), k(9, x=60, y=82), k(12, x=260, y=60, alpha=0)],
          **span(2, 12)),
], [child('chickenn', 'item_chickenn', 168, 50, [18, 18])])

# side6: the door into the hall (a MultiStageDoor of 70 frames): the knife cuts its rope (2-29),
# the jug's water puts its brazier out (30-39), the chicken lures the fox away and the door
# swings open (40-70), where `doorclick` leads to "img2".
sym('door_sym', 70, [
    part('g10_door_frame', 0, 0),
    keyed('g10_door_leaf', [k(1, x=10, y=10, scaleX=1), k(58, x=10, y=10, scaleX=1), k(70, x=10, y=10, scaleX=0.12)]),
    keyed('g10_rope_x', [k(1, x=5, y=60, alpha=1), k(10, x=5, y=60, alpha=1, rotation=0), k(20, x=5, y=110, rotation=8, alpha=0.7),
                         k(28, x=5, y=160, alpha=0)], **span(1, 28)),
    part('g10_brazier', -48, 172),
    keyed('g10_flames', [k(1, x=-48, y=118, scaleX=1, scaleY=1), k(31, x=-48, y=118, scaleX=1, scaleY=1),
                         k(37, x=-33, y=168, scaleX=0.5, scaleY=0.1, alpha=0.4)], **span(1, 37)),
    keyed('g10_splash', [k(30, x=-56, y=100, alpha=0, scaleX=0.4), k(33, x=-56, y=120, alpha=1, scaleX=1), k(38, x=-56, y=150, alpha=0)],
          **span(30, 38)),
    keyed('g10_fox', [k(1, x=30, y=166), k(46, x=30, y=166), k(54, x=40, y=150, scaleX=-1), k(62, x=-120, y=170, scaleX=-1, alpha=0)],
          **span(1, 62)),
    keyed('g10_item_chickenn', [k(40, x=160, y=180, scaleX=1.6, scaleY=1.6), k(46, x=80, y=180), k(56, x=-60, y=180),
                                k(62, x=-140, y=180, alpha=0)], **span(40, 62)),
], [child('doorclick', hot(90, 200), 15, 12, [70, 70])])

# side7: the cupboard under the cc dials (img17): pott.
sym('side7_cupboard', 15, [
    part('g10_cupboard', 0, 0),
    keyed('g10_cup_door', [k(1, x=8, y=8, scaleX=1), k(2, x=8, y=8, scaleX=1), k(15, x=8, y=8, scaleX=0.1)]),
], [child('pott', 'item_pott', 40, 32, [15, 15])])

# side8: the hall's hearth (img23): the pot hung on its hook (2), the coins melt in it (3-15): gpott.
sym('side8_hearth', 15, [
    part('g10_hearth', 0, 0),
    keyed('g10_fire_small', [k(1, x=45, y=128, scaleX=0.7, scaleY=0.7), k(3, x=45, y=128), k(9, x=45, y=116, scaleX=1, scaleY=1.3),
                             k(15, x=45, y=124, scaleX=0.9, scaleY=1)]),
    {'art': 'g10_pot_big', 'x': 50, 'y': 100, **span(2, 14)},
    keyed('g10_coins_fall', [k(3, x=65, y=30, alpha=1), k(7, x=65, y=90, alpha=1), k(8, x=65, y=96, alpha=0)], **span(3, 8)),
    keyed('g10_gold_melt', [k(8, x=55, y=106, alpha=0, scaleX=0.3), k(14, x=55, y=106, alpha=1, scaleX=1)], **span(8, 14)),
], [child('gpott', 'item_gpott', 60, 84, [15, 15])])

# side9: the rusty sword on the table (img25); the pot of gold pours over it: swardd1.
sym('side9_sword', 33, [
    keyed('g10_sword_rusty', [k(1, alpha=1), k(16, alpha=1), k(28, alpha=0)], **span(1, 28)),
    keyed('g10_sword_gold', [k(10, alpha=0), k(16, alpha=0), k(28, alpha=1)], **span(10, 32)),
    keyed('g10_pour_pot', [k(2, x=200, y=-150, rotation=0), k(8, x=80, y=-110, rotation=0), k(12, x=80, y=-110, rotation=40),
                           k(24, x=140, y=-110, rotation=40), k(30, x=240, y=-170, rotation=0, alpha=0)], **span(2, 30)),
    keyed('g10_gold_stream', [k(12, x=60, y=-70, alpha=0), k(13, alpha=1), k(16, x=80), k(22, x=130, alpha=1), k(24, x=140, alpha=0)],
          **span(12, 24)),
], [child('swardd1', 'item_swardd1', 70, -30, [33, 33], scaleX=2.4, scaleY=2.4)])

def spin_keys(x, y, r, first, last, step):
    # A part turns about its top-left corner: moving it against the turn keeps the wheel's
    # centre (r, r) in place. One key per frame, since the way back is not linear.
    keys = []
    for f in range(1, last + 1):
        a = math.radians(step * max(0, f - first))
        keys.append(k(f, x=round(x + r - (r * math.cos(a) - r * math.sin(a)), 2),
                      y=round(y + r - (r * math.sin(a) + r * math.cos(a)), 2), rotation=round(step * max(0, f - first), 1)))
    return keys


# side10: the grindstone (img26); the gilded sword is ground bright: swardd2.
sym('side10_grind', 39, [
    part('g10_grind_base', 0, 50),
    keyed('g10_grind_wheel', spin_keys(30, 10, 50, 2, 36, 30)),
    keyed('g10_sword_gold_small', [k(2, x=170, y=0, alpha=0), k(6, x=88, y=44, alpha=1), k(14, x=100, y=40), k(22, x=84, y=46),
                                   k(30, x=100, y=40), k(36, x=170, y=10, alpha=0)], **span(2, 36)),
    keyed('g10_sparks', [k(8, x=100, y=20, alpha=0), k(10, alpha=1), k(18, x=110, y=14), k(26, x=104, y=20), k(34, alpha=0)],
          **span(8, 34)),
], [child('swardd2', 'item_swardd2', 40, 0, [39, 39], scaleX=2.2, scaleY=2.2)])


# Dials: brass (the safe's aa and the cupboard's cc) and stone (the hall's bb), ten values each.
dial('dial_brass', 'g10_dial_brass', 10, 'g10_num', 10, 8)
dial('dial_stone', 'g10_dial_stone', 10, 'g10_num', 10, 8)

# The safe of img11 (the DialLockClip): six dials on its door, the knife inside.
sym('safe_lock', 15, [
    part('g10_safe', 0, 0),
    keyed('g10_safe_door', [k(1, x=16, y=72, scaleX=1), k(2, x=16, y=72, scaleX=1), k(15, x=16, y=72, scaleX=0.08)]),
], [child(f'aa{i + 1}', 'dial_brass', 34 + i * 40, 16) for i in range(6)]
   + [child('knife', 'item_knife', 110, 130, [15, 15], scaleX=1.6, scaleY=1.6)])
# The hub's safe: shut (1), open on the knife (2) once its dials are solved; the knife goes when taken.
sym('safe_hub', 2, [
    part('g10_safe', 0, 0),
    keyed('g10_safe_door', [k(1, x=16, y=72, scaleX=1), k(2, x=16, y=72, scaleX=0.08, tween=False)]),
], [child('knife', 'item_knife', 110, 130, [2, 2], scaleX=1.6, scaleY=1.6)])

# The tile board of img3: a1..a6 over a7..a12, the jug on the shelf beside it.
sym('tb_tile', 4, [{'art': f'g10_tile{v}', 'from': v, 'to': v} for v in range(1, 5)])
tiles = [child(f'a{i + 1}', 'tb_tile', 20 + 44 * (i % 6), 12 if i < 6 else 118) for i in range(12)]
sym('tb_mc', 1, [], tiles + [child('t1', 'tb_tile', 0, 0), child('t2', 'tb_tile', 0, 0)])
sym('tb_cover', 1, [part('g10_tb_cover')], hitArea=[0, 0, 270, 150])
sym('tileboard', 1, [part('g10_tb_frame', 0, 0), part('g10_shelf', 320, 130)],
    [child('mc', 'tb_mc', 0, 0), child('hide_mc1', 'tb_cover', 15, 10), child('jugee', 'item_jugee', 334, 78)])
# The hub's tile board: the start pictures (1), or solved (2) the target ones under the cover, as
# the close-up shows them on every entry.
sym('tb_copy', 2, [part('g10_tb_frame')]
    + [{'art': f'g10_tile{v}', 'x': 20 + 44 * (i % 6), 'y': 12 if i < 6 else 118, **span(1, 1)}
       for i, v in enumerate(TILE_START)]
    + [{'art': f'g10_tile{v}', 'x': 20 + 44 * (i % 6), 'y': 12 if i < 6 else 118, **span(2, 2)}
       for i, v in enumerate(TILE_TARGET)]
    + [{'art': 'g10_tb_cover', 'x': 15, 'y': 10, **span(2, 2)}])

# gate1: the exit clip, 60 frames: the sword cuts the chain, the gate swings open.
sym('gate_exit', 60, [
    keyed('g10_gate_leaf', [k(1, x=0, y=0, scaleX=1), k(30, x=0, y=0, scaleX=1), k(55, x=0, y=0, scaleX=0.1)]),
    keyed('g10_gate_leaf', [k(1, x=300, y=0, scaleX=-1), k(30, x=300, y=0, scaleX=-1), k(55, x=300, y=0, scaleX=-0.1)]),
    keyed('g10_chain', [k(1, x=70, y=110, alpha=1), k(16, x=70, y=110, rotation=0), k(24, x=70, y=200, rotation=20, alpha=0.8),
                        k(30, x=70, y=250, alpha=0)], **span(1, 30)),
    keyed('g10_sword_big', [k(2, x=320, y=-80, rotation=-40, alpha=1), k(10, x=100, y=60, rotation=30), k(16, x=40, y=140, rotation=40),
                            k(22, x=-60, y=200, rotation=40, alpha=0)], **span(2, 22)),
])

# The coins: five pick-ups of the set, one per View, and the tray `co` that shows them.
sym('item_coin_big', 1, [part('g10_item_coin', 0, 0, scaleX=1.3, scaleY=1.3)])
sym('coin_disp', 1, [part('g10_item_coin', 0, 0, scaleX=1.06, scaleY=1.06)])
sym('coin_tray', 1, [part('g10_tray')], [child(f'obj{12 + i}', 'coin_disp', 9 + i * 44, 10) for i in range(5)])
sym('glint', 1, [part('g10_glint')], hitArea=[-8, -8, 40, 40])


# ---------------- views ----------------
BAR = {'art': 'g10_invbar', 'x': 520, 'y': 0}


view = view_maker(BAR)


def art_at(a, x, y, s=1, **kw):
    d = {'art': a, 'x': x, 'y': y}
    if s != 1:
        d['scaleX'] = s; d['scaleY'] = s
    d.update(kw)
    return d


sym('feather_spot', 1, [part('g10_item_wings1', 0, 0, scaleX=1.1, scaleY=1.1)], hitArea=[-8, -8, 54, 54])
for i in (2, 3, 5):
    sym(f'feather_spot{i}', 1, [part(f'g10_item_wings{i}', 0, 0, scaleX=1.1, scaleY=1.1, rotation=30 * i)], hitArea=[-24, -8, 70, 60])
sym('stick_spot', 1, [part('g10_item_stickk', 0, 0, scaleX=1.4, scaleY=1.4)], hitArea=[-6, -6, 60, 60])
# The rusty sword leans on its rack as in its close-up (that view's sword and rack at 0.35); the
# rack is the hall's own (SWORD_RACK), so it stays when the sword is taken.
sym('sword_spot', 1, [part('g10_item_swardd', 0, 0, scaleX=1.68, scaleY=1.68)], hitArea=[-4, -4, 66, 66])
SWORD_RACK = art_at('g10_rack', 370, 252, 0.7)

views = []
# hub 1: the farmhouse kitchen
CC_HUB = [(16 + i * 19, 142) for i in range(6)]
views.append(view('img1', 'hub', 'g10_bg_hub1', [
    c('board', 'tb_copy', 14, 62, 0.36),
    c('side1', 'side1_basket', 144, 72, 0.8),
    c('side3', 'side3_hub', 250, 130, 0.42),
    c('lock', 'safe_hub', 250, 214, 0.28),
    c('side7', 'side7_cupboard', 24, 166, 0.66),
    *[c(f'cc{i + 1}', 'dial_brass', x, y, 0.45) for i, (x, y) in enumerate(CC_HUB)],
    c('side2', 'side2_drawers', 150, 196, 0.9),
    c('side5', 'side5_coop', 236, 330, 0.66),
    c('side6', 'door_sym', 392, 100),
    c('click1', hot(110, 64), 12, 58),
    c('click5', hot(100, 60), 140, 60),
    c('click8', hot(130, 66), 248, 126),
    c('click9', hot(88, 76), 248, 212),
    c('click13', hot(104, 104), 14, 138),
    c('click7', hot(100, 128), 148, 194),
    c('click11', hot(110, 80), 230, 324),
    c('click2', 'feather_spot', 40, 396),
    c('click3', 'feather_spot2', 150, 430),
    c('click4', 'feather_spot3', 430, 430),
    c('click6', 'feather_spot5', 70, 300),
    c('click10', 'stick_spot', 380, 380),
], [hs('click1', 'img3'), hs('click2', 'img4', 'itmtaken1'), hs('click3', 'img5', 'itmtaken2'),
    hs('click4', 'img6', 'itmtaken3'), hs('click5', 'img7'), hs('click6', 'img8', 'itmtaken5'), hs('click7', 'img9'),
    hs('click8', 'img10'), hs('click9', 'img11'), hs('click10', 'img13', 'itmtaken8'), hs('click11', 'img14'),
    hs('click13', 'img17')],
    restore=[{'restore': 'side6'}, {'restore': 'side1', 'of': 'img7'}, {'restore': 'side2', 'of': 'img9'},
             {'restore': 'side5', 'of': 'img14'}, {'restore': 'side7', 'of': 'img17'}, {'restore': 'cc', 'of': 'img17'},
             {'if': {'flag': 'hit2'}, 'then': [{'stop': 'board', 'at': 2}]},
             *[{'if': {'flag': f}, 'then': [{'stop': f'side3/wi{n + 1}', 'at': 2}]} for n, f in enumerate(WINGS)],
             {'if': {'flag': 'hit11'}, 'then': [{'stop': 'side3', 'at': 2}]},
             {'restore': 'lock'}],
    extra_art=[art_at('g10_dial_panel6', 12, 138, 0.42)]))
# hub 2: the knight's hall
BB_HUB = [(22 + i * 22, 150) for i in range(7)]
views.append(view('img2', 'hub', 'g10_bg_hub2', [
    *[c(f'bb{i + 1}', 'dial_stone', x, y, 0.45) for i, (x, y) in enumerate(BB_HUB)],
    c('side10', 'side10_grind', 20, 214, 0.7),
    c('side8', 'side8_hearth', 200, 160, 0.9),
    c('click12', hot(170, 50), 14, 140),
    c('click21', hot(120, 130), 20, 200),
    c('click19', hot(160, 170), 196, 150),
    c('click14', 'glint', 60, 420),
    c('click15', 'glint', 478, 240),
    c('click16', 'glint', 470, 360),
    c('click17', 'glint', 428, 136),
    c('click18', 'glint', 246, 36),
    c('click20', 'sword_spot', 391, 217),
], [hs('click12', 'img16'), hs('click14', 'img18', 'itmtaken11'), hs('click15', 'img19', 'itmtaken12'),
    hs('click16', 'img20', 'itmtaken13'), hs('click17', 'img21', 'itmtaken14'), hs('click18', 'img22', 'itmtaken15'),
    hs('click19', 'img23'), hs('click20', 'img24', 'itmtaken17'), hs('click21', 'img26')],
    restore=[{'restore': 'bb', 'of': 'img16'}, {'restore': 'side8', 'of': 'img23'}, {'restore': 'side10', 'of': 'img26'}],
    extra_art=[art_at('g10_dial_panel7', 12, 144, 0.5), art_at('g10_pips', 15, 175, 0.5), art_at('g10_boot', 30, 400, 0.5), art_at('g10_helmet', 462, 236, 0.38),
               art_at('g10_vase', 450, 340, 0.5), art_at('g10_crack', 410, 130, 0.5), art_at('g10_shield', 240, 24, 0.3),
               SWORD_RACK]))
# gate
views.append(view('gate', 'gate', 'g10_bg_gate', [c('gate1', 'gate_exit', 110, 160)]))
# close-ups of the kitchen
views.append(view('img3', 'closeup', 'g10_bg_wall', [c('board', 'tileboard', 40, 150)],
                  extra_art=[art_at('g10_tb_hints', 150, 20, 1.5), art_at('g10_tile1', 164, 30, 1.05), art_at('g10_tile3', 244, 30, 1.05),
                             art_at('g10_tile2', 164, 80, 1.05), art_at('g10_tile4', 244, 80, 1.05)]))
for label, bg, name, sym_name, x, y in (('img4', 'g10_bg_floor', 'wings1', 'item_wings1', 220, 300),
                                        ('img5', 'g10_bg_floor', 'wings2', 'item_wings2', 180, 340),
                                        ('img6', 'g10_bg_floor', 'wings3', 'item_wings3', 260, 320)):
    views.append(view(label, 'closeup', bg, [c(name, sym_name, x, y, 1.6)], pickUps=[PU(name)]))
views.append(view('img7', 'closeup', 'g10_bg_table', [c('side1', 'side1_basket', 150, 220, 1.8)], restore=[{'restore': 'side1'}]))
views.append(view('img8', 'closeup', 'g10_bg_table', [c('wings5', 'item_wings5', 230, 330, 1.6)], pickUps=[PU('wings5')]))
views.append(view('img9', 'closeup', 'g10_bg_floor', [c('side2', 'side2_drawers', 150, 110, 2)], restore=[{'restore': 'side2'}]))
views.append(view('img10', 'closeup', 'g10_bg_wall', [c('side3', 'side3_board', 80, 270, 1.2)]))
views.append(view('img11', 'closeup', 'g10_bg_wall', [c('lock', 'safe_lock', 100, 130)]))
views.append(view('img12', 'unreachable', 'g10_bg_dark'))
views.append(view('img13', 'closeup', 'g10_bg_floor', [c('stickk', 'item_stickk', 220, 320, 1.6)], pickUps=[PU('stickk')]))
views.append(view('img14', 'closeup', 'g10_bg_floor', [c('side5', 'side5_coop', 110, 200, 1.7)], restore=[{'restore': 'side5'}]))
views.append(view('img15', 'unreachable', 'g10_bg_dark'))
# close-ups of the hall
BB_AT = [(90 + i * 50, 200) for i in range(7)]
views.append(view('img16', 'closeup', 'g10_bg_hallwall', [c(f'bb{i + 1}', 'dial_stone', x, y) for i, (x, y) in enumerate(BB_AT)],
                  restore=[{'restore': 'bb'}],
                  extra_art=[art_at('g10_dial_panel7', 80, 190, 1.05), art_at('g10_pips', 86, 256, 1.05),
                             art_at('g10_scroll', 170, 340)]))
CC_AT = [(140 + i * 42, 62) for i in range(6)]
views.append(view('img17', 'closeup', 'g10_bg_table', [c('side7', 'side7_cupboard', 150, 160, 1.8)]
                  + [c(f'cc{i + 1}', 'dial_brass', x, y) for i, (x, y) in enumerate(CC_AT)],
                  restore=[{'restore': 'side7'}, {'restore': 'cc'}],
                  extra_art=[art_at('g10_dial_panel6', 128, 54, 0.98)]))
COIN_VIEWS = [('img18', 'g10_boot', 170, 230, 2.2, 236, 236), ('img19', 'g10_helmet', 130, 200, 2, 232, 210),
              ('img20', 'g10_vase', 160, 120, 1.9, 236, 120), ('img21', 'g10_crack', 90, 130, 2.8, 232, 214),
              ('img22', 'g10_shield', 160, 60, 1.7, 240, 200)]
for i, (label, place, px, py, s, cx, cy) in enumerate(COIN_VIEWS):
    bg = 'g10_bg_hallwall' if label in ('img21', 'img22') else 'g10_bg_hall'
    views.append(view(label, 'closeup', bg, [c(f'coin{i + 1}', 'item_coin_big', cx, cy), c('co', 'coin_tray', 150, 410)],
                      extra_art=([art_at('g10_bench_big', 0, 416)] if label == 'img19' else []) + [art_at(place, px, py, s)]))
views.append(view('img23', 'closeup', 'g10_bg_hallwall', [c('side8', 'side8_hearth', 100, 60, 1.9)], restore=[{'restore': 'side8'}]))
views.append(view('img24', 'closeup', 'g10_bg_hall', [c('swardd', 'item_swardd', 190, 200, 3.2)], pickUps=[PU('swardd')],
                  extra_art=[art_at('g10_bench_big', 0, 378), art_at('g10_rack', 130, 300, 2)]))
views.append(view('img25', 'closeup', 'g10_bg_table', [c('side9', 'side9_sword', 60, 310, 1.8)], restore=[{'restore': 'side9'}]))
views.append(view('img26', 'closeup', 'g10_bg_hall', [c('side10', 'side10_grind', 140, 140, 1.6)], restore=[{'restore': 'side10'}]))


# ---------------- drop rules (mless order) ----------------


def wing(n):
    icon, mark, flag = f'obj{n + 1}', f'side3/wi{n}', WINGS[n - 1]
    return rule('img10', icon, 'side3', [{'show': mark}, {'stop': mark, 'at': 2}, {'hide': icon}, {'set': flag},
                                         {'if': {'flags': WINGS}, 'then': [{'play': 'side3', 'from': 2}, {'set': 'hit11'}]}],
                chain='side3')


def stage(view, icon, target, move, flag, when=None, guard=None, chain=None):
    effects = [move, {'hide': icon}, {'set': flag}]
    if guard:
        effects = [{'if': {'flag': guard}, 'then': effects}]
    return rule(view, icon, target, effects, when=when, chain=chain)


rules = [wing(n) for n in range(1, 7)] + [
    stage('img14', 'obj9', 'side5', {'play': 'side5', 'from': 2}, 'hit13'),
    stage('img1', 'obj8', 'side6', {'play': 'side6', 'from': 2}, 'hit14', chain='side6'),
    stage('img1', 'obj1', 'side6', {'play': 'side6', 'from': 30}, 'hit15', guard='hit14', chain='side6'),
    stage('img1', 'obj10', 'side6', {'play': 'side6', 'from': 40}, 'hit16', when={'flag': 'hit15'}, chain='side6'),
    stage('img23', 'obj11', 'side8', {'stop': 'side8', 'at': 2}, 'hit20', chain='side8'),
    stage('img23', 'obj17', 'side8', {'play': 'side8', 'from': 3}, 'hit21', when={'flag': 'hit20'}, chain='side8'),
    stage('img25', 'obj18', 'side9', {'play': 'side9', 'from': 2}, 'hit22'),
    stage('img26', 'obj20', 'side10', {'play': 'side10', 'from': 2}, 'hit23'),
    rule('gate', 'obj21', 'gate1', [{'play': 'gate1', 'from': 2}, {'hide': 'obj21'}]),
]


# ---------------- clip instances ----------------
def reveal(view, name, last, flag, pu):
    return {'view': view, 'name': name, 'kind': 'RevealClip', 'last': last, 'lock': True, 'flag': flag, 'pickUp': pu}


COINS = [{'pickUp': f'coin{i}', 'view': f'img{17 + i}', 'display': f'obj{11 + i}', 'taken': f'itmtaken{10 + i}'} for i in range(1, 6)]
clips = [
    {'view': 'img7', 'name': 'side1', 'kind': 'ClickTarget', 'as': 'RevealClip', 'guard': 'hit3', 'move': 'play',
     'last': 15, 'lock': True, 'pickUp': PU('wings4')},
    {'view': 'img9', 'name': 'side2', 'kind': 'ClickTarget', 'as': 'RevealClip', 'guard': 'hit4', 'move': 'play',
     'last': 15, 'lock': True, 'pickUp': PU('wings6')},
    {'view': 'img10', 'name': 'side3', 'kind': 'PlacementBoard', 'last': 15, 'inner': 'win', 'solved': 'hit11',
     'slots': [{'name': f'wi{n}', 'flag': WINGS[n - 1]} for n in range(1, 7)]},
    reveal('img14', 'side5', 18, 'hit13', PU('chickenn')),
    {'view': 'img1', 'name': 'side6', 'kind': 'MultiStageDoor', 'rests': [1, 29, 39, 70],
     'locks': [{'from': 2, 'to': 28}, {'from': 30, 'to': 38}, {'from': 40, 'to': 70}],
     'restore': [{'flag': 'hit14', 'frame': 29}, {'flag': 'hit15', 'frame': 39}, {'flag': 'hit16', 'frame': 70}],
     'hotspot': {'name': 'doorclick', 'to': 'img2'}},
    reveal('img17', 'side7', 15, 'hit18', PU('pott')),
    {'view': 'img23', 'name': 'side8', 'kind': 'StagedTarget', 'rests': [1, 2, 15], 'locks': [{'from': 3, 'to': 15}],
     'pickUp': PU('gpott'), 'restore': [{'flag': 'hit20', 'frame': 2}, {'flag': 'hit21', 'frame': 15}]},
    reveal('img25', 'side9', 33, 'hit22', PU('swardd1', ['obj19'])),
    reveal('img26', 'side10', 39, 'hit23', PU('swardd2')),
    *[{'view': v, 'name': 'co', 'kind': 'CollectionDisplay', 'items': COINS, 'flag': 'hit19', 'composite': 'obj17'}
      for v in ('img18', 'img19', 'img20', 'img21', 'img22')],
    {'view': 'img11', 'name': 'lock', 'kind': 'DialLockClip', 'dials': [f'aa{i}' for i in range(1, 7)],
     'targets': [6, 5, 2, 7, 4, 3], 'arming': ['hit11'], 'solved': 'hit12', 'freeze': False, 'notYetSolved': True,
     'restoreDials': False, 'lock': True, 'prize': PU('knife')},
    {'view': 'img3', 'name': 'board', 'kind': 'TileBoard', 'tiles': 12,
     'neighbours': [[2], [1, 3], [2, 4, 9], [3, 5, 10], [4, 6], [5], [8], [7, 9], [8, 10, 3], [9, 11, 4], [10, 12], [11]],
     'start': TILE_START, 'target': TILE_TARGET, 'solved': 'hit2',
     'restore': True, 'reward': PU('jugee')},
    {'view': 'img16', 'name': 'bb', 'kind': 'DialGroup', 'dials': [f'bb{i}' for i in range(1, 8)], 'targets': list(range(1, 8)),
     'arming': [], 'solved': 'hit17', 'freeze': True, 'effect': [{'set': 'hit17'}], 'restore': True},
    {'view': 'img17', 'name': 'cc', 'kind': 'DialGroup', 'dials': [f'cc{i}' for i in range(1, 7)], 'targets': [7, 9, 8, 3, 2, 4],
     'arming': ['hit17'], 'solved': 'hit18', 'freeze': True, 'effect': [{'play': 'side7', 'from': 2}, {'set': 'hit18'}],
     'restore': True},
    {'view': 'gate', 'name': 'gate1', 'kind': 'ExitClip'},
    {'view': 'img1', 'name': 'lock', 'kind': 'StateMirror', 'rest': 2, 'flag': 'hit12', 'selfJump': False, 'item': 'knife',
     'taken': TAKEN['knife']},
]

# ---------------- icons: two columns of eight HomeSlots in the bar ----------------
SHOWN = ['obj1', 'obj2', 'obj3', 'obj4', 'obj5', 'obj6', 'obj7', 'obj8', 'obj9', 'obj10', 'obj11', 'obj17', 'obj18', 'obj19',
         'obj20', 'obj21']
ICON_SYMBOL = {v: 'icon_' + k for k, v in ICON_OF.items()}
ICON_SYMBOL['obj17'] = 'icon_coins'
ICONS = []
for n in range(1, 22):
    name = f'obj{n}'
    if name in SHOWN:
        i = SHOWN.index(name)
        x, y = 523 + (i % 2) * 38, 9 + (i // 2) * 59
        d = {'name': name, 'symbol': ICON_SYMBOL[name], 'x': x, 'y': y}
    else:
        # The coins' own icons: set up like every icon, never shown (the tray shows the coins).
        d = {'name': name, 'symbol': 'icon_coin', 'x': 523, 'y': 9 + 5 * 59}
    if name == 'obj19':
        d['examine'] = 'img25'
    ICONS.append(d)

room = room_record('g10_', room_controls((468, 8), (236, 432), (8, 8)), ICONS, views, rules, clips, play_y=410)
if __name__ == '__main__':
    root = output_root(__file__)
    write_room(room_folder(root, 'game10'), room)
    write_scripts(root, playthroughs.SCRIPTS)
