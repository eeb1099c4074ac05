# The pictures of Game5: an owl-keeper's cabin at night (hub A) and its root cellar (hub B).
from functools import partial

import surfaces
from surfaces import planks
from svgkit import *
import tiles as T

PAL = {
    'wall': '#4d3b2c', 'wall2': '#3e2f23', 'wallhi': '#5c4735', 'plank': '#2e2219',
    'floor': '#33271d', 'floor2': '#45362a', 'dark': '#1a130e', 'cream': '#eadcb4',
    'paper': '#efe3c2', 'ink': '#2b2118', 'gold': '#d4aa50', 'gold2': '#9a7630',
    'moss': '#5d7f3e', 'moss2': '#3f5a2a', 'stone': '#7d8086', 'stone2': '#5c5f66',
    'stone3': '#a2a5ab', 'red': '#b04a34', 'ember': '#f08a30', 'ember2': '#f8d060',
    'iron': '#54585f', 'iron2': '#383b40', 'night': '#1f2b45', 'night2': '#31446b', 'moon': '#e8ecd0',
    'soil': '#5a3f27', 'soil2': '#3c2916', 'worm': '#d98c8c', 'owl': '#8a6a48', 'owl2': '#c8a878',
    'wood': '#8d6239', 'wood2': '#6c4826', 'wood3': '#ad7d4c', 'ghost': '#cfe6f0', 'web': '#d8d8d8',
    'green': '#3fa55a', 'blue': '#3f7fd0', 'water': '#4a90c8', 'flame': '#d8583a',
}
P = PAL
W, H = 520, 484  # a View's picture; the inventory bar stands right of it

# The root cellar's blocks are 72 wide.
floorboards = partial(surfaces.floorboards, P, w=W)
fl_defs = partial(surfaces.floor_gradient, P)
stone_wall = partial(surfaces.stone_wall, mortar=P['stone2'], block=72)
sw_defs = partial(surfaces.stone_gradient, top='#6e7076', bottom='#4c4e54')


def window(x, y, w, h):
    s = rect(x - 6, y - 6, w + 12, h + 12, P['wood2'], P['dark'], 2)
    s += rect(x, y, w, h, 'url(#ngt)')
    s += circ(x + w * 0.72, y + h * 0.3, 11, P['moon'])
    for sx, sy in ((0.2, 0.2), (0.4, 0.55), (0.15, 0.7), (0.55, 0.15)):
        s += circ(round(x + w * sx, 1), round(y + h * sy, 1), 1.5, P['moon'])
    s += path(f'M{x + w / 2} {y} V{y + h} M{x} {y + h / 2} H{x + w}', stroke=P['wood2'], sw=5)
    return s


def night_defs(x, y, h):
    return lgrad('ngt', 0, y, 0, y + h, [(0, P['night']), (1, P['night2'])])


