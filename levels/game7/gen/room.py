# Writes levels/game7/room.json, levels/game7/art/*.svg and the playthrough scripts
# tests/playthroughs/game7*.mks: run `python3 levels/game7/gen/room.py [--out ROOT]`.
# The room is kept here as a program because its art and its symbols share positions and frame
# counts; edit this file, run it, and look at the result with roomshot.
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', 'tools', 'levelgen'))
import art as A
import playthroughs
from roomfiles import output_root, room_folder, write_scripts
from roomkit import (SYM, sym, view_maker, dial_row, dial, part, keyed, child, k, span, hot, item_symbols, controls, write_room, c, hs,
                     rule, allf, reveal, icon_bar, room_controls, counters, room_record)

A.backgrounds(); A.controls(); ITEMS = A.items(); A.targets()

# ---------------- items ----------------
# Icon objK goes with TakenFlag itmtaken(K-1); the pick-ups carry the items' names.
ORDER = ['axee', 'axee1', 'star1', 'cloth', 'star2', 'skele2', 'egg1', 'egg2', 'hkey1', 'hkey2', 'keyy', 'wroom',
         'wroom1', 'ironn', 'paper1', 'paper2', 'hamourr', 'coin1', 'sannd', 'coin2', 'coin3', 'aani1', 'aani2',
         'aani3', 'aani4', 'aani5', 'key22', 'swardd']
ICON_OF = {n: f'obj{i + 1}' for i, n in enumerate(ORDER)}
COUNTED = {'coin1': 'countNum', 'coin2': 'countNum', 'coin3': 'countNum',
           'aani1': 'countNum1', 'aani2': 'countNum1', 'aani3': 'countNum1', 'aani5': 'countNum1'}
item_symbols({it: 'g7_item_' + it for it in ITEMS})


def PU(name):
    i = ORDER.index(name)
    d = {'name': name, 'icon': ICON_OF[name], 'taken': 'itmtaken' + (str(i) if i else '')}
    if name == 'keyy':
        d['hides'] = ['obj9']
    if name in COUNTED:
        d['counter'] = COUNTED[name]
    return d


def icon(name):
    return ICON_OF[name]


# ---------------- controls, hotspots ----------------
controls('g7_')
sym('counter_txt', text={'size': 20, 'color': '#f0d080', 'align': 'center', 'w': 34, 'h': 26, 'value': '0'})


def item_spot(name, s=1.5):
    # An item lying in a hub: the hotspot that leads to its close-up is the item's own picture.
    n = f'spot_{name}'
    sym(n, parts=[part('g7_item_' + name, scaleX=s, scaleY=s)], hitArea=[-4, -4, int(34 * s) + 8, int(34 * s) + 8])
    return n


# ---------------- the targets ----------------
# door: the armoury's oak door; frame 20 holds the hotspot to hub B.
sym('door_sym', 20, [
    part('g7_door_frame'),
    keyed('g7_door_leaf', [k(1, x=8, y=8, scaleX=1), k(2, x=8, y=8, scaleX=1), k(20, x=8, y=8, scaleX=0.12)]),
], [child('doorclick', hot(84, 200), 20, 10, [20, 20])])

# firehit: the hearth; the torch lights the fire, and the fire the code on its back.
sym('firehit_sym', 12, [
    part('g7_hearth'),
    keyed('g7_hearth_code', [k(1, x=55, y=50, alpha=0), k(2, alpha=0), k(12, alpha=1)]),
    keyed('g7_flame', [k(1, x=90, y=170, scaleX=0.2, scaleY=0.2, alpha=0), k(2, alpha=1), k(12, x=85, y=118, scaleX=0.75, scaleY=0.6)],
          **{'from': 2}),
])

# side1: the nailed crate; the hatchet splits its board and shows the aa code.
sym('side1_sym', 12, [
    part('g7_crate'),
    part('g7_crate_inside', 14, 13),
    keyed('g7_crate_board', [k(1, x=12, y=11), k(2, x=12, y=11), k(5, x=20, y=20, rotation=8), k(12, x=60, y=180, rotation=70, alpha=0)]),
])

# side2: the dusty painting, wiped by the cloth; the bb code shows in its sky.
sym('side2_sym', 17, [
    part('g7_painting'),
    keyed('g7_dust', [k(1, x=16, y=16, alpha=1), k(2, alpha=1), k(16, alpha=0)], to=16),
    keyed('g7_cloth_wipe', [k(2, x=20, y=30), k(5, x=200, y=60), k(8, x=30, y=100), k(11, x=200, y=130), k(14, x=60, y=150),
                            k(16, x=260, y=170, alpha=0)], **span(2, 16)),
])

# side3: the cabinet under the bb dials; its drawer slides out on the silver star.
sym('side3_sym', 15, [
    part('g7_cabinet'),
    keyed('g7_drawer_open', [k(1, x=14, y=132, scaleY=0.05), k(2, scaleY=0.05), k(15, x=14, y=118, scaleY=1)]),
    keyed('g7_drawer', [k(1, x=14, y=70), k(2, x=14, y=70), k(15, x=14, y=150)]),
], [child('star2', 'item_star2', 96, 154, [15, 15])])

# side4: the star plaque; slots st1 and st2 show their star at their frame 2; both slide the
# plaque down on the hollow that holds the bone.
sym('slot_star1', 2, [part('g7_socket'), {'art': 'g7_socket_star1', 'from': 2, 'to': 2}])
sym('slot_star2', 2, [part('g7_socket'), {'art': 'g7_socket_star2', 'from': 2, 'to': 2}])
sym('side4_sym', 15, [
    part('g7_hollow'),
    keyed('g7_plaque', [k(1, x=0, y=0), k(2, x=0, y=0), k(15, x=0, y=150, alpha=0.0)]),
], [child('st1', 'slot_star1', 44, 48, [1, 1]), child('st2', 'slot_star2', 152, 48, [1, 1]),
    child('skele2', 'item_skele2', 104, 56, [15, 15])])

