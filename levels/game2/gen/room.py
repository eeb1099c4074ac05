# Writes Game2, the hut by the pond: levels/game2/room.json, levels/game2/art/*.svg and the
# playthrough scripts tests/playthroughs/game2*.mks. Run `python3 levels/game2/gen/room.py
# [--out ROOT]`, then look at the result with roomshot.
#
# One hub and eleven close-ups. The paper in the box on the shelf shows how the tile board's
# fish should lie; solving the board gives the hook; the vine from the plant and the hook make
# the stick a rod; the rod fishes a boot out of the pool, the boot holds a fish, the heron trades
# the fish for its egg, the snake takes the egg and uncovers the strongbox's code; the strongbox
# gives the key to the chest, the chest the sword that cuts the vines off the door.
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', 'tools', 'levelgen'))
from roomfiles import output_root, room_folder, write_script, write_text  # noqa: E402
from roomkit import SYM, hs, icon_bar, k, room_controls, room_record  # noqa: E402

import art  # noqa: E402
import playthroughs  # noqa: E402
import shapes  # noqa: E402
from symbols import child, hot, part, symbol  # noqa: E402

# ---------------- items: inventory icons and the pick-ups in the scenes ----------------
ITEMS = ['paper', 'hook', 'stick', 'vine', 'rod', 'shoe', 'fish', 'egg', 'key', 'sword']
ICON_OF = {n: f'obj{i + 1}' for i, n in enumerate(ITEMS)}
for n in ITEMS:
    symbol('g2s_i_' + n, parts=[part('g2_i_' + n)])
for name, a in (('closebtn', 'btn_close'), ('downbtn', 'btn_down'), ('gateicon', 'gate_icon'), ('playbtn', 'playbtn')):
    symbol('g2s_' + name, parts=[part('g2_' + a)])
for n in ('paper', 'stick', 'vine', 'rod', 'shoe', 'fish', 'egg', 'key', 'sword', 'hook'):
    symbol('g2s_pk_' + n, parts=[part('g2_' + n)])


def pick(name, item, taken, hides=None):
    """A pick-up: the instance name, the item's icon, the flag set once taken, icons it uses up."""
    d = {'name': name, 'icon': ICON_OF[item], 'taken': taken}
    if hides:
        d['hides'] = [ICON_OF[h] for h in hides]
    return d


# ---------------- the targets ----------------
# side1: the box on the shelf (img2), tapped open; the paper inside. The hub's shelf shows a copy.
BOX_PARTS = [part('g2_box_lid_open', 3, 3, -5, -66), part('g2_box_body', x=0, y=40), part('g2_box_inside', 2, 3, 6, 43),
             part('g2_box_lid', 1, 1, -5, 10), part('g2_box_lid_half', 2, 2, -5, -24)]
symbol('g2s_side1', 3, BOX_PARTS, [child('paper1', 'g2s_pk_paper', 96, 18, 1.2, [3, 3])])
symbol('g2s_side1_mirror', 3, BOX_PARTS, [child('pp', 'g2s_pk_paper', 96, 18, 1.2, [3, 3])])
symbol('g2s_hubshelf', parts=[part('g2_shelfplank', x=0, y=52)], children=[child('box', 'g2s_side1_mirror', 16, 4, 0.3)])

# side2: the stick on the bench (img6): the vine binds the line on, then the hook makes it a rod.
symbol('g2s_side2', 3, [part('g2_stick_long', 1, 2), part('g2_stage_line', 2, 2)],
       [child('wookk2', 'g2s_pk_rod', frames=[3, 3])])

# side3: the boot (img7) tipped out: the water runs into a puddle, the fish jumps out.
symbol('g2s_side3', 8, [
    part('g2_puddle', 4, keys=[k(4, x=40, y=52, scaleX=0.2, scaleY=0.3), k(8, x=20, y=50, scaleX=0.6, scaleY=0.6)]),
    part('g2_fish', 3, 7, keys=[k(3, x=12, y=12, scaleX=0.5, scaleY=0.5, rotation=-40), k(7, x=58, y=44, scaleX=0.8, scaleY=0.8, rotation=0)]),
    part('g2_shoe', keys=[k(1, x=10, y=20), k(4, x=6, y=22, rotation=-12), k(8, x=0, y=26, rotation=-18)]),
], [child('fishh', 'g2s_pk_fish', 58, 44, 0.8, [8, 8])])