def backgrounds():
    # Hub A: the cabin. Plank wall, a night window, shelves and a dresser; the cellar door right.
    defs = fl_defs(300, 184) + lgrad('wl', 0, 0, 0, 300, [(0, P['wall2']), (1, P['wall'])]) + night_defs(0, 30, 80)
    body = planks(0, 0, W, 300, 13, P['wall'], P['wallhi'], P['plank'])
    body += rect(0, 0, W, 300, 'url(#wl)', op=0.5)
    body += rect(0, 294, W, 10, P['plank'])
    body += floorboards(304, 180)
    body += window(200, 30, 100, 80)
    # the owl's perch: a branch on two pegs
    body += path('M120 178 Q170 170 215 180', stroke=P['wood2'], sw=9)
    body += rect(125, 176, 8, 14, P['dark']) + rect(200, 176, 8, 14, P['dark'])
    # the dresser (side4..side7 are its drawers)
    body += rect(14, 196, 170, 100, P['wood2'], P['dark'], 2, rx=3)
    body += rect(10, 190, 178, 10, P['wood'], P['dark'], 2, rx=2)
    # hooks for the clue note
    body += circ(352, 36, 3, P['gold2'])
    # (the altar of the gems stands here as the hub's copy of img14's, which follows its state)
    # the chopping block (img3)
    body += ell(210, 452, 36, 12, P['wood3'], P['dark'], 2) + rect(174, 452, 72, 22, P['wood2'], P['dark'], 2)
    body += ell(210, 474, 36, 8, P['wood2'], P['dark'], 2)
    # a rag rug
    body += ell(300, 420, 70, 18, P['moss2'], P['dark'], 2, op=0.8)
    art('g5_bg_huba', W, H, body, defs)

    # Hub B: the root cellar under the cabin, stone walls and a packed-earth floor.
    defs = sw_defs(0, 310) + lgrad('fl', 0, 300, 0, 484, [(0, P['soil']), (1, P['soil2'])])
    body = stone_wall(0, 0, W, 310)
    body += rect(0, 300, W, 184, 'url(#fl)') + rect(0, 300, W, 8, P['stone2'])
    for (x, y) in ((60, 360), (200, 400), (330, 440), (460, 380), (120, 460)):
        body += ell(x, y, 14, 4, P['soil2'])
    # a wooden beam across the ceiling and roots hanging down
    body += rect(0, 0, W, 22, P['wood2'], P['dark'], 2)
    for x in (70, 180, 300, 420):
        body += path(f'M{x} 22 q6 30 -4 60 q-6 20 4 40', stroke=P['soil'], sw=3)
    # the alcove in the wall behind the net (knifehit)
    body += path('M30 270 V150 Q80 110 130 150 V270 Z', fill=P['dark'], stroke=P['stone3'], sw=4)
    # the four niches where the bugs sit
    for x in (330, 380, 430, 480):
        body += path(f'M{x - 18} 296 V262 Q{x} 246 {x + 18} 262 V296 Z', fill='#2a2520', stroke=P['stone3'], sw=2)
    art('g5_bg_hubb', W, H, body, defs)

    # The gate: the cabin's back wall with the old gate.
    defs = sw_defs(0, 484) + rgrad('gl', 260, 260, 220, [(0, '#2f3b4a'), (1, '#111722')])
    body = stone_wall(0, 0, W, 484, 10)
    body += rect(0, 420, W, 64, P['floor'])
    body += path('M110 420 V180 Q260 40 410 180 V420 Z', fill='url(#gl)', stroke=P['stone3'], sw=10)
    art('g5_bg_gate', W, H, body, defs)

    # Close-up in the cabin: plank wall and floor.
    defs = fl_defs(300, 184)
    body = planks(0, 0, W, 300, 8, P['wall'], P['wallhi'], P['plank'])
    body += rect(0, 292, W, 10, P['plank']) + floorboards(302, 182)
    art('g5_bg_cabin', W, H, body, defs)

    # Close-up in the cellar: stone and earth.
    defs = sw_defs(0, 320) + lgrad('fl', 0, 320, 0, 484, [(0, P['soil']), (1, P['soil2'])])
    body = stone_wall(0, 0, W, 320, 5)
    body += rect(0, 320, W, 164, 'url(#fl)') + rect(0, 316, W, 8, P['stone2'])
    art('g5_bg_cellar', W, H, body, defs)

    # What the close-ups of the hubs' furniture stand on, drawn at the close-up's scale on its own
    # backdrop, so every close-up stays inside the room's frame.
    # img3: the chopping block, its top ringed, the hatchet lying on it.
    body = ell(150, 150, 140, 28, P['wood2'], P['dark'], 3) + rect(10, 50, 280, 100, P['wood2'], P['dark'], 3)
    body += ell(150, 50, 140, 40, P['wood3'], P['dark'], 3)
    body += ''.join(ell(150, 50, 140 * f, 40 * f, 'none', P['wood2'], 2) for f in (0.7, 0.45, 0.2))
    body += path('M40 90 V140 M90 96 V148 M210 96 V148 M260 90 V140', stroke=P['dark'], sw=2, op=0.5)
    art('g5_block_big', 300, 180, body)
    # img19: the alcove behind the net of roots, its sill under the glass ball.
    body = path('M10 296 V96 Q130 -4 250 96 V296 Z', fill=P['dark'], stroke=P['stone3'], sw=8)
    body += rect(-6, 292, 272, 16, P['stone2'], P['dark'], 2)
    art('g5_alcove_big', 260, 310, body)
    # img23..img26: one of the four niches in the cellar wall, with its bug on the sill.
    body = path('M10 196 V74 Q110 4 210 74 V196 Z', fill='#2a2520', stroke=P['stone3'], sw=6)
    body += rect(-6, 192, 232, 14, P['stone2'], P['dark'], 2)
    art('g5_niche_big', 220, 208, body)

    # The room nobody reaches: a dark crawl space.
    body = rect(0, 0, W, H, '#14100c') + path('M0 380 Q260 330 520 380 V484 H0 Z', fill='#221a13')
    art('g5_bg_dark', W, H, body)

    # The inventory bar: a dark wooden column with 24 sockets and the gem counter's plate.
    body = rect(0, 0, 80, H, P['plank']) + rect(0, 0, 4, H, P['dark'])
    for r in range(12):
        for c in range(2):
            body += rect(4 + c * 38, 3 + r * 40, 36, 36, P['wall2'], P['dark'], 1.5, rx=5)
    body += rect(42, 443, 36, 36, P['gold2'], P['dark'], 2, rx=6)
    body += poly([(48, 452), (54, 446), (60, 452), (54, 462)], P['green'], P['dark'], 1)
    art('g5_invbar', 80, H, body)


