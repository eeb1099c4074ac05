# The Game6 playthrough scripts (tests/playthroughs/game6.mks, game6_*.mks), which room.py
# writes: SCRIPTS maps each script's file name to its lines.
import scriptkit
from scriptkit import ROOM as G, turn_dials as dials

SCRIPTS = {}


def start(title):
    return scriptkit.start(title, level=5, price=14)


# Each step is a list of lines, so that the scripts below splice them in with *.
def tap(p, n=1): return [scriptkit.tap(p)] * n
def drag(i, t): return [scriptkit.drag(i, t)]
def see(p): return [scriptkit.visible(p)]
def gone(p): return [scriptkit.hidden(p)]
def frame(p, n): return [scriptkit.frame(p, n)]
def text(p, t): return [f'expect text {G}{p} {t}']
def view(v): return [f'expect view {v}']
def flag(f, v=1): return [f'expect flag {f} {v}']


S = ['settle']
CLOSE = tap('closebtn')
INTO_CAVE = tap('cave/caveclick') + view('img2')


def first_half():
    """From the axe to the open cave: steps 1 to 15 of the solution."""
    L = ['# The hub shows the iron ball on its shelf and the three chests shut.', *see('iron1'), *frame('lockaa', 1),
         *frame('lockbb', 1), *frame('lockcc', 1),
         '# The axe; it splits the log on the wooden chest\'s code.', *tap('click1'), *view('img3'), *tap('axee'), *see('obj1'),
         *CLOSE, *gone('click1'), *tap('click2'), *drag('obj1', 'side1'), *S, *frame('side1', 3), *CLOSE,
         '# The wooden chest on 2 4 5: the hammer head.', *tap('click3'), *view('img5'), *dials('lockaa/aa', [2, 4, 5]),
         *S, *tap('lockaa/hamour'), *see('obj2'), *CLOSE,
         '# The hub\'s chest is open and empty now.', *frame('lockaa', 2), *gone('lockaa/hamour'),
         '# The two jars: the knife and the first shell.', *tap('click4'), *tap('side3'), *S, *tap('side3/knife'), *CLOSE,
         *tap('click7'), *tap('side6'), *S, *tap('side6/sangu1'), *see('txt'), *text('txt', 1), *CLOSE,
         '# The knife cuts a bamboo stick; the stick goes into the examined hammer head.', *tap('click5'),
         *drag('obj3', 'side4'), *S, *tap('side4/stick'), *CLOSE, *tap('obj2'), *view('img8'), *drag('obj4', 'side5'), *S,
         *tap('side5/hamm'), *see('obj5'), *gone('obj2'), *CLOSE, *view('img1'),
         '# Three more shells: under the flat stone, in the stump, in the clam.', *tap('click8'), *tap('side7'),
         *tap('side7/sangu2'), *CLOSE, *frame('side7', 2), *gone('side7/sangu2'), *tap('click9'), *tap('side8'), *S,
         *tap('side8/sangu3'), *CLOSE, *tap('click10'), *tap('side9'), *S, *tap('side9/sangu4'), *text('txt', 4), *CLOSE,
         '# The four shells in the shrine open its door on the flower.', *tap('click11')]
    for i, icon in enumerate(['obj9', 'obj7', 'obj10', 'obj8']):
        L += drag(icon, 'side10') + (text('txt', 3 - i) if i < 3 else gone('txt'))
    L += [*S, *frame('side10', 15), *tap('side10/pootha'), *CLOSE, *frame('side10', 15), *frame('side10/sa4', 2),
          *gone('side10/pootha'),
          '# The flower in the vase shows the stone box\'s code, 4 2 6 7: the second iron ball.', *tap('click12'),
          *drag('obj11', 'side11'), *S, *flag('hit17'), *CLOSE, *tap('click6'), *dials('lockbb/bb', [4, 2, 6, 7]), *S,
          *tap('lockbb/ironball2'), *see('obj12'), *CLOSE, *frame('lockbb', 2),
          '# The first iron ball lies on its shelf.', *tap('click16'), *view('img19'), *tap('iron1'), *see('obj6'), *CLOSE,
          '# Taken, it is gone from the hub\'s shelf too.', *gone('iron1'),
          '# One ball in each pillar, each hammered home: the iron chest\'s code 2 3 5 6 lights up.', *tap('click14'),
          *drag('obj6', 'side13'), *frame('side13', 2), *drag('obj5', 'side13'), *S, *frame('side13', 23), *CLOSE,
          *tap('click15'), *drag('obj12', 'side14'), *drag('obj5', 'side14'), *S, *frame('side14', 23), *see('obj5'), *CLOSE,
          *frame('side13', 23), *frame('side14', 23),
          '# The iron chest: the steel bar, which opens the cave.', *tap('click13'), *dials('lockcc/cc', [2, 3, 5, 6]), *S,
          *tap('lockcc/steal'), *CLOSE, *frame('lockcc', 2), *gone('lockcc/steal'), *drag('obj13', 'cave'), *S, *frame('cave', 17), *INTO_CAVE]
    return L


