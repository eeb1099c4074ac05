# The pictures of Game9: a fisher's lodge on a frozen lake (hub A, the kitchen with its hearth)
# and its storeroom behind the locked door (hub B). Every picture is drawn in its own box with
# its origin at the top left; the room places and scales them.
from functools import partial

import surfaces
from surfaces import planks
from svgkit import *

PAL = {
    'wall': '#5d6b72', 'wall2': '#4a565c', 'wallhi': '#6c7a80', 'plank': '#333d42',
    'floor': '#4a3a2c', 'floor2': '#5a4634', 'dark': '#1d2226', 'cream': '#eee4cc',
    'paper': '#efe6cf', 'ink': '#2c2a26', 'gold': '#d2aa55', 'gold2': '#8d6a2c',
    'green': '#5a8a4a', 'green2': '#3c6332', 'stone': '#8c8a84', 'stone2': '#6b6964',
    'stone3': '#a8a59c', 'red': '#b0432f', 'fire': '#f19a2c', 'fire2': '#fbd95a',
    'iron': '#4a4f55', 'iron2': '#33373c', 'ice': '#bfe3f0', 'ice2': '#8cc4dc', 'water': '#4a8fc0',
    'sky': '#a8d4ea', 'fish': '#8fa6b4', 'fish2': '#62798a', 'wood': '#9a6b40', 'wood2': '#74502e', 'wood3': '#bd8a55',
    'sand': '#e0c27a', 'sand2': '#b8984f', 'clay': '#b8663c', 'clay2': '#8a4a2a', 'glass': '#cfe8ee',
}
P = PAL
W, H = 520, 484  # a View's picture; the inventory bar stands right of it

# The lodge's floorboards: nine joints 67 apart, from 20 in.
floor = partial(surfaces.floorboards, P, w=W, shift=20)
fl_defs = partial(surfaces.floor_gradient, P)


def logs_wall(x0, y0, w, h, rows):
    # horizontal logs: the lodge's walls
    out = [rect(x0, y0, w, h, P['wall'])]
    lh = h / rows
    for r in range(rows):
        y = y0 + r * lh
        out.append(rect(x0, round(y, 1), w, round(lh, 1), P['wallhi'] if r % 2 else P['wall']))
        out.append(path(f'M{x0} {y + lh - 1:.1f} H{x0 + w}', stroke=P['plank'], sw=3))
        out.append(path(f'M{x0} {y + 4:.1f} H{x0 + w}', stroke='#7f8d93', sw=1))
    return ''.join(out)


def note(x, y, w, h):
    return (rect(x, y, w, h, P['paper'], P['ink'], 1.5, rx=2) + circ(x + w / 2, y + 5, 3, P['red']))


NOTE_CODE = [3, 5, 7, 6]
CARD_BACK, MBOARD_IN = '#34495e', '#3e2c1c'  # the memory cards' backs and their board, close up and on the wall
LANTERN_CODE = [5, 4, 6, 3, 7, 8]


def painting(numbers):
    """The painting of six lanterns over the lake, 440 x 300; the storeroom shows it small, its
    numbers too small to read until the close-up has been looked at."""
    body = rect(0, 0, 440, 300, P['gold2'], P['dark'], 6) + rect(16, 16, 408, 268, '#2f4656')
    body += path('M16 230 Q160 200 260 230 T424 220 V284 H16 Z', fill=P['ice2'])
    for i, v in enumerate(LANTERN_CODE):
        x = 38 + i * 64
        y = 80 + (i % 2) * 40
        body += rect(x, y, 44, 60, '#f6d77a', P['dark'], 2, rx=6) + rect(x + 14, y - 10, 16, 10, P['iron'])
        if numbers:
            body += seg_number(x + 8, y + 10, 28, 40, v, P['dark'])
    return body


def note_figures():
    """The wall note of the kitchen, 52 x 44, with the figures its close-up shows."""
    body = note(0, 0, 52, 44)
    for i, v in enumerate(NOTE_CODE):
        body += circ(9 + i * 11.3, 24, 4.6, P['cream'], P['ink'], 0.8) + seg_number(6.2 + i * 11.3, 20.5, 5.6, 7, v, P['ink'], 1.1)
        body += path(f'M{9 + i * 11.3:.1f} 18 v-3', stroke=P['ink'], sw=0.8)
    return body + path('M6 34 H46', stroke=P['ink'], sw=0.8) + path('M12 38 H40', stroke=P['ink'], sw=0.8)