def controls():
    art('g5_btn_close', 44, 44, circ(22, 22, 20, P['red'], P['dark'], 3) +
        path('M13 13 L31 31 M31 13 L13 31', stroke=P['cream'], sw=5))
    art('g5_btn_down', 48, 40, rect(2, 2, 44, 36, P['wood'], P['dark'], 3, rx=8) +
        poly([(12, 12), (36, 12), (24, 30)], P['cream']))
    art('g5_gate_icon', 48, 48, circ(24, 24, 22, P['stone2'], P['dark'], 3) +
        path('M12 40 V20 Q24 4 36 20 V40 Z', fill=P['night'], stroke=P['cream'], sw=3))
    art('g5_playbtn', 120, 56, rect(3, 3, 114, 50, P['moss'], P['dark'], 4, rx=25) +
        poly([(50, 14), (50, 42), (76, 28)], P['cream']))


# ---------------- items (34 x 34) ----------------
def items():
    it = {}

    def item(name, body, defs=''):
        it[name] = art('g5_item_' + name, 34, 34, body, defs)

    item('axee', path('M7 30 L24 10', stroke=P['wood'], sw=4) +
         path('M19 4 Q31 6 30 18 L22 12 Z', fill=P['stone3'], stroke=P['dark'], sw=1.5))
    worm = 'M4 24 Q9 14 14 22 T24 20 T31 12'
    item('earthwarm', path(worm, stroke=P['dark'], sw=7) + path(worm, stroke=P['worm'], sw=5) + circ(31, 12, 2.5, '#b86a6a'))
    worm1 = 'M4 14 Q10 26 16 16 T27 22 T31 28'
    item('earthwarm1', path(worm1, stroke=P['dark'], sw=7) + path(worm1, stroke='#e0a070', sw=5) + circ(31, 28, 2.5, '#b8804a'))

    def key(col, col2, big=False):
        r = 8 if big else 6
        return (circ(9, 12, r, 'none', col, 4) + path('M15 14 L31 24', stroke=col, sw=4) +
                path('M25 20 l-3 5 M29 23 l-3 5', stroke=col, sw=3) + circ(9, 12, 2, col2))
    item('key', key(P['iron'], P['dark']))
    item('itm11', key(P['gold'], P['gold2'], True) + circ(9, 12, 4, P['red']))

    def medal(glyph, col):
        return circ(17, 17, 15, P['wood3'], P['dark'], 2) + circ(17, 17, 11, P['wood'], None) + glyph(col)
    glyphs = {
        'aani1': lambda c: ell(15, 17, 7, 4, c) + poly([(21, 17), (27, 12), (27, 22)], c),  # fish
        'aani2': lambda c: path('M8 19 Q17 8 26 19 Q17 15 8 19 Z', fill=c) + circ(17, 20, 3, c),  # bird
        'aani3': lambda c: circ(17, 17, 7, 'none', c, 2.5) + circ(17, 17, 3, 'none', c, 2) + path('M10 24 H28', stroke=c, sw=2.5),  # snail
        'aani4': lambda c: circ(17, 21, 5, c) + circ(11, 13, 2.5, c) + circ(17, 10, 2.5, c) + circ(23, 13, 2.5, c),  # paw
    }
    cols = {'aani1': P['water'], 'aani2': P['ember2'], 'aani3': P['moss'], 'aani4': P['red']}
    for n, g in glyphs.items():
        item(n, medal(g, cols[n]))
    item('hamour', path('M8 30 L22 12', stroke=P['wood'], sw=4) +
         rect(14, 3, 18, 10, P['iron'], P['dark'], 1.5, rx=2, ) )
    it['hamour'] = 'g5_item_hamour'
    ART['g5_item_hamour'] = svg(34, 34, path('M8 30 L21 12', stroke=P['wood'], sw=4) +
                                '<g transform="rotate(38 22 9)">' + rect(12, 4, 20, 10, P['iron'], P['dark'], 1.5, rx=2) + '</g>')

    def gem(c1, c2):
        return (poly([(8, 12), (13, 5), (21, 5), (26, 12), (17, 30)], c1, P['dark'], 1.5) +
                poly([(8, 12), (26, 12), (17, 30)], c2) + path('M13 5 L17 12 L21 5', stroke='#ffffff', sw=1))
    item('gstone1', gem(P['green'], '#2b7a40'))
    item('gstone2', gem(P['blue'], '#2a5a9a'))
    teeth = ''.join(f'l2 3 l2 -3 ' for _ in range(8))
    item('woodcutter', path(f'M4 18 L30 14 L30 20 L4 24 Z', fill=P['stone3'], stroke=P['dark'], sw=1) +
         path(f'M4 24 {teeth}', stroke=P['stone2'], sw=1) + rect(24, 10, 8, 14, P['wood'], P['dark'], 1.5, rx=2))
    item('itm1', path('M6 22 V12 H28 V22', stroke=P['gold'], sw=5) + circ(6, 24, 3.5, P['gold2']) + circ(28, 24, 3.5, P['gold2']))
    item('itm2', path('M5 28 L16 17', stroke=P['wood2'], sw=5) + path('M15 18 L30 4 L20 20 Z', fill=P['stone3'], stroke=P['dark'], sw=1.2))
    item('itm3', circ(17, 17, 13, 'url(#orb)', P['dark'], 1.5) + ell(12, 11, 4, 2.5, '#ffffff', op=0.7) +
         rect(9, 29, 16, 4, P['gold2'], rx=1.5), rgrad('orb', 17, 17, 13, [(0, '#c8e8ff'), (1, '#4a6aa8')]))

    def ingot(n):
        s = poly([(4, 24), (10, 12), (30, 12), (30, 24)], P['iron'], P['dark'], 1.5) + poly([(4, 24), (10, 12), (10, 24)], P['iron2'])
        for i in range(n):
            s += circ(15 + i * 5.5, 18, 1.8, P['stone3'])
        return s
    item('itm4', ingot(1))
    item('itm5', ingot(2))
    item('itm10', ingot(3))

    def bug(c):
        return (path('M8 12 L4 8 M8 17 H3 M8 22 L4 26 M26 12 L30 8 M26 17 H31 M26 22 L30 26', stroke=P['dark'], sw=2) +
                ell(17, 18, 9, 11, c, P['dark'], 1.5) + circ(17, 7, 4, P['dark']) + path('M17 9 V29', stroke=P['dark'], sw=1))
    item('itm6', bug(P['red']))
    item('itm7', bug(P['green']))
    item('itm8', bug(P['ember2']))
    item('itm9', bug(P['blue']))
    return it


