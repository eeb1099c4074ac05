# Writes levels/game6/room.json, levels/game6/art/*.svg and the playthrough scripts
# tests/playthroughs/game6*.mks: run `python3 levels/game6/gen/room.py [--out ROOT]`.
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
from roomkit import (SYM, sym, view_maker, dial, part, child, k, hot, without_children, item_symbols, controls, write_room, c,
                     hs, rule, allf, icon_bar, room_controls, counters, room_record)

A.backgrounds(); A.controls(); ITEMS = A.items(); A.targets()

# Unlike the shared keyed(), the frame span is given by position.
def keyed(art, keys, first=None, last=None):
    d = {'art': art, 'keys': keys}
    if first:
        d['from'] = first
    if last:
        d['to'] = last
    return d


def only(art, x, y, first, last=None, **kw):
    d = part(art, x, y, **kw)
    d['from'] = first
    if last:
        d['to'] = last
    return d


# ---------------- items ----------------
ORDER = ['axee', 'hamour', 'knife', 'stick', 'hamm', 'iron1', 'sangu1', 'sangu2', 'sangu3', 'sangu4', 'pootha',
         'ironball2', 'steal', 'gold', 'woodsteal', 'jugee', 'headd', 'firre', 'mball1', 'mball2', 'mball3', 'mball4',
         'cupp', 'pott', 'pott1', 'key', 'gree', 'sward']
ICON_OF = {n: f'obj{i + 1}' for i, n in enumerate(ORDER)}
TAKEN_OF = {n: 'itmtaken' + (str(i) if i else '') for i, n in enumerate(ORDER)}
COUNTER_OF = {**{f'sangu{i}': 'countNum' for i in range(1, 5)}, **{f'mball{i}': 'countNum1' for i in range(1, 5)}}
item_symbols({it: 'g6_item_' + it for it in ITEMS})


def pick(name):
    d = {'name': name, 'icon': ICON_OF[name], 'taken': TAKEN_OF[name]}
    if name == 'hamm':
        d['hides'] = ['obj2']
    if name in COUNTER_OF:
        d['counter'] = COUNTER_OF[name]
    return d


PU = {n: pick(n) for n in ORDER}

# ---------------- controls, hotspots, counters ----------------
controls('g6_')
sym('counter_txt', text={'size': 20, 'color': '#efe2bd', 'align': 'center', 'w': 30, 'h': 28, 'value': '0'})


def hot_art(name, parts, area):
    """A hotspot drawn as the thing it leads to (a thing that goes when its item is taken)."""
    return sym(name, 1, parts, hitArea=area)


# ---------------- the targets ----------------
# cave: the boulder door of hub img1, lifted into the rock; on 17 its hotspot leads into the cave.
sym('cave_door', 17, [
    part('g6_cave_mouth'),
    keyed('g6_boulder', [k(1, x=5, y=48), k(2, x=5, y=48), k(5, x=8, y=40), k(14, x=15, y=-10, scaleX=0.86, scaleY=0.86, alpha=0.6), k(17, x=20, y=-20, scaleX=0.8, scaleY=0.8, alpha=0)]),
], [child('caveclick', hot(110, 140), 20, 56, [17, 17])])

# side1 (img4): the rope-bound log; the axe splits it on the code of the wooden chest.
sym('side1_log', 3, [
    part('g6_block', 0, 150),
    only('g6_log', 10, 92, 1, 2),
    only('g6_axe_big', 150, -10, 2, 2),
    only('g6_log_half', -30, 100, 3, 3, rotation=-8),
    only('g6_log_half', 150, 90, 3, 3, rotation=8),
    only('g6_code_aa', 35, 30, 3, 3),
])


# The dial-lock chests: dials in the window, the door opens on the prize.
dial('dial9', 'g6_dial_face', 9, 'g6_num', 10, 12)
dial('dial12', 'g6_dial_face', 12, 'g6_num', 10, 12)


def dial_lock(name, dials, prize):
    step = 66
    x0 = 150 - len(dials) * step / 2 + 5
    return sym(f'dlock_{name}', 15, [
        part(f'g6_lock_{name}'),
        keyed(f'g6_lockdoor_{name}', [k(1, x=40, y=110), k(2, x=40, y=110), k(15, x=40, y=110, scaleX=0.08)]),
    ], [child(d, 'dial9', round(x0 + i * step), 18) for i, d in enumerate(dials)]
       + [child(prize, 'item_' + prize, 115, 150, [15, 15], 1.5)])


dial_lock('aa', ['aa1', 'aa2', 'aa3'], 'hamour')
dial_lock('bb', ['bb1', 'bb2', 'bb3', 'bb4'], 'ironball2')
dial_lock('cc', ['cc1', 'cc2', 'cc3', 'cc4'], 'steal')


# The hub's picture of a dial-lock chest: shut (1), open on its prize (2); the prize goes when taken.
def lock_copy(name, prize):
    return sym(f'dlock_{name}_copy', 2, [
        part(f'g6_lock_{name}'),
        keyed(f'g6_lockdoor_{name}', [k(1, x=40, y=110), k(2, x=40, y=110, scaleX=0.08, tween=False)]),
    ], [child(prize, 'item_' + prize, 115, 150, [2, 2], 1.5)])


lock_copy('aa', 'hamour')
lock_copy('bb', 'ironball2')
lock_copy('cc', 'steal')


# side3 and side6: the clay jars (same frames; one holds the knife, the other sangu1).
def jar(name, item):
    return sym(name, 15, [
        part('g6_jar', 0, 40),
        # the lid is set down at the jar's foot, inside the niche the hub stands the jar in
        keyed('g6_jar_lid', [k(1, x=20, y=36), k(2, x=20, y=36), k(7, x=30, y=-40, rotation=-10), k(15, x=50, y=180, rotation=0)]),
    ], [child(item, 'item_' + item, 55, 4, [15, 15], 1.3)])


