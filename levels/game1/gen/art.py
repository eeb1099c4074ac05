"""The pictures of the cellar room: one palette of stone, oak and brass."""
import svgkit
from svgkit import rect, circle, ell as ellipse, poly, path, line, lgrad_fill, rgrad_fill, bevel_digit, bevel_number  # noqa: F401

STONE, STONE_D, MORTAR = "#4a4257", "#3c3548", "#2b2534"
FLOOR, FLOOR_D = "#6a4a32", "#4f3524"
WOOD, WOOD_D, WOOD_L = "#8a5a32", "#5a3820", "#b07a45"
BRASS, BRASS_D = "#d9a441", "#8f6a22"
IRON, IRON_D = "#6d7480", "#3d434b"
RED, GREEN, BLUE, YELLOW = "#c0453a", "#5aa05a", "#4a78c0", "#e0c040"
CLUE_COLORS = [RED, GREEN, BLUE, YELLOW]
GLOW = "#ffe9a0"
BAR = "#1e1926"

W, H = 600, 484       # the room's area
BAR_X = 540           # the inventory column


def svg(w, h, body):
    # The cellar's pictures name their viewBox before their size: they were first written so.
    return svgkit.svg(w, h, body, vb_first=True)


def stone_wall(x0, y0, x1, y1, bw=60, bh=30):
    out = [rect(x0, y0, x1 - x0, y1 - y0, MORTAR)]
    row = 0
    y = y0
    while y < y1:
        off = (bw / 2) if row % 2 else 0
        x = x0 - off
        i = 0
        while x < x1:
            c = STONE if (i + row) % 3 else STONE_D
            xa, xb = max(x + 2, x0), min(x + bw - 2, x1)
            if xb > xa:
                out.append(rect(xa, y + 2, xb - xa, min(bh - 4, y1 - y - 2), c, rx=3))
            x += bw
            i += 1
        y += bh
        row += 1
    return "".join(out)


def floor(x0, y0, x1, y1):
    d, g = lgrad_fill(0, y0, 0, y1, [(0, FLOOR_D), (1, FLOOR)])
    out = [d, rect(x0, y0, x1 - x0, y1 - y0, g)]
    y, k = y0, 0
    while y < y1:
        out.append(line(x0, y, x1, y, "#3b281b", 2))
        k += 1
        y += 14 + k * 6
    cx = (x0 + x1) / 2
    for i in range(-6, 7):
        out.append(line(cx + i * 30, y0, cx + i * 90, y1, "#3b281b", 1.5))
    return "".join(out)


def inventory_bar():
    out = [rect(BAR_X, 0, W - BAR_X, H, BAR), line(BAR_X, 0, BAR_X, H, BRASS_D, 3)]
    for i in range(6):
        out.append(rect(BAR_X + 5, 58 + i * 62, 50, 50, "#2d2638", BRASS_D, 2, rx=6))
    return "".join(out)


def vignette():
    d, g = rgrad_fill(270, 240, 420, [(0, "#000000"), (1, "#000000")])
    return ""


def closeup_bg(wall_to=330):
    body = stone_wall(0, 0, BAR_X, wall_to) + floor(0, wall_to, BAR_X, H) + rect(0, wall_to - 6, BAR_X, 8, "#2a2230")
    return svg(W, H, body + inventory_bar())


def hub_bg():
    """The cellar's wall and floor; the gate, the cupboards and the rest are placed over it."""
    body = stone_wall(0, 0, BAR_X, 300) + floor(0, 300, BAR_X, H) + rect(0, 294, BAR_X, 8, "#2a2230")
    # a torch between the gate and the key's cupboard
    body += rect(346, 236, 8, 30, WOOD_D) + ellipse(350, 228, 9, 14, "#ff9a3a") + ellipse(350, 232, 5, 8, GLOW)
    # a rug in front of the gate
    body += ellipse(270, 400, 120, 34, "#6e2f3a", "#a8863c", 4)
    return svg(W, H, body + inventory_bar())


# ---- controls and icons -------------------------------------------------------------------