# ---------------- target pictures ----------------
def targets():
    # side1/side2: planters of earth dug with the axe.
    art('g5_planter', 160, 90, rect(4, 30, 152, 56, P['wood2'], P['dark'], 3, rx=4) +
        path('M4 50 H156 M4 68 H156', stroke=P['dark'], sw=1.5) + rect(12, 24, 136, 12, P['soil2']))
    art('g5_mound', 140, 40, path('M4 36 Q30 4 70 8 Q110 4 136 36 Z', fill=P['soil'], stroke=P['soil2'], sw=2) +
        path('M50 8 l4 -8 l3 8 M90 8 l-2 -7 l5 6', stroke=P['moss'], sw=2))
    art('g5_hole', 100, 24, ell(50, 12, 48, 10, P['dark']) + ell(50, 14, 40, 6, '#0c0806'))
    art('g5_axe_big', 120, 120, path('M10 110 L80 30', stroke=P['wood'], sw=9) +
        path('M66 8 Q110 14 106 60 L80 36 Z', fill=P['stone3'], stroke=P['dark'], sw=2))
    art('g5_clods', 120, 40, ''.join(ell(x, y, 8, 5, P['soil'], P['soil2'], 1.5) for x, y in ((14, 30), (40, 18), (84, 24), (108, 32), (64, 10))))

    # side3: the owl on its branch.
    owl = (ell(60, 96, 44, 56, P['owl'], P['dark'], 3) + ell(60, 110, 28, 36, P['owl2']) +
           circ(42, 66, 15, P['cream'], P['dark'], 2) + circ(78, 66, 15, P['cream'], P['dark'], 2) +
           circ(42, 66, 7, P['ember2']) + circ(78, 66, 7, P['ember2']) + circ(42, 66, 3.5, P['dark']) + circ(78, 66, 3.5, P['dark']) +
           poly([(20, 38), (32, 52), (38, 40)], P['owl']) + poly([(100, 38), (88, 52), (82, 40)], P['owl']) +
           path('M40 120 q6 6 12 0 M56 130 q6 6 12 0 M68 116 q6 6 12 0', stroke=P['owl'], sw=2))
    art('g5_owl', 120, 160, owl)
    art('g5_beak', 20, 24, poly([(2, 2), (18, 2), (10, 22)], P['ember'], P['dark'], 1.5))
    art('g5_beak_open', 20, 24, poly([(2, 2), (18, 2), (10, 10)], P['ember'], P['dark'], 1.5) + poly([(4, 14), (16, 14), (10, 22)], P['ember'], P['dark'], 1.5))
    art('g5_wing', 50, 90, path('M46 4 Q0 20 8 86 Q30 60 46 70 Z', fill=P['owl'], stroke=P['dark'], sw=2))
    art('g5_branch', 200, 40, path('M2 20 Q100 6 198 24', stroke=P['wood2'], sw=14) + path('M120 14 l30 -12', stroke=P['wood2'], sw=6))

    # side4..side7: small lidded boxes (the dresser's drawers open).
    art('g5_drawer_body', 120, 70, rect(0, 0, 120, 70, P['wood'], P['dark'], 3, rx=3) + rect(8, 8, 104, 54, P['wood2'], P['dark'], 1.5))
    art('g5_drawer_front', 120, 70, rect(0, 0, 120, 70, P['wood3'], P['dark'], 3, rx=3) + rect(10, 10, 100, 50, P['wood'], P['dark'], 1.5) +
        circ(60, 35, 6, P['gold'], P['dark'], 1.5))

    # side8/side9: clay jars broken with the hammer.
    jar = path('M30 10 H70 V22 Q100 40 96 86 Q92 118 50 120 Q8 118 4 86 Q0 40 30 22 Z', fill='url(#jr)', stroke=P['dark'], sw=3)
    art('g5_jar', 100, 124, jar + path('M20 60 Q50 70 80 60', stroke=P['wood2'], sw=3),
        lgrad('jr', 0, 0, 100, 0, [(0, '#a05a38'), (0.5, '#c87a50'), (1, '#8a4a2c')]))
    art('g5_jar_blue', 100, 124, jar + path('M20 60 Q50 70 80 60', stroke=P['night2'], sw=3),
        lgrad('jr', 0, 0, 100, 0, [(0, '#5a6a8a'), (0.5, '#7a8aaa'), (1, '#4a5a7a')]))
    art('g5_shard', 50, 50, poly([(4, 10), (40, 4), (46, 40), (14, 44)], '#b06a44', P['dark'], 2))
    art('g5_shard_blue', 50, 50, poly([(4, 10), (40, 4), (46, 40), (14, 44)], '#6a7a9a', P['dark'], 2))
    art('g5_jar_base', 100, 50, path('M6 10 Q20 2 30 14 Q50 2 70 14 Q82 4 94 10 Q96 44 50 46 Q6 44 6 10 Z', fill='#9a5434', stroke=P['dark'], sw=3))
    art('g5_jar_base_blue', 100, 50, path('M6 10 Q20 2 30 14 Q50 2 70 14 Q82 4 94 10 Q96 44 50 46 Q6 44 6 10 Z', fill='#55668a', stroke=P['dark'], sw=3))
    art('g5_hammer_big', 110, 110, path('M14 100 L70 34', stroke=P['wood'], sw=8) +
        '<g transform="rotate(40 74 26)">' + rect(48, 14, 52, 24, P['iron'], P['dark'], 2, rx=3) + '</g>')
    art('g5_spark', 40, 40, poly([(20, 0), (25, 15), (40, 20), (25, 25), (20, 40), (15, 25), (0, 20), (15, 15)], P['ember2']))

    # side10: the gem altar with its two sockets and a sliding lid.
    art('g5_altar', 240, 150, rect(10, 40, 220, 110, P['stone'], P['dark'], 3) + rect(0, 30, 240, 20, P['stone3'], P['dark'], 3) +
        rect(60, 60, 120, 70, P['dark']) + path('M10 100 H230', stroke=P['stone2'], sw=2))
    art('g5_altar_lid', 128, 78, rect(0, 0, 128, 78, P['stone3'], P['dark'], 3) + path('M20 40 H108 M64 14 V66', stroke=P['stone2'], sw=3))
    art('g5_socket', 40, 40, circ(20, 20, 17, P['stone2'], P['dark'], 3) + circ(20, 20, 10, P['dark']))

    # side111: the crate nailed shut, sawn open.
    art('g5_crate', 160, 110, rect(0, 20, 160, 90, P['wood'], P['dark'], 3) + path('M0 50 H160 M0 80 H160', stroke=P['wood2'], sw=3) +
        path('M6 24 L154 106', stroke=P['wood2'], sw=8) + rect(10, 26, 140, 8, P['dark'], op=0.3))
    art('g5_crate_top', 170, 26, rect(0, 4, 170, 20, P['wood3'], P['dark'], 3) + circ(10, 14, 3, P['iron']) + circ(160, 14, 3, P['iron']))
    art('g5_saw_big', 150, 60, path('M4 30 L120 22 L120 40 L4 44 Z', fill=P['stone3'], stroke=P['dark'], sw=2) +
        rect(116, 16, 30, 30, P['wood'], P['dark'], 2, rx=6))
    art('g5_sawdust', 160, 30, ''.join(circ(x, y, 2.5, P['wood3']) for x, y in ((10, 20), (30, 26), (52, 18), (80, 24), (104, 20), (130, 27), (150, 21))))

    # side11: the cabinet; itm1 gives it a handle to open; four niches for the medals; the
    # hammer strikes its gong and the back panel glows.
    art('g5_cab', 200, 230, rect(0, 0, 200, 230, P['wood2'], P['dark'], 4, rx=4) + rect(12, 12, 176, 206, '#221810') +
        path('M12 115 H188', stroke=P['wood'], sw=5))
    for i in range(4):
        pass
    art('g5_cab_niches', 176, 206, ''.join(circ(44 + (i % 2) * 88, 56 + (i // 2) * 100, 24, '#3a2a1c', P['wood'], 3) for i in range(4)))
    art('g5_cab_door', 88, 206, rect(0, 0, 88, 206, P['wood'], P['dark'], 3) + rect(10, 12, 68, 80, P['wood3'], P['dark'], 1.5) +
        rect(10, 112, 68, 80, P['wood3'], P['dark'], 1.5))
    art('g5_cab_handle', 30, 40, path('M6 4 V36 M24 4 V36', stroke=P['gold'], sw=5))
    art('g5_cab_glow', 176, 206, rect(0, 0, 176, 206, 'url(#cg)'), rgrad('cg', 88, 103, 110, [(0, '#c0f0ff'), (1, '#203040')]))
    art('g5_gong', 60, 60, circ(30, 30, 26, P['gold'], P['dark'], 3) + circ(30, 30, 10, P['gold2']))

    # door to the cellar
    art('g5_door_frame', 120, 210, rect(0, 0, 120, 210, P['dark']) + rect(0, 0, 120, 210, 'none', P['wood2'], 8) +
        path('M20 200 L50 60 M90 200 L70 80', stroke='#2a3040', sw=3))
    art('g5_door_leaf', 104, 196, rect(0, 0, 104, 196, P['wood'], P['dark'], 3) + path('M34 0 V196 M70 0 V196', stroke=P['wood2'], sw=3) +
        rect(0, 30, 104, 12, P['iron2']) + rect(0, 150, 104, 12, P['iron2']) + circ(86, 100, 6, P['iron'], P['dark'], 2) +
        rect(82, 108, 8, 14, P['dark'], rx=2))

    # ghost by the window
    art('g5_ghost', 90, 110, path('M10 106 V46 Q10 4 45 4 Q80 4 80 46 V106 L68 94 L56 106 L45 94 L34 106 L22 94 Z',
                                  fill=P['ghost'], stroke='#8fb0c0', sw=2) +
        ell(32, 44, 6, 9, P['night']) + ell(58, 44, 6, 9, P['night']) + ell(45, 70, 6, 8, P['night2']))

    # knifehit: the net of roots over the alcove, cut by the knife.
    net = ''.join(path(f'M{x} 0 Q{x + 8} 60 {x - 4} 130', stroke=P['soil'], sw=4) for x in range(8, 110, 14))
    net += ''.join(path(f'M0 {y} Q55 {y + 10} 110 {y}', stroke=P['soil'], sw=3) for y in (20, 50, 80, 110))
    art('g5_net', 110, 130, net)
    art('g5_knife_big', 90, 60, path('M4 54 L34 30', stroke=P['wood2'], sw=8) + path('M30 32 L86 4 L44 40 Z', fill=P['stone3'], stroke=P['dark'], sw=2))

    # side12: the little iron chest with the three dials.
    art('g5_chest', 200, 110, rect(0, 20, 200, 90, P['iron'], P['dark'], 3, rx=6) + rect(0, 20, 200, 16, P['iron2']) +
        rect(20, 50, 160, 50, P['iron2'], P['dark'], 2, rx=4))
    art('g5_chest_lid', 200, 40, path('M0 40 V16 Q100 -10 200 16 V40 Z', fill=P['iron'], stroke=P['dark'], sw=3) +
        rect(90, 30, 20, 12, P['gold2'], P['dark'], 1.5))
    # the lid stood open on its hinge: its dark underside framed by the iron rim, the hasp on top
    art('g5_chest_lid_under', 200, 50, rect(0, 2, 200, 48, P['iron'], P['dark'], 3, rx=4) + rect(10, 10, 180, 38, P['iron2'], P['dark'], 1.5) +
        path('M40 12 V48 M160 12 V48', stroke=P['iron'], sw=3) + rect(90, 0, 20, 10, P['gold2'], P['dark'], 1.5))
    art('g5_chest_inside', 180, 30, rect(0, 0, 180, 30, '#120e0a'))

    # aapuhit: the forge press with three iron slots.
    art('g5_press', 220, 200, rect(10, 120, 200, 80, P['iron'], P['dark'], 3, rx=4) + rect(30, 0, 20, 130, P['iron2'], P['dark'], 2) +
        rect(170, 0, 20, 130, P['iron2'], P['dark'], 2) + rect(20, 0, 180, 24, P['iron'], P['dark'], 3) +
        ''.join(rect(40 + i * 56, 136, 44, 28, '#1a1a1c', P['stone3'], 2, rx=3) for i in range(3)) +
        rect(80, 172, 60, 22, '#1a1a1c', P['stone3'], 2, rx=3))
    art('g5_press_ram', 120, 60, rect(0, 0, 120, 50, P['stone2'], P['dark'], 3, rx=3) + rect(50, -40, 20, 44, P['stone2'], P['dark'], 2))
    art('g5_glow_orange', 120, 60, ell(60, 30, 58, 28, P['ember'], op=0.7) + ell(60, 30, 30, 14, P['ember2']))

    # spiderhit: the web in the corner; its bugs, and the spider who leaves the code.
    web = ''.join(path(f'M100 100 L{100 + 96 * c:.1f} {100 + 96 * s:.1f}', stroke=P['web'], sw=1.5)
                  for c, s in ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7)))
    for r in (24, 46, 68, 90):
        pts = [(100 + r * c, 100 + r * s) for c, s in ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7))]
        web += path('M' + ' L'.join(f'{x:.1f} {y:.1f}' for x, y in pts) + ' Z', stroke=P['web'], sw=1.2)
    art('g5_web', 200, 200, web)
    art('g5_spider', 70, 70, ''.join(path(f'M35 35 L{35 + 30 * c:.1f} {35 + 26 * s:.1f}', stroke=P['dark'], sw=3)
                                       for c, s in ((1, 0.3), (0.8, 0.8), (-1, 0.3), (-0.8, 0.8), (1, -0.4), (0.8, -0.9), (-1, -0.4), (-0.8, -0.9))) +
        ell(35, 38, 14, 16, '#2a1a2a', P['dark'], 2) + circ(35, 22, 8, '#2a1a2a') + circ(31, 20, 2, P['red']) + circ(39, 20, 2, P['red']))
    art('g5_code_dd', 200, 60, rect(0, 0, 200, 60, P['dark'], op=0.4) +
        ''.join(seg_number(14 + i * 46, 10, 30, 40, n, P['ember2']) for i, n in enumerate([2, 3, 4, 5])))

    # Dial faces (numbers 1..n on the face, seven segments).
    art('g5_dial_face', 44, 56, rect(0, 0, 44, 56, P['cream'], P['dark'], 3, rx=6) + rect(5, 5, 34, 46, '#f4ecd0', None, rx=4))
    art('g5_dial_face2', 40, 56, rect(0, 0, 40, 56, P['iron2'], P['dark'], 3, rx=6) + rect(4, 5, 32, 46, '#101416', None, rx=4))
    for v in range(1, 25):
        art(f'g5_num{v}', 30, 40, seg_number(0, 0, 30, 40, v, P['ink']))
        art(f'g5_gnum{v}', 26, 36, seg_number(0, 0, 26, 36, v, '#70e080'))

    # The two dial-lock chests (bb on img21, dd on img28).
    art('g5_safe', 300, 240, rect(0, 0, 300, 240, P['iron'], P['dark'], 4, rx=8) + rect(14, 80, 272, 146, P['iron2'], P['dark'], 2, rx=6) +
        rect(14, 12, 272, 60, '#2a2d32', P['dark'], 2, rx=6))
    art('g5_safe_door', 272, 146, rect(0, 0, 272, 146, P['stone2'], P['dark'], 3, rx=6) + circ(136, 73, 30, P['iron'], P['dark'], 3) +
        path('M136 43 V103 M106 73 H166', stroke=P['dark'], sw=4))
    art('g5_safe_inside', 272, 146, rect(0, 0, 272, 146, '#151210'))

    # Clues: aa's code on a note (img17), bb's code inside the crystal orb (img20), cc's code carved
    # on the cellar's plaque (img22).
    art('g5_note', 240, 170, rect(0, 0, 240, 170, P['paper'], P['ink'], 3, rx=4) + path('M20 130 H220 M20 150 H180', stroke='#b0a080', sw=3) +
        circ(120, 6, 5, P['gold2']) + ''.join(seg_number(34 + i * 64, 30, 44, 70, n, P['ink']) for i, n in enumerate([4, 3, 2])))
    # The note pinned on the cabin's wall, as the hub shows it: too far off to read; its figures are
    # read in its close-up, which arms the chest's dials.
    art('g5_note_far', 240, 170, rect(0, 0, 240, 170, P['paper'], P['ink'], 3, rx=4) + path('M20 130 H220 M20 150 H180', stroke='#b0a080', sw=3) +
        circ(120, 6, 5, P['gold2']) + ''.join(ell(56 + i * 64, 65, 22, 34, P['ink'], op=0.12) for i in range(3)))
    art('g5_orb_big', 300, 300, circ(150, 140, 130, 'url(#ob)', P['dark'], 4) + ell(100, 80, 40, 20, '#ffffff', op=0.4) +
        rect(90, 266, 120, 30, P['gold2'], P['dark'], 3, rx=6) +
        ''.join(seg_number(52 + i * 42, 110, 28, 50, n, '#e8f4ff') for i, n in enumerate([3, 9, 3, 9, 3])),
        rgrad('ob', 150, 140, 130, [(0, '#7aa0d8'), (1, '#22346a')]))
    art('g5_plaque', 360, 70, rect(0, 0, 360, 70, P['stone3'], P['dark'], 3, rx=6) +
        ''.join(seg_number(18 + i * 68, 12, 46, 46, n, P['ink']) for i, n in enumerate([17, 20, 18, 16, 9])))

    # The tile board: a round frame, the paths between the tiles, and the three pictures.
    body = circ(200, 200, 198, P['wood2'], P['dark'], 4) + circ(200, 200, 188, '#2a2018')
    for line in T.lines():
        pts = [T.POS[k] for k in line]
        body += path('M' + ' L'.join(f'{x} {y}' for x, y in pts), stroke=P['wood3'], sw=5)
    art('g5_tb_frame', 400, 400, body)
    art('g5_tile1', 26, 26, circ(13, 13, 12, P['green'], P['dark'], 2) + path('M8 16 Q13 4 18 10 Q16 18 8 16 Z', fill='#a8e0a0'))
    art('g5_tile2', 26, 26, circ(13, 13, 12, P['blue'], P['dark'], 2) + path('M6 14 Q10 10 13 14 T20 14', stroke='#c0e0ff', sw=2))
    art('g5_tile3', 26, 26, circ(13, 13, 12, P['flame'], P['dark'], 2) + path('M13 5 Q19 12 16 18 Q13 22 10 18 Q8 12 13 5 Z', fill=P['ember2']))
    art('g5_tb_cover', 400, 400, ell(200, 200, 188, 188, '#000000', op=0.01))

    # The exit gate: two iron leaves; the big key turns in the lock and they swing open.
    art('g5_gate_leaf', 130, 240, rect(0, 0, 130, 240, P['iron'], P['dark'], 3) +
        ''.join(path(f'M{x} 0 V240', stroke=P['iron2'], sw=4) for x in (26, 52, 78, 104)) + rect(0, 110, 130, 14, P['iron2']))
    art('g5_gate_lock', 50, 60, rect(0, 0, 50, 60, P['gold2'], P['dark'], 3, rx=6) + circ(25, 22, 7, P['dark']) + rect(21, 24, 8, 20, P['dark']))
    art('g5_daylight', 260, 240, rect(0, 0, 260, 240, 'url(#dl)'), lgrad('dl', 0, 0, 0, 240, [(0, '#a8c8e8'), (1, '#e8d8a0')]))
    art('g5_crystal', 60, 60, poly([(30, 2), (46, 22), (30, 58), (14, 22)], '#b8d8ff', P['dark'], 2))


