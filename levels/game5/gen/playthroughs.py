# The Game5 playthrough scripts (tests/playthroughs/game5.mks, game5_*.mks), which room.py
# writes: SCRIPTS maps each script's file name to its lines.
import scriptkit
import tiles as T
from scriptkit import drag, frame, hidden, tap, visible as shown

SCRIPTS = {}


def start(title):
    return scriptkit.start(title, level=4, price=12)


def dials(name, n): return [tap(name)] * (n - 1)


def board():
    out = []
    for a, b in T.SWAPS:
        out += [tap(f'board/mc/a{a}'), tap(f'board/mc/a{b}'), 'settle']
    return out + ['settle']


# The cabin's half: up to the hammer (steps 1 to 5 of the chain).
CABIN = [
    '# The axe from the chopping block.', tap('click1'), 'expect view img3', tap('axee'), shown('obj1'), tap('closebtn'),
    hidden('click1'),
    '# The axe digs both planters; a worm in each; the axe is used up by the second.',
    tap('click2'), drag('obj1', 'side1'), 'settle', frame('side1', 50), tap('side1/earthwarm'), shown('obj1'), tap('closebtn'),
    tap('click3'), drag('obj1', 'side2'), 'settle', tap('side2/earthwarm1'), hidden('obj1'), tap('closebtn'),
    '# Both worms to the owl; half a second after the second it flies up off the key.',
    tap('click4'), drag('obj3', 'side3'), 'settle', frame('side3', 9), drag('obj2', 'side3'), 'settle', 'expect flag hit6 1',
    frame('side3', 16), tap('side3/key'), shown('obj4'), tap('closebtn'),
    '# The four boxes, tapped open: the four medals.']
for i in range(4):
    CABIN += [tap(f'click{5 + i}'), tap(f'side{4 + i}'), 'settle', tap(f'side{4 + i}/aani{1 + i}'), shown(f'obj{5 + i}'), tap('closebtn')]
CABIN += ['# The picture of three colours: the hammer.', tap('click9'), 'expect view img11']
CABIN += board()
CABIN += ['expect flag hit11 1', tap('board/hamour'), shown('obj9'), tap('closebtn')]

L = start('Level 4, the owl-keeper\'s cabin and its root cellar (game5).') + CABIN
L += ['# The hammer breaks both jars: two gems, the counter shows 1 and 2.',
      tap('click10'), drag('obj9', 'side8'), 'settle', tap('side8/gstone1'), shown('txt'), tap('closebtn'),
      tap('click11'), drag('obj9', 'side9'), 'settle', tap('side9/gstone2'), shown('obj9'), tap('closebtn'),
      '# The gems on the altar: the counter goes and the saw is inside.',
      tap('click12'), drag('obj10', 'side10'), shown('txt'), drag('obj11', 'side10'), hidden('txt'), 'settle', frame('side10', 15),
      tap('side10/woodcutter'), shown('obj12'), tap('closebtn'),
      '# The saw opens the crate: the handle; the handle opens the cabinet.',
      tap('click13'), 'expect view img16', drag('obj12', 'side111'), 'settle', tap('side111/itm1'), shown('obj13'),
      drag('obj13', 'side11'), frame('side11', 2),
      '# The four medals in their niches, then the hammer strikes the gong.',
      drag('obj5', 'side11'), drag('obj6', 'side11'), drag('obj7', 'side11'), drag('obj8', 'side11'), shown('side11/ann4'),
      drag('obj9', 'side11'), 'settle', frame('side11', 63), 'expect flag hit23 1', tap('closebtn'), frame('ghost', 41),
      '# The key opens the cellar door.', drag('obj4', 'door'), 'settle', frame('door', 20), tap('door/doorclick'),
      'expect view img2', tap('downbtn'), 'expect view img1',
      '# The note on the wall gives the chest\'s code 4 3 2.', tap('click14'), 'expect view img17', tap('closebtn'),
      tap('door/doorclick'), tap('click15'), 'expect view img18']
L += dials('aa1', 4) + dials('aa2', 3) + dials('aa3', 2)
L += ['expect flag hit25 1', 'settle', tap('side12/itm2'), shown('obj14'), tap('closebtn'),
      '# The knife cuts the root net: the orb in the alcove.', drag('obj14', 'knifehit'), 'settle', frame('knifehit', 47),
      tap('knifehit/ballclick'), 'expect view img19', tap('itm3'), shown('obj15'), tap('closebtn'), hidden('knifehit/le1'),
      '# The orb shows 3 9 3 9 3: the cabin\'s iron safe.', tap('obj15'), 'expect view img20', 'expect flag hit27 1',
      tap('closebtn'), tap('downbtn'), tap('click16'), 'expect view img21']
for d, n in enumerate([3, 9, 3, 9, 3]):
    L += dials(f'bb/bb{d + 1}', n)
L += ['settle', 'expect flag hit28 1', hidden('obj15'), tap('bb/itm4'), shown('obj16'), tap('closebtn'),
      '# The cabin\'s chest stands open and empty.', frame('bb', 2), hidden('bb/itm4'),
      '# The plaque\'s code 17 20 18 16 9 on the cellar dials: an iron.', tap('door/doorclick'), tap('click17'), 'expect view img22']
for d, n in enumerate([17, 20, 18, 16, 9]):
    L += dials(f'cc{d + 1}', n)
L += ['expect flag hit29 1', tap('itm5'), shown('obj17'), tap('closebtn'),
      '# The four bugs from their niches.']
for i in range(4):
    L += [tap(f'click{18 + i}'), tap(f'itm{6 + i}'), tap('closebtn'), hidden(f'click{18 + i}')]
