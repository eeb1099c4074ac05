# The pictures of Game10: a farmhouse kitchen (hub 1) and the knight's hall behind its door (hub 2).
import math

from screens import end_rays, inventory_bar
from svgkit import *

PAL = {
    'wall': '#b58a52', 'wall2': '#9c7442', 'wallhi': '#c99c60', 'beam': '#5b3a22',
    'floor': '#7a4a30', 'floor2': '#8e5a3a', 'dark': '#2b1a10', 'cream': '#f1e3c0',
    'paper': '#efe3c2', 'ink': '#3a2a1a', 'gold': '#e0b54a', 'gold2': '#9a7228',
    'green': '#5e8a3e', 'green2': '#3e6128', 'stone': '#8c8577', 'stone2': '#6a6459',
    'stone3': '#a9a293', 'red': '#b8442c', 'fire': '#f09a30', 'fire2': '#f8d860',
    'iron': '#565a62', 'iron2': '#3a3d43', 'steel': '#c9d0d8', 'steel2': '#7c858f',
    'water': '#4d8fc0', 'sky': '#a8d0e6', 'wood': '#94643a', 'wood2': '#6e4726', 'wood3': '#b7844e',
    'feather': '#f4f0e6', 'feather2': '#c8bfa8', 'hen': '#c8682c', 'copper': '#b8703a',
    'hall': '#4a4f5a', 'hall2': '#3a3e48', 'hallhi': '#5d6370',
}
P = PAL
W, H = 520, 484  # a View's picture; the inventory bar stands right of it


def beams(w, h):
    out = ''
    for x in range(0, w + 1, 130):
        out += rect(x - 6, 0, 12, h, P['beam'])
    out += rect(0, 0, w, 14, P['beam'])
    return out


def plaster(y0, h, w=W):
    defs = lgrad('pl', 0, y0, 0, y0 + h, [(0, P['wall2']), (0.5, P['wall']), (1, P['wallhi'])])
    body = rect(0, y0, w, h, 'url(#pl)')
    for (x, y, r) in [(60, 60, 18), (300, 110, 24), (200, 240, 14), (440, 200, 20), (90, 220, 12)]:
        body += ell(x, y0 + y, r * 1.6, r, P['wall2'], op=0.35)
    return defs, body


def tiles_floor(y0, h, w=W):
    defs = lgrad('fl', 0, y0, 0, y0 + h, [(0, P['floor']), (1, P['floor2'])])
    body = rect(0, y0, w, h, 'url(#fl)')
    rows = 4
    for r in range(rows + 1):
        y = y0 + r * h / rows
        body += path(f'M0 {y:.1f} H{w}', stroke=P['dark'], sw=1.5)
    for r in range(rows):
        off = 0 if r % 2 else 35
        for x in range(off, w, 70):
            body += path(f'M{x} {y0 + r * h / rows:.1f} v{h / rows:.1f}', stroke=P['dark'], sw=1.5)
    return defs, body


def hall_wall(y0, h, w=W):
    defs = lgrad('hw', 0, y0, 0, y0 + h, [(0, P['hall2']), (1, P['hall'])])
    body = rect(0, y0, w, h, 'url(#hw)')
    bh = h / 6
    for r in range(6):
        y = y0 + r * bh
        body += path(f'M0 {y:.1f} H{w}', stroke=P['hall2'], sw=2)
        off = 0 if r % 2 else 45
        for x in range(off, w, 90):
            body += path(f'M{x} {y:.1f} v{bh:.1f}', stroke=P['hall2'], sw=2)
    return defs, body


def banner(x, y, c):
    return (rect(x - 4, y - 4, 58, 6, P['wood2']) + path(f'M{x} {y} h50 v90 l-25 -16 l-25 16 Z', fill=c, stroke=P['dark'], sw=2)
            + circ(x + 25, y + 36, 11, P['gold'], P['gold2'], 2))


