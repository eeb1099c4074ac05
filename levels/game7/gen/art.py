# The pictures of Game7: a castle armoury (hub A) and the knight's chamber behind its door (hub B).
import math
from functools import partial

import surfaces
from screens import end_rays, inventory_bar
from svgkit import *

PAL = {
    'stone': '#7f7a72', 'stone2': '#5f5a53', 'stone3': '#a29c90', 'dark': '#1d1a17', 'mortar': '#4c4843',
    'wood': '#8a5a34', 'wood2': '#6a4225', 'wood3': '#a8744a', 'plank': '#3f2816',
    'floor': '#3b2e24', 'floor2': '#4d3c2e', 'iron': '#53575e', 'iron2': '#383b40', 'steel': '#c9d0d6',
    'gold': '#d4a640', 'gold2': '#8e6a22', 'red': '#9e2b25', 'red2': '#6e1c18', 'cream': '#ecdcb0',
    'paper': '#efe2bf', 'ink': '#33261a', 'fire': '#f09a2a', 'fire2': '#f8d85a', 'green': '#4d7a3c',
    'blue': '#3d5f8e', 'sand': '#d9b86a', 'white': '#f4f1ea', 'black': '#262422',
}
P = PAL
W, H = 480, 484  # a View's picture; the inventory bar stands right of it

# The armoury's floorboards have nine joints 67 apart; its walls' blocks are 70 wide.
floorboards = partial(surfaces.floorboards, P, w=W)
fl_defs = partial(surfaces.floor_gradient, P)
stone_wall = partial(surfaces.stone_wall, mortar=P['mortar'], block=70)
sw_defs = partial(surfaces.stone_gradient, top='#857f76', bottom='#5e5952')


def banner(x, y, c):
    return (rect(x, y, 40, 8, P['gold2']) + path(f'M{x + 4} {y + 8} V{y + 90} L{x + 20} {y + 76} L{x + 36} {y + 90} V{y + 8} Z',
                                                  fill=c, stroke=P['dark'], sw=1.5)
            + path(f'M{x + 20} {y + 24} l8 12 l-8 12 l-8 -12 Z', fill=P['gold']))


def digits_row(x, y, w, h, nums, fill, t=None, gap=6):
    out = ''
    for i, n in enumerate(nums):
        out += seg_number(x + i * (w + gap), y, w, h, n, fill, t)
    return out