# side4: the heron on its nest (img8) flies off with the fish and leaves its egg.
symbol('g2s_side4', 15, [
    part('g2_nest', x=0, y=150),
    part('g2_bird', b=2, x=30, y=-40),
    part('g2_bird_fly', 3, 14, keys=[k(3, x=30, y=-50), k(6, x=80, y=-90, scaleX=0.9, scaleY=0.9),
                                     k(14, x=380, y=-260, scaleX=0.3, scaleY=0.3, alpha=0.2)]),
    part('g2_fish', 2, 14, keys=[k(2, x=236, y=-34), k(3, x=236, y=-44), k(6, x=266, y=-88, scaleX=0.9, scaleY=0.9),
                                 k(14, x=450, y=-258, scaleX=0.3, scaleY=0.3, alpha=0.2)]),
    part('g2_nest_rim', x=0, y=168),
], [child('egg', 'g2s_pk_egg', 130, 150, frames=[15, 15])])

# side6: the chest (img11): the key opens its padlock, the lid goes up on the sword.
symbol('g2s_side6', 6, [
    part('g2_chest_lid_open', 5, 6, -5, -58),
    part('g2_chest_body', x=0, y=60),
    part('g2_chest_inside', 4, 6, 5, 62),
    part('g2_chest_lid', 1, 4, keys=[k(1, x=-5, y=20), k(3, x=-5, y=20), k(4, x=-5, y=-10)]),
    part('g2_padlock', b=1, x=125, y=56),
    part('g2_padlock_open', 2, keys=[k(2, x=125, y=56), k(4, x=240, y=150, rotation=60), k(6, x=250, y=150, rotation=80)]),
], [child('sward', 'g2s_pk_sword', 90, 56, 1.2, [6, 6])])

# side7: the paper (img12), rolled, then read open.
symbol('g2s_side7', 2, [part('g2_note_rolled', b=1, x=130, y=75), part('g2_note_open', 2, x=0, y=0)])

# watter: the pool on the hub. The rod goes in, the line bites, the boot comes out.
symbol('g2s_watter', 32, [
    part('g2_pool'),
    part('g2_ripple', 8, 16, keys=[k(8, x=72, y=26, scaleX=0.3, scaleY=0.3), k(16, x=48, y=18, scaleX=1.3, scaleY=1.3, alpha=0.2)]),
    part('g2_ripple', 20, 30, keys=[k(20, x=72, y=26, scaleX=0.3, scaleY=0.3), k(30, x=40, y=14, scaleX=1.5, scaleY=1.5, alpha=0.2)]),
    part('g2_rodpole', 2, 31, keys=[k(2, x=-80, y=-120, alpha=0.2), k(5, x=-80, y=-90, alpha=1), k(18, x=-80, y=-90),
                                    k(24, x=-86, y=-104), k(31, x=-90, y=-120, alpha=0.3)]),
    part('g2_line', 5, 30, keys=[k(5, x=84, y=-86, scaleY=0.2), k(8, x=84, y=-86, scaleY=1.0), k(18, x=84, y=-86, scaleY=1.0),
                                 k(24, x=78, y=-100, scaleY=0.9), k(30, x=74, y=-116, scaleY=0.8)]),
    part('g2_shoe', 22, 31, keys=[k(22, x=58, y=6, alpha=0.5, rotation=20), k(26, x=60, y=-26, alpha=1, rotation=10),
                                  k(31, x=130, y=32, rotation=0)]),
    part('g2_splash', 22, 27, keys=[k(22, x=56, y=0, alpha=1), k(27, x=50, y=-12, alpha=0.1)]),
], [child('shoo', 'g2s_pk_shoe', 130, 32, frames=[32, 32])])

# snake: on the hub; it takes the egg and slides aside from the hole it hid. It comes to rest
# just right of the hole, clear of the plant's leaves beside it and of the chest's lid when that
# stands open in front of it.
SNAKE_SPOT = hot(60, 50)
SNAKE_REST = (32, -7)
symbol('g2s_snake', 10, [
    part('g2_snake', b=1),
    part('g2_snake_eat', 2, keys=[k(2, x=0, y=0), k(4, x=4, y=2), k(10, x=SNAKE_REST[0], y=SNAKE_REST[1])]),
    part('g2_egg', 2, 5, keys=[k(2, x=76, y=8, scaleX=0.5, scaleY=0.5), k(5, x=82, y=18, scaleX=0.1, scaleY=0.1, alpha=0.3)]),
], [child('snakeclick', SNAKE_SPOT, 20, 12, frames=[10, 10])])