def titles():
    defs = night_defs(0, 0, 484) + rgrad('mn', 420, 90, 60, [(0, P['moon']), (1, P['night'])])
    body = rect(0, 0, W + 80, H, 'url(#ngt)') + circ(420, 90, 60, 'url(#mn)')
    body += path('M0 380 Q150 300 300 360 T600 340 V484 H0 Z', fill='#10182a')
    body += path('M120 380 V250 L200 190 L280 250 V380 Z', fill=P['wall2'], stroke=P['dark'], sw=4)
    body += rect(180, 290, 40, 90, P['wood'], P['dark'], 3) + rect(140, 260, 30, 26, P['ember2'])
    body += ell(400, 250, 30, 38, P['owl'], P['dark'], 3) + circ(390, 240, 8, P['cream']) + circ(410, 240, 8, P['cream'])
    body += circ(390, 240, 3.5, P['dark']) + circ(410, 240, 3.5, P['dark']) + path('M330 286 Q400 276 470 290', stroke=P['wood2'], sw=8)
    art('g5_title', W + 80, H, body, defs)
    body = rect(0, 0, W + 80, H, '#e8d8a0') + circ(300, 200, 120, '#f8ecc0')
    body += path('M0 380 Q150 320 300 360 T600 340 V484 H0 Z', fill=P['moss'])
    body += ell(300, 240, 36, 44, P['owl'], P['dark'], 3) + circ(288, 228, 9, P['cream']) + circ(312, 228, 9, P['cream'])
    body += path('M230 180 Q180 150 150 180 M370 180 Q420 150 450 180', stroke=P['owl'], sw=14)
    art('g5_end', W + 80, H, body)
