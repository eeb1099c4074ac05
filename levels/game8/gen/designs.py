# The target symbols of Game8: their frames, moving parts and item children. Rest frames match
# the clip instances in room.py (a reveal rests on its last frame and offers its item there).
from symbols import sym, part, keyed, child, k, dial
from targets import SLOTS14

# side1: the basket, tapped open (3 frames)
sym('side1_basket', 3, [
    part('g8_basket_in', 0, 14), part('g8_basket', 0, 20),
    # the lid rests on the rim and opens about its left end, which stays on the rim
    keyed('g8_basket_lid', [k(1, x=-5, y=34), k(2, x=-9.6, y=35.9, rotation=-20), k(3, x=-14, y=40.2, rotation=-45)]),
], [child('grasoper2', 'item_grass', 46, 6, [3, 3])])

# side2: the hollow log; the woodpecker pecks its bark plate off (32 frames)
peck = [k(1, x=150, y=10, alpha=0)] + [k(f, x=110 if f % 4 == 2 else 124, y=20, alpha=1) for f in range(2, 23, 2)] + \
       [k(24, x=140, y=-10), k(30, x=260, y=-90, alpha=0)]
sym('side2_log', 32, [
    part('g8_log', 0, 20),
    keyed('g8_bark', [k(1, x=50, y=50), k(20, x=50, y=50), k(30, x=70, y=150, rotation=40, alpha=0)], to=30),
    keyed('g8_item_woodpicker', [dict(kk, scaleX=1.8, scaleY=1.8) for kk in peck], **{'from': 2, 'to': 30}),
], [child('vandu', 'item_vandu', 68, 60, [32, 32])])

# side3: the crank; its arm is on from frame 2, turned a quarter on each frame up to 5; 6 passes.
sym('crank_arm', 1, [part('g8_crank_arm', -10, -10)])
sym('side3_crank', 6, [part('g8_winch', 0, 0)],
    [child(f'arm{f}', 'crank_arm', 153, 80, [f, f], rotation=(f - 2) * 90 % 360) for f in range(2, 6)] +
    [child('arm6', 'crank_arm', 153, 80, [6, 6])])

# side5: the well; the rope brings its bucket up (16 frames)
sym('side5_well', 16, [
    part('g8_well_back', 0, 0),
    keyed('g8_well_rope', [k(1, x=82, y=24, scaleY=0.9), k(2, scaleY=0.9), k(16, scaleY=0.25)]),
    keyed('g8_bucket', [k(1, x=60, y=132), k(2, x=60, y=132), k(16, x=60, y=56)]),
    part('g8_well_front', 0, 120),
], [child('woodd', 'item_woodd', 62, 26, [16, 16])])


def opening(name, frames, body, door, dx, dy, item, ix, iy, end_scale=0.12, **kw):
    sym(name, frames, [part(body, 0, 0),
                       keyed(door, [k(1, x=dx, y=dy), k(2, x=dx, y=dy), k(frames, x=dx, y=dy, scaleX=end_scale)])],
        [child(item, 'item_' + item_art(item), ix, iy, [frames, frames], **kw)])


ITEM_ART = {'woodd1': 'woodd1', 'grasoper5': 'grassb', 'cat1': 'cat1', 'kombu2': 'kombu2', 'swardd': 'swardd'}


def item_art(n):
    return ITEM_ART[n]


opening('side6_cupboard', 7, 'g8_cup6_body', 'g8_cup6_door', 6, 6, 'woodd1', 44, 44, s=1.3)
# side8, catdoor, kdoor, ffdoor: 15-frame reveals (no lock) with one item each
opening('side8_cupboard', 15, 'g8_cup8_body', 'g8_cup8_door', 6, 6, 'grasoper5', 40, 40)
opening('catdoor_kennel', 15, 'g8_kennel_body', 'g8_kennel_door', 6, 6, 'cat1', 48, 20)
opening('kdoor_safe', 15, 'g8_safe_body', 'g8_safe_door', 6, 6, 'kombu2', 50, 44)
opening('ffdoor_cabinet', 15, 'g8_ff_body', 'g8_ff_door', 6, 6, 'swardd', 30, 70)

