# The things of Game2 drawn in more than one picture: each as it lies in its own picture, at the
# origin; a scene or an inventory icon places it with shapes.place().
from svgkit import SEGS
from palette import P
from shapes import circle, curve, ell, group, place, poly, rect, ring, shape, strokes


def sprig(fill=P['leaf']):
    """A small leaf with its midrib, pointing right from the origin."""
    return shape('M0,0 Q12,-10 26,0 Q12,10 0,0 Z', fill) + strokes('M0,0 L24,0', P['leaf_dark'], 1.2)


def sprigs(spots, s, fill=P['leaf']):
    """Small leaves at (x, y, degrees), scaled by s."""
    return ''.join(place(x, y, s, sprig(fill), rot=r) for x, y, r in spots)


# The big leaves of the plant, 120 x 56 pointing right: shut, half open, open.
def leaf_bud():
    return (shape('M0,28 Q14,14 36,18 Q50,24 46,32 Q40,42 24,40 Q10,38 0,28 Z', P['leaf_dark'], P['bud_dark'], 3)
            + curve('M12,28 Q26,22 38,28 Q30,36 22,32', P['leaf_hi'], 3))


def leaf_half():
    return (shape('M0,28 Q22,6 56,12 Q80,20 80,28 Q72,40 50,44 Q20,48 0,28 Z', P['leaf'], P['leaf_dark'], 3)
            + curve('M2,28 Q40,24 76,28', P['leaf_dark'], 3))


def leaf_open():
    veins = ''.join(strokes(f'M{x},27 L{x + 16},{16 - d}', P['leaf_dark'], 2)
                    + strokes(f'M{x},29 L{x + 16},{40 + d}', P['leaf_dark'], 2)
                    for x, d in ((20, 0), (44, 0), (68, 0), (90, 4)))
    return (shape('M0,28 Q30,-6 80,6 Q118,18 120,28 Q110,44 74,52 Q30,60 0,28 Z', P['leaf'], P['leaf_dark'], 3)
            + curve('M2,28 Q60,24 116,28', P['leaf_dark'], 3) + veins
            + curve('M20,20 Q50,8 86,14', P['leaf_hi'], 3))


def upright(leaf):
    """A 120 x 56 leaf turned to point up, in a 56 x 120 picture."""
    return group('translate(28,120) rotate(-90) translate(0,-28)', leaf)


def vine():
    """The coiled vine, 64 x 44."""
    coils = ''.join(ell(32, 24, rx, rx * 0.62, 'none', c, 5)
                    for rx, c in ((28, P['leaf']), (22, P['leaf_hi']), (15, P['leaf'])))
    return coils + curve('M56,26 Q64,36 58,42', P['leaf'], 5) + sprigs([(10, 8, -40), (46, 6, -140)], 0.6)


def fish():
    """The small fish, 60 x 34, head to the left."""
    return (shape('M4,17 Q18,0 40,6 Q50,10 52,17 Q50,24 40,28 Q18,34 4,17 Z', P['fish'], P['fish_dark'], 2.5)
            + shape('M50,17 L60,6 L58,17 L60,28 Z', P['fish_fin'], P['fish_dark'], 2)
            + circle(14, 14, 3, P['eye']) + circle(13, 13, 1, P['white'])
            + curve('M26,8 Q30,17 26,26', P['fish_dark'], 2)
            + curve('M32,10 Q38,17 32,24 M38,12 Q42,17 38,22', P['fish_scale'], 1.6))


def mosaic_fish():
    """The fish of the tile board, 240 x 110: five tiles wide."""
    return (shape('M8,55 C8,24 36,12 80,12 Q160,12 212,55 Q160,98 80,98 C36,98 8,86 8,55 Z', P['fish'], P['fish_dark'], 4)
            + shape('M206,55 L238,18 L230,55 L238,92 Z', P['fish_fin'], P['fish_dark'], 4)
            + circle(44, 46, 9, P['eye']) + circle(41, 43, 3, P['white'])
            + curve('M80,22 Q96,55 80,88', P['fish_dark'], 4)
            + curve('M110,30 Q122,55 110,80 M136,32 Q146,55 136,78 M160,36 Q168,55 160,74', P['fish_scale'], 3)
            + shape('M100,20 Q130,2 160,24 Z', P['fish_back']) + shape('M110,90 Q130,106 150,88 Z', P['fish_back'])
            + curve('M10,62 Q22,68 32,62', P['fish_dark'], 3))


