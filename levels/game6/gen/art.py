# The pictures of Game6: a jungle temple's courtyard (hub img1) and the cave behind its
# boulder door (hub img2). Every picture is registered in svgkit.ART under its art id.
import math

from screens import end_rays, inventory_bar
from svgkit import *

PAL = {
    'sky': '#8fb8c8', 'leaf': '#3f6b34', 'leaf2': '#2b4c25', 'leaf3': '#5d8c45', 'stone': '#9a8f7a',
    'stone2': '#766c5a', 'stone3': '#b8ad96', 'dark': '#231c14', 'earth': '#6b5236', 'earth2': '#55402a',
    'wood': '#8a5a32', 'wood2': '#6a4224', 'wood3': '#a8743f', 'gold': '#d9b04a', 'gold2': '#9a7428',
    'iron': '#5a5f66', 'iron2': '#3c4046', 'steel': '#c4ccd4', 'cream': '#efe2bd', 'red': '#b0442c',
    'fire': '#f09a2a', 'fire2': '#f8d860', 'water': '#4c8fb5', 'cave': '#3a3128', 'cave2': '#2a231c',
    'cave3': '#4d4236', 'gem': '#3fbf6a', 'gem2': '#1f7a40', 'shell': '#f2e4d2', 'shell2': '#c9a88a',
    'clay': '#b5653e', 'clay2': '#8a4526', 'moss': '#6f8a3a',
}
P = PAL
W, H = 490, 484  # a View's picture; the inventory bar stands right of it
BAR_X = 490


# ---------------- shared scenery ----------------
def blocks(x0, y0, w, h, rows, bw, fill, line, grad=None):
    out = [rect(x0, y0, w, h, grad or fill)]
    bh = h / rows
    for r in range(rows):
        y = y0 + r * bh
        out.append(path(f'M{x0} {y:.1f} H{x0 + w}', stroke=line, sw=2))
        x = x0 + (0 if r % 2 else bw / 2)
        while x < x0 + w:
            out.append(path(f'M{x:.1f} {y:.1f} v{bh:.1f}', stroke=line, sw=2))
            x += bw
    return ''.join(out)


def leaves(cx, cy, r, n=7, c1=None, c2=None):
    c1, c2 = c1 or P['leaf'], c2 or P['leaf2']
    out = []
    for i in range(n):
        a = i * 2 * math.pi / n
        out.append(ell(round(cx + r * 0.6 * math.cos(a), 1), round(cy + r * 0.45 * math.sin(a), 1), r * 0.6, r * 0.4,
                       c1 if i % 2 else c2))
    out.append(ell(cx, cy, r * 0.5, r * 0.35, P['leaf3']))
    return ''.join(out)


def ground(y0, h, w=W, grad='gr'):
    out = [rect(0, y0, w, h, f'url(#{grad})')]
    for i in range(14):
        x = (i * 67) % w
        y = y0 + 12 + (i * 37) % max(20, h - 20)
        out.append(ell(x, y, 10 + (i % 3) * 4, 3 + i % 2, P['earth2'], op=0.7))
    return ''.join(out)


def gr_defs(y0, h, top=None, bottom=None):
    return lgrad('gr', 0, y0, 0, y0 + h, [(0, top or '#7a6040'), (1, bottom or P['earth2'])])


def cave_rock(w, h):
    """A rough cave wall: layered dark rock."""
    out = [rect(0, 0, w, h, 'url(#cw)')]
    for i in range(9):
        y = 20 + i * h / 9
        d = f'M0 {y:.0f} ' + ' '.join(f'Q{x + 30} {y - 14 + (x * 7 + i * 13) % 22:.0f} {x + 60} {y:.0f}' for x in range(0, w, 60))
        out.append(path(d, stroke=P['cave2'], sw=3))
    return ''.join(out)


def cw_defs(h):
    return lgrad('cw', 0, 0, 0, h, [(0, P['cave2']), (0.5, P['cave3']), (1, P['cave'])])