def backgrounds():
    # Hub A: the kitchen. Log walls, a window on the frozen lake, shelves, the floor.
    defs = fl_defs(310, 174) + lgrad('sky', 0, 180, 0, 250, [(0, P['sky']), (1, '#e8f4f8')])
    body = logs_wall(0, 0, W, 312, 12)
    body += rect(0, 304, W, 10, P['plank'])
    body += floor(314, 170)
    # the note pinned on the wall (the first clue)
    body += note(28, 34, 52, 44)
    for i in range(4):
        body += circ(37 + i * 11, 60, 4, 'none', P['ink'], 1.2)
    # shelf under the box with four dials
    body += rect(100, 118, 84, 8, P['wood2'], P['dark'], 1.5)
    body += path('M108 126 l6 12 M176 126 l-6 12', stroke=P['dark'], sw=3)
    # shelf under the small box with three dials
    body += rect(336, 98, 70, 8, P['wood2'], P['dark'], 1.5)
    # window between the niche and the hearth, looking out on the lake
    body += rect(108, 176, 50, 56, 'url(#sky)', P['wood2'], 4)
    body += path('M133 176 V232 M108 204 H158', stroke=P['wood2'], sw=3)
    body += path('M110 222 Q124 214 138 222 T156 220', stroke='#ffffff', sw=2)
    # rag rug
    body += ell(250, 450, 130, 22, P['red'], P['dark'], 2, op=0.75) + ell(250, 450, 104, 15, 'none', P['gold'], 2)
    art('g9_bg_huba', W, H, body, defs)

    # Hub B: the storeroom. Plank walls, a stool with the nest, the memory game on the wall.
    defs = fl_defs(310, 174)
    body = planks(0, 0, W, 312, 12, P['wood2'], P['wood'], P['plank'])
    body += rect(0, 0, W, 312, P['dark'], op=0.25)
    body += rect(0, 304, W, 10, P['plank'])
    body += floor(314, 170)
    # the game board on the wall (the memory board)
    body += rect(30, 40, 130, 100, P['wood3'], P['dark'], 3, rx=4) + rect(34, 44, 122, 92, MBOARD_IN, P['dark'], 1, rx=3)
    for r in range(4):
        for c in range(5):
            # the cards leave the board's foot free, where the egg lies once the pairs are found
            body += rect(38 + c * 24, 46 + r * 19, 20, 15, CARD_BACK, P['dark'], 1, rx=2) + rect(40 + c * 24, 48 + r * 19, 16, 11, 'none', P['gold'], 1, rx=1)
    # the painting (the second clue) is its hotspot's own picture
    # the stool under the nest
    body += rect(190, 262, 110, 10, P['wood'], P['dark'], 2)
    body += path('M200 272 L192 318 M290 272 L298 318 M245 272 V318', stroke=P['wood2'], sw=5)
    body += ell(245, 254, 52, 14, P['sand2'], P['dark'], 2)
    for i in range(7):
        body += path(f'M{200 + i * 13} 250 q6 8 14 0', stroke=P['wood2'], sw=2)
    # the dresser under the chest with four dials
    body += rect(326, 262, 130, 46, P['wood2'], P['dark'], 2, rx=3)
    art('g9_bg_hubb', W, H, body, defs)

    # The gate: the lodge's front wall.
    defs = lgrad('gw', 0, 0, 0, 484, [(0, P['wall2']), (1, P['wall'])])
    body = logs_wall(0, 0, W, 420, 14) + rect(0, 0, W, 420, 'url(#gw)', op=0.35)
    body += rect(0, 420, W, 64, P['floor'])
    body += rect(100, 80, 320, 346, P['wood2'], P['dark'], 8)
    art('g9_bg_gate', W, H, body, defs)

    # Close-up of the kitchen: a log wall over a wooden bench.
    defs = lgrad('tt', 0, 300, 0, 484, [(0, P['wood3']), (1, P['wood2'])])
    body = logs_wall(0, 0, W, 310, 7)
    body += rect(0, 300, W, 184, 'url(#tt)') + path('M0 300 H520', stroke=P['dark'], sw=4)
    for y in (350, 410, 460):
        body += path(f'M0 {y} H520', stroke=P['wood2'], sw=2)
    art('g9_bg_closewall', W, H, body, defs)

    # Close-up of the kitchen floor.
    defs = fl_defs(240, 244)
    body = logs_wall(0, 0, W, 250, 6) + rect(0, 240, W, 12, P['plank']) + floor(252, 232)
    art('g9_bg_closefloor', W, H, body, defs)

    # Close-up of the storeroom.
    defs = fl_defs(300, 184)
    body = planks(0, 0, W, 310, 8, P['wood2'], P['wood'], P['plank']) + rect(0, 0, W, 310, P['dark'], op=0.25)
    body += rect(0, 300, W, 10, P['plank']) + floor(310, 174)
    art('g9_bg_closestore', W, H, body, defs)

    # The unreachable view: the frozen lake through the high window.
    defs = lgrad('lk', 0, 0, 0, 484, [(0, P['sky']), (0.55, '#e6f3f8'), (0.56, P['ice']), (1, P['ice2'])])
    body = rect(0, 0, W, H, 'url(#lk)')
    body += path('M0 260 L80 200 L150 240 L240 170 L330 236 L420 190 L520 250 V268 H0 Z', fill='#7a96a6')
    for (x, y) in [(60, 330), (200, 380), (380, 350), (300, 440)]:
        body += ell(x, y, 40, 6, '#ffffff', op=0.6)
    body += rect(0, 0, W, H, 'none', P['wood2'], 26)
    body += path('M260 0 V484 M0 242 H520', stroke=P['wood2'], sw=14)
    art('g9_bg_lake', W, H, body, defs)

    # The two clues. img3: the note with four dials and their numbers.
    body = logs_wall(0, 0, W, H, 9)
    body += rect(90, 90, 340, 260, P['paper'], P['ink'], 3, rx=6) + circ(260, 104, 7, P['red'])
    for i, v in enumerate(NOTE_CODE):
        x = 120 + i * 76
        body += circ(x + 28, 220, 32, P['cream'], P['ink'], 3)
        body += seg_number(x + 14, 198, 28, 44, v, P['ink'])
        body += path(f'M{x + 28} 170 v-20', stroke=P['ink'], sw=3)
    body += path('M110 300 H410', stroke=P['ink'], sw=2) + path('M140 322 H380', stroke=P['ink'], sw=2)
    art('g9_clue_note', W, H, body)
    # img12: the painting of six lanterns, each with its number.
    body = planks(0, 0, W, H, 8, P['wood2'], P['wood'], P['plank'])
    body += '<g transform="translate(40 70)">' + painting(True) + '</g>'
    art('g9_clue_painting', W, H, body)
    art('g9_painting_far', 440, 300, painting(False))
    art('g9_painting_read', 440, 300, painting(True))
    art('g9_note_read', 52, 44, note_figures())