jar('side3_jar', 'knife')
jar('side6_jar', 'sangu1')

# side4 (img7): bamboo; the knife cuts a stalk, which falls as the stick.
sym('side4_bamboo', 22, [
    part('g6_bamboo'),
    keyed('g6_bamboo_cut', [k(1, x=104, y=60), k(8, x=104, y=60), k(14, x=120, y=90, rotation=25), k(21, x=230, y=200, rotation=80, alpha=0.2)], last=21),
    keyed('g6_knife_big', [k(2, x=260, y=120, alpha=0), k(4, x=80, y=110, alpha=1), k(7, x=130, y=100), k(9, x=300, y=80, alpha=0)], 2, 9),
], [child('stick', 'item_stick', 150, 190, [22, 22], 1.4)])

# side5 (img8): the workbench; the stick goes into the hammer head.
sym('side5_bench', 6, [
    part('g6_bench', 0, 120),
    only('g6_head_big', 200, 70, 1, 5),
    keyed('g6_stick_big', [k(2, x=-210, y=83), k(5, x=40, y=83)], 2, 5),
], [child('hamm', 'item_hamm', 110, 10, [6, 6], 2.2)])

# side7 (img11): the flat stone; pushed aside it shows sangu2.
# Pushed back and aside, the stone stays clear of the close-up's inventory bar and, on the hub,
# of the tablet beside it: the hub's copy is the same picture.
for name in ('side7_stone', 'flatstone_copy'):
    sym(name, 2, [
        part('g6_hollow', 20, 40),
        keyed('g6_flatstone', [k(1, x=0, y=20), k(2, x=110, y=-30, tween=False)]),
    ], [child('sangu2', 'item_sangu2', 74, 34, [2, 2], 1.3)])

# side8 (img12): the hollow stump; its moss lid lifts off.
sym('side8_stump', 12, [
    part('g6_stump', 0, 30),
    keyed('g6_moss', [k(1, x=0, y=30), k(2, x=0, y=30), k(6, x=20, y=-40, rotation=-8), k(12, x=170, y=120, rotation=10)]),
], [child('sangu3', 'item_sangu3', 65, 4, [12, 12], 1.3)])

# side9 (img13): the giant clam opens.
# The upper shell lifts on the hinge at its back, so its rim stays close over the flesh.
sym('side9_clam', 10, [
    part('g6_clam_inside', 0, 90),
    part('g6_clam_low', 0, 110),
    keyed('g6_clam_top', [k(1, x=0, y=40), k(2, x=0, y=40), k(10, x=0, y=20, scaleY=0.9)]),
], [child('sangu4', 'item_sangu4', 85, 90, [10, 10], 1.3)])

# side10 (img14): the shell shrine; four shells in its niches raise its door on pootha.
sym('shellmark', 2, [only('g6_item_sangu1', 0, 0, 2, 2, scaleX=1.3, scaleY=1.3)])
sym('side10_shrine', 15, [
    part('g6_shrine'),
    keyed('g6_shrine_door', [k(1, x=110, y=120), k(2, x=110, y=120), k(15, x=110, y=120, scaleY=0.08)]),
], [child('sa1', 'shellmark', 28, 52), child('sa2', 'shellmark', 248, 52), child('sa3', 'shellmark', 28, 192),
    child('sa4', 'shellmark', 248, 192), child('pootha', 'item_pootha', 135, 180, [15, 15], 1.4)])

# side11 (img15): the offering vase; the flower goes in and the code 4 2 6 7 lights up.
sym('side11_vase', 5, [
    keyed('g6_item_pootha', [k(2, x=50, y=-90, scaleX=2.4, scaleY=2.4, alpha=0.3), k(5, x=50, y=-30, scaleX=2.4, scaleY=2.4, alpha=1)], 2),
    part('g6_vase', 0, 50),
    keyed('g6_code_bb', [k(3, x=2, y=135, alpha=0), k(5, x=2, y=135, alpha=1)], 3),
])
without_children('side11_vase', 'vase_copy')


# side13 and side14 (img17, img18): the socket pillars; the ball is hammered home.
def pillar(name, code):
    return sym(name, 23, [
        keyed('g6_glow', [k(12, x=-20, y=40, alpha=0), k(23, x=-20, y=40, alpha=1)], 12),
        part('g6_pillar'),
        keyed('g6_ball_big', [k(2, x=50, y=110), k(3, x=50, y=110), k(22, x=56, y=116, scaleX=0.8, scaleY=0.8)], 2),
        keyed(f'g6_code_{code}', [k(14, x=25, y=210, alpha=0), k(23, x=25, y=210, alpha=1)], 14),
        keyed('g6_hammer_big', [k(3, x=200, y=60, alpha=0), k(5, x=90, y=100, alpha=1), k(8, x=190, y=70), k(11, x=90, y=100),
                                k(14, x=190, y=70), k(17, x=90, y=100), k(22, x=260, y=40, alpha=0)], 3, 22),
    ])


pillar('side13_pillar', 'cc13')
pillar('side14_pillar', 'cc14')

# side16 (img20): the headless statue; frame 2 wears the head.
sym('side16_statue', 2, [part('g6_statue', 0, 60), only('g6_statue_head', 60, 46, 2, 2)])  # the head sits on the neck


# side17 and side18 (img22, img23): chests (same frames; woodsteal in one, jugee in the other).
# A lid turns on the box's back rim (LID_HINGE_Y, the top of the inside): closing in, it narrows
# onto that line; thrown back, its underside rises from it, so it never leaves the box.
LID_HINGE_Y, LID_OPEN_H = 40, 44


