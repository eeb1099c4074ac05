# The Game10 playthrough scripts (tests/playthroughs/game10.mks, game10_*.mks), which room.py
# writes: SCRIPTS maps each script's file name to its lines.
import scriptkit
import tiles
from scriptkit import drag, frame, hidden as hid, tap, visible as vis

SCRIPTS = {}
SW = tiles.solution()
LOCK = [6, 5, 2, 7, 4, 3]
CC = [7, 9, 8, 3, 2, 4]


def start(title):
    return scriptkit.start(title, level=9, price=22, page=2)


def turn(d, n): return [tap(d)] * n


def wings():
    L = ['# Four wings lie about the kitchen; the basket and the drawers hold the other two.']
    for spot, w in (('click2', 'wings1'), ('click3', 'wings2'), ('click4', 'wings3'), ('click6', 'wings5')):
        L += [tap(spot), tap(w), tap('closebtn'), hid(spot)]
    L += [tap('click5'), 'expect view img7', tap('side1'), 'settle', frame('side1', 15), tap('side1/wings4'), vis('obj5'),
          tap('closebtn'), frame('side1', 15),
          tap('click7'), 'expect view img9', tap('side2'), 'settle', tap('side2/wings6'), vis('obj7'), tap('closebtn')]
    return L


def board_of_wings():
    return (['# The hub\'s wing board is empty.', frame('side3', 1), frame('side3/wi1', 1),
             '# The six wings on the wing board; the last one raises the golden bird over the code.', tap('click8'),
             'expect view img10']
            + [drag(f'obj{n + 1}', 'side3') for n in range(1, 7)]
            + ['expect flag hit11 1', 'settle', frame('side3', 15), vis('side3/win/wi1'), tap('closebtn'),
               '# The hub\'s wing board shows them all.', frame('side3', 2), frame('side3/wi1', 2), frame('side3/wi6', 2)])


def safe():
    L = ['# The hub\'s safe is shut.', frame('lock', 1), '# The safe: 6 5 2 7 4 3 opens it on the knife.', tap('click9'),
         'expect view img11']
    for d, n in enumerate(LOCK):
        L += turn(f'lock/aa{d + 1}', n - 1)
    return L + ['expect flag hit12 1', 'settle', tap('lock/knife'), vis('obj8'), tap('closebtn'),
                '# The hub\'s safe stands open and empty.', frame('lock', 2), hid('lock/knife')]


def tile_board():
    L = ['# The hub\'s tile board shows its start.', frame('board', 1),
         '# The tile board: the suns and moons above, the leaves and fish below; the jug.', tap('click1'),
         'expect view img3']
    for a, b in SW:
        L += [tap(f'board/mc/a{a}'), tap(f'board/mc/a{b}'), 'settle']
    return L + ['expect flag hit2 1', tap('board/jugee'), vis('obj1'), tap('closebtn'),
                '# Solved, the hub\'s board shows the target pictures.', frame('board', 2)]


def chicken():
    return ['# The stick pokes the coop: the chicken.', tap('click10'), 'expect view img13', tap('stickk'), tap('closebtn'),
            hid('click10'), tap('click11'), 'expect view img14', drag('obj9', 'side5'), 'settle', tap('side5/chickenn'),
            vis('obj10'), tap('closebtn'), frame('side5', 18)]


def door():
    return ['# Knife, jug and chicken clear the door: the rope, the brazier, the fox.',
            drag('obj8', 'side6'), 'settle', frame('side6', 29), drag('obj1', 'side6'), 'settle', frame('side6', 39),
            drag('obj10', 'side6'), 'settle', frame('side6', 70), tap('side6/doorclick'), 'expect view img2']


def to_hall():
    return wings() + board_of_wings() + safe() + tile_board() + chicken() + door()


def bb():
    L = ['# The hall\'s seven dials on 1 to 7, as their pips show.', tap('click12'), 'expect view img16']
    for d in range(2, 8):
        L += turn(f'bb{d}', d - 1)
    return L + ['expect flag hit17 1', tap('closebtn')]


