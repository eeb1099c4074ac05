# The pictures of Game4: a woodland hut (hub A) and its stone hall (hub B).
import math
from functools import partial

import surfaces
from surfaces import planks
from screens import end_rays, inventory_bar
from svgkit import *

PAL = {
    'wall': '#6b4a2f', 'wall2': '#5a3d26', 'wallhi': '#7d5838', 'plank': '#4a311d',
    'floor': '#3e2a1c', 'floor2': '#4a3322', 'dark': '#22170f', 'cream': '#e8d6a8',
    'paper': '#efe3c2', 'ink': '#3a2a1a', 'gold': '#c9a15a', 'gold2': '#8f6c32',
    'green': '#4f7a3a', 'green2': '#35562a', 'stone': '#8a8478', 'stone2': '#6a655c',
    'stone3': '#a39d90', 'red': '#b5462e', 'fire': '#f0a030', 'fire2': '#f7d560',
    'iron': '#4b4e54', 'iron2': '#34363b', 'honey': '#e0a020', 'water': '#4f8fb8',
    'sky': '#9cc7de', 'magic': '#b58cf0', 'wood': '#9a6a3e', 'wood2': '#7a512d', 'wood3': '#b88552',
}
P = PAL
W, H = 520, 484  # a View's picture; the inventory bar stands right of it

# The hut's floorboards have eight joints 73 apart; the hall's blocks are 80 wide.
floorboards = partial(surfaces.floorboards, P, w=W, joints=8, step=73)
fl_defs = partial(surfaces.floor_gradient, P)
stone_wall = partial(surfaces.stone_wall, mortar=P['stone2'], block=80)
sw_defs = partial(surfaces.stone_gradient, top='#7a746a', bottom='#5d584f')


