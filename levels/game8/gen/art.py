# The pictures of Game8: a farmhouse of three rooms (kitchen, loft, barn) and its yard gate.
from svgkit import *

PAL = {
    'plaster': '#c9b793', 'plaster2': '#b29f7b', 'beam': '#5b3f26', 'beam2': '#3f2a18', 'floor': '#7a5a38',
    'floor2': '#8f6a43', 'dark': '#2a1c10', 'straw': '#d9b860', 'straw2': '#b8933f', 'wood': '#9a6a3e',
    'wood2': '#74502e', 'wood3': '#b88552', 'green': '#5c9a3a', 'green2': '#3d6e26', 'leaf': '#7cc24e',
    'red': '#b5462e', 'red2': '#7e2e1e', 'iron': '#55595f', 'iron2': '#36393d', 'gold': '#d8aa48',
    'gold2': '#9a7428', 'cream': '#f1e4c4', 'paper': '#efe3c2', 'ink': '#3a2a1a', 'pink': '#d98a8a',
    'worm': '#d77f74', 'grey': '#8c8c8c', 'ginger': '#d88a3a', 'blue': '#4f7fae', 'blue2': '#35597e',
    'soil': '#5a3d24', 'glass': '#bfe0e8', 'sky': '#a9cfe0', 'steel': '#c9ced4',
}
P = PAL
W, H = 480, 484  # a View's picture; the inventory column stands right of it


def beams_wall(y1, defs_id='pl'):
    """Plaster wall with timber beams down to y1."""
    out = [rect(0, 0, W, y1, f'url(#{defs_id})')]
    for x in (0, 150, 330, 464):
        out.append(rect(x, 0, 16, y1, P['beam'], P['beam2'], 1.5))
    out.append(rect(0, 0, W, 14, P['beam'], P['beam2'], 1.5))
    out.append(path(f'M16 {y1 - 60} L150 20 M346 20 L464 {y1 - 60}', stroke=P['beam'], sw=10))
    return ''.join(out)


def floor(y0):
    out = [rect(0, y0, W, H - y0, 'url(#fl)'), rect(0, y0 - 8, W, 10, P['beam2'])]
    for i in range(1, 6):
        y = y0 + i * (H - y0) / 6
        out.append(path(f'M0 {y:.1f} H{W}', stroke=P['wood2'], sw=1.5))
    for i in range(10):
        x = (i * 67) % W
        out.append(path(f'M{x} {y0 + (i % 5) * (H - y0) / 6:.1f} v{(H - y0) / 6:.1f}', stroke=P['wood2'], sw=1))
    return ''.join(out)


def room_defs(y0, wall1='#d4c39e', wall2='#b9a680'):
    return (lgrad('pl', 0, 0, 0, y0, [(0, wall1), (1, wall2)]) +
            lgrad('fl', 0, y0, 0, H, [(0, P['floor2']), (1, P['floor'])]))


def straw_pile(cx, cy, w):
    out = [ell(cx, cy, w / 2, w / 5, P['straw2'])]
    for i in range(9):
        x = cx - w / 2 + 8 + i * (w - 16) / 8
        out.append(path(f'M{x:.1f} {cy + 4} L{x + (i % 3 - 1) * 7:.1f} {cy - w / 6:.1f}', stroke=P['straw'], sw=2))
    return ''.join(out)


# Each hub's backdrop as drawn, kept so that a close-up of one spot of a hub can show the same
# picture enlarged (place()).
HUB_ART = {}


def hub_art(name, body, defs):
    HUB_ART[name] = (body, defs)
    art(name, W, H, body, defs)


def place(name, hub, x0, y0, zoom):
    """The hub's backdrop around (x0, y0), enlarged zoom times to fill a close-up: the same
    drawing under a transform (the art loader takes no offset viewBox), so the close-up cannot
    drift from its hub."""
    body, defs = HUB_ART[hub]
    art(name, W, H, f'<g transform="scale({zoom:.4g}) translate({-x0:g} {-y0:g})">{body}</g>', defs)