def backgrounds():
    # Hub 1: the farmhouse kitchen. Plastered wall with beams, a tiled floor, a hearth, shelves.
    d1, b1 = plaster(0, 330)
    d2, b2 = tiles_floor(330, 154)
    body = b1 + beams(W, 330) + rect(0, 322, W, 10, P['beam']) + b2
    body += rect(10, 120, 120, 8, P['wood2'], P['dark'], 2)  # shelf under the tile panel
    body += rect(128, 122, 120, 8, P['wood2'], P['dark'], 2)  # shelf of side1's basket
    body += rect(4, 256, 124, 12, P['wood3'], P['dark'], 2, rx=2)  # table of the cupboard
    body += rect(14, 268, 10, 56, P['wood2'], P['dark'], 2) + rect(108, 268, 10, 56, P['wood2'], P['dark'], 2)
    # window between the beams
    body += rect(270, 30, 90, 70, P['sky'], P['beam'], 6) + path('M315 30 V100 M270 65 H360', stroke=P['beam'], sw=4)
    body += ell(330, 50, 14, 7, '#ffffff', op=0.7)
    art('g10_bg_hub1', W, H, body, d1 + d2)

    # Hub 2: the knight's hall: a stone wall, banners, a flagstone floor.
    d1, b1 = hall_wall(0, 330)
    d2 = lgrad('hf', 0, 330, 0, 484, [(0, '#5a5248'), (1, '#3e3830')])
    body = b1 + rect(0, 322, W, 10, P['hall2']) + rect(0, 330, W, 154, 'url(#hf)')
    for i in range(7):
        body += path(f'M{i * 90 - 20} 330 L{i * 110 - 80} 484', stroke=P['dark'], sw=2)
    body += path('M0 400 H520', stroke=P['dark'], sw=2)
    body += banner(150, 20, P['red']) + banner(330, 20, '#3a5a8a')
    body += rect(360, 280, 150, 10, P['wood2'], P['dark'], 2)  # bench under the coins' shelf
    art('g10_bg_hub2', W, H, body, d1 + d2)

    # The gate: the farm's back gate in a stone wall, chained shut.
    d1, b1 = hall_wall(0, 400)
    defs = d1 + lgrad('gs', 0, 0, 0, 400, [(0, '#8fc4e0'), (1, '#d8ecc0')])
    body = b1 + rect(0, 400, W, 84, '#4a5a30') + path('M110 400 V150 Q260 20 410 150 V400 Z', fill='url(#gs)', stroke=P['stone3'], sw=10)
    body += poly([(110, 400), (410, 400), (380, 330), (140, 330)], '#6a9a48')
    art('g10_bg_gate', W, H, body, defs)

    # Close-ups of the kitchen: a wall and a table top; the floor.
    d1, b1 = plaster(0, 300)
    defs = d1 + lgrad('tt', 0, 300, 0, 484, [(0, P['wood3']), (1, P['wood2'])])
    body = b1 + beams(W, 300) + rect(0, 300, W, 184, 'url(#tt)') + path('M0 300 H520', stroke=P['dark'], sw=4)
    for y in (350, 410, 460):
        body += path(f'M0 {y} H520', stroke=P['wood2'], sw=2)
    art('g10_bg_table', W, H, body, defs)
    d1, b1 = plaster(0, 220)
    d2, b2 = tiles_floor(220, 264)
    art('g10_bg_floor', W, H, b1 + beams(W, 220) + rect(0, 214, W, 10, P['beam']) + b2, d1 + d2)
    d1, b1 = plaster(0, 484)
    art('g10_bg_wall', W, H, b1 + beams(W, 484), d1)
    # Close-ups of the hall.
    d1, b1 = hall_wall(0, 320)
    defs = d1 + lgrad('hf', 0, 320, 0, 484, [(0, '#5a5248'), (1, '#3e3830')])
    body = b1 + rect(0, 320, W, 164, 'url(#hf)')
    for i in range(7):
        body += path(f'M{i * 80 + 20} 320 L{i * 95 - 30} 484', stroke=P['dark'], sw=2)
    art('g10_bg_hall', W, H, body, defs)
    d1, b1 = hall_wall(0, 484)
    art('g10_bg_hallwall', W, H, b1, d1)
    # The two places nothing leads to: a dark loft and a dark cellar.
    art('g10_bg_dark', W, H, rect(0, 0, W, H, '#140e09') + ell(260, 400, 200, 40, '#221810')
        + path('M200 120 h120 v200 h-120 Z', fill='#1d150e', stroke='#2c2016', sw=4))

    # The inventory bar: two columns of eight slots.
    body, defs = inventory_bar(80, H, ('#3a2414', '#4a301c'), P['gold2'], 16, 2, (3, 8), (38, 59), 36, '#24160c')
    art('g10_invbar', 80, H, body, defs)

    # Title and end pictures (600 x 484).
    defs = lgrad('ts', 0, 0, 0, 484, [(0, '#f0b060'), (1, '#8a5a9a')])
    body = rect(0, 0, 600, 484, 'url(#ts)') + ell(300, 300, 90, 90, '#ffe090', op=0.8)
    body += rect(0, 380, 600, 104, '#4a6a30')
    body += rect(170, 230, 260, 170, P['wall'], P['dark'], 3) + poly([(150, 236), (300, 130), (450, 236)], P['red'], P['dark'], 3)
    body += rect(270, 300, 60, 100, P['wood2'], P['dark'], 3) + rect(200, 260, 44, 36, P['sky'], P['beam'], 4)
    body += rect(356, 260, 44, 36, P['sky'], P['beam'], 4)
    # a sword over the roof
    body += path('M300 40 L300 120', stroke=P['steel'], sw=10) + path('M280 120 H320', stroke=P['gold'], sw=8)
    body += path('M300 120 V140', stroke=P['wood2'], sw=7) + poly([(295, 40), (300, 26), (305, 40)], P['steel'])
    art('g10_title', 600, 484, body, defs)
    body, defs = end_rays(300, 240, 320, [(0, '#fff3c0'), (1, '#e8a050')], 400, '#fff8d8')
    body += path('M300 90 L300 330', stroke=P['steel'], sw=18) + path('M250 330 H350', stroke=P['gold'], sw=14)
    body += path('M300 330 V380', stroke=P['wood2'], sw=12) + circ(300, 388, 10, P['gold'])
    body += poly([(291, 90), (300, 62), (309, 90)], P['steel'])
    art('g10_end', 600, 484, body, defs)


