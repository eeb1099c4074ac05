# The Game7 playthrough scripts (tests/playthroughs/game7.mks, game7_*.mks), which room.py
# writes: SCRIPTS maps each script's file name to its lines.
import scriptkit
from scriptkit import drag, frame, hidden as hid, tap, turn_dials as dials, visible as vis

SCRIPTS = {}

# Neighbour swaps on the line of ten stones: each black stone in turn walks left past the five white ones.
SW = [(p, p + 1) for i in range(5) for p in range(5 + i, i, -1)]


def start(title):
    return scriptkit.start(title, level=6, price=16)


def take(p, icon): return [tap(p), vis(icon)]


def board():
    out = []
    for a, b in SW:
        out += [tap(f'board/mc/a{a}'), tap(f'board/mc/a{b}'), 'settle']
    return out


HUB_B = [tap('closebtn'), tap('door/doorclick'), 'expect view img2']
HUB_A = [tap('closebtn'), tap('downbtn'), 'expect view img1']

# The first part of the chain, up to the door (hub A).
FIRST = (['# The axe, the hatchet and the cloth.', tap('click3'), 'expect view img5'] + take('axee', 'obj1') + [tap('closebtn'), hid('click3'),
         tap('click4')] + take('axee1', 'obj2') + [tap('closebtn'), tap('click7')] + take('cloth', 'obj4') + [tap('closebtn'),
         '# The hatchet splits the crate: 2 3 4 5 opens the strongbox on the gold star.', tap('click5'), drag('obj2', 'side1'),
         'settle', 'expect flag hit3 1', tap('closebtn'), tap('click6'), 'expect view img34'] + dials('lockaa/aa', [2, 3, 4, 5])
         + ['expect flag hit4 1', 'settle'] + take('lockaa/star1', 'obj3') + [tap('closebtn'),
         '# The hub\'s strongbox stands open and empty.', frame('lockaa', 2), hid('lockaa/star1'),
         '# The cloth wipes the painting: 2 4 5 opens the cabinet on the silver star.', tap('click8'), drag('obj4', 'side2'), 'settle',
         tap('closebtn'), tap('click9')] + dials('bb', [2, 4, 5]) + ['expect flag hit6 1', 'settle'] + take('side3/star2', 'obj5')
         + [tap('closebtn'), '# Both stars in the plaque: the bone.', tap('click10'), drag('obj3', 'side4'), frame('side4/st1', 2),
            drag('obj5', 'side4'), 'settle', frame('side4', 15)] + take('side4/skele2', 'obj6')
         + [tap('closebtn'), '# The axe and the bone break the barrels: the eggs.', tap('click11'), drag('obj1', 'side5'), 'settle']
         + take('side5/egg1', 'obj7') + [tap('closebtn'), tap('click12'), drag('obj6', 'side6'), 'settle'] + take('side6/egg2', 'obj8')
         + [tap('closebtn'), '# The eggs in the stone birds\' nests: the key halves.', tap('click13'), drag('obj7', 'side7'), 'settle']
         + take('side7/hkey1', 'obj9') + [drag('obj8', 'side8'), 'settle'] + take('side8/hkey2', 'obj10')
         + ['# The halves joined on the tray: the key; the door opens on the chamber.', tap('obj9'), 'expect view img15',
            drag('obj10', 'side9'), 'settle'] + take('side9/keyy', 'obj11') + [hid('obj9'), tap('closebtn'), 'expect view img1',
            drag('obj11', 'door'), 'settle', frame('door', 20), tap('door/doorclick'), 'expect view img2'])

L = start('Level 6, the armoury and the knight\'s chamber (game7).') + FIRST
L += ['# The sand bag and the horse figure.', tap('click23')] + take('sannd', 'obj19') + [tap('closebtn'), tap('click27')]
L += take('aani4', 'obj25') + [tap('closebtn'), '# The clue (9 7 5 8) and the chest: the straw.', tap('downbtn'), tap('click14'),
                               'expect view img16', 'expect flag hit16 1'] + HUB_B + [tap('click15')] + dials('cc', [9, 7, 5, 8])