def backgrounds():
    # Hub A: the hut's room. Wooden wall, floor, a table at the left, a dresser, a stone pile.
    defs = fl_defs(330, 154) + lgrad('wl', 0, 0, 0, 330, [(0, P['wall2']), (1, P['wall'])])
    body = planks(0, 0, W, 330, 13, P['wall'], P['wallhi'], P['plank'])
    body += rect(0, 0, W, 330, 'url(#wl)', op=0.45)
    body += rect(0, 322, W, 10, P['plank'])  # skirting
    body += floorboards(332, 152)
    # window high on the wall
    # table (side1's box stands on it)
    body += rect(14, 262, 116, 12, P['wood2'], P['dark'], 2, rx=2)
    body += rect(24, 274, 10, 80, P['wood2'], P['dark'], 2) + rect(110, 274, 10, 80, P['wood2'], P['dark'], 2)
    # dresser under side9's cabinet copy
    body += rect(250, 266, 110, 62, P['wood2'], P['dark'], 2, rx=3)
    body += rect(258, 276, 44, 18, P['wood'], P['dark'], 1.5) + rect(308, 276, 44, 18, P['wood'], P['dark'], 1.5)
    body += rect(258, 300, 94, 20, P['wood'], P['dark'], 1.5)
    body += circ(280, 285, 2.5, P['gold']) + circ(330, 285, 2.5, P['gold']) + circ(305, 310, 2.5, P['gold'])
    # hearth stones in the corner (stone1 lies here)
    for (x, y, r) in [(40, 440, 16), (70, 452, 13), (24, 462, 11), (100, 465, 10)]:
        body += ell(x, y, r * 1.3, r, P['stone2'], P['dark'], 1.5)
    # a rug
    body += ell(250, 440, 120, 26, P['red'], P['dark'], 2, op=0.8) + ell(250, 440, 96, 18, 'none', P['gold'], 2)
    art('g4_bg_huba', W, H, body, defs)

    # Hub B: the stone hall behind the door.
    defs = sw_defs(0, 330) + fl_defs(330, 154)
    body = stone_wall(0, 0, W, 330)
    body += rect(0, 322, W, 10, P['stone2'])
    body += floorboards(332, 152)
    # arches over the three fire pits
    for cx in (90, 260, 430):
        body += path(f'M{cx - 50} 250 V170 Q{cx} 110 {cx + 50} 170 V250 Z', fill='#3a352e', stroke=P['stone3'], sw=4)
    # the shelf where the honey stands
    body += rect(380, 52, 110, 8, P['wood2'], P['dark'], 2)
    body += path('M392 60 l8 14 M478 60 l-8 14', stroke=P['dark'], sw=3)
    # (the safe of the dial lock stands before this wall as a copy that opens with the close-up)
    art('g4_bg_hubb', W, H, body, defs)

    # The gate: the hut's back wall; the broken stone arch and its gate are the gate clip's.
    defs = sw_defs(0, 484)
    body = stone_wall(0, 0, W, 484, 10)
    body += rect(0, 420, W, 64, P['floor']) + rect(0, 418, W, 6, P['stone2'])
    # the fallen stones of the arch, broken on the floor
    body += poly([(452, 452), (462, 430), (494, 426), (500, 448), (478, 458)], P['stone3'], P['stone2'], 2.5)
    body += poly([(470, 470), (478, 456), (500, 458), (508, 472)], '#9a9487', P['stone2'], 2)
    body += poly([(438, 462), (444, 452), (456, 456), (452, 466)], P['stone3'], P['stone2'], 2)
    art('g4_bg_gate', W, H, body, defs)

    # Close-up of the hut: wall and a table top.
    defs = lgrad('tt', 0, 300, 0, 484, [(0, P['wood3']), (1, P['wood2'])])
    body = planks(0, 0, W, 310, 8, P['wall'], P['wallhi'], P['plank'])
    body += rect(0, 300, W, 184, 'url(#tt)') + path('M0 300 H520', stroke=P['dark'], sw=4)
    for y in (350, 410, 460):
        body += path(f'M0 {y} H520', stroke=P['wood2'], sw=2)
    art('g4_bg_closewood', W, H, body, defs)

    # Close-up of the hut's floor (pot, crate, stones).
    defs = fl_defs(220, 264)
    body = planks(0, 0, W, 230, 8, P['wall'], P['wallhi'], P['plank'])
    body += rect(0, 220, W, 12, P['plank']) + floorboards(232, 252)
    art('g4_bg_closefloor', W, H, body, defs)

    # Close-up of the hall: stone wall and flagstones.
    defs = sw_defs(0, 320) + lgrad('fs', 0, 320, 0, 484, [(0, '#57524a'), (1, '#3d3934')])
    body = stone_wall(0, 0, W, 320, 5)
    body += rect(0, 320, W, 164, 'url(#fs)')
    for i in range(7):
        body += path(f'M{i * 80 + 20} 320 L{i * 95 - 30} 484', stroke=P['dark'], sw=2)
    body += path('M0 390 H520', stroke=P['dark'], sw=2)
    art('g4_bg_closestone', W, H, body, defs)

    # The unreachable cellar.
    body = rect(0, 0, W, H, '#14100b') + ell(260, 400, 200, 40, '#20180f')
    body += path('M200 120 h120 v200 h-120 Z', fill='#1b140d', stroke='#2a2016', sw=4)
    art('g4_bg_cellar', W, H, body)

    # The inventory bar: two columns of seven slots.
    body, defs = inventory_bar(80, H, ('#2e2014', '#3d2b1b'), P['gold2'], 14, 2, (5, 12), (36, 66), 34, '#1c140c')
    art('g4_invbar', 80, H, body, defs)

    # Title and end pictures (full stage part of the room: 600 x 484).
    defs = lgrad('ts', 0, 0, 0, 484, [(0, '#1f3a4a'), (1, '#4d7a5a')])
    body = rect(0, 0, 600, 484, 'url(#ts)')
    for (x, h) in [(40, 160), (110, 200), (470, 190), (540, 150), (20, 120)]:
        body += poly([(x, 420 - h), (x - 40, 420), (x + 40, 420)], P['green2'])
    body += rect(0, 410, 600, 74, '#2f3d22')
    body += rect(210, 250, 180, 160, P['wood2'], P['dark'], 3) + poly([(190, 255), (300, 170), (410, 255)], P['red'], P['dark'], 3)
    body += rect(280, 320, 40, 90, P['dark']) + rect(230, 280, 34, 30, P['fire2'], P['dark'], 2)
    body += circ(480, 80, 34, P['cream'])
    art('g4_title', 600, 484, body, defs)
    body, defs = end_rays(300, 240, 320, [(0, '#fff3c0'), (1, '#e0a040')], 400, '#fff8d8')
    body += path('M220 420 V250 Q300 150 380 250 V420 Z', fill='#fffbe8', stroke=P['stone3'], sw=10)
    art('g4_end', 600, 484, body, defs)


def controls():
    b = rect(2, 2, 40, 40, '#2e2014', P['gold'], 2.5, rx=8)
    b += path('M12 12 L32 32 M32 12 L12 32', stroke=P['cream'], sw=5)
    art('g4_btn_close', 44, 44, b)
    b = rect(2, 2, 44, 40, '#2e2014', P['gold'], 2.5, rx=8)
    b += poly([(10, 14), (38, 14), (24, 34)], P['cream'])
    art('g4_btn_down', 48, 44, b)
    b = rect(2, 2, 40, 40, '#2e2014', P['gold'], 2.5, rx=8)
    b += path('M10 38 V20 Q22 4 34 20 V38 Z', fill='#10160f', stroke=P['stone3'], sw=3)
    b += rect(18, 26, 8, 12, P['fire2'])
    art('g4_gate_icon', 44, 44, b)
    b = rect(2, 2, 116, 52, P['wood2'], P['gold'], 3, rx=12) + poly([(46, 12), (46, 44), (78, 28)], P['cream'])
    art('g4_playbtn', 120, 56, b)