def backgrounds():
    # Hub img1: the temple's courtyard. Stone wall with the cave's boulder door in its middle,
    # the jungle at the sides, the earthen court in front.
    defs = (lgrad('sk', 0, 0, 0, 120, [(0, '#9cc4d2'), (1, '#cfe0c8')]) + gr_defs(250, 234)
            + lgrad('tw', 0, 40, 0, 250, [(0, P['stone3']), (1, P['stone'])]))
    body = rect(0, 0, W, 120, 'url(#sk)')
    for (x, y, r) in [(20, 40, 50), (90, 20, 44), (420, 30, 52), (470, 60, 40), (250, 10, 36), (330, 20, 30)]:
        body += leaves(x, y, r)
    body += blocks(0, 60, W, 190, 6, 70, P['stone'], P['stone2'], 'url(#tw)')
    body += rect(0, 52, W, 12, P['stone2'])
    body += ground(250, 234)
    # niches on the wall where the small targets stand
    for x in (18, 108, 318, 408):
        body += path(f'M{x} 170 V110 Q{x + 32} 84 {x + 64} 110 V170 Z', fill=P['stone2'], stroke=P['dark'], sw=2)
    # the rock around the cave mouth
    body += path('M170 250 L176 100 Q245 40 314 100 L320 250 Z', fill=P['cave3'], stroke=P['dark'], sw=3)
    # vines hanging from the top
    for x in (150, 340, 60, 450):
        body += path(f'M{x} 52 q8 40 -4 80 q-8 30 4 60', stroke=P['leaf2'], sw=4)
        body += ell(x + 4, 100, 7, 4, P['leaf3']) + ell(x - 3, 150, 7, 4, P['leaf'])
    art('g6_bg_hub1', W, H, body, defs)

    # Hub img2: inside the cave. Rock walls, a pool of light from a crack above, ledges.
    defs = cw_defs(H) + rgrad('lt', 245, 0, 300, [(0, '#d8c89a'), (1, P['cave'])]) + gr_defs(300, 184, '#4f4234', P['cave2'])
    body = cave_rock(W, H)
    body += ell(245, 120, 200, 150, 'url(#lt)', op=0.35)
    body += path('M200 0 L230 30 L250 0 Z', fill='#e8dcb0')
    body += ground(300, 184)
    for (x, y, w) in [(20, 130, 120), (350, 140, 120), (180, 200, 130)]:
        body += rect(x, y, w, 12, P['cave3'], P['dark'], 2, rx=4)
    for (x, h) in [(10, 60), (470, 80), (300, 40)]:
        body += poly([(x - 14, 0), (x + 14, 0), (x, h)], P['cave3'], P['dark'], 2)
    art('g6_bg_hub2', W, H, body, defs)

    # The gate: the temple's old front gate, under vines.
    defs = lgrad('tw', 0, 0, 0, 420, [(0, P['stone3']), (1, P['stone'])]) + gr_defs(420, 64)
    body = blocks(0, 0, W, 420, 10, 80, P['stone'], P['stone2'], 'url(#tw)')
    body += ground(420, 64)
    body += path('M95 420 V160 Q245 30 395 160 V420 Z', fill=P['dark'], stroke=P['stone3'], sw=12)
    art('g6_bg_gate', W, H, body, defs)

    # Close-up backgrounds: the courtyard's stone (stone wall, earth), the jungle (leaves,
    # earth), the cave (rock, cave floor).
    defs = lgrad('tw', 0, 0, 0, 300, [(0, P['stone3']), (1, P['stone'])]) + gr_defs(300, 184)
    body = blocks(0, 0, W, 300, 5, 98, P['stone'], P['stone2'], 'url(#tw)') + ground(300, 184)
    body += rect(0, 294, W, 10, P['stone2'])
    art('g6_bg_stone', W, H, body, defs)

    defs = lgrad('jg', 0, 0, 0, 300, [(0, '#a8c8a0'), (1, '#5d8048')]) + gr_defs(300, 184)
    body = rect(0, 0, W, 300, 'url(#jg)')
    for (x, y, r) in [(40, 60, 70), (150, 30, 60), (300, 50, 80), (440, 80, 70), (90, 200, 60), (400, 220, 70), (240, 160, 50)]:
        body += leaves(x, y, r, 8)
    body += ground(300, 184)
    art('g6_bg_jungle', W, H, body, defs)

    defs = cw_defs(320) + gr_defs(310, 174, '#4f4234', P['cave2'])
    body = cave_rock(W, 320) + ground(310, 174)
    art('g6_bg_cave', W, H, body, defs)

    # The inventory bar: three columns of ten slots and the two counters' places below them.
    body, defs = inventory_bar(110, H, ('#2e2418', '#3e3020'), P['gold2'], 30, 3, (4, 6), (36, 44), 34, '#1c160e')
    body += rect(4, 446, 102, 32, '#1c160e', P['gold2'], 1.5, rx=6) + path('M55 448 V476', stroke=P['gold2'], sw=1.5)
    # the two counters' emblems: a conch shell and a marble
    body += path('M8 470 Q10 452 22 452 Q28 460 20 470 Z', fill=P['shell'], stroke=P['shell2'], sw=1.5)
    body += circ(70, 462, 9, '#4a78c8', '#22406a', 1.5) + circ(67, 459, 3, '#a8c8f0')
    art('g6_invbar', 110, H, body, defs)

    # Title and end pictures (600 x 484).
    defs = lgrad('ts', 0, 0, 0, 484, [(0, '#2a4a3a'), (1, '#7a9a5a')])
    body = rect(0, 0, 600, 484, 'url(#ts)')
    for (x, y, r) in [(40, 80, 90), (560, 90, 90), (120, 20, 60), (480, 20, 60)]:
        body += leaves(x, y, r, 9)
    body += blocks(150, 150, 300, 260, 6, 60, P['stone'], P['stone2'])
    body += poly([(130, 150), (300, 70), (470, 150)], P['stone2'], P['dark'], 3)
    body += path('M250 410 V290 Q300 240 350 290 V410 Z', fill=P['dark'])
    body += rect(0, 400, 600, 84, P['earth2'])
    art('g6_title', 600, 484, body, defs)
    body, defs = end_rays(300, 260, 340, [(0, '#fff6c8'), (1, '#8ac070')], 420, '#fffae0')
    body += path('M200 440 V260 Q300 150 400 260 V440 Z', fill='#fffdf0', stroke=P['stone3'], sw=12)
    body += rect(0, 440, 600, 44, P['leaf'])
    art('g6_end', 600, 484, body, defs)


def controls():
    frame = lambda w: rect(2, 2, w - 4, 40, '#2e2418', P['gold'], 2.5, rx=8)
    art('g6_btn_close', 44, 44, frame(44) + path('M12 12 L32 32 M32 12 L12 32', stroke=P['cream'], sw=5))
    art('g6_btn_down', 48, 44, frame(48) + poly([(10, 14), (38, 14), (24, 34)], P['cream']))
    art('g6_gate_icon', 44, 44, frame(44) + path('M10 38 V20 Q22 4 34 20 V38 Z', fill=P['dark'], stroke=P['stone3'], sw=3)
        + path('M12 18 q6 8 0 18 M32 18 q-6 8 0 18', stroke=P['leaf3'], sw=2.5))
    art('g6_playbtn', 120, 56, rect(2, 2, 116, 52, P['wood2'], P['gold'], 3, rx=12) + poly([(46, 12), (46, 44), (78, 28)], P['cream']))