SNAKE_SCALES = [(24, 86), (44, 90), (64, 86), (80, 88), (30, 74), (52, 76), (66, 72), (36, 62), (54, 62)]


def snake(reach=0):
    """The coiled snake, 100 x 110, its head reach to the right of where it rests."""
    hx = 50 + reach
    coils = (ell(50, 94, 46, 14, P['snake_dark'])
             + ''.join(ell(cx, cy, rx, ry, P['snake'], P['snake_dark'], 3)
                       for cx, cy, rx, ry in ((50, 88, 44, 14), (48, 74, 34, 12), (46, 62, 24, 10))))
    neck = f'M46,58 Q40,40 {hx},24'
    return (coils + curve(neck, P['snake_dark'], 16, cap='round') + curve(neck, P['snake'], 11, cap='round')
            + curve(f'M44,56 Q40,42 {hx - 2},28', P['snake_belly'], 4)
            + ell(hx + 6, 20, 16, 10, P['snake'], P['snake_dark'], 3)
            + circle(hx + 10, 16, 3, P['snake_eye']) + circle(hx + 10, 16, 1.3, P['black'])
            + curve(f'M{hx + 21},22 L{hx + 30},22 L{hx + 34},18 M{hx + 30},22 L{hx + 34},26', P['tongue'], 2)
            + ''.join(shape(f'M{x},{y} l6,-4 l6,4 l-6,4 Z', P['snake_dark']) for x, y in SNAKE_SCALES))


HERON_NECK = 'M150,92 Q160,40 150,20 Q150,4 170,4 Q190,6 186,30'


def heron(wings, legs):
    """The heron, 250 x 210, facing right; wings are drawn over its body, the legs under it."""
    return (legs + shape('M60,170 Q20,120 60,80 Q110,50 170,90 Q200,120 180,170 Z', P['heron'], P['heron_dark'], 4)
            + wings
            + curve(HERON_NECK, P['heron'], 18, cap='round') + curve(HERON_NECK, P['heron_dark'], 2)
            + shape('M180,12 L240,22 L182,28 Z', P['beak'], P['beak_dark'], 2)
            + circle(172, 12, 3.5, P['eye']))


def heron_legs(feet):
    """Two long legs from under the body to feet at (x, y), each with its toes spread."""
    legs = ' '.join(f'M{hip},166 L{x},{y}' for hip, (x, y) in zip((108, 132), feet))
    toes = ' '.join(f'M{x},{y} l-12,4 M{x},{y} l12,4 M{x},{y} l0,5' for x, y in feet)
    return strokes(legs, P['heron_dark'], 4, cap='round') + strokes(toes, P['heron_dark'], 3, cap='round')


def heron_folded():
    """Standing, its legs straight down to the nest."""
    return heron(shape('M80,150 Q110,100 170,110 Q180,150 150,170 Z', P['heron_wing']), heron_legs([(106, 200), (134, 200)]))


def heron_flying():
    """Wings up, its legs trailing straight behind it."""
    return heron(shape('M90,110 Q40,20 10,30 Q60,70 80,130 Z', P['heron_wing'], P['heron_dark'], 3)
                 + shape('M150,110 Q200,30 240,40 Q190,80 160,140 Z', P['heron_wing'], P['heron_dark'], 3),
                 heron_legs([(18, 178), (24, 188)]))


def egg():
    """The egg, 40 x 50."""
    return (ell(20, 27, 16, 21, P['egg'], P['egg_edge'], 2.5) + ell(14, 18, 5, 7, P['white'])
            + circle(24, 32, 2.2, P['egg_shade']) + circle(16, 38, 1.6, P['egg_shade']) + circle(27, 22, 1.4, P['egg_shade']))