# side5, side6: barrels; a blow breaks the lid, an egg lies inside.
def barrel(name, item):
    sym(name, 15, [
        part('g7_barrel', 0, 20),
        part('g7_barrel_hole', 15, 14),
        keyed('g7_barrel_top', [k(1, x=15, y=12), k(3, x=15, y=12), k(8, x=60, y=-40, rotation=30), k(15, x=220, y=200, rotation=90, alpha=0)]),
        keyed('g7_splinters', [k(1, x=10, y=-30, alpha=0), k(3, alpha=0), k(6, alpha=1), k(15, x=10, y=-10, alpha=0)], **span(3, 15)),
    ], [child(item, 'item_' + item, 74, -14, [15, 15])])


barrel('side5_sym', 'egg1')
barrel('side6_sym', 'egg2')


# side7, side8: stone birds; the egg in the nest opens the beak and the key half drops.
def bird(name, item):
    sym(name, 15, [
        part('g7_birdstatue'),
        keyed('g7_nest_egg', [k(1, x=50, y=95, alpha=0), k(2, alpha=1), k(15, alpha=1)], **{'from': 2}),
        keyed('g7_beak', [k(1, x=128, y=30), k(2, x=128, y=30), k(8, x=128, y=30, rotation=25), k(15, x=128, y=30, rotation=25)]),
    ], [child(item, 'item_' + item, 100, 190, [15, 15])])


bird('side7_sym', 'hkey1')
bird('side8_sym', 'hkey2')

# side9: the key halves join on the tray.
sym('side9_sym', 3, [
    part('g7_keytray'),
    {'art': 'g7_bighalf1', 'x': 40, 'y': 40, 'from': 1, 'to': 2},
    keyed('g7_bighalf2', [k(2, x=200, y=40), k(3, x=150, y=40)], **span(2, 2)),
], [child('keyy', 'item_keyy', 40, 20, [3, 3], scaleX=2.6, scaleY=2.6)])

# side10: the chest under the cc dials; its lid lifts on the straw.
sym('side10_sym', 22, [
    part('g7_chest_in', 10, 0),
    part('g7_chest', 0, 20),
    # the lid swings up about the back rim (y 0): its top narrows onto the hinge, then its inside
    # rises from it, so the lid stands on the chest at every frame
    keyed('g7_chest_lid', [k(1, x=-5, y=-20), k(2, x=-5, y=-20), k(12, x=-5, y=-2, scaleY=0.05)], to=12),
    keyed('g7_chest_lid_open', [k(12, x=-5, y=1.7, scaleY=0.05), k(22, x=-5, y=-42, scaleY=1)], **{'from': 12}),
], [child('wroom', 'item_wroom', 104, -26, [22, 22])])

# side11: the oil jar; the straw dipped in it rises as a lit torch.
sym('side11_sym', 5, [
    part('g7_jar'),
    keyed('g7_straw_dip', [k(1, x=60, y=-120, alpha=0), k(2, x=60, y=-120, alpha=1), k(4, x=60, y=-40), k(5, alpha=0)], **span(2, 4)),
], [child('wroom1', 'item_wroom1', 50, -70, [5, 5], scaleX=1.2, scaleY=1.2)])

# side13: the balance; the iron weight tips it and the cover falls from the ee code.
sym('side13_sym', 5, [
    part('g7_ee_code', 40, 0),
    keyed('g7_code_cover', [k(1, x=35, y=-5), k(2, x=35, y=-5), k(5, x=35, y=300, alpha=0)]),
    part('g7_scale_post', 90, 110),
    keyed('g7_scale_beam', [k(1, x=110, y=140), k(2, x=110, y=140), k(5, x=110, y=150, rotation=8)]),
    keyed('g7_weight_small', [k(2, x=120, y=170), k(5, x=118, y=168)], **span(2, 5)),
])

# side14: the wall safe under the eight ee dials; it opens on paper1.
sym('side14_sym', 15, [
    part('g7_safe'),
    keyed('g7_safe_door', [k(1, x=20, y=20, scaleX=1), k(2, x=20, y=20, scaleX=1), k(15, x=20, y=20, scaleX=0.1)]),
], [child('paper1', 'item_paper1', 120, 60, [15, 15], scaleX=1.4, scaleY=1.4)])

# side15, side16: the papers seen close; a tap opens each on half the ff code.
sym('side15_sym', 2, [{'art': 'g7_scroll_rolled', 'x': 10, 'y': 90, 'from': 1, 'to': 1}, {'art': 'g7_scroll_open', 'from': 2, 'to': 2}],
    hitArea=[0, 0, 320, 260])
sym('side16_sym', 2, [{'art': 'g7_letter_folded', 'x': 60, 'y': 60, 'from': 1, 'to': 1}, {'art': 'g7_letter_open', 'from': 2, 'to': 2}],
    hitArea=[0, 0, 320, 260])

# side18: the clay money pot; the hammer breaks it on coin1.
sym('side18_sym', 17, [
    part('g7_stand', -30, 170),
    keyed('g7_hammer_big', [k(2, x=220, y=-80, rotation=-30), k(6, x=110, y=10, rotation=10), k(9, x=200, y=-60, alpha=0)], **span(2, 9)),
    keyed('g7_pot', [k(1, x=0, y=0), k(6, x=0, y=0), k(9, x=0, y=40, scaleY=0.6, alpha=0.3), k(12, alpha=0)], to=11),
    keyed('g7_shard', [k(6, x=40, y=100), k(17, x=-40, y=150, rotation=-40)], **{'from': 6}),
    keyed('g7_shard', [k(6, x=90, y=100), k(17, x=170, y=140, rotation=60)], **{'from': 6}),
], [child('coin1', 'item_coin1', 64, 110, [17, 17])])

# side19: the sand clock; the sand runs down, its weight opens the drawer on two coins.
sym('side19_sym', 21, [
    part('g7_coinbox', 0, 280),
    keyed('g7_coindrawer', [k(1, x=20, y=287), k(14, x=20, y=287), k(21, x=20, y=316)]),
    part('g7_hourglass_frame'),
    keyed('g7_sand_top', [k(1, x=45, y=22, alpha=0), k(2, x=45, y=22, alpha=1, scaleY=1), k(14, x=45, y=120, scaleY=0.05)], **span(2, 14)),
    keyed('g7_sand_bottom', [k(1, x=45, y=250, scaleY=0.02, alpha=0), k(2, alpha=1), k(14, x=45, y=160, scaleY=1), k(21, x=45, y=160)],
          **{'from': 2}),
], [child('coin2', 'item_coin2', 40, 300, [21, 21]), child('coin3', 'item_coin3', 110, 300, [21, 21])])