def stages(name, first_k):
    """The parts of a leaf that unfolds bud, half, open over frames 1 to 3 and settles to its
    full size on frame 4; first_k moves the smaller open leaf of frame 3 so it grows from its
    stalk."""
    return [part(f'{name}_bud', keys=[k(1, art=f'{name}_bud', tween=False), k(2, art=f'{name}_half', tween=False),
                                      k(3, art=f'{name}_open', scaleX=0.85, scaleY=0.85, **first_k, tween=False),
                                      k(4, art=f'{name}_open', scaleX=1, scaleY=1, **{a: 0 for a in first_k})])]


# The plant's leaves (img5) unfold bud, half, open at a tap each.
symbol('g2s_leaf', 4, stages('g2_leaf', {'y': 4}))
symbol('g2s_leaftop', 4, stages('g2_leaftop', {'x': 4, 'y': 18}))


def flipbook(art_of, n):
    """One part that shows art_of(1) .. art_of(n) on frames 1 .. n."""
    return [part(art_of(1), keys=[k(i, art=art_of(i), tween=False) for i in range(1, n + 1)])]


# board: the tile board (img3), eleven tiles in a row under a glass cover; the hook lies under it.
TILES = art.TILES
symbol('g2s_tile', TILES, flipbook(lambda i: f'g2_tile{i}', TILES))
symbol('g2s_cover', hit=[0, 0, 528, 110], parts=[part('g2_cover')])
symbol('g2s_tiles', children=[child(f'a{i}', 'g2s_tile', 48 * (i - 1), 0) for i in range(1, TILES + 1)]
       + [child('t1', 'g2s_tile'), child('t2', 'g2s_tile')])
symbol('g2s_board', children=[child('mc', 'g2s_tiles', 36, 150), child('hide_mc1', 'g2s_cover', 36, 150),
                              child('wookk', 'g2s_pk_hook', 270, 320, 1.3)])

# lock: the strongbox (img10) with five dials; open, it shows the key.
symbol('g2s_dial', 9, flipbook(lambda i: f'g2_dial{i}', 9))
DIALS = [f'aa{i}' for i in range(1, 6)]
symbol('g2s_lockbox', 15, [
    part('g2_lock_lid_open', 8, x=50, y=34),
    part('g2_lock_body', x=60, y=150),
    part('g2_lock_inside', 2, x=70, y=154),
    part('g2_lock_lid', 1, 7, keys=[k(1, x=50, y=108), k(7, x=50, y=60, alpha=0.6)]),
], [child('key', 'g2s_pk_key', 264, 152, 1.2, [15, 15])] + [child(d, 'g2s_dial', 98 + 84 * i, 206) for i, d in enumerate(DIALS)])

# gate1: the door out; the sword cuts the vines and the door swings open on the daylight.
symbol('g2s_gate1', 60, [
    part('g2_door_light', x=188, y=46),
    part('g2_door', keys=[k(1, x=188, y=46), k(26, x=188, y=46), k(50, x=188, y=46, scaleX=0.08), k(60, x=188, y=46, scaleX=0.08)]),
    part('g2_vines', b=24, keys=[k(1, x=180, y=40), k(8, x=180, y=40), k(24, x=180, y=150, alpha=0)]),
    part('g2_slash', 2, 10, keys=[k(2, x=180, y=40, alpha=1), k(10, x=180, y=40, alpha=0)]),
])

# ---------------- the hub ----------------
# Its hotspots, each to a close-up: (name, x, y, w, h, view, gone once this flag is set).
SPOTS = [('click1', 15, 88, 110, 78, 'img2', None), ('click2', 148, 38, 96, 82, 'img3', None),
         ('click3', 8, 366, None, None, 'img4', 'itmtaken2'), ('click4', 488, 166, 84, 132, 'img5', 'itmtaken3'),
         ('click5', 440, 32, 100, 90, 'img8', None), ('click6', 308, 322, 86, 68, 'img10', None),
         ('click7', 428, 322, 144, 88, 'img11', None)]