def btn_close():
    return svg(44, 44, circle(22, 22, 20, "#3a2f46", BRASS, 3) + line(14, 14, 30, 30, GLOW, 5) + line(30, 14, 14, 30, GLOW, 5))


def btn_down():
    return svg(60, 40, rect(2, 2, 56, 36, "#3a2f46", BRASS, 3, rx=10) + poly([(16, 12), (44, 12), (30, 30)], GLOW))


def gate_icon():
    return svg(44, 44, rect(2, 2, 40, 40, "#3a2f46", BRASS, 3, rx=8)
               + path("M12 38 L12 18 Q22 6 32 18 L32 38 Z", "#6a4a32", GLOW, 2) + circle(28, 28, 2, GLOW))


def play_btn():
    d, g = rgrad_fill(60, 50, 70, [(0, "#f4c85a"), (1, "#8f6a22")])
    return svg(120, 120, d + circle(60, 60, 56, g, "#fff2c0", 4) + poly([(46, 32), (46, 88), (92, 60)], "#3a2012"))


def icon_frame(inner):
    return svg(48, 48, rect(1, 1, 46, 46, "#3b3148", BRASS, 2, rx=6) + inner)


def axe_shape(s=1.0, ox=0, oy=0):
    def p(x, y):
        return (ox + x * s, oy + y * s)
    handle = poly([p(46, 10), p(54, 12), p(30, 118), p(22, 116)], WOOD_L, WOOD_D, 2 * s)
    head = path(f"M{p(40,14)[0]} {p(40,14)[1]} Q{p(14,2)[0]} {p(14,2)[1]} {p(4,20)[0]} {p(4,20)[1]} "
                f"Q{p(18,32)[0]} {p(18,32)[1]} {p(36,40)[0]} {p(36,40)[1]} Z", "#b9c2cc", IRON_D, 2 * s)
    back = rect(p(38, 12)[0], p(38, 12)[1], 16 * s, 22 * s, IRON, IRON_D, 1.5 * s)
    return handle + back + head


def key_shape(s=1.0, ox=0, oy=0, color=BRASS, dark=BRASS_D):
    def p(x, y):
        return (ox + x * s, oy + y * s)
    out = circle(p(16, 16)[0], p(16, 16)[1], 13 * s, color, dark, 2 * s)
    out += circle(p(16, 16)[0], p(16, 16)[1], 6 * s, "#2b2534")
    out += rect(p(27, 13)[0], p(27, 13)[1], 50 * s, 7 * s, color, dark, 1.5 * s)
    out += rect(p(62, 20)[0], p(62, 20)[1], 6 * s, 10 * s, color, dark, 1.5 * s)
    out += rect(p(70, 20)[0], p(70, 20)[1], 6 * s, 14 * s, color, dark, 1.5 * s)
    return out


def bottle_shape(s=1.0, ox=0, oy=0):
    def p(x, y):
        return (ox + x * s, oy + y * s)
    d, g = lgrad_fill(p(0, 0)[0], 0, p(40, 0)[0], 0, [(0, "#2e7d6a"), (0.5, "#5fd0b0"), (1, "#1f5a4b")])
    body = path(f"M{p(14,0)[0]} {p(14,0)[1]} L{p(26,0)[0]} {p(26,0)[1]} L{p(26,16)[0]} {p(26,16)[1]} "
                f"Q{p(40,24)[0]} {p(40,24)[1]} {p(40,40)[0]} {p(40,40)[1]} L{p(40,70)[0]} {p(40,70)[1]} "
                f"Q{p(40,76)[0]} {p(40,76)[1]} {p(34,76)[0]} {p(34,76)[1]} L{p(6,76)[0]} {p(6,76)[1]} "
                f"Q{p(0,76)[0]} {p(0,76)[1]} {p(0,70)[0]} {p(0,70)[1]} L{p(0,40)[0]} {p(0,40)[1]} "
                f"Q{p(0,24)[0]} {p(0,24)[1]} {p(14,16)[0]} {p(14,16)[1]} Z", g, "#12352c", 2 * s)
    cork = rect(p(13, -6)[0], p(13, -6)[1], 14 * s, 9 * s, WOOD_L, WOOD_D, 1.5 * s)
    shine = rect(p(8, 40)[0], p(8, 40)[1], 5 * s, 24 * s, "#c9fff0", rx=2 * s)
    return d + body + cork + shine


