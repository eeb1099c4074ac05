# The Game4 playthrough scripts (tests/playthroughs/game4.mks, game4_*.mks), which room.py
# writes: SCRIPTS maps each script's file name to its lines.
import scriptkit
from scriptkit import ROOM as G, drag, tap

SCRIPTS = {}

# Swaps of neighbouring tiles that sort the picture puzzle (see tiles.py).
SW = [(16, 10), (10, 4), (4, 1), (15, 13), (13, 3), (3, 2), (12, 9), (9, 3), (3, 5), (11, 10), (10, 8), (8, 6), (15, 13), (13, 3), (3, 4), (14, 8), (8, 3), (12, 10), (10, 8), (16, 13), (13, 7), (12, 9), (13, 10), (11, 13), (15, 14), (16, 11), (11, 12), (15, 16), (16, 11), (15, 16)]
def start(title):
    return scriptkit.start(title, level=3, price=10)
def dials(name, n): return [tap(name)] * (n - 1)
L = start('Level 3, the hut and its stone hall (game4).')
L += ['# The box on the table opens with a tap; the knife.', tap('click1'), 'expect view img3', tap('side1'), 'settle',
      f'expect frame {G}side1 15', tap('side1/knife'), f'expect visible {G}obj1', tap('closebtn'),
      '# The knife cuts the crate\'s rope: the wood.', tap('click2'), drag('obj1', 'side2'), 'settle', tap('side2/wood'),
      f'expect visible {G}obj2',
      '# The wood, examined, is carved into a hook; the knife is used up.', tap('obj2'), 'expect view img5',
      drag('obj1', 'side3'), 'settle', tap('side3/wood1'), f'expect visible {G}obj3', f'expect hidden {G}obj2',
      f'expect hidden {G}obj1', tap('closebtn'), 'expect view img1',
      '# The hook lifts the pot\'s lid: the snake.', tap('click3'), drag('obj3', 'side4'), 'settle', tap('side4/snake'), tap('closebtn'),
      '# The snake scares the bird off the key; the key opens the door.', drag('obj4', 'side10'), 'settle', tap('side10/key'),
      drag('obj5', 'door'), 'settle', f'expect frame {G}door 20', tap('door/doorclick'), 'expect view img2', tap('downbtn'),
      'expect view img1',
      '# The stone by the hearth.', tap('click4'), 'expect view img8', tap('stone1'), f'expect visible {G}obj6', tap('closebtn'),
      f'expect hidden {G}click4',
      '# The hub\'s picture of the board shows its start.', f'expect frame {G}board 1',
      '# The picture puzzle: thirty swaps of neighbours; the second stone.', tap('click5'), 'expect view img9']
for a, b in SW:
    L += [tap(f'board/mc/a{a}'), tap(f'board/mc/a{b}'), 'settle']
L += ['expect flag hit8 1', tap('board/stone2'), f'expect visible {G}obj7', tap('closebtn'), f'expect frame {G}board 2',
      '# Both stones on the altar: the firewood.', tap('door/doorclick'), 'expect view img2', tap('click6'), 'expect view img10',
      drag('obj6', 'side5'), f'expect visible {G}side5/st1', drag('obj7', 'side5'), 'settle', f'expect frame {G}side5 16',
      tap('side5/firewood'), f'expect visible {G}obj8', tap('closebtn'),
      '# The hub\'s altar shows both stones, its slab aside, the firewood gone.', f'expect frame {G}side5 16',
      f'expect visible {G}side5/st2', f'expect hidden {G}side5/firewood',
      '# The three fires light 3, 4 and 2 on the walls.']
for spot, t in (('click7', 'side6'), ('click8', 'side7'), ('click9', 'side8')):
    L += [tap(spot), drag('obj8', t), 'settle', tap('closebtn')]
L += [f'expect hidden {G}obj8', f'expect frame {G}side6 4', f'expect frame {G}side7 5', f'expect frame {G}side8 5',
      '# The cabinet\'s dials on 3, 4, 2: the cup.', tap('downbtn'), tap('click10'), 'expect view img14']