# ---------------- backgrounds ----------------
def backgrounds():
    # Hub A: the armoury. Stone wall, plank floor, banners, a rug.
    defs = sw_defs(0, 330) + fl_defs(330, 154)
    body = stone_wall(0, 0, W, 330)
    body += rect(0, 322, W, 10, P['plank']) + floorboards(332, 152)
    body += banner(160, 0, P['red']) + banner(320, 0, P['blue'])
    body += ell(250, 450, 110, 22, P['red2'], P['dark'], 2, op=0.85) + ell(250, 450, 86, 14, 'none', P['gold'], 2)
    # the clue note (img16); the star plaque, the strongbox and the tile board are copies of their
    # close-ups' targets, drawn over this wall
    body += rect(108, 108, 40, 50, P['paper'], P['ink'], 1.5) + circ(128, 112, 3, P['red']) + path('M114 126 h28 M114 136 h28 M114 146 h20', stroke=P['ink'], sw=1.5)
    art('g7_bg_huba', W, H, body, defs)
    # hub A's tile board: its stones as the close-up deals them (white first), or solved (black first)
    for name, first in (('g7_tb_hub_start', P['white']), ('g7_tb_hub_solved', P['black'])):
        second = P['black'] if first == P['white'] else P['white']
        tb = rect(1, 1, 70, 30, P['wood2'], P['dark'], 2, rx=3)
        for i in range(10):
            tb += rect(5 + i * 6.2, 7, 5.4, 18, first if i < 5 else second)
        art(name, 72, 32, tb)

    # Hub B: the knight's chamber, red plaster above wainscot.
    defs = lgrad('rw', 0, 0, 0, 250, [(0, '#7c2a22'), (1, '#5a1d18')]) + fl_defs(330, 154)
    body = rect(0, 0, W, 250, 'url(#rw)')
    for x in range(20, W, 60):
        body += path(f'M{x} 0 V250', stroke='#6a221c', sw=3)
    body += rect(0, 250, W, 80, P['wood2']) + rect(0, 246, W, 8, P['wood3'])
    for x in range(0, W, 80):
        body += rect(x + 8, 262, 64, 56, 'none', P['plank'], 3, rx=3)
    body += rect(0, 322, W, 10, P['plank']) + floorboards(332, 152)
    body += ell(240, 455, 120, 20, P['blue'], P['dark'], 2, op=0.8)
    # (the four lock boxes, the small box and the glass case are copies of their close-ups' targets)
    art('g7_bg_hubb', W, H, body, defs)

    # The gate: the castle's outer wall with its portcullis arch.
    defs = sw_defs(0, 484) + rgrad('gl', 240, 260, 220, [(0, '#243022'), (1, '#0c100b')])
    body = stone_wall(0, 0, W, 484, 10)
    body += rect(0, 420, W, 64, P['floor'])
    body += path('M100 420 V180 Q240 40 380 180 V420 Z', fill='url(#gl)', stroke=P['stone3'], sw=10)
    art('g7_bg_gate', W, H, body, defs)

    # Close-up backgrounds, each of the hub its close-ups are seen from: the armoury's stone wall
    # over a table, the knight's chamber's red wall, and its wainscot over the floor.
    defs = sw_defs(0, 310) + lgrad('tt', 0, 300, 0, 484, [(0, P['wood3']), (1, P['wood2'])])
    body = stone_wall(0, 0, W, 310, 5) + rect(0, 300, W, 184, 'url(#tt)') + path(f'M0 300 H{W}', stroke=P['dark'], sw=4)
    for y in (350, 410, 460):
        body += path(f'M0 {y} H{W}', stroke=P['wood2'], sw=2)
    art('g7_bg_closestone', W, H, body, defs)
    # the knight's chamber near the floor: red plaster over its wainscot, the floor boards
    defs = lgrad('rw', 0, 0, 0, 170, [(0, '#7c2a22'), (1, '#5a1d18')]) + fl_defs(330, 154)
    body = rect(0, 0, W, 170, 'url(#rw)')
    for x in range(20, W, 60):
        body += path(f'M{x} 0 V170', stroke='#6a221c', sw=3)
    body += rect(0, 170, W, 160, P['wood2']) + rect(0, 164, W, 12, P['wood3'])
    for x in range(0, W, 120):
        body += rect(x + 12, 192, 96, 116, 'none', P['plank'], 4, rx=4)
    body += rect(0, 322, W, 10, P['plank']) + floorboards(332, 152)
    art('g7_bg_closewainscot', W, H, body, defs)
    defs = lgrad('rw', 0, 0, 0, 330, [(0, '#7c2a22'), (1, '#5a1d18')]) + lgrad('tt', 0, 330, 0, 484, [(0, P['wood3']), (1, P['wood2'])])
    body = rect(0, 0, W, 330, 'url(#rw)') + rect(0, 330, W, 154, 'url(#tt)') + path(f'M0 330 H{W}', stroke=P['dark'], sw=4)
    for x in range(20, W, 60):
        body += path(f'M{x} 0 V330', stroke='#6a221c', sw=3)
    art('g7_bg_closered', W, H, body, defs)
    # The unreachable cellar.
    body = rect(0, 0, W, H, '#120f0c') + ell(240, 400, 190, 40, '#1e1914') + path('M180 120 h120 v200 h-120 Z', fill='#18130f', stroke='#29221a', sw=4)
    for x in (196, 220, 244, 268):
        body += path(f'M{x + 8} 120 V320', stroke='#2c251c', sw=4)
    art('g7_bg_cellar', W, H, body)
    # The clue of img16: a parchment with four numbers, nailed to the wall.
    defs = sw_defs(0, 484)
    body = stone_wall(0, 0, W, H, 8) + rect(90, 80, 300, 300, P['paper'], P['ink'], 3) + circ(240, 96, 7, P['iron'], P['dark'], 2)
    body += digits_row(112, 170, 56, 100, [9, 7, 5, 8], P['red'], 10, 10)
    body += path('M110 320 H370 M110 345 H300', stroke=P['ink'], sw=3)
    art('g7_bg_clue', W, H, body, defs)

    # The inventory bar: three columns of ten slots; the last row holds the two counters.
    body, defs = inventory_bar(120, H, ('#2b211a', '#3b2d22'), P['gold2'], 30, 3, (3, 7), (38, 47), 36, '#1a140f')
    body += circ(48, 462, 5, P['gold'], P['gold2'], 1) + path('M84 462 l4 -5 l4 5 l-4 5 Z', fill=P['green'])
    art('g7_invbar', 120, H, body, defs)

    # Title and end pictures (600 x 484).
    defs = lgrad('ts', 0, 0, 0, 484, [(0, '#1b2436'), (1, '#48402f')])
    body = rect(0, 0, 600, 484, 'url(#ts)') + circ(500, 80, 36, P['cream'])
    body += rect(150, 160, 300, 260, P['stone'], P['dark'], 3)
    for x in range(150, 450, 40):
        body += rect(x, 136, 24, 26, P['stone'], P['dark'], 3)
    body += rect(90, 120, 70, 300, P['stone2'], P['dark'], 3) + rect(440, 120, 70, 300, P['stone2'], P['dark'], 3)
    body += path('M250 420 V300 Q300 250 350 300 V420 Z', fill=P['dark']) + rect(0, 410, 600, 74, '#29301f')
    body += banner(110, 150, P['red']) + banner(455, 150, P['blue'])
    art('g7_title', 600, 484, body, defs)
    body, defs = end_rays(300, 240, 330, [(0, '#fff3c0'), (1, '#d89a3a')], 400, '#fff8d8')
    body += sword_big(300, 240, 1.4)
    art('g7_end', 600, 484, body, defs)


def star_path(cx, cy, r, fill, stroke=None, sw=1):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((round(cx + rr * math.cos(a), 2), round(cy + rr * math.sin(a), 2)))
    return poly(pts, fill, stroke, sw)


def sword_big(cx, cy, s):
    # A sword standing point down, centred on cx, cy (about 60 x 240 at s = 1).
    def X(v): return round(cx + v * s, 1)
    def Y(v): return round(cy + v * s, 1)
    return (poly([(X(-8), Y(-60)), (X(8), Y(-60)), (X(8), Y(90)), (X(0), Y(110)), (X(-8), Y(90))], P['steel'], '#6b737b', 2)
            + path(f'M{X(0)} {Y(-58)} V{Y(100)}', stroke='#8a939b', sw=2)
            + rect(X(-34), Y(-72), round(68 * s, 1), round(12 * s, 1), P['gold'], P['gold2'], 2, rx=4)
            + rect(X(-5), Y(-112), round(10 * s, 1), round(40 * s, 1), P['wood2'], P['dark'], 1.5)
            + circ(X(0), Y(-118), round(9 * s, 1), P['gold'], P['gold2'], 2))