def eye_hollow():
    """The pale hollow high in the cave's wall where the green marble lies, like an eye."""
    return ell(30, 20, 26, 14, '#e8f0c8', op=0.5)


# ---------------- items: 34 x 34, icon and scene picture ----------------
MARBLE = {'mball1': ('#c84a3a', '#f0a090'), 'mball2': ('#4a78c8', '#a8c8f0'), 'mball3': ('#e0b030', '#f8e8a0'),
          'mball4': ('#5aa050', '#b8e8a8')}


def items():
    I = {}
    handle = lambda: path('M8 31 L24 9', stroke=P['wood2'], sw=5) + path('M8 31 L24 9', stroke=P['wood3'], sw=2.5)
    I['axee'] = handle() + path('M18 6 Q30 2 32 14 L24 16 L20 12 Z', fill=P['steel'], stroke=P['iron2'], sw=1.5)
    I['hamour'] = rect(5, 10, 24, 13, P['iron'], P['iron2'], 1.5, rx=2) + rect(14, 13, 6, 7, P['dark'], rx=1) + rect(5, 10, 5, 13, P['steel'], rx=1)
    I['knife'] = (path('M5 29 L20 14 L30 4 L27 15 L12 31 Z', fill=P['steel'], stroke=P['iron2'], sw=1.5)
                  + path('M5 29 L11 23 L14 26 L8 32 Z', fill=P['wood2'], stroke=P['dark'], sw=1.5))
    I['stick'] = path('M5 30 L29 5', stroke=P['wood2'], sw=6) + path('M5 30 L29 5', stroke=P['wood3'], sw=3) + path('M17 17 l6 2', stroke=P['leaf'], sw=2)
    I['hamm'] = (path('M8 31 L20 13', stroke=P['wood2'], sw=5) + path('M8 31 L20 13', stroke=P['wood3'], sw=2.5)
                 + path('M12 9 L26 18 L30 12 L16 3 Z', fill=P['iron'], stroke=P['iron2'], sw=1.5))
    ball = lambda c, hi: circ(17, 18, 12, c, P['dark'], 1.5) + circ(13, 14, 4, hi)
    I['iron1'] = ball(P['iron'], '#8a9098')
    I['ironball2'] = ball(P['iron2'], '#70767e') + path('M6 18 H28', stroke=P['gold2'], sw=2.5)
    shell = (path('M6 26 Q4 10 17 5 Q30 8 29 20 Q27 29 17 30 Z', fill=P['shell'], stroke=P['shell2'], sw=1.5)
             + path('M17 5 Q15 18 22 28 M11 9 Q11 20 15 29 M24 9 Q21 18 26 25', stroke=P['shell2'], sw=1.2))
    for n in range(1, 5):
        I[f'sangu{n}'] = shell
    petals = ''.join(ell(round(17 + 8 * math.cos(a), 1), round(14 + 8 * math.sin(a), 1), 5, 5, '#e06080', '#a03050', 1)
                     for a in [i * 2 * math.pi / 5 for i in range(5)])
    I['pootha'] = path('M17 18 V32', stroke=P['leaf2'], sw=2.5) + petals + circ(17, 14, 4, P['fire2'])
    I['steal'] = path('M6 30 L26 8 Q30 3 32 8', stroke=P['iron2'], sw=6) + path('M6 30 L26 8 Q30 3 32 8', stroke=P['steel'], sw=3)
    I['gold'] = circ(17, 17, 13, P['gold'], P['gold2'], 2) + circ(17, 17, 8, 'none', P['gold2'], 1.5) + path('M14 13 L20 21 M20 13 L14 21', stroke=P['gold2'], sw=1.5)
    I['woodsteal'] = (rect(4, 22, 16, 8, P['wood'], P['dark'], 1.2, rx=3)
                      + poly([(19, 23), (30, 21), (32, 25), (30, 29), (19, 28)], P['steel'], P['iron2'], 1.2))
    I['jugee'] = (path('M10 10 H22 Q30 18 27 28 Q17 34 7 28 Q4 18 10 10 Z', fill=P['clay'], stroke=P['clay2'], sw=1.5)
                  + rect(11, 5, 10, 6, P['clay2']) + path('M26 14 Q33 16 28 24', stroke=P['clay2'], sw=2.5)
                  + ell(16, 7, 5, 1.5, P['water']))
    I['headd'] = (ell(17, 17, 11, 13, P['stone3'], P['stone2'], 1.5) + circ(13, 14, 2, P['dark']) + circ(21, 14, 2, P['dark'])
                  + path('M13 23 Q17 26 21 23', stroke=P['dark'], sw=1.5) + rect(8, 3, 18, 6, P['gold'], P['gold2'], 1, rx=2))
    I['firre'] = (path('M13 33 L17 16 L21 33 Z', fill=P['wood'], stroke=P['dark'], sw=1.2)
                  + path('M17 2 Q8 10 12 17 Q17 20 22 17 Q26 10 17 2 Z', fill=P['fire'], stroke='#c05a1c', sw=1)
                  + path('M17 7 Q13 12 15 16 Q17 17 19 16 Q21 12 17 7 Z', fill=P['fire2']))
    for n, (c, hi) in MARBLE.items():
        I[n] = ball(c, hi)
    I['cupp'] = (path('M7 9 H27 L24 27 Q17 31 10 27 Z', fill=P['gold'], stroke=P['gold2'], sw=1.5)
                 + ell(17, 9, 10, 2.5, P['gold2']) + rect(14, 27, 6, 4, P['gold2']))
    pot = lambda c, c2: (path('M9 9 H25 Q33 20 26 29 Q17 33 8 29 Q1 20 9 9 Z', fill=c, stroke=c2, sw=1.5)
                         + ell(17, 9, 8, 2.5, P['dark']) + path('M5 19 H29', stroke=c2, sw=2))
    I['pott'] = pot(P['clay'], P['clay2'])
    I['pott1'] = pot(P['gold'], P['gold2'])
    I['key'] = (circ(10, 17, 7, 'none', P['gold'], 3.5) + rect(16, 15, 16, 4, P['gold'], P['gold2'], 1)
                + rect(25, 19, 3, 6, P['gold'], P['gold2'], 1) + rect(29, 19, 3, 5, P['gold'], P['gold2'], 1))
    I['gree'] = poly([(17, 3), (29, 13), (17, 31), (5, 13)], P['gem'], P['gem2'], 2) + poly([(17, 3), (22, 13), (17, 31), (12, 13)], '#7fe0a0')
    I['sward'] = (path('M6 30 L28 5', stroke=P['iron2'], sw=5) + path('M6 30 L28 5', stroke=P['steel'], sw=3)
                  + path('M6 22 L14 30', stroke=P['gold'], sw=4) + path('M4 32 L8 28', stroke=P['wood2'], sw=4))
    for k, v in I.items():
        art('g6_item_' + k, 34, 34, v)
    return list(I.keys())


