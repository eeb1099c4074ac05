# The Game8 playthrough scripts (tests/playthroughs/game8.mks, game8_*.mks), which room.py
# writes: SCRIPTS maps each script's file name to its lines.
import scriptkit
from scriptkit import ROOM as G

SCRIPTS = {}


def start(title):
    return scriptkit.start(title, level=7, price=18, page=2)


class Walk:
    """Keeps track of the hub last seen, so each step can walk there with the arrows."""

    def __init__(self, lines):
        self.L = lines
        self.hub = 1
        self.on_hub = True

    def tap(self, p, n=1):
        self.L.extend([scriptkit.tap(p)] * n)

    def drag(self, i, t):
        self.L.append(scriptkit.drag(i, t))

    def expect(self, what, p, v=None):
        self.L.append(f'expect {what} {G}{p}' + (f' {v}' if v is not None else ''))

    def go_hub(self, n):
        if not self.on_hub:
            self.tap('closebtn')
            self.on_hub = True
        while self.hub < n:
            self.tap('rightbtn'); self.hub += 1
        while self.hub > n:
            self.tap('leftbtn'); self.hub -= 1
        self.L.append(f'expect view img{n}')

    def open(self, n, spot, label):
        self.go_hub(n)
        self.tap(spot)
        self.L.append(f'expect view {label}')
        self.on_hub = False

    def note(self, text):
        self.L.append('# ' + text)