def controls():
    art('g9_btn_close', 44, 44, circ(22, 22, 20, P['red'], P['dark'], 2) +
        path('M13 13 L31 31 M31 13 L13 31', stroke=P['cream'], sw=5))
    art('g9_btn_down', 48, 40, rect(1, 1, 46, 38, P['wood2'], P['dark'], 2, rx=8) +
        poly([(10, 12), (38, 12), (24, 30)], P['cream']))
    art('g9_gate_icon', 44, 48, rect(4, 6, 36, 40, P['wood'], P['dark'], 2, rx=3) +
        path('M22 6 V46', stroke=P['dark'], sw=2) + circ(17, 28, 2.5, P['gold']) + circ(27, 28, 2.5, P['gold']))
    art('g9_playbtn', 120, 54, rect(2, 2, 116, 50, P['green'], P['dark'], 3, rx=14) +
        poly([(48, 12), (48, 42), (76, 27)], P['cream']))
    body = rect(0, 0, 80, 484, P['plank']) + rect(0, 0, 4, 484, P['dark'])
    for r in range(9):
        for c in range(2):
            body += rect(5 + c * 36, 6 + r * 53, 34, 44, '#2a3236', '#5b676d', 1.5, rx=4)
    art('g9_invbar', 80, 484, body)
    # the title and the end pictures
    defs = lgrad('tl', 0, 0, 0, 484, [(0, '#1f3140'), (1, '#51707f')])
    body = rect(0, 0, 600, 484, 'url(#tl)')
    body += path('M0 330 L120 250 L230 300 L340 220 L460 290 L600 240 V484 H0 Z', fill='#cfe6ee')
    body += rect(200, 150, 200, 150, P['wood2'], P['dark'], 4) + poly([(180, 156), (300, 80), (420, 156)], P['wood'], P['dark'], 3)
    body += rect(276, 220, 48, 80, P['wood3'], P['dark'], 3) + rect(220, 180, 40, 36, '#f6d77a', P['dark'], 2)
    body += rect(340, 180, 40, 36, '#f6d77a', P['dark'], 2)
    body += path('M330 70 q6 -20 0 -40 q-6 -14 6 -26', stroke='#dde6ea', sw=5)
    for (x, y) in [(90, 380), (470, 400), (300, 430)]:
        body += ell(x, y, 60, 8, '#ffffff', op=0.6)
    art('g9_title', 600, 484, body, defs)
    defs = rgrad('en', 300, 240, 300, [(0, '#fbe9a8'), (1, '#d58a2a')])
    body = rect(0, 0, 600, 484, 'url(#en)')
    body += path('M180 300 L300 120 L420 300 Z', fill='none', stroke=P['cream'], sw=10)
    body += path('M300 110 V350', stroke='#dfe4e8', sw=14) + rect(262, 330, 76, 14, P['gold2']) + rect(292, 344, 16, 50, P['wood2'])
    for i in range(12):
        import math
        a = i * math.pi / 6
        body += path(f'M{300 + 170 * math.cos(a):.0f} {240 + 170 * math.sin(a):.0f} L{300 + 220 * math.cos(a):.0f} {240 + 220 * math.sin(a):.0f}',
                     stroke='#ffffff', sw=6)
    art('g9_end', 600, 484, body, defs)


