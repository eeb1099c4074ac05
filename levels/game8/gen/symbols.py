# Symbol-building helpers of the Game8 generator: the symbols table and its parts, keys and children.
SYM = {}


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
    if s:
        d['scaleX'] = s; d['scaleY'] = s
    if frames:
        d['frames'] = frames
    d.update(kw)
    return d


def k(frame, **kw):
    d = {'frame': frame}
    d.update(kw)
    return d


def hot(w, h):
    """An invisible hotspot of w x h."""
    n = f'hot_{w}x{h}'
    if n not in SYM:
        sym(n, hitArea=[0, 0, w, h])
    return n


def item_symbols(items):
    for n, a in items.items():
        sym('icon_' + n, parts=[part(a)])
        sym('item_' + n, parts=[part(a, scaleX=1.4, scaleY=1.4)])