def lid_turn(lid, first, turned, last):
    return [keyed(lid, [k(1, x=-5, y=20), k(first, x=-5, y=20),
                        k(turned, x=-5, y=LID_HINGE_Y - 50 * 0.05, scaleY=0.05, tint=[0.6, 0.55, 0.55])], last=turned),
            keyed(lid + '_open', [k(turned + 1, x=-5, y=LID_HINGE_Y - LID_OPEN_H * 0.2, scaleY=0.2),
                                  k(last, x=-5, y=LID_HINGE_Y - LID_OPEN_H, scaleY=1)], turned + 1)]


def chest(name, item):
    return sym(name, 15, [
        part('g6_chest_inside', 5, LID_HINGE_Y),
        part('g6_chest', 0, 60),
        *lid_turn('g6_chest_lid', 2, 8, 15),
    ], [child(item, 'item_' + item, 85, 14, [15, 15], 1.4)])


chest('side17_chest', 'woodsteal')
chest('side18_chest', 'jugee')

# side19 (img24): the cracked rock; chisel (2-4), then hammer (5-19), split it on the head.
sym('side19_rock', 19, [
    keyed('g6_rock_l', [k(1, x=0, y=40), k(12, x=0, y=40), k(19, x=-40, y=50, rotation=-6)]),
    keyed('g6_rock_r', [k(1, x=128, y=40), k(12, x=128, y=40), k(19, x=170, y=50, rotation=6)]),
    keyed('g6_chisel_big', [k(2, x=105, y=-90, alpha=0), k(4, x=105, y=-20, alpha=1), k(12, x=105, y=0), k(15, x=105, y=-40, alpha=0)], 2, 15),
    keyed('g6_hammer_big', [k(5, x=170, y=-90, alpha=0), k(7, x=110, y=-70, alpha=1), k(9, x=170, y=-110), k(11, x=110, y=-70),
                            k(13, x=200, y=-120, alpha=0)], 5, 13),
    keyed('g6_dust', [k(12, x=30, y=20, alpha=0), k(14, x=30, y=0, alpha=1), k(18, x=30, y=-30, alpha=0)], 12, 18),
], [child('headd', 'item_headd', 96, 110, [19, 19], 1.6)])

# side20 (img25): the flint brazier; the hammer strikes sparks and lights the torch.
sym('side20_brazier', 26, [
    keyed('g6_flame', [k(14, x=90, y=60, scaleX=0.2, scaleY=0.2, alpha=0), k(18, x=75, y=20, scaleX=0.5, scaleY=0.5, alpha=1),
                       k(26, x=50, y=-40, scaleX=1, scaleY=1)], 14),
    part('g6_brazier', 0, 80),
    keyed('g6_hammer_big', [k(2, x=200, y=-40, alpha=0), k(4, x=90, y=40, alpha=1), k(7, x=200, y=0), k(10, x=90, y=40),
                            k(14, x=260, y=-40, alpha=0)], 2, 14),
    keyed('g6_sparks', [k(4, x=60, y=60, alpha=1), k(7, x=60, y=40, alpha=0.2), k(10, x=60, y=60, alpha=1), k(16, x=60, y=20, alpha=0)], 4, 16),
], [child('firre', 'item_firre', 150, 20, [26, 26], 1.5)])

# side21 (img27): the urn; its lid pops off on mball2.
sym('side21_urn', 10, [
    part('g6_urn', 0, 30),
    keyed('g6_urn_lid', [k(1, x=30, y=16), k(2, x=30, y=16), k(5, x=40, y=-50, rotation=-20), k(10, x=146, y=184, rotation=6)]),
], [child('mball2', 'item_mball2', 50, 0, [10, 10], 1.3)])

# side22 (img31): the marble board; four marbles in its holes open the drawer on the cup.
for i in range(1, 5):
    sym(f'mark_mball{i}', 2, [only('g6_hole_empty', 0, 0, 1, 1), only(f'g6_marble_mball{i}', 0, 0, 2, 2)])
sym('side22_board', 15, [
    part('g6_mboard'),
    keyed('g6_drawer', [k(1, x=40, y=150), k(2, x=40, y=150), k(15, x=30, y=190, scaleX=1.08, scaleY=1.08)]),
], [child(f'bl{i}', f'mark_mball{i}', 38 + (i - 1) * 67, 53) for i in range(1, 5)]
   + [child('cupp', 'item_cupp', 136, 196, [15, 15], 1.4)])

# side23 (img33): the cauldron: water (2-11), fire (12-14), the cup (15), gold melted (16-29).
sym('side23_cauldron', 29, [
    part('g6_pit', -20, 240),
    part('g6_cauldron', 0, 110),
    keyed('g6_flame', [k(12, x=100, y=262, scaleX=0.2, scaleY=0.2, alpha=0), k(14, x=74, y=214, scaleX=0.6, scaleY=0.6, alpha=1)], 12),
    keyed('g6_water_top', [k(6, x=15, y=122, alpha=0), k(11, x=15, y=118, alpha=1), k(22, x=15, y=118, alpha=1)], 6, 22),
    keyed('g6_molten', [k(20, x=15, y=118, alpha=0), k(26, x=15, y=118, alpha=1)], 20),
    keyed('g6_pour', [k(4, x=162, y=10, alpha=0.2), k(6, x=162, y=10, alpha=1), k(10, x=162, y=10, alpha=1)], 4, 10),
    keyed('g6_jug_big', [k(2, x=260, y=-80, alpha=0), k(4, x=160, y=-70, alpha=1, rotation=-30), k(10, x=160, y=-70, rotation=-30),
                         k(11, x=220, y=-90, alpha=0)], 2, 11),
    keyed('g6_steam', [k(13, x=30, y=20, alpha=0), k(14, x=30, y=10, alpha=0.7)], 13, 28),
    keyed('g6_cup_big', [k(15, x=75, y=70), k(22, x=75, y=70), k(28, x=75, y=80, alpha=0)], 15, 28),
    keyed('g6_coin_big', [k(16, x=220, y=-60), k(20, x=85, y=80), k(22, x=85, y=90, alpha=0)], 16, 22),
], [child('pott1', 'item_pott1', 78, 50, [29, 29], 1.5)])

