# Room-description helpers shared by the room generators (levels/gameN/gen): the symbols table
# with its parts, keyframes and children, hotspots, picture copies, the item and control symbols,
# views with their placed symbols and hotspots, drop rules, reveal clips, the inventory bar's
# icons, the controls and counters, the room record itself, and writing room.json with the art
# beside it. What a room's clips, views and rules are stays
# with each room; a generator imports this module through the same sys.path entry as svgkit.
#
# The dicts are built key by key in a fixed order so that room.json comes out byte for byte the
# same on every run: keep that order when changing a helper.
import copy
import json

import svgkit

SYM = {}

# The controls every room draws the same way: the art is named after the symbol, behind the
# room's prefix.
CONTROLS = ('btn_close', 'btn_down', 'gate_icon', 'playbtn')


def sym(name, frames=1, parts=(), children=(), **kw):
    """A symbol of `frames` frames; frames=None leaves the count out (one frame), as Game1 writes
    its still symbols."""
    d = {'frames': frames, 'parts': list(parts)} if frames is not None else {'parts': list(parts)}
    if children:
        d['children'] = list(children)
    d.update(kw)
    SYM[name] = d
    return name


def part(art, x=0, y=0, **kw):
    d = {'art': art}
    if x or y:
        d['x'] = x; d['y'] = y
    d.update(kw)
    return d


def keyed(art, keys, **kw):
    d = {'art': art, 'keys': keys}
    d.update(kw)
    return d


def child(name, symbol, x, y, frames=None, s=None, **kw):
    d = {'name': name, 'symbol': symbol, 'x': x, 'y': y}
    if frames:
        d['frames'] = frames
    if s:
        d['scaleX'] = s; d['scaleY'] = s
    d.update(kw)
    return d


def k(frame, **kw):
    d = {'frame': frame}
    d.update(kw)
    return d


def span(a, b):
    """The frames a..b a part or an effect is limited to."""
    return {'from': a, 'to': b}


def hot(w, h):
    """An invisible hotspot of w x h, one symbol per size."""
    n = f'hot_{w}x{h}'
    if n not in SYM:
        sym(n, hitArea=[0, 0, w, h])
    return n


def without_children(name, copy_name, keep=()):
    """A hub's picture copy of a target: the same frames without the items it offers (they are
    taken in the close-up); the children named in keep (slot marks) stay so the copy shows what
    was filled."""
    d = copy.deepcopy(SYM[name])
    kids = [c for c in d.get('children', []) if c['name'] in keep]
    if kids:
        d['children'] = kids
    else:
        d.pop('children', None)
    SYM[copy_name] = d
    return copy_name


def item_symbols(arts, scale=1.5):
    """Each item's inventory icon and, larger, the item as it lies in the scene; arts maps the
    item's name to its picture."""
    for n, a in arts.items():
        sym('icon_' + n, parts=[part(a)])
        sym('item_' + n, parts=[part(a, scaleX=scale, scaleY=scale)])


def controls(prefix, names=CONTROLS, frames=1):
    """The control symbols, each showing the art prefix + its name; a (symbol, art) pair in names
    gives a symbol named otherwise than its art (prefix + art)."""
    for n in names:
        symbol, a = n if isinstance(n, tuple) else (n, n)
        sym(symbol, frames, parts=[part(prefix + a)])


def c(name, symbol, x, y, s=None, **kw):
    """A symbol placed in a view, scaled by s."""
    d = {'name': name, 'symbol': symbol, 'x': x, 'y': y}
    if s:
        d['scaleX'] = s; d['scaleY'] = s
    d.update(kw)
    return d


def hs(name, to, hide=None):
    """A view's hotspot to the view `to`, gone once the flag hide is set."""
    d = {'name': name, 'to': to}
    if hide:
        d['hideWhen'] = {'flag': hide}
    return d


def view_maker(bar, sets_first=True):
    """The view() of a room whose views all end their art with the inventory bar `bar`; a view's
    sets come before its art, or with sets_first=False after its children, as Game6 and Game7
    wrote them."""
    def view(label, kind, bg, children=(), hotspots=(), pickUps=(), restore=(), extra_art=(), sets=None):
        v = {'label': label, 'kind': kind}
        if sets and sets_first:
            v['sets'] = sets
        v['art'] = [{'art': bg}] + list(extra_art) + [bar]
        v['children'] = list(children)
        if sets and not sets_first:
            v['sets'] = sets
        if hotspots:
            v['hotspots'] = list(hotspots)
        if pickUps:
            v['pickUps'] = list(pickUps)
        if restore:
            v['restore'] = list(restore)
        return v
    return view