# side7: the crate; the stick prises its board off (14 frames)
sym('side7_crate', 14, [
    part('g8_crate7', 0, 20),
    keyed('g8_crate7_board', [k(1, x=-5, y=22), k(3, x=-5, y=22, rotation=-3), k(8, x=-20, y=-20, rotation=-15),
                              k(14, x=-60, y=100, rotation=-40, alpha=0)]),
    keyed('g8_item_woodd1', [k(2, x=170, y=-10, scaleX=2.4, scaleY=2.4), k(5, x=150, y=0, rotation=-10),
                             k(8, x=160, y=-30, rotation=-30, alpha=1), k(10, x=200, y=-60, alpha=0)], **{'from': 2, 'to': 10}),
], [child('grasoper3', 'item_grassb', 78, 28, [14, 14])])

# side9 (chest) and side15 (chest with a padlock): the lid flips up
# The lid swings up about the back rim (y 30): its top narrows down onto the hinge, then its
# inside rises from the hinge, so at every frame the lid stands on the box.
def chest_lid(n, shut, turn, up):
    return [keyed(f'g8_{n}_lid', [k(1, x=-4, y=22), k(shut, x=-4, y=22), k(turn, x=-4, y=29, scaleY=0.05)], to=turn),
            keyed(f'g8_{n}_lid_open', [k(turn, x=-4, y=30.2, scaleY=0.05), k(up, x=-4, y=-4, scaleY=1)], **{'from': turn})]


sym('side9_chest', 15, [part('g8_chest9_body', 0, 20)] + chest_lid('chest9', 2, 8, 15),
    [child('hamourr', 'item_hamourr', 62, 14, [15, 15])])
sym('side15_chest', 20, [part('g8_chest15_body', 0, 20)] + chest_lid('chest15', 8, 14, 20) + [
                         keyed('g8_padlock', [k(1, x=65, y=36), k(2, x=65, y=36), k(8, x=75, y=120, rotation=30, alpha=0)], to=8),
                         keyed('g8_item_fkeyy', [k(2, x=120, y=20, alpha=1), k(5, x=76, y=44), k(7, x=76, y=44, alpha=0)],
                               **{'from': 2, 'to': 7})],
    [child('catt2', 'item_catt2', 62, 8, [20, 20])])

# side10: the dresser's drawer slides out
sym('side10_dresser', 15, [part('g8_dresser', 0, 0),
                           keyed('g8_drawer', [k(1, x=10, y=70), k(2, x=10, y=70), k(15, x=0, y=112, scaleX=1.13, scaleY=1.2)])],
    [child('aapu', 'item_aapu', 62, 96, [15, 15])])

# side11: the wall panel; frame 2 the peg in its crack; 3..16 the hammer knocks the panel out
sym('side11_panel', 16, [
    part('g8_panel_hole', 0, 0),
    keyed('g8_panel', [k(1, x=0, y=0), k(10, x=0, y=0), k(16, x=10, y=170, rotation=12, alpha=0)], to=16),
    keyed('g8_item_aapu', [k(2, x=66, y=50, scaleX=1.6, scaleY=1.6), k(10, x=66, y=50), k(14, x=80, y=200, alpha=0)],
          **{'from': 2, 'to': 14}),
    keyed('g8_hammer_big', [k(3, x=190, y=-40, rotation=30), k(5, x=100, y=30, rotation=-10), k(7, x=190, y=-40, rotation=30),
                            k(9, x=100, y=30, rotation=-10), k(11, x=220, y=-70, alpha=0)], **{'from': 3, 'to': 11}),
], [child('kombu1', 'item_kombu1', 60, 56, [16, 16])])

# side12: the sack, slit open (22 frames); side13: the straw bundle, its cord cut (10 frames)
knife = [k(2, x=160, y=-20, rotation=0), k(6, x=-20, y=40, rotation=20), k(10, x=150, y=10, rotation=-10),
         k(12, x=200, y=-40, alpha=0)]
sym('side12_sack', 22, [
    keyed('g8_sack_open', [k(1, x=-10, y=50, alpha=0), k(12, alpha=0), k(16, alpha=1)], **{'from': 12}),
    keyed('g8_sack', [k(1, x=0, y=0, alpha=1), k(11, alpha=1), k(14, alpha=0)], to=14),
    keyed('g8_knife_big', knife, **{'from': 2, 'to': 12}),
], [child('kombu4', 'item_kombu4', 54, 70, [22, 22])])
sym('side13_bundle', 10, [
    keyed('g8_bundle_open', [k(1, x=-20, y=70, alpha=0), k(4, alpha=0), k(7, alpha=1)], **{'from': 4}),
    keyed('g8_bundle', [k(1, x=0, y=0, alpha=1), k(4, alpha=1), k(6, alpha=0)], to=6),
    keyed('g8_knife_big', [k(2, x=150, y=20), k(4, x=20, y=40, rotation=15), k(6, x=200, y=0, alpha=0)], **{'from': 2, 'to': 6}),
], [child('kombu5', 'item_kombu5', 62, 68, [10, 10])])