# side20, side21, side22: the big coins, turned over by a tap on one digit of the gg code.
def bigcoin(name, n):
    sym(name, 4, [
        keyed('g7_bigcoin_back', [k(1, x=0, scaleX=1), k(2, x=30, scaleX=0.5), k(3, x=60, scaleX=0.01)], to=2),
        keyed(f'g7_bigcoin_{n}', [k(3, x=30, scaleX=0.5), k(4, x=0, scaleX=1)], **{'from': 3}),
    ], hitArea=[0, 0, 120, 120])


bigcoin('side20_sym', 6)
bigcoin('side21_sym', 7)
bigcoin('side22_sym', 4)

# side24: the small box, tapped open on the bird.
sym('side24_sym', 2, [
    part('g7_smallbox_in', 0, 30),
    part('g7_smallbox', 0, 40),
    {'art': 'g7_smallbox_lid', 'x': -5, 'y': 16, 'from': 1, 'to': 1},
    {'art': 'g7_smallbox_lid_open', 'x': -5, 'y': -1, 'from': 2, 'to': 2},  # raised, standing on the back rim
], [child('aani3', 'item_aani3', 60, 20, [2, 2])], hitArea=[-5, 0, 190, 140])

# side25: the horse's pedestal; the wheel turns and the drawer gives the snail.
sym('side25_sym', 20, [
    part('g7_pedestal'),
    keyed('g7_wheel', [k(1, x=70, y=70), k(2, x=70, y=70, rotation=0), k(20, x=70, y=70, rotation=0)]),
    keyed('g7_item_aani4', [k(2, x=78, y=-40, scaleX=2, scaleY=2, alpha=0.3), k(6, y=-32, alpha=1), k(20, y=-32)], **{'from': 2}),
    keyed('g7_ped_drawer', [k(1, x=50, y=160), k(12, x=50, y=160), k(20, x=50, y=200)]),
], [child('aani5', 'item_aani5', 84, 196, [20, 20])])
# the wheel turns about its centre: spin it with keys that move it round its middle
SYM['side25_sym']['parts'][1]['keys'] = [k(f, x=round(110 - 40 * math.sqrt(2) * math.cos(math.radians(45 + a)), 1),
                                            y=round(110 - 40 * math.sqrt(2) * math.sin(math.radians(45 + a)), 1), rotation=a)
                                          for f, a in ((1, 0), (2, 0), (8, 120), (14, 240), (20, 360))]

# side26: the glass case on the figure shelf; slots ann1..ann4 show the figures; the hammer
# breaks the glass and shows the hh code.
sym('side26_sym', 33, [
    part('g7_shelf', 0, 200),
    part('g7_case_stand', 80, 160),
    part('g7_case', 80, 0),
    keyed('g7_hammer_big', [k(2, x=330, y=-60, rotation=-30), k(10, x=200, y=20, rotation=10), k(14, x=300, y=-40, alpha=0)], **span(2, 14)),
    keyed('g7_glass', [k(1, x=94, y=14, alpha=1), k(10, alpha=1), k(16, alpha=0)], to=16),
    # the broken glass falls to the case's floor and lies there
    keyed('g7_glass_bits', [k(10, x=90, y=40, alpha=1), k(16, x=90, y=110), k(33, x=90, y=110, alpha=1)], **{'from': 10}),
], [child(f'ann{i + 1}', f'item_{n}', 35 + i * 100, 232) for i, n in enumerate(['aani1', 'aani2', 'aani3', 'aani5'])])

# side28: the weapon case; the key opens its doors on the sword.
sym('side28_sym', 6, [
    part('g7_wcase'),
    part('g7_wcase_rack', 30, 60),
    keyed('g7_wcase_door', [k(1, x=14, y=14, scaleX=1), k(2, x=14, y=14, scaleX=1), k(6, x=14, y=14, scaleX=0.15)]),
    keyed('g7_wcase_door', [k(1, x=206, y=14, scaleX=-1), k(2, x=206, y=14, scaleX=-1), k(6, x=206, y=14, scaleX=-0.15)]),
    {'art': 'g7_wcase_lock', 'x': 96, 'y': 150, 'from': 1, 'to': 1},
], [child('swardd', 'item_swardd', 50, 90, [6, 6], scaleX=3.5, scaleY=3.5)])

# gate1: the exit clip, 60 frames: the sword in its slot raises the portcullis on the daylight.
sym('gate_exit', 60, [
    keyed('g7_daylight', [k(1, x=0, y=0, alpha=0), k(20, alpha=0), k(50, alpha=1)]),
    keyed('g7_portcullis', [k(1, x=0, y=-5), k(20, x=0, y=-5), k(55, x=0, y=-230)]),
    part('g7_sword_slot', 282, 205, scaleX=0.8, scaleY=0.8),
    keyed('g7_sword_in', [k(1, x=300, y=-60, alpha=0), k(2, x=300, y=-60, alpha=1), k(15, x=300, y=20)], **{'from': 2}),
])


# Dials: ten values in three designs.
dial('dial_iron', 'g7_dial_iron', 10, 'g7_num', 7, 11)
dial('dial_brass', 'g7_dial_brass', 10, 'g7_num', 10, 9)
dial('dial_wood', 'g7_dial_wood', 10, 'g7_num', 8, 11)

# The sequencer dials: the number in a rim of nine lamps; reaching position k flashes lamp k-1.
for key in 'mnop':
    sym(f'seqlamp_{key}', 8, [part('g7_seqlamp_off'),
                              keyed(f'g7_seqlamp_{key}', [k(1, alpha=0), k(2, x=-3, y=-3, scaleX=1.5, scaleY=1.5, alpha=1),
                                                          k(8, x=0, y=0, scaleX=1, scaleY=1, alpha=0)])])
    lamps = []
    for i in range(9):
        a = -math.pi / 2 + i * 2 * math.pi / 9
        lamps.append(child(f'{key}{i + 1}', f'seqlamp_{key}', round(35 + 28 * math.cos(a) - 6, 1), round(35 + 28 * math.sin(a) - 6, 1)))
    sym(f'seq_{key}', 11, [part(f'g7_seq_{key}')]
        + [{'art': f'g7_num{v}', 'x': 20, 'y': 19, 'from': v, 'to': v} for v in range(1, 11)]
        + [{'art': 'g7_num1', 'x': 20, 'y': 19, 'from': 11, 'to': 11}], lamps)