def wing_shape(s=1.0, ox=0, oy=0, mirror=False):
    def p(x, y):
        return (ox + ((60 - x) if mirror else x) * s, oy + y * s)
    out = ""
    for k in range(4):
        out += path(f"M{p(6,6)[0]} {p(6,6)[1]} Q{p(40 - k*4, 6 + k*8)[0]} {p(40 - k*4, 6 + k*8)[1]} "
                    f"{p(56 - k*10, 30 + k*12)[0]} {p(56 - k*10, 30 + k*12)[1]} "
                    f"Q{p(24, 24 + k*8)[0]} {p(24, 24 + k*8)[1]} {p(6,6)[0]} {p(6,6)[1]} Z",
                    "#f4f1ea", "#b9b2a2", 1.5 * s)
    return out


def sword_shape(s=1.0, ox=0, oy=0):
    def p(x, y):
        return (ox + x * s, oy + y * s)
    blade = poly([p(18, 0), p(24, 8), p(24, 78), p(12, 78), p(12, 8)], "#dfe6ee", IRON_D, 1.5 * s)
    fuller = rect(p(17, 10)[0], p(17, 10)[1], 2 * s, 64 * s, "#9aa6b3")
    guard = rect(p(2, 78)[0], p(2, 78)[1], 32 * s, 7 * s, BRASS, BRASS_D, 1.5 * s)
    grip = rect(p(14, 85)[0], p(14, 85)[1], 8 * s, 18 * s, WOOD_D, "#2a1a10", 1 * s)
    pommel = circle(p(18, 107)[0], p(18, 107)[1], 5 * s, BRASS, BRASS_D, 1.5 * s)
    return blade + fuller + guard + grip + pommel


def icons():
    return {
        "g1_icon_axe": icon_frame(axe_shape(0.36, 10, 3)),
        "g1_icon_key": icon_frame(key_shape(0.5, 5, 16)),
        "g1_icon_bottle": icon_frame(bottle_shape(0.48, 14, 8)),
        "g1_icon_key2": icon_frame(key_shape(0.5, 5, 16, "#c8d0da", IRON_D)),
        "g1_icon_wings": icon_frame(wing_shape(0.36, 2, 10, True) + wing_shape(0.36, 24, 10)),
        "g1_icon_sword": icon_frame(sword_shape(0.38, 17, 3)),
    }


# ---- clue plaques and dials ----------------------------------------------------------------

CODES = ["6789", "2345", "6723", "4598"]   # the four rows of the first dial panel


def clue_plaque(i):
    c = CLUE_COLORS[i]
    body = rect(0, 0, 200, 140, "#2a2230") + rect(10, 10, 180, 120, "#e6dcc4", c, 8, rx=6)
    for k, ch in enumerate(CODES[i]):
        body += bevel_digit(28 + k * 38, 36, 28, 68, int(ch), "#3a2012", 6)
    return svg(200, 140, body)


def dial_bg():
    d, g = lgrad_fill(0, 0, 0, 60, [(0, "#2c2c34"), (1, "#121218")])
    return svg(44, 60, d + rect(1, 1, 42, 58, g, BRASS, 2.5, rx=6) + rect(7, 7, 30, 46, "#0b0b0f", rx=3))


def dial_digit(n):
    if n < 10:
        return svg(44, 60, bevel_digit(12, 11, 20, 38, n, "#ffcf5a", 4.5))
    return svg(44, 60, bevel_number(9, 13, 26, 34, n, "#ffcf5a", 3))