def controls():
    b = rect(2, 2, 40, 40, '#2b211a', P['gold'], 2.5, rx=8) + path('M12 12 L32 32 M32 12 L12 32', stroke=P['cream'], sw=5)
    art('g7_btn_close', 44, 44, b)
    b = rect(2, 2, 44, 40, '#2b211a', P['gold'], 2.5, rx=8) + poly([(10, 14), (38, 14), (24, 34)], P['cream'])
    art('g7_btn_down', 48, 44, b)
    b = rect(2, 2, 40, 40, '#2b211a', P['gold'], 2.5, rx=8) + path('M10 38 V20 Q22 4 34 20 V38 Z', fill='#10160f', stroke=P['stone3'], sw=3)
    b += path('M14 22 V38 M19 17 V38 M24 15 V38 M29 17 V38 M12 27 H32 M12 33 H32', stroke=P['iron'], sw=1.5)
    art('g7_gate_icon', 44, 44, b)
    b = rect(2, 2, 116, 52, P['red2'], P['gold'], 3, rx=12) + poly([(46, 12), (46, 44), (78, 28)], P['cream'])
    art('g7_playbtn', 120, 56, b)


# ---- items: each drawn in a 34 x 34 box, used both as icon and as the item in the scene ----
def items():
    I = {}
    I['axee'] = (path('M8 31 L24 6', stroke=P['wood2'], sw=4) + path('M18 8 Q30 2 31 14 Q24 12 21 17 Z', fill=P['steel'], stroke='#5e666e', sw=1.5))
    I['axee1'] = (path('M6 30 L26 10', stroke=P['wood3'], sw=3.5) + path('M20 6 L30 6 L32 16 L24 14 Z', fill='#a9b2ba', stroke='#555c63', sw=1.5))
    I['cloth'] = (path('M4 10 Q12 4 20 10 Q28 16 31 10 L30 26 Q22 32 14 26 Q8 22 4 28 Z', fill='#c8c2e0', stroke='#6e6890', sw=1.5)
                  + path('M8 16 Q16 12 26 18', stroke='#8f88b8', sw=1.2))
    I['star1'] = star_path(17, 18, 15, P['gold'], P['gold2'], 1.5)
    I['star2'] = star_path(17, 18, 15, '#d2d6da', '#6e757c', 1.5)
    I['skele2'] = (path('M8 26 L26 8', stroke=P['cream'], sw=6) + circ(7, 25, 4, P['cream'], '#a89a78', 1) + circ(10, 29, 4, P['cream'], '#a89a78', 1)
                   + circ(25, 5, 4, P['cream'], '#a89a78', 1) + circ(29, 9, 4, P['cream'], '#a89a78', 1))
    I['egg1'] = ell(17, 18, 10, 13, '#f0ead8', '#9a927a', 1.5) + ell(13, 13, 3, 4, '#ffffff')
    I['egg2'] = ell(17, 18, 10, 13, '#9cc4d8', '#4f7890', 1.5) + circ(13, 21, 2, '#4f7890') + circ(21, 14, 1.6, '#4f7890') + circ(20, 25, 1.4, '#4f7890')
    bow = circ(10, 17, 7, 'none', P['gold'], 3.5) + circ(10, 17, 7, 'none', P['gold2'], 1)
    bit = rect(17, 15, 15, 4, P['gold'], P['gold2'], 1) + rect(24, 19, 3, 6, P['gold'], P['gold2'], 1) + rect(29, 19, 3, 5, P['gold'], P['gold2'], 1)
    I['hkey1'] = bow + rect(16, 15, 4, 4, P['gold'], P['gold2'], 1) + path('M20 13 l2 4 l-2 4', stroke=P['gold2'], sw=1.2)
    I['hkey2'] = path('M17 13 l-2 4 l2 4', stroke=P['gold2'], sw=1.2) + bit
    I['keyy'] = bow + rect(16, 15, 16, 4, P['gold'], P['gold2'], 1) + rect(24, 19, 3, 6, P['gold'], P['gold2'], 1) + rect(29, 19, 3, 5, P['gold'], P['gold2'], 1)
    I['wroom'] = (path('M10 30 L16 4 M14 30 L18 5 M18 30 L20 4 M22 30 L22 6 M26 30 L24 5', stroke=P['sand'], sw=2.2)
                  + rect(9, 16, 18, 4, P['wood2'], rx=1))
    I['wroom1'] = (path('M17 32 L17 14', stroke=P['wood2'], sw=5) + path('M11 16 Q17 -2 23 16 Q17 20 11 16 Z', fill=P['fire'], stroke='#c05a18', sw=1)
                   + path('M14 15 Q17 5 20 15 Z', fill=P['fire2']))
    I['ironn'] = (poly([(4, 24), (10, 12), (30, 12), (26, 24)], P['iron'], P['iron2'], 1.5) + poly([(10, 12), (14, 8), (32, 8), (30, 12)], '#7c8188', P['iron2'], 1)
                  + poly([(26, 24), (30, 12), (32, 8), (30, 20)], P['iron2']))
    scroll = rect(6, 7, 22, 21, P['paper'], P['ink'], 1.2) + rect(4, 4, 26, 4, '#c9b98e', P['ink'], 1, rx=2) + rect(4, 27, 26, 4, '#c9b98e', P['ink'], 1, rx=2)
    I['paper1'] = scroll + path('M10 13 H24 M10 18 H24 M10 23 H20', stroke=P['ink'], sw=1.3)
    I['paper2'] = path('M6 5 H24 L29 10 V30 H6 Z', fill=P['paper'], stroke=P['ink'], sw=1.2) + path('M24 5 V10 H29', stroke=P['ink'], sw=1) + path('M10 15 H24 M10 20 H24 M10 25 H18', stroke=P['ink'], sw=1.3)
    I['hamourr'] = (path('M16 14 L16 32', stroke=P['wood2'], sw=4) + rect(4, 4, 26, 11, '#6f757c', P['iron2'], 1.5, rx=2)
                    + rect(4, 4, 6, 11, '#8d939a', P['iron2'], 1, rx=1))
    coin = circ(17, 17, 13, P['gold'], P['gold2'], 2) + circ(17, 17, 9, 'none', P['gold2'], 1.2)
    I['coin1'] = coin + star_path(17, 17, 6, P['gold2'])
    I['coin2'] = coin + path('M12 17 H22 M17 12 V22', stroke=P['gold2'], sw=2.5)
    I['coin3'] = coin + circ(17, 17, 4, P['gold2'])
    I['sannd'] = (path('M8 12 Q4 30 17 31 Q30 30 26 12 Z', fill='#b79a62', stroke='#6e5630', sw=1.5) + path('M10 12 Q17 6 24 12', stroke='#6e5630', sw=2)
                  + rect(12, 5, 10, 5, P['sand'], '#6e5630', 1, rx=2))
    # the five animal figures: cat, fish, bird, horse's head, snail
    fig = '#6f9a52'
    I['aani1'] = (ell(17, 22, 10, 8, fig, P['dark'], 1.2) + circ(17, 11, 6, fig, P['dark'], 1.2)
                  + poly([(12, 8), (13, 2), (16, 6)], fig, P['dark'], 1) + poly([(22, 8), (21, 2), (18, 6)], fig, P['dark'], 1) + path('M27 24 Q33 18 29 12', stroke=fig, sw=2.5))
    I['aani2'] = (ell(15, 17, 11, 7, '#5a8ab8', P['dark'], 1.2) + poly([(25, 17), (32, 10), (32, 24)], '#5a8ab8', P['dark'], 1.2) + circ(9, 15, 1.5, P['dark']))
    I['aani3'] = (ell(17, 20, 10, 7, '#c8643a', P['dark'], 1.2) + circ(25, 12, 5, '#c8643a', P['dark'], 1.2) + poly([(29, 12), (34, 13), (29, 15)], P['gold'])
                  + path('M9 18 Q14 10 20 18', stroke='#8e3f20', sw=2) + path('M14 27 v5 M20 27 v5', stroke=P['dark'], sw=1.5))
    I['aani4'] = (path('M10 32 Q8 18 14 10 Q20 3 28 7 Q31 10 27 14 Q22 14 22 20 L24 32 Z', fill='#a88a6a', stroke=P['dark'], sw=1.2)
                  + path('M14 10 Q12 16 12 24', stroke='#6e5436', sw=2.5) + circ(23, 9, 1.5, P['dark']))
    I['aani5'] = (circ(19, 18, 10, '#d0b04a', P['dark'], 1.2) + path('M19 18 m0 -5 a5 5 0 1 1 -5 5', stroke='#8e7426', sw=1.6)
                  + path('M4 30 Q10 26 12 24 L28 28 Q18 33 4 30 Z', fill='#b3a890', stroke=P['dark'], sw=1.2))
    I['key22'] = (circ(9, 17, 6.5, 'none', P['steel'], 3.2) + star_path(9, 17, 3, P['red']) + rect(15, 15.5, 17, 3.5, P['steel'], '#6b737b', 1)
                  + rect(23, 19, 3, 6, P['steel'], '#6b737b', 1) + rect(28, 19, 3, 8, P['steel'], '#6b737b', 1))
    I['swardd'] = (path('M8 27 L28 5', stroke=P['steel'], sw=4) + path('M8 27 L28 5', stroke='#8a939b', sw=1)
                   + path('M5 22 L13 31', stroke=P['gold'], sw=3.5) + path('M3 32 L8 27', stroke=P['wood2'], sw=3.5))
    for k, v in I.items():
        art('g7_item_' + k, 34, 34, v)
    return list(I.keys())