# ---- items: each drawn in a 34 x 34 box, used both as icon and as the item in the scene ----
def items():
    I = {}
    I['knife'] = (path('M5 28 L20 13 L30 4 L27 15 L12 30 Z', fill='#d8dde2', stroke='#5a6068', sw=1.5)
                  + path('M5 28 L11 22 L14 25 L8 31 Z', fill=P['wood2'], stroke=P['dark'], sw=1.5))
    I['wood'] = (rect(3, 13, 28, 9, P['wood'], P['dark'], 1.5, rx=4) + ell(30, 17.5, 2.5, 4.5, P['wood3'], P['dark'], 1)
                 + path('M8 15 h10 M12 20 h12', stroke=P['wood2'], sw=1))
    I['wood1'] = (path('M6 30 L22 10 Q26 4 30 8 Q32 12 27 13', stroke=P['wood2'], sw=6)
                  + path('M6 30 L22 10 Q26 4 30 8 Q32 12 27 13', stroke=P['wood3'], sw=3))
    I['snake'] = (path('M4 28 Q10 18 17 26 Q24 34 28 22 Q31 12 22 12 Q16 12 18 6', stroke='#2f5a22', sw=6)
                  + path('M4 28 Q10 18 17 26 Q24 34 28 22 Q31 12 22 12 Q16 12 18 6', stroke='#6fa040', sw=3)
                  + ell(19, 6, 4.5, 3.2, '#4f7a3a', P['dark'], 1) + circ(20.5, 5, 0.9, P['dark']))
    I['key'] = (circ(10, 17, 7, 'none', P['gold'], 3.5) + circ(10, 17, 7, 'none', P['gold2'], 1)
                + rect(16, 15, 16, 4, P['gold'], P['gold2'], 1) + rect(25, 19, 3, 6, P['gold'], P['gold2'], 1)
                + rect(29, 19, 3, 5, P['gold'], P['gold2'], 1))
    I['stone1'] = ell(17, 19, 13, 10, P['stone'], P['stone2'], 2) + ell(13, 15, 5, 3, P['stone3'])
    I['stone2'] = ell(17, 19, 12, 11, '#7d8a94', '#56616b', 2) + ell(13, 14, 4, 3, '#a8b4bd')
    I['firewood'] = (rect(3, 20, 28, 7, P['wood'], P['dark'], 1.2, rx=3) + rect(5, 12, 26, 7, P['wood2'], P['dark'], 1.2, rx=3)
                     + rect(8, 5, 20, 6, P['wood'], P['dark'], 1.2, rx=3)
                     + circ(30, 23.5, 2.5, P['wood3']) + circ(29, 15.5, 2.5, P['wood3']))
    I['cup'] = (path('M7 8 H27 L24 28 Q17 32 10 28 Z', fill='#c8d2d8', stroke='#59636b', sw=1.5)
                + path('M26 12 Q33 13 30 20 Q28 23 24.5 22', stroke='#59636b', sw=2) + ell(17, 8, 10, 2.5, '#8aa4b4'))
    I['honeyy'] = (path('M8 10 H26 V27 Q17 33 8 27 Z', fill=P['honey'], stroke=P['gold2'], sw=1.5)
                   + rect(6, 5, 22, 6, P['red'], P['dark'], 1, rx=2) + path('M12 16 Q14 22 11 24', stroke='#ffd870', sw=2))
    paper = path('M6 4 H25 L29 8 V30 H6 Z', fill=P['paper'], stroke=P['ink'], sw=1.2)
    I['paper1'] = paper + path('M10 11 H24 M10 16 H24 M10 21 H20', stroke=P['ink'], sw=1.3)
    # Its figures are smudged at this size: the code is read once it lies on the plaque, which
    # arms the safe's dials.
    I['paper2'] = paper + path('M9 10 q2 -3 4 0 t4 0 M9 15 q2 -3 4 0 t4 0 M9 21 q2 -3 4 0 t4 0 M9 26 q2 -3 4 0', stroke=P['red'], sw=1.6)
    I['magicstick'] = (path('M5 30 L24 10', stroke=P['dark'], sw=5) + path('M5 30 L24 10', stroke='#6a4ab0', sw=3)
                       + poly([(26, 2), (28, 7), (33, 8), (29, 11), (30, 16), (26, 13), (22, 16), (23, 11), (19, 8), (24, 7)], P['fire2'], P['gold2'], 1))
    bw = ''
    for r in range(4):
        for c in range(3):
            x = 3 + c * 10 - (5 if r % 2 else 0)
            bw += rect(max(3, x), 6 + r * 6, 10 if x >= 3 else 5, 6, '#a0523a', '#5a2c1c', 1)
    I['walls'] = bw + rect(3, 6, 28, 24, 'none', '#5a2c1c', 1.5)
    for k, v in I.items():
        art('g4_item_' + k, 34, 34, v)
    return list(I.keys())