L += dials('aa1', 3) + dials('aa2', 4) + dials('aa3', 2)
L += ['expect flag hit15 1', 'settle', tap('side9/cup'), f'expect visible {G}obj9', tap('closebtn'),
      '# The honey from the hall\'s shelf calls the mouse, which leaves paper1.', tap('door/doorclick'), tap('click13'),
      'expect view img17', tap('honeyy'), tap('closebtn'), f'expect hidden {G}click13', tap('downbtn'), tap('click12'),
      'expect view img16', drag('obj10', 'side12'), 'settle', tap('side12/paper1'), tap('closebtn'),
      '# paper1 on the notice board opens its drawer: paper2.', drag('obj11', 'paperhit'), 'settle', tap('paperhit/paper2'),
      f'expect visible {G}obj12',
      '# paper2 on the altar shows the safe\'s code.', tap('door/doorclick'), tap('click6'), drag('obj12', 'side5'),
      f'expect frame {G}side55 2', 'expect flag hit18 1', tap('closebtn'),
      '# The safe\'s dials on 6, 7, 8, 5, 9, 10: the magic stick.', tap('click11'), 'expect view img15']
for d, n in enumerate([6, 7, 8, 5, 9, 10]):
    L += dials(f'lock/bb{d + 1}', n)
L += ['expect flag hit19 1', 'settle', tap('lock/magicstick'), f'expect visible {G}obj13', tap('closebtn'),
      f'expect frame {G}lock 2', f'expect hidden {G}lock/magicstick',
      '# The cup, then the magic stick, in the basin: the walls.', drag('obj9', 'side12'), drag('obj13', 'side12'), 'settle',
      f'expect frame {G}side12 69', tap('side12/walls'), f'expect visible {G}obj14',
      '# The walls mend the gate; the level ends and pays 25 coins.', tap('gateicon'), 'expect view gate',
      drag('obj14', 'gate1'), 'settle', 'expect coins 115']
SCRIPTS['game4.mks'] = L

# Edge cases: the knife on an opened crate, the two hubs' navigation, the door on re-entry.
E = start('Level 3 (game4): the knife on an opened crate; closebtn and downbtn return to the hub seen last.')
E += [tap('click1'), tap('side1'), 'settle', tap('side1/knife'), tap('closebtn'), 'expect view img1',
      '# A second drop on the opened crate changes nothing; the knife stays until the wood is carved.',
      tap('click2'), drag('obj1', 'side2'), 'settle', tap('side2/wood'), drag('obj1', 'side2'), f'expect frame {G}side2 16',
      f'expect visible {G}obj1', 'expect flag hit4 0',
      tap('obj2'), drag('obj1', 'side3'), 'settle', f'expect hidden {G}obj1', tap('side3/wood1'), tap('closebtn'),
      '# Before the door opens the gate leads back to img1.', tap('gateicon'), 'expect view gate', tap('downbtn'), 'expect view img1',
      tap('click3'), drag('obj3', 'side4'), 'settle', tap('side4/snake'), tap('closebtn'),
      drag('obj4', 'side10'), 'settle', tap('side10/key'), drag('obj5', 'door'), 'settle', tap('door/doorclick'),
      'expect view img2',
      '# From the hall: a close-up and the gate both return to img2; downbtn leads to img1.',
      tap('click11'), 'expect view img15', tap('closebtn'), 'expect view img2',
      tap('gateicon'), 'expect view gate', tap('downbtn'), 'expect view img2',
      tap('downbtn'), 'expect view img1', 'expect flag hit 1', 'expect flag hit1 0',
      '# img1 again: the door stands open and leads on at once.', f'expect frame {G}door 20', tap('door/doorclick'),
      'expect view img2', '# The honey on the hub copy of the mouse hole: nothing.', tap('click13'), tap('honeyy'), tap('closebtn'),
      tap('downbtn'), drag('obj10', 'side12'), f'expect visible {G}obj10', 'expect flag hit16 0']