def lamp(n, lit):
    if lit:
        d, g = rgrad_fill(25, 25, 24, [(0, "#fff6c8"), (0.6, "#ffd257"), (1, "#c98a1b")])
        body = d + circle(25, 25, 22, g, BRASS_D, 3) + bevel_digit(15, 8, 20, 34, n, "#4a1e00", 4.5)
    else:
        body = circle(25, 25, 22, "#3a3440", BRASS_D, 3) + circle(18, 17, 5, "#564e60")
    return svg(50, 50, body)


def dial_panel():
    """The brass-framed panel of sixteen dials; row stripes match the plaques' frames."""
    d, g = lgrad_fill(0, 0, 0, 420, [(0, "#5d4a3a"), (1, "#3b2d22")])
    body = d + rect(0, 0, 460, 420, g, BRASS, 6, rx=14)
    body += rect(20, 14, 420, 72, "#2a2230", BRASS_D, 2, rx=10)
    for r in range(4):
        y = 100 + r * 78
        body += rect(20, y, 420, 70, "#2a2230", CLUE_COLORS[r], 5, rx=8)
    return svg(460, 420, body)


def bb_box():
    d, g = lgrad_fill(0, 0, 0, 220, [(0, "#7a808a"), (1, "#40454d")])
    body = d + rect(0, 0, 420, 220, g, "#22262b", 5, rx=12)
    for i in range(4):
        body += circle(16 + i * 0 + (388 if i % 2 else 0), 16 + (188 if i > 1 else 0), 6, "#9aa0a8", "#22262b", 2)
    for k in range(5):
        body += circle(70 + k * 70, 52, 16, "#3a3440", BRASS_D, 3) + circle(65 + k * 70, 47, 4, "#564e60")
    body += rect(30, 160, 360, 12, "#22262b", rx=6)
    return svg(420, 220, body)


def panel_small():
    return None


# ---- the four targets of the axe -------------------------------------------------------------

def niche_frame():
    """A stone recess in the wall; its middle is open, so what is painted behind shows through."""
    body = path("M0 0 H240 V180 H0 Z M20 20 V160 H220 V20 Z", "#5b5268", "#2b2534", 3)
    for x in range(0, 240, 40):
        body += line(x, 0, x, 20, MORTAR, 2) + line(x + 20, 160, x + 20, 180, MORTAR, 2)
    return svg(240, 180, body)


def plank(w=212, h=44, knot=True):
    d, g = lgrad_fill(0, 0, 0, h, [(0, WOOD_L), (1, WOOD)])
    body = d + rect(1, 1, w - 2, h - 2, g, WOOD_D, 2, rx=3)
    body += line(8, h * 0.35, w - 8, h * 0.35, WOOD_D, 1) + line(8, h * 0.7, w - 30, h * 0.7, WOOD_D, 1)
    if knot:
        body += ellipse(w * 0.7, h * 0.5, 7, 4, WOOD_D)
    body += circle(10, h / 2, 3, IRON_D) + circle(w - 10, h / 2, 3, IRON_D)
    return svg(w, h, body)


def cupboard_frame():
    body = path("M0 0 H260 V220 H0 Z M20 20 V200 H240 V20 Z", WOOD_D, "#2e1c10", 3)
    body += rect(-2, -2, 264, 14, WOOD, "#2e1c10", 2)
    return svg(260, 220, body)


def cupboard_door(right=False):
    d, g = lgrad_fill(0, 0, 110, 0, [(0, WOOD), (1, WOOD_L)])
    body = d + rect(0, 0, 110, 180, g, WOOD_D, 3)
    body += rect(14, 14, 82, 66, "none", WOOD_D, 3) + rect(14, 98, 82, 66, "none", WOOD_D, 3)
    body += circle(100, 90, 5, BRASS, BRASS_D, 2)
    return svg(110, 180, body)


def padlock():
    body = path("M10 22 V14 Q20 0 30 14 V22", "none", IRON, 5) + rect(4, 20, 32, 26, BRASS, BRASS_D, 2, rx=4)
    body += circle(20, 31, 4, "#2b2534") + rect(18, 31, 4, 9, "#2b2534")
    return svg(40, 48, body)