# side24 (img34): the balance: pott1 weighs its left pan down (2-22), pott levels it and the
# drawer in the base opens on the key (23-40).
sym('side24_scale', 40, [
    part('g6_scale_base', 0, 60),
    part('g6_scale_beam', 20, 94),
    keyed('g6_pan', [k(1, x=0, y=105), k(8, x=0, y=105), k(21, x=0, y=150), k(23, x=0, y=150), k(34, x=0, y=128)]),
    keyed('g6_pan', [k(1, x=200, y=105), k(8, x=200, y=105), k(21, x=200, y=60), k(23, x=200, y=60), k(34, x=200, y=128)]),
    keyed('g6_pot1_big', [k(2, x=10, y=-40, alpha=0), k(8, x=10, y=90, alpha=1), k(21, x=10, y=135), k(23, x=10, y=135), k(34, x=10, y=113)], 2),
    keyed('g6_pot_big', [k(23, x=210, y=-40, alpha=0), k(28, x=210, y=45, alpha=1), k(34, x=210, y=113)], 23),
    keyed('g6_scale_drawer', [k(1, x=90, y=306), k(34, x=90, y=306), k(40, x=80, y=330, scaleX=1.15, scaleY=1.15)]),
], [child('key', 'item_key', 125, 322, [40, 40], 1.2)])

# side25 (img35): the treasure box; the key opens it on the green gem.
sym('side25_box', 6, [
    part('g6_chest_inside', 5, LID_HINGE_Y),
    part('g6_tbox', 0, 60),
    *lid_turn('g6_tbox_lid', 2, 3, 6),
], [child('gree', 'item_gree', 88, 24, [6, 6], 1.3)])

# greehit (img28): the idol; with the gem in its brow its jaw drops on the sword.
sym('greehit_idol', 23, [
    part('g6_idol'),
    keyed('g6_idol_jaw', [k(1, x=70, y=200), k(4, x=70, y=200), k(23, x=70, y=296, scaleY=0.12)]),
], [child('sward', 'item_sward', 112, 222, [23, 23], 1.5)])
sym('gem_glow', 1, [part('g6_gem_glow')])
sym('eyy_glint', 1, [part('g6_eyy')])

# gate1: the sword cuts the vines, the gate opens on the daylight (60 frames).
sym('gate_exit', 60, [
    keyed('g6_daylight', [k(1, alpha=0), k(30, alpha=0), k(55, alpha=1)]),
    keyed('g6_gate_leaf', [k(1, x=0, y=0), k(30, x=0, y=0, scaleX=1), k(55, x=0, y=0, scaleX=0.1)]),
    keyed('g6_gate_leaf', [k(1, x=300, y=0, scaleX=-1), k(30, x=300, y=0, scaleX=-1), k(55, x=300, y=0, scaleX=-0.1)]),
    keyed('g6_vines', [k(1, x=0, y=0, alpha=1), k(12, x=0, y=0, alpha=1), k(26, x=0, y=120, alpha=0)], 1, 26),
    keyed('g6_sword_big', [k(2, x=320, y=40, rotation=20, alpha=0), k(5, x=200, y=60, rotation=10, alpha=1), k(10, x=-40, y=140, rotation=-10),
                           k(14, x=-120, y=160, alpha=0)], 2, 14),
])

# ---------------- views ----------------
BAR = {'art': 'g6_invbar', 'x': A.BAR_X, 'y': 0}
view = view_maker(BAR, sets_first=False)


def flag(f, is_=1):
    return {'flag': f, 'is': is_}


def marks(target, names, flags):
    """A hub copy's slot marks, shown filled by their flags as the target shows them."""
    return [{'if': flag(f), 'then': [{'stop': f'{target}/{m}', 'at': 2}]} for m, f in zip(names, flags)]


def rs(name, of=None):
    d = {'restore': name}
    if of:
        d['of'] = of
    return d


def ia(art, x, y, s=1.0, **kw):
    d = {'art': art, 'x': x, 'y': y}
    if s != 1.0:
        d['scaleX'] = s; d['scaleY'] = s
    d.update(kw)
    return d


# Hub furniture drawn as the hotspot itself, so a thing that is taken goes with its hotspot.
# The stump is the courtyard's own (HUB_STUMP), so it stays when the axe is taken, as in its close-up.
hot_art('h_axe', [part('g6_item_axee', 16, 0, scaleX=1.2, scaleY=1.2)], [0, 0, 70, 70])
HUB_STUMP = (92, 300)
hot_art('h_mball1', [part('g6_marble_mball1', 0, 0, scaleX=0.6, scaleY=0.6)], [-8, -8, 42, 42])
hot_art('h_pott', [part('g6_item_pott', 0, 0, scaleX=1.4, scaleY=1.4)], [0, 0, 48, 48])
hot_art('h_mball3', [part('g6_marble_mball3', 0, 0, scaleX=0.6, scaleY=0.6)], [-8, -8, 42, 42])
# What a close-up changes is drawn by the hub's copy of that target instead (locks, stone,
# shrine, statue, marble board, the iron ball), so the hub follows the room's state; these
# hotspots draw only what never changes.
hot_art('h_shelf', [part('g6_shelf_stone', 0, 30, scaleX=0.6, scaleY=0.8)], [0, 0, 54, 44])
# The tablet across the courtyard keeps its figures to itself until its close-up has been read;
# from then on the hub shows the code the close-up gave.
sym('h_tablet', 2, [only('g6_tablet_far', 0, 0, 1, 1, scaleX=0.2, scaleY=0.2),
                    only('g6_tablet', 0, 0, 2, 2, scaleX=0.2, scaleY=0.2)], hitArea=[0, 0, 60, 40])