def controls():
    b = rect(2, 2, 40, 40, '#3a2414', P['gold'], 2.5, rx=8) + path('M12 12 L32 32 M32 12 L12 32', stroke=P['cream'], sw=5)
    art('g10_btn_close', 44, 44, b)
    b = rect(2, 2, 44, 40, '#3a2414', P['gold'], 2.5, rx=8) + poly([(10, 14), (38, 14), (24, 34)], P['cream'])
    art('g10_btn_down', 48, 44, b)
    b = rect(2, 2, 40, 40, '#3a2414', P['gold'], 2.5, rx=8)
    b += path('M10 38 V20 Q22 4 34 20 V38 Z', fill='#a8d0e6', stroke=P['stone3'], sw=3) + path('M14 26 H30 M14 32 H30', stroke=P['iron'], sw=2)
    art('g10_gate_icon', 44, 44, b)
    art('g10_playbtn', 120, 56, rect(2, 2, 116, 52, P['wood2'], P['gold'], 3, rx=12) + poly([(46, 12), (46, 44), (78, 28)], P['cream']))


def feather(c1, c2):
    return (path('M5 31 Q9 14 26 4 Q31 12 24 22 Q16 30 5 31 Z', fill=c1, stroke=c2, sw=1.4)
            + path('M4 32 Q14 20 26 5', stroke=c2, sw=1.6)
            + path('M12 22 l5 2 M15 18 l6 1 M19 13 l5 0 M9 27 l5 2', stroke=c2, sw=1))


def coin(cx, cy, r):
    return (circ(cx, cy, r, P['gold'], P['gold2'], max(1, r / 6)) + circ(cx, cy, r * 0.68, 'none', P['gold2'], max(0.8, r / 10))
            + path(f'M{cx - r * 0.25:.1f} {cy - r * 0.35:.1f} L{cx + r * 0.3:.1f} {cy + r * 0.1:.1f}', stroke='#fff0b0', sw=max(1, r / 6)))


