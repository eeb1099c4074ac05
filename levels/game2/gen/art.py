# The pictures of Game2, the hut by the pond: its views, the parts its symbols animate, the
# inventory icons and the controls. Each function draws into the ART table under the picture's
# name; draw() makes them all.
import math

from backdrop import VIEW_H, W, floorboards, room
from palette import P
from shapes import art, circle, curve, element, ell, group, lgrad, place, rect, rgrad, ring, shape, strokes
import things as T

# The pictures first written without a newline at their end.
UNTERMINATED = ('g2_hub_lockbox', 'g2_hub_lockbox_open', 'g2_hub_lockbox_shut')

DAYLIGHT = [(0, P['sun']), (0.6, P['sun_mid']), (1, P['sun_edge'])]


def plank_door(x, y, n, w, h, gap, lock_x, lock_y, lock_r):
    """n planks w x h, gap apart from (x, y), light and mid in turn, and the door's knob."""
    out = ''.join(rect(x + i * (w + gap), y, w, h, P['wood_light'] if i % 2 else P['wood_mid']) for i in range(n))
    return out + circle(lock_x, lock_y, lock_r, P['gold'])


def strand(x0, y0, x1, y1, bow):
    """A vine's path from (x0, y0) to (x1, y1), bowed bow to the right of its middle."""
    return f'M{x0},{y0} Q{(x0 + x1) / 2 + bow},{(y0 + y1) / 2} {x1},{y1}'


def overgrown(strands, sw=5):
    """Vines across a door, each strand (x0, y0, x1, y1, bow)."""
    return ''.join(curve(strand(*s), P['leaf_dark'], sw) for s in strands)


def hub():
    """The hub: the hut's wall with the overgrown door, the nest hole and its shelf, the plant pot;
    the tile board, the pool, the lock box, the chest and the rest stand on it as symbols."""
    door = (rect(254, 96, 102, 206, P['wood_dark']) + rect(262, 104, 86, 196, P['wood'])
            + plank_door(264, 106, 4, 19, 192, 2, 338, 206, 5)
            + overgrown([(258, 110, 352, 280, 30), (352, 120, 258, 270, -30), (270, 100, 340, 300, 0)])
            + T.sprigs([(270, 140, 20), (330, 150, 160), (300, 200, 60), (280, 250, -30), (325, 260, 200)], 1.0))
    nest_hole = ell(410, 228, 30, 24, P['stone_dark']) + ell(410, 230, 24, 18, P['dark'])
    nest_shelf = rect(436, 112, 110, 10, P['wood']) + shape('M446,122 L456,140 L462,122 Z M520,122 L530,140 L536,122 Z', P['wood'])
    pot = shape('M494,280 L566,280 L560,300 L500,300 Z', P['pot'], P['pot_dark'], 2) + rect(529, 190, 3, 92, P['leaf_dark'])
    body = room(300, rails=(0, 286), floor=False) + door + nest_hole + nest_shelf + floorboards(300) + pot
    art('g2_hub', W, VIEW_H, body, defs=lgrad('hubfloor', 0, 300, 0, 420, [(0, P['floor']), (1, P['floor_dark'])]))


def title_and_end():
    door = (rect(244, 64, 112, 236, P['wood_dark']) + plank_door(252, 72, 4, 22, 228, 2, 340, 190, 6)
            + overgrown([(250, 80, 350, 280, 30), (350, 80, 250, 280, -30)]))
    art('g2_title', W, 484, room(300, rails=(0,), bottom=484) + door + place(60, 170, 1.2, T.snake())
        + place(400, 60, 0.7, T.heron_folded()) + ell(300, 420, 180, 40, P['water']) + place(440, 330, 1.3, T.fish()))
    hills = (shape('M0,484 L0,330 L80,270 L160,320 L240,250 L330,310 L420,240 L520,300 L600,260 L600,484 Z', P['leaf'])
             + shape('M0,484 L0,400 L120,360 L260,410 L400,370 L600,410 L600,484 Z', P['leaf_dark']))
    art('g2_end', W, 484, rect(0, 0, W, 484, P['sun_edge']) + rect(0, 0, W, 484, 'url(#light)') + hills
        + circle(420, 120, 50, P['sun_core']) + place(240, 330, 1.4, T.sword(), rot=-20),
        defs=rgrad('light', 300, 150, 400, DAYLIGHT))