def backgrounds():
    # img1, the kitchen: plaster and beams, a stove, a table.
    body = beams_wall(320) + floor(320)
    body += rect(180, 250, 120, 12, P['wood2'], P['dark'], 2, rx=2)  # a shelf under the coin plate
    body += ell(240, 430, 150, 30, P['red'], P['dark'], 2, op=0.75) + ell(240, 430, 120, 20, 'none', P['gold'], 2)
    hub_art('g8_bg_hub1', body, room_defs(320))
    # img2, the loft: slanted roof beams and a small window.
    body = beams_wall(300) + floor(300)
    body += rect(200, 40, 80, 60, P['sky'], P['beam2'], 6) + path('M240 40 V100 M200 70 H280', stroke=P['beam2'], sw=4)
    body += straw_pile(400, 440, 130)
    # a bench under the window and a lantern on its hook
    body += path('M360 14 V40', stroke=P['iron2'], sw=2) + rect(350, 40, 20, 26, P['gold'], P['dark'], 1.5, rx=4)
    body += rect(180, 250, 120, 14, P['wood2'], P['dark'], 2, rx=3) + rect(190, 264, 10, 36, P['wood2'], P['dark'], 1.5)
    body += rect(280, 264, 10, 36, P['wood2'], P['dark'], 1.5)
    body += ell(240, 420, 60, 16, P['green2'], P['dark'], 1.5, op=0.6)
    hub_art('g8_bg_hub2', body, room_defs(300, '#cdbb92', '#a89470'))
    # img3, the barn: boards, straw on the floor.
    out = [rect(0, 0, W, 310, '#8a6440')]
    for i in range(12):
        out.append(rect(i * 40, 0, 40, 310, P['wood'] if i % 2 else P['wood2']))
        out.append(path(f'M{i * 40} 0 V310', stroke=P['beam2'], sw=2))
    body = ''.join(out) + rect(0, 0, W, 16, P['beam'], P['beam2'], 1.5) + floor(310)
    body += straw_pile(60, 460, 120) + straw_pile(430, 470, 100)
    hub_art('g8_bg_hub3', body, room_defs(310))
    # the gate: the yard, the gate in a stone wall.
    defs = lgrad('sk', 0, 0, 0, 300, [(0, '#8cc0dc'), (1, '#d6ecf2')]) + lgrad('gr', 0, 300, 0, H, [(0, P['leaf']), (1, P['green2'])])
    body = rect(0, 0, W, 300, 'url(#sk)') + rect(0, 300, W, H - 300, 'url(#gr)')
    for r in range(6):
        for c in range(9):
            x = c * 60 - (30 if r % 2 else 0)
            body += rect(x, 150 + r * 28, 58, 26, '#9a948a', '#6a655c', 2, rx=3)
    art('g8_bg_gate', W, H, body, defs)
    # Close-up backgrounds: plaster over a table top; barn boards over straw.
    body = beams_wall(300)
    body += rect(0, 300, W, H - 300, 'url(#tt)') + path(f'M0 300 H{W}', stroke=P['dark'], sw=4)
    for y in (350, 410, 460):
        body += path(f'M0 {y} H{W}', stroke=P['wood2'], sw=2)
    art('g8_bg_close1', W, H, body, room_defs(300) + lgrad('tt', 0, 300, 0, H, [(0, P['wood3']), (1, P['wood2'])]))
    out = []
    for i in range(12):
        out.append(rect(i * 40, 0, 40, 330, P['wood'] if i % 2 else P['wood2']))
        out.append(path(f'M{i * 40} 0 V330', stroke=P['beam2'], sw=2))
    body = ''.join(out) + floor(330) + straw_pile(80, 470, 160) + straw_pile(400, 470, 160)
    art('g8_bg_close2', W, H, body, room_defs(330))
    # Unreachable corners: dark beams behind a hatch, a ladder, cobwebs.
    body = rect(0, 0, W, H, '#2e2116')
    for i in range(6):
        body += rect(0, i * 80 + 20, W, 10, P['beam'])
    body += path('M160 484 L200 0 M300 484 L260 0', stroke=P['wood3'], sw=10)
    for i in range(9):
        body += path(f'M{170 + i * 0.3} {440 - i * 50} H{290 - i * 0.3}', stroke=P['wood3'], sw=7)
    body += path('M0 0 L90 90 M0 60 Q40 40 60 0 M0 30 Q25 25 30 0', stroke='#9a9a9a', sw=1.5)
    art('g8_bg_dark', W, H, body)