def painting():
    d, g = lgrad_fill(0, 0, 0, 180, [(0, "#6f8fb0"), (0.55, "#c9a877"), (1, "#5d7a3e")])
    body = rect(0, 0, 220, 180, BRASS, BRASS_D, 4) + d + rect(14, 14, 192, 152, g)
    body += poly([(14, 120), (70, 70), (120, 115), (160, 85), (206, 125), (206, 166), (14, 166)], "#4a6a34")
    body += circle(160, 50, 16, "#fff0b0")
    return svg(220, 180, body)


def rope():
    return svg(120, 60, path("M4 58 L60 6 L116 58", "none", "#c8b48a", 3) + circle(60, 6, 5, IRON, IRON_D, 2))


def stump():
    d, g = lgrad_fill(0, 0, 200, 0, [(0, "#5a3820"), (0.5, "#8a5a32"), (1, "#4a2e18")])
    body = d + path("M10 30 L10 130 Q100 160 190 130 L190 30 Z", g, "#2e1c10", 3)
    body += ellipse(100, 30, 90, 24, "#c79a62", "#2e1c10", 3)
    for r in (70, 50, 30, 12):
        body += ellipse(100, 30, r, r * 0.27, "none", "#9a6d3c", 2)
    return svg(200, 160, body)


def axe_big():
    return svg(120, 170, axe_shape(1.4, 0, 0))


# ---- the door and what it hides ---------------------------------------------------------------

def recess():
    """The stone recess where the key lies on its shelf, as its close-up shows it; the hub's
    cupboard shows the same picture, smaller, behind its door."""
    d, g = rgrad_fill(237, 187, 300, [(0, "#4a3a2c"), (1, "#0e0a10")])
    body = d + rect(7, 7, 460, 440, g, "#5b5268", 14)
    body += rect(7, 287, 460, 30, "#5b5268", "#2b2534", 3)
    return svg(474, 454, body)


def cupboard_leaf():
    """The oak door of the key's cupboard, hinged on its left edge; it fills the recess's
    opening inside the stone frame."""
    d, g = lgrad_fill(0, 0, 80, 0, [(0, WOOD_D), (0.5, WOOD), (1, WOOD_D)])
    body = d + rect(0, 0, 80, 78, g, "#2e1c10", 2)
    for x in (20, 40, 60):
        body += line(x, 3, x, 75, "#3b2414", 1.5)
    for y in (10, 60):
        body += rect(0, y, 80, 7, IRON_D) + circle(6, y + 3.5, 2, IRON) + circle(74, y + 3.5, 2, IRON)
    body += circle(66, 39, 6, "none", BRASS, 2.5) + circle(66, 33, 2.5, BRASS_D)
    return svg(80, 78, body)


def key_big():
    return svg(160, 70, key_shape(2.0, 0, 0))


def key2_big():
    return svg(80, 36, key_shape(1.0, 0, 0, "#c8d0da", IRON_D))


def alcove_close():
    """The close-up's dark surround; the recess itself is placed over it."""
    return svg(W, H, rect(0, 0, W, H, "#0e0a10") + inventory_bar())


# ---- the tile board ---------------------------------------------------------------------------

TILE = 84


def tile_picture(k):
    bg = ["#2f3f66", "#1e2a48", "#40305a", "#2f4a32"][k - 1]
    body = rect(1, 1, TILE - 2, TILE - 2, bg, BRASS, 3, rx=6)
    c = TILE / 2
    if k == 1:    # sun
        for a in range(8):
            import math
            x, y = math.cos(a * math.pi / 4), math.sin(a * math.pi / 4)
            body += line(c + x * 20, c + y * 20, c + x * 32, c + y * 32, "#ffcc33", 5)
        body += circle(c, c, 17, "#ffcc33", "#c98a1b", 2)
    elif k == 2:  # moon
        body += path(f"M{c+6} {c-26} A26 26 0 1 0 {c+6} {c+26} A20 20 0 1 1 {c+6} {c-26} Z", "#e8ecf4", "#9aa6b8", 2)
    elif k == 3:  # star
        import math
        pts = []
        for i in range(10):
            r = 30 if i % 2 == 0 else 13
            a = -math.pi / 2 + i * math.pi / 5
            pts.append((round(c + r * math.cos(a), 1), round(c + r * math.sin(a), 1)))
        body += poly(pts, "#ff8fc0", "#b04a7a", 2)
    else:         # leaf
        body += path(f"M{c-24} {c+24} Q{c-24} {c-24} {c+26} {c-26} Q{c+24} {c+24} {c-24} {c+24} Z", "#6fcf5a", "#2e7a2a", 2)
        body += line(c - 20, c + 20, c + 16, c - 16, "#2e7a2a", 2)
    return svg(TILE, TILE, body)


