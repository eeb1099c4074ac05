# The Game9 playthrough scripts (tests/playthroughs/game9.mks, game9_*.mks), which room.py
# writes: SCRIPTS maps each script's file name to its lines.
import scriptkit
from scriptkit import drag, frame, hidden as hid, tap, turn_dials as dials, visible as vis

SCRIPTS = {}


def start(title):
    return scriptkit.start(title, level=8, price=20, page=2)


def flips(pairs):
    out = []
    for a, b in pairs:
        out += [tap(f'board/mc/N{a}'), 'settle', tap(f'board/mc/N{b}'), 'settle']
    return out


BOARD = [(k, k + 10) for k in range(1, 11)]

# The first part of the chain, to the open door (steps 1 to 6).
TO_DOOR = [
    '# The note on the wall arms the four dials; the chest gives the axe.', tap('click1'), 'expect view img3',
    'expect flag hit2 1', tap('closebtn'), tap('click2'), 'expect view img4'] + dials('aa', [3, 5, 7, 6]) + [
    'expect flag hit3 1', 'settle', frame('side1', 15), tap('side1/axee'), vis('obj1'), tap('closebtn'),
    '# The cupboard opens with a tap: the pot.', tap('click5'), 'expect view img8', tap('side4'), 'settle',
    tap('side4/pott'), vis('obj8'), tap('closebtn'),
    '# The axe cracks the ice of the bucket: the frozen fish.', drag('obj1', 'side2'), 'settle', frame('side2', 14),
    tap('side2/fishh'), vis('obj2'),
    '# The fish, examined, is shaken free of its ice.', tap('obj2'), 'expect view img22', tap('fishshake'), 'settle',
    tap('fishshake/fishh1'), vis('obj3'), hid('obj2'), tap('closebtn'), 'expect view img1',
    '# Three woods from the basket and the firewood by the rug.', tap('click3'), 'expect view img6', tap('side3'),
    tap('side3/wood1'), tap('side3/wood2'), tap('side3/wood3'), vis('obj6'), tap('closebtn'), tap('click4'),
    'expect view img7', tap('firewood'), vis('obj7'), tap('closebtn'), hid('click4'),
    '# The hearth: the woods, the fire, the pot, the fish; the skewered fish.', tap('click6'), 'expect view img9',
    drag('obj4', 'side5'), drag('obj5', 'side5'), drag('obj6', 'side5'), vis('side5/ka3'), drag('obj7', 'side5'), 'settle',
    frame('side5', 8), drag('obj8', 'side5'), frame('side5', 9), drag('obj3', 'side5'), 'settle', frame('side5', 28),
    tap('side5/fishske'), vis('obj9'), tap('closebtn'),
    '# The fish through the door\'s hatch: back on the hub the door opens.', tap('click7'), 'expect view img10',
    drag('obj9', 'side6'), 'expect view img1', hid('obj9'), hid('click7'), 'settle', frame('side6', 20), 'expect flag hit15 1',
    tap('side6/doorclick'), 'expect view img2']

L = start('Level 8, the fisher\'s lodge and its storeroom (game9).') + TO_DOOR
L += ['# The painting arms the cabinet\'s six dials: egg2.', tap('click9'), 'expect view img12', 'expect flag hit17 1',
      tap('closebtn'), tap('downbtn'), 'expect view img1', tap('click10'), 'expect view img13'] + dials('bb', [5, 4, 6, 3, 7, 8])
L += ['expect flag hit18 1', 'settle', tap('side7/egg2'), vis('obj11'), tap('closebtn'),
      '# The sand sack; the sand lifts egg3 to the rim of the jar.', tap('side6/doorclick'), tap('click11'), 'expect view img14',
      tap('sandd'), vis('obj12'), tap('closebtn'), hid('click11'), tap('downbtn'), tap('click12'), 'expect view img15',
      drag('obj12', 'side8'), 'settle', frame('side8', 31), tap('side8/egg3'), vis('obj13'), tap('closebtn'),
      '# The memory board: ten pairs without a miss; egg1.', tap('side6/doorclick'), tap('click8'), 'expect view img11']