# The dial-lock clips: 15 frames, the door swings open on the prize.
def lock_dials(dials):
    """Where a lock box's dials stand in its top panel: (name, symbol, x, y), spread evenly."""
    n = len(dials)
    widths = [70 if s.startswith('seq_') else 50 for _, s in dials]
    gap = (332 - sum(widths)) / (n + 1)
    out, x = [], 14 + gap
    for (dn, s), w in zip(dials, widths):
        out.append((dn, s, round(x, 1), 62 - (35 if s.startswith('seq_') else 27)))
        x += w + gap
    return out


LOCK_DIALS = {}


def lock(name, key, dials, prizes):
    LOCK_DIALS[key] = lock_dials(dials)
    kids = [child(dn, s, x, y) for dn, s, x, y in LOCK_DIALS[key]]
    for i, p in enumerate(prizes):
        kids.append(child(p, 'item_' + p, 120 + i * 80 - (len(prizes) - 1) * 40, 170, [15, 15], scaleX=1.6, scaleY=1.6))
    sym(name, 15, [
        part(f'g7_lock_{key}'),
        keyed(f'g7_lockdoor_{key}', [k(1, x=40, y=130, scaleX=1), k(2, x=40, y=130, scaleX=1), k(15, x=40, y=130, scaleX=0.08)]),
    ], kids)


lock('lock_aa', 'aa', [(f'aa{i}', 'dial_iron') for i in range(1, 5)], ['star1'])
lock('lock_dd', 'dd', [('dd1', 'seq_n')] + [(f'dd{i}', 'dial_brass') for i in range(2, 5)], ['ironn'])
lock('lock_ff', 'ff', [('ff1', 'seq_m')] + [(f'ff{i}', 'dial_wood') for i in range(2, 7)], ['hamourr'])
lock('lock_gg', 'gg', [('gg1', 'seq_o')] + [(f'gg{i}', 'dial_iron') for i in range(2, 4)], ['aani1', 'aani2'])
lock('lock_hh', 'hh', [('hh1', 'seq_p')] + [(f'hh{i}', 'dial_brass') for i in range(2, 5)], ['key22'])


# A dial as a lock box's close-up shows it on every entry (each entry starts it on 1): its face
# and its 1, and a sequencer's rim of unlit lamps.
DIAL_FACE = {'dial_iron': ('g7_dial_iron', 7, 11), 'dial_brass': ('g7_dial_brass', 10, 9), 'dial_wood': ('g7_dial_wood', 8, 11)}


def dial_at_one(symbol, x, y):
    if symbol.startswith('seq_'):
        lamps = [part('g7_seqlamp_off', round(x + kid['x'], 1), round(y + kid['y'], 1)) for kid in SYM[symbol]['children']]
        return [part(f'g7_{symbol}', x, y), part('g7_num1', x + 20, y + 19)] + lamps
    face, dx, dy = DIAL_FACE[symbol]
    return [part(face, x, y), part('g7_num1', x + dx, y + dy)]


# The hubs' pictures of the dial-lock boxes: shut (1), open on the prizes (2) once solved; the
# dials in the top panel as the close-up shows them.
def lock_hub(key, prizes):
    kids = [child(p, 'item_' + p, 120 + i * 80 - (len(prizes) - 1) * 40, 170, [2, 2], scaleX=1.6, scaleY=1.6)
            for i, p in enumerate(prizes)]
    return sym(f'lock_{key}_hub', 2, [
        part(f'g7_lock_{key}'),
        *[p for _, s, x, y in LOCK_DIALS[key] for p in dial_at_one(s, x, y)],
        keyed(f'g7_lockdoor_{key}', [k(1, x=40, y=130, scaleX=1), k(2, x=40, y=130, scaleX=0.08, tween=False)]),
    ], kids)


LOCK_PRIZES = {'aa': ['star1'], 'dd': ['ironn'], 'ff': ['hamourr'], 'gg': ['aani1', 'aani2'], 'hh': ['key22']}
LOCK_SOLVED = {'aa': 'hit4', 'dd': 'hit20', 'ff': 'hit26', 'gg': 'hit32', 'hh': 'hit40'}
for key_, prizes_ in LOCK_PRIZES.items():
    lock_hub(key_, prizes_)


def follow_lock(key):
    """The hub's copy of a lock box follows it: open once solved, each prize gone once taken."""
    name = f'lock{key}'
    return ([{'if': {'flag': LOCK_SOLVED[key]}, 'then': [{'stop': name, 'at': 2}]}]
            + [{'if': {'flag': PU(p)['taken']}, 'then': [{'hide': f'{name}/{p}'}]} for p in LOCK_PRIZES[key]])


sym('tb_hub', 2, [{'art': 'g7_tb_hub_start', 'from': 1, 'to': 1}, {'art': 'g7_tb_hub_solved', 'from': 2, 'to': 2}])

# The tile board: ten stones in a line, white (1) and black (2).
sym('tb_tile', 2, [{'art': 'g7_tile1', 'from': 1, 'to': 1}, {'art': 'g7_tile2', 'from': 2, 'to': 2}])
sym('tb_mc', 1, [], [child(f'a{i + 1}', 'tb_tile', i * 41, 0) for i in range(10)]
    + [child('t1', 'tb_tile', 0, 0), child('t2', 'tb_tile', 0, 0)])
sym('tb_cover', 1, [part('g7_tb_cover')], hitArea=[0, 0, 412, 86])
sym('tileboard', 1, [part('g7_tb_frame')],
    [child('mc', 'tb_mc', 16, 73), child('hide_mc1', 'tb_cover', 14, 70), child('paper2', 'item_paper2', 200, 190)])