def items():
    # The inventory pictures, 34 x 34.
    I = {}
    I['axee'] = (path('M8 30 L24 8', stroke=P['wood2'], sw=4) +
                 path('M19 4 Q30 4 32 14 L22 16 Z', fill=P['iron'], stroke=P['dark'], sw=1.5) +
                 path('M22 16 L32 14', stroke='#c8ced3', sw=2))
    I['fishh'] = (ell(16, 18, 12, 7, P['fish'], P['dark'], 1.5) + poly([(26, 18), (33, 11), (33, 25)], P['fish2'], P['dark'], 1.5) +
                  circ(9, 16, 1.8, P['dark']) + rect(3, 8, 28, 20, P['ice'], P['ice2'], 1.5, rx=4, op=0.55) +
                  path('M8 10 L12 16 L10 22', stroke='#ffffff', sw=1.2))
    I['fishh1'] = (ell(16, 18, 12, 7, P['fish'], P['dark'], 1.5) + poly([(26, 18), (33, 11), (33, 25)], P['fish2'], P['dark'], 1.5) +
                   circ(9, 16, 1.8, P['dark']) + path('M14 12 Q18 18 14 24 M19 12 Q23 18 19 24', stroke=P['fish2'], sw=1.2))
    for n, shade in (('wood1', P['wood']), ('wood2', P['wood3']), ('wood3', P['wood2'])):
        I[n] = (rect(4, 12, 26, 11, shade, P['dark'], 1.5, rx=5) + ell(30, 17.5, 4, 5.5, P['wood3'], P['dark'], 1.2) +
                ell(30, 17.5, 1.5, 2.5, 'none', P['wood2'], 1))
    I['firewood'] = (path('M4 26 L30 12 M6 14 L30 28 M4 20 L32 20', stroke=P['wood2'], sw=3) +
                     path('M17 8 Q24 14 17 22 Q10 14 17 8', fill=P['fire'], stroke='#b35a1a', sw=1))
    I['pott'] = (path('M6 12 H28 L26 28 Q17 32 8 28 Z', fill=P['iron'], stroke=P['dark'], sw=1.5) +
                 rect(4, 9, 26, 4, P['iron2'], P['dark'], 1, rx=2) + path('M10 9 Q17 0 24 9', stroke=P['dark'], sw=2))
    I['fishske'] = (path('M2 30 L32 6', stroke=P['wood3'], sw=2.5) +
                    ell(17, 18, 11, 6, '#b87a3c', P['dark'], 1.5, ) + poly([(26, 14), (32, 8), (31, 20)], '#8a5526', P['dark'], 1) +
                    path('M13 13 L15 23 M18 12 L20 23', stroke='#6d3f1c', sw=1.2) + circ(9, 17, 1.5, P['dark']))
    I['egg1'] = ell(17, 18, 9, 12, '#f6f1e4', P['dark'], 1.5)
    I['egg2'] = ell(17, 18, 9, 12, '#d9a878', P['dark'], 1.5) + circ(14, 14, 1.5, '#9b6a3e') + circ(20, 22, 1.5, '#9b6a3e')
    I['egg3'] = ell(17, 18, 9, 12, '#9ccbd8', P['dark'], 1.5) + circ(13, 18, 1.6, '#4d7f8d') + circ(20, 13, 1.4, '#4d7f8d') + circ(19, 25, 1.4, '#4d7f8d')
    I['sandd'] = (path('M7 12 Q17 4 27 12 L30 30 H4 Z', fill=P['sand'], stroke=P['dark'], sw=1.5) +
                  path('M10 10 Q17 14 24 10', stroke=P['sand2'], sw=2) + circ(12, 24, 1, P['sand2']) + circ(21, 20, 1, P['sand2']))
    I['jugee'] = (path('M10 8 H22 L21 12 Q30 18 26 30 H8 Q4 18 12 12 Z', fill=P['clay'], stroke=P['dark'], sw=1.5) +
                  path('M25 14 Q32 14 28 24', stroke=P['dark'], sw=2) + path('M9 20 H26', stroke=P['clay2'], sw=1.5))
    I['vandu'] = (path('M12 4 H22 L20 10 Q29 17 24 28 Q17 33 10 28 Q5 17 14 10 Z', fill='#4f79b8', stroke=P['dark'], sw=1.5) +
                  path('M9 19 Q17 23 25 19', stroke=P['cream'], sw=1.5) + circ(17, 15, 1.6, P['cream']))
    I['keyy'] = (circ(9, 17, 6, 'none', P['gold'], 3) + path('M15 17 H31 M26 17 v6 M30 17 v5', stroke=P['gold'], sw=3, cap='butt'))
    I['swardd'] = (path('M6 28 L27 7', stroke='#d7dde2', sw=4) + path('M27 7 L31 3', stroke='#ffffff', sw=2) +
                   path('M4 22 L12 30', stroke=P['gold2'], sw=3) + path('M3 31 L7 27', stroke=P['wood2'], sw=4))
    for n, b in I.items():
        art('g9_item_' + n, 34, 34, b)
    return list(I)