sym('iron1_copy', parts=[part('g6_item_iron1', scaleX=0.8, scaleY=0.8)])

views = []
# hub img1: the temple courtyard.
views.append(view('img1', 'hub', 'g6_bg_hub1', [
    c('side3', 'side3_jar', 26, 100, 0.3),
    c('side6', 'side6_jar', 116, 100, 0.3),
    c('side11', 'vase_copy', 330, 98, 0.25),
    c('side9', 'side9_clam', 412, 108, 0.25),
    c('side8', 'side8_stump', 15, 178, 0.36),
    c('side1', 'side1_log', 92, 168, 0.3),
    c('side24', 'side24_scale', 330, 162, 0.2),
    c('greehit', 'greehit_idol', 410, 172, 0.2),
    c('greedam', 'gem_glow', 428, 178, 0.2),
    c('side4', 'side4_bamboo', 0, 252, 0.4),
    c('side13', 'side13_pillar', 172, 262, 0.3),
    c('side14', 'side14_pillar', 232, 262, 0.3),
    c('side20', 'side20_brazier', 292, 262, 0.3),
    c('cave', 'cave_door', 170, 50),
    c('lockaa', 'dlock_aa_copy', 6, 380, 0.2),
    c('lockbb', 'dlock_bb_copy', 74, 396, 0.2),
    c('lockcc', 'dlock_cc_copy', 142, 412, 0.2),
    c('side7', 'flatstone_copy', 276, 404, 0.32),
    c('side10', 'side10_shrine', 368, 276, 0.2),
    c('iron1', 'iron1_copy', 224, 426),
    c('click1', 'h_axe', 92, 280),
    c('click2', hot(70, 62), 92, 168),
    c('click3', hot(60, 56), 6, 380),
    c('click4', hot(56, 66), 22, 100),
    c('click5', hot(80, 104), 0, 252),
    c('click6', hot(60, 56), 74, 396),
    c('click7', hot(56, 66), 112, 100),
    c('click8', hot(64, 36), 276, 404),
    c('click9', hot(66, 66), 13, 176),
    c('click10', hot(60, 52), 410, 106),
    c('click11', hot(64, 70), 368, 268),
    c('click12', hot(50, 70), 328, 94),
    c('click13', hot(60, 56), 142, 412),
    c('click14', hot(50, 96), 172, 262),
    c('click15', hot(50, 96), 232, 262),
    c('click16', 'h_shelf', 212, 420),
    c('click18', 'h_tablet', 358, 420),
    c('click22', hot(66, 80), 292, 270),
    c('click23', 'h_mball1', 446, 330),
    c('click25', hot(62, 70), 410, 172),
    c('click29', 'h_pott', 432, 410),
    c('click31', hot(62, 72), 330, 170),
], [hs('click1', 'img3', 'itmtaken'), hs('click2', 'img4'), hs('click3', 'img5'), hs('click4', 'img6'), hs('click5', 'img7'),
    hs('click6', 'img9'), hs('click7', 'img10'), hs('click8', 'img11'), hs('click9', 'img12'), hs('click10', 'img13'),
    hs('click11', 'img14'), hs('click12', 'img15'), hs('click13', 'img16'), hs('click14', 'img17'), hs('click15', 'img18'),
    hs('click16', 'img19'), hs('click18', 'img21'), hs('click22', 'img25'), hs('click23', 'img26', 'itmtaken18'),
    hs('click25', 'img28'), hs('click29', 'img32', 'itmtaken23'), hs('click31', 'img34')],
    restore=[
        {'hide': 'greedam'},
        rs('cave'),
        rs('side1', 'img4'), rs('side3', 'img6'), rs('side4', 'img7'), rs('side6', 'img10'), rs('side8', 'img12'),
        rs('side9', 'img13'), rs('side11', 'img15'), rs('side13', 'img17'), rs('side14', 'img18'), rs('side20', 'img25'),
        rs('greehit', 'img28'), {'if': flag('hit44'), 'then': [{'show': 'greedam'}]},
        rs('side24', 'img34'),
        rs('lockaa'), rs('lockbb'), rs('lockcc'), rs('side7', 'img11'),
        *marks('side10', ['sa1', 'sa2', 'sa3', 'sa4'], ['hit12', 'hit13', 'hit14', 'hit15']), rs('side10', 'img14'),
        {'if': flag('itmtaken5'), 'then': [{'hide': 'iron1'}]},
        {'if': flag('hit25'), 'then': [{'stop': 'click18', 'at': 2}]},
    ], extra_art=[ia('g6_stump_small', *HUB_STUMP)]))
# hub img2: the cave.
views.append(view('img2', 'hub', 'g6_bg_hub2', [
    c('eyy', 'eyy_glint', 410, 48),
    c('side17', 'side17_chest', 40, 78, 0.3),
    c('side18', 'side18_chest', 368, 88, 0.3),
    c('side21', 'side21_urn', 222, 140, 0.3),
    c('side19', 'side19_rock', 150, 260, 0.35),
    c('side23', 'side23_cauldron', 380, 330, 0.35),
    c('side25', 'side25_box', 20, 380, 0.3),
    c('gold', 'item_gold', 86, 300, 0.8),
    c('side16', 'side16_statue', 20, 182, 0.3),
    c('side22', 'side22_board', 290, 290, 0.22),
    c('click17', hot(60, 96), 20, 200),
    c('click19', hot(70, 56), 38, 76),
    c('click20', hot(70, 56), 366, 86),
    c('click21', hot(96, 74), 148, 262),
    c('click24', hot(50, 66), 220, 140),
    c('click26', 'h_mball3', 320, 440),
    c('click27', hot(64, 44), 408, 46),
    c('click28', hot(70, 53), 290, 290),
    c('click30', hot(84, 96), 378, 334),
    c('click32', hot(70, 58), 18, 384),
], [hs('click17', 'img20'), hs('click19', 'img22'), hs('click20', 'img23'), hs('click21', 'img24'), hs('click24', 'img27'),
    hs('click26', 'img29', 'itmtaken20'), hs('click27', 'img30'), hs('click28', 'img31'), hs('click30', 'img33'),
    hs('click32', 'img35')],
    restore=[
        {'hide': 'gold'},
        {'if': flag('itmtaken21'), 'then': [{'hide': 'eyy'}]},
        {'if': {'all': [flag('itmtaken13', 0), flag('hit32')]}, 'then': [{'show': 'gold'}]},
        rs('side17', 'img22'), rs('side18', 'img23'), rs('side19', 'img24'), rs('side21', 'img27'), rs('side23', 'img33'),
        rs('side25', 'img35'),
        rs('side16', 'img20'), *marks('side22', ['bl1', 'bl2', 'bl3', 'bl4'], ['hit33', 'hit34', 'hit35', 'hit36']), rs('side22', 'img31'),
    ], extra_art=[ia('g6_eye_hollow', 410, 48)]))