SCRIPTS['game4_navigation.mks'] = E

# Edge cases of the hall: items that come too early do nothing, a single stone stays in its slot,
# unsolved dials start again from 1.
O = start('Level 3 (game4): the hall\'s items in the wrong order do nothing; one stone stays; dials reset.')
O += [tap('click1'), tap('side1'), 'settle', tap('side1/knife'), tap('closebtn'), tap('click2'), drag('obj1', 'side2'), 'settle',
      tap('side2/wood'), tap('obj2'), drag('obj1', 'side3'), 'settle', tap('side3/wood1'), tap('closebtn'), tap('click3'),
      drag('obj3', 'side4'), 'settle', tap('side4/snake'), tap('closebtn'), drag('obj4', 'side10'), 'settle', tap('side10/key'),
      drag('obj5', 'door'), 'settle', tap('door/doorclick'), 'expect view img2',
      '# The honey, paper1 and paper2 come first.', tap('click13'), tap('honeyy'), tap('closebtn'), tap('downbtn'),
      tap('click12'), drag('obj10', 'side12'), 'settle', tap('side12/paper1'), tap('closebtn'), drag('obj11', 'paperhit'),
      'settle', tap('paperhit/paper2'), f'expect visible {G}obj12',
      '# paper2 on the empty altar: nothing.', tap('door/doorclick'), tap('click6'), drag('obj12', 'side5'),
      f'expect frame {G}side55 1', 'expect flag hit18 0', f'expect visible {G}obj12', tap('closebtn'),
      '# The dials turned before the fires are lit: they step, the cabinet stays shut, and they start again.',
      tap('downbtn'), tap('click10')]
O += dials('aa1', 3) + dials('aa2', 4) + dials('aa3', 2)
O += [f'expect frame {G}aa2 4', 'expect flag hit15 0', f'expect frame {G}side9 1', tap('closebtn'), tap('click10'),
      f'expect frame {G}aa1 1', f'expect frame {G}aa2 1', f'expect frame {G}aa3 1', tap('closebtn'),
      '# One stone on the altar, the hall left and entered again: that slot alone is filled.',
      tap('click4'), tap('stone1'), tap('closebtn'), tap('door/doorclick'), tap('click6'), drag('obj6', 'side5'),
      f'expect visible {G}side5/st1', f'expect hidden {G}side5/st2', tap('closebtn'), tap('click7'), tap('closebtn'), tap('click6'),
      f'expect visible {G}side5/st1', f'expect hidden {G}side5/st2', f'expect frame {G}side5 1', tap('closebtn'),
      '# The second stone from the picture puzzle starts the altar.', tap('downbtn'), tap('click5')]
for a, b in SW:
    O += [tap(f'board/mc/a{a}'), tap(f'board/mc/a{b}'), 'settle']
O += [tap('board/stone2'), tap('closebtn'), tap('door/doorclick'), tap('click6'), drag('obj7', 'side5'), 'settle',
      f'expect frame {G}side5 16',
      '# paper2 before the firewood is taken: nothing; after: the code shows.', drag('obj12', 'side5'), 'expect flag hit18 0',
      tap('side5/firewood'), drag('obj12', 'side5'), f'expect frame {G}side55 2', 'expect flag hit18 1', tap('closebtn'),
      f'expect frame {G}side55 2',
      '# The magic stick before the cup: the basin takes nothing.', tap('click11')]
for d, n in enumerate([6, 7, 8, 5, 9, 10]):
    O += dials(f'lock/bb{d + 1}', n)
O += ['settle', tap('lock/magicstick'), tap('closebtn'), drag('obj13', 'side12'), f'expect frame {G}side12 1',
      f'expect visible {G}obj13', 'expect flag hit21 0',
      '# The safe, entered again, stands open with its dials back on 1.', tap('click11'), f'expect frame {G}lock 15',
      f'expect frame {G}lock/bb1 1', f'expect hidden {G}lock/magicstick']
SCRIPTS['game4_order.mks'] = O
