# Game2's playthrough scripts (tests/playthroughs/game2*.mks), by file name: the whole room,
# and the cases around the tile board, the rod and the leaves.

START = ['# Start at the home screen, buy level 2 (10 coins) and pass its title.', 'settle', 'expect screen Home_Page',
         'expect coins 100', 'tap play_btn', 'expect screen level_Page', 'tap levelsel/Level2', 'settle',
         'expect coins 90', 'tap play_btn', 'settle', 'expect view img1']
LEAVES = [f'tap leaf{i}' for i in range(1, 8)]


def swap(a, b):
    return [f'tap mc/a{a}', f'tap mc/a{b}', 'settle']


def solve_board():
    """The tiles start in reverse; each fish tile, from the head (on a7) on, is walked left to its
    place by swaps with its neighbour."""
    out = []
    for j in range(5):
        for a in range(7 + j, j + 1, -1):
            out += swap(a, a - 1)
    return out + ['settle']


DIAL_TAPS = {'aa1': 4, 'aa2': 2, 'aa3': 1, 'aa4': 3, 'aa5': 5}  # from 1 to the code 5 3 2 4 6

SOLUTION = START + [
    "# The hub's pictures of the tile board and the lock box show their start.",
    'expect frame board 1', 'expect frame lock 1', '',
    '# 1. The box on the shelf holds the paper.',
    'tap click1', 'expect view img2', 'tap side1', 'settle', 'expect frame side1 3', 'tap side1/paper1',
    'expect visible obj1', 'expect flag itmtaken 1', 'tap closebtn',
    '# 2. Read the paper: it shows the mosaic as it should be.',
    'tap obj1', 'expect view img12', 'tap side7', 'expect frame side7 2', 'expect flag hit19 1', 'tap closebtn',
    '# 3. The stick in the corner.',
    'tap click3', 'expect view img4', 'tap stickk', 'expect visible obj3', 'tap closebtn', 'expect hidden click3',
    '# 4. Open the seven leaves and take the vine.',
    'tap click4', 'expect view img5'] + LEAVES + [
    'settle', 'tap naturee', 'expect visible obj4', 'tap closebtn', 'expect hidden click4',
    '# 5. Move the fish to the left end of the mosaic; the hook appears.',
    'tap click2', 'expect view img3'] + solve_board() + [
    'expect flag hit2 1', 'expect hidden obj1', 'tap wookk', 'expect visible obj2', 'tap closebtn',
    "# Back on the hub, its picture of the board shows the fish whole.",
    'expect frame board 2',
    '# 6. Vine, then hook, on the stick: a fishing rod.',
    'tap obj3', 'expect view img6', 'drag obj4 side2', 'expect frame side2 2', 'drag obj2 side2', 'expect frame side2 3',
    'tap wookk2', 'expect visible obj5', 'expect hidden obj3', 'tap closebtn',
    '# 7. Fish in the pool: an old boot comes up.',
    'drag obj5 watter', 'settle', 'expect frame watter 32', 'tap shoo', 'expect visible obj6',
    '# 8. A fish was in the boot.',
    'tap obj6', 'expect view img7', 'tap side3', 'settle', 'tap fishh', 'expect visible obj7', 'expect hidden obj6',
    'tap closebtn',
    '# 9. The bird takes the fish and leaves its egg.',
    'tap click5', 'expect view img8', 'drag obj7 side4', 'settle', 'expect frame side4 15', 'tap egg',
    'expect visible obj8', 'tap closebtn',
    '# 10. The snake takes the egg and uncovers the hole: the combination.',
    'drag obj8 snake', 'settle', 'tap snakeclick', 'expect view img9', 'expect flag hit16 1', 'tap closebtn',
    '# 11. The strongbox: 5 3 2 4 6.',
    'tap click6', 'expect view img10'] + [f'tap {d}' for d, n in DIAL_TAPS.items() for _ in range(n)] + [
    'settle', 'expect flag hit17 1', 'tap key', 'expect visible obj9', 'tap closebtn',
    "# The hub's lock box stands open and empty.",
    'expect frame lock 2', 'expect hidden lock/key',
    '# 12. The key opens the chest: the sword.',
    'tap click7', 'expect view img11', 'drag obj9 side6', 'settle', 'tap sward', 'expect visible obj10', 'tap closebtn',
    '# 13. The sword cuts the vines off the door.',
    'tap gateicon', 'expect view gate', 'drag obj10 gate1', 'settle', 'settle', 'expect coins 115']

BOARD_BEFORE_PAPER = START + [
    '', '# The mosaic solved before the paper was read gives no hook and comes back scrambled.',
    'tap click2'] + solve_board() + [
    'expect flag hit2 0', 'expect hidden wookk', 'tap closebtn', 'tap click2', 'expect frame mc/a1 11',
    'expect hidden hide_mc1']

ROD_STAGES = START + [
    '', '# The stick takes the vine first, then the hook; coming back shows the finished rod.',
    'tap click1', 'tap side1', 'settle', 'tap paper1', 'tap closebtn', 'tap obj1', 'tap side7', 'tap closebtn',
    'tap click3', 'tap stickk', 'tap closebtn', 'tap click4'] + LEAVES + [
    'settle', 'tap naturee', 'tap closebtn', 'tap click2'] + solve_board() + [
    'tap wookk', 'tap closebtn', 'tap obj3', 'expect view img6',
    '# The hook before the vine: nothing happens, the hook goes home.',
    'drag obj2 side2', 'expect frame side2 1', 'expect visible obj2', 'expect flag hit11 0',
    'drag obj4 side2', 'expect frame side2 2', 'expect hidden obj4', 'drag obj2 side2', 'expect frame side2 3',
    'tap closebtn', 'tap obj3', 'expect frame side2 3', 'expect visible wookk2', 'tap wookk2', 'expect visible obj5',
    'expect hidden obj3', 'tap closebtn',
    '# The ExamineIcon is gone with the stick; the hub is back on its hotspots.',
    'expect view img1', 'drag obj5 watter', 'expect flag hit12 1', 'settle', 'tap click6', 'tap closebtn',
    'expect frame watter 32', 'expect visible shoo']

LEAVES_KEPT = START + [
    '', '# Leaves opened on one visit stay open on the next and on the hub; the vine is given once.',
    'tap click4', 'tap leaf1', 'tap leaf2', 'settle', 'tap closebtn', 'expect frame leaf1 4', 'expect frame leaf3 1',
    'tap click4', 'expect frame leaf1 4'] + LEAVES[2:] + ['tap leaf1', 'settle', 'tap naturee', 'expect visible obj4',
                                                          'expect hidden naturee', 'tap closebtn', 'expect hidden naturee',
                                                          'expect hidden click4']

SCRIPTS = {'game2.mks': SOLUTION, 'game2_board_before_paper.mks': BOARD_BEFORE_PAPER,
           'game2_rod_stages.mks': ROD_STAGES, 'game2_leaves.mks': LEAVES_KEPT}
