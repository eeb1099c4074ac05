# The pictures of Game10's targets: their bodies and the parts their frames move.
import math

from art import PAL as P
from svgkit import *


def feather_outline():
    return path('M5 31 Q9 14 26 4 Q31 12 24 22 Q16 30 5 31 Z', fill='#000000', stroke=P['cream'], sw=1.5, op=0.25)


def targets():
    # side1: a wicker basket on the shelf; its lid tips back over the frames.
    body = path('M0 20 H120 L108 80 H12 Z', fill='#c89a50', stroke=P['dark'], sw=3)
    for y in (34, 48, 62):
        body += path(f'M4 {y} H116', stroke='#8a6430', sw=2)
    for x in range(14, 110, 16):
        body += path(f'M{x} 22 L{x + 3} 78', stroke='#8a6430', sw=1.5)
    art('g10_basket', 120, 82, body)
    art('g10_basket_inside', 116, 16, ell(58, 8, 58, 8, '#4a3018'))
    art('g10_basket_lid', 128, 22, ell(64, 11, 63, 10, '#d8aa60', P['dark'], 3) + rect(52, 0, 24, 8, '#8a6430', P['dark'], 2, rx=3))
    # thrown back against the wall behind the rim, the lid shows its whole round underside
    art('g10_basket_lid_open', 128, 66, ell(64, 33, 63, 32, '#c0904a', P['dark'], 3) + ell(64, 33, 48, 23, 'none', '#8a6430', 2)
        + ell(64, 33, 30, 14, 'none', '#8a6430', 2) + path('M64 2 V64 M2 33 H126', stroke='#8a6430', sw=1.5))

    # side2: a chest of drawers; the middle drawer slides out.
    body = rect(0, 0, 110, 140, P['wood2'], P['dark'], 3, rx=3)
    for y in (10, 96):
        body += rect(8, y, 94, 34, P['wood'], P['dark'], 2) + circ(55, y + 17, 3.5, P['gold'], P['gold2'], 1)
    body += rect(8, 53, 94, 34, '#2a1a0e', P['dark'], 2)
    art('g10_drawers', 110, 140, body)
    art('g10_drawer', 94, 34, rect(0, 0, 94, 34, P['wood3'], P['dark'], 2) + circ(47, 17, 3.5, P['gold'], P['gold2'], 1))

    # side3: the wing board, a bird cut in wood with six feather slots; its finale lifts a
    # golden bird that wears the six feathers over the safe's code.
    body = ell(140, 80, 120, 62, P['wood'], P['dark'], 3) + circ(248, 40, 28, P['wood'], P['dark'], 3)
    body += poly([(272, 36), (296, 44), (272, 50)], P['gold'], P['dark'], 2) + circ(254, 34, 4, P['dark'])
    body += path('M20 80 L0 60 L6 100 Z', fill=P['wood2'], stroke=P['dark'], sw=2)
    for i in range(6):
        x, y = slot_xy(i)
        body += ('<g transform="translate(%d %d) scale(1.2)">' % (x, y)) + feather_outline() + '</g>'
    art('g10_wingboard', 300, 150, body)
    art('g10_glow', 320, 200, ell(160, 100, 160, 100, P['fire2'], op=0.35) + ell(160, 100, 110, 70, '#fff0b0', op=0.45))
    body = ell(120, 60, 90, 44, '#e8c050', P['gold2'], 3) + circ(206, 30, 20, '#e8c050', P['gold2'], 3)
    body += poly([(224, 26), (242, 32), (224, 38)], P['red']) + circ(210, 26, 3, P['dark'])
    body += rect(10, 112, 220, 40, P['cream'], P['gold2'], 2, rx=6)
    for i, d in enumerate([6, 5, 2, 7, 4, 3]):
        body += seg_number(22 + i * 35, 118, 24, 28, d, P['red'], 3.4)
    art('g10_goldbird', 250, 156, body)
    art('g10_mark_empty', 40, 40, '<g transform="scale(1.2)">' + feather_outline() + '</g>')

    # side5: the hen coop; the stick pokes the straw and the hen jumps out.
    body = rect(0, 20, 150, 90, P['wood2'], P['dark'], 3) + poly([(-10, 24), (75, -14), (160, 24)], P['red'], P['dark'], 3)
    body += path('M40 110 V60 Q75 30 110 60 V110 Z', fill='#1e140a', stroke=P['dark'], sw=2)
    body += path('M0 50 H150 M0 80 H150', stroke=P['wood'], sw=2)
    art('g10_coop', 160, 112, body)
    art('g10_straw', 90, 30, path('M2 28 Q20 6 30 22 Q45 0 58 22 Q70 4 88 28 Z', fill='#e0c060', stroke='#a08030', sw=1.5))
    art('g10_stick_big', 140, 16, rect(0, 4, 140, 8, P['wood3'], P['dark'], 1.5, rx=4))
    art('g10_hen_big', 70, 60, ell(32, 36, 26, 19, P['hen'], P['dark'], 2) + circ(54, 18, 12, P['hen'], P['dark'], 2)
        + path('M48 6 q4 -7 8 0 q4 -6 6 2', fill=P['red'], stroke=P['red'], sw=2) + poly([(64, 16), (70, 20), (64, 23)], P['gold'])
        + circ(57, 16, 2, P['dark']) + path('M14 30 Q28 18 40 32', stroke='#8a3c14', sw=3) + path('M26 54 v6 M38 54 v6', stroke=P['gold2'], sw=3))

    # side6: the door into the hall: a rope across it, a brazier burning before it and a fox
    # that guards it. Knife, water and chicken clear the way; the door opens on 70.
    fr = rect(0, 0, 120, 222, P['beam'], P['dark'], 3) + rect(10, 10, 100, 212, P['hall'])
    for y in range(20, 222, 30):
        fr += path(f'M10 {y} H110', stroke=P['hall2'], sw=2)
    fr += path('M40 40 h40 v70 l-20 -12 l-20 12 Z', fill=P['red'], stroke=P['dark'], sw=2) + circ(60, 66, 8, P['gold']) + rect(10, 200, 100, 22, '#3e3830')
    art('g10_door_frame', 120, 222, fr)
    leaf = rect(0, 0, 100, 212, P['wood2'], P['dark'], 3)
    for x in (25, 50, 75):
        leaf += path(f'M{x} 0 V212', stroke=P['beam'], sw=2)
    leaf += rect(0, 40, 100, 10, P['beam']) + rect(0, 160, 100, 10, P['beam'])
    leaf += circ(84, 110, 6, P['gold'], P['gold2'], 1.5)
    art('g10_door_leaf', 100, 212, leaf)
    art('g10_rope_x', 110, 120, path('M4 4 L106 116 M106 4 L4 116', stroke='#7a6040', sw=9) + path('M4 4 L106 116 M106 4 L4 116', stroke='#d0b070', sw=5)
        + circ(55, 60, 9, '#b09050', '#7a6040', 2))
    art('g10_brazier', 60, 50, path('M4 10 H56 L46 34 H14 Z', fill=P['iron'], stroke=P['dark'], sw=2) + path('M20 34 L12 50 M40 34 L48 50', stroke=P['iron2'], sw=4))
    art('g10_flames', 60, 60, path('M8 60 Q0 30 18 20 Q16 36 28 30 Q22 10 34 0 Q40 24 46 18 Q60 34 52 60 Z', fill=P['fire'], stroke='#c05010', sw=1.5)
        + path('M18 60 Q16 44 26 40 Q30 50 34 42 Q44 50 42 60 Z', fill=P['fire2']))
    art('g10_splash', 70, 50, ell(35, 30, 34, 18, P['water'], op=0.6) + ell(26, 24, 10, 5, '#ffffff', op=0.6)
        + path('M10 20 q4 -14 8 -6 M56 18 q4 -12 8 -4', stroke=P['water'], sw=3))
    art('g10_fox', 80, 60, ell(40, 38, 26, 16, '#d86a28', P['dark'], 2) + circ(64, 24, 13, '#d86a28', P['dark'], 2)
        + poly([(56, 14), (58, 0), (66, 12)], '#d86a28', P['dark'], 1.5) + poly([(66, 12), (72, 0), (74, 16)], '#d86a28', P['dark'], 1.5)
        + poly([(74, 26), (80, 30), (72, 32)], P['dark']) + circ(66, 22, 2, P['dark'])
        + path('M16 36 Q-2 30 4 12', stroke='#d86a28', sw=10) + path('M4 14 l-2 -4', stroke=P['cream'], sw=6)
        + path('M28 52 v8 M50 52 v8', stroke=P['dark'], sw=4))

    # side7: the kitchen cupboard under its six dials; its door opens on the pot.
    art('g10_cupboard', 130, 110, rect(0, 0, 130, 110, P['wood2'], P['dark'], 3, rx=3) + rect(8, 8, 114, 94, '#24160c'))
    art('g10_cup_door', 114, 94, rect(0, 0, 114, 94, P['wood'], P['dark'], 2.5) + rect(10, 10, 94, 74, 'none', P['wood2'], 3)
        + circ(100, 47, 5, P['gold'], P['gold2'], 1.5))
    art('g10_dial_panel6', 270, 56, rect(0, 0, 270, 56, P['wood2'], P['dark'], 3, rx=8))
    art('g10_dial_panel7', 340, 60, rect(0, 0, 340, 60, P['stone2'], P['dark'], 3, rx=6))

    # side8: the hall's hearth with its pot hook; pot and coins melt into a pot of gold.
    body = rect(0, 40, 170, 130, P['stone'], P['stone2'], 3) + rect(20, 70, 130, 100, '#1a120c', P['stone2'], 2)
    body += rect(-6, 30, 182, 16, P['stone3'], P['stone2'], 2) + path('M85 70 V104', stroke=P['iron2'], sw=3) + path('M85 104 q-6 6 0 10', stroke=P['iron2'], sw=3)
    art('g10_hearth', 170, 170, body)
    art('g10_fire_small', 80, 40, path('M4 40 Q0 20 14 14 Q14 26 24 22 Q22 6 34 0 Q40 18 46 12 Q56 24 52 14 Q72 24 76 40 Z', fill=P['fire'], stroke='#c05010', sw=1.2))
    art('g10_pot_big', 70, 56, path('M4 16 H66 L60 46 Q35 58 10 46 Z', fill=P['iron'], stroke=P['dark'], sw=2.5)
        + ell(35, 16, 31, 7, P['iron2'], P['dark'], 2) + path('M8 16 Q35 -14 62 16', stroke=P['dark'], sw=2.5))
    art('g10_gold_melt', 60, 14, ell(30, 7, 29, 6, '#ffc030', P['gold2'], 1) + ell(24, 6, 10, 2, '#fff0a0'))
    art('g10_coins_fall', 40, 40, coin_small(10, 10) + coin_small(28, 16) + coin_small(16, 30))

    # side9: the rusty sword on the table; the pot of gold gilds it.
    art('g10_sword_rusty', 220, 40, poly([(40, 14), (140, 12), (150, 20), (135, 28), (40, 26)], '#9a7a5a', '#5a4a3a', 2)
        + poly([(150, 20), (176, 14), (190, 20), (174, 27)], '#8a6a4a', '#5a4a3a', 2)
        + rect(28, 2, 12, 36, '#6a5a4a', P['dark'], 2) + rect(0, 15, 28, 10, P['wood2'], P['dark'], 2))
    art('g10_sword_gold', 220, 40, poly([(40, 14), (200, 16), (214, 20), (200, 25), (40, 26)], '#e8c050', P['gold2'], 2)
        + rect(28, 2, 12, 36, P['gold'], P['dark'], 2) + rect(0, 15, 28, 10, P['wood2'], P['dark'], 2))
    art('g10_pour_pot', 90, 70, path('M10 20 H80 L72 58 Q45 70 18 58 Z', fill=P['iron'], stroke=P['dark'], sw=2.5)
        + ell(45, 20, 35, 7, '#ffc030', P['gold2'], 2))
    art('g10_gold_stream', 20, 90, path('M10 0 Q4 40 10 90', stroke='#ffc030', sw=7))

    # side10: the grindstone of the hall; the gilded sword is ground to a shining edge.
    art('g10_grind_base', 160, 150, rect(20, 110, 120, 40, P['wood2'], P['dark'], 3) + path('M40 110 L60 60 M120 110 L100 60', stroke=P['wood2'], sw=8)
        + rect(60, 56, 40, 8, P['iron2']))
    wheel = circ(50, 50, 48, P['stone3'], P['stone2'], 3) + circ(50, 50, 8, P['iron2'])
    for i in range(6):
        a = i * math.pi / 3
        wheel += path(f'M{50 + 12 * math.cos(a):.1f} {50 + 12 * math.sin(a):.1f} L{50 + 44 * math.cos(a):.1f} {50 + 44 * math.sin(a):.1f}', stroke=P['stone2'], sw=2)
    art('g10_grind_wheel', 100, 100, wheel)
    art('g10_sparks', 60, 40, path('M0 30 l20 -10 M6 38 l24 -4 M10 20 l18 -14 M30 30 l24 -20', stroke=P['fire2'], sw=3))
    art('g10_sword_gold_small', 120, 24, poly([(20, 8), (104, 9), (118, 12), (104, 15), (20, 16)], '#e8c050', P['gold2'], 1.5)
        + rect(12, 0, 8, 24, P['gold'], P['dark'], 1.5) + rect(0, 8, 12, 8, P['wood2'], P['dark'], 1.5))

    # The safe of img11 with six dials; its door opens on the knife.
    art('g10_safe', 300, 260, rect(0, 0, 300, 260, P['iron'], P['dark'], 4, rx=10) + rect(14, 10, 272, 52, '#c8a048', P['gold2'], 2, rx=8)
        + rect(16, 72, 268, 174, '#1c1c20', P['dark'], 2, rx=6))
    art('g10_safe_door', 268, 174, rect(0, 0, 268, 174, '#6a6e76', P['dark'], 3, rx=6)
        + circ(134, 87, 30, P['iron2'], P['dark'], 3) + path('M134 62 V112 M109 87 H159', stroke=P['steel2'], sw=5)
        + rect(240, 60, 14, 54, P['iron2'], P['dark'], 2, rx=4))

    # The gate: chained shut; the shining sword cuts the chain and the leaves swing open.
    leaf = rect(0, 0, 150, 240, P['wood2'], P['dark'], 3)
    for x in (30, 60, 90, 120):
        leaf += path(f'M{x} 0 V240', stroke=P['beam'], sw=2)
    leaf += rect(0, 30, 150, 12, P['iron2']) + rect(0, 190, 150, 12, P['iron2'])
    art('g10_gate_leaf', 150, 240, leaf)
    chain = ''
    for i in range(7):
        chain += ell(10 + i * 22, 10, 12, 7, 'none', P['steel2'], 4)
    art('g10_chain', 160, 20, chain + rect(66, 2, 28, 26, P['iron2'], P['dark'], 2, rx=4))
    art('g10_sword_big', 200, 40, poly([(40, 14), (180, 16), (198, 20), (180, 25), (40, 26)], '#eef4fa', P['steel2'], 2)
        + rect(28, 2, 12, 36, P['gold'], P['dark'], 2) + rect(0, 15, 28, 10, P['wood2'], P['dark'], 2))

    # Places of the five coins and the tray that shows them.
    art('g10_glint', 24, 24, path('M12 0 L14 10 L24 12 L14 14 L12 24 L10 14 L0 12 L10 10 Z', fill='#fff6c0') + circ(12, 12, 3, P['gold']))
    art('g10_tray', 230, 56, rect(0, 0, 230, 56, P['wood2'], P['dark'], 3, rx=10)
        + ''.join(circ(27 + i * 44, 28, 18, '#24160c', P['gold2'], 2) for i in range(5)))
    art('g10_boot', 120, 120, path('M20 0 H70 V80 Q120 84 118 110 V120 H10 V90 Z', fill='#5a3a22', stroke=P['dark'], sw=3)
        + ell(45, 4, 25, 6, '#24160c'))
    art('g10_helmet', 140, 110, path('M10 110 V50 Q70 -20 130 50 V110 Z', fill=P['steel2'], stroke=P['dark'], sw=3)
        + rect(40, 54, 60, 10, '#1a1a1a') + path('M70 6 V110', stroke=P['steel'], sw=3))
    art('g10_vase', 100, 150, path('M30 0 H70 V20 Q100 50 90 110 Q80 150 50 150 Q20 150 10 110 Q0 50 30 20 Z', fill='#3a6a9a', stroke=P['dark'], sw=3)
        + path('M14 70 H86', stroke=P['cream'], sw=4) + ell(50, 3, 20, 4, '#14202c'))
    art('g10_crack', 120, 80, path('M0 40 L30 30 L50 46 L80 28 L120 40 L90 52 L60 44 L30 56 Z', fill='#14100c', stroke=P['hall2'], sw=2))
    art('g10_shield', 120, 140, path('M0 0 H120 V60 Q120 120 60 140 Q0 120 0 60 Z', fill='#3a5a8a', stroke=P['gold2'], sw=4)
        + path('M60 0 V140 M0 50 H120', stroke=P['gold'], sw=6))
    # the hall's bench, that the helmet and the sword's rack stand on, seen close
    art('g10_bench_big', 520, 30, rect(-4, 0, 528, 30, P['wood2'], P['dark'], 3) + path('M0 8 H520', stroke=P['wood'], sw=2))
    art('g10_rack', 130, 40, rect(0, 30, 130, 10, P['wood2'], P['dark'], 2) + path('M20 30 V10 M110 30 V10', stroke=P['wood2'], sw=6))
    art('g10_scroll', 180, 70, rect(10, 6, 160, 58, P['paper'], P['ink'], 2) + rect(0, 0, 14, 70, P['wood3'], P['dark'], 2, rx=6)
        + rect(166, 0, 14, 70, P['wood3'], P['dark'], 2, rx=6)
        + ''.join(seg_number(22 + i * 24, 20, 16, 30, d, P['red'], 3) for i, d in enumerate([7, 9, 8, 3, 2, 4])))
    pips = ''
    for i in range(7):
        for p in range(i + 1):
            pips += circ(14 + i * 46 + (p % 4) * 6, 8 + (p // 4) * 7, 2.4, P['cream'])
    art('g10_pips', 330, 24, pips)


def slot_xy(i):
    return [(60, 40), (100, 30), (140, 26), (60, 86), (100, 80), (140, 76)][i]


def coin_small(cx, cy):
    return circ(cx, cy, 8, P['gold'], P['gold2'], 1.5) + circ(cx, cy, 5, 'none', P['gold2'], 1)