def cc():
    L = ['# The cupboard\'s dials on the scroll\'s 7 9 8 3 2 4: the pot.', tap('downbtn'), 'expect view img1', tap('click13'),
         'expect view img17']
    for d, n in enumerate(CC):
        L += turn(f'cc{d + 1}', n - 1)
    return L + ['expect flag hit18 1', 'settle', tap('side7/pott'), vis('obj11'), tap('closebtn'), tap('side6/doorclick'),
                'expect view img2']


def coins(order):
    L = ['# The five coins of the hall go to the tray; the fifth turns into the bag of coins.']
    for n, i in enumerate(order):
        L += [tap(f'click{13 + i}'), f'expect view img{17 + i}', tap(f'coin{i}'), vis(f'co/obj{11 + i}') if n < 4 else hid(f'co/obj{11 + i}'),
              vis('obj17') if n == 4 else hid('obj17'), tap('closebtn'), hid(f'click{13 + i}')]
    return L


def finale():
    return ['# The pot, then the coins, on the hearth: the pot of gold.', tap('click19'), 'expect view img23',
            drag('obj11', 'side8'), frame('side8', 2), drag('obj17', 'side8'), 'settle', frame('side8', 15),
            tap('side8/gpott'), vis('obj18'), tap('closebtn'),
            '# The rusty sword, examined, is gilded by the pot of gold.', tap('click20'), 'expect view img24', tap('swardd'),
            tap('closebtn'), hid('click20'), tap('obj19'), 'expect view img25', drag('obj18', 'side9'), 'settle',
            tap('side9/swardd1'), vis('obj20'), hid('obj19'), tap('closebtn'),
            '# The grindstone makes it shine.', tap('click21'), 'expect view img26', drag('obj20', 'side10'), 'settle',
            tap('side10/swardd2'), vis('obj21'), tap('closebtn'),
            '# The sword cuts the gate\'s chain; the level ends and pays 25 coins.', tap('gateicon'), 'expect view gate',
            drag('obj21', 'gate1'), 'settle', 'settle', 'expect coins 103']


L = start('Level 9, the farmhouse kitchen and the knight\'s hall (game10).')
L += to_hall() + bb() + cc() + coins([1, 2, 3, 4, 5]) + finale()
SCRIPTS['game10.mks'] = L

# The door: every way back leads to the first hub before it opens; its stages in the wrong order
# do nothing; each stage is shown again on re-entry; once open it leads on from every entry.
D = start('Level 9 (game10): the door\'s stages in order only, restored on re-entry; img2 only through it.')
D += ['# Before the door opens, the gate and the close-ups lead back to img1.', tap('gateicon'), 'expect view gate',
      tap('downbtn'), 'expect view img1', tap('click9'), tap('closebtn'), 'expect view img1']
D += wings() + board_of_wings() + safe() + tile_board() + chicken()
D += ['# The jug before the knife, the chicken before the jug: nothing, and they go home.',
      drag('obj1', 'side6'), frame('side6', 1), vis('obj1'), 'expect flag hit15 0',
      drag('obj10', 'side6'), frame('side6', 1), vis('obj10'), 'expect flag hit16 0',
      drag('obj8', 'side6'), 'settle', frame('side6', 29), tap('click1'), tap('closebtn'), frame('side6', 29),
      drag('obj10', 'side6'), frame('side6', 29), vis('obj10'),
      drag('obj1', 'side6'), 'settle', frame('side6', 39), tap('click5'), tap('closebtn'), frame('side6', 39),
      drag('obj10', 'side6'), 'settle', frame('side6', 70), tap('click11'), tap('closebtn'), frame('side6', 70),
      '# Open, it leads to the hall on every entry.', tap('side6/doorclick'), 'expect view img2', 'expect flag hit1 1',
      tap('click12'), tap('closebtn'), 'expect view img2', tap('gateicon'), tap('downbtn'), 'expect view img2',
      tap('downbtn'), 'expect view img1', 'expect flag hit 1', tap('side6/doorclick'), 'expect view img2']
SCRIPTS['game10_door.mks'] = D

