#!/usr/bin/env python3
"""The headless playthrough scripts of the cellar room (tests/playthroughs/game1.mks,
game1_*.mks), which room.py writes: SCRIPTS maps each script's file name to its lines.

The dial and tile-board steps are long and mechanical, so they are generated from the same
constants as the room."""
from locks import AA_TARGETS, BB_TARGETS

BOARD_SWAPS = [(1, 7), (1, 2), (3, 4), (2, 3), (6, 7), (7, 9), (7, 8)]
R = "Gamemc/"

OPEN_LEVEL = """# Home screen, the level list, level 1 (free), its title.
settle
expect screen Home_Page
tap play_btn
settle
expect screen level_Page
expect coins 100
tap Level1
settle
tap play_btn
settle
expect view img1
"""


def dials(prefix, targets):
    out = []
    for n, t in enumerate(targets, 1):
        out += [f"tap {R}{prefix}{n}"] * (t - 1)
    return "\n".join(out) + "\n"


def board():
    out = []
    for a, b in BOARD_SWAPS:
        out += [f"tap {R}board/mc/a{a}", f"tap {R}board/mc/a{b}", "frames 20"]
    out += ["wait 400", "expect flag hit8 1", f"expect visible {R}board/bottle"]
    return "\n".join(out) + "\n"


def axe(hotspot, side, frame):
    return f"""tap {R}{hotspot}
drag {R}obj1 {R}{side}
settle
expect frame {R}{side} {frame}
tap {R}closebtn
"""


TAKE_AXE = f"""# The axe in its stump.
tap {R}click1
expect view img2
tap {R}axee
expect visible {R}obj1
tap {R}closebtn
expect hidden {R}click1
"""

ALL_AXE = TAKE_AXE + "# The axe opens the niches, the cupboard and the painting.\n" + \
    axe("click2", "side1", 32) + axe("click3", "side2", 33) + axe("click4", "side3", 32) + \
    f"expect visible {R}obj1\n" + axe("click5", "side4", 27) + f"expect hidden {R}obj1\n"

DIALS = f"""# The panel's sixteen dials light the lamps; the iron box's five open the door.
tap {R}click6
expect view img7
""" + dials("aa", AA_TARGETS) + f"""expect flag hit5 1
expect frame {R}bl1 2
tap {R}closebtn
tap {R}click7
expect view img8
""" + dials("bb", BB_TARGETS) + f"""expect view img1
expect flag hit6 1
expect hidden {R}click7
settle
expect flag hit7 1
expect frame {R}door 15
"""

SOLUTION = OPEN_LEVEL + ALL_AXE + DIALS + f"""# The key behind the door.
tap {R}door/keyclick
expect view img9
tap {R}key
expect visible {R}obj2
tap {R}closebtn
# The tile board's bottle.
tap {R}click8
expect view img10
""" + board() + f"""tap {R}board/bottle
expect visible {R}obj3
# The key's icon opens the glass case; the bottle makes the plant grow the second key.
tap {R}obj2
expect view img11
drag {R}obj3 {R}side5
settle
tap {R}side5/key1
expect visible {R}obj4
expect hidden {R}obj2
tap {R}closebtn
# The second key opens the chest: the wings.
tap {R}click9
drag {R}obj4 {R}side6
settle
tap {R}side6/wings
expect visible {R}obj5
tap {R}closebtn
# The wings on the statue: the sword.
tap {R}click10
drag {R}obj5 {R}side7
settle
tap {R}side7/sward
expect visible {R}obj6
tap {R}closebtn
# The sword opens the gate; the level ends and pays.
tap {R}gateicon
expect view gate
drag {R}obj6 {R}gate1
settle
expect screen level_Page
expect coins 125
"""

AXE_EDGE = OPEN_LEVEL + TAKE_AXE + "# Three uses keep the axe; an opened target does not play again.\n" + \
    axe("click2", "side1", 32) + axe("click3", "side2", 33) + axe("click4", "side3", 32) + \
    f"""expect visible {R}obj1
tap {R}click2
expect frame {R}side1 32
drag {R}obj1 {R}side1
expect frame {R}side1 32
expect visible {R}obj1
tap {R}closebtn
# Dropped anywhere else it only goes home.
drag {R}obj1 {R}door
expect visible {R}obj1
expect view img1
""" + axe("click5", "side4", 27) + f"expect hidden {R}obj1\n"

DOOR_EDGE = OPEN_LEVEL + ALL_AXE + DIALS + f"""# The iron box cannot be entered again; the door stays open with its key until taken.
tap {R}click2
tap {R}closebtn
expect hidden {R}click7
expect frame {R}door 15
expect visible {R}door/keyclick
tap {R}door/keyclick
tap {R}key
tap {R}closebtn
expect frame {R}door 15
expect hidden {R}door/keyclick
# The panel stays solved: lamps lit, dials on their targets, clicks no longer move them.
tap {R}click6
expect frame {R}bl5 2
expect frame {R}aa15 9
tap {R}aa15
expect frame {R}aa15 9
"""

def board_swaps():
    out = []
    for a, b in BOARD_SWAPS:
        out += [f"tap {R}board/mc/a{a}", f"tap {R}board/mc/a{b}", "frames 20"]
    return "\n".join(out) + "\nwait 400\n"


BOARD_EDGE = OPEN_LEVEL + f"""# The tile board gives the bottle; left lying, it is still offered on a scrambled board.
tap {R}click8
expect view img10
""" + board() + f"""tap {R}closebtn
tap {R}click8
expect frame {R}board/mc/a4 4
expect hidden {R}board/hide_mc1
expect visible {R}board/bottle
tap {R}board/bottle
expect visible {R}obj3
expect hidden {R}board/bottle
tap {R}closebtn
# Scrambled and live again; solving it a second time gives nothing.
tap {R}click8
expect frame {R}board/mc/a4 4
expect hidden {R}board/bottle
""" + board_swaps() + f"""expect frame {R}board/mc/a9 3
expect hidden {R}board/bottle
expect visible {R}obj3
"""

TEXTS = {"game1.mks": SOLUTION, "game1_axe.mks": AXE_EDGE, "game1_door.mks": DOOR_EDGE,
         "game1_board.mks": BOARD_EDGE}

# Each script opens with a line that names it.
SCRIPTS = {name: (f"# Level 1, the cellar room ({name[:-4]}).\n" + text).splitlines()
           for name, text in TEXTS.items()}