BOARD_TARGET = [1, 4, 2, 1, 4, 1, 2, 4, 3]
# where each tile lies: a ring of eight around the centre tile, a1 top left, clockwise
TILE_CELLS = [(0, 0), (1, 0), (2, 0), (2, 1), (2, 2), (1, 2), (0, 2), (0, 1), (1, 1)]
TILE_START = [1, 1, 1, 4, 4, 3, 2, 2, 4]  # 1 sun, 2 moon, 3 star, 4 leaf


def board_frame():
    body = rect(0, 0, 300, 300, WOOD_D, BRASS, 6, rx=12) + rect(14, 14, 272, 272, "#1a1520", rx=6)
    return svg(300, 300, body)


def board_reference():
    """The little painting beside the board: the picture the tiles must make."""
    s = 0.3
    body = rect(0, 0, 100, 100, BRASS, BRASS_D, 3, rx=4) + rect(6, 6, 88, 88, "#e6dcc4")
    return svg(100, 100, body)


def shelf():
    return svg(140, 20, rect(0, 0, 140, 14, WOOD, WOOD_D, 2) + poly([(10, 14), (24, 14), (10, 30)], WOOD_D))


def bottle_big():
    return svg(40, 86, bottle_shape(1.0, 0, 8))


# ---- the plant, the chest, the statue -------------------------------------------------------

def cabinet_bg():
    body = stone_wall(0, 0, BAR_X, 330) + floor(0, 330, BAR_X, H) + rect(0, 324, BAR_X, 8, "#2a2230")
    body += rect(120, 40, 300, 400, "#2b3a44", BRASS, 6, rx=8)
    body += rect(132, 52, 276, 376, "#9fc4d0", op=0.18)
    body += rect(120, 380, 300, 60, WOOD, WOOD_D, 3)
    body += line(140, 70, 190, 160, "#e0f4ff", 3)
    return svg(W, H, body + inventory_bar())


def pot():
    return svg(120, 80, path("M6 6 H114 L98 78 H22 Z", "#b0603a", "#5a2a16", 3) + rect(0, 0, 120, 12, "#c8744a", "#5a2a16", 2) + ellipse(60, 8, 50, 5, "#3a2414"))


def stem():
    return svg(20, 240, path("M10 240 Q0 160 12 100 Q20 50 10 0", "none", "#3f8a34", 7))


def dry_stem():
    return svg(60, 90, path("M30 90 Q26 60 34 40 Q44 26 52 30 M33 50 Q18 40 10 48", "none", "#7a6040", 5))


def leaf_art():
    return svg(60, 30, path("M2 28 Q10 0 58 4 Q40 30 2 28 Z", "#5fb04c", "#2e6a26", 2))


def flower():
    body = ""
    import math
    for i in range(6):
        a = i * math.pi / 3
        body += ellipse(round(50 + 26 * math.cos(a), 1), round(50 + 26 * math.sin(a), 1), 20, 20, "#e06a9a", "#8a2a50", 2)
    body += circle(50, 50, 16, "#ffd257", "#b07a1a", 2)
    return svg(100, 100, body)


LID_STRAPS = (20, 232)   # the iron straps, on the box and over its lid