def shelf(x, y, w, h, legs):
    """A board w x h at (x, y) on two brackets; legs is the brackets' path."""
    return rect(x, y, w, h, P['wood']) + rect(x, y, w, 6, P['wood_hi']) + shape(legs, P['wood'])


def views():
    """The close-ups' backdrops."""
    art('g2_v_shelf', W, VIEW_H, room(VIEW_H, floor=False)
        + shelf(60, 300, 480, 24, 'M100,324 L120,370 L136,324 Z M464,324 L480,370 L496,324 Z'))
    art('g2_v_nest', W, VIEW_H, room(VIEW_H, floor=False)
        + shelf(100, 300, 400, 22, 'M140,322 L160,380 L176,322 Z M424,322 L440,380 L456,322 Z'))
    art('g2_v_paper', W, VIEW_H, room(VIEW_H, floor=False) + rect(60, 60, 480, 300, P['wood_light'], rx=6, stroke=P['wood'], sw=5))
    board_leaves = [(26, 112, 30), (560, 118, 150), (40, 298, -20), (552, 296, 200), (300, 104, 80)]
    art('g2_v_board', W, VIEW_H, room(VIEW_H, floor=False) + mosaic_frame() + T.sprigs(board_leaves, 1.3))
    bench = (rect(0, 180, W, 240, P['wood_light']) + ''.join(rect(0, y, W, 3, P['wood']) for y in (220, 270, 330, 390))
             + rect(0, 180, W, 10, P['wood_hi']) + ring(520, 240, 18, P['wood'], 3) + ring(90, 360, 12, P['wood'], 3))
    art('g2_v_bench', W, VIEW_H, room(180, rails=(166,), floor=False) + bench)
    art('g2_v_chest', W, VIEW_H, room(240, rails=(226,)))
    art('g2_v_lockbox', W, VIEW_H, room(280, rails=(266,)))
    art('g2_v_shoe', W, VIEW_H, room(200, rails=(186,)) + ell(300, 340, 200, 40, P['floor_seam'], op=0.55))
    corner_leaves = [(80, 380, -20), (500, 360, 200), (420, 395, 10)]
    art('g2_v_corner', W, VIEW_H, room(200, rails=(186,)) + shape('M0,200 L80,200 L0,280 Z', P['floor_dark'])
        + ell(320, 330, 170, 30, P['floor_seam'], op=0.6) + T.sprigs(corner_leaves, 1.2, '#6b8a3a'))
    art('g2_v_gate', W, VIEW_H, room(330, rails=(0, 316)) + rect(176, 36, 248, 296, '#2a1a0c'))
    plant = (curve('M294,380 Q290,200 300,40', P['leaf_dark'], 10) + curve('M294,380 Q290,200 300,40', P['leaf'], 4)
             + rect(296, 318, 34, 5, P['wood']) + shape('M236,372 L364,372 L352,420 L248,420 Z', P['pot'], P['pot_dark'], 4)
             + rect(230, 364, 140, 14, '#b8643a', rx=4, stroke=P['pot_dark'], sw=3))
    art('g2_v_plant', W, VIEW_H, room(330, rails=(316,)) + plant)
    clue()


CODE = [5, 3, 2, 4, 6]  # what the strongbox's dials open on


def clue():
    """The hole the snake uncovered: the strongbox's code carved in stone."""
    windows = ''.join(rect(110 + 80 * i, 140, 64, 130, P['clue'], rx=8, stroke=P['heron_dark'], sw=3)
                      + T.digit(122 + 80 * i, 158, 40, 94, 10, n) for i, n in enumerate(CODE))
    moss = [(60, 90, 20), (520, 330, 200), (80, 330, -30), (510, 80, 160)]
    art('g2_v_clue', W, VIEW_H, rect(0, 0, W, VIEW_H, P['dark']) + ell(300, 210, 290, 200, P['stone_dark'])
        + ell(300, 210, 250, 170, P['stone']) + rect(90, 120, 420, 170, '#b8b0a0', rx=10, stroke='#4a4438', sw=5)
        + windows + T.sprigs(moss, 1.6, P['moss'])
        + curve('M110,320 Q180,300 250,330 Q320,360 400,320', P['snake_dark'], 6, dash='10 8'))