L += ['settle'] + take('side10/wroom', 'obj12') + [tap('closebtn'), '# The straw in the oil jar: the torch.', tap('click16'),
                                                   drag('obj12', 'side11'), 'settle'] + take('side11/wroom1', 'obj13')
L += ['# The torch lights the hearth: 7 6 5 3 opens the bronze box on the iron weight.'] + HUB_A + [tap('click1'), drag('obj13', 'firehit'),
      'settle', 'expect flag hit19 1'] + HUB_B + [tap('click17')] + dials('lockdd/dd', [7, 6, 5, 3])
L += ['settle'] + take('lockdd/ironn', 'obj14') + [tap('closebtn'), '# The weight tips the balance: eight dials open the safe on paper1.',
                                                   tap('click18'), drag('obj14', 'side13'), 'settle', tap('closebtn'), tap('click19')]
L += dials('ee', [2, 7, 4, 5, 6, 3, 8, 5]) + ['settle'] + take('side14/paper1', 'obj15')
L += ['# The stones of the tile board change sides: paper2.'] + HUB_A + [tap('click21')] + board() + ['settle', 'expect flag hit23 1']
L += take('board/paper2', 'obj16') + ['# Both papers opened: 10 6 4 8 7 7 opens the oak chest on the hammer.', tap('obj15'),
                                      'expect view img23', tap('side15'), tap('obj16'), 'expect view img24', tap('side16')] + HUB_B
L += [tap('click20')] + dials('lockff/ff', [10, 6, 4, 8, 7, 7]) + ['settle', hid('obj15'), hid('obj16')] + take('lockff/hamourr', 'obj17')
L += [tap('closebtn'), '# The hammer breaks the money pot: coin1; the sand runs: coin2 and coin3.', tap('click22'), drag('obj17', 'side18'),
      'settle'] + take('side18/coin1', 'obj18') + [vis('obj17'), 'expect text Gamemc/txt "1"'] + HUB_A + [tap('click24'), drag('obj19', 'side19'), 'settle']
L += take('side19/coin2', 'obj20') + take('side19/coin3', 'obj21') + ['expect text Gamemc/txt "3"',
      '# The three big coins turned: 6 7 4 opens the gilt casket on two figures.', tap('obj18'), 'expect view img29', tap('side20'),
      tap('side21'), tap('side22'), 'settle'] + HUB_B + [tap('click25')] + dials('lockgg/gg', [6, 7, 4])
L += ['settle', hid('obj18'), hid('obj20'), hid('obj21'), hid('txt')] + take('lockgg/aani1', 'obj22') + take('lockgg/aani2', 'obj23')
L += ['expect text Gamemc/txt1 "2"', tap('closebtn'), frame('lockgg', 2), hid('lockgg/aani1'), hid('lockgg/aani2'),
      '# The small box: the bird; the pedestal: the snail.', tap('click26'), tap('side24')]
L += take('side24/aani3', 'obj24') + [tap('closebtn'), tap('click28'), drag('obj25', 'side25'), 'settle'] + take('side25/aani5', 'obj26')
L += ['expect text Gamemc/txt1 "4"', tap('closebtn'), '# Four figures on the shelf, then the hammer: 4 3 2 4 opens the green box on the key.',
      tap('click29'), drag('obj22', 'side26'), 'expect text Gamemc/txt1 "3"', drag('obj23', 'side26'), drag('obj24', 'side26'),
      drag('obj26', 'side26'), hid('txt1'), drag('obj17', 'side26'), 'settle', frame('side26', 33), hid('obj17'), tap('closebtn'),
      '# The hub\'s glass case is broken too, its figures on the shelf.', frame('side26', 33), vis('side26/ann4'),
      tap('click30')] + dials('lockhh/hh', [4, 3, 2, 4]) + ['settle'] + take('lockhh/key22', 'obj27')