SPOT_SYMBOL = {n: hot(w, h) for n, x, y, w, h, to, gone in SPOTS if w}
# The stick in the corner is its own hotspot: tapped, it opens its close-up.
SPOT_SYMBOL['click3'] = symbol('g2s_hubstick', parts=[part('g2_stick', scaleX=0.6, scaleY=0.45)])

# The hub's pictures of the tile board and the strongbox: the board as its close-up deals it on
# every entry, then solved; the box open and its key gone once taken.
HUB_BOARD_AT = (142, 60)
symbol('g2s_hub_board', 2, [part('g2_hub_board_start', 1, 1, *HUB_BOARD_AT), part('g2_hub_board_solved', 2, 2, *HUB_BOARD_AT)])
symbol('g2s_hub_lockbox', 2, [part('g2_hub_lockbox_open', 2, 2, 0, -16), part('g2_hub_lockbox', x=0, y=0),
                              part('g2_hub_lockbox_shut', 1, 1, 0, 6)],
       [child('key', 'g2s_pk_key', 26, -2, 0.45, [2, 2])])

# The plant's leaves (img5), by instance: where each stands and which way it faces; the hub
# shows them at HUB_PLANT_SCALE around HUB_PLANT.
LEAVES = [('leaf1', 'g2s_leaf', 300, 102, 1), ('leaf2', 'g2s_leaf', 300, 142, -1), ('leaf3', 'g2s_leaf', 300, 182, 1),
          ('leaf4', 'g2s_leaf', 300, 222, -1), ('leaf5', 'g2s_leaf', 300, 262, 1), ('leaf6', 'g2s_leaf', 300, 302, -1),
          ('leaf7', 'g2s_leaftop', 272, -18, 1)]
VINE_AT = (318, 326)
HUB_PLANT, HUB_PLANT_SCALE = (440, 170), 0.3


def on_hub(x, y):
    return round(HUB_PLANT[0] + HUB_PLANT_SCALE * x, 1), round(HUB_PLANT[1] + HUB_PLANT_SCALE * y, 1)


def placed(name, sym, x, y, sx=None, sy=None):
    """A symbol placed in a view, scaled sx (and sy, by default sx)."""
    d = {'name': name, 'symbol': sym, 'x': x, 'y': y}
    if sx is not None:
        d['scaleX'] = sx
        d['scaleY'] = sx if sy is None else sy
    return d


BAR = {'art': 'g2_bar', 'x': 0, 'y': 420}


def view(label, kind, bg, children=None, hotspots=None, pickUps=None, restore=None, sets=None):
    """A view: its picture over the bar, what stands on it, its hotspots and pick-ups, and what
    its entry restores (an empty list says that it restores nothing)."""
    v = {'label': label, 'kind': kind}
    if sets:
        v['sets'] = sets
    v['art'] = [{'art': bg}, BAR]
    for key, value in (('children', children), ('hotspots', hotspots), ('pickUps', pickUps), ('restore', restore)):
        if value is not None:
            v[key] = value
    return v


hub_children = ([placed('shelf', 'g2s_hubshelf', 15, 100), placed('watter', 'g2s_watter', 90, 318),
                 placed('snake', 'g2s_snake', 360, 192), placed('side4', 'g2s_side4', 445, 45, 0.3)]
                + [placed(n, s, *on_hub(x, y), HUB_PLANT_SCALE * face, HUB_PLANT_SCALE) for n, s, x, y, face in LEAVES]
                + [placed('naturee', 'g2s_pk_vine', *on_hub(*VINE_AT), HUB_PLANT_SCALE),
                   placed('side6', 'g2s_side6', 432, 322, 0.45), placed('board', 'g2s_hub_board', 0, 0),
                   placed('lock', 'g2s_hub_lockbox', 312, 320)]
                + [placed(n, SPOT_SYMBOL[n], x, y) for n, x, y, w, h, to, gone in SPOTS])
