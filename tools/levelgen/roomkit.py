# Room-description helpers shared by the room generators (levels/gameN/gen): the symbols table
# with its parts, keyframes and children, hotspots, picture copies, the item and control symbols,
# views with their placed symbols and hotspots, drop rules, reveal clips, and writing room.json
# with the art beside it. What a room's clips, views and rules are stays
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
    d = {'frames': frames, 'parts': list(parts)}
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


def controls(prefix, names=CONTROLS):
    for n in names:
        sym(n, parts=[part(prefix + n)])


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


def view_maker(bar):
    """The view() of a room whose views all end their art with the inventory bar `bar`."""
    def view(label, kind, bg, children=(), hotspots=(), pickUps=(), restore=(), extra_art=(), sets=None):
        v = {'label': label, 'kind': kind}
        if sets:
            v['sets'] = sets
        v['art'] = [{'art': bg}] + list(extra_art) + [bar]
        v['children'] = list(children)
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


def write_room(out, room, *extra):
    """Writes out/art/*.svg and out/room.json; extra is printed after the counts."""
    svgkit.write_all(out + '/art')
    with open(out + '/room.json', 'w') as fh:
        json.dump(room, fh, indent=1)
    print('art', len(svgkit.ART), 'symbols', len(SYM), *extra)