def bar():
    """The inventory bar under every view: ten slots."""
    slots = ''.join(rect(8 + 59 * i, 6, 54, 54, P['slot'], rx=6, stroke=P['slot_edge'], sw=2) for i in range(10))
    art('g2_bar', W, 64, rect(0, 0, W, 64, '#2a1c10') + rect(0, 0, W, 4, P['wood']) + slots)


def controls():
    art('g2_btn_close', 44, 44, circle(22, 22, 20, P['red'], P['button_ink'], 3)
        + strokes('M14,14 L30,30 M30,14 L14,30', P['button_ink'], 5, cap='round'))
    art('g2_btn_down', 56, 44, rect(2, 2, 52, 40, P['button_green'], rx=10, stroke=P['button_ink'], sw=3)
        + curve('M16,14 L28,30 L40,14', P['button_ink'], 6, cap='round', join='round'))
    art('g2_gate_icon', 44, 44, rect(2, 2, 40, 40, P['button_green'], rx=8, stroke=P['button_ink'], sw=3)
        + shape('M12,38 L12,12 Q22,4 32,12 L32,38 Z', P['wood'], P['button_ink'], 2) + circle(27, 26, 2, P['gold']))
    art('g2_playbtn', 120, 120, circle(60, 60, 56, P['leaf'], P['button_ink'], 6) + circle(60, 60, 46, P['leaf_dark'])
        + shape('M46,34 L90,60 L46,86 Z', P['button_ink']))


def items():
    """The things to take, as they lie in the scenes and as inventory icons (50 x 50)."""
    art('g2_paper', 60, 40, T.scroll(24))
    art('g2_stick', 140, 60, T.stick(140, 60))
    art('g2_vine', 64, 44, T.vine())
    art('g2_rod', 220, 90, T.rod(220, 90))
    art('g2_shoe', 60, 40, T.shoe())
    art('g2_fish', 60, 34, T.fish())
    art('g2_egg', 40, 50, T.egg())
    art('g2_key', 60, 30, T.key())
    art('g2_sword', 100, 24, T.sword())
    art('g2_hook', 50, 50, group('scale(1.0)', T.hook()))
    art('g2_i_paper', 50, 50, place(0, 5, 0.84, T.scroll(32)))
    art('g2_i_hook', 50, 50, group('scale(1.0)', T.hook()))
    art('g2_i_stick', 50, 50, T.stick(50, 50))
    art('g2_i_vine', 50, 50, place(-4, 6, 0.9, T.vine()))
    art('g2_i_rod', 50, 50, T.rod(50, 50))
    art('g2_i_shoe', 50, 50, place(-2, 6, 0.9, T.shoe()))
    art('g2_i_fish', 50, 50, place(-3, 10, 0.9, T.fish()))
    art('g2_i_egg', 50, 50, place(7, 1, 0.95, T.egg()))
    art('g2_i_key', 50, 50, place(-2, 12, 0.9, T.key()))
    art('g2_i_sword', 50, 50, place(4, 46, 0.6, T.sword(), rot=-45))


def box():
    """The box on the shelf (side1): body, inside, the lid shut, half up and open behind."""
    art('g2_box_body', 260, 120, rect(0, 0, 260, 120, P['wood_light'], rx=6, stroke=P['wood'], sw=5)
        + rect(4, 38, 252, 3, P['wood']) + rect(4, 78, 252, 3, P['wood'])
        + rect(110, 4, 40, 26, P['gold'], rx=3, stroke=P['gold_dark'], sw=2) + circle(130, 17, 4, P['gold_shadow']))
    art('g2_box_inside', 248, 30, rect(0, 0, 248, 30, '#2a1a0c'))
    art('g2_box_lid', 270, 36, rect(0, 0, 270, 36, P['wood_hi'], rx=8, stroke=P['wood'], sw=5) + rect(6, 26, 258, 4, P['wood']))
    art('g2_box_lid_half', 270, 70, shape('M4,66 L30,6 L240,6 L266,66 Z', P['wood_mid'], P['wood'], 5)
        + strokes('M30,6 L240,6', P['wood_hi'], 6))
    art('g2_box_lid_open', 270, 110, rect(6, 4, 258, 104, '#7a5030', rx=8, stroke=P['wood'], sw=5)
        + rect(20, 18, 230, 76, '#5e3c20', rx=4))