# ---------------- views ----------------
BAR = {'art': 'g7_invbar', 'x': 480, 'y': 0}
view = view_maker(BAR, sets_first=False)


def R(name, of=None):
    d = {'restore': name}
    if of:
        d['of'] = of
    return d


views = []
# hub A: the armoury
views.append(view('img1', 'hub', 'g7_bg_huba', [
    c('firehit', 'firehit_sym', 8, 222, 0.42),
    c('side1', 'side1_sym', 18, 392, 0.3),
    c('side5', 'side5_sym', 92, 372, 0.24),
    c('side6', 'side6_sym', 148, 372, 0.24),
    c('side2', 'side2_sym', 308, 98, 0.36),
    c('side3', 'side3_sym', 312, 232, 0.42),
    c('bb1', 'dial_iron', 334, 204, 0.42), c('bb2', 'dial_iron', 354, 204, 0.42), c('bb3', 'dial_iron', 374, 204, 0.42),
    c('side7', 'side7_sym', 340, 336, 0.3),
    c('side8', 'side8_sym', 398, 336, 0.3),
    c('side19', 'side19_sym', 196, 346, 0.24),
    c('side28', 'side28_sym', 424, 190, 0.25),
    c('side4', 'side4_sym', 104, 178, 0.223),
    c('lockaa', 'lock_aa_hub', 250, 390, 0.194),
    c('board', 'tb_hub', 399, 53),
    c('click1', hot(112, 104), 6, 220),
    c('click3', item_spot('axee', 1.6), 14, 64),
    c('click4', item_spot('axee1', 1.4), 58, 108),
    c('click5', hot(66, 44), 16, 388),
    c('click6', hot(76, 52), 259, 389),
    c('click7', item_spot('cloth', 1.3), 296, 428),
    c('click8', hot(112, 84), 306, 96),
    c('click9', hot(110, 96), 308, 198),
    c('click10', hot(64, 48), 101, 173),
    c('click11', hot(52, 58), 90, 364),
    c('click12', hot(52, 58), 146, 364),
    c('click13', hot(112, 78), 336, 332),
    c('click14', hot(46, 56), 105, 105),
    c('click21', hot(76, 36), 397, 51),
    c('click24', hot(56, 86), 194, 342),
    c('click31', hot(60, 86), 421, 187),
    c('door', 'door_sym', 185, 115),
], [hs('click1', 'img3'), hs('click3', 'img5', 'itmtaken'), hs('click4', 'img6', 'itmtaken1'), hs('click5', 'img7'),
    hs('click6', 'img34'), hs('click7', 'img8', 'itmtaken3'), hs('click8', 'img9'), hs('click9', 'img10'),
    hs('click10', 'img11'), hs('click11', 'img12'), hs('click12', 'img13'), hs('click13', 'img14'), hs('click14', 'img16'),
    hs('click21', 'img25'), hs('click24', 'img28'), hs('click31', 'img37')],
    restore=[R('door'), R('firehit', 'img3'), R('side1', 'img7'), R('side2', 'img9'), R('side3', 'img10'), R('bb', 'img10'),
             R('side5', 'img12'), R('side6', 'img13'), R('side7', 'img14'), R('side8', 'img14'), R('side19', 'img28'),
             R('side28', 'img37'), R('side4', 'img11'),
             {'if': {'flag': 'hit7'}, 'then': [{'stop': 'side4/st1', 'at': 2}]},
             {'if': {'flag': 'hit8'}, 'then': [{'stop': 'side4/st2', 'at': 2}]},
             *follow_lock('aa'), {'if': {'flag': 'hit23'}, 'then': [{'stop': 'board', 'at': 2}]}],
    # the bb dials' iron panel, as behind them in their close-up
    extra_art=[{'art': 'g7_dial_panel', 'x': 328, 'y': 199, 'scaleX': 0.36, 'scaleY': 0.45}]))
# hub B: the knight's chamber
views.append(view('img2', 'hub', 'g7_bg_hubb', [
    c('side10', 'side10_sym', 20, 372, 0.34),
    c('side11', 'side11_sym', 134, 360, 0.3),
    c('side13', 'side13_sym', 190, 44, 0.26),
    c('side14', 'side14_sym', 318, 164, 0.3),
    *dial_row('ee', 8, 'dial_wood', 318, 144, 11.4, 0.22),
    *dial_row('cc', 4, 'dial_brass', 29, 299, 19.5, 0.315),
    c('side18', 'side18_sym', 420, 200, 0.26),
    c('side25', 'side25_sym', 300, 368, 0.3),
    c('lockdd', 'lock_dd_hub', 20, 70, 0.156),
    c('lockff', 'lock_ff_hub', 120, 70, 0.156),
    c('lockhh', 'lock_hh_hub', 410, 70, 0.156),
    c('lockgg', 'lock_gg_hub', 250, 166, 0.167),
    c('side24', 'side24_sym', 330, 280, 0.244),
    c('side26', 'side26_sym', 360, 336, 0.3),
    c('click15', hot(100, 76), 16, 350),
    c('click16', hot(56, 70), 130, 346),
    c('click17', hot(60, 50), 18, 68),
    c('click18', hot(110, 80), 186, 42),
    c('click19', hot(96, 86), 314, 138),
    c('click20', hot(60, 50), 118, 68),
    c('click22', hot(52, 60), 418, 196),
    c('click23', item_spot('sannd', 1.4), 100, 428),
    c('click25', hot(64, 44), 248, 168),
    c('click26', hot(48, 34), 328, 288),
    c('click27', item_spot('aani4', 1.3), 420, 292),
    c('click28', hot(70, 66), 298, 362),
    c('click29', hot(86, 60), 386, 372),
    c('click30', hot(60, 50), 408, 68),
], [hs('click15', 'img17'), hs('click16', 'img18'), hs('click17', 'img19'), hs('click18', 'img20'), hs('click19', 'img21'),
    hs('click20', 'img22'), hs('click22', 'img26'), hs('click23', 'img27', 'itmtaken18'), hs('click25', 'img30'),
    hs('click26', 'img31'), hs('click27', 'img32', 'itmtaken24'), hs('click28', 'img33'), hs('click29', 'img35'),
    hs('click30', 'img36')],
    restore=[R('side10', 'img17'), R('cc', 'img17'), R('side11'), R('side13', 'img20'), R('side14', 'img21'), R('ee', 'img21'),
             R('side18', 'img26'), R('side25', 'img33'), R('side24', 'img31'), R('side26', 'img35'),
             *[{'if': {'flag': f}, 'then': [{'show': f'side26/{m}'}], 'else': [{'hide': f'side26/{m}'}]}
               for m, f in [('ann1', 'hit35'), ('ann2', 'hit36'), ('ann3', 'hit37'), ('ann4', 'hit38')]],
             *follow_lock('dd'), *follow_lock('ff'), *follow_lock('gg'), *follow_lock('hh')],
    # the iron panels behind the ee dials and, on the wainscot above the chest, the chest's cc dials
    extra_art=[{'art': 'g7_dial_panel', 'x': 315, 'y': 141.5, 'scaleX': 0.48, 'scaleY': 0.243},
               {'art': 'g7_dial_panel', 'x': 24, 'y': 296, 'scaleX': 0.394, 'scaleY': 0.315}]))