def sword():
    """The sword, 100 x 24, point to the right."""
    return (shape('M30,9 L92,9 L100,12 L92,15 L30,15 Z', P['steel'], P['steel_dark'], 1.5)
            + strokes('M32,12 L92,12', P['steel_hi'], 1.5)
            + rect(24, 2, 6, 20, P['gold'], rx=2) + rect(6, 9, 18, 6, P['hilt'], rx=2) + circle(5, 12, 5, P['gold']))


def key():
    """The key, 60 x 30."""
    return (ring(13, 15, 10, P['gold'], 5) + rect(22, 12, 34, 6, P['gold'])
            + rect(44, 18, 5, 9, P['gold']) + rect(51, 18, 5, 6, P['gold']) + ring(13, 15, 10, P['key_dark'], 1))


def scroll(h):
    """The rolled paper tied with its ribbon, 60 wide, its roll h high."""
    return (rect(6, 8, 48, h, P['paper'], rx=4, stroke=P['paper_edge'], sw=2)
            + ell(54, 8 + h / 2, 6, h / 2, P['paper_shade'], P['paper_edge'], 2)
            + ell(6, 8 + h / 2, 6, h / 2, P['paper_hi'], P['paper_edge'], 2)
            + rect(30 - 6 / 2, 6, 6, h + 4, P['ribbon']))


def shoe():
    """The old boot, 60 x 40, with the water still in it."""
    laces = ''.join(strokes(f'M12,{y} L26,{y + 2}', P['shoe_light'], 2) for y in (9, 15, 21))
    return (shape('M8,4 L28,4 L30,22 Q44,22 54,28 Q58,32 56,36 L6,36 Q4,20 8,4 Z', P['shoe'], P['shoe_dark'], 3)
            + rect(4, 32, 54, 6, P['shoe_sole'], rx=2) + laces + curve('M40,26 Q46,24 50,28', P['water'], 2))


def hook():
    """The fish hook on its eye, 50 x 50."""
    return (curve('M30,4 L30,32 Q30,44 20,44 Q10,44 10,34 L14,30', P['steel'], 5, cap='round')
            + curve('M10,34 L10,26 L16,32', P['steel'], 4) + ring(30, 6, 4, P['steel_dark'], 3))


def stick(w, h):
    """The stick across a w x h picture, lower left to upper right, with the stub of a branch."""
    return (strokes(f'M4,{h - 4} L{w - 4},4', P['wood'], 9, cap='round')
            + strokes(f'M4,{h - 4} L{w - 4},4', P['wood_hi'], 4, cap='round')
            + strokes(f'M{w * 0.45},{h * 0.55} L{w * 0.55},{h * 0.8}', P['wood'], 4, cap='round'))


def rod(w, h):
    """The stick made a fishing rod: the line from its tip, the hook, the vine bound round its grip."""
    return (stick(w, h) + curve(f'M{w - 6},6 Q{w - 2},{h / 2} {w - 10},{h - 18}', P['leaf_hi'], 2.5)
            + curve(f'M{w - 10},{h - 18} L{w - 10},{h - 8} Q{w - 10},{h - 2} {w - 16},{h - 2} Q{w - 21},{h - 2} {w - 21},{h - 8}',
                    P['steel'], 3)
            + strokes(f'M12,{h - 12} L30,{h - 30}', P['leaf'], 10, cap='round'))


def digit(x, y, w, h, t, n, fill=P['red']):
    """Number n in bars t thick with pointed ends, in the w x h box at (x, y)."""
    top, mid, low = y + t / 2, y + h / 2, y + h - t / 2

    def across(yy):
        return [(x + t / 2, yy), (x + t, yy - t / 2), (x + w - t, yy - t / 2), (x + w - t / 2, yy),
                (x + w - t, yy + t / 2), (x + t, yy + t / 2)]

    def down(xx, y0, y1):
        return [(xx, y0 + t / 2), (xx + t / 2, y0 + t), (xx + t / 2, y1 - t), (xx, y1 - t / 2),
                (xx - t / 2, y1 - t), (xx - t / 2, y0 + t)]

    left, right = x + t / 2, x + w - t / 2
    bars = {'a': across(top), 'g': across(mid), 'd': across(low), 'f': down(left, top, mid),
            'b': down(right, top, mid), 'e': down(left, mid, low), 'c': down(right, mid, low)}
    return ''.join(poly(bars[s], fill) for s in SEGS[n])