def chest():
    """The chest (side6) with its padlock, shut and opened by the key."""
    art('g2_chest_body', 300, 130, rect(0, 0, 300, 130, '#7a4a22', rx=6, stroke=P['chest_dark'], sw=5)
        + rect(30, 0, 16, 130, P['gold'], stroke=P['gold_dark'], sw=2) + rect(254, 0, 16, 130, P['gold'], stroke=P['gold_dark'], sw=2)
        + rect(0, 60, 300, 6, P['chest_dark']))
    art('g2_chest_inside', 290, 30, rect(0, 0, 290, 30, '#1e120a') + rect(0, 20, 290, 10, P['red']))
    art('g2_chest_lid', 310, 60, shape('M0,60 L0,26 Q155,-20 310,26 L310,60 Z', '#8a5a2a', P['chest_dark'], 5)
        + rect(34, 6, 16, 54, P['gold'], stroke=P['gold_dark'], sw=2) + rect(260, 6, 16, 54, P['gold'], stroke=P['gold_dark'], sw=2))
    art('g2_chest_lid_open', 310, 120, shape('M10,120 L0,20 Q155,-10 310,20 L300,120 Z', '#6a4220', P['chest_dark'], 5)
        + shape('M30,110 L24,34 Q155,12 286,34 L280,110 Z', '#4a2c14'))
    body = rect(4, 28, 42, 34, P['gold'], rx=5, stroke=P['gold_dark'], sw=3) + circle(25, 42, 4, P['gold_shadow'])
    art('g2_padlock', 50, 64, curve('M12,30 L12,18 Q12,4 25,4 Q38,4 38,18 L38,30', P['steel_dark'], 6) + body
        + rect(23, 44, 4, 10, P['gold_shadow']))
    art('g2_padlock_open', 50, 64, curve('M12,20 L12,8 Q12,-6 25,-6 Q38,-6 38,8 L38,12', P['steel_dark'], 6) + body)


def strongbox():
    """The strongbox (img10): its body, lid and inside, the five dials, and its small copy on the hub."""
    bolts = ''.join(circle(x, y, 6, P['steel_dark']) for x, y in ((16, 16), (16, 204), (464, 16), (464, 204)))
    art('g2_lock_body', 480, 220, rect(0, 0, 480, 220, P['stone_dark'], rx=10, stroke=P['iron_dark'], sw=6)
        + rect(24, 40, 432, 120, P['iron'], rx=8, stroke=P['iron_dark'], sw=3) + bolts)
    art('g2_lock_inside', 460, 40, rect(0, 0, 460, 40, '#1a1612') + rect(0, 30, 460, 10, '#3a2a1a'))
    art('g2_lock_lid', 500, 50, rect(0, 0, 500, 50, P['stone'], rx=10, stroke=P['iron_dark'], sw=6)
        + rect(200, 38, 100, 12, P['steel_dark']))
    art('g2_lock_lid_open', 500, 120, shape('M0,120 L30,0 L470,0 L500,120 Z', '#6e685c', P['iron_dark'], 6)
        + shape('M50,100 L70,20 L430,20 L450,100 Z', P['iron']))
    for n in range(1, 10):
        art(f'g2_dial{n}', 64, 86, rect(2, 2, 60, 80, P['dial'], rx=8, stroke=P['gold'], sw=4)
            + rect(10, 10, 44, 64, P['dial_face'], rx=4) + T.digit(14, 14, 36, 56, 8, n)
            + shape('M32,76 L26,84 L38,84 Z', P['gold']))
    knobs = ''.join(circle(12.0 + 13.5 * i, 40, 5, P['gold'], P['gold_dark'], 1.5) for i in range(5))
    art('g2_hub_lockbox', 80, 66, rect(0, 12, 78, 52, P['stone_dark'], rx=4, stroke=P['iron_dark'], sw=3) + knobs)
    art('g2_hub_lockbox_open', 80, 34, rect(5, 22, 70, 10, '#1a1612')
        + shape('M1,22 L79,22 L71,2 L9,2 Z', P['stone'], P['iron_dark'], 2) + shape('M14,8 L66,8 L69,16 L11,16 Z', P['stone_dark']))
    art('g2_hub_lockbox_shut', 80, 14, rect(1, 1, 78, 12, P['stone'], rx=3, stroke=P['iron_dark'], sw=2))