views.append(view('gate', 'gate', 'g7_bg_gate', [c('gate1', 'gate_exit', 100, 175)]))
# close-ups, img3 .. img37, each on the backdrop of the hub it is seen from
CU = []
CU.append(('img3', 'closeup', 'g7_bg_closestone', [c('firehit', 'firehit_sym', 100, 120, 1.1)], {'restore': [R('firehit')]}))
CU.append(('img4', 'unreachable', 'g7_bg_cellar', [], {}))
CU.append(('img5', 'closeup', 'g7_bg_closestone', [c('axee', 'item_axee', 170, 150, 3)], {'pickUps': [PU('axee')]}))
CU.append(('img6', 'closeup', 'g7_bg_closestone', [c('axee1', 'item_axee1', 170, 150, 3)], {'pickUps': [PU('axee1')]}))
CU.append(('img7', 'closeup', 'g7_bg_closestone', [c('side1', 'side1_sym', 90, 200, 1.5)], {'restore': [R('side1')]}))
CU.append(('img8', 'closeup', 'g7_bg_closestone', [c('cloth', 'item_cloth', 170, 340, 3)], {'pickUps': [PU('cloth')]}))
CU.append(('img9', 'closeup', 'g7_bg_closestone', [c('side2', 'side2_sym', 90, 60, 1.0)], {'restore': [R('side2')]}))
CU.append(('img10', 'closeup', 'g7_bg_closestone', [
    c('side3', 'side3_sym', 100, 190, 1.17),
    *dial_row('bb', 3, 'dial_iron', 158, 90, 66)], {'restore': [R('side3'), R('bb')],
                                                   'extra_art': [{'art': 'g7_dial_panel', 'x': 140, 'y': 82}]}))
CU.append(('img11', 'closeup', 'g7_bg_closestone', [c('side4', 'side4_sym', 100, 120, 1.08)], {}))
CU.append(('img12', 'closeup', 'g7_bg_closestone', [c('side5', 'side5_sym', 140, 170, 1.0)], {'restore': [R('side5')]}))
CU.append(('img13', 'closeup', 'g7_bg_closestone', [c('side6', 'side6_sym', 140, 170, 1.0)], {'restore': [R('side6')]}))
CU.append(('img14', 'closeup', 'g7_bg_closestone', [c('side7', 'side7_sym', 40, 150, 1.1), c('side8', 'side8_sym', 236, 150, 1.1)],
           {'restore': [R('side7'), R('side8')]}))
CU.append(('img15', 'closeup', 'g7_bg_closered', [c('side9', 'side9_sym', 90, 160, 1.0)], {'restore': [R('side9')]}))
CU.append(('img16', 'clue', 'g7_bg_clue', [], {'sets': 'hit16'}))
CU.append(('img17', 'closeup', 'g7_bg_closewainscot', [
    c('side10', 'side10_sym', 100, 260, 1.08),
    *dial_row('cc', 4, 'dial_brass', 128, 100, 62)], {'restore': [R('side10'), R('cc')],
                                                     'extra_art': [{'art': 'g7_dial_panel', 'x': 112, 'y': 90, 'scaleX': 1.25}]}))
CU.append(('img18', 'closeup', 'g7_bg_closewainscot', [c('side11', 'side11_sym', 160, 210, 1.2)], {'restore': [R('side11')]}))
CU.append(('img19', 'closeup', 'g7_bg_closered', [c('lockdd', 'lock_dd', 60, 90)], {}))
CU.append(('img20', 'closeup', 'g7_bg_closered', [c('side13', 'side13_sym', 20, 60, 1.0)], {'restore': [R('side13')]}))
CU.append(('img21', 'closeup', 'g7_bg_closered', [
    c('side14', 'side14_sym', 90, 220, 1.0),
    *dial_row('ee', 8, 'dial_wood', 22, 110, 56)], {'restore': [R('side14'), R('ee')],
                                                   'extra_art': [{'art': 'g7_dial_panel', 'x': 10, 'y': 100, 'scaleX': 2.3}]}))
CU.append(('img22', 'closeup', 'g7_bg_closered', [c('lockff', 'lock_ff', 60, 90)], {}))
CU.append(('img23', 'closeup', 'g7_bg_closered', [c('side15', 'side15_sym', 80, 110)], {}))
CU.append(('img24', 'closeup', 'g7_bg_closered', [c('side16', 'side16_sym', 80, 110)], {}))
CU.append(('img25', 'closeup', 'g7_bg_closestone', [c('board', 'tileboard', 20, 110)], {}))
CU.append(('img26', 'closeup', 'g7_bg_closered', [c('side18', 'side18_sym', 150, 150, 1.1)], {'restore': [R('side18')]}))
CU.append(('img27', 'closeup', 'g7_bg_closewainscot', [c('sannd', 'item_sannd', 170, 330, 3)], {'pickUps': [PU('sannd')]}))
CU.append(('img28', 'closeup', 'g7_bg_closestone', [c('side19', 'side19_sym', 150, 90, 1.1)], {'restore': [R('side19')]}))
CU.append(('img29', 'closeup', 'g7_bg_closered', [c('side20', 'side20_sym', 40, 170), c('side21', 'side21_sym', 180, 170),
                                                   c('side22', 'side22_sym', 320, 170)],
           {'restore': [{'hide': 'side20'}, {'hide': 'side21'}, {'hide': 'side22'},
                        {'if': {'flag': 'itmtaken17'}, 'then': [{'show': 'side20'}]},
                        {'if': {'flag': 'itmtaken19'}, 'then': [{'show': 'side21'}]},
                        {'if': {'flag': 'itmtaken20'}, 'then': [{'show': 'side22'}]}]}))