# gate
views.append(view('gate', 'gate', 'g6_bg_gate', [c('gate1', 'gate_exit', 95, 160)]))
# close-ups img3 .. img35
views.append(view('img3', 'closeup', 'g6_bg_jungle', [c('axee', 'item_axee', 200, 250, 2.0)], pickUps=[PU['axee']],
                  extra_art=[ia('g6_stump_small', 160, 300, 2.4)]))
views.append(view('img4', 'closeup', 'g6_bg_stone', [c('side1', 'side1_log', 130, 140)], restore=[rs('side1')]))
views.append(view('img5', 'closeup', 'g6_bg_stone', [c('lockaa', 'dlock_aa', 95, 110)]))
views.append(view('img6', 'closeup', 'g6_bg_stone', [c('side3', 'side3_jar', 165, 150)]))
views.append(view('img7', 'closeup', 'g6_bg_jungle', [c('side4', 'side4_bamboo', 140, 50)], restore=[rs('side4')]))
views.append(view('img8', 'closeup', 'g6_bg_stone', [c('side5', 'side5_bench', 85, 180)], restore=[rs('side5')]))
views.append(view('img9', 'closeup', 'g6_bg_stone', [c('lockbb', 'dlock_bb', 95, 110)]))
views.append(view('img10', 'closeup', 'g6_bg_stone', [c('side6', 'side6_jar', 165, 150)]))
views.append(view('img11', 'closeup', 'g6_bg_jungle', [c('side7', 'side7_stone', 140, 300)]))
views.append(view('img12', 'closeup', 'g6_bg_jungle', [c('side8', 'side8_stump', 155, 180)]))
views.append(view('img13', 'closeup', 'g6_bg_stone', [c('side9', 'side9_clam', 135, 190)]))
views.append(view('img14', 'closeup', 'g6_bg_stone', [c('side10', 'side10_shrine', 85, 90)]))
views.append(view('img15', 'closeup', 'g6_bg_stone', [c('side11', 'side11_vase', 155, 90)], restore=[rs('side11')]))
views.append(view('img16', 'closeup', 'g6_bg_stone', [c('lockcc', 'dlock_cc', 95, 110)]))
views.append(view('img17', 'closeup', 'g6_bg_stone', [c('side13', 'side13_pillar', 165, 80)], restore=[rs('side13')]))
views.append(view('img18', 'closeup', 'g6_bg_stone', [c('side14', 'side14_pillar', 165, 80)], restore=[rs('side14')]))
views.append(view('img19', 'closeup', 'g6_bg_stone', [c('iron1', 'item_iron1', 210, 226, 1.4)], pickUps=[PU['iron1']],
                  extra_art=[ia('g6_shelf_stone', 170, 296, 1.8)]))
views.append(view('img20', 'closeup', 'g6_bg_cave', [c('side16', 'side16_statue', 145, 70), c('gold', 'item_gold', 320, 330, 1.2)],
                  pickUps=[PU['gold']],
                  restore=[{'hide': 'gold'}, {'if': {'all': [flag('itmtaken13', 0), flag('hit32')]}, 'then': [{'show': 'gold'}]}]))
views.append(view('img21', 'clue', 'g6_bg_stone', sets='hit25', extra_art=[ia('g6_tablet', 95, 130)]))
views.append(view('img22', 'closeup', 'g6_bg_cave', [c('side17', 'side17_chest', 135, 220)]))
views.append(view('img23', 'closeup', 'g6_bg_cave', [c('side18', 'side18_chest', 135, 240), c('dd1', 'dial12', 170, 80),
                                                      c('dd2', 'dial12', 262, 80)],
                  restore=[rs('side18')], extra_art=[ia('g6_shelf_stone', 150, 150, 2.2)]))
views.append(view('img24', 'closeup', 'g6_bg_cave', [c('side19', 'side19_rock', 115, 150)], restore=[rs('side19')]))
views.append(view('img25', 'closeup', 'g6_bg_stone', [c('side20', 'side20_brazier', 135, 160)], restore=[rs('side20')]))
views.append(view('img26', 'closeup', 'g6_bg_jungle', [c('mball1', 'item_mball1', 220, 340, 1.4)], pickUps=[PU['mball1']]))
views.append(view('img27', 'closeup', 'g6_bg_cave', [c('side21', 'side21_urn', 170, 120)]))
views.append(view('img28', 'closeup', 'g6_bg_stone', [c('greehit', 'greehit_idol', 95, 60), c('greedam', 'gem_glow', 185, 90)],
                  restore=[{'hide': 'greedam'}, {'if': flag('hit44'), 'then': [{'show': 'greedam'}, rs('greehit')]}]))