L += ['# Fed to the spider in order green, blue, yellow, red: it leaves, showing 2 3 4 5.',
      tap('click22'), drag('obj19', 'spiderhit'), frame('spiderhit', 2), drag('obj21', 'spiderhit'), drag('obj20', 'spiderhit'),
      drag('obj18', 'spiderhit'), 'settle', frame('spiderhit', 14), 'expect flag hit33 1', tap('closebtn'),
      '# The cellar\'s chest is still shut.', frame('dd', 1), tap('click23'), 'expect view img28']
for d, n in enumerate([2, 3, 4, 5]):
    L += dials(f'dd/dd{d + 1}', n)
L += ['settle', 'expect flag hit34 1', tap('dd/itm10'), shown('obj22'), tap('closebtn'), frame('dd', 2), hidden('dd/itm10'),
      '# The three irons in the press, then the hammer: the gate key; the hammer is used up.',
      drag('obj16', 'aapuhit'), drag('obj17', 'aapuhit'), drag('obj22', 'aapuhit'), shown('aapuhit/iron3'), drag('obj9', 'aapuhit'),
      'settle', hidden('obj9'), frame('aapuhit', 40), tap('aapuhit/itm11'), shown('obj23'),
      '# The gate key opens the gate; the level ends and pays 25 coins.', tap('gateicon'), 'expect view gate',
      drag('obj23', 'gate1'), 'settle', 'expect coins 113']

# Edge cases of the cabin: the owl's finish is not cancelled by leaving, worms in either order,
# the counter, a medal before the cabinet is open, the key before the gong.
E = start('Level 4 (game5): the owl finishes after the view is left; the axe on a dug planter; early items do nothing.')
E += [tap('click1'), tap('axee'), tap('closebtn'),
      '# A second dig of the same planter changes nothing; the axe stays until both are dug.',
      tap('click2'), drag('obj1', 'side1'), 'settle', drag('obj1', 'side1'), shown('obj1'), 'expect flag hit3 0',
      tap('side1/earthwarm'), tap('closebtn'), tap('click3'), drag('obj1', 'side2'), 'settle', tap('side2/earthwarm1'), tap('closebtn'),
      '# One worm, the owl left and entered again: it shows frame 1 and takes the other worm from there.',
      tap('click4'), drag('obj2', 'side3'), 'settle', frame('side3', 5), tap('closebtn'), tap('click4'), frame('side3', 1),
      '# The second worm, then straight back to the hub: the copy there flies up too.',
      drag('obj3', 'side3'), tap('closebtn'), 'expect view img1', 'expect flag hit6 0', 'wait 600', 'expect flag hit6 1',
      'settle', frame('side3', 16), tap('click4'), frame('side3', 16), shown('side3/key'),
      tap('side3/key'), '# A drop on the finished owl schedules nothing and replays nothing.', drag('obj4', 'side3'), 'settle',
      frame('side3', 16), shown('obj4'), tap('closebtn'),
      '# The key before the cabinet is finished: the door stays shut.', drag('obj4', 'door'), frame('door', 1), shown('obj4'),
      '# A medal on the closed cabinet does nothing; after the handle it is shown at once and stays.',
      tap('click5'), tap('side4'), 'settle', tap('side4/aani1'), tap('closebtn'),
      tap('click13'), drag('obj5', 'side11'), shown('obj5'), 'expect flag hit19 0', frame('side11', 1), tap('closebtn'),
      '# The gate takes nothing but the gate key.', tap('gateicon'), drag('obj4', 'gate1'), frame('gate1', 1), shown('obj4'),
      tap('downbtn'), 'expect view img1']
E2 = start('Level 4 (game5): the counter, the cabinet\'s slots, and the hammer kept for all four of its uses.') + CABIN
E2 += [hidden('txt'), tap('click10'), drag('obj9', 'side8'), 'settle', tap('side8/gstone1'), shown('txt'), tap('closebtn'),
       '# The counter keeps its value across the views.', tap('click11'), shown('txt'), drag('obj9', 'side9'), 'settle',
       tap('side9/gstone2'), tap('closebtn'), shown('txt'), tap('click12'), drag('obj10', 'side10'), shown('txt'),
       '# The altar left with one gem: the socket stays filled.', tap('closebtn'), tap('click12'), frame('side10/gst1', 2),
       frame('side10/gst2', 1), drag('obj11', 'side10'), hidden('txt'), 'settle', tap('side10/woodcutter'), tap('closebtn'),
       '# The handle is taken from the hub\'s copy of the sawn crate.', tap('click13'), drag('obj12', 'side111'), 'settle',
       tap('closebtn'), frame('side111', 20), tap('side111/itm1'), shown('obj13'),
       tap('click13'), tap('closebtn'), hidden('side111/wwclick'), hidden('side111/itm1'), tap('click13'), drag('obj13', 'side11'),
       '# The hammer before the four medals does nothing and stays.', drag('obj9', 'side11'), frame('side11', 2), shown('obj9'),
       drag('obj5', 'side11'), drag('obj6', 'side11'), tap('closebtn'), tap('click13'), shown('side11/ann1'), shown('side11/ann2'),
       hidden('side11/ann3'), drag('obj7', 'side11'), drag('obj8', 'side11'), drag('obj9', 'side11'), 'settle', frame('side11', 63),
       shown('obj9'), tap('closebtn'), frame('side11', 63), frame('ghost', 41)]
SCRIPTS['game5.mks'] = L
SCRIPTS['game5_owl.mks'] = E
SCRIPTS['game5_slots.mks'] = E2