def controls():
    art('g8_btn_close', 40, 40, circ(20, 20, 18, P['red'], P['dark'], 2) + path('M12 12 L28 28 M28 12 L12 28', stroke=P['cream'], sw=4))
    art('g8_btn_down', 48, 40, rect(2, 2, 44, 36, P['wood'], P['dark'], 2, rx=8) + poly([(10, 12), (38, 12), (24, 30)], P['cream']))
    art('g8_btn_left', 40, 56, rect(2, 2, 36, 52, P['wood'], P['dark'], 2, rx=8) + poly([(28, 10), (28, 46), (10, 28)], P['cream']))
    art('g8_btn_right', 40, 56, rect(2, 2, 36, 52, P['wood'], P['dark'], 2, rx=8) + poly([(12, 10), (12, 46), (30, 28)], P['cream']))
    art('g8_gate_icon', 44, 44, rect(2, 2, 40, 40, P['green2'], P['dark'], 2, rx=6) +
        path('M8 40 V18 Q22 4 36 18 V40', fill=P['wood3'], stroke=P['dark'], sw=2) + path('M22 10 V40 M8 26 H36', stroke=P['dark'], sw=2))
    art('g8_playbtn', 120, 56, rect(2, 2, 116, 52, P['green'], P['dark'], 3, rx=14) + poly([(48, 12), (48, 44), (78, 28)], P['cream']))
    # the inventory column: a wooden rack with the two counters' signs at its foot
    body = rect(0, 0, 120, H, P['beam'], P['beam2'], 3)
    for r in range(10):
        for c in range(3):
            body += rect(4 + c * 38, 4 + r * 44, 36, 40, P['beam2'], None, rx=4)
    body += rect(4, 446, 112, 34, P['wood3'], P['dark'], 2, rx=5)
    body += path('M10 470 q5 -10 10 0 t10 0', stroke=P['worm'], sw=4) + rect(64, 456, 16, 16, P['gold'], P['dark'], 1, rx=2)
    art('g8_invbar', 120, H, body)
    art('g8_title', 600, 484, rect(0, 0, 600, 484, '#7a5a38') + rect(40, 40, 520, 300, P['plaster'], P['beam2'], 8) +
        path('M100 300 V160 L300 70 L500 160 V300 Z', fill=P['red'], stroke=P['dark'], sw=4) +
        rect(260, 200, 80, 100, P['wood2'], P['dark'], 3) + rect(130, 190, 60, 50, P['sky'], P['dark'], 3) +
        rect(410, 190, 60, 50, P['sky'], P['dark'], 3) + ell(300, 420, 200, 30, P['green2']))
    art('g8_end', 600, 484, rect(0, 0, 600, 484, '#8cc0dc') + rect(0, 330, 600, 154, P['leaf']) +
        circ(480, 90, 50, P['gold']) + path('M120 330 V200 L220 150 L320 200 V330 Z', fill=P['red'], stroke=P['dark'], sw=3) +
        rect(190, 250, 50, 80, P['wood2'], P['dark'], 2) + poly([(300, 484), (340, 330), (380, 330), (480, 484)], P['straw']) +
        f'<g transform="translate(400 360) scale(2.4)">{cat(P["grey"], "#5a5a5a")}</g>' +
        f'<g transform="translate(470 380) scale(2.4)">{cat(P["ginger"], "#9a5a20")}</g>')


def grasshopper(col, col2):
    return (ell(18, 20, 11, 5, col, P['dark'], 1) + circ(29, 18, 4, col, P['dark'], 1) +
            path('M12 20 L6 10 L2 22 M20 22 L17 30 M24 22 L27 30 M30 15 L36 6 M28 15 L32 5', stroke=col2, sw=1.8) + circ(30, 17, 1, P['dark']))


def cat(col, col2):
    return (ell(18, 26, 10, 9, col, P['dark'], 1.5) + circ(18, 13, 8, col, P['dark'], 1.5) +
            poly([(11, 9), (12, 1), (17, 7)], col, P['dark'], 1) + poly([(25, 9), (24, 1), (19, 7)], col, P['dark'], 1) +
            circ(15, 12, 1.5, P['dark']) + circ(21, 12, 1.5, P['dark']) + path('M27 30 Q36 26 32 16', stroke=col2, sw=3) +
            path('M14 17 L18 18 L22 17', stroke=P['dark'], sw=1))


PIECE_COLS = [P['red'], P['blue'], P['gold'], P['green'], '#8a5ab0']