views.append(view('img29', 'closeup', 'g6_bg_cave', [c('mball3', 'item_mball3', 220, 340, 1.4)], pickUps=[PU['mball3']]))
views.append(view('img30', 'closeup', 'g6_bg_cave', [c('mball4', 'item_mball4', 209, 154, 1.4)], pickUps=[PU['mball4']],
                  extra_art=[ia('g6_eye_hollow', 125, 110, 4)]))
views.append(view('img31', 'closeup', 'g6_bg_cave', [c('side22', 'side22_board', 85, 120)]))
views.append(view('img32', 'closeup', 'g6_bg_stone', [c('pott', 'item_pott', 215, 300, 1.6)], pickUps=[PU['pott']]))
views.append(view('img33', 'closeup', 'g6_bg_cave', [c('side23', 'side23_cauldron', 130, 130)], restore=[rs('side23')]))
views.append(view('img34', 'closeup', 'g6_bg_stone', [c('side24', 'side24_scale', 95, 60)], restore=[rs('side24')]))
views.append(view('img35', 'closeup', 'g6_bg_cave', [c('side25', 'side25_box', 135, 200)], restore=[rs('side25')]))


# ---------------- drop rules (mless order) ----------------
def plain(view, icon, target, fl, frame=2):
    return rule(view, icon, target, [{'play': target, 'from': frame}, {'hide': icon}, {'set': fl}])


HAMM_FLAGS = ['hit20', 'hit22', 'hit29', 'hit30']
HAMM_HIDE = {'if': allf(*HAMM_FLAGS), 'then': [{'hide': 'obj5'}]}


def hamm_use(view, target, fl, frame, when=None, chain=None):
    return rule(view, 'obj5', target, [{'if': flag(fl, 0), 'then': [{'play': target, 'from': frame}, {'set': fl}]}, HAMM_HIDE],
                when=when, chain=chain)


def slot(view, target, icon, mark, fl, slot_flags, solved, counter, text):
    return rule(view, icon, target, [
        {'stop': f'{target}/{mark}', 'at': 2}, {'count': counter, 'by': -1}, {'hide': icon}, {'set': fl},
        {'if': allf(*slot_flags), 'then': [{'play': target, 'from': 2}, {'set': solved}]},
        {'if': flag(counter, 0), 'then': [{'hide': text}]}], chain=target)


def twin(view, target, fl):
    return rule(view, ['obj6', 'obj12'], target,
                [{'if': flag(fl, 0), 'then': [{'stop': target, 'at': 2}, {'hide': '$dropped'}, {'set': fl}]}], chain=target)


SA = ['hit12', 'hit13', 'hit14', 'hit15']
BL = ['hit33', 'hit34', 'hit35', 'hit36']
rules = [
    plain('img4', 'obj1', 'side1', 'hit2'),
    plain('img7', 'obj3', 'side4', 'hit5'),
    plain('img8', 'obj4', 'side5', 'hit6'),
    *[slot('img14', 'side10', f'obj{7 + i}', f'sa{i + 1}', SA[i], SA, 'hit16', 'countNum', 'txt') for i in range(4)],
    plain('img15', 'obj11', 'side11', 'hit17'),
    twin('img17', 'side13', 'hit19'),
    hamm_use('img17', 'side13', 'hit20', 3, when=flag('hit19'), chain='side13'),
    twin('img18', 'side14', 'hit21'),
    hamm_use('img18', 'side14', 'hit22', 3, when=flag('hit21'), chain='side14'),
    plain('img1', 'obj13', 'cave', 'hit24'),
    {**plain('img24', 'obj15', 'side19', 'hit28'), 'chain': 'side19'},
    hamm_use('img24', 'side19', 'hit29', 5, when=flag('hit28'), chain='side19'),
    hamm_use('img25', 'side20', 'hit30', 2),
    rule('img20', 'obj17', 'side16', [{'stop': 'side16', 'at': 2}, {'show': 'gold'}, {'hide': 'obj17'}, {'set': 'hit32'}]),
    *[slot('img31', 'side22', f'obj{19 + i}', f'bl{i + 1}', BL[i], BL, 'hit37', 'countNum1', 'txt1') for i in range(4)],
    {**plain('img33', 'obj16', 'side23', 'hit38'), 'chain': 'side23'},
    rule('img33', 'obj18', 'side23', [{'if': flag('hit38'), 'then': [{'play': 'side23', 'from': 12}, {'hide': 'obj18'}, {'set': 'hit39'}]}],
         chain='side23'),
    rule('img33', 'obj23', 'side23', [{'if': flag('hit39'), 'then': [{'stop': 'side23', 'at': 15}, {'hide': 'obj23'}, {'set': 'hit40'}]}],
         chain='side23'),
    rule('img33', 'obj14', 'side23', [{'play': 'side23', 'from': 16}, {'hide': 'obj14'}, {'set': 'hit41'}], when=flag('hit40'),
         chain='side23'),
    {**plain('img34', 'obj25', 'side24', 'hit42'), 'chain': 'side24'},
    rule('img34', 'obj24', 'side24', [{'play': 'side24', 'from': 23}, {'hide': 'obj24'}, {'set': 'hit45'}], when=flag('hit42'),
         chain='side24'),
    plain('img35', 'obj26', 'side25', 'hit43'),
    rule('img28', 'obj27', 'greehit', [{'show': 'greedam'}, {'play': 'greehit', 'from': 2}, {'hide': 'obj27'}, {'set': 'hit44'}]),
    rule('gate', 'obj28', 'gate1', [{'play': 'gate1', 'from': 2}, {'hide': 'obj28'}]),
]


# ---------------- clip instances ----------------
def reveal(view, name, last, fl, pu=None, lock=True):
    d = {'view': view, 'name': name, 'kind': 'RevealClip', 'last': last, 'lock': lock, 'flag': fl}
    if pu:
        d['pickUp'] = PU[pu]
    return d