L = start('Level 5, the jungle temple and its cave (game6).') + first_half()
L += ['# The tablet of the courtyard gives the cave\'s dials: 10 and 8.', *tap('downbtn'), *view('img1'), *tap('click18'),
      *view('img21'), *flag('hit25'), *CLOSE, *INTO_CAVE,
      '# The dials open one chest (the jug); a tap opens the other (the chisel).', *tap('click20'), *tap('dd1', 9),
      *tap('dd2', 7), *flag('hit27'), *S, *tap('side18/jugee'), *CLOSE, *tap('click19'), *tap('side17'), *S,
      *tap('side17/woodsteal'), *CLOSE,
      '# Chisel, then hammer, split the rock on the statue\'s head.', *tap('click21'), *drag('obj15', 'side19'), *S,
      *frame('side19', 4), *drag('obj5', 'side19'), *S, *tap('side19/headd'), *CLOSE,
      '# The hammer\'s fourth use strikes the flint: the torch; the hammer is used up.', *tap('downbtn'), *tap('click22'),
      *drag('obj5', 'side20'), *gone('obj5'), *S, *tap('side20/firre'), *CLOSE,
      '# The head on the statue shows the gold.', *INTO_CAVE, *tap('click17'), *gone('gold'), *drag('obj17', 'side16'),
      *see('gold'), *tap('gold'), *see('obj14'), *CLOSE,
      '# The hub\'s statue wears its head too.', *frame('side16', 2),
      '# The four marbles.', *tap('downbtn'), *tap('click23'), *tap('mball1'), *text('txt1', 1), *CLOSE, *INTO_CAVE,
      *tap('click24'), *tap('side21'), *S, *tap('side21/mball2'), *CLOSE, *tap('click26'), *tap('mball3'), *CLOSE,
      *tap('click27'), *tap('mball4'), *CLOSE, *text('txt1', 4), *gone('eyy'), *see('click27'),
      '# The marble board: the cup.', *tap('click28'), *drag('obj22', 'side22'), *drag('obj19', 'side22'),
      *drag('obj21', 'side22'), *drag('obj20', 'side22'), *gone('txt1'), *S, *tap('side22/cupp'), *CLOSE,
      '# The hub\'s board shows the four marbles and the open drawer.', *frame('side22', 15), *frame('side22/bl1', 2),
      *gone('side22/cupp'),
      '# Water, fire, the cup and the gold in the cauldron: the golden pot.', *tap('click30'), *drag('obj16', 'side23'), *S,
      *drag('obj18', 'side23'), *S, *drag('obj23', 'side23'), *frame('side23', 15), *drag('obj14', 'side23'), *S,
      *tap('side23/pott1'), *CLOSE, *frame('side23', 29),
      '# The clay pot; both pots on the balance: the key.', *tap('downbtn'), *tap('click29'), *tap('pott'), *CLOSE,
      *gone('click29'), *tap('click31'), *drag('obj25', 'side24'), *S, *frame('side24', 22), *drag('obj24', 'side24'), *S,
      *tap('side24/key'), *CLOSE,
      '# The key opens the treasure box: the green gem; the gem in the idol: the sword.', *INTO_CAVE, *tap('click32'),
      *drag('obj26', 'side25'), *S, *tap('side25/gree'), *CLOSE, *tap('downbtn'), *tap('click25'), *drag('obj27', 'greehit'),
      *see('greedam'), *S, *tap('greehit/sward'), *see('obj28'), *CLOSE, *see('greedam'), *frame('greehit', 23),
      '# The sword cuts the gate\'s vines; the level ends and pays 25 coins.', *tap('gateicon'), *view('gate'),
      *drag('obj28', 'gate1'), *S, 'expect coins 111']
SCRIPTS['game6.mks'] = L