def piece(i):
    c = PIECE_COLS[i]
    shapes = [circ(18, 18, 10, c, P['dark'], 1),
              poly([(18, 6), (30, 30), (6, 30)], c, P['dark'], 1),
              rect(8, 8, 20, 20, c, P['dark'], 1),
              poly([(18, 5), (31, 18), (18, 31), (5, 18)], c, P['dark'], 1),
              poly([(18, 4), (22, 14), (32, 14), (24, 21), (27, 31), (18, 25), (9, 31), (12, 21), (4, 14), (14, 14)], c, P['dark'], 1)]
    return rect(2, 2, 32, 32, P['cream'], P['dark'], 1.5, rx=3) + shapes[i]


def items():
    it = {}

    def item(n, body):
        art('g8_item_' + n, 36, 36, body)
        it[n] = 'g8_item_' + n
    item('grass', grasshopper(P['green'], P['green2']))
    item('grassb', grasshopper(P['leaf'], P['green']))
    item('woodpicker', ell(16, 22, 10, 7, P['red'], P['dark'], 1) + circ(24, 12, 6, P['red2'], P['dark'], 1) +
         poly([(29, 11), (36, 13), (29, 14)], P['gold']) + path('M8 24 L2 32 M14 28 L12 34 M18 28 L20 34', stroke=P['dark'], sw=2) +
         circ(25, 11, 1.3, P['cream']) + path('M10 18 Q16 14 22 20', stroke=P['dark'], sw=1))
    item('vandu', path('M6 30 L22 14 L22 6', stroke=P['iron'], sw=5) + rect(17, 2, 10, 8, P['wood3'], P['dark'], 1, rx=3) +
         circ(6, 30, 4, P['iron2']))
    item('rope', ell(18, 20, 13, 11, 'none', P['straw2'], 5) + ell(18, 20, 7, 6, 'none', P['straw'], 4) +
         path('M28 26 Q34 32 30 35', stroke=P['straw2'], sw=4))
    item('woodd', poly([(3, 22), (28, 6), (33, 12), (8, 29)], P['wood3'], P['dark'], 1.5) + path('M9 22 L27 11', stroke=P['wood2'], sw=1))
    item('woodd1', path('M5 32 L31 4', stroke=P['wood2'], sw=6) + path('M5 32 L31 4', stroke=P['wood3'], sw=3) +
         path('M26 10 L33 12', stroke=P['wood2'], sw=3))
    item('worm', path('M4 24 q5 -12 10 0 t10 0 t8 -6', stroke=P['worm'], sw=5) + circ(32, 18, 2.6, P['worm']) + circ(32, 17, 0.8, P['dark']))
    item('cat1', cat(P['grey'], '#5a5a5a'))
    item('catt2', cat(P['ginger'], '#9a5a20'))
    item('hamourr', rect(6, 6, 24, 10, P['iron'], P['dark'], 1.5, rx=2) + rect(15, 16, 6, 18, P['wood3'], P['dark'], 1.5, rx=2))
    item('aapu', path('M8 30 L24 8', stroke=P['steel'], sw=4) + path('M6 32 L14 22', stroke=P['wood2'], sw=6) +
         path('M24 8 L28 3', stroke=P['iron2'], sw=3))
    for i in range(5):
        item(f'kombu{i + 1}', piece(i))
    item('knifee', path('M6 30 L22 10 Q30 2 32 6 L16 26 Z', fill=P['steel'], stroke=P['dark'], sw=1.5) +
         path('M4 32 L12 24', stroke=P['wood2'], sw=6))
    item('fkeyy', circ(10, 12, 7, 'none', P['gold'], 4) + path('M15 16 L32 33 M24 25 L28 21 M28 29 L32 25', stroke=P['gold'], sw=4))
    item('coinn', circ(18, 18, 13, P['gold'], P['gold2'], 3) + circ(18, 18, 7, 'none', P['gold2'], 2) + path('M18 12 V24', stroke=P['gold2'], sw=2))
    item('swardd', path('M8 30 L30 6', stroke=P['steel'], sw=5) + path('M8 30 L30 6', stroke='#eef2f5', sw=1.5) +
         path('M6 20 L18 32', stroke=P['gold'], sw=4) + path('M4 34 L10 28', stroke=P['wood2'], sw=5))
    return it


def digits():
    # seven-segment numbers 1..10, dark on a light face, for the dials
    for v in range(1, 11):
        art(f'g8_num{v}', 24, 30, seg_number(0, 0, 24, 30, v, P['ink']))
    for v in range(1, 11):
        art(f'g8_numl{v}', 24, 30, seg_number(0, 0, 24, 30, v, P['gold']))