def sword(blade, hilt, broken=False, shine=False):
    s = ''
    if broken:
        s += poly([(8, 30), (22, 16), (25, 19), (12, 32)], blade, '#5a4a3a', 1) + poly([(22, 16), (26, 11), (28, 17), (25, 19)], blade, '#5a4a3a', 1)
    else:
        s += poly([(7, 31), (27, 8), (31, 3), (29, 10), (10, 33)], blade, P['steel2'], 1)
    s += path('M3 23 L13 33', stroke=hilt, sw=3.5) + path('M8 28 L3 33', stroke=P['wood2'], sw=3) + circ(2.5, 33, 2, hilt)
    if shine:
        s += path('M20 11 l3 -3 M27 18 l3 -1 M25 4 l1 -3', stroke='#ffffff', sw=1.5)
    return s


# ---- items: each drawn in a 34 x 34 box, used both as icon and as the item in the scene ----
def items():
    I = {}
    tints = [('#f4f0e6', '#8a7a60'), ('#e8d8b8', '#7a6040'), ('#d8e4ec', '#5a6a7a'),
             ('#f0dcc8', '#8a5a3a'), ('#e4e8d0', '#6a7040'), ('#f0e0e8', '#7a5a6a')]
    for i, (c1, c2) in enumerate(tints):
        I[f'wings{i + 1}'] = feather(c1, c2)
    I['jugee'] = (path('M10 10 Q6 20 9 28 Q17 33 25 28 Q28 20 24 10 Z', fill='#c0703a', stroke=P['dark'], sw=1.4)
                  + rect(11, 5, 12, 6, '#a85a2a', P['dark'], 1.2, rx=2) + path('M24 13 Q32 14 29 23 Q27 26 24.5 25', stroke=P['dark'], sw=2)
                  + path('M10 18 Q17 21 24 18', stroke='#f0c080', sw=1.5) + ell(17, 6, 5, 1.4, P['water']))
    I['knife'] = (path('M5 28 L20 13 L30 4 L27 15 L12 30 Z', fill=P['steel'], stroke=P['steel2'], sw=1.5)
                  + path('M5 28 L11 22 L14 25 L8 31 Z', fill=P['wood2'], stroke=P['dark'], sw=1.5))
    I['stickk'] = (path('M4 31 L29 4', stroke=P['dark'], sw=5) + path('M4 31 L29 4', stroke=P['wood3'], sw=3)
                   + path('M18 16 L24 18 M12 22 l-2 -6', stroke=P['wood2'], sw=2))
    I['chickenn'] = (ell(16, 21, 12, 9, P['hen'], P['dark'], 1.4) + circ(26, 11, 6, P['hen'], P['dark'], 1.4)
                     + path('M24 5 q2 -4 4 0 q2 -3 3 1', fill=P['red'], stroke=P['red'], sw=1.5) + poly([(31, 10), (34, 12), (31, 13)], P['gold'])
                     + circ(27.5, 10, 1.2, P['dark']) + path('M8 18 Q14 12 20 19', stroke='#8a3c14', sw=2)
                     + path('M13 30 v3 M19 30 v3', stroke=P['gold2'], sw=1.6) + path('M4 17 Q2 10 6 12', stroke='#8a3c14', sw=2.5))
    I['pott'] = (path('M5 12 H29 L27 26 Q17 32 7 26 Z', fill=P['iron'], stroke=P['dark'], sw=1.5)
                 + ell(17, 12, 12, 3, P['iron2'], P['dark'], 1) + path('M7 12 Q17 -2 27 12', stroke=P['dark'], sw=1.6)
                 + path('M9 19 H25', stroke=P['steel2'], sw=1.2))
    I['coin'] = coin(17, 17, 12)
    I['coins'] = (coin(11, 23, 8) + coin(23, 23, 8) + coin(17, 17, 8) + coin(11, 11, 7) + coin(23, 11, 7))
    I['gpott'] = (path('M5 12 H29 L27 26 Q17 32 7 26 Z', fill=P['iron'], stroke=P['dark'], sw=1.5)
                  + ell(17, 12, 12, 3.4, '#ffc030', P['gold2'], 1) + ell(15, 11.5, 5, 1.2, '#fff0a0')
                  + path('M7 12 Q17 -2 27 12', stroke=P['dark'], sw=1.6) + path('M12 6 q2 -3 0 -5 M20 6 q2 -3 0 -5', stroke='#ffb040', sw=1.2))
    I['swardd'] = sword('#9a7a5a', '#6a5a4a', broken=True)
    I['swardd1'] = sword('#e8c050', P['gold'])
    I['swardd2'] = sword('#eef4fa', P['gold'], shine=True)
    for k, v in I.items():
        art('g10_item_' + k, 34, 34, v)
    return list(I.keys())