# The tile board's waves by tile: the light one's and the dark one's height.
WAVES = {1: (27, 75), 2: (34, 70), 3: (41, 65), 4: (48, 80), 5: (25, 75), 6: (32, 70), 7: (39, 65), 8: (46, 80),
         9: (23, 75), 10: (30, 70), 11: (37, 65)}
# The weed on tiles 6 to 11: its foot's x, its tip's height, and the x of its top and bottom bubbles.
WEEDS = {6: (10, 82, 12), 7: (20, 88, 25), 8: (30, 70, 12), 9: (10, 76, 25), 10: (20, 82, 12), 11: (30, 88, 25)}
TILES = len(WAVES)
# The pictures the board deals on every entry (the fish, tail last, at the right end), and those
# it wants: the fish from its head at the left end, any weed after it.
TILE_START = list(range(TILES, 0, -1))
TILE_TARGET = [5, 4, 3, 2, 1] + [list(range(6, TILES + 1))] * 6
TILE_SIZE = (48, 110)
TILES_AT = (36, 150)  # the row of tiles in the close-up


def wave(y, colour, sw):
    return curve(f'M0,{y} Q12,{y - 6} 24,{y} Q36,{y + 6} 48,{y}', colour, sw)


def tile_water(n):
    """What tile n shows behind the fish: the water, its waves and, on tiles 6 to 11, a weed and
    bubbles."""
    hi, dark = WAVES[n]
    body = rect(0, 0, 48, 110, P['water']) + wave(hi, P['water_hi'], 2) + wave(dark, P['water_dark'], 3)
    if n in WEEDS:
        x, tip, bx = WEEDS[n]
        body += (curve(f'M{x},110 Q{x - 6},90 {x + 4},{tip}', P['leaf'], 4) + ring(bx, 38, 3, P['water_hi'], 1.5)
                 + ring(12, 56, 2, P['water_hi'], 1.5) + ring(bx, 74, 3, P['water_hi'], 1.5))
    return body


def fish_piece(n):
    """The fish as tile n (5 for its head down to 1 for its tail) shows it: the whole fish moved so
    that the tile's own fifth of it lies on the tile; the tile's picture crops the rest."""
    return group(f'translate({-48 * (5 - n)},0)', T.mosaic_fish())


def tile_edge():
    return rect(1, 1, 46, 108, 'none', stroke=P['tile_edge'], sw=2)


def tile(n):
    return tile_water(n) + (fish_piece(n) if n not in WEEDS else '') + tile_edge()


def mosaic_frame():
    """The board's wooden frame round the tiles, as it hangs in the close-up."""
    return rect(20, 110, 560, 190, P['wood_dark'], rx=6, stroke=P['wood'], sw=6) + rect(34, 124, 532, 162, P['tile_edge'])


# The hub's copy of the board: the close-up's frame and tiles, from the frame's outer edge (its
# stroke reaches 3 beyond the rectangle), at HUB_BOARD_SCALE.
HUB_BOARD_EDGE = (17, 107, 566, 196)
HUB_BOARD_SCALE = 0.19


def hub_board(name, pictures):
    """The board as the hub shows it, each tile showing the picture given for it. A picture of its
    own crops nothing, so the fish is drawn once over the water of all the tiles: its five pieces
    must lie in order side by side, as they do dealt and solved."""
    x0, y0, w, h = HUB_BOARD_EDGE
    at = [TILES_AT[0] + TILE_SIZE[0] * i for i in range(len(pictures))]
    head = pictures.index(5)
    assert pictures[head:head + 5] == [5, 4, 3, 2, 1], pictures
    water = ''.join(group(f'translate({x},{TILES_AT[1]})', tile_water(n)) for x, n in zip(at, pictures))
    fish = group(f'translate({at[head]},{TILES_AT[1]})', fish_piece(5))
    edges = ''.join(group(f'translate({x},{TILES_AT[1]})', tile_edge()) for x in at)
    art(name, math.ceil(w * HUB_BOARD_SCALE), math.ceil(h * HUB_BOARD_SCALE),
        group(f'scale({HUB_BOARD_SCALE}) translate({-x0},{-y0})', mosaic_frame() + water + fish + edges))