def targets():
    # side1: a small box on the table (img3); the lid lifts away.
    art('g4_box_body', 160, 80, rect(0, 0, 160, 80, P['wood2'], P['dark'], 3, rx=4)
        + rect(10, 10, 140, 60, P['wood'], P['dark'], 1.5, rx=3) + rect(70, 0, 20, 22, P['gold'], P['gold2'], 2, rx=2))
    art('g4_box_inside', 160, 20, rect(0, 0, 160, 20, '#3a2616', P['dark'], 2))
    # the lid stood open: its plain underside, the clasp on its front edge, now on top
    art('g4_box_lid_under', 170, 40, rect(0, 2, 170, 38, P['wood3'], P['dark'], 3, rx=5) + rect(10, 10, 150, 26, P['wood2'], P['dark'], 1.5, rx=3)
        + rect(75, 0, 20, 10, P['gold'], P['gold2'], 2))
    art('g4_box_lid', 170, 30, rect(0, 0, 170, 30, P['wood3'], P['dark'], 3, rx=5) + path('M10 15 H160', stroke=P['wood2'], sw=2)
        + rect(75, 18, 20, 12, P['gold'], P['gold2'], 2))

    # side2: a crate tied with a rope (img4); the knife cuts the rope, the lid falls aside.
    crate = rect(0, 0, 180, 120, P['wood'], P['dark'], 3)
    for y in (30, 60, 90):
        crate += path(f'M0 {y} H180', stroke=P['wood2'], sw=2)
    crate += path('M0 0 L180 120 M180 0 L0 120', stroke=P['wood2'], sw=6)
    art('g4_crate', 180, 120, crate)
    art('g4_crate_top', 190, 24, rect(0, 0, 190, 24, P['wood3'], P['dark'], 3) + path('M0 12 H190', stroke=P['wood2'], sw=2))
    art('g4_crate_inside', 180, 20, rect(0, 0, 180, 20, '#2d1d10', P['dark'], 2))
    art('g4_rope', 30, 150, rect(8, 0, 14, 150, '#c9a86a', '#7a6040', 2) + path('M8 20 L22 30 M8 50 L22 60 M8 80 L22 90 M8 110 L22 120', stroke='#7a6040', sw=2))

    # side3: the wood, seen close (img5); the knife carves it into a hook.
    art('g4_log', 300, 80, rect(0, 10, 290, 60, P['wood'], P['dark'], 3, rx=24) + ell(288, 40, 12, 30, P['wood3'], P['dark'], 2)
        + ell(288, 40, 6, 15, 'none', P['wood2'], 1.5) + path('M30 30 H160 M60 50 H230', stroke=P['wood2'], sw=2))
    art('g4_knife_big', 120, 40, path('M0 32 L60 14 L118 2 L108 22 L20 40 Z', fill='#d8dde2', stroke='#5a6068', sw=2)
        + path('M0 32 L22 26 L26 40 L4 40 Z', fill=P['wood2'], stroke=P['dark'], sw=2))
    chips = ''
    for i, (x, y) in enumerate([(20, 10), (60, 25), (95, 5), (130, 22), (170, 12), (210, 28), (240, 8)]):
        chips += path(f'M{x} {y} q8 -8 14 2', stroke=P['wood3'], sw=4)
    art('g4_chips', 260, 40, chips)

    # side4: a clay pot (img6); the hook lifts its lid, the snake rises.
    art('g4_pot', 160, 170, path('M30 20 H130 Q170 90 130 160 Q80 178 30 160 Q-10 90 30 20 Z', fill='#a4583a', stroke=P['dark'], sw=3)
        + path('M18 70 Q80 90 142 70', stroke='#7a3c24', sw=5) + ell(80, 20, 52, 10, '#3a1d10', P['dark'], 2))
    art('g4_pot_lid', 120, 30, ell(60, 20, 58, 10, '#c06a48', P['dark'], 3) + rect(50, 2, 20, 14, '#c06a48', P['dark'], 2, rx=4))
    art('g4_snake_rise', 60, 110, path('M30 110 Q10 80 30 60 Q50 40 30 20', stroke='#2f5a22', sw=14)
        + path('M30 110 Q10 80 30 60 Q50 40 30 20', stroke='#6fa040', sw=8) + ell(32, 16, 14, 10, '#4f7a3a', P['dark'], 2)
        + circ(37, 13, 2.5, P['dark']) + path('M44 20 l10 4 l-4 -6', stroke=P['red'], sw=2))

    # side10: the birdhouse on the hub wall; the snake scares the bird off its key.
    art('g4_birdhouse', 80, 110, rect(30, 60, 8, 50, P['wood2']) + poly([(0, 34), (40, 0), (80, 34)], P['red'], P['dark'], 2)
        + rect(8, 32, 64, 50, P['wood3'], P['dark'], 2) + circ(40, 52, 11, P['dark']) + rect(20, 84, 40, 5, P['wood2'], P['dark'], 1))
    art('g4_bird', 40, 30, ell(18, 18, 14, 10, '#5a8fc0', P['dark'], 1.5) + circ(30, 10, 7, '#5a8fc0', P['dark'], 1.5)
        + poly([(36, 9), (42, 11), (36, 13)], P['fire']) + circ(31, 8, 1.5, P['dark']) + path('M10 14 Q16 6 22 14', stroke='#3a6a98', sw=3))

    # door: the way to the stone hall.
    # Through the open door: the stone hall, lit by its fires.
    art('g4_door_frame', 110, 215, rect(0, 0, 110, 215, P['plank'], P['dark'], 3) + rect(8, 8, 94, 207, '#6a655c')
        + stone_wall(8, 8, 94, 207, 6) + ell(55, 150, 40, 50, '#f0a030', op=0.35) + ell(55, 165, 18, 24, '#f7d560', op=0.6)
        + rect(8, 190, 94, 25, '#3d3934'),
        sw_defs(8, 207))
    leaf = rect(0, 0, 94, 207, P['wood2'], P['dark'], 3)
    for x in (23, 47, 70):
        leaf += path(f'M{x} 0 V207', stroke=P['plank'], sw=2)
    leaf += rect(0, 40, 94, 10, P['plank']) + rect(0, 160, 94, 10, P['plank'])
    leaf += circ(80, 110, 5, P['gold'], P['gold2'], 1.5) + rect(74, 120, 10, 16, P['iron2'], P['dark'], 1, rx=2)
    art('g4_door_leaf', 94, 207, leaf)

    # paperhit: a notice board; paper1 pinned on it opens its hidden drawer.
    art('g4_notice', 100, 100, rect(0, 0, 100, 90, P['wood2'], P['dark'], 3, rx=3) + rect(8, 8, 84, 74, '#b89a6a', P['plank'], 2)
        + rect(10, 88, 80, 12, P['wood'], P['dark'], 2))
    art('g4_notice_paper', 44, 52, rect(0, 0, 44, 52, P['paper'], P['ink'], 1.5) + circ(22, 5, 3, P['red'])
        + path('M8 16 H36 M8 24 H36 M8 32 H30', stroke=P['ink'], sw=1.5))
    art('g4_notice_drawer', 80, 26, rect(0, 0, 80, 26, P['wood3'], P['dark'], 2) + rect(34, 10, 12, 6, P['gold'], P['gold2'], 1))

    # side9: a wall cabinet behind the dials; its door opens on the cup.
    art('g4_cab_body', 140, 120, rect(0, 0, 140, 120, P['wood2'], P['dark'], 3, rx=3) + rect(10, 10, 120, 100, '#2d1d10'))
    art('g4_cab_door', 120, 100, rect(0, 0, 120, 100, P['wood'], P['dark'], 2.5) + rect(12, 12, 96, 76, 'none', P['wood2'], 3)
        + circ(104, 50, 5, P['gold'], P['gold2'], 1.5))
    art('g4_dial_panel', 200, 60, rect(0, 0, 200, 60, P['iron2'], P['dark'], 3, rx=8))

    # side12 of img16: a mouse hole; the honey calls the mouse, which leaves a paper.
    art('g4_hole', 120, 80, path('M0 80 V40 Q60 -20 120 40 V80 Z', fill='#140c06', stroke=P['plank'], sw=4))
    art('g4_mouse', 70, 40, ell(32, 26, 24, 13, '#8a8a86', P['dark'], 1.5) + circ(54, 18, 9, '#8a8a86', P['dark'], 1.5)
        + circ(52, 9, 5, '#c8a0a0', P['dark'], 1) + circ(59, 17, 1.5, P['dark']) + circ(63, 21, 1.5, P['red'])
        + path('M8 28 Q-4 20 2 10', stroke='#c8a0a0', sw=2))
    art('g4_honey_puddle', 60, 20, ell(30, 10, 28, 8, P['honey'], P['gold2'], 1.5) + ell(22, 8, 8, 3, '#ffd870'))

    # side5: the stone altar with two sockets (img10); both stones move its slab aside.
    art('g4_altar', 240, 140, rect(0, 30, 240, 110, P['stone'], P['stone2'], 3) + rect(20, 40, 200, 30, '#2c2824', P['stone2'], 2)
        + ell(70, 105, 26, 20, '#3c3832', P['stone2'], 3) + ell(170, 105, 26, 20, '#3c3832', P['stone2'], 3))
    art('g4_altar_slab', 250, 40, rect(0, 0, 250, 40, P['stone3'], P['stone2'], 3, rx=3) + path('M20 20 H230', stroke=P['stone2'], sw=2))
    art('g4_plaque', 140, 70, rect(0, 0, 140, 70, '#4a453d', P['stone2'], 3, rx=6) + rect(10, 10, 120, 50, 'none', P['stone3'], 2, rx=4))
    code = rect(0, 0, 110, 52, P['paper'], P['ink'], 1.5)
    for i, n in enumerate([6, 7, 8, 5, 9, 10]):
        code += seg_number(6 + (i % 3) * 34, 5 + (i // 3) * 24, 30, 18, n, P['red'], 2.6)
    art('g4_code_paper', 110, 52, code)

    # side6, side7, side8: fire pits; each fire lights a number on the wall behind it.
    art('g4_firepit', 200, 60, ''.join(ell(20 + i * 32, 40, 20, 14, P['stone'], P['stone2'], 2) for i in range(6))
        + ell(100, 30, 70, 12, '#1c1610'))
    art('g4_logs', 140, 40, rect(0, 18, 140, 14, P['wood'], P['dark'], 2, rx=6) + rect(20, 6, 110, 13, P['wood2'], P['dark'], 2, rx=6)
        + path('M10 38 L130 4', stroke=P['wood2'], sw=10))
    art('g4_flame', 120, 140, path('M60 140 Q0 110 20 60 Q30 90 45 80 Q35 30 62 0 Q70 50 88 60 Q95 40 100 30 Q130 100 60 140 Z', fill=P['fire'], stroke='#c0601c', sw=2)
        + path('M60 136 Q30 115 42 85 Q52 100 60 95 Q58 70 70 55 Q80 90 92 95 Q95 120 60 136 Z', fill=P['fire2']))
    art('g4_glow', 300, 200, ell(150, 100, 150, 100, '#f7b040', op=0.25))
    for n in (3, 4, 2):
        art(f'g4_wallnum{n}', 60, 90, seg_number(0, 0, 60, 90, n, '#f7d560', 12))

    # Dials (aa: brass, nine values; bb: iron, twelve values).
    art('g4_dial_face', 50, 50, circ(25, 25, 23, P['gold'], P['gold2'], 3) + circ(25, 25, 18, '#2a1e10'))
    art('g4_dial_face2', 44, 54, rect(0, 0, 44, 54, '#c8c0a8', P['iron2'], 3, rx=6) + rect(4, 4, 36, 46, '#1a1a1e', rx=4))
    for n in range(1, 13):
        art(f'g4_num{n}', 30, 32, seg_number(0, 0, 30, 32, n, '#f0d080', 4.2))

    # The dial lock of the hall (img15): an iron safe; its door swings open on the magic stick.
    art('g4_safe', 300, 300, rect(0, 0, 300, 300, P['iron'], P['dark'], 4, rx=10) + rect(14, 14, 272, 80, P['iron2'], P['dark'], 2, rx=6)
        + rect(30, 110, 240, 176, '#15161a', P['dark'], 3))
    sd = rect(0, 0, 240, 176, '#5b5f66', P['dark'], 3)
    for (x, y) in [(12, 12), (228, 12), (12, 164), (228, 164)]:
        sd += circ(x, y, 5, '#8c9098', P['dark'], 1)
    sd += circ(200, 88, 16, '#8c9098', P['dark'], 2) + path('M200 72 V104 M184 88 H216', stroke=P['dark'], sw=4)
    art('g4_safe_door', 240, 176, sd)

    # The tile board (img9): sixteen pieces of one picture, the hut by the lake at sunset.
    scene = (rect(0, 0, 200, 200, '#f0b060') + rect(0, 0, 200, 60, '#e07a50') + circ(150, 52, 26, '#fff0a0')
             + poly([(0, 120), (50, 60), (100, 120)], '#5c6f80') + poly([(60, 120), (120, 40), (180, 120)], '#72869a')
             + poly([(100, 60), (120, 40), (140, 60)], '#ffffff')
             + rect(0, 120, 200, 80, '#4f7a3a') + rect(0, 160, 200, 40, '#3d6fa0')
             + path('M10 175 h40 M90 185 h60 M140 170 h40', stroke='#9cc7de', sw=3)
             + rect(26, 104, 44, 40, P['wood2'], P['dark'], 2) + poly([(20, 106), (48, 82), (76, 106)], P['red'], P['dark'], 2)
             + rect(42, 122, 12, 22, P['dark']) + rect(158, 100, 10, 44, P['wood2']) + circ(163, 92, 22, P['green2']))
    GRID = [[1, 2, 5, 6], [4, 3, 8, 7], [9, 10, 13, 14], [12, 11, 16, 15]]
    pos = {}
    for r in range(4):
        for c in range(4):
            pos[GRID[r][c]] = (r, c)
    for k in range(1, 17):
        r, c = pos[k]
        body = (f'<g transform="translate({-c * 50},{-r * 50})">' + scene + '</g>'
                + rect(1, 1, 48, 48, 'none', '#2a1e10', 2))
        ART[f'g4_tile{k}'] = svg(50, 50, body)
    art('g4_tb_frame', 240, 240, rect(0, 0, 240, 240, P['wood2'], P['dark'], 4, rx=6) + rect(16, 16, 208, 208, '#1a120a'))
    art('g4_tb_cover', 200, 200, rect(0, 0, 200, 200, '#e8f0ff', op=0.12))
    art('g4_tb_shelf', 120, 20, rect(0, 0, 120, 14, P['wood2'], P['dark'], 2))
    return GRID

    
# The gate's arch, in the gate clip's own units: a round arch of radius R_IN over the opening
# 0..GATE_W, springing at SPRING, its ring of voussoirs RING deep, standing on the floor at FLOOR.
GATE_W, SPRING, FLOOR, RING = 300, 180, 400, 34
R_IN = GATE_W / 2
VOUSSOIRS, MISSING = 11, (6, 7)  # the two stones right of the keystone have fallen out
RING_AT = (-RING - 4, round(SPRING - R_IN - RING - 16))  # where the ring's picture stands


def arc(r, a0, a1, n):
    """Points of the arch's circle of radius r from angle a0 to a1 (degrees, y down: 180 is the
    left springing, 270 the crown)."""
    pts = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        pts.append((round(R_IN + r * math.cos(a), 1), round(SPRING + r * math.sin(a), 1)))
    return pts


def voussoir(i, r_out=R_IN + RING):
    step = 180 / VOUSSOIRS
    a0, a1 = 180 + i * step, 180 + (i + 1) * step
    return arc(R_IN, a0, a1, 3) + arc(r_out, a1, a0, 3)


def shifted(pts, dx, dy):
    return [(round(x - dx, 1), round(y - dy, 1)) for x, y in pts]


def gap_box():
    pts = [p for i in MISSING for p in voussoir(i)]
    x0, y0 = min(p[0] for p in pts) - 2, min(p[1] for p in pts) - 2
    x1, y1 = max(p[0] for p in pts) + 2, max(p[1] for p in pts) + 2
    return math.floor(x0), math.floor(y0), math.ceil(x1 - x0) + 1, math.ceil(y1 - y0) + 1


# How far each leaf shows across, on its open frames: the leaves swing in, away from the room,
# and each step is drawn as it is seen through the arch rather than squeezed, since a squeezed
# leaf would lift its arched top over the ring onto the wall.
LEAF_FRAMES = (30, 55)
LEAF_OPENING = [round(1 - 0.9 * i / (LEAF_FRAMES[1] - LEAF_FRAMES[0]), 3)
                for i in range(LEAF_FRAMES[1] - LEAF_FRAMES[0] + 1)]


def gate_leaf(f):
    """The left leaf, f of its width seen across (1 shut): its top follows its own arched edge, or
    the arch where the arch comes lower, just under the ring drawn over it. The right leaf is
    the same picture mirrored about the middle."""
    reach = R_IN + 6

    def top(x):  # x across the opening, 0 at the left jamb
        arch = SPRING - math.sqrt(max(0.0, reach ** 2 - (x - R_IN) ** 2))
        own = SPRING - math.sqrt(max(0.0, reach ** 2 - (x / f - R_IN) ** 2)) if x / f <= R_IN else SPRING
        return max(arch, own)

    width = R_IN * f
    xs = [round(width * i / 24, 2) for i in range(25)]
    body = poly([(0, FLOOR)] + [(x, round(top(x), 1)) for x in xs] + [(round(width, 2), FLOOR)], '#4a3220', P['dark'], 3)
    for px in (30, 60, 90, 120):
        x = px * f
        body += path(f'M{x:.1f} {top(x):.1f} V{FLOOR}', stroke=P['dark'], sw=2.5)
    for y in (110, 230, 340):
        x_in = next((x for x in [width * i / 60 for i in range(61)] if top(x) <= y), width)
        if width - x_in < 2:
            continue
        body += rect(round(x_in, 1), y, round(width - x_in, 1), 16, P['iron2'], P['dark'], 1.5)
        for sx in range(16, int(R_IN), 28):
            if sx * f >= x_in + 2:
                body += ell(round(sx * f, 1), y + 8, round(max(1.0, 3 * f), 1), 3, '#7c8088', P['dark'], 1)
    hx = (R_IN - 22) * f
    body += ell(round(hx, 1), 280, round(max(1.5, 11 * f), 1), 11, 'none', '#9a9ea6', 4)
    body += ell(round(hx, 1), 268, round(max(1.0, 4 * f), 1), 4, '#7c8088', P['dark'], 1)
    return body


def gate_and_basin():
    # gate1: the bricks fly into the gap the fallen stones left in the arch, then the two leaves,
    # which fill the arch up to its ring, swing open on the daylight.
    opening = [(0, FLOOR)] + arc(R_IN, 180, 360, 24) + [(GATE_W, FLOOR)]
    art('g4_daylight', GATE_W, FLOOR, poly(opening, '#fff2b0') + ell(150, FLOOR, 150, 60, '#8ec06a')
        + path(f'M0 {FLOOR - 40} Q150 {FLOOR - 70} {GATE_W} {FLOOR - 40}', stroke='#6f9e50', sw=6))

    for n, f in enumerate(LEAF_OPENING):
        art(f'g4_gate_leaf{n}', R_IN, FLOOR, gate_leaf(f), vb=f'0 0 {R_IN} {FLOOR}')

    # The stone ring over the leaves: the voussoirs, a keystone, and the jambs' blocks down to
    # the floor; the fallen stones leave their places empty.
    ring = ''
    for i in range(VOUSSOIRS):
        if i in MISSING:
            continue
        r_out = R_IN + RING + (10 if i == VOUSSOIRS // 2 else 0)
        ring += poly(voussoir(i, r_out), P['stone3'], P['stone2'], 2.5)
    for x0 in (-RING, GATE_W):
        y, n = SPRING, 0
        while y < FLOOR:
            h = min(44, FLOOR - y)
            ring += rect(x0, y, RING, h, P['stone3'] if n % 2 == 0 else '#9a9487', P['stone2'], 2.5)
            y, n = y + h, n + 1
    rx, ry = RING_AT
    ART['g4_gate_ring'] = svg(GATE_W - 2 * rx, FLOOR - ry, ring, vb=f'{rx} {ry} {GATE_W - 2 * rx} {FLOOR - ry}')

    # The gap: the fallen stones' places, dark, with a crack running on from it; and the bricks
    # that fill it, laid in two courses along the ring.
    bx, by, bw, bh = gap_box()
    gap = ''.join(poly(shifted(voussoir(i), bx, by), '#0c0f0b', P['stone2'], 2) for i in MISSING)
    art('g4_gap', bw, bh, gap)
    step = 180 / VOUSSOIRS
    a0 = 180 + MISSING[0] * step
    a1 = 180 + (MISSING[-1] + 1) * step
    bricks, n = '', 5
    for course, (r0, r1) in enumerate(((R_IN, R_IN + RING / 2), (R_IN + RING / 2, R_IN + RING))):
        edges = [a0] + [a0 + (a1 - a0) * (j + (0.5 if course else 0)) / n for j in range(1, n + 1)] + [a1]
        edges = sorted(set(round(e, 3) for e in edges if a0 <= e <= a1))
        for e0, e1 in zip(edges, edges[1:]):
            pts = arc(r0, e0, e1, 2) + arc(r1, e1, e0, 2)
            bricks += poly(shifted(pts, bx, by), '#a0523a', '#5a2c1c', 2)
    art('g4_bricks', bw, bh, bricks)

    # side12 of img2: the stone basin; water from the cup, then the magic stick raises the walls.
    art('g4_basin', 200, 110, path('M0 20 H200 L180 90 H20 Z', fill=P['stone'], stroke=P['stone2'], sw=3)
        + ell(100, 20, 100, 16, '#2c2824', P['stone2'], 3) + rect(70, 90, 60, 20, P['stone2']))
    art('g4_water', 180, 26, ell(90, 13, 88, 12, P['water']) + ell(70, 10, 30, 4, '#9cc7de'))
    art('g4_sparkle', 60, 60, poly([(30, 0), (36, 24), (60, 30), (36, 36), (30, 60), (24, 36), (0, 30), (24, 24)], P['magic']))
    art('g4_stick_big', 140, 30, path('M4 26 L110 8', stroke='#6a4ab0', sw=8) + poly([(120, 0), (126, 10), (138, 12), (128, 18), (130, 30), (120, 22), (110, 30), (112, 18), (102, 12), (114, 10)], P['fire2'], P['gold2'], 1.5))