L += flips(BOARD)
L += ['expect flag hit16 1', tap('board/egg1'), vis('obj10'), tap('closebtn'),
      '# The three eggs in the nest, confirmed by the button: they show 5, 3, 4.', tap('click13'), 'expect view img16',
      drag('obj10', 'egghit'), drag('obj11', 'egghit'), drag('obj13', 'egghit'), vis('eg1'), tap('eggbtn'), 'expect flag hit23 1',
      frame('eg1', 2), tap('closebtn'), frame('eg3', 2),
      '# The eggs\' numbers open the green chest: the jug.', tap('downbtn'), tap('click14'), 'expect view img17']
L += dials('cc', [5, 3, 4])
L += ['expect flag hit24 1', 'settle', tap('side9/jugee'), vis('obj14'), tap('closebtn'),
      '# The jug waters the flower pot: the vase; the vase lights the niche\'s numbers.', tap('click15'), 'expect view img18',
      drag('obj14', 'side10'), 'settle', tap('side10/vandu'), vis('obj15'), tap('closebtn'), tap('click16'), 'expect view img19',
      drag('obj15', 'side11'), 'settle', frame('side11', 33), 'expect flag hit26 1', tap('closebtn'),
      '# The niche\'s numbers open the purple chest: the key.', tap('side6/doorclick'), tap('click17'), 'expect view img20']
L += dials('dd', [8, 9, 10, 7])
L += ['expect flag hit27 1', 'settle', tap('side12/keyy'), vis('obj16'), tap('closebtn'),
      '# The key opens the long chest: the sword.', tap('click18'), 'expect view img21', drag('obj16', 'side13'), 'settle',
      tap('side13/swardd'), vis('obj17'), tap('closebtn'),
      '# The sword cuts the front door\'s chain; the level ends and pays 25 coins.', tap('gateicon'), 'expect view gate',
      drag('obj17', 'gate1'), 'settle', 'expect coins 105']
SCRIPTS['game9.mks'] = L

# Edge cases of the first hub: unarmed dials, the hearth's order, the door's way to the second hub.
E = start('Level 8 (game9): dials before their clue, the hearth out of order, the way to the storeroom.')
E += ['# Before the note is read the four dials turn but the chest stays shut; they start again on 1.', tap('click2')]
E += dials('aa', [3, 5, 7, 6])
E += ['expect flag hit3 0', frame('side1', 1), frame('aa4', 6), tap('closebtn'), tap('click2'), frame('aa1', 1), tap('closebtn'),
      '# Before the door opens the gate and the close-ups lead back to img1.', tap('gateicon'), 'expect view gate', tap('downbtn'),
      'expect view img1', frame('side6', 1),
      '# Read the note; the combination opens the chest, and its dials no longer turn.', tap('click1'), tap('closebtn'), tap('click2')]
E += dials('aa', [3, 5, 7, 6])
E += ['expect flag hit3 1', 'settle', tap('aa1'), frame('aa1', 3), tap('side1/axee'), tap('closebtn'), frame('aa1', 3),
      frame('aa4', 6), frame('side1', 15),
      '# The bucket plays without locking the room: leave at once, find it open.', drag('obj1', 'side2'), tap('click1'),
      tap('closebtn'), frame('side2', 14), tap('side2/fishh'), tap('obj2'), tap('fishshake'), 'settle', tap('fishshake/fishh1'),
      tap('closebtn'), tap('click3'), tap('side3'), tap('side3/wood1'), tap('side3/wood2'), tap('side3/wood3'), tap('closebtn'),
      tap('click4'), tap('firewood'), tap('closebtn'), tap('click5'), tap('side4'), 'settle', tap('side4/pott'), tap('closebtn'),
      '# The firewood before all three woods, the pot before the fire, the fish before the pot: nothing.', tap('click6'),
      drag('obj4', 'side5'), drag('obj7', 'side5'), frame('side5', 1), vis('obj7'), 'expect flag hit11 0',
      drag('obj8', 'side5'), drag('obj3', 'side5'), frame('side5', 1), vis('obj8'), vis('obj3'),
      '# One wood stays in its slot when the hearth is left.', tap('closebtn'), tap('click6'), vis('side5/ka1'), hid('side5/ka2'),
      drag('obj5', 'side5'), drag('obj6', 'side5'), drag('obj7', 'side5'),
      '# The pot while the fire still catches stops the hearth on 9 at once.', 'frames 2', drag('obj8', 'side5'), frame('side5', 9),
      drag('obj3', 'side5'), 'settle', tap('side5/fishske'), tap('closebtn'),
      '# The fish through the hatch: img1 at once, the door opens with the room locked.', tap('click7'), drag('obj9', 'side6'),
      'expect view img1', hid('click7'), 'settle', frame('side6', 20), tap('side6/doorclick'), 'expect view img2',
      '# From the storeroom a close-up and the gate return to img2; downbtn leads to img1.', tap('click9'), tap('closebtn'),
      'expect view img2', tap('gateicon'), tap('downbtn'), 'expect view img2', tap('downbtn'), 'expect view img1',
      'expect flag hit 1', 'expect flag hit1 0', frame('side6', 20), hid('click7')]