def tiles():
    """The tile board's eleven tiles, 48 x 110, its glass cover, and the hub's copies of it as dealt
    and solved (a solved board shows the first picture each tile may have)."""
    for n in range(1, TILES + 1):
        art(f'g2_tile{n}', *TILE_SIZE, tile(n))
    art('g2_cover', 528, 110, rect(0, 0, 528, 110, P['white'], op='0.10')
        + element('path', d='M20,8 L120,8 M300,102 L420,102', stroke=P['white'], stroke_opacity=0.35, stroke_width=3))
    hub_board('g2_hub_board_start', TILE_START)
    hub_board('g2_hub_board_solved', [t[0] if isinstance(t, list) else t for t in TILE_TARGET])


def note():
    """The paper read open (side7): the mosaic as it should be, eleven frames with the fish in
    the first five, waves in the rest, and the hook it gives."""
    frames = ''
    for i in range(11):
        x = 22 + 34 * i
        frames += rect(x, 70, 32, 74, 'none', stroke=P['ink'], sw=2)
        if i >= 5:
            frames += curve(f'M{x + 4},110 Q{x + 12},104 {x + 20},110 Q{x + 26},116 {x + 30},110', P['ink'], 2)
    fish = group('translate(22,70) scale(0.68,0.67)', shape(
        'M12,55 Q60,0 150,18 Q200,30 212,55 Q200,80 150,92 Q60,110 12,55 Z M206,55 L238,18 L230,55 L238,92 Z', 'none', P['ink'], 5)
        + circle(44, 46, 8, P['ink']) + curve('M80,22 Q96,55 80,88', P['ink'], 4))
    art('g2_note_open', 420, 240, rect(0, 0, 420, 240, P['paper'], rx=4, stroke=P['paper_edge'], sw=3)
        + curve('M0,4 Q210,20 420,4 M0,236 Q210,220 420,236', P['paper_shade'], 3) + frames + fish
        + curve('M40,190 L150,190 M130,176 L150,190 L130,204', P['red'], 5, cap='round')
        + group('translate(190,160)', T.hook(), pad=' '))
    art('g2_note_rolled', 160, 90, group('scale(2.6,2.2)', T.scroll(24)))


def plant():
    """The plant's leaves (img5), the side ones and the one on top."""
    for stage, leaf in (('bud', T.leaf_bud), ('half', T.leaf_half), ('open', T.leaf_open)):
        art(f'g2_leaf_{stage}', 120, 56, leaf())
        art(f'g2_leaftop_{stage}', 56, 120, T.upright(leaf()))


def pond():
    """The pool on the hub and what fishing in it does: ripples, the rod and its line, the splash
    of the boot; the boot's puddle with its fish (img7)."""
    art('g2_pool', 200, 80, ell(100, 40, 100, 38, P['stone_dark']) + ell(100, 40, 92, 32, 'url(#pool)')
        + curve('M40,36 Q60,30 80,36 M110,48 Q130,42 150,48 M70,54 Q84,50 98,54', P['water_hi'], 2),
        defs=rgrad('pool', 100, 40, 100, [(0, P['water_hi']), (0.5, P['water']), (1, P['water_dark'])]))
    art('g2_ripple', 80, 30, ell(40, 15, 38, 13, 'none', P['foam'], 3) + ell(40, 15, 22, 7, 'none', P['foam'], 2))
    art('g2_splash', 60, 40, ''.join(circle(x, y, r, P['foam'])
                                     for x, y, r in ((10, 30, 4), (22, 14, 5), (34, 6, 4), (46, 16, 5), (54, 30, 3), (30, 24, 3))))
    art('g2_puddle', 160, 40, ell(80, 20, 78, 16, P['water'], op=0.8) + ell(70, 16, 40, 6, P['water_hi'], op=0.7))
    art('g2_rodpole', 170, 110, strokes('M4,106 L166,4', P['wood'], 8, cap='round')
        + strokes('M4,106 L166,4', P['wood_hi'], 3, cap='round') + strokes('M10,102 L30,90', P['leaf'], 10, cap='round'))
    art('g2_line', 4, 100, rect(1, 0, 2, 100, P['leaf_hi']))


