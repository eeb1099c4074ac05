# The pictures of Game8's targets: furniture that opens, the crank, the worm box, the jar,
# the memory cards, the locks and the yard gate. Each is drawn at its close-up size.
from art import PAL as P, PIECE_COLS
from svgkit import *


def box_furniture():
    # side1: a wicker basket with a lid
    body = path('M6 30 L18 96 H122 L134 30 Z', fill=P['straw2'], stroke=P['dark'], sw=2)
    for i in range(1, 6):
        body += path(f'M{10 + i * 3} {30 + i * 11} H{130 - i * 3}', stroke=P['straw'], sw=3)
    art('g8_basket', 140, 100, body)
    art('g8_basket_in', 140, 40, ell(70, 34, 62, 8, P['beam2']))
    art('g8_basket_lid', 150, 24, ell(75, 14, 72, 9, P['straw'], P['dark'], 2) + rect(66, 0, 18, 8, P['straw2'], P['dark'], 1.5, rx=3))
    # side2: a hollow log, a bark plate over its hole
    art('g8_log', 230, 120, rect(10, 10, 210, 100, P['wood2'], P['dark'], 3, rx=40) +
        ell(200, 60, 24, 48, P['wood3'], P['dark'], 2) + ell(200, 60, 12, 28, 'none', P['wood2'], 2) +
        path('M30 30 H150 M40 80 H160 M60 55 H120', stroke=P['beam2'], sw=2) + ell(90, 60, 34, 26, P['beam2']))
    art('g8_bark', 80, 60, ell(40, 30, 38, 28, P['wood'], P['dark'], 2) + path('M14 20 L66 22 M10 34 L70 38 M18 46 L60 48', stroke=P['wood2'], sw=2))
    # side3: the winch and its crank arm (the arm's pivot at its symbol's origin)
    art('g8_winch', 180, 170, rect(20, 40, 14, 130, P['wood2'], P['dark'], 2) + rect(146, 40, 14, 130, P['wood2'], P['dark'], 2) +
        rect(30, 62, 120, 36, P['wood3'], P['dark'], 2, rx=12) + path('M50 62 V98 M90 62 V98 M130 62 V98', stroke=P['wood2'], sw=2) +
        circ(153, 80, 12, P['iron'], P['dark'], 2) + path('M90 98 V160', stroke=P['straw2'], sw=3) + rect(78, 150, 24, 18, P['wood2'], P['dark'], 1.5))
    art('g8_crank_arm', 70, 20, rect(2, 4, 56, 12, P['iron'], P['dark'], 1.5, rx=5) + circ(10, 10, 7, P['iron2']) +
        rect(50, 0, 18, 20, P['wood3'], P['dark'], 1.5, rx=5))
    art('g8_bb_code', 110, 40, ''.join(
        seg_number(6 + i * 26, 6, 18, 28, v, P['beam2'], 3.5) for i, v in enumerate([3, 6, 5, 4])))
    # side5: a well; the rope brings its bucket up
    art('g8_well_back', 170, 200, rect(20, 0, 12, 130, P['wood2'], P['dark'], 2) + rect(138, 0, 12, 130, P['wood2'], P['dark'], 2) +
        poly([(0, 30), (85, 0), (170, 30)], P['red2'], P['dark'], 2) + path('M20 24 L85 4 L150 24', stroke=P['red'], sw=3) + rect(20, 20, 130, 8, P['wood2']) + ell(85, 130, 70, 16, P['dark']))
    art('g8_well_front', 170, 80, path('M15 10 V60 Q85 90 155 60 V10 Q85 36 15 10 Z', fill='#9a948a', stroke=P['dark'], sw=2) +
        path('M15 30 Q85 56 155 30 M50 22 V70 M85 26 V78 M120 22 V70', stroke='#6a655c', sw=2))
    art('g8_bucket', 50, 46, path('M4 8 L10 44 H40 L46 8 Z', fill=P['wood3'], stroke=P['dark'], sw=2) +
        path('M6 20 H44 M8 34 H42', stroke=P['iron'], sw=3) + path('M4 8 Q25 -10 46 8', stroke=P['iron'], sw=2))
    art('g8_well_rope', 6, 140, rect(1, 0, 4, 140, P['straw2']))

    # cupboards, chests, drawers, doors: a body and a moving part each
    def cupboard(n, w, h, col, col2, knob=P['gold']):
        art(f'g8_{n}_body', w, h, rect(0, 0, w, h, col2, P['dark'], 3, rx=4) + rect(8, 8, w - 16, h - 16, P['beam2']) +
            path(f'M8 {h * 0.55:.0f} H{w - 8}', stroke=col2, sw=5))
        art(f'g8_{n}_door', w - 12, h - 12, rect(0, 0, w - 12, h - 12, col, P['dark'], 2, rx=3) +
            rect(10, 10, w - 32, h - 32, 'none', col2, 3, rx=3) + circ(w - 24, (h - 12) / 2, 5, knob, P['dark'], 1))
    cupboard('cup6', 140, 170, P['wood3'], P['wood2'])
    cupboard('cup8', 130, 150, P['blue'], P['blue2'])
    cupboard('kennel', 150, 120, P['red'], P['red2'])
    cupboard('safe', 150, 150, P['iron'], P['iron2'], P['steel'])
    cupboard('ff', 120, 200, P['green'], P['green2'])

    def chest(n, w, h, col, col2):
        art(f'g8_{n}_body', w, h, rect(0, 20, w, h - 20, col, P['dark'], 3, rx=4) + rect(6, 10, w - 12, 22, P['beam2']) +
            path(f'M0 {h * 0.6:.0f} H{w}', stroke=col2, sw=6) + rect(w / 2 - 10, 34, 20, 18, P['gold'], P['dark'], 1.5, rx=2))
        art(f'g8_{n}_lid', w + 8, 30, path(f'M0 30 V12 Q{(w + 8) / 2} -6 {w + 8} 12 V30 Z', fill=col, stroke=P['dark'], sw=3) +
            path(f'M{(w + 8) / 2} 0 V30', stroke=col2, sw=6))
        # the lid raised on its hinge at the back: its inside seen from the front, standing on the rim
        art(f'g8_{n}_lid_open', w + 8, 36, path(f'M4 36 L0 6 Q{(w + 8) / 2} -4 {w + 8} 6 L{w + 4} 36 Z', fill=col2, stroke=P['dark'], sw=3) +
            path(f'M14 30 L12 10 Q{(w + 8) / 2} 3 {w - 4} 10 L{w - 6} 30 Z', fill='none', stroke=col, sw=3))
    chest('chest9', 170, 110, P['wood'], P['wood2'])
    chest('chest15', 170, 110, P['red'], P['red2'])
    art('g8_padlock', 40, 50, path('M10 22 V12 Q20 -2 30 12 V22', stroke=P['iron'], sw=5) + rect(4, 20, 32, 28, P['gold'], P['dark'], 2, rx=4) +
        circ(20, 32, 4, P['dark']) + rect(18, 32, 4, 10, P['dark']))
    # side7: a crate nailed shut; the stick prises its board off
    art('g8_crate7', 190, 110, rect(0, 10, 190, 100, P['wood3'], P['dark'], 3) + rect(0, 10, 190, 12, P['beam2']) +
        path('M0 60 H190 M60 10 V110 M130 10 V110', stroke=P['wood2'], sw=4))
    art('g8_crate7_board', 200, 26, rect(0, 0, 200, 26, P['wood'], P['dark'], 2) + circ(12, 13, 3, P['iron']) + circ(188, 13, 3, P['iron']))
    # side10: a dresser with its drawer
    # the drawer's place in the body is a dark opening: the drawer covers it shut and leaves it open
    art('g8_dresser', 170, 130, rect(0, 0, 170, 130, P['wood2'], P['dark'], 3, rx=4) + rect(12, 14, 146, 40, P['beam2']) +
        rect(12, 70, 146, 44, '#1d130a', P['dark'], 2, rx=3))
    art('g8_drawer', 150, 44, rect(0, 0, 150, 44, P['wood3'], P['dark'], 2, rx=3) + circ(75, 22, 5, P['gold'], P['dark'], 1))
    # side11: the wall panel with a crack; the peg goes into the crack, the hammer knocks it out
    art('g8_panel', 170, 150, rect(0, 0, 170, 150, P['wood'], P['dark'], 3) + path('M0 50 H170 M0 100 H170', stroke=P['wood2'], sw=3) +
        path('M84 10 L92 40 L80 70 L90 110 L84 140', stroke=P['dark'], sw=3))
    art('g8_panel_hole', 170, 150, rect(0, 0, 170, 150, P['beam2'], P['dark'], 3) + rect(40, 50, 90, 60, '#1d130a', None, rx=6))
    art('g8_hammer_big', 90, 70, rect(0, 0, 50, 24, P['iron'], P['dark'], 2, rx=3) + rect(20, 24, 12, 46, P['wood3'], P['dark'], 2))
    # side12 and side13: a tied sack and a tied straw bundle, cut open with the knife
    art('g8_sack', 140, 160, path('M30 40 Q0 150 30 158 H110 Q140 150 110 40 Q70 30 30 40 Z', fill=P['straw2'], stroke=P['dark'], sw=3) +
        path('M50 20 Q70 0 90 20 L84 40 H56 Z', fill=P['straw2'], stroke=P['dark'], sw=3) + path('M52 40 H88', stroke=P['red2'], sw=5))
    art('g8_sack_open', 160, 120, path('M10 110 Q0 40 40 30 Q80 70 120 30 Q160 40 150 110 Z', fill=P['straw2'], stroke=P['dark'], sw=3) +
        ell(80, 60, 44, 16, P['beam2']))
    art('g8_bundle', 160, 120, ''.join(path(f'M{20 + i * 12} 116 L{40 + i * 9} 6', stroke=P['straw'] if i % 2 else P['straw2'], sw=7)
                                       for i in range(10)) + path('M30 60 H130', stroke=P['red2'], sw=6))
    art('g8_bundle_open', 200, 60, ''.join(path(f'M{10 + i * 18} 56 L{30 + i * 14} {10 + (i % 3) * 8}', stroke=P['straw'] if i % 2 else P['straw2'], sw=6)
                                           for i in range(10)))
    art('g8_knife_big', 120, 40, path('M4 30 L90 8 Q116 2 116 12 L30 36 Z', fill=P['steel'], stroke=P['dark'], sw=2) +
        path('M0 34 L30 26', stroke=P['wood2'], sw=10))
    # side14: the picture frame with five slots; a drawer under it
    body = rect(0, 0, 220, 180, P['wood2'], P['dark'], 3, rx=6) + rect(12, 12, 196, 156, P['cream'])
    for i, (x, y) in enumerate(SLOTS14):
        body += rect(x, y, 36, 36, 'none', PIECE_COLS[i], 3, rx=3)
    art('g8_frame14', 220, 180, body)
    art('g8_frame14_drawer', 180, 40, rect(0, 0, 180, 40, P['wood3'], P['dark'], 2, rx=3) + circ(90, 20, 5, P['gold'], P['dark'], 1))
    # side16, side17: cushions, a cat sits on the filled one
    art('g8_cushion', 150, 60, ell(75, 36, 72, 22, P['red'], P['dark'], 2) + ell(75, 30, 60, 14, P['pink']))
    art('g8_cat_big', 90, 90, ell(45, 64, 34, 24, '#9a7a5a', P['dark'], 2) + circ(45, 30, 22, '#9a7a5a', P['dark'], 2) +
        poly([(27, 20), (28, 0), (40, 13)], '#9a7a5a', P['dark'], 2) + poly([(63, 20), (62, 0), (50, 13)], '#9a7a5a', P['dark'], 2) +
        circ(37, 28, 3, P['dark']) + circ(53, 28, 3, P['dark']) + path('M78 70 Q92 50 84 36', stroke='#6a4a30', sw=6))
    # coinhit: a brass plate with a slot; the coin in it
    art('g8_coinplate', 60, 70, rect(0, 0, 60, 70, P['gold2'], P['dark'], 2, rx=8) + rect(12, 28, 36, 8, P['dark'], None, rx=3) +
        circ(10, 10, 3, P['dark']) + circ(50, 60, 3, P['dark']))
    art('g8_coin_in', 40, 30, circ(20, 16, 13, P['gold'], P['gold2'], 3) + circ(20, 16, 6, 'none', P['gold2'], 2))
    # warmhit: a box of soil for the worms; grasoperhit: a glass jar of leaves
    art('g8_soilbox', 240, 100, rect(0, 20, 240, 80, P['wood2'], P['dark'], 3, rx=4) + rect(10, 10, 220, 30, P['soil'], P['dark'], 2, rx=10) +
        ''.join(circ(20 + i * 23, 22 + (i % 3) * 4, 3, P['beam2']) for i in range(10)))
    art('g8_jar', 260, 170, rect(10, 10, 240, 150, P['glass'], P['dark'], 3, rx=14) + rect(0, 0, 260, 16, P['iron'], P['dark'], 2, rx=4) +
        rect(14, 120, 232, 36, P['green2'], None, rx=10) + path('M30 30 V110 M230 30 V110', stroke='#ffffff', sw=3))
    art('g8_leaf', 40, 24, path('M2 12 Q20 -6 38 12 Q20 30 2 12 Z', fill=P['leaf'], stroke=P['green2'], sw=1.5) + path('M4 12 H36', stroke=P['green2'], sw=1))
    # The memory cards: six faces and the back, 44 x 60, drawn around the card's centre
    faces = [circ(22, 30, 12, P['red'], P['dark'], 1.5) + path('M22 18 Q26 10 30 12', stroke=P['green2'], sw=3),
             circ(22, 30, 9, P['gold']) + ''.join(path(f'M{22 + 12 * c:.1f} {30 + 12 * s:.1f} L{22 + 17 * c:.1f} {30 + 17 * s:.1f}', stroke=P['gold'], sw=3)
                                                 for c, s in [(1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)]),
             path('M8 44 Q10 14 36 14 Q34 44 8 44 Z', fill=P['green'], stroke=P['dark'], sw=1.5) + path('M10 42 L32 18', stroke=P['green2'], sw=2),
             path('M22 12 Q36 34 22 46 Q8 34 22 12 Z', fill=P['blue'], stroke=P['dark'], sw=1.5),
             poly([(22, 12), (27, 25), (40, 25), (29, 33), (33, 46), (22, 38), (11, 46), (15, 33), (4, 25), (17, 25)], P['gold'], P['dark'], 1.5),
             path('M22 46 L8 30 Q4 18 14 16 Q20 16 22 22 Q24 16 30 16 Q40 18 36 30 Z', fill=P['pink'], stroke=P['red2'], sw=1.5)]
    for i, f in enumerate(faces):
        art(f'g8_card{i + 1}', 44, 60, rect(1, 1, 42, 58, P['cream'], P['dark'], 2, rx=5) + f)
    art('g8_card_back', 44, 60, rect(1, 1, 42, 58, P['blue2'], P['dark'], 2, rx=5) + rect(6, 6, 32, 48, 'none', P['gold'], 2, rx=3) +
        poly([(22, 14), (32, 30), (22, 46), (12, 30)], P['gold']))
    art('g8_board9', 340, 300, rect(0, 0, 340, 300, P['wood2'], P['dark'], 4, rx=8) + rect(12, 12, 316, 276, '#2f4a34', None, rx=4))
    # the dial faces and panels
    art('g8_dial', 36, 44, rect(1, 1, 34, 42, P['cream'], P['dark'], 2, rx=6))
    art('g8_dial_dark', 36, 44, rect(1, 1, 34, 42, P['iron2'], P['dark'], 2, rx=6))
    body = rect(0, 0, 400, 250, P['wood2'], P['dark'], 4, rx=8)
    for c in range(8):
        for d in range(c + 1):
            body += circ(28 + c * 48 + (d % 4) * 7 - 10, 14 + (d // 4) * 7, 2.6, P['gold'])
    art('g8_aapanel', 400, 250, body)
    art('g8_ccpanel', 260, 70, rect(0, 0, 260, 70, P['iron'], P['dark'], 3, rx=8))
    art('g8_lock34', 300, 230, rect(0, 0, 300, 230, P['iron'], P['dark'], 4, rx=8) + rect(14, 14, 272, 202, P['iron2'], None, rx=6))
    art('g8_lock34_door', 272, 130, rect(0, 0, 272, 130, P['iron'], P['dark'], 3, rx=6) + circ(136, 70, 16, P['steel'], P['dark'], 2) +
        path('M136 56 V84 M122 70 H150', stroke=P['dark'], sw=3))
    # the clue: a paper with five numbers
    art('g8_clue_paper', 300, 160, rect(0, 0, 300, 160, P['paper'], P['ink'], 3, rx=4) + path('M0 8 L8 0 M292 160 L300 152', stroke=P['ink'], sw=2) +
        ''.join(seg_number(26 + i * 52, 40, 34, 70, v, P['ink'], 6) for i, v in enumerate([3, 2, 3, 3, 3])))
    # the same paper seen from across the barn: only a faint smudge where the figures are
    art('g8_clue_paper_far', 300, 160, rect(0, 0, 300, 160, P['paper'], P['ink'], 3, rx=4) + path('M0 8 L8 0 M292 160 L300 152', stroke=P['ink'], sw=2) +
        ''.join(ell(43 + i * 52, 75, 18, 30, P['ink'], op=0.12) for i in range(5)))
    # the gate: two leaves with thorny brambles over them, the road behind
    art('g8_road', 300, 230, rect(0, 0, 300, 230, '#8cc0dc') + rect(0, 120, 300, 110, P['leaf']) + poly([(130, 120), (170, 120), (240, 230), (60, 230)], P['straw']) +
        circ(230, 50, 24, P['gold']))
    art('g8_gate_leaf', 150, 230, rect(0, 0, 150, 230, P['wood3'], P['dark'], 3) + path('M0 40 H150 M0 190 H150 M0 190 L150 40', stroke=P['wood2'], sw=10) +
        ''.join(path(f'M{20 + i * 28} 0 V230', stroke=P['wood2'], sw=2) for i in range(5)))
    art('g8_brambles', 320, 240, ''.join(path(f'M0 {30 + i * 45} Q80 {i * 45} 160 {40 + i * 45} T320 {30 + i * 45}', stroke=P['green2'], sw=7)
                                        for i in range(5)) +
        ''.join(path(f'M{30 + i * 37} {50 + (i % 5) * 40} l6 -10 l4 12', stroke=P['red2'], sw=2) for i in range(8)))
    art('g8_sword_big', 200, 40, path('M10 30 L180 10', stroke=P['steel'], sw=7) + path('M30 10 L36 40', stroke=P['gold'], sw=6) +
        path('M0 32 L30 28', stroke=P['wood2'], sw=8))
    # the hub's flower pot and the barn's stalls (static dressing)
    art('g8_stove', 120, 150, rect(0, 30, 120, 120, P['iron2'], P['dark'], 3, rx=6) + rect(20, 70, 80, 50, '#1a1a1a', P['dark'], 2, rx=4) +
        rect(80, 0, 20, 34, P['iron2'], P['dark'], 2) + path('M30 120 Q60 90 90 120', fill='#e07a2a'))


# Five slots on side14's picture frame (x, y of each slot in the frame's picture)
SLOTS14 = [(92, 28), (40, 72), (92, 72), (144, 72), (92, 116)]