L += ['# The key opens the weapon case: the sword.'] + HUB_A + [tap('click31'), drag('obj27', 'side28'), 'settle'] + take('side28/swardd', 'obj28')
L += ['# The sword in the gate\'s slot ends the level and pays 25 coins.', tap('closebtn'), tap('gateicon'), 'expect view gate',
      drag('obj28', 'gate1'), 'settle', 'expect coins 109']
SCRIPTS['game7.mks'] = L

# Edge cases of hub A: a star alone fills only its slot, an egg over an opened bird changes nothing,
# and the aa lock waits for the crate.
E = start('Level 6 (game7): a single star, the eggs\' chain, the aa lock waits for the crate.')
E += [tap('click3'), tap('axee'), tap('closebtn'), tap('click4'), tap('axee1'), tap('closebtn'), tap('click7'), tap('cloth'), tap('closebtn'),
      '# The dials set before the crate is split: nothing opens.', tap('click6')] + dials('lockaa/aa', [2, 3, 4, 5])
E += ['settle', frame('lockaa', 1), 'expect flag hit4 0', tap('closebtn'), tap('click5'), drag('obj2', 'side1'), 'settle', tap('closebtn'),
      '# Entered again the dials stand on 1; set once more they open the box.', tap('click6'), frame('lockaa/aa2', 1)]
E += dials('lockaa/aa', [2, 3, 4, 5]) + ['settle', frame('lockaa', 15), tap('lockaa/star1'), vis('obj3'),
      '# A dial clicked past its target stays wrong and the open box stays open.']
E += [tap('lockaa/aa4')] * 5 + [frame('lockaa/aa4', 10), frame('lockaa', 15)]
E += [tap('closebtn'), '# One star in the plaque shows its slot; the plaque stays shut.', tap('click10'), drag('obj3', 'side4'),
      frame('side4/st1', 2), frame('side4/st2', 1), frame('side4', 1), tap('closebtn'), tap('click10'), frame('side4/st1', 2),
      tap('closebtn')]
SCRIPTS['game7_hub_a.mks'] = E

# Edge cases of hub B: the gate and the close-ups return to the hub seen last, the chest's code
# set before the clue opens nothing, and the solved chest keeps its dials for good.
B = start('Level 6 (game7): hub B navigation; the cc code before its clue; solved dials stay.') + FIRST
B += ['# From the chamber the gate and a close-up lead back to it.', tap('gateicon'), 'expect view gate', tap('downbtn'), 'expect view img2',
      tap('click17'), 'expect view img19', tap('closebtn'), 'expect view img2', tap('downbtn'), 'expect view img1',
      'expect flag hit 1', 'expect flag hit1 0', frame('door', 20), tap('door/doorclick'), 'expect view img2',
      '# The chest\'s code before the clue is read: nothing opens.', tap('click15')] + dials('cc', [9, 7, 5, 8])
B += ['settle', 'expect flag hit17 0', frame('side10', 1), tap('closebtn'), tap('downbtn'), tap('click14'), 'expect flag hit16 1',
      tap('closebtn'), tap('door/doorclick'), tap('click15'), frame('cc1', 1)] + dials('cc', [9, 7, 5, 8])
B += ['expect flag hit17 1', 'settle', frame('side10', 22), tap('closebtn'), frame('side10', 22), tap('click15'), frame('cc1', 9),
      frame('cc3', 5), tap('cc1'), frame('cc1', 9), frame('side10', 22)] + take('side10/wroom', 'obj12') + [tap('closebtn'),
      '# The oil jar\'s mirror on the hub shows the torch until it is taken.', tap('click16'), drag('obj12', 'side11'), 'settle',
      tap('closebtn'), frame('side11', 5), vis('side11/wroom1'), tap('click16')] + take('side11/wroom1', 'obj13') + [
      tap('closebtn'), hid('side11/wroom1')]
SCRIPTS['game7_hub_b.mks'] = B