def bench():
    """The stick on the bench (img6) as the vine, then the hook, make it a rod."""
    art('g2_stick_long', 220, 90, T.stick(220, 90))
    art('g2_stage_line', 220, 90, curve('M214,8 Q222,46 210,72', P['leaf_hi'], 3)
        + strokes('M12,78 L30,60', P['leaf'], 12, cap='round') + strokes('M20,70 L40,54', P['leaf_hi'], 3))
    art('g2_shelfplank', 110, 14, rect(0, 0, 110, 10, P['wood']) + rect(0, 0, 110, 3, P['wood_hi'])
        + shape('M10,10 L18,14 L24,10 Z M86,10 L92,14 L100,10 Z', P['wood']))


def nest():
    """The heron's nest (side4), its front rim drawn over the egg."""
    weave = ''.join(curve(f'M{10 + 22 * i},{30 + 8 * (i % 3)} Q{80 + 10 * i},{70 if i % 2 == 0 else 50} '
                          f'{150 + 12 * i},{40 + 10 * (i % 4)}', P['nest_dark'] if i % 2 else P['nest'], 4) for i in range(12))
    art('g2_nest', 300, 92, ell(150, 52, 148, 40, '#7a5a2a') + weave + ell(150, 36, 110, 16, P['shoe_sole']))
    rim = ''.join(curve(f'M{6 + 24 * i},{28 if i % 2 else 22} Q{60 + 14 * i},46 {140 + 12 * i},{24 + 6 * (i % 3)}',
                        P['nest_rim_dark'] if i % 2 else P['nest_rim'], 5) for i in range(11))
    art('g2_nest_rim', 300, 50, rim)
    art('g2_bird', 250, 210, T.heron_folded())
    art('g2_bird_fly', 250, 210, T.heron_flying())


def snake():
    art('g2_snake', 100, 110, T.snake())
    art('g2_snake_eat', 100, 110, T.snake(reach=18))


def gate():
    """The door out (the gate view): its planks, the daylight behind it, the vines the sword cuts."""
    planks = ''.join(rect(4 + 44 * i, 4, 40, 276, P['wood_light'] if i % 2 else P['wood_mid']) for i in range(5))
    art('g2_door', 224, 284, rect(0, 0, 224, 284, P['wood']) + planks + rect(0, 50, 224, 14, '#5a3a1c')
        + rect(0, 220, 224, 14, '#5a3a1c') + circle(196, 150, 9, P['gold'], P['gold_dark'], 2))
    art('g2_door_light', 224, 284, rect(0, 0, 224, 284, 'url(#light)')
        + shape('M0,284 L40,200 L90,230 L130,170 L180,220 L224,180 L224,284 Z', P['leaf']) + circle(150, 70, 26, P['sun_core']),
        defs=rgrad('light', 112, 100, 200, DAYLIGHT))
    vines = [(0, 10, 240, 270, 60), (240, 20, 0, 260, -60), (20, 0, 220, 290, 0), (0, 140, 240, 150, 40),
             (120, 0, 120, 290, 50)]
    leaves = [(30, 40, 20), (200, 50, 160), (120, 140, 60), (60, 230, -30), (190, 240, 200), (100, 80, 100),
              (160, 190, 30), (40, 150, 250)]
    art('g2_vines', 240, 290, overgrown(vines, 9) + T.sprigs(leaves, 2.0))
    art('g2_slash', 240, 290, strokes('M10,280 L230,10', P['white'], 6, cap='round')
        + element('path', d='M10,280 L230,10', stroke='#d8f0ff', stroke_width=14, stroke_opacity=0.4, stroke_linecap='round'))


def draw():
    for make in (hub, title_and_end, views, bar, controls, items, box, chest, strongbox, tiles, note, plant, pond,
                 bench, nest, snake, gate):
        make()