def click_reveal(view, name, guard, last, pu, lock=True, move='play'):
    d = {'view': view, 'name': name, 'kind': 'ClickTarget', 'as': 'RevealClip', 'guard': guard, 'move': move,
         'last': last, 'lock': lock, 'pickUp': PU[pu]}
    return d


def staged(view, name, rests, restore, locks=None, pu=None):
    d = {'view': view, 'name': name, 'kind': 'StagedTarget', 'rests': rests,
         'restore': [{'flag': f, 'frame': fr} for f, fr in restore]}
    if locks:
        d['locks'] = [{'from': a, 'to': b} for a, b in locks]
    if pu:
        d['pickUp'] = PU[pu]
    return d


def slots(view, name, marks, flags, solved, pu):
    return {'view': view, 'name': name, 'kind': 'SlotTarget',
            'slots': [{'name': m, 'flag': f, 'shows': 'frame'} for m, f in zip(marks, flags)],
            'solved': solved, 'rest': 15, 'lock': True, 'selfJump': True, 'pickUp': PU[pu]}


def lock(view, name, dials, targets, arming, solved, pu):
    return {'view': view, 'name': name, 'kind': 'DialLockClip', 'dials': dials, 'targets': targets, 'arming': arming,
            'solved': solved, 'freeze': False, 'notYetSolved': False, 'restoreDials': False, 'lock': True,
            'prize': PU[pu]}


clips = [
    {'view': 'img1', 'name': 'cave', 'kind': 'DoorClip', 'last': 17, 'lock': True, 'flag': 'hit24',
     'hotspot': {'name': 'caveclick', 'to': 'img2'}},
    staged('img4', 'side1', [1, 3], [('hit2', 3)]),
    lock('img5', 'lockaa', ['aa1', 'aa2', 'aa3'], [2, 4, 5], ['hit2'], 'hit3', 'hamour'),
    click_reveal('img6', 'side3', 'hit4', 15, 'knife'),
    reveal('img7', 'side4', 22, 'hit5', 'stick'),
    reveal('img8', 'side5', 6, 'hit6', 'hamm', lock=False),
    lock('img9', 'lockbb', ['bb1', 'bb2', 'bb3', 'bb4'], [4, 2, 6, 7], ['hit17'], 'hit18', 'ironball2'),
    click_reveal('img10', 'side6', 'hit8', 15, 'sangu1'),
    click_reveal('img11', 'side7', 'hit9', 2, 'sangu2', lock=False, move='stop'),
    click_reveal('img12', 'side8', 'hit10', 12, 'sangu3'),
    click_reveal('img13', 'side9', 'hit11', 10, 'sangu4'),
    slots('img14', 'side10', ['sa1', 'sa2', 'sa3', 'sa4'], SA, 'hit16', 'pootha'),
    staged('img15', 'side11', [1, 5], [('hit17', 5)]),
    lock('img16', 'lockcc', ['cc1', 'cc2', 'cc3', 'cc4'], [2, 3, 5, 6], ['hit20', 'hit22'], 'hit23', 'steal'),
    staged('img17', 'side13', [1, 2, 23], [('hit19', 2), ('hit20', 23)], [(3, 23)]),
    staged('img18', 'side14', [1, 2, 23], [('hit21', 2), ('hit22', 23)], [(3, 23)]),
    {'view': 'img20', 'name': 'side16', 'kind': 'MarkClip', 'states': [{'flag': 'hit32', 'frame': 2}], 'self': True},
    click_reveal('img22', 'side17', 'hit26', 15, 'woodsteal'),
    {'view': 'img23', 'name': 'dd', 'kind': 'DialGroup', 'dials': ['dd1', 'dd2'], 'targets': [10, 8], 'arming': ['hit25'],
     'solved': 'hit27', 'freeze': False, 'effect': [{'play': 'side18', 'from': 2}, {'set': 'hit27'}], 'restore': False},
    reveal('img23', 'side18', 15, 'hit27', 'jugee'),
    staged('img24', 'side19', [1, 4, 19], [('hit28', 4), ('hit29', 19)], [(5, 19)], 'headd'),
    reveal('img25', 'side20', 26, 'hit30', 'firre'),
    click_reveal('img27', 'side21', 'hit31', 10, 'mball2'),
    reveal('img28', 'greehit', 23, 'hit44', 'sward'),
    slots('img31', 'side22', ['bl1', 'bl2', 'bl3', 'bl4'], BL, 'hit37', 'cupp'),
    staged('img33', 'side23', [1, 11, 14, 15, 29], [('hit38', 11), ('hit39', 14), ('hit40', 15), ('hit41', 29)], [(16, 29)], 'pott1'),
    staged('img34', 'side24', [1, 22, 40], [('hit42', 22), ('hit45', 40)], [(2, 21), (23, 40)], 'key'),
    reveal('img35', 'side25', 6, 'hit43', 'gree', lock=False),
    {'view': 'gate', 'name': 'gate1', 'kind': 'ExitClip'},
    *[{'view': 'img1', 'name': f'lock{n}', 'kind': 'StateMirror', 'rest': 2, 'flag': solved, 'selfJump': False,
       'item': prize, 'taken': TAKEN_OF[prize]}
      for n, solved, prize in [('aa', 'hit3', 'hamour'), ('bb', 'hit18', 'ironball2'), ('cc', 'hit23', 'steal')]],
]

ICONS = icon_bar(ORDER, ICON_OF, A.BAR_X + 4, 6, 36, 44, columns=3, examine={'hamour': 'img8'})

room = room_record('g6_', room_controls((440, 6), (221, 436), (6, 6)), ICONS, views, rules, clips, play_y=410,
                   counters=counters((A.BAR_X + 24, 448), (A.BAR_X + 76, 448)))
if __name__ == '__main__':
    root = output_root(__file__)
    write_room(room_folder(root, 'game6'), room)
    write_scripts(root, playthroughs.SCRIPTS)