# side14: the picture frame with its five slots (marks ko1..ko5, frame 2 the piece in place);
# when full, its drawer slides out with the key (10 frames)
for i in range(1, 6):
    sym(f'ko{i}', 2, [{'art': f'g8_item_kombu{i}', 'from': 2, 'to': 2}])
sym('side14_frame', 10, [
    keyed('g8_frame14_drawer', [k(1, x=20, y=140), k(2, x=20, y=140), k(10, x=10, y=186, scaleX=1.11)]),
    part('g8_frame14', 0, 0),
], [child(f'ko{i}', f'ko{i}', x, y, visible=False) for i, (x, y) in enumerate(SLOTS14, 1)] +
   [child('fkeyy', 'item_fkeyy', 92, 178, [10, 10], s=0.8)])

# side16, side17: the cushions; frame 2 a cat sits on it
sym('cushion', 2, [part('g8_cushion', 0, 60), {'art': 'g8_cat_big', 'x': 30, 'y': 0, 'from': 2}])
# coinhit: the coin plate; frame 2 the coin in its slot
sym('coinhit_plate', 2, [part('g8_coinplate'), {'art': 'g8_coin_in', 'x': 10, 'y': 16, 'from': 2}])
# the grasshopper marks on their leaves (frame 2 placed)
sym('ve_mark', 2, [part('g8_leaf', 0, 20), {'art': 'g8_item_grass', 'x': 2, 'y': 0, 'from': 2}])
sym('worm_mark', 1, [part('g8_item_worm')])
sym('soilbox', 1, [part('g8_soilbox')])
sym('jar', 1, [part('g8_jar')])

# The dials: values 1..10 as seven-segment numbers
dial('dial_aa', 'g8_dial', 10, 'g8_num', 6, 7)
dial('dial_cc', 'g8_dial_dark', 10, 'g8_numl', 6, 7)

# The memory board: twelve cards (faces 1..6, back 7) at fixed places, pairs k and k+6 apart
sym('card', 7, [{'art': f'g8_card{f}', 'x': -22, 'y': -30, 'from': f, 'to': f} for f in range(1, 7)] +
    [{'art': 'g8_card_back', 'x': -22, 'y': -30, 'from': 7, 'to': 7}], hitArea=[-22, -30, 44, 60])
CARD_SLOT = [5, 0, 10, 3, 8, 6, 2, 11, 4, 9, 1, 7]
sym('mem_mc', 1, [], [child(f'N{n}', 'card', 60 + (CARD_SLOT[n - 1] % 4) * 74, 56 + (CARD_SLOT[n - 1] // 4) * 78)
                      for n in range(1, 13)])
sym('memboard', 1, [part('g8_board9')], [child('mc', 'mem_mc', 0, 0), child('coinn', 'item_coinn', 146, 246)])

# The four-dial lock: a strongbox, its door drops open on the grasshopper (15 frames)
sym('lock34', 15, [part('g8_lock34'),
                   keyed('g8_lock34_door', [k(1, x=14, y=86), k(2, x=14, y=86), k(15, x=14, y=206, scaleY=0.08)])],
    [child(f'bb{i}', 'dial_cc', 58 + (i - 1) * 50, 26) for i in range(1, 5)] +
    [child('grasoper2', 'item_grass', 124, 130, [15, 15], s=1.4)])

# gate1: the exit, 60 frames: the sword cuts the brambles, the gate opens on the road.
sym('gate_exit', 60, [
    part('g8_road', 10, 5),
    keyed('g8_gate_leaf', [k(1, x=10, y=5), k(30, x=10, y=5, scaleX=1), k(55, x=10, y=5, scaleX=0.1)]),
    keyed('g8_gate_leaf', [k(1, x=310, y=5, scaleX=-1), k(30, x=310, y=5, scaleX=-1), k(55, x=310, y=5, scaleX=-0.1)]),
    keyed('g8_brambles', [k(1, x=0, y=0, alpha=1), k(10, alpha=1), k(26, alpha=0, y=40)], to=26),
    keyed('g8_sword_big', [k(2, x=200, y=20, rotation=-20), k(8, x=0, y=120, rotation=20), k(14, x=200, y=60, rotation=-20),
                           k(20, x=0, y=180, rotation=20), k(26, x=220, y=100, alpha=0)], **{'from': 2, 'to': 26}),
])