CU.append(('img30', 'closeup', 'g7_bg_closered', [c('lockgg', 'lock_gg', 60, 90)], {}))
CU.append(('img31', 'closeup', 'g7_bg_closewainscot', [c('side24', 'side24_sym', 140, 240, 1.1)], {}))
CU.append(('img32', 'closeup', 'g7_bg_closewainscot', [c('aani4', 'item_aani4', 170, 330, 3)], {'pickUps': [PU('aani4')]}))
CU.append(('img33', 'closeup', 'g7_bg_closewainscot', [c('side25', 'side25_sym', 130, 160, 1.0)], {'restore': [R('side25')]}))
CU.append(('img34', 'closeup', 'g7_bg_closestone', [c('lockaa', 'lock_aa', 60, 90)], {}))
CU.append(('img35', 'closeup', 'g7_bg_closewainscot', [c('side26', 'side26_sym', 30, 130, 1.0)], {}))
CU.append(('img36', 'closeup', 'g7_bg_closered', [c('lockhh', 'lock_hh', 60, 90)], {}))
CU.append(('img37', 'closeup', 'g7_bg_closestone', [c('side28', 'side28_sym', 130, 90, 1.1)], {'restore': [R('side28')]}))
for label, kind, bg, kids, extra in CU:
    views.append(view(label, kind, bg, kids, **extra))


# ---------------- drop rules (mless order) ----------------
def off(flag):
    return {'flag': flag, 'is': 0}


def opens(view, icn, target, flag, guard=True, chain=None):
    return rule(view, icn, target, [{'play': target, 'from': 2}, {'hide': icn}, {'set': flag}],
                when=off(flag) if guard else None, chain=chain)


def star(icn, st, flag):
    return rule('img11', icn, 'side4', [{'stop': f'side4/{st}', 'at': 2}, {'hide': icn}, {'set': flag},
                                        {'if': allf('hit7', 'hit8'), 'then': [{'play': 'side4', 'from': 2}, {'set': 'hit9'}]}],
                chain='side4')


# Two-icon rules use up whichever icon landed ("$dropped").
def either(view, icons, target, flag, chain=None):
    return rule(view, icons, target, [{'play': target, 'from': 2}, {'hide': '$dropped'}, {'set': flag}], when=off(flag), chain=chain)


def egg_inside(icons, target, flag):
    # The guard is inside: a release over side7 ends the chain here even when side7 is open.
    return rule('img14', icons, target, [{'if': off(flag), 'then': [{'play': target, 'from': 2}, {'hide': '$dropped'}, {'set': flag}]}],
                chain='eggs')


def figure(icn, slot, flag):
    return rule('img35', icn, 'side26', [
        {'if': off(flag), 'then': [{'show': f'side26/{slot}'}, {'count': 'countNum1', 'by': -1}, {'hide': icn}, {'set': flag}]},
        {'if': {'flag': 'countNum1', 'is': 0}, 'then': [{'hide': 'txt1'}]}], chain='side26')


def hammer(view, target, flag):
    return [{'if': off(flag), 'then': [{'play': target, 'from': 2}, {'set': flag}]},
            {'if': allf('hit27', 'hit39'), 'then': [{'hide': 'obj17'}]}]


rules = [
    opens('img7', 'obj2', 'side1', 'hit3', guard=False),
    opens('img9', 'obj4', 'side2', 'hit5', guard=False),
    star('obj3', 'st1', 'hit7'),
    star('obj5', 'st2', 'hit8'),
    either('img12', ['obj1', 'obj6'], 'side5', 'hit10'),
    either('img13', ['obj1', 'obj6'], 'side6', 'hit11'),
    egg_inside(['obj7', 'obj8'], 'side7', 'hit12'),
    either('img14', ['obj7', 'obj8'], 'side8', 'hit13', chain='eggs'),
    opens('img15', 'obj10', 'side9', 'hit14'),
    opens('img1', 'obj11', 'door', 'hit15'),
    opens('img18', 'obj12', 'side11', 'hit18'),
    opens('img3', 'obj13', 'firehit', 'hit19'),
    opens('img20', 'obj14', 'side13', 'hit21'),
    rule('img26', 'obj17', 'side18', hammer('img26', 'side18', 'hit27')),
    opens('img28', 'obj19', 'side19', 'hit28'),
    opens('img33', 'obj25', 'side25', 'hit34'),
    figure('obj22', 'ann1', 'hit35'),
    figure('obj23', 'ann2', 'hit36'),
    figure('obj24', 'ann3', 'hit37'),
    figure('obj26', 'ann4', 'hit38'),
    rule('img35', 'obj17', 'side26', hammer('img35', 'side26', 'hit39'), when=allf('hit35', 'hit36', 'hit37', 'hit38'), chain='side26'),
    opens('img37', 'obj27', 'side28', 'hit41'),
    rule('gate', 'obj28', 'gate1', [{'play': 'gate1', 'from': 2}, {'hide': 'obj28'}]),
]


# ---------------- clip instances ----------------
def dlock(view, name, prefix, n, targets, arming, solved, prize, notYet=True, hides=None, hideCounter=None):
    d = {'view': view, 'name': name, 'kind': 'DialLockClip', 'dials': [f'{prefix}{i}' for i in range(1, n + 1)],
         'targets': targets, 'arming': arming, 'solved': solved, 'freeze': False, 'notYetSolved': notYet,
         'restoreDials': False, 'lock': True, 'prize': prize}
    if hides:
        d['hides'] = hides
    if hideCounter:
        d['hideCounter'] = hideCounter
    return d