def dial_faces():
    # Brass dials (the safe's aa and the cupboard's cc) and stone dials (the hall's bb), numbers 1 to 10.
    art('g10_dial_brass', 40, 40, circ(20, 20, 19, '#c8a048', P['gold2'], 2) + circ(20, 20, 14, '#f4e6c0', P['gold2'], 1.5)
        + poly([(17, 1), (23, 1), (20, 6)], P['red']))
    art('g10_dial_stone', 40, 40, rect(1, 1, 38, 38, P['stone3'], P['stone2'], 2, rx=6) + rect(6, 6, 28, 28, '#e6e0d0', P['stone2'], 1.5, rx=4))
    for v in range(1, 11):
        art(f'g10_num{v}', 20, 24, seg_number(0, 0, 20, 24, v, P['ink'], 3))


def tile_pictures():
    # Four pictures: 1 sun, 2 leaf, 3 moon, 4 fish.
    bgs = {1: ('#6aaee0', '#3a7ab0'), 2: ('#c8e0a0', '#7aa050'), 3: ('#2a3a70', '#101a40'), 4: ('#60c0b0', '#2a8070')}
    for v, (c1, c2) in bgs.items():
        defs = rgrad(f't{v}', 20, 20, 30, [(0, c1), (1, c2)])
        body = rect(0, 0, 40, 40, f'url(#t{v})', P['dark'], 2, rx=3)
        if v == 1:
            for i in range(8):
                a = i * math.pi / 4
                body += path(f'M{20 + 10 * math.cos(a):.1f} {20 + 10 * math.sin(a):.1f} L{20 + 16 * math.cos(a):.1f} {20 + 16 * math.sin(a):.1f}',
                             stroke='#ffd040', sw=3)
            body += circ(20, 20, 8, '#ffd040', '#e09020', 1.5)
        elif v == 2:
            body += path('M8 32 Q6 12 32 8 Q34 30 8 32 Z', fill='#3e8a2a', stroke='#1e5010', sw=1.5) + path('M8 32 Q18 20 30 10', stroke='#1e5010', sw=1.5)
        elif v == 3:
            body += circ(20, 20, 12, '#f4f0c0') + circ(26, 16, 11, '#1a2858')
            body += circ(8, 8, 1.2, '#ffffff') + circ(32, 32, 1.2, '#ffffff') + circ(30, 6, 1, '#ffffff')
        else:
            body += ell(18, 20, 11, 7, '#f08030', '#a04010', 1.5) + poly([(28, 20), (36, 13), (36, 27)], '#f08030', '#a04010', 1.5)
            body += circ(12, 18, 1.6, P['dark'])
        art(f'g10_tile{v}', 40, 40, body, defs)
    # The board: two lines of six in a frame, the two rungs between them; the four pictures of
    # the target engraved on the frame over their places.
    fr = rect(0, 0, 300, 170, P['wood2'], P['dark'], 3, rx=8) + rect(10, 10, 280, 150, '#3a2414', P['dark'], 2, rx=4)
    for cx in (128, 172):  # the rungs 3-9 and 4-10
        fr += rect(cx - 7, 50, 14, 70, P['gold'], P['gold2'], 1.5)
    art('g10_tb_frame', 300, 170, fr)
    art('g10_tb_hints', 110, 70, rect(0, 0, 110, 70, P['wood3'], P['dark'], 2, rx=6))
    art('g10_tb_cover', 270, 150, rect(0, 0, 270, 150, '#c8e8ff', '#ffffff', 2, rx=4, op=0.2)
        + path('M20 140 L90 10 M60 140 L130 10', stroke='#ffffff', sw=3))
    art('g10_shelf', 80, 14, rect(0, 0, 80, 14, P['wood3'], P['dark'], 2, rx=2))