def rule(view, icons, target, effects, when=None, chain=None):
    """A drop rule: one icon or a list of them dropped on target in view."""
    d = {'view': view, 'target': target, 'icons': icons if isinstance(icons, list) else [icons], 'effects': effects}
    if when:
        d['when'] = when
    if chain:
        d['chain'] = chain
    return d


def allf(*flags):
    return {'flags': list(flags)}


def reveal(view, name, last, flag, pu=None, lock=True):
    d = {'view': view, 'name': name, 'kind': 'RevealClip', 'last': last, 'lock': lock, 'flag': flag}
    if pu:
        d['pickUp'] = pu
    return d


def icon_bar(items, icon_of, x, y, dx, dy, columns=2, examine=None, symbol_of=None):
    """The inventory icons in their home slots: items in slot order, `columns` to a row from
    (x, y), dx and dy apart; icon_of names each item's icon (obj1...), symbol_of the symbol it
    shows (by default 'icon_' + the item), and examine maps an item to the close-up view its
    icon opens."""
    icons = []
    for i, n in enumerate(items):
        symbol = symbol_of[n] if symbol_of else 'icon_' + n
        d = {'name': icon_of[n], 'symbol': symbol, 'x': x + (i % columns) * dx, 'y': y + (i // columns) * dy}
        if examine and n in examine:
            d['examine'] = examine[n]
        icons.append(d)
    return icons


def room_controls(close, down, gate, left=None, right=None, symbol_prefix=None):
    """The room's controls at their (x, y) places: the close-up's close and down buttons, the
    gate icon and, in a room of three hubs, the left and right arrows. Their symbols are the
    shared names (btn_close...), or with symbol_prefix that prefix + the control's name."""
    places = [('closebtn', 'btn_close', close), ('downbtn', 'btn_down', down), ('gateicon', 'gate_icon', gate),
              ('leftbtn', 'btn_left', left), ('rightbtn', 'btn_right', right)]
    return [{'name': n, 'symbol': symbol_prefix + n if symbol_prefix else s, 'x': at[0], 'y': at[1]}
            for n, s, at in places if at]


def counters(*places):
    """The counters countNum, countNum1, ... with their texts txt, txt1, ... at the (x, y) places."""
    out = []
    for i, (x, y) in enumerate(places):
        suffix = str(i) if i else ''
        out.append({'name': 'countNum' + suffix, 'text': {'name': 'txt' + suffix, 'symbol': 'counter_txt', 'x': x, 'y': y}})
    return out


def room_record(prefix, controls, icons, views, rules, clips, hubs=2, play_y=400, counters=None, clicks=None,
                play_symbol='playbtn', backdrop=part):
    """The room description: its title (art prefix + 'title', the play button play_symbol at
    240, play_y), its end picture (prefix + 'end'), the controls, icons and counters, the views,
    drop rules, click handlers (left out unless given) and clip instances, and the symbols table.
    backdrop makes the title's and the end's art entry from the art's name."""
    room = {
        'hubs': hubs,
        'title': {'art': [backdrop(prefix + 'title')], 'play_btn': {'symbol': play_symbol, 'x': 240, 'y': play_y}},
        'end': {'art': [backdrop(prefix + 'end')]},
        'controls': controls,
        'icons': icons,
    }
    if counters:
        room['counters'] = counters
    room['views'] = views
    room['dropRules'] = rules
    if clicks is not None:
        room['clicks'] = clicks
    room['clips'] = clips
    room['symbols'] = SYM
    return room


def write_room(out, room, *extra, newline=False):
    """Writes out/art/*.svg and out/room.json (ended by a newline if asked); extra is printed
    after the counts."""
    svgkit.write_all(out + '/art')
    with open(out + '/room.json', 'w') as fh:
        json.dump(room, fh, indent=1)
        if newline:
            fh.write('\n')
    print('art', len(svgkit.ART), 'symbols', len(SYM), *extra)


def dial(name, face, frames, numbers, x, y):
    """A dial of `frames` values: its face, and on frame v the number picture numbers + v (g4_num
    and v) at x, y."""
    parts = [part(face)]
    for v in range(1, frames + 1):
        parts.append({'art': f'{numbers}{v}', 'x': x, 'y': y, 'from': v, 'to': v})
    return sym(name, frames, parts)


def dial_row(prefix, n, symbol, x, y, dx, s=None):
    """The dials prefix1 ... prefix<n> of a lock, placed dx apart from x, y, scaled by s."""
    return [c(f'{prefix}{i + 1}', symbol, round(x + i * dx, 1), y, s) for i in range(n)]