def group(view, name, n, targets, arming, solved, target):
    return {'view': view, 'name': name, 'kind': 'DialGroup', 'dials': [f'{name}{i}' for i in range(1, n + 1)],
            'targets': targets, 'arming': [arming], 'solved': solved, 'freeze': True,
            'effect': [{'play': target, 'from': 2}, {'set': solved}], 'restore': True}


def click_target(view, name, guard, move, rest, **kw):
    d = {'view': view, 'name': name, 'kind': 'ClickTarget', 'guard': guard, 'move': move, 'rest': rest}
    d.update(kw)
    return d


def seq(view, name, letter):
    return {'view': view, 'name': name, 'kind': 'SequencerClip', 'children': letter}


clips = [
    {'view': 'img1', 'name': 'door', 'kind': 'DoorClip', 'last': 20, 'lock': True, 'flag': 'hit15',
     'hotspot': {'name': 'doorclick', 'to': 'img2'}},
    reveal('img3', 'firehit', 12, 'hit19'),
    reveal('img7', 'side1', 12, 'hit3'),
    reveal('img9', 'side2', 17, 'hit5'),
    group('img10', 'bb', 3, [2, 4, 5], 'hit5', 'hit6', 'side3'),
    reveal('img10', 'side3', 15, 'hit6', PU('star2')),
    {'view': 'img11', 'name': 'side4', 'kind': 'SlotTarget',
     'slots': [{'name': 'st1', 'flag': 'hit7', 'shows': 'frame'}, {'name': 'st2', 'flag': 'hit8', 'shows': 'frame'}],
     'solved': 'hit9', 'rest': 15, 'lock': True, 'selfJump': True, 'pickUp': PU('skele2')},
    reveal('img12', 'side5', 15, 'hit10', PU('egg1')),
    reveal('img13', 'side6', 15, 'hit11', PU('egg2')),
    reveal('img14', 'side7', 15, 'hit12', PU('hkey1')),
    reveal('img14', 'side8', 15, 'hit13', PU('hkey2')),
    reveal('img15', 'side9', 3, 'hit14', PU('keyy'), lock=False),
    group('img17', 'cc', 4, [9, 7, 5, 8], 'hit16', 'hit17', 'side10'),
    reveal('img17', 'side10', 22, 'hit17', PU('wroom')),
    reveal('img18', 'side11', 5, 'hit18', PU('wroom1'), lock=False),
    {'view': 'img2', 'name': 'side11', 'kind': 'StateMirror', 'rest': 5, 'flag': 'hit18', 'selfJump': False,
     'item': 'wroom1', 'taken': 'itmtaken12'},
    dlock('img19', 'lockdd', 'dd', 4, [7, 6, 5, 3], ['hit19'], 'hit20', PU('ironn')),
    seq('img19', 'lockdd/dd1', 'n'),
    reveal('img20', 'side13', 5, 'hit21', lock=False),
    group('img21', 'ee', 8, [2, 7, 4, 5, 6, 3, 8, 5], 'hit21', 'hit22', 'side14'),
    reveal('img21', 'side14', 15, 'hit22', PU('paper1')),
    dlock('img22', 'lockff', 'ff', 6, [10, 6, 4, 8, 7, 7], ['hit24', 'hit25'], 'hit26', PU('hamourr'), hides=['obj15', 'obj16']),
    seq('img22', 'lockff/ff1', 'm'),
    click_target('img23', 'side15', 'hit24', 'stop', 2),
    click_target('img24', 'side16', 'hit25', 'stop', 2),
    {'view': 'img25', 'name': 'board', 'kind': 'TileBoard', 'tiles': 10, 'neighbours': 'line',
     'start': [1] * 5 + [2] * 5, 'target': [2] * 5 + [1] * 5, 'solved': 'hit23', 'restore': True, 'reward': PU('paper2')},
    reveal('img26', 'side18', 17, 'hit27', PU('coin1')),
    reveal('img28', 'side19', 21, 'hit28', [PU('coin2'), PU('coin3')]),
    click_target('img29', 'side20', 'hit29', 'play', 4),
    click_target('img29', 'side21', 'hit30', 'play', 4),
    click_target('img29', 'side22', 'hit31', 'play', 4),
    dlock('img30', 'lockgg', 'gg', 3, [6, 7, 4], ['hit29', 'hit30', 'hit31'], 'hit32', [PU('aani1'), PU('aani2')],
          hides=['obj18', 'obj20', 'obj21'], hideCounter='countNum'),
    seq('img30', 'lockgg/gg1', 'o'),
    click_target('img31', 'side24', 'hit33', 'stop', 2, **{'as': 'RevealClip', 'last': 2, 'lock': False, 'pickUp': PU('aani3')}),
    reveal('img33', 'side25', 20, 'hit34', PU('aani5')),
    dlock('img34', 'lockaa', 'aa', 4, [2, 3, 4, 5], ['hit3'], 'hit4', PU('star1'), notYet=False),
    {'view': 'img35', 'name': 'side26', 'kind': 'SlotTarget',
     'slots': [{'name': f'ann{i}', 'flag': f'hit{34 + i}', 'shows': 'visible'} for i in range(1, 5)],
     'solved': 'hit39', 'rest': 33, 'lock': True, 'selfJump': True},
    dlock('img36', 'lockhh', 'hh', 4, [4, 3, 2, 4], ['hit39'], 'hit40', PU('key22')),
    seq('img36', 'lockhh/hh1', 'p'),
    reveal('img37', 'side28', 6, 'hit41', PU('swardd'), lock=False),
    {'view': 'gate', 'name': 'gate1', 'kind': 'ExitClip'},
]

EXAMINE = {'hkey1': 'img15', 'paper1': 'img23', 'paper2': 'img24', 'coin1': 'img29', 'coin2': 'img29', 'coin3': 'img29'}
ICONS = icon_bar(ORDER, ICON_OF, 484, 8, 38, 47, columns=3, examine=EXAMINE)

room = room_record('g7_', room_controls((428, 8), (216, 434), (8, 8)), ICONS, views, rules, clips,
                   counters=counters((522, 432), (560, 432)))
if __name__ == '__main__':
    root = output_root(__file__)
    write_room(room_folder(root, 'game7'), room)
    write_scripts(root, playthroughs.SCRIPTS)