# The dials: cc before bb opens nothing; bb1 turned past its target spoils bb until img16 is
# entered again; solved groups stop turning and the hubs show them on target. The wings in
# another order, the lock turned before the board is complete.
X = start('Level 9 (game10): wings in any order, the lock before them, and the hall\'s dials in their order.')
X += wings()
X += ['# The safe\'s code before the wing board is complete: the dials turn, nothing opens.', tap('click9')]
for d, n in enumerate(LOCK):
    X += turn(f'lock/aa{d + 1}', n - 1)
X += ['expect flag hit12 0', frame('lock', 1), frame('lock/aa1', 6), tap('closebtn'),
      '# The wings in another order; only the last one starts the board.', tap('click8')]
for n, w in enumerate([5, 3, 1, 6, 2]):
    X += [drag(f'obj{w + 1}', 'side3'), 'expect flag hit11 0', frame('side3', 1)]
X += [tap('closebtn'), tap('click8'), vis('side3/wi5'), hid('side3/wi4'), frame('side3', 1), drag('obj5', 'side3'),
      'expect flag hit11 1', 'settle', frame('side3', 15), tap('closebtn')]
X += safe() + tile_board() + chicken() + door()
X += ['# The cupboard\'s code before the hall\'s dials are solved: nothing opens.', tap('downbtn'), tap('click13')]
for d, n in enumerate(CC):
    X += turn(f'cc{d + 1}', n - 1)
X += ['expect flag hit18 0', frame('side7', 1), tap('closebtn'), tap('side6/doorclick'),
      '# bb1 turned once: the group cannot be solved until img16 is entered again.', tap('click12'), tap('bb1')]
for d in range(2, 8):
    X += turn(f'bb{d}', d - 1)
X += ['expect flag hit17 0', tap('closebtn'), tap('click12'), frame('bb1', 1), frame('bb7', 1)]
for d in range(2, 8):
    X += turn(f'bb{d}', d - 1)
X += ['expect flag hit17 1', tap('bb3'), frame('bb3', 3), tap('closebtn'), frame('bb7', 7),
      '# The cupboard\'s dials start from 1 again; they open it on the click that sets the last one.',
      tap('downbtn'), tap('click13'), frame('cc1', 1)]
for d, n in enumerate(CC):
    X += turn(f'cc{d + 1}', n - 1)
X += ['expect flag hit18 1', 'settle', tap('cc1'), frame('cc1', 7), tap('side7/pott'), tap('closebtn'),
      frame('side7', 15), frame('cc2', 9)]
SCRIPTS['game10_wings_and_dials.mks'] = X

# The coins in another order, the bag of coins before the pot, the rusty sword's releases.
C = start('Level 9 (game10): the coins in any order; the bag before the pot does nothing; the rusty sword opens its view.')
C += to_hall() + bb() + cc() + coins([4, 2, 5, 1, 3])
C += ['# The bag of coins before the pot: the hearth takes nothing.', tap('click19'), drag('obj17', 'side8'),
      frame('side8', 1), vis('obj17'), 'expect flag hit21 0', drag('obj11', 'side8'), frame('side8', 2), tap('closebtn'),
      frame('side8', 2), tap('click19'), frame('side8', 2), drag('obj17', 'side8'), 'settle', frame('side8', 15),
      tap('side8/gpott'), tap('closebtn'),
      '# The rusty sword: every release over it opens img25, even after a drag.', tap('click20'), tap('swardd'),
      tap('closebtn'), drag('obj19', 'click21'), 'expect view img25', vis('obj19'), tap('closebtn'), 'expect view img2',
      tap('obj19'), 'expect view img25', drag('obj18', 'side9'), 'settle', tap('side9/swardd1'), hid('obj19'),
      tap('closebtn'), tap('click21'), drag('obj20', 'side10'), 'settle', tap('side10/swardd2'), tap('closebtn'),
      frame('side10', 39), tap('gateicon'), drag('obj21', 'gate1'), 'settle', 'settle',
      'expect coins 103']
SCRIPTS['game10_coins_and_sword.mks'] = C