hub_restore = ([{'restore': 'watter'}, {'restore': 'snake'}] + [{'restore': n, 'of': 'img5'} for n, *_ in LEAVES]
               + [{'if': {'flag': 'itmtaken3'}, 'then': [{'hide': 'naturee'}]}, {'restore': 'side4', 'of': 'img8'},
                  {'restore': 'side6', 'of': 'img11'}, {'if': {'flag': 'hit2'}, 'then': [{'stop': 'board', 'at': 2}]},
                  {'restore': 'lock'}])

views = [
    view('img1', 'hub', 'g2_hub', hub_children, [hs(n, to, gone) for n, x, y, w, h, to, gone in SPOTS], restore=hub_restore),
    view('gate', 'gate', 'g2_v_gate', [{'name': 'gate1', 'symbol': 'g2s_gate1'}]),
    view('img2', 'closeup', 'g2_v_shelf', [placed('side1', 'g2s_side1', 170, 140)], restore=[]),
    view('img3', 'closeup', 'g2_v_board', [{'name': 'board', 'symbol': 'g2s_board'}]),
    view('img4', 'closeup', 'g2_v_corner', [placed('stickk', 'g2s_pk_stick', 170, 250, 2.0)],
         pickUps=[pick('stickk', 'stick', 'itmtaken2')]),
    view('img5', 'closeup', 'g2_v_plant', [placed('naturee', 'g2s_pk_vine', *VINE_AT)]
         + [placed(n, s, x, y, face, 1) for n, s, x, y, face in LEAVES], restore=[]),
    view('img6', 'closeup', 'g2_v_bench', [placed('side2', 'g2s_side2', 120, 200, 1.6)], restore=[{'restore': 'side2'}]),
    view('img7', 'closeup', 'g2_v_shoe', [placed('side3', 'g2s_side3', 150, 130, 3.4)], restore=[]),
    view('img8', 'closeup', 'g2_v_nest', [placed('side4', 'g2s_side4', 150, 150)], restore=[{'restore': 'side4'}]),
    view('img9', 'clue', 'g2_v_clue', sets='hit16'),
    view('img10', 'closeup', 'g2_v_lockbox', [{'name': 'lock', 'symbol': 'g2s_lockbox'}]),
    view('img11', 'closeup', 'g2_v_chest', [placed('side6', 'g2s_side6', 150, 160)], restore=[{'restore': 'side6'}]),
    view('img12', 'closeup', 'g2_v_paper', [placed('side7', 'g2s_side7', 90, 90)], restore=[]),
]


# ---------------- drop rules, in the order they are tried ----------------
def drop(in_view, target, item, effects, chain=None, when=None):
    d = {'view': in_view, 'target': target, 'icons': [ICON_OF[item]]}
    if chain:
        d['chain'] = chain
    if when:
        d['when'] = {'flag': when}
    d['effects'] = effects
    return d


def plays(target, item, flag=None):
    """The target plays on from frame 2, the item is used up and flag set."""
    return [{'play': target, 'from': 2}, {'hide': ICON_OF[item]}] + ([{'set': flag}] if flag else [])


rules = [
    drop('img6', 'side2', 'vine', [{'stop': 'side2', 'at': 2}, {'hide': ICON_OF['vine']}, {'set': 'hit10'}], 'side2stages'),
    drop('img6', 'side2', 'hook', [{'stop': 'side2', 'at': 3}, {'hide': ICON_OF['hook']}, {'set': 'hit11'}], 'side2stages', 'hit10'),
    drop('img1', 'watter', 'rod', plays('watter', 'rod', 'hit12'), 'hubtargets'),
    drop('img1', 'snake', 'egg', plays('snake', 'egg', 'hit15'), 'hubtargets'),
    drop('img8', 'side4', 'fish', plays('side4', 'fish', 'hit14')),
    drop('img11', 'side6', 'key', plays('side6', 'key', 'hit18')),
    drop('gate', 'gate1', 'sword', plays('gate1', 'sword')),
]

# ---------------- clip instances ----------------
LEAF_FLAGS = [f'hit{3 + i}' for i in range(len(LEAVES))]
VINE = pick('naturee', 'vine', 'itmtaken3')


def reveal(in_view, name, last, lock, flag, pick_up):
    return {'view': in_view, 'name': name, 'kind': 'RevealClip', 'last': last, 'lock': lock, 'flag': flag, 'pickUp': pick_up}