def solution(w):
    w.note('The basket opens with a tap: grasshopper 1; the hub\'s basket shows it open and empty.')
    w.expect('frame', 'side1', 1)
    w.open(1, 'click1', 'img4'); w.tap('side1'); w.L.append('settle'); w.tap('side1/grasoper2'); w.expect('visible', 'obj1')
    w.go_hub(1); w.expect('frame', 'side1', 3); w.expect('hidden', 'side1/grasoper2')
    w.note('The 24 dials: each column of three on its number of dots (1 to 8): grasshopper 2.')
    w.open(3, 'click2', 'img5')
    for kk in range(1, 25):
        w.tap(f'aa{kk}', (kk + 2) // 3 - 1)
    w.L.append('expect flag hit4 1'); w.tap('grasoper1'); w.expect('visible', 'obj2')
    w.note('The woodpecker pecks the bark off the log: the crank handle.')
    w.open(1, 'click4', 'img7'); w.tap('woodpicker')
    w.open(1, 'click3', 'img6'); w.drag('obj3', 'side2'); w.L.append('settle'); w.tap('side2/vandu'); w.expect('visible', 'obj4')
    w.note('The handle on the winch, three turns: the strongbox is armed.')
    w.open(3, 'click5', 'img8'); w.drag('obj4', 'side3'); w.expect('frame', 'side3', 2); w.tap('side3', 3)
    w.L.append('expect flag hit7 1')
    w.note('The strongbox on 3 6 5 4 (the numbers carved by the winch): grasshopper 3.')
    w.open(3, 'click29', 'img34')
    for d, n in enumerate([3, 6, 5, 4], 1):
        w.tap(f'lock/bb{d}', n - 1)
    w.L += ['expect flag hit8 1', 'settle']; w.tap('lock/grasoper2'); w.expect('visible', 'obj5')
    w.go_hub(3); w.expect('frame', 'lock', 2); w.expect('hidden', 'lock/grasoper2')
    w.note('Rope, well, plank, cupboard, stick, crate: grasshopper 4.')
    w.open(1, 'click7', 'img10'); w.tap('ropee')
    w.open(1, 'click8', 'img11'); w.drag('obj6', 'side5'); w.L.append('settle'); w.tap('side5/woodd')
    w.open(3, 'click9', 'img12'); w.drag('obj7', 'side6'); w.L.append('settle'); w.tap('side6/woodd1')
    w.open(1, 'click10', 'img13'); w.drag('obj8', 'side7'); w.L.append('settle'); w.tap('side7/grasoper3')
    w.expect('visible', 'obj9')
    w.note('Six worms, counted, into the soil box: grasshopper 5.')
    for h, spot, label, worm in ((1, 'click11', 'img14', 'warmm'), (1, 'clic1', 'img35', 'warmm1'), (2, 'clic2', 'img36', 'warmm2'),
                                 (2, 'clic3', 'img37', 'warmm3'), (3, 'clic4', 'img38', 'warmm4'), (3, 'clic5', 'img39', 'warmm5')):
        w.open(h, spot, label); w.tap(worm)
    w.expect('visible', 'txt'); w.L.append('expect text Gamemc/txt "6"')
    w.open(3, 'click13', 'img16')
    for o in ('obj10', 'obj11', 'obj12', 'obj13', 'obj14', 'obj15'):
        w.drag(o, 'warmhit')
    w.L.append('expect flag hit19 1'); w.expect('hidden', 'txt'); w.tap('grasoper4'); w.expect('visible', 'obj16')
    w.note('The blue cupboard, the chest and the drawer open with a tap; the clue, then the safe\'s dials on 3 2 3 3 3.')
    w.open(1, 'click14', 'img17'); w.tap('side8'); w.L.append('settle'); w.tap('side8/grasoper5')
    w.open(1, 'click16', 'img21'); w.tap('side9'); w.L.append('settle'); w.tap('side9/hamourr')
    w.open(3, 'click17', 'img22'); w.tap('side10'); w.L.append('settle'); w.tap('side10/aapu')
    w.open(3, 'click19', 'img24'); w.L.append('expect flag hit32 1')
    w.open(1, 'click20', 'img25')
    for d, n in enumerate([3, 2, 3, 3, 3], 1):
        w.tap(f'cc{d}', n - 1)
    w.L += ['expect flag hit33 1', 'settle']; w.tap('kdoor/kombu2')
    w.note('Six grasshoppers in the jar: the kennel opens on the grey cat.')
    w.open(3, 'click15', 'img19')
    for o in ('obj1', 'obj2', 'obj5', 'obj9', 'obj16', 'obj17'):
        w.drag(o, 'grasoperhit')
    w.L += ['expect flag hit27 1', 'settle']; w.tap('catdoor/cat1'); w.expect('visible', 'obj18')
    w.note('The chisel, then the hammer, on the cracked panel: piece 1.')
    w.open(2, 'click18', 'img23'); w.drag('obj20', 'side11'); w.drag('obj19', 'side11'); w.L.append('settle'); w.tap('side11/kombu1')
    w.note('The knife cuts the sack and the bundle open (pieces 4 and 5) and is used up; piece 3 lies in the kitchen.')
    w.open(1, 'click22', 'img27'); w.tap('knifee')
    w.open(3, 'click23', 'img28'); w.drag('obj24', 'side12'); w.L.append('settle'); w.tap('side12/kombu4'); w.expect('visible', 'obj24')
    w.open(2, 'click24', 'img29'); w.drag('obj24', 'side13'); w.expect('hidden', 'obj24'); w.L.append('settle'); w.tap('side13/kombu5')
    w.open(1, 'click21', 'img26'); w.tap('kombu3'); w.L.append('expect text Gamemc/txt1 "5"')
    w.note('Five pieces in the frame: its drawer gives the key; the key opens the red chest: the ginger cat.')
    w.open(2, 'click25', 'img30')
    for o in ('obj21', 'obj22', 'obj23', 'obj25', 'obj26'):
        w.drag(o, 'side14')
    w.L += ['expect flag hit41 1', 'settle']; w.expect('hidden', 'txt1'); w.tap('side14/fkeyy')
    w.open(2, 'click26', 'img31'); w.drag('obj27', 'side15'); w.L.append('settle'); w.tap('side15/catt2')
    w.note('The memory board: the six pairs in a row: the coin.')
    w.open(3, 'click6', 'img9')
    for kk in range(1, 7):
        w.tap(f'board/mc/N{kk}'); w.L.append('settle'); w.tap(f'board/mc/N{kk + 6}'); w.L.append('settle')
    w.L.append('expect flag hit45 1')
    w.note('The barn shows the coin on the solved board until it is taken.')
    w.go_hub(3); w.expect('frame', 'click6', 2); w.open(3, 'click6', 'img9')
    w.tap('board/coinn'); w.expect('visible', 'obj29')
    w.note('The cats on the cushions and the coin on its plate: the green cabinet opens on the sword.')
    w.open(1, 'click27', 'img32'); w.drag('obj28', 'side16')
    w.open(1, 'click28', 'img33'); w.drag('obj18', 'side17')
    w.go_hub(1); w.drag('obj29', 'coinhit'); w.L += ['expect flag hit47 1', 'settle']; w.expect('frame', 'ffdoor', 15)
    w.tap('ffdoor/swardd')
    w.note('The sword cuts the brambles off the gate; the level ends and pays 25 coins.')
    w.tap('gateicon'); w.L.append('expect view gate'); w.drag('obj30', 'gate1'); w.L += ['settle', 'expect coins 107']


L = start('Level 7, the farmhouse of three rooms (game8).')
solution(Walk(L))
SCRIPTS['game8.mks'] = L

# Edge cases: the arrows walk one hub at a time; close and down return to the hub seen last; the
# crank keeps no turn across entries; a spoiled dial board starts again on entry.
E = start('Level 7 (game8): three hubs, the crank across entries, the spoiled dial board.')
w = Walk(E)
w.tap('rightbtn'); E.append('expect view img2'); w.tap('rightbtn'); E.append('expect view img3'); w.expect('hidden', 'rightbtn')
w.hub = 3
w.tap('click19'); E.append('expect view img24'); w.tap('closebtn'); E.append('expect view img3')
w.tap('leftbtn'); w.hub = 2; w.tap('gateicon'); E.append('expect view gate'); w.tap('downbtn'); E.append('expect view img2')
w.tap('leftbtn'); w.hub = 1; E.append('expect view img1'); w.expect('hidden', 'leftbtn')
w.note('The crank takes no turn before its handle.')
w.open(1, 'click4', 'img7'); w.tap('woodpicker')
w.open(1, 'click3', 'img6'); w.drag('obj3', 'side2'); E.append('settle'); w.tap('side2/vandu')
w.open(3, 'click5', 'img8'); w.drag('obj4', 'side3'); w.tap('side3', 2); w.expect('frame', 'side3', 4)
w.note('Left on 4 and entered again: back on 2; one turn shows 3.')
w.go_hub(3); w.expect('frame', 'side3', 2); w.tap('click5'); w.on_hub = False; w.tap('side3'); w.expect('frame', 'side3', 3)
E.append('expect flag hit7 0'); w.tap('side3', 2); E.append('expect flag hit7 1'); w.tap('side3'); w.expect('frame', 'side3', 2)
w.note('The strongbox on 3 6 5 4 opens with the room live; entered again it stands open, its dials on 1.')
w.open(3, 'click29', 'img34')
for d, n in enumerate([3, 6, 5, 4], 1):
    w.tap(f'lock/bb{d}', n - 1)
E.append('expect flag hit8 1'); w.tap('closebtn'); w.on_hub = True; w.tap('click29'); w.on_hub = False
w.expect('frame', 'lock', 15); w.expect('frame', 'lock/bb2', 1); w.expect('visible', 'lock/grasoper2')
w.note('aa1 clicked once spoils the dial board until it is entered again.')
w.open(3, 'click2', 'img5'); w.tap('aa1')
for kk in range(1, 25):
    w.tap(f'aa{kk}', (kk + 2) // 3 - 1)
E.append('expect flag hit4 0'); w.go_hub(3); w.tap('click2'); w.on_hub = False; w.expect('frame', 'aa1', 1)
for kk in range(1, 25):
    w.tap(f'aa{kk}', (kk + 2) // 3 - 1)
E.append('expect flag hit4 1'); w.go_hub(3); w.expect('frame', 'aa24', 8)
SCRIPTS['game8_navigation.mks'] = E

# The final objective in another order: the coin first, then the cats, the second cat on the
# cushion that already holds one does nothing; the cabinet opens from the cushion's view.
O = start('Level 7 (game8): the coin first, a cat on a filled cushion, the cabinet opens from the cushion.')
w = Walk(O)
# the whole chain up to the three final placements
full = []
solution(Walk(full))
cut = full.index('# The cats on the cushions and the coin on its plate: the green cabinet opens on the sword.')
O += full[:cut]
w.hub, w.on_hub = 3, False
w.go_hub(1); w.drag('obj29', 'coinhit'); w.expect('frame', 'coinhit', 2); O.append('expect flag hit47 0')
w.open(1, 'click27', 'img32'); w.drag('obj28', 'side16'); w.drag('obj18', 'side16'); w.expect('visible', 'obj18')
w.open(1, 'click28', 'img33'); w.drag('obj18', 'side17')
O += ['expect view img1', 'expect flag hit47 1', 'settle']; w.on_hub = True
w.expect('frame', 'ffdoor', 15); w.tap('click1'); w.tap('closebtn'); w.expect('frame', 'ffdoor', 15)
w.tap('ffdoor/swardd'); w.tap('gateicon'); w.drag('obj30', 'gate1'); O += ['settle', 'expect coins 107']
SCRIPTS['game8_final_order.mks'] = O
