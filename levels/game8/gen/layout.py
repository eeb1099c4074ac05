# Where everything of Game8 stands: the close-ups, the three hubs with their hotspots and the
# picture copies of the close-ups' targets, and the restore lists of every View.
import art as A
from symbols import SYM, sym, part, child, hot, view_maker

BAR = {'art': 'g8_invbar', 'x': 480, 'y': 0}


def c(name, symbol, x, y, s=None, **kw):
    d = {'name': name, 'symbol': symbol, 'x': round(x, 1), 'y': round(y, 1)}
    if s and s != 1:
        d['scaleX'] = round(s, 3); d['scaleY'] = round(s, 3)
    d.update(kw)
    return d


view = view_maker(BAR)


def hs(name, to, taken=None):
    d = {'name': name, 'to': to}
    if taken:
        d['hideWhen'] = {'flag': f'itmtaken{taken}'}
    return d


def iff(flag, then, is_=1):
    return {'if': {'flag': flag, 'is': is_} if is_ != 1 else {'flag': flag}, 'then': then}


# ---- close-up groups: (child name, symbol, x, y, scale) as they stand on their close-up ----
AA = [(f'aa{i}', 'dial_aa', 52 + ((i - 1) // 3) * 48, 150 + ((i - 1) % 3) * 66, 1) for i in range(1, 25)]
CC = [(f'cc{i}', 'dial_cc', 118 + (i - 1) * 50, 73, 1) for i in range(1, 6)]
WA = [(f'wa{i}', 'worm_mark', 134 + (i - 1) * 36, 206, 1) for i in range(1, 7)]
VE = [(f've{i}', 've_mark', 44 + (i - 1) * 38, 236, 1) for i in range(1, 7)]


def moved(group, ox, oy, hx, hy, s, **kw):
    """The group as it stands on a hub: close-up origin (ox, oy) placed at (hx, hy), scaled by s."""
    return [c(n, sy, hx + (x - ox) * s, hy + (y - oy) * s, sc * s, **kw) for n, sy, x, y, sc in group]


def item_spot(name, art, w, h, s):
    """A hotspot that shows the item it leads to (hidden with the item)."""
    sym(name, 1, [part('g8_item_' + art, 0, 0, scaleX=s, scaleY=s)], hitArea=[-6, -6, int(36 * s) + 12, int(36 * s) + 12])
    return name


def views(pu):
    V = []
    # ---------------- img1: the kitchen ----------------
    item_spot('spot_woodpicker', 'woodpicker', 36, 36, 1.3)
    item_spot('spot_rope', 'rope', 36, 36, 1.3)
    item_spot('spot_worm', 'worm', 36, 36, 1.0)
    item_spot('spot_kombu3', 'kombu3', 36, 36, 0.9)
    item_spot('spot_knifee', 'knifee', 36, 36, 1.1)
    V.append(view('img1', 'hub', 'g8_bg_hub1', [
        c('side8', 'side8_cupboard', 58, 36, 0.55),
        c('side5', 'side5_well', 40, 200, 0.6),  # standing on the floor, not halfway up the wall
        c('ffdoor', 'ffdoor_cabinet', 190, 40, 0.8),
        c('coinhit', 'coinhit_plate', 296, 130, 0.7),
        c('kdoor', 'kdoor_safe', 370, 82, 0.42),
        *moved(CC, 118, 73, 352, 48, 0.4),
        c('side7', 'side7_crate', 26, 370, 0.5),
        c('side2', 'side2_log', 130, 378, 0.45),
        c('side9', 'side9_chest', 372, 372, 0.5),
        c('side16', 'cushion', 250, 322, 0.42),
        c('side17', 'cushion', 320, 322, 0.42),
        c('side1', 'side1_basket', 194, 225, 0.45),
        c('click1', hot(72, 56), 190, 226),
        c('click3', hot(104, 60), 130, 382),
        c('click4', 'spot_woodpicker', 384, 168),
        c('click7', 'spot_rope', 116, 100),
        c('click8', hot(104, 120), 40, 200),
        c('click10', hot(96, 64), 26, 370),
        worm_at('click11'),
        worm_at('clic1'),
        c('click14', hot(76, 86), 58, 36),
        c('click16', hot(90, 70), 372, 372),
        c('click20', hot(100, 116), 348, 40),
        c('click21', 'spot_kombu3', 264, 228),
        c('click22', 'spot_knifee', 310, 226),
        c('click27', hot(66, 52), 250, 330),
        c('click28', hot(66, 52), 320, 330),
    ], [hs('click1', 'img4'), hs('click3', 'img6'), hs('click4', 'img7', 2), hs('click7', 'img10', 5), hs('click8', 'img11'),
        hs('click10', 'img13'), hs('click11', 'img14', 9), hs('clic1', 'img35', 10), hs('click14', 'img17'),
        hs('click16', 'img21'), hs('click20', 'img25'), hs('click21', 'img26', 22), hs('click22', 'img27', 23),
        hs('click27', 'img32'), hs('click28', 'img33')],
        restore=[{'restore': 'ffdoor'}, {'restore': 'side1', 'of': 'img4'}, {'restore': 'side2', 'of': 'img6'}, {'restore': 'side5'},
                 {'restore': 'side7', 'of': 'img13'}, {'restore': 'side8', 'of': 'img17'}, {'restore': 'side9', 'of': 'img21'},
                 {'restore': 'side16', 'of': 'img32'}, {'restore': 'side17', 'of': 'img33'}, {'restore': 'coinhit'},
                 {'restore': 'kdoor', 'of': 'img25'}, {'restore': 'cc', 'of': 'img25'}],
        extra_art=[{'art': 'g8_ccpanel', 'x': 348, 'y': 44, 'scaleX': 0.4, 'scaleY': 0.4}]))
    # ---------------- img2: the loft ----------------
    V.append(view('img2', 'hub', 'g8_bg_hub2', [
        c('side11', 'side11_panel', 50, 60, 0.55),
        c('side14', 'side14_frame', 300, 56, 0.5),
        c('side15', 'side15_chest', 60, 360, 0.5),
        c('side13', 'side13_bundle', 280, 330, 0.5),
        c('click18', hot(96, 86), 48, 58),
        c('click24', hot(84, 64), 278, 328),
        c('click25', hot(112, 112), 298, 54),
        c('click26', hot(90, 72), 58, 358),
        worm_at('clic2'),
        worm_at('clic3'),
    ], [hs('click18', 'img23'), hs('click24', 'img29'), hs('click25', 'img30'), hs('click26', 'img31'),
        hs('clic2', 'img36', 11), hs('clic3', 'img37', 12)],
        restore=[{'restore': 'side11', 'of': 'img23'}, {'restore': 'side13', 'of': 'img29'},
                 {'restore': 'side14', 'of': 'img30'}] +
                [iff(f'hit{35 + i}', [{'show': f'side14/ko{i}'}, {'stop': f'side14/ko{i}', 'at': 2}]) for i in range(1, 6)] +
                [{'restore': 'side15', 'of': 'img31'}]))
    # ---------------- img3: the barn ----------------
    # The memory board as the barn shows it: the cards face down as every entry deals them, and
    # once it is solved the coin on it (2) until the coin is taken.
    sym('spot_board', 2, [part('g8_board9', 0, 0, scaleX=0.22, scaleY=0.22)] +
        [part('g8_card_back', 8 + i * 16, 10 + j * 18, scaleX=0.28, scaleY=0.28) for i in range(4) for j in range(3)],
        [child('coinn', 'item_coinn', 32, 54, [2, 2], s=0.22)], hitArea=[0, 0, 75, 66])
    # The four-dial lock: shut (1), open on its grasshopper (2); the grasshopper goes when taken.
    # Its dials as the close-up shows them on every entry (each entry deals them back to 1).
    sym('lock34_hub', 2, [part('g8_lock34')] +
        [part(a, 58 + i * 50 + dx, 26 + dy) for i in range(4) for a, dx, dy in (('g8_dial_dark', 0, 0), ('g8_numl1', 6, 7))] +
        [{'art': 'g8_lock34_door', 'x': 14, 'y': 86, 'from': 1, 'to': 1},
                          {'art': 'g8_lock34_door', 'x': 14, 'y': 206, 'scaleY': 0.08, 'from': 2, 'to': 2}],
        [child('grasoper2', 'item_grass', 124, 130, [2, 2], s=1.4)])
    # The clue pinned across the barn: too far off to read its figures; they are read in its
    # close-up, which arms the cupboard's dials.
    sym('spot_clue', 1, [part('g8_clue_paper_far', 0, 0, scaleX=0.22, scaleY=0.22)], hitArea=[0, 0, 66, 36])
    V.append(view('img3', 'hub', 'g8_bg_hub3', [
        *moved(AA, 40, 110, 60, 30, 0.26),
        c('side3', 'side3_crank', 180, 30, 0.42),
        c('side6', 'side6_cupboard', 60, 150, 0.45),
        c('side10', 'side10_dresser', 58, 247, 0.5),  # the dresser and the sack stand on the floor
        c('side12', 'side12_sack', 236, 240, 0.45),
        c('soil', 'soilbox', 30, 330, 0.5),
        *moved(WA, 120, 200, 30, 330, 0.5),
        c('grasoper4', 'item_grass', 76, 296, 0.6, visible=False),
        c('jar', 'jar', 180, 316, 0.44),
        *moved(VE, 30, 160, 180, 316, 0.44),
        c('catdoor', 'catdoor_kennel', 300, 340, 0.44),
        c('click2', hot(110, 70), 56, 28),
        c('click5', hot(80, 74), 178, 28),
        c('click6', 'spot_board', 290, 40),
        c('lock', 'lock34_hub', 376, 42, 0.26),
        c('click29', hot(78, 60), 376, 42),
        c('click9', hot(66, 80), 58, 148),
        c('click17', hot(90, 70), 56, 245),
        c('click23', hot(66, 76), 234, 238),
        c('click19', 'spot_clue', 320, 200),
        c('click13', hot(124, 56), 28, 318),
        c('click15', hot(118, 80), 178, 314),
        worm_at('clic4'),
        worm_at('clic5'),
    ], [hs('click2', 'img5'), hs('click5', 'img8'), hs('click6', 'img9'), hs('click9', 'img12'), hs('click13', 'img16'),
        hs('click15', 'img19'), hs('click17', 'img22'), hs('click19', 'img24'), hs('click23', 'img28'), hs('click29', 'img34'),
        hs('clic4', 'img38', 13), hs('clic5', 'img39', 14)],
        restore=[{'hide': f'wa{i}'} for i in range(1, 7)] + [{'hide': 'grasoper4'},
                 {'if': {'all': [{'flag': 'itmtaken15', 'is': 0}, {'flag': 'hit19'}]}, 'then': [{'show': 'grasoper4'}]},
                 {'restore': 'side3', 'of': 'img8'}, {'restore': 'aa', 'of': 'img5'}, {'restore': 'side6', 'of': 'img12'},
                 {'restore': 'side10', 'of': 'img22'}, {'restore': 'side12', 'of': 'img28'}] +
                [iff(f'hit{12 + i}', [{'show': f'wa{i}'}]) for i in range(1, 7)] +
                [{'restore': f've{i}', 'of': 'img19'} for i in range(1, 7)] + [{'restore': 'catdoor', 'of': 'img19'}] +
                [{'restore': 'lock'},
                 {'if': {'all': [{'flag': 'hit45'}, {'flag': pu('obj29')['taken'], 'is': 0}]},
                  'then': [{'stop': 'click6', 'at': 2}]}],
        # the aa panel behind its dials, and the figures written on the boards beside the crank
        extra_art=[{'art': 'g8_aapanel', 'x': 60, 'y': 30, 'scaleX': 0.26, 'scaleY': 0.26},
                   {'art': 'g8_bb_code', 'x': 257, 'y': 20, 'scaleX': 0.3, 'scaleY': 0.3}]))
    # ---------------- gate ----------------
    V.append(view('gate', 'gate', 'g8_bg_gate', [c('gate1', 'gate_exit', 80, 130)]))

    # ---------------- close-ups img4 .. img39 ----------------
    # Each close-up stands on the backdrop of the hub it is seen from: plaster over a table top
    # for the kitchen and the loft, boards over straw for the barn.
    W1, W2, DK = 'g8_bg_close1', 'g8_bg_close2', 'g8_bg_dark'

    def target(label, bg, name, symbol, x, y, s=1.0, rest=True, extra_art=()):
        return view(label, 'closeup', bg, [c(name, symbol, x, y, s)], restore=[{'restore': name}] if rest else (), extra_art=extra_art)

    def pickup(label, bg, icon, art, s=2.2):
        p = pu(icon)
        return view(label, 'closeup', bg, [c(p['name'], 'item_' + art, 240 - 25 * s, 300 - 25 * s, s / 1.4)], pickUps=[p])

    V.append(target('img4', W1, 'side1', 'side1_basket', 150, 200, 1.4, rest=False))
    g1 = pu('obj2')
    V.append(view('img5', 'closeup', W2, [c(n, sy, x, y) for n, sy, x, y, _ in AA] + [c('grasoper1', 'item_grassb', 214, 380, 1.4, visible=False)],
                  pickUps=[g1], extra_art=[{'art': 'g8_aapanel', 'x': 40, 'y': 110}],
                  restore=[{'hide': 'grasoper1'}, {'restore': 'aa'},
                           {'if': {'all': [{'flag': 'itmtaken1', 'is': 0}, {'flag': 'hit4'}]}, 'then': [{'show': 'grasoper1'}]}]))
    V.append(target('img6', W1, 'side2', 'side2_log', 110, 200, 1.15))
    V.append(pickup('img7', W1, 'obj3', 'woodpicker'))
    V.append(target('img8', W2, 'side3', 'side3_crank', 130, 150, 1.3, rest=False, extra_art=[{'art': 'g8_bb_code', 'x': 330, 'y': 40}]))
    V.append(view('img9', 'closeup', W2, [c('board', 'memboard', 70, 90)]))
    V.append(pickup('img10', W1, 'obj6', 'rope'))
    V.append(target('img11', W1, 'side5', 'side5_well', 140, 110, 1.35))
    V.append(target('img12', W2, 'side6', 'side6_cupboard', 150, 100, 1.35))
    V.append(target('img13', W1, 'side7', 'side7_crate', 120, 220, 1.3))
    V.append(worm_closeup(V, pu, *WORMS[0]))
    V.append(view('img15', 'unreachable', DK))
    wp = pu('obj16')
    V.append(view('img16', 'closeup', W2, [c('warmhit', 'soilbox', 120, 200)] + [c(n, sy, x, y, visible=False) for n, sy, x, y, _ in WA] +
                  [c('grasoper4', 'item_grass', 214, 130, 1.2, visible=False)], pickUps=[wp],
                  restore=[{'hide': 'grasoper4'}] + [{'hide': f'wa{i}'} for i in range(1, 7)] +
                          [iff(f'hit{12 + i}', [{'show': f'wa{i}'}]) for i in range(1, 7)] +
                          [{'if': {'all': [{'flag': 'itmtaken15', 'is': 0}, {'flag': 'hit19'}]}, 'then': [{'show': 'grasoper4'}]}]))
    V.append(target('img17', W1, 'side8', 'side8_cupboard', 160, 110, 1.4, rest=False))
    V.append(view('img18', 'unreachable', DK))
    V.append(view('img19', 'closeup', W2, [c('grasoperhit', 'jar', 30, 160)] + [c(n, sy, x, y) for n, sy, x, y, _ in VE] +
                  [c('catdoor', 'catdoor_kennel', 310, 210)],
                  restore=[{'restore': f've{i}'} for i in range(1, 7)] + [{'restore': 'catdoor'}]))
    V.append(view('img20', 'unreachable', DK))
    V.append(target('img21', W1, 'side9', 'side9_chest', 130, 200, 1.3, rest=False))
    V.append(target('img22', W2, 'side10', 'side10_dresser', 130, 170, 1.3, rest=False))
    V.append(target('img23', W1, 'side11', 'side11_panel', 130, 110, 1.3))
    V.append(view('img24', 'clue', W2, sets='hit32', extra_art=[{'art': 'g8_clue_paper', 'x': 90, 'y': 150}]))
    V.append(view('img25', 'closeup', W1, [c('kdoor', 'kdoor_safe', 165, 170)] + [c(n, sy, x, y) for n, sy, x, y, _ in CC],
                  restore=[{'restore': 'kdoor'}, {'restore': 'cc'}], extra_art=[{'art': 'g8_ccpanel', 'x': 110, 'y': 60}]))
    V.append(pickup('img26', W1, 'obj23', 'kombu3'))
    V.append(pickup('img27', W1, 'obj24', 'knifee'))
    V.append(target('img28', W2, 'side12', 'side12_sack', 150, 110, 1.35))
    V.append(target('img29', W1, 'side13', 'side13_bundle', 140, 170, 1.3))
    V.append(target('img30', W1, 'side14', 'side14_frame', 130, 100))
    V.append(target('img31', W1, 'side15', 'side15_chest', 130, 200, 1.3))
    V.append(target('img32', W1, 'side16', 'cushion', 130, 240, 1.4))
    V.append(target('img33', W1, 'side17', 'cushion', 130, 240, 1.4))
    V.append(view('img34', 'closeup', W2, [c('lock', 'lock34', 90, 110)]))
    V.extend(worm_closeup(V, pu, *w) for w in WORMS[1:])
    return V


# The six worms: where each lies on its hub, and the stretch of that hub its close-up shows
# (top left corner and enlargement). Each stretch is cut so that a target in it stands there
# whole, as a copy restored like the hub's own, and none is cut by the close-up's edge: a
# half-drawn copy would spill over the frame.
#   (close-up, icon, hub, hub spot, worm x, y, stretch x, y, zoom,
#    copies [(name, restored from[, a mirror's item and the icon whose taking hides it])])
WORMS = [
    ('img14', 'obj10', 'img1', 'click11', 440, 300, 320, 276, 3, [('side17', 'img33'), ('side9', 'img21')]),
    ('img35', 'obj11', 'img1', 'clic1', 96, 444, 23, 374, 4.4, [('side7', 'img13')]),
    ('img36', 'obj12', 'img2', 'clic2', 200, 320, 150, 240, 4, []),
    ('img37', 'obj13', 'img2', 'clic3', 200, 430, 150, 363, 4, []),
    ('img38', 'obj14', 'img3', 'clic4', 408, 112, 365, 42, 480 / 115, [('lock', 'img3', 'grasoper2', 'obj5')]),
    ('img39', 'obj15', 'img3', 'clic5', 400, 420, 300, 302.5, 480 / 180, [('catdoor', 'img19')]),
]
HUB_BG = {'img1': 'g8_bg_hub1', 'img2': 'g8_bg_hub2', 'img3': 'g8_bg_hub3'}


def worm_at(spot):
    w = next(w for w in WORMS if w[3] == spot)
    return c(spot, 'spot_worm', w[4], w[5])


def worm_closeup(V, pu, label, icon, hub, spot, wx, wy, x0, y0, z, copies):
    """A worm's close-up: its hub's backdrop enlarged around it, the hub's targets there
    copied at the same enlargement, and the worm itself, the pick-up, where the hub shows it."""
    bg = f'g8_bg_{label}'
    A.place(bg, HUB_BG[hub], x0, y0, z)
    hub_view = next(v for v in V if v['label'] == hub)
    kids = []
    for name, of, *_ in copies:
        h = next(ch for ch in hub_view['children'] if ch['name'] == name)
        kids.append(c(name, h['symbol'], (h['x'] - x0) * z, (h['y'] - y0) * z, h.get('scaleX', 1) * z))
    p = pu(icon)
    # the scene's item symbol draws the worm 1.4 times its picture; the hub draws it at 1
    kids.append(c(p['name'], 'item_worm', (wx - x0) * z, (wy - y0) * z, z / 1.4))
    restore = [{'restore': n, 'of': of} for n, of, *_ in copies]
    # A mirror's copy leaves hiding its taken item to the view that holds the mirror.
    restore += [iff(pu(item[1])['taken'], [{'hide': f'{n}/{item[0]}'}]) for n, _, *item in copies if item]
    return view(label, 'closeup', bg, kids, pickUps=[p], restore=restore)


def new_kind_clips(pu):
    """Instances of the crank and the memory board (kinds of their own)."""
    return [{'view': 'img8', 'name': 'side3', 'kind': 'Crank', 'guard': 'hit6', 'flag': 'hit7'},
            {'view': 'img9', 'name': 'board', 'kind': 'MemoryBoard', 'pairs': 6, 'solved': 'hit45', 'reward': pu('obj29')},
            {'view': 'img3', 'name': 'lock', 'kind': 'StateMirror', 'rest': 2, 'flag': 'hit8', 'selfJump': False,
             'item': 'grasoper2', 'taken': pu('obj5')['taken']}]