def tapped_open(in_view, name, guard, last, pick_up):
    """Plays to its last frame at a tap and offers pick_up there."""
    return {'view': in_view, 'name': name, 'kind': 'ClickTarget', 'guard': guard, 'move': 'play', 'as': 'RevealClip',
            'last': last, 'lock': False, 'pickUp': pick_up}


clips = [
    tapped_open('img2', 'side1', 'hit1', 3, pick('paper1', 'paper', 'itmtaken')),
    {'view': 'img6', 'name': 'side2', 'kind': 'StagedTarget', 'rests': [1, 2, 3],
     'pickUp': pick('wookk2', 'rod', 'itmtaken4', ['stick']),
     'restore': [{'flag': 'hit10', 'frame': 2}, {'flag': 'hit11', 'frame': 3}]},
    tapped_open('img7', 'side3', 'hit13', 8, pick('fishh', 'fish', 'itmtaken6', ['shoe'])),
    reveal('img8', 'side4', 15, True, 'hit14', pick('egg', 'egg', 'itmtaken7')),
    reveal('img11', 'side6', 6, False, 'hit18', pick('sward', 'sword', 'itmtaken9')),
    {'view': 'img12', 'name': 'side7', 'kind': 'ClickTarget', 'guard': 'hit19', 'move': 'stop', 'rest': 2, 'as': 'MarkClip'},
    reveal('img1', 'watter', 32, True, 'hit12', pick('shoo', 'shoe', 'itmtaken5')),
    {'view': 'img1', 'name': 'snake', 'kind': 'DoorClip', 'last': 10, 'lock': False, 'flag': 'hit15',
     'hotspot': {'name': 'snakeclick', 'to': 'img9'}},
] + [{'view': 'img5', 'name': n, 'kind': 'ClickTarget', 'guard': f, 'move': 'play', 'rest': 4,
      'set': {'flags': LEAF_FLAGS, 'pickUp': VINE}} for (n, *_), f in zip(LEAVES, LEAF_FLAGS)] + [
    {'view': 'img3', 'name': 'board', 'kind': 'TileBoard', 'tiles': TILES, 'neighbours': 'line',
     'start': art.TILE_START, 'target': art.TILE_TARGET,
     'solved': 'hit2', 'prerequisite': 'hit19', 'reward': pick('wookk', 'hook', 'itmtaken1'), 'hides': [ICON_OF['paper']],
     'restore': True},
    {'view': 'img10', 'name': 'lock', 'kind': 'DialLockClip', 'dials': DIALS, 'targets': art.CODE, 'arming': ['hit16'],
     'solved': 'hit17', 'freeze': True, 'notYetSolved': True, 'restoreDials': True, 'lock': True,
     'prize': pick('key', 'key', 'itmtaken8')},
    {'view': 'img1', 'name': 'shelf/box', 'kind': 'StateMirror', 'rest': 3, 'flag': 'hit1', 'selfJump': True,
     'item': 'pp', 'taken': 'itmtaken'},
    {'view': 'img1', 'name': 'lock', 'kind': 'StateMirror', 'rest': 2, 'flag': 'hit17', 'selfJump': False,
     'item': 'key', 'taken': 'itmtaken8'},
    {'view': 'gate', 'name': 'gate1', 'kind': 'ExitClip'},
]

icons = icon_bar(ITEMS, ICON_OF, 10, 428, 59, 0, columns=len(ITEMS),
                 examine={'paper': 'img12', 'stick': 'img6', 'shoe': 'img7'}, symbol_of={n: 'g2s_i_' + n for n in ITEMS})
room = {'name': 'Game2'}
room.update(room_record('g2_', room_controls((548, 8), (272, 362), (548, 8), symbol_prefix='g2s_'), icons, views,
                        rules, clips, hubs=1, play_y=300, clicks=[], play_symbol='g2s_playbtn'))

if __name__ == '__main__':
    ROOT = output_root(__file__)
    folder = room_folder(ROOT, 'game2')
    art.draw()
    shapes.write_all(os.path.join(folder, 'art'), art.UNTERMINATED)
    write_text(os.path.join(folder, 'room.json'), json.dumps(room, indent=1))
    for name, lines in playthroughs.SCRIPTS.items():
        write_script(ROOT, name, lines)
    print('art', len(shapes.ART), 'symbols', len(SYM))