def chest_body():
    d, g = lgrad_fill(0, 0, 0, 120, [(0, WOOD_L), (1, WOOD_D)])
    body = d + rect(0, 0, 260, 120, g, "#2e1c10", 3)
    for x in LID_STRAPS:
        body += rect(x, 0, 8, 120, IRON_D)
    body += rect(110, 0, 40, 46, BRASS, BRASS_D, 2, rx=4) + circle(130, 18, 5, "#1a1014") + rect(127, 20, 6, 14, "#1a1014")
    return svg(260, 120, body)


def chest_inside():
    """The inside of the box between its back rim (the top edge, where the lid is hinged) and
    its front rim; the lining shows along the bottom."""
    return svg(260, 26, rect(6, 0, 248, 26, "#2a1a10") + rect(6, 4, 248, 3, "#3b2414") + rect(6, 17, 248, 9, "#5c1f2a"))


LID = "M0 70 L0 30 Q130 -20 260 30 L260 70 Z"


def chest_lid():
    d, g = lgrad_fill(0, 0, 0, 70, [(0, WOOD_L), (1, WOOD)])
    body = d + path(LID, g, "#2e1c10", 3)
    for x in LID_STRAPS:
        body += rect(x, 18, 8, 52, IRON_D)
    return svg(260, 70, body)


def chest_lid_open():
    """The lid thrown back: its hollow underside faces the viewer, framed by its edge, and its
    lower edge is the hinge."""
    d, g = lgrad_fill(0, 0, 0, 70, [(0, "#4a2e18"), (1, "#2a1a10")])
    body = path(LID, WOOD, "#2e1c10", 3)
    body += d + path("M9 64 L9 34 Q130 -6 251 34 L251 64 Z", g, "#2e1c10", 1.5)
    for y in (30, 44, 56):
        body += line(12, y, 248, y, "#24160c", 1.5)
    for x in LID_STRAPS:
        body += rect(x, 14, 8, 56, IRON_D)
    body += rect(0, 64, 260, 6, WOOD_D, "#2e1c10", 1.5)
    return svg(260, 70, body)


def chest_small_open():
    return None


def statue_base():
    body = rect(0, 300, 220, 80, "#8a8494", "#3c3548", 3) + rect(10, 290, 200, 14, "#a09aa8", "#3c3548", 2)
    # body of the stone figure
    body += path("M70 290 L80 150 Q110 130 140 150 L150 290 Z", "#a09aa8", "#3c3548", 3)
    body += circle(110, 120, 26, "#aaa4b2", "#3c3548", 3)
    body += path("M84 112 Q110 90 136 112", "none", "#3c3548", 3)
    return svg(220, 380, body)


def statue_arms_up():
    return svg(220, 380, path("M80 170 Q60 150 70 110 M140 170 Q160 150 150 110", "none", "#a09aa8", 14)
               + circle(70, 106, 8, "#aaa4b2", "#3c3548", 2) + circle(150, 106, 8, "#aaa4b2", "#3c3548", 2))


def statue_arms_down():
    return svg(220, 380, path("M80 170 Q90 220 104 236 M140 170 Q130 220 116 236", "none", "#a09aa8", 14)
               + circle(110, 238, 10, "#aaa4b2", "#3c3548", 2))


def stone_wing(mirror=False):
    return svg(120, 150, wing_shape(1.9, 2, 4, mirror))


def sword_held():
    return svg(40, 120, sword_shape(1.0, 2, 0))


def sword_lying():
    """The sword on its side, point to the right."""
    blade = poly([(130, 20), (122, 14), (40, 14), (40, 26), (122, 26)], "#dfe6ee", IRON_D, 1.5)
    body = blade + rect(44, 19, 74, 2, "#9aa6b3") + rect(33, 4, 7, 32, BRASS, BRASS_D, 1.5)
    body += rect(13, 16, 20, 8, WOOD_D, "#2a1a10", 1) + circle(9, 20, 6, BRASS, BRASS_D, 1.5)
    return svg(132, 40, body)


def wings_pair():
    return svg(100, 60, wing_shape(0.8, 0, 4, True) + wing_shape(0.8, 50, 4))