SCRIPTS['game9_hearth_and_door.mks'] = E

# Edge cases of the second hub: the memory board, the nest, the groups armed late.
O = start('Level 8 (game9): the memory board\'s miss and re-entry, the nest\'s button, dials armed late.') + TO_DOOR
O += ['# A miss after two matches turns every card face down again.', tap('click8')]
O += flips([(1, 11), (2, 12), (3, 14)])
O += [frame('board/mc/N1', 11), frame('board/mc/N12', 11), hid('board/egg1')]
O += flips(BOARD)
O += ['expect flag hit16 1', vis('board/egg1'),
      '# The storeroom\'s picture of the board shows the egg too.', tap('closebtn'), frame('board', 2),
      '# Entered again: egg1 still offered, the cards turn but show no face.', tap('click8'), vis('board/egg1'),
      tap('board/mc/N4'), 'settle', frame('board/mc/N4', 11), tap('board/egg1'), vis('obj10'), tap('closebtn'), frame('board', 1),
      '# The nest: the button does nothing with one egg.', tap('click13'), drag('obj10', 'egghit'), vis('eg1'), hid('eg2'),
      tap('eggbtn'), 'expect flag hit23 0', frame('eg1', 1), tap('closebtn'), vis('eg1'), hid('eg2'),
      '# The cabinet\'s dials before the painting: they turn, nothing opens.', tap('downbtn'), tap('click10')]
O += dials('bb', [5, 4, 6, 3, 7, 8])
O += ['expect flag hit18 0', frame('side7', 1), tap('closebtn'),
      '# The painting seen, the combination again: egg2; its dials still turn, with no effect.', tap('side6/doorclick'),
      tap('click9'), tap('closebtn'), tap('downbtn'), tap('click10')]
O += dials('bb', [5, 4, 6, 3, 7, 8])
O += ['expect flag hit18 1', 'settle', tap('side7/egg2'), tap('bb1'), frame('bb1', 6), frame('side7', 15), tap('closebtn'),
      frame('bb1', 5), tap('click10'), frame('bb1', 5),
      '# The green chest\'s dials before the nest is confirmed: nothing.', tap('closebtn'), tap('click14')]
O += dials('cc', [5, 3, 4])
O += ['expect flag hit24 0', frame('side9', 1), tap('closebtn'),
      '# The sand, egg3, and the nest confirmed: the three eggs show their numbers on the hub too.', tap('side6/doorclick'),
      tap('click11'), tap('sandd'), tap('closebtn'), tap('downbtn'), tap('click12'), drag('obj12', 'side8'), 'settle',
      tap('side8/egg3'), tap('closebtn'), tap('side6/doorclick'), tap('click13'), drag('obj13', 'egghit'), drag('obj11', 'egghit'),
      tap('eggbtn'), 'expect flag hit23 1', frame('eg2', 2), tap('eggbtn'), frame('eg2', 2), tap('closebtn'), frame('eg1', 2),
      frame('eg3', 2),
      '# The purple chest\'s dials before the vase lights the niche: nothing.', tap('click17')]
O += dials('dd', [8, 9, 10, 7])
O += ['expect flag hit27 0', frame('side12', 1), tap('closebtn'), 'expect view img2', 'expect coins 80']
SCRIPTS['game9_storeroom.mks'] = O