def dials():
    # a dial: a round brass face with its value as seven-segment digits (one picture per value)
    art('g9_dial_face', 40, 50, rect(2, 6, 36, 42, '#2d2a24', P['dark'], 1.5, rx=6) + circ(20, 26, 16, P['gold'], P['dark'], 2) +
        poly([(16, 2), (24, 2), (20, 8)], P['red']))
    art('g9_dial_face2', 40, 50, rect(2, 6, 36, 42, '#2d2a24', P['dark'], 1.5, rx=6) + circ(20, 26, 16, '#aeb8be', P['dark'], 2) +
        poly([(16, 2), (24, 2), (20, 8)], P['red']))
    for v in range(1, 13):
        art(f'g9_num{v}', 20, 20, seg_number(0, 0, 20, 20, v, P['dark'], 2.6))
    art('g9_dial_panel', 260, 70, rect(0, 0, 260, 70, P['iron2'], P['dark'], 3, rx=8) +
        ''.join(circ(12 + i * 59, 10, 3, P['gold']) for i in range(5)))


def targets():
    # side1, side9, side12: chests, each a body and a lid lifted off over the frames.
    for n, c1, c2 in (('chest_a', P['wood'], P['wood2']), ('chest_c', '#6f8a5a', '#4c6340'), ('chest_d', '#7b5a8a', '#57405f')):
        art(f'g9_{n}_body', 180, 100, rect(0, 0, 180, 100, c1, P['dark'], 3, rx=4) + rect(0, 0, 180, 14, c2) +
            path('M30 0 V100 M150 0 V100', stroke=P['iron'], sw=6) + rect(78, 20, 24, 28, P['gold'], P['dark'], 2, rx=3) +
            circ(90, 31, 4, P['dark']) + path('M90 33 v8', stroke=P['dark'], sw=3))
        art(f'g9_{n}_inside', 170, 20, rect(0, 0, 170, 20, '#2a1c12'))
        art(f'g9_{n}_lid', 186, 30, path('M0 30 V14 Q93 -8 186 14 V30 Z', fill=c2, stroke=P['dark'], sw=3) +
            path('M33 4 V30 M153 4 V30', stroke=P['iron'], sw=6))
    # side2: the frozen bucket, its ice cracked by the axe.
    art('g9_bucket', 160, 110, path('M0 10 H160 L146 110 H14 Z', fill=P['wood'], stroke=P['dark'], sw=3) +
        path('M4 40 H156 M9 80 H151', stroke=P['iron'], sw=6))
    art('g9_ice_block', 150, 40, rect(0, 0, 150, 40, P['ice'], P['ice2'], 3, rx=8) + path('M20 10 H60 M90 26 H130', stroke='#ffffff', sw=3))
    art('g9_ice_crack', 150, 40, path('M75 2 L68 16 L80 22 L70 38 M68 16 L40 12 M80 22 L112 30', stroke=P['dark'], sw=2.5))
    art('g9_ice_shard', 30, 20, poly([(0, 20), (12, 0), (30, 14)], P['ice'], P['ice2'], 2))
    # side3: the wood basket, its cloth pulled away.
    art('g9_basket', 200, 110, path('M0 20 H200 L184 110 H16 Z', fill=P['sand2'], stroke=P['dark'], sw=3) +
        ''.join(path(f'M{10 + i * 20} 24 L{22 + i * 17} 106', stroke='#8a6d32', sw=2) for i in range(10)) +
        path('M4 50 H196 M10 80 H190', stroke='#8a6d32', sw=3))
    art('g9_cloth', 210, 60, path('M0 20 Q50 0 105 12 Q160 0 210 20 L200 60 Q105 40 10 60 Z', fill=P['red'], stroke=P['dark'], sw=2) +
        path('M30 30 Q105 16 180 30', stroke=P['gold'], sw=2))
    # side4: the cupboard, its door swinging open on the pot.
    art('g9_cupboard', 160, 220, rect(0, 0, 160, 220, P['wood2'], P['dark'], 3, rx=4) + rect(12, 14, 136, 192, '#2a1c12') +
        rect(12, 108, 136, 8, P['wood2']))
    art('g9_cup_door', 136, 192, rect(0, 0, 136, 192, P['wood'], P['dark'], 3) + rect(14, 14, 108, 70, P['wood3'], P['dark'], 1.5) +
        rect(14, 104, 108, 74, P['wood3'], P['dark'], 1.5) + circ(120, 96, 5, P['gold'], P['dark'], 1))
    # side5: the hearth; three log marks, then fire, pot, the fish cooking, the skewered fish.
    art('g9_hearth', 300, 300, rect(0, 40, 300, 260, P['stone'], P['dark'], 3) +
        ''.join(rect(6 + (i % 5) * 58 + (29 if (i // 5) % 2 else 0), 46 + (i // 5) * 36, 54, 32, P['stone3'], P['stone2'], 2, rx=3)
                for i in range(30) if (6 + (i % 5) * 58 + (29 if (i // 5) % 2 else 0)) < 260) +
        rect(50, 120, 200, 170, '#1b1410', P['dark'], 3) + path('M50 120 Q150 80 250 120', fill=P['stone2'], stroke=P['dark'], sw=3) +
        rect(0, 28, 300, 18, P['wood2'], P['dark'], 3) + rect(40, 270, 220, 20, P['iron2']))
    art('g9_log_mark', 70, 26, rect(0, 0, 64, 24, P['wood'], P['dark'], 2, rx=10) + ell(62, 12, 8, 12, P['wood3'], P['dark'], 2))
    art('g9_flame', 160, 120, path('M80 0 Q120 50 150 90 Q150 120 80 120 Q10 120 10 90 Q40 50 80 0 Z', fill=P['fire'], stroke='#b35a1a', sw=2) +
        path('M80 40 Q104 74 110 96 Q100 116 80 116 Q56 116 50 96 Q60 74 80 40 Z', fill=P['fire2']))
    art('g9_pot_big', 140, 110, path('M10 20 H130 L120 100 Q70 116 20 100 Z', fill=P['iron'], stroke=P['dark'], sw=3) +
        rect(0, 12, 140, 14, P['iron2'], P['dark'], 2, rx=6) + path('M30 12 Q70 -30 110 12', stroke=P['dark'], sw=4))
    art('g9_fish_big', 120, 60, ell(50, 30, 44, 22, P['fish'], P['dark'], 2) + poly([(90, 30), (118, 8), (118, 52)], P['fish2'], P['dark'], 2) +
        circ(22, 24, 4, P['dark']))
    art('g9_steam', 100, 90, path('M20 90 Q0 60 20 40 Q40 20 20 0 M50 90 Q30 60 50 40 Q70 20 50 0 M80 90 Q60 60 80 40 Q100 20 80 0',
                                   stroke='#eef3f5', sw=6))
    art('g9_plate', 160, 30, ell(80, 15, 78, 13, P['cream'], P['stone2'], 2))
    # side6: the door to the storeroom and its close-up with the hatch of the hungry cat.
    art('g9_door_frame', 120, 220, rect(0, 0, 120, 220, '#2a1c12', P['dark'], 3) + rect(0, 0, 120, 10, P['wood2']) +
        rect(0, 0, 10, 220, P['wood2']) + rect(110, 0, 10, 220, P['wood2']) + rect(18, 20, 84, 190, '#6c5a40'))
    art('g9_door_leaf', 100, 204, rect(0, 0, 100, 204, P['wood'], P['dark'], 3) +
        ''.join(path(f'M{i * 25} 0 V204', stroke=P['wood2'], sw=2) for i in range(1, 4)) +
        path('M4 40 H96 M4 164 H96', stroke=P['iron'], sw=7) + circ(86, 104, 6, P['gold'], P['dark'], 1.5) +
        rect(28, 120, 44, 34, '#120c08', P['dark'], 2, rx=4) +
        ell(41, 135, 3.7, 2.6, '#d8e860') + ell(59, 135, 3.7, 2.6, '#d8e860') + ell(41, 135, 1.1, 2.2, P['dark']) + ell(59, 135, 1.1, 2.2, P['dark']))
    art('g9_door_close', 300, 420, rect(0, 0, 300, 420, P['wood'], P['dark'], 4) +
        ''.join(path(f'M{i * 60} 0 V420', stroke=P['wood2'], sw=3) for i in range(1, 5)) +
        path('M6 70 H294 M6 340 H294', stroke=P['iron'], sw=12) + circ(262, 210, 12, P['gold'], P['dark'], 2) +
        rect(90, 220, 120, 90, '#120c08', P['dark'], 4, rx=10) +
        ell(125, 262, 10, 7, '#d8e860') + ell(175, 262, 10, 7, '#d8e860') + ell(125, 262, 3, 6, P['dark']) + ell(175, 262, 3, 6, P['dark']) +
        path('M140 286 l10 6 l10 -6', stroke='#b9a790', sw=2) + rect(140, 320, 20, 8, P['iron'], P['dark'], 1))
    # side7: the wall cabinet with six dials, its door opening.
    art('g9_cabinet', 160, 180, rect(0, 0, 160, 180, P['wood2'], P['dark'], 3, rx=4) + rect(10, 10, 140, 160, '#2a1c12') +
        rect(10, 100, 140, 6, P['wood2']))
    art('g9_cab_door', 140, 160, rect(0, 0, 140, 160, P['wood3'], P['dark'], 3) + rect(14, 14, 112, 132, P['wood'], P['dark'], 2) +
        circ(124, 80, 5, P['gold'], P['dark'], 1))
    # side8: the tall glass jar; the sand poured in lifts the egg to its rim.
    art('g9_jar', 160, 240, path('M20 0 H140 V20 Q160 40 160 70 V230 Q80 246 0 230 V70 Q0 40 20 20 Z', fill=P['glass'], stroke='#7aa3b0', sw=4, op=0.3) +
        path('M30 80 V200', stroke='#ffffff', sw=5))
    art('g9_jar_water', 150, 160, rect(0, 0, 150, 160, P['water'], op=0.7))
    art('g9_sand_fill', 150, 140, rect(0, 0, 150, 140, P['sand'], op=1) + path('M0 4 Q75 -6 150 4', stroke=P['sand2'], sw=3))
    art('g9_sand_stream', 20, 200, rect(6, 0, 8, 200, P['sand']))
    art('g9_sack_big', 110, 90, path('M20 20 Q55 0 90 20 L104 90 H6 Z', fill=P['sand2'], stroke=P['dark'], sw=2))
    # side10: the big flower pot; the jug's water washes the soil off the buried vase.
    art('g9_flowerpot', 170, 130, path('M0 0 H170 L150 130 H20 Z', fill=P['clay'], stroke=P['dark'], sw=3) + rect(0, 0, 170, 18, P['clay2'], P['dark'], 2))
    art('g9_soil', 160, 60, path('M0 60 Q20 10 80 0 Q140 10 160 60 Z', fill='#4b3322', stroke=P['dark'], sw=2) +
        circ(40, 40, 3, '#2e1f14') + circ(110, 30, 3, '#2e1f14'))
    art('g9_jug_big', 110, 120, path('M30 0 H70 L66 20 Q100 40 90 110 H20 Q0 40 40 20 Z', fill=P['clay'], stroke=P['dark'], sw=3) +
        path('M86 40 Q112 44 100 82', stroke=P['dark'], sw=5))
    art('g9_water_stream', 30, 160, path('M15 0 Q0 80 15 160 Q30 80 15 0 Z', fill=P['water'], op=0.8))
    # side11: the niche; the vase on its stand lights four numbers.
    art('g9_niche', 160, 200, path('M0 200 V40 Q80 -20 160 40 V200 Z', fill='#2e363a', stroke=P['plank'], sw=6) +
        rect(30, 150, 100, 14, P['stone3'], P['dark'], 2))
    art('g9_vase_big', 60, 80, path('M20 0 H40 L36 14 Q60 30 50 66 Q30 80 10 66 Q0 30 24 14 Z', fill='#4f79b8', stroke=P['dark'], sw=2.5) +
        path('M8 40 Q30 48 52 40', stroke=P['cream'], sw=3))
    art('g9_niche_glow', 160, 160, ell(80, 80, 80, 80, '#f8e7a0', op=0.5))
    for v in (8, 9, 10, 7):
        art(f'g9_glow_num{v}', 28, 30, seg_number(0, 0, 28, 30, v, '#fff6c8', 3.5))
    # side13: the long chest of the sword.
    art('g9_long_body', 260, 90, rect(0, 0, 260, 90, '#5a4a3a', P['dark'], 3, rx=4) + path('M40 0 V90 M220 0 V90', stroke=P['iron'], sw=7) +
        rect(116, 16, 28, 30, P['gold'], P['dark'], 2, rx=3) + circ(130, 28, 4, P['dark']))
    art('g9_long_inside', 250, 16, rect(0, 0, 250, 16, '#2a1c12'))
    art('g9_long_lid', 266, 30, path('M0 30 V12 Q133 -6 266 12 V30 Z', fill='#473a2d', stroke=P['dark'], sw=3) +
        path('M43 4 V30 M223 4 V30', stroke=P['iron'], sw=7))
    art('g9_sword_big', 200, 40, path('M40 20 H196', stroke='#d7dde2', sw=10, cap='butt') + poly([(190, 15), (200, 20), (190, 25)], '#d7dde2') +
        path('M40 4 V36', stroke=P['gold2'], sw=6) + path('M2 20 H40', stroke=P['wood2'], sw=9))
    # fishshake: the frozen fish on its board, shaken free of its ice.
    art('g9_board', 300, 60, rect(0, 0, 300, 60, P['wood3'], P['dark'], 3, rx=10) + circ(280, 30, 8, P['wood2']))
    art('g9_fish_frozen', 240, 110, ell(100, 55, 90, 40, P['fish'], P['dark'], 3) + poly([(180, 55), (238, 10), (238, 100)], P['fish2'], P['dark'], 3) +
        circ(40, 44, 7, P['dark']) + rect(0, 0, 240, 110, P['ice'], P['ice2'], 3, rx=16, op=0.55) +
        path('M20 20 L44 50 L30 90 M150 16 L170 60', stroke='#ffffff', sw=3))
    # the nest of img16, its eggs (marks: placed, then confirmed with their numbers), the button
    art('g9_nest', 280, 120, ell(140, 70, 140, 50, P['sand2'], P['dark'], 3) + ell(140, 56, 110, 28, '#5b4526') +
        ''.join(path(f'M{10 + i * 22} 80 q10 14 22 0', stroke=P['wood2'], sw=3) for i in range(12)))
    # the stool the nest stands on in the storeroom, seen close (the hub's stool, 2.7 times)
    art('g9_stool_big', 300, 150, rect(2, 2, 296, 26, P['wood'], P['dark'], 3) +
        path('M30 28 L8 146 M270 28 L292 146 M150 28 V146', stroke=P['wood2'], sw=13))
    for n, col, dot in (('egg1', '#f6f1e4', None), ('egg2', '#d9a878', '#9b6a3e'), ('egg3', '#9ccbd8', '#4d7f8d')):
        body = ell(30, 40, 26, 36, col, P['dark'], 2.5)
        if dot:
            body += circ(20, 26, 3, dot) + circ(38, 52, 3, dot) + circ(40, 20, 2.5, dot)
        art(f'g9_{n}_big', 60, 80, body)
    art('g9_egg_glow', 80, 100, ell(40, 50, 40, 50, '#fff3a0', op=0.55))
    for v in (5, 3, 4):
        art(f'g9_egg_num{v}', 24, 34, seg_number(0, 0, 24, 34, v, P['red'], 4))
    art('g9_eggbtn', 70, 70, circ(35, 35, 33, P['iron2'], P['dark'], 2) + circ(35, 35, 24, P['green'], P['dark'], 2) +
        ell(30, 26, 10, 8, '#9bd08a', op=0.8))
    # memory cards: a back and ten faces
    art('g9_card_back', 56, 68, rect(0, 0, 56, 68, CARD_BACK, P['dark'], 2, rx=6) + rect(6, 6, 44, 56, 'none', P['gold'], 2, rx=4) +
        path('M28 14 L42 34 L28 54 L14 34 Z', fill='none', stroke=P['gold'], sw=2))
    faces = [
        ell(28, 34, 14, 8, P['fish'], P['dark'], 1.5) + poly([(40, 34), (50, 26), (50, 42)], P['fish2']),     # fish
        ell(28, 34, 11, 15, '#f6f1e4', P['dark'], 1.5),                                                         # egg
        circ(20, 34, 7, 'none', P['gold2'], 3) + path('M27 34 H46 M41 34 v7', stroke=P['gold2'], sw=3),         # key
        path('M12 54 L44 14', stroke='#8a949b', sw=5) + path('M10 46 L20 56', stroke=P['gold2'], sw=3),        # sword
        poly([(28, 12), (33, 28), (50, 28), (36, 38), (42, 56), (28, 45), (14, 56), (20, 38), (6, 28), (23, 28)], P['gold'], P['dark'], 1.5),  # star
        circ(28, 34, 17, '#e8d87a', P['dark'], 1.5) + circ(36, 28, 14, P['cream']),                            # moon
        path('M28 12 Q44 34 28 56 Q12 34 28 12 Z', fill=P['fire'], stroke='#b35a1a', sw=1.5),                   # flame
        path('M28 54 V24 M28 24 Q14 10 12 26 Q26 30 28 24 Q42 10 44 26 Q30 30 28 24', fill=P['green'], stroke=P['green2'], sw=2),  # sprout
        path('M16 20 H40 L38 52 H18 Z', fill=P['clay'], stroke=P['dark'], sw=1.5),                              # cup
        path('M10 48 L28 16 L46 48 Z', fill='#7aa3b0', stroke=P['dark'], sw=1.5) + path('M22 48 L28 36 L34 48', fill='#ffffff'),  # mountain
    ]
    for i, f in enumerate(faces):
        art(f'g9_card{i + 1}', 56, 68, rect(0, 0, 56, 68, P['cream'], P['dark'], 2, rx=6) + f)
    art('g9_mboard', 440, 420, rect(0, 0, 440, 420, P['wood3'], P['dark'], 4, rx=10) + rect(14, 14, 412, 392, MBOARD_IN, P['dark'], 2, rx=6))
    # the exit: the lodge's front door, its chain cut by the sword, opening on the lake
    art('g9_daylight', 300, 330, rect(0, 0, 300, 330, P['sky']) + path('M0 200 L100 150 L200 190 L300 140 V330 H0 Z', fill=P['ice']))
    art('g9_gate_leaf', 150, 330, rect(0, 0, 150, 330, P['wood'], P['dark'], 3) +
        ''.join(path(f'M{i * 30} 0 V330', stroke=P['wood2'], sw=2) for i in range(1, 5)) + path('M4 60 H146 M4 270 H146', stroke=P['iron'], sw=8))
    art('g9_chain', 300, 30, ''.join(ell(15 + i * 30, 15, 15, 9, 'none', '#9aa3a8', 5) for i in range(10)) + rect(130, 2, 40, 28, P['iron'], P['dark'], 2, rx=4))
    art('g9_gate_sword', 200, 40, path('M40 20 H196', stroke='#d7dde2', sw=10, cap='butt') + path('M40 4 V36', stroke=P['gold2'], sw=6) +
        path('M2 20 H40', stroke=P['wood2'], sw=9))