def halo():
    d, g = rgrad_fill(110, 110, 110, [(0, "#fff6c8"), (0.5, "#ffe9a0"), (1, "#ffe9a0")])
    return svg(220, 220, '<circle cx="110" cy="110" r="108" fill="#fff2b0" fill-opacity="0.35"/>'
               + '<circle cx="110" cy="110" r="70" fill="#fff6d0" fill-opacity="0.35"/>')


# ---- the gate ---------------------------------------------------------------------------------

def gate_wall():
    return svg(W, H, stone_wall(0, 0, BAR_X, 420) + floor(0, 420, BAR_X, H) + inventory_bar())


def gate_frame():
    """The gate's stone arch; its doors stand in it 20 units in from its left and 70 down."""
    return svg(360, 400, path("M10 390 L10 80 Q180 -60 350 80 L350 390 Z", "#2b2330", "#7a6e86", 10))


def gate_light():
    d, g = rgrad_fill(160, 200, 240, [(0, "#fffbe6"), (0.6, "#ffe28a"), (1, "#d9a441")])
    return svg(320, 320, d + path("M0 320 L0 110 Q160 -20 320 110 L320 320 Z", g))


def gate_leaf(right=False):
    d, g = lgrad_fill(0, 0, 160, 0, [(0, WOOD_D), (0.5, WOOD), (1, WOOD_D)])
    shape = "M0 320 L0 60 Q80 0 160 0 L160 320 Z" if not right else "M0 320 L0 0 Q80 0 160 60 L160 320 Z"
    body = d + path(shape, g, "#2e1c10", 4)
    for y in (80, 170, 260):
        body += rect(0, y, 160, 14, IRON_D)
    if not right:
        body += rect(140, 120, 20, 150, "#1a1014", BRASS, 3)   # half of the sword's slot
    else:
        body += rect(0, 120, 20, 150, "#1a1014", BRASS, 3)
    return svg(160, 320, body)


def sword_in_slot():
    return svg(40, 120, sword_shape(1.0, 2, 0))


# ---- title and end ----------------------------------------------------------------------------

def title_art():
    body = stone_wall(0, 0, W, 330) + floor(0, 330, W, H)
    body += path("M190 340 L190 120 Q300 20 410 120 L410 340 Z", "#2b2330", "#7a6e86", 10)
    body += path("M205 340 L205 128 Q300 46 395 128 L395 340 Z", WOOD_D, "#2e1c10", 3)
    for x in (240, 275, 310, 345):
        body += line(x, 80, x, 338, "#3b2414", 3)
    body += circle(370, 240, 9, BRASS, BRASS_D, 2)
    for tx in (140, 460):
        body += rect(tx - 6, 160, 12, 44, WOOD_D) + ellipse(tx, 148, 14, 22, "#ff9a3a") + ellipse(tx, 154, 8, 12, GLOW)
    body += key_shape(1.3, 40, 380) + axe_shape(0.9, 470, 360)
    return svg(W, H, body)


def end_art():
    body = stone_wall(0, 0, W, 330) + floor(0, 330, W, H)
    d, g = rgrad_fill(300, 240, 260, [(0, "#fffbe6"), (0.6, "#ffe28a"), (1, "#d9a441")])
    body += path("M190 340 L190 120 Q300 20 410 120 L410 340 Z", "#2b2330", "#7a6e86", 10)
    body += d + path("M205 340 L205 128 Q300 46 395 128 L395 340 Z", g)
    import math
    for i in range(12):
        a = i * math.pi / 6
        body += line(300 + 130 * math.cos(a), 220 + 130 * math.sin(a), 300 + 200 * math.cos(a), 220 + 200 * math.sin(a), "#ffe9a0", 6)
    for i in range(5):
        cx = 180 + i * 60
        pts = []
        for k in range(10):
            r = 16 if k % 2 == 0 else 7
            a = -math.pi / 2 + k * math.pi / 5
            pts.append((round(cx + r * math.cos(a), 1), round(410 + r * math.sin(a), 1)))
        body += poly(pts, "#ffd257", "#b07a1a", 2)
    return svg(W, H, body)


def hot():
    return None