# ---------------- targets ----------------
def digits_row(nums, w, h, fill, t, gap=6):
    out, x = [], 0
    for n in nums:
        out.append(seg_number(x, 0, w, h, n, fill, t))
        x += w + gap
    return ''.join(out)


def targets():
    # The cave's boulder door (hub img1): rock arch, dark inside; the boulder rolls aside.
    art('g6_cave_mouth', 150, 200, path('M0 200 V70 Q75 -20 150 70 V200 Z', fill=P['cave2'], stroke=P['dark'], sw=3)
        + ell(75, 150, 40, 30, '#3d3328'))
    art('g6_boulder', 140, 150, ell(70, 78, 68, 72, P['stone2'], P['dark'], 3) + ell(50, 55, 26, 20, P['stone'])
        + path('M30 100 Q60 90 80 120 M90 40 q14 10 10 30', stroke=P['dark'], sw=2))

    # side1 (img4): the rope-bound log on its block; the axe splits it, the code 2 4 5 inside.
    art('g6_block', 220, 60, rect(0, 10, 220, 50, P['wood2'], P['dark'], 3, rx=6) + ell(110, 12, 110, 12, P['wood3'], P['dark'], 2))
    art('g6_log', 200, 70, rect(0, 0, 200, 70, P['wood'], P['dark'], 3, rx=30) + ell(196, 35, 8, 33, P['wood3'], P['dark'], 2)
        + rect(60, 0, 10, 70, '#c9a86a') + rect(130, 0, 10, 70, '#c9a86a'))
    art('g6_log_half', 100, 70, rect(0, 0, 100, 70, P['wood3'], P['dark'], 3, rx=10)
        + path('M10 20 Q50 10 90 22 M10 50 Q50 40 90 52', stroke=P['wood'], sw=2))
    art('g6_code_aa', 150, 44, rect(0, 0, 150, 44, '#f4e6c4', P['dark'], 2, rx=6) + '<g transform="translate(12,6)">'
        + digits_row([2, 4, 5], 36, 32, P['red'], 5, 10) + '</g>')
    art('g6_axe_big', 120, 140, path('M20 140 L80 20', stroke=P['wood2'], sw=12) + path('M20 140 L80 20', stroke=P['wood3'], sw=6)
        + path('M60 10 Q110 -4 118 40 L88 44 L74 26 Z', fill=P['steel'], stroke=P['iron2'], sw=3))

    # Dial-lock chests (img5 wood, img9 stone, img16 iron): a dial window, a door that opens.
    for name, body, door in [('aa', P['wood2'], P['wood']), ('bb', P['stone2'], P['stone']), ('cc', P['iron2'], P['iron'])]:
        art(f'g6_lock_{name}', 300, 280, rect(0, 0, 300, 280, body, P['dark'], 4, rx=10) + rect(14, 14, 272, 72, P['dark'], rx=6)
            + rect(40, 110, 220, 160, '#15120e', P['dark'], 3))
        d = rect(0, 0, 220, 160, door, P['dark'], 3)
        for (x, y) in [(12, 12), (208, 12), (12, 148), (208, 148)]:
            d += circ(x, y, 5, P['gold'], P['dark'], 1)
        d += circ(180, 80, 14, P['gold'], P['gold2'], 2) + rect(176, 84, 8, 14, P['dark'])
        art(f'g6_lockdoor_{name}', 220, 160, d)
    art('g6_dial_face', 56, 64, rect(0, 0, 56, 64, P['cream'], P['gold2'], 3, rx=8) + rect(5, 5, 46, 54, '#1c1810', rx=5))
    for n in range(1, 13):
        art(f'g6_num{n}', 36, 40, seg_number(0, 0, 36, 40, n, P['fire2'], 5))

    # side3 and side6 (img6, img10): clay jars; the lid lifts off.
    art('g6_jar', 160, 170, path('M30 20 H130 Q170 90 130 160 Q80 176 30 160 Q-10 90 30 20 Z', fill=P['clay'], stroke=P['dark'], sw=3)
        + path('M14 80 Q80 100 146 80', stroke=P['clay2'], sw=6) + ell(80, 20, 50, 10, '#3a1d10', P['dark'], 2))
    art('g6_jar_lid', 120, 34, ell(60, 22, 58, 11, '#c8784c', P['dark'], 3) + rect(48, 2, 24, 16, '#c8784c', P['dark'], 2, rx=5))

    # side4 (img7): bamboo stalks; the knife cuts one, which falls as the stick.
    art('g6_bamboo', 200, 260, ''.join(rect(x, 0, 22, 260, P['leaf3'], P['leaf2'], 2, rx=6)
                                       + ''.join(path(f'M{x} {y} h22', stroke=P['leaf2'], sw=3) for y in (60, 130, 200))
                                       for x in (10, 60, 150)) + leaves(100, 20, 60))
    art('g6_bamboo_cut', 24, 200, rect(1, 0, 22, 200, P['leaf3'], P['leaf2'], 2, rx=6) + path('M1 70 h22 M1 140 h22', stroke=P['leaf2'], sw=3))
    art('g6_knife_big', 120, 40, path('M0 32 L60 14 L118 2 L108 22 L20 40 Z', fill=P['steel'], stroke=P['iron2'], sw=2)
        + path('M0 32 L22 26 L26 40 L4 40 Z', fill=P['wood2'], stroke=P['dark'], sw=2))

    # side5 (img8): the workbench; the stick goes into the hammer head.
    art('g6_bench', 320, 120, rect(0, 0, 320, 26, P['wood3'], P['dark'], 3, rx=4) + rect(20, 26, 22, 94, P['wood2'], P['dark'], 2)
        + rect(278, 26, 22, 94, P['wood2'], P['dark'], 2) + rect(40, 70, 240, 12, P['wood2'], P['dark'], 2))
    art('g6_head_big', 90, 50, rect(0, 0, 90, 50, P['iron'], P['iron2'], 3, rx=5) + rect(38, 12, 14, 26, P['dark'], rx=2) + rect(0, 0, 16, 50, P['steel'], rx=3))
    art('g6_stick_big', 200, 24, rect(0, 2, 200, 20, P['wood3'], P['wood2'], 3, rx=9))

    # side7 (img11): a flat stone slid aside.
    art('g6_flatstone', 200, 80, ell(100, 40, 98, 38, P['stone'], P['stone2'], 3) + ell(80, 30, 40, 14, P['stone3']))
    art('g6_hollow', 160, 50, ell(80, 25, 78, 23, P['earth2'], P['dark'], 2))

    # side8 (img12): a hollow stump; its moss lid lifts.
    art('g6_stump', 180, 150, rect(10, 20, 160, 130, P['wood'], P['dark'], 3, rx=10) + ell(90, 22, 80, 18, '#2a1c10', P['dark'], 2)
        + path('M30 50 V140 M70 40 V140 M120 44 V140 M150 50 V140', stroke=P['wood2'], sw=3))
    art('g6_moss', 180, 44, ell(90, 22, 90, 20, P['moss'], P['leaf2'], 3) + ell(70, 16, 30, 8, P['leaf3']))

    # side9 (img13): the giant clam; its upper shell opens.
    art('g6_clam_low', 220, 90, path('M0 10 Q110 130 220 10 Z', fill=P['shell2'], stroke=P['dark'], sw=3) + path('M40 20 L80 70 M110 20 V90 M180 20 L140 70', stroke=P['shell'], sw=3))
    # the clam's flesh, hidden between the closed shells and shown as the upper one lifts
    art('g6_clam_inside', 220, 60, ell(110, 28, 100, 28, '#d9a79a', P['dark'], 2) + ell(110, 24, 70, 14, '#b8807a'))
    art('g6_clam_top', 220, 90, path('M0 80 Q110 -40 220 80 Z', fill=P['shell'], stroke=P['dark'], sw=3) + path('M40 70 L80 20 M110 80 V0 M180 70 L140 20', stroke=P['shell2'], sw=3))

    # side10 (img14): the shell shrine: four niches, a door in the middle that rises.
    art('g6_shrine', 320, 300, rect(0, 0, 320, 300, P['stone'], P['stone2'], 4, rx=8) + poly([(-10, 10), (160, -40), (330, 10)], P['stone2'], P['dark'], 3)
        + rect(110, 120, 100, 150, '#15120e', P['dark'], 3)
        + ''.join(path(f'M{x} {y + 60} V{y + 14} Q{x + 30} {y - 6} {x + 60} {y + 14} V{y + 60} Z', fill=P['stone2'], stroke=P['dark'], sw=2)
                  for (x, y) in [(20, 40), (240, 40), (20, 180), (240, 180)]))
    art('g6_shrine_door', 100, 150, rect(0, 0, 100, 150, P['stone3'], P['dark'], 3) + path('M50 20 Q30 60 50 100 Q70 60 50 20', stroke=P['stone2'], sw=4))

    # side11 (img15): the offering vase; the flower goes in, the code 4 2 6 7 lights on it.
    art('g6_vase', 180, 200, path('M40 0 H140 L130 30 Q190 110 130 190 H50 Q-10 110 50 30 Z', fill=P['gem2'], stroke=P['dark'], sw=3)
        + path('M20 100 H160', stroke=P['gold'], sw=5))
    art('g6_code_bb', 176, 44, rect(0, 0, 176, 44, '#163a24', P['gold'], 2, rx=6) + '<g transform="translate(8,6)">'
        + digits_row([4, 2, 6, 7], 34, 32, P['fire2'], 5, 6) + '</g>')

    # side13 and side14 (img17, img18): pillars with a socket; the ball is hammered in and
    # two numbers of the iron chest's code light up (2 3 and 5 6).
    art('g6_pillar', 160, 320, rect(10, 20, 140, 300, P['stone'], P['stone2'], 3) + rect(0, 0, 160, 30, P['stone3'], P['dark'], 3, rx=4)
        + circ(80, 140, 30, P['dark'], P['stone2'], 4))
    art('g6_ball_big', 60, 60, circ(30, 30, 27, P['iron'], P['dark'], 3) + circ(21, 21, 9, '#8a9098'))
    art('g6_hammer_big', 150, 60, path('M10 40 H110', stroke=P['wood2'], sw=12) + path('M10 40 H110', stroke=P['wood3'], sw=6)
        + rect(100, 4, 46, 56, P['iron'], P['iron2'], 3, rx=5))
    for nm, nums in [('13', [2, 3]), ('14', [5, 6])]:
        art(f'g6_code_cc{nm}', 110, 60, rect(0, 0, 110, 60, '#2a241a', P['gold'], 2, rx=6) + '<g transform="translate(12,10)">'
            + digits_row(nums, 38, 40, P['fire2'], 6, 10) + '</g>')
    art('g6_glow', 200, 200, ell(100, 100, 100, 100, P['fire2'], op=0.3))

    # side16 (img20): the headless statue; frame 2 wears the head.
    art('g6_statue', 200, 320, rect(40, 220, 120, 100, P['stone2'], P['dark'], 3) + path('M60 220 L50 90 Q100 60 150 90 L140 220 Z', fill=P['stone'], stroke=P['dark'], sw=3)
        + path('M50 100 L10 170 L30 176 L60 130 M150 100 L190 160 L170 170 L140 130', fill=P['stone'], stroke=P['dark'], sw=3)
        + rect(85, 70, 30, 20, P['stone3'], P['dark'], 2))
    art('g6_statue_head', 80, 90, ell(40, 50, 34, 40, P['stone3'], P['dark'], 3) + circ(28, 44, 5, P['dark']) + circ(52, 44, 5, P['dark'])
        + path('M26 68 Q40 78 54 68', stroke=P['dark'], sw=3) + rect(10, 0, 60, 20, P['gold'], P['gold2'], 2, rx=4))

    # side17 and side18 (img22, img23): wooden chests; the lid opens.
    art('g6_chest', 220, 120, rect(0, 0, 220, 120, P['wood'], P['dark'], 3, rx=6) + rect(0, 40, 220, 12, P['gold2'])
        + rect(98, 30, 24, 30, P['gold'], P['gold2'], 2, rx=3) + rect(10, 10, 200, 100, 'none', P['wood2'], 2, rx=4))
    art('g6_chest_lid', 230, 50, path('M0 50 V20 Q115 -18 230 20 V50 Z', fill=P['wood3'], stroke=P['dark'], sw=3) + path('M0 36 H230', stroke=P['gold2'], sw=6))
    art('g6_chest_inside', 210, 24, rect(0, 0, 210, 24, '#2a1a0c', P['dark'], 2))
    # Thrown back on its hinge, a lid shows its underside: the front rim on top, the inner boards below.
    art('g6_chest_lid_open', 230, 44, path('M8 0 H222 L230 44 H0 Z', fill=P['wood2'], stroke=P['dark'], sw=3)
        + path('M10 12 H220', stroke=P['gold2'], sw=5) + path('M60 14 V44 M115 14 V44 M170 14 V44', stroke=P['earth2'], sw=2))
    # the stone tablet of img21 with the code 10 and 8 on two dials
    t = rect(0, 0, 300, 200, P['stone3'], P['stone2'], 5, rx=12) + rect(20, 20, 260, 160, 'none', P['stone2'], 3, rx=8)
    for i, n in enumerate([10, 8]):
        x = 50 + i * 120
        t += rect(x, 50, 80, 96, P['cream'], P['gold2'], 4, rx=10) + rect(x + 8, 58, 64, 80, '#1c1810', rx=6)
        t += f'<g transform="translate({x + 12},{68})">' + seg_number(0, 0, 56, 60, n, P['fire2'], 7) + '</g>'
    art('g6_tablet', 300, 200, t)
    # The same tablet seen across the courtyard: the figures are too far off to make out, so the
    # code is read only in its close-up, which arms the chest's dials.
    t = rect(0, 0, 300, 200, P['stone3'], P['stone2'], 5, rx=12) + rect(20, 20, 260, 160, 'none', P['stone2'], 3, rx=8)
    for i in range(2):
        x = 50 + i * 120
        t += rect(x, 50, 80, 96, P['cream'], P['gold2'], 4, rx=10) + rect(x + 8, 58, 64, 80, '#1c1810', rx=6)
        t += ell(x + 40, 98, 24, 30, P['fire2'], op=0.18)
    art('g6_tablet_far', 300, 200, t)

    # side19 (img24): the cracked rock; the chisel, then the hammer, split it on the head.
    art('g6_rock_l', 130, 160, path('M130 0 L10 10 Q-10 90 20 160 L130 160 L110 110 L125 60 Z', fill=P['stone2'], stroke=P['dark'], sw=3))
    art('g6_rock_r', 130, 160, path('M0 0 L120 10 Q140 90 110 160 L0 160 L20 110 L5 60 Z', fill=P['stone2'], stroke=P['dark'], sw=3))
    art('g6_chisel_big', 50, 120, rect(15, 0, 20, 60, P['wood'], P['dark'], 2, rx=5) + poly([(17, 60), (33, 60), (30, 118), (20, 118)], P['steel'], P['iron2'], 2))
    art('g6_dust', 200, 80, ''.join(circ(x, y, r, P['stone3']) for (x, y, r) in [(30, 40, 16), (80, 20, 20), (130, 45, 18), (170, 30, 12), (100, 60, 14)]))

    # side20 (img25): the flint brazier; the hammer strikes sparks and the torch catches fire.
    art('g6_brazier', 220, 180, path('M20 40 H200 L170 120 H50 Z', fill=P['iron'], stroke=P['dark'], sw=3) + rect(95, 120, 30, 50, P['iron2']) + rect(60, 166, 100, 14, P['iron2'], P['dark'], 2)
        + ''.join(ell(x, 40, 18, 10, P['stone'], P['dark'], 2) for x in (60, 110, 160)))
    art('g6_flame', 120, 140, path('M60 140 Q0 110 20 60 Q30 90 45 80 Q35 30 62 0 Q70 50 88 60 Q95 40 100 30 Q130 100 60 140 Z', fill=P['fire'], stroke='#c0601c', sw=2)
        + path('M60 136 Q30 115 42 85 Q52 100 60 95 Q58 70 70 55 Q80 90 92 95 Q95 120 60 136 Z', fill=P['fire2']))
    art('g6_sparks', 100, 60, ''.join(poly([(x, y - 6), (x + 2, y - 1), (x + 7, y), (x + 2, y + 1), (x, y + 6), (x - 2, y + 1), (x - 7, y), (x - 2, y - 1)], P['fire2'])
                                       for (x, y) in [(20, 30), (50, 12), (80, 34), (40, 50), (70, 52)]))

    # side21 (img27): an urn whose lid pops.
    art('g6_urn', 150, 190, path('M40 10 H110 Q160 80 120 180 H30 Q-10 80 40 10 Z', fill=P['clay2'], stroke=P['dark'], sw=3) + path('M12 80 H138', stroke=P['gold'], sw=4))
    art('g6_urn_lid', 90, 34, ell(45, 22, 44, 11, P['clay'], P['dark'], 3) + circ(45, 8, 8, P['clay'], P['dark'], 2))

    # side22 (img31): the marble board: four holes and a drawer below.
    art('g6_mboard', 320, 240, rect(0, 0, 320, 240, P['wood2'], P['dark'], 4, rx=10) + rect(20, 20, 280, 110, P['wood'], P['dark'], 2, rx=6)
        + ''.join(circ(60 + i * 67, 75, 24, '#1a1208', P['dark'], 2) for i in range(4)) + rect(40, 150, 240, 80, '#1a1208', P['dark'], 3))
    art('g6_drawer', 240, 80, rect(0, 0, 240, 80, P['wood3'], P['dark'], 3) + rect(100, 30, 40, 14, P['gold'], P['gold2'], 2, rx=4))
    for n, (c, hi) in MARBLE.items():
        art(f'g6_marble_{n}', 44, 44, circ(22, 22, 20, c, P['dark'], 2) + circ(15, 15, 7, hi))
    art('g6_hole_empty', 44, 44, circ(22, 22, 20, 'none', '#3a2a14', 1))

    # side23 (img33): the cauldron over its fire pit: water, fire, the cup, the gold.
    art('g6_pit', 260, 60, ''.join(ell(20 + i * 44, 40, 22, 16, P['stone'], P['stone2'], 2) for i in range(6)))
    art('g6_cauldron', 220, 150, path('M10 20 H210 Q220 120 110 150 Q0 120 10 20 Z', fill=P['iron2'], stroke=P['dark'], sw=3) + ell(110, 20, 100, 14, '#15120e', P['dark'], 3))
    art('g6_water_top', 190, 22, ell(95, 11, 94, 10, P['water']) + ell(70, 8, 30, 3, '#a8d0e8'))
    art('g6_molten', 190, 22, ell(95, 11, 94, 10, P['gold']) + ell(70, 8, 30, 3, P['fire2']))
    art('g6_jug_big', 110, 120, path('M30 20 H70 Q110 60 95 110 Q55 124 15 110 Q0 60 30 20 Z', fill=P['clay'], stroke=P['dark'], sw=3) + rect(32, 0, 36, 22, P['clay2'], P['dark'], 2))
    art('g6_pour', 30, 120, rect(8, 0, 14, 120, P['water'], op=0.8))
    art('g6_cup_big', 70, 70, path('M5 10 H65 L56 55 Q35 66 14 55 Z', fill=P['gold'], stroke=P['gold2'], sw=3) + ell(35, 10, 30, 7, P['gold2']))
    art('g6_coin_big', 50, 50, circ(25, 25, 22, P['gold'], P['gold2'], 3) + circ(25, 25, 13, 'none', P['gold2'], 2))
    art('g6_steam', 160, 80, ''.join(path(f'M{x} 80 q-14 -20 0 -40 q14 -20 0 -40', stroke='#e8e8e0', sw=6) for x in (40, 80, 120)))

    # side24 (img34): the balance; each pot on a pan, then the drawer in its base opens.
    art('g6_scale_base', 300, 300, rect(140, 40, 20, 200, P['gold2'], P['dark'], 2) + rect(60, 230, 180, 70, P['wood2'], P['dark'], 3, rx=6)
        + rect(90, 246, 120, 40, '#1a1208', P['dark'], 2) + circ(150, 40, 12, P['gold'], P['dark'], 2))
    art('g6_scale_beam', 260, 16, rect(0, 0, 260, 16, P['gold'], P['gold2'], 2, rx=6))
    art('g6_pan', 100, 80, path('M50 0 L5 60 M50 0 L95 60', stroke=P['gold2'], sw=2) + path('M0 60 H100 Q90 80 50 80 Q10 80 0 60 Z', fill=P['gold'], stroke=P['gold2'], sw=2))
    art('g6_pot_big', 80, 80, path('M20 10 H60 Q84 40 64 74 Q40 82 16 74 Q-4 40 20 10 Z', fill=P['clay'], stroke=P['dark'], sw=3) + ell(40, 10, 20, 5, P['dark']))
    art('g6_pot1_big', 80, 80, path('M20 10 H60 Q84 40 64 74 Q40 82 16 74 Q-4 40 20 10 Z', fill=P['gold'], stroke=P['gold2'], sw=3) + ell(40, 10, 20, 5, P['dark']))
    art('g6_scale_drawer', 120, 40, rect(0, 0, 120, 40, P['wood3'], P['dark'], 2) + rect(50, 14, 20, 10, P['gold'], P['gold2'], 1.5, rx=3))

    # side25 (img35): the locked treasure box.
    art('g6_tbox', 220, 130, rect(0, 0, 220, 130, P['iron2'], P['dark'], 3, rx=6) + rect(0, 0, 220, 20, P['gold2'])
        + rect(95, 40, 30, 40, P['gold'], P['gold2'], 2, rx=4) + circ(110, 55, 5, P['dark']) + rect(108, 56, 4, 14, P['dark']))
    art('g6_tbox_lid', 230, 50, path('M0 50 V20 Q115 -16 230 20 V50 Z', fill=P['iron'], stroke=P['dark'], sw=3) + path('M0 38 H230', stroke=P['gold'], sw=5))
    art('g6_tbox_lid_open', 230, 44, path('M8 0 H222 L230 44 H0 Z', fill=P['iron2'], stroke=P['dark'], sw=3)
        + path('M10 12 H220', stroke=P['gold'], sw=5))

    # greehit (img28): the idol; the gem in its brow (greedam) and its mouth opening on the sword.
    art('g6_idol', 300, 340, rect(0, 40, 300, 300, P['stone'], P['stone2'], 4, rx=20) + poly([(0, 60), (150, 0), (300, 60)], P['stone2'], P['dark'], 3)
        + circ(90, 140, 28, P['dark'], P['stone2'], 4) + circ(210, 140, 28, P['dark'], P['stone2'], 4)
        + poly([(150, 60), (170, 90), (150, 120), (130, 90)], '#1c1810', P['stone2'], 3)
        + rect(70, 200, 160, 110, '#15120e', P['dark'], 3))
    art('g6_idol_jaw', 160, 110, rect(0, 0, 160, 110, P['stone3'], P['dark'], 3) + ''.join(rect(10 + i * 30, 0, 20, 24, P['cream'], P['dark'], 1.5) for i in range(5)))
    art('g6_gem_glow', 120, 120, ell(60, 60, 60, 60, P['gem'], op=0.35) + poly([(60, 30), (80, 60), (60, 90), (40, 60)], P['gem'], P['gem2'], 3)
        + poly([(60, 30), (68, 60), (60, 90), (52, 60)], '#9ff0c0'))
    # the green marble in its hollow; the hollow is the cave's own, so it stays when the marble is taken
    art('g6_eyy', 60, 40, circ(30, 20, 9, '#5aa050') + circ(27, 17, 3, '#e8ffe0'))
    art('g6_eye_hollow', 60, 40, eye_hollow())

    # gate1: the sword cuts the vines; the gate opens on the daylight.
    art('g6_vines', 300, 260, ''.join(path(f'M{x} 0 q{20 - (x % 40)} 60 0 130 q-20 60 0 130', stroke=P['leaf2'], sw=8) for x in range(20, 300, 40))
        + ''.join(ell(x + 6, y, 10, 6, P['leaf3']) for x in range(20, 300, 40) for y in (50, 120, 200)))
    leaf = rect(0, 0, 150, 260, P['wood2'], P['dark'], 3) + ''.join(rect(0, y, 150, 14, P['iron2']) for y in (40, 130, 220))
    art('g6_gate_leaf', 150, 260, leaf)
    art('g6_daylight', 300, 260, rect(0, 0, 300, 260, '#fff2b0') + ell(150, 260, 150, 70, '#8ec06a'))
    art('g6_sword_big', 200, 40, path('M0 20 H150', stroke=P['iron2'], sw=10) + path('M0 20 H150', stroke=P['steel'], sw=6)
        + rect(150, 2, 10, 36, P['gold']) + rect(160, 14, 40, 12, P['wood2'], rx=4))

    # Hub furniture: small pictures the hubs draw behind their hotspots.
    art('g6_stump_small', 70, 50, rect(5, 10, 60, 40, P['wood'], P['dark'], 2, rx=5) + ell(35, 12, 30, 9, P['wood3'], P['dark'], 2))
    art('g6_shelf_stone', 90, 20, rect(0, 0, 90, 14, P['stone3'], P['dark'], 2, rx=3))