# Edge cases of the pillars and the hammer: either ball fits either pillar, a second ball goes
# home, the hammer does nothing before a ball and stays until its fourth use.
E = start('Level 5 (game6): the two balls fit either pillar; the hammer waits for its stage and its fourth use.')
E += ['# The hammer and the two balls, as in the solution.', *tap('click1'), *tap('axee'), *CLOSE, *tap('click2'),
      *drag('obj1', 'side1'), *S, *CLOSE, *tap('click3'), *dials('lockaa/aa', [2, 4, 5]), *S, *tap('lockaa/hamour'), *CLOSE,
      *tap('click4'), *tap('side3'), *S, *tap('side3/knife'), *CLOSE, *tap('click5'), *drag('obj3', 'side4'), *S,
      *tap('side4/stick'), *CLOSE, *tap('obj2'), *drag('obj4', 'side5'), *S, *tap('side5/hamm'), *CLOSE,
      '# The hammer on an empty pillar: nothing.', *tap('click14'), *drag('obj5', 'side13'), *frame('side13', 1),
      *flag('hit20', 0), *see('obj5'), *CLOSE,
      *tap('click7'), *tap('side6'), *S, *tap('side6/sangu1'), *CLOSE, *tap('click8'), *tap('side7'), *tap('side7/sangu2'),
      *CLOSE, *tap('click9'), *tap('side8'), *S, *tap('side8/sangu3'), *CLOSE, *tap('click10'), *tap('side9'), *S,
      *tap('side9/sangu4'), *CLOSE, *tap('click11'), *drag('obj7', 'side10'), *drag('obj8', 'side10'),
      *drag('obj9', 'side10'), *drag('obj10', 'side10'), *S, *tap('side10/pootha'), *CLOSE, *tap('click12'),
      *drag('obj11', 'side11'), *S, *CLOSE, *tap('click6'), *dials('lockbb/bb', [4, 2, 6, 7]), *S, *tap('lockbb/ironball2'),
      *CLOSE, *tap('click16'), *tap('iron1'), *CLOSE,
      '# The ball from the stone box in the first pillar; the other ball there goes home.', *tap('click14'),
      *drag('obj12', 'side13'), *gone('obj12'), *drag('obj6', 'side13'), *see('obj6'), *frame('side13', 2), *CLOSE,
      '# The iron chest\'s dials before both pillars are hammered: they turn, nothing opens.', *tap('click13'),
      *dials('lockcc/cc', [2, 3, 5, 6]), *flag('hit23', 0), *frame('lockcc', 1), *CLOSE,
      '# The other ball fits the second pillar; two hammerings leave the hammer.', *tap('click15'), *drag('obj6', 'side14'),
      *gone('obj6'), *drag('obj5', 'side14'), *S, *CLOSE, *tap('click14'), *drag('obj5', 'side13'), *S, *see('obj5'),
      '# Again on a hammered pillar: nothing replays.', *drag('obj5', 'side13'), *frame('side13', 23), *see('obj5'), *CLOSE,
      '# The iron chest, entered again, starts from 1 and now opens.', *tap('click13'), *frame('lockcc/cc1', 1),
      *dials('lockcc/cc', [2, 3, 5, 6]), *S, *frame('lockcc', 15), *tap('lockcc/steal'), *see('obj13'), *CLOSE,
      *frame('side13', 23), *frame('side14', 23)]
SCRIPTS['game6_pillars.mks'] = E

# Edge cases of the second half: the cauldron's and the balance's items in the wrong order go
# home, the solved cave dials keep turning without reopening, the statue keeps its head.
O = start('Level 5 (game6): the cave\'s targets take their items only in order; solved dials reset to 1.')
O += first_half()
O += ['# Before the tablet is seen the cave\'s dials open nothing.', *tap('click20'), *tap('dd1', 9), *tap('dd2', 7),
      *flag('hit27', 0), *frame('side18', 1), *CLOSE, *tap('downbtn'), *tap('click18'), *CLOSE, *INTO_CAVE,
      *tap('click20'), *frame('dd1', 1), *tap('dd1', 9), *tap('dd2', 7), *S, *frame('side18', 15), *tap('side18/jugee'),
      '# Solved: the dials still turn, the chest is not opened again.', *tap('dd1'), *frame('dd1', 11), *flag('hit27'),
      *frame('side18', 15), *CLOSE, *frame('side18', 15), *tap('click20'), *frame('dd1', 1), *frame('dd2', 1),
      *frame('side18', 15), *gone('side18/jugee'), *CLOSE,
      '# The jug is the cauldron\'s first item; the hammer on the rock before the chisel does nothing.',
      *tap('click21'), *drag('obj5', 'side19'), *frame('side19', 1), *flag('hit29', 0), *CLOSE,
      *tap('click19'), *tap('side17'), *S, *tap('side17/woodsteal'), *CLOSE, *tap('click21'), *drag('obj15', 'side19'), *S,
      *drag('obj5', 'side19'), *S, *tap('side19/headd'), *CLOSE,
      '# The statue: the head stays on once placed.', *tap('click17'), *drag('obj17', 'side16'), *CLOSE, *see('gold'),
      *tap('click17'), *frame('side16', 2), *tap('gold'), *CLOSE, *gone('gold'),
      '# In the cauldron the gold before the cup, the cup before the fire: they go home.', *tap('click30'),
      *drag('obj14', 'side23'), *see('obj14'), *frame('side23', 1), *drag('obj16', 'side23'), *S, *frame('side23', 11),
      *drag('obj14', 'side23'), *see('obj14'), *frame('side23', 11), *CLOSE, *frame('side23', 11), *tap('click30'),
      *frame('side23', 11)]
SCRIPTS['game6_order.mks'] = O