def targets():
    # door: the armoury's oak door; through it the red chamber.
    art('g7_door_frame', 110, 215, rect(0, 0, 110, 215, P['stone3'], P['dark'], 3) + rect(8, 8, 94, 207, '#6a221c')
        + rect(8, 150, 94, 65, P['wood2']) + rect(8, 190, 94, 25, P['floor2']) + ell(55, 90, 26, 30, P['fire2'], op=0.3))
    leaf = rect(0, 0, 94, 207, P['wood2'], P['dark'], 3)
    for x in (23, 47, 70):
        leaf += path(f'M{x} 0 V207', stroke=P['plank'], sw=2)
    leaf += rect(0, 36, 94, 12, P['iron2']) + rect(0, 160, 94, 12, P['iron2'])
    leaf += circ(78, 104, 6, P['gold'], P['gold2'], 1.5) + rect(72, 114, 12, 18, P['iron'], P['dark'], 1, rx=2) + circ(78, 120, 2.5, P['dark'])
    art('g7_door_leaf', 94, 207, leaf)

    # firehit (img3): the hearth; the lit straw starts the fire, which shows the code on the chimney.
    art('g7_hearth', 260, 240, rect(0, 0, 260, 40, P['stone3'], P['stone2'], 3) + rect(10, 40, 40, 200, P['stone'], P['stone2'], 3)
        + rect(210, 40, 40, 200, P['stone'], P['stone2'], 3) + rect(50, 40, 160, 200, '#1a1511')
        + rect(70, 195, 120, 16, P['wood2'], P['dark'], 2, rx=6) + rect(82, 182, 100, 14, P['wood'], P['dark'], 2, rx=6))
    art('g7_hearth_code', 150, 60, rect(0, 0, 150, 60, '#2a231c', P['stone2'], 2, rx=4) + digits_row(10, 10, 26, 40, [7, 6, 5, 3], P['fire2'], 5, 8))
    flame = (path('M60 140 Q0 110 20 60 Q30 90 45 80 Q35 30 62 0 Q70 50 88 60 Q95 40 100 30 Q130 100 60 140 Z', fill=P['fire'], stroke='#c0601c', sw=2)
             + path('M60 136 Q30 115 42 85 Q52 100 60 95 Q58 70 70 55 Q80 90 92 95 Q95 120 60 136 Z', fill=P['fire2']))
    art('g7_flame', 120, 140, flame)

    # side1 (img7): a crate nailed shut; the hatchet splits its front board, the lid shows the code.
    crate = rect(0, 0, 200, 130, P['wood'], P['dark'], 3)
    for y in (32, 65, 98):
        crate += path(f'M0 {y} H200', stroke=P['wood2'], sw=2)
    art('g7_crate', 200, 130, crate + rect(0, 0, 14, 130, P['wood2']) + rect(186, 0, 14, 130, P['wood2']))
    art('g7_crate_inside', 172, 104, rect(0, 0, 172, 104, '#2a1c10', P['dark'], 2) + digits_row(14, 26, 30, 52, [2, 3, 4, 5], P['cream'], 6, 10))
    board = rect(0, 0, 176, 108, P['wood3'], P['dark'], 3) + path('M0 54 H176 M20 0 L156 108', stroke=P['wood2'], sw=5)
    for (x, y) in [(8, 8), (168, 8), (8, 100), (168, 100)]:
        board += circ(x, y, 3, P['iron2'])
    art('g7_crate_board', 176, 108, board)

    # side2 (img9): a dusty painting; the cloth wipes it and the code 2 4 5 shows in the sky.
    pic = (rect(0, 0, 300, 220, P['gold'], P['gold2'], 4) + rect(16, 16, 268, 188, '#7fa6c8') + rect(16, 140, 268, 64, P['green'])
           + poly([(40, 140), (110, 70), (180, 140)], '#5e6f80') + rect(200, 96, 50, 44, P['stone'], P['dark'], 2)
           + rect(196, 84, 12, 14, P['stone'], P['dark'], 2) + rect(242, 84, 12, 14, P['stone'], P['dark'], 2)
           + digits_row(60, 26, 30, 48, [2, 4, 5], P['red'], 6, 14))
    art('g7_painting', 300, 220, pic)
    dust = rect(0, 0, 268, 188, '#6e665a')
    for (x, y) in [(30, 40), (120, 20), (200, 90), (60, 130), (180, 160)]:
        dust += ell(x, y, 40, 14, '#5a5349')
    art('g7_dust', 268, 188, dust)
    art('g7_cloth_wipe', 80, 60, path('M4 20 Q20 4 40 20 Q60 36 76 20 L74 50 Q56 60 38 50 Q20 40 4 52 Z', fill='#c8c2e0', stroke='#6e6890', sw=2))

    # side3 (img10): the cabinet under the bb dials; its drawer slides out with the silver star.
    art('g7_cabinet', 240, 150, rect(0, 0, 240, 150, P['wood2'], P['dark'], 3, rx=4) + rect(14, 70, 212, 66, '#2a1c10', P['dark'], 2))
    art('g7_drawer', 212, 66, rect(0, 0, 212, 66, P['wood3'], P['dark'], 3) + rect(90, 26, 32, 10, P['gold'], P['gold2'], 1.5, rx=3))
    art('g7_drawer_open', 212, 40, rect(0, 0, 212, 40, '#3b2716', P['dark'], 2))
    art('g7_dial_panel', 200, 70, rect(0, 0, 200, 70, P['iron2'], P['dark'], 3, rx=8))

    # side4 (img11): the star plaque with two sockets; both stars slide it down on a hollow with the bone.
    art('g7_plaque', 260, 160, rect(0, 0, 260, 160, P['stone3'], P['stone2'], 4, rx=8) + rect(14, 14, 232, 132, 'none', P['stone2'], 3, rx=6))
    art('g7_socket', 64, 64, star_path(32, 32, 30, '#3e3a34', P['stone2'], 2))
    art('g7_hollow', 260, 160, rect(0, 0, 260, 160, '#231d17', P['stone2'], 4, rx=8))
    art('g7_socket_star1', 64, 64, star_path(32, 32, 26, P['gold'], P['gold2'], 2))
    art('g7_socket_star2', 64, 64, star_path(32, 32, 26, '#d2d6da', '#6e757c', 2))

    # side5, side6 (img12, img13): barrels; the axe or the bone breaks the lid, an egg lies inside.
    bar = path('M20 0 H180 Q200 100 180 200 H20 Q0 100 20 0 Z', fill=P['wood'], stroke=P['dark'], sw=3)
    bar += path('M12 40 H188 M8 160 H192', stroke=P['iron2'], sw=8)
    for x in (60, 100, 140):
        bar += path(f'M{x} 0 Q{x + (x - 100) * 0.1} 100 {x} 200', stroke=P['wood2'], sw=2)
    art('g7_barrel', 200, 200, bar)
    art('g7_barrel_top', 170, 30, ell(85, 15, 84, 14, P['wood3'], P['dark'], 3) + path('M30 15 H140', stroke=P['wood2'], sw=2))
    art('g7_barrel_hole', 170, 30, ell(85, 15, 80, 12, '#1f140b', P['dark'], 2))
    art('g7_splinters', 180, 60, path('M10 50 L40 10 M50 55 L80 20 M100 50 L120 5 M140 55 L170 15', stroke=P['wood3'], sw=6))

    # side7, side8 (img14): two stone birds on pillars; an egg in the nest opens the beak on a key half.
    art('g7_birdstatue', 150, 230, rect(45, 130, 60, 100, P['stone'], P['stone2'], 3) + rect(30, 120, 90, 16, P['stone3'], P['stone2'], 3)
        + ell(70, 80, 50, 38, P['stone3'], P['stone2'], 3) + circ(110, 40, 24, P['stone3'], P['stone2'], 3) + circ(116, 34, 4, P['dark'])
        + path('M40 110 Q75 130 110 110', fill='#6a5a40', stroke='#4a3e2c', sw=3))
    art('g7_beak', 50, 30, poly([(0, 6), (48, 14), (0, 22)], P['gold2'], P['dark'], 2))
    art('g7_nest_egg', 50, 30, ell(25, 15, 14, 12, '#e8e0c8', '#8a826a', 1.5))

    # side9 (img15): the key half lies on a cloth; the second half joins it.
    art('g7_keytray', 300, 160, rect(0, 0, 300, 160, '#4a2a4e', P['dark'], 3, rx=10) + rect(14, 14, 272, 132, '#5e3a62', rx=8))
    art('g7_bighalf1', 160, 80, f'<g transform="scale(4.4)">' + circ(10, 9, 7, 'none', P['gold'], 3.5) + rect(16, 7, 4, 4, P['gold'], P['gold2'], 1) + '</g>')
    art('g7_bighalf2', 160, 80, f'<g transform="scale(4.4) translate(-16 -8)">' + rect(17, 15, 15, 4, P['gold'], P['gold2'], 1)
        + rect(24, 19, 3, 6, P['gold'], P['gold2'], 1) + rect(29, 19, 3, 5, P['gold'], P['gold2'], 1) + '</g>')

    # side10 (img17): the chest under the cc dials; its lid lifts on the straw.
    art('g7_chest', 260, 140, rect(0, 0, 260, 140, P['wood'], P['dark'], 3, rx=4) + rect(0, 0, 260, 20, P['iron2']) + rect(0, 120, 260, 20, P['iron2'])
        + rect(20, 0, 14, 140, P['iron2']) + rect(226, 0, 14, 140, P['iron2']))
    art('g7_chest_in', 240, 40, rect(0, 0, 240, 40, '#2a1c10', P['dark'], 2))
    art('g7_chest_lid', 270, 50, path('M0 50 V20 Q135 -20 270 20 V50 Z', fill=P['wood3'], stroke=P['dark'], sw=3) + rect(120, 34, 30, 16, P['gold'], P['gold2'], 2))
    # the lid raised on its hinge at the back: its inside seen from the front, standing on the rim
    art('g7_chest_lid_open', 270, 46, path('M6 46 L0 8 Q135 -8 270 8 L264 46 Z', fill=P['wood2'], stroke=P['dark'], sw=3)
        + path('M22 40 L18 14 Q135 2 252 14 L248 40 Z', fill='none', stroke=P['wood3'], sw=3) + path('M8 26 H262', stroke=P['iron2'], sw=6))

    # side11 (img18): the oil jar; the straw dipped in it comes out as a lit torch.
    art('g7_jar', 160, 200, path('M40 0 H120 V30 Q170 80 150 170 Q130 200 80 200 Q30 200 10 170 Q-10 80 40 30 Z', fill='#8c5a3a', stroke=P['dark'], sw=3)
        + ell(80, 4, 40, 8, '#1a120c', P['dark'], 2) + path('M20 110 Q80 130 140 110', stroke='#6a3e24', sw=5))
    art('g7_straw_dip', 40, 120, path('M10 120 L16 10 M16 120 L20 8 M22 120 L24 10 M28 120 L28 12', stroke=P['sand'], sw=3))

    # side13 (img20): the balance; the iron weight tips it and its plate falls from the code.
    art('g7_scale_post', 300, 260, rect(140, 40, 20, 200, P['gold2'], P['dark'], 2) + rect(90, 236, 120, 20, P['gold2'], P['dark'], 2, rx=4)
        + circ(150, 40, 12, P['gold'], P['dark'], 2))
    art('g7_scale_beam', 260, 80, path('M10 10 H250', stroke=P['gold'], sw=8) + path('M20 10 L0 60 M20 10 L40 60 M240 10 L220 60 M240 10 L260 60', stroke=P['gold2'], sw=2)
        + path('M0 60 Q20 76 40 60 Z', fill=P['gold'], stroke=P['dark'], sw=2) + path('M220 60 Q240 76 260 60 Z', fill=P['gold'], stroke=P['dark'], sw=2))
    art('g7_ee_code', 400, 70, rect(0, 0, 400, 70, P['paper'], P['ink'], 3, rx=4) + digits_row(14, 12, 36, 46, [2, 7, 4, 5, 6, 3, 8, 5], P['ink'], 6, 11))
    art('g7_code_cover', 410, 80, rect(0, 0, 410, 80, P['wood2'], P['dark'], 3, rx=4) + path('M10 40 H400', stroke=P['plank'], sw=3))
    art('g7_weight_small', 40, 24, poly([(0, 24), (6, 0), (34, 0), (40, 24)], P['iron'], P['iron2'], 2))

    # side14 (img21): the wall safe under the eight ee dials; it opens on paper1.
    art('g7_safe', 300, 180, rect(0, 0, 300, 180, P['iron'], P['dark'], 4, rx=10) + rect(20, 20, 260, 140, '#15161a', P['dark'], 3))
    sd = rect(0, 0, 260, 140, '#5b5f66', P['dark'], 3) + circ(220, 70, 16, '#8c9098', P['dark'], 2) + path('M220 54 V86 M204 70 H236', stroke=P['dark'], sw=4)
    art('g7_safe_door', 260, 140, sd)

    # side15, side16 (img23, img24): the papers seen close; a tap unrolls or unfolds each on half the ff code.
    art('g7_scroll_rolled', 300, 80, rect(0, 20, 300, 40, P['paper'], P['ink'], 2, rx=20) + ell(300, 40, 14, 20, '#d8c9a0', P['ink'], 2))
    art('g7_scroll_open', 320, 260, rect(10, 20, 300, 220, P['paper'], P['ink'], 2) + rect(0, 0, 320, 24, '#c9b98e', P['ink'], 2, rx=10)
        + rect(0, 236, 320, 24, '#c9b98e', P['ink'], 2, rx=10) + digits_row(40, 80, 60, 100, [10, 6, 4], P['red'], 9, 30))
    art('g7_letter_folded', 200, 140, path('M0 0 H200 V140 H0 Z', fill=P['paper'], stroke=P['ink'], sw=2) + path('M0 0 L100 80 L200 0', stroke=P['ink'], sw=2))
    art('g7_letter_open', 320, 260, rect(0, 0, 320, 260, P['paper'], P['ink'], 2) + path('M0 130 H320', stroke='#c9b98e', sw=2)
        + digits_row(40, 80, 60, 100, [8, 7, 7], P['red'], 9, 30))

    # side18 (img26): the clay money pot on its stand; the hammer breaks it on coin1.
    art('g7_pot', 180, 180, path('M50 10 H130 Q190 80 150 160 Q90 190 30 160 Q-10 80 50 10 Z', fill='#b86a44', stroke=P['dark'], sw=3)
        + rect(70, 30, 40, 8, '#2a1c10', rx=3) + path('M20 90 Q90 110 160 90', stroke='#8a4a2c', sw=4))
    art('g7_shard', 60, 50, poly([(0, 40), (20, 0), (60, 10), (40, 50)], '#b86a44', P['dark'], 2))
    art('g7_stand', 240, 40, rect(0, 0, 240, 20, P['wood2'], P['dark'], 2) + rect(20, 20, 14, 20, P['wood2']) + rect(206, 20, 14, 20, P['wood2']))
    art('g7_hammer_big', 140, 80, path('M10 70 L90 20', stroke=P['wood2'], sw=10) + poly([(70, 0), (120, -10), (140, 30), (90, 40)], '#6f757c', P['iron2'], 3))

    # side19 (img28): the sand clock; the sand runs through, its weight opens the coin drawer.
    art('g7_hourglass_frame', 200, 280, rect(0, 0, 200, 20, P['wood3'], P['dark'], 3) + rect(0, 260, 200, 20, P['wood3'], P['dark'], 3)
        + rect(10, 20, 12, 240, P['wood2']) + rect(178, 20, 12, 240, P['wood2'])
        + path('M40 20 Q40 110 96 140 Q40 170 40 260 H160 Q160 170 104 140 Q160 110 160 20 Z', fill='#cfe3ec', stroke='#7e9aa6', sw=2, op=0.5))
    art('g7_sand_top', 110, 100, path('M0 0 H110 Q105 70 55 100 Q5 70 0 0 Z', fill=P['sand']))
    art('g7_sand_bottom', 110, 100, path('M0 100 Q10 30 55 0 Q100 30 110 100 Z', fill=P['sand']))
    art('g7_coinbox', 200, 60, rect(0, 0, 200, 60, P['wood2'], P['dark'], 3))
    art('g7_coindrawer', 160, 46, rect(0, 0, 160, 46, P['wood3'], P['dark'], 3) + rect(64, 16, 32, 10, P['gold'], P['gold2'], 1.5, rx=3))

    # side20, side21, side22 (img29): three big coins face down; each turns up one digit of the gg code.
    back = circ(60, 60, 56, P['gold'], P['gold2'], 4) + circ(60, 60, 44, 'none', P['gold2'], 3) + star_path(60, 60, 26, P['gold2'])
    art('g7_bigcoin_back', 120, 120, back)
    for n in (6, 7, 4):
        art(f'g7_bigcoin_{n}', 120, 120, circ(60, 60, 56, '#e6c868', P['gold2'], 4) + seg_number(35, 25, 50, 70, n, P['red2'], 9))

    # side24 (img31): a small lidded box; a tap opens it on the bird.
    art('g7_smallbox', 180, 100, rect(0, 0, 180, 100, P['wood3'], P['dark'], 3, rx=4) + rect(10, 10, 160, 80, P['wood'], P['dark'], 1.5, rx=3))
    art('g7_smallbox_lid', 190, 30, rect(0, 0, 190, 30, P['wood2'], P['dark'], 3, rx=5) + rect(85, 18, 20, 12, P['gold'], P['gold2'], 2))
    art('g7_smallbox_lid_open', 190, 34, path('M6 34 L0 4 H190 L184 34 Z', fill=P['wood'], stroke=P['dark'], sw=3)
        + rect(16, 10, 158, 18, 'none', P['wood2'], 2, rx=3))
    art('g7_smallbox_in', 180, 20, rect(0, 0, 180, 20, '#2a1c10', P['dark'], 2))

    # side25 (img33): the horse's pedestal; the figure set on it turns the wheel, the drawer gives the snail.
    art('g7_pedestal', 220, 200, rect(20, 40, 180, 160, P['stone'], P['stone2'], 3) + rect(0, 20, 220, 24, P['stone3'], P['stone2'], 3)
        + circ(110, 110, 40, P['stone2'], P['dark'], 2) + rect(50, 160, 120, 30, '#231d17', P['dark'], 2))
    art('g7_wheel', 80, 80, circ(40, 40, 36, P['gold2'], P['dark'], 2) + path('M40 6 V74 M6 40 H74 M16 16 L64 64 M64 16 L16 64', stroke=P['gold'], sw=4))
    art('g7_ped_drawer', 120, 30, rect(0, 0, 120, 30, P['stone3'], P['dark'], 2) + rect(48, 10, 24, 8, P['iron']))

    # side26 (img35): the glass case on the four-figure shelf; the hammer breaks the glass, the code shows.
    art('g7_shelf', 420, 120, rect(0, 80, 420, 24, P['wood2'], P['dark'], 3) + ''.join(ell(60 + i * 100, 80, 36, 8, '#2a1c10') for i in range(4)))
    # the case stands on the shelf on two posts
    art('g7_case_stand', 260, 124, rect(20, 0, 14, 124, P['wood2'], P['dark'], 2) + rect(226, 0, 14, 124, P['wood2'], P['dark'], 2))
    art('g7_case', 260, 160, rect(0, 0, 260, 160, P['wood3'], P['dark'], 4, rx=6) + rect(14, 14, 232, 132, '#1e1914')
        + digits_row(40, 40, 36, 70, [4, 3, 2, 4], P['fire2'], 7, 12))
    glass = rect(0, 0, 232, 132, '#9fc2d2') + rect(0, 0, 232, 132, 'none', '#6f94a6', 3) + path('M20 120 L80 20 M120 120 L200 14', stroke='#e6f4fa', sw=5)
    glass += ''.join(ell(40 + i * 50, 40 + (i % 2) * 50, 22, 10, '#b8d8e4') for i in range(4))
    art('g7_glass', 232, 132, glass)
    art('g7_glass_bits', 240, 40, ''.join(poly([(x, 30), (x + 10, 10), (x + 24, 26)], '#bfe0ee', '#8ab4c8', 1) for x in range(0, 220, 28)))

    # side28 (img37): the weapon case; the key turns, its doors open on the sword.
    art('g7_wcase', 220, 320, rect(0, 0, 220, 320, P['wood2'], P['dark'], 4, rx=4) + rect(14, 14, 192, 292, '#1e1612'))
    cd = rect(0, 0, 96, 292, P['wood'], P['dark'], 3) + rect(12, 20, 72, 252, 'none', P['wood2'], 3)
    art('g7_wcase_door', 96, 292, cd)
    art('g7_wcase_rack', 160, 220, rect(0, 0, 160, 14, P['wood3'], P['dark'], 2) + rect(0, 206, 160, 14, P['wood3'], P['dark'], 2)
        + path('M20 14 v-8 M140 14 v-8 M20 206 v8 M140 206 v8', stroke=P['iron'], sw=4))
    art('g7_wcase_lock', 30, 40, rect(0, 0, 30, 40, P['gold'], P['gold2'], 2, rx=4) + circ(15, 16, 5, P['dark']) + rect(12, 18, 6, 12, P['dark']))

    # gate1: the portcullis rises and the drawbridge falls on the daylight.
    art('g7_daylight', 280, 240, rect(0, 0, 280, 240, '#fff2b0') + ell(140, 240, 140, 60, '#8ec06a'))
    grid = ''
    for x in range(10, 280, 34):
        grid += rect(x, 0, 8, 250, P['iron2'], P['dark'], 1)
    for y in range(20, 250, 40):
        grid += rect(0, y, 280, 8, P['iron2'], P['dark'], 1)
    art('g7_portcullis', 280, 250, grid)
    art('g7_sword_slot', 120, 60, rect(0, 40, 120, 20, P['stone3'], P['stone2'], 3) + rect(54, 0, 12, 44, '#0e0c0a'))
    art('g7_sword_in', 60, 240, sword_big(30, 120, 0.95))

    # Dials: ten values each, in three designs; the sequencer faces; digits 1 to 10.
    art('g7_dial_iron', 44, 54, rect(0, 0, 44, 54, '#c8c0a8', P['iron2'], 3, rx=6) + rect(4, 4, 36, 46, '#1a1a1e', rx=4))
    art('g7_dial_brass', 50, 50, circ(25, 25, 23, P['gold'], P['gold2'], 3) + circ(25, 25, 18, '#2a1e10'))
    art('g7_dial_wood', 46, 54, rect(0, 0, 46, 54, P['wood3'], P['dark'], 3, rx=10) + rect(5, 5, 36, 44, '#24170d', rx=6))
    for n in range(1, 11):
        art(f'g7_num{n}', 30, 32, seg_number(0, 0, 30, 32, n, '#f0d080', 4.2))
    # The sequencer dials: a rim of nine lamps around the number; each lamp flashes as its position comes.
    for key, rim, lamp in (('m', '#7a3fa0', '#e6a8ff'), ('n', '#2f6f6a', '#9cf0e0'), ('o', '#8a5a1e', '#ffd27a'), ('p', '#3b5f9a', '#a8c8ff')):
        art(f'g7_seq_{key}', 70, 70, circ(35, 35, 33, rim, P['dark'], 2) + circ(35, 35, 22, '#14110e', P['dark'], 1.5))
        art(f'g7_seqlamp_{key}', 12, 12, circ(6, 6, 5, lamp, P['dark'], 1))
        art(f'g7_seqlamp_off', 12, 12, circ(6, 6, 4, '#2a2622', '#4a443c', 1))

    # The lock boxes: an iron strongbox (aa), a bronze box (dd), an oak chest (ff), a gilt casket (gg), a green box (hh).
    for key, body, trim in (('aa', P['iron'], P['iron2']), ('dd', '#8a6a3a', '#5a4420'), ('ff', P['wood'], P['wood2']),
                            ('gg', P['gold'], P['gold2']), ('hh', '#4f6a44', '#34482c')):
        art(f'g7_lock_{key}', 360, 300, rect(0, 0, 360, 300, body, P['dark'], 4, rx=10) + rect(14, 14, 332, 96, trim, P['dark'], 2, rx=6)
            + rect(40, 130, 280, 150, '#15130f', P['dark'], 3))
        dr = rect(0, 0, 280, 150, body, P['dark'], 3) + rect(14, 14, 252, 122, 'none', trim, 4, rx=4) + circ(240, 75, 14, trim, P['dark'], 2)
        art(f'g7_lockdoor_{key}', 280, 150, dr)

    # The tile board (img25): ten stones in a line, white and black; the brass hint above shows the target order.
    art('g7_tb_frame', 440, 170, rect(0, 0, 440, 170, P['wood2'], P['dark'], 4, rx=8) + rect(14, 70, 412, 86, '#1a120a')
        + rect(14, 12, 412, 48, P['gold2'], P['dark'], 2, rx=4)
        + ''.join(circ(38 + i * 41, 36, 13, P['black'] if i < 5 else P['white'], P['dark'], 1.5) for i in range(10)))
    art('g7_tile1', 40, 80, rect(1, 1, 38, 78, '#2a2018', '#4a3a2a', 2, rx=4) + ell(20, 40, 16, 22, P['white'], '#8a857a', 2) + ell(15, 32, 5, 7, '#ffffff'))
    art('g7_tile2', 40, 80, rect(1, 1, 38, 78, '#2a2018', '#4a3a2a', 2, rx=4) + ell(20, 40, 16, 22, P['black'], '#000000', 2) + ell(15, 32, 4, 6, '#4a4640'))
    art('g7_tb_cover', 412, 86, rect(0, 0, 412, 86, '#e8f0ff', op=0.12))
