# Game2's entries of the symbols table (roomkit.SYM). Game2 writes their keys in an order of its
# own (a part's frame span before its place, a child's scale before its frames), so its
# symbols, parts and children are made here; keyframes come from roomkit.k().
from roomkit import SYM


def symbol(name, frames=None, parts=None, children=None, hit=None):
    """A symbol of `frames` frames (left out for one), an invisible hit area, parts and children."""
    d = {}
    for key, value in (('frames', frames), ('hitArea', hit), ('parts', parts), ('children', children)):
        if value is not None:
            d[key] = value
    SYM[name] = d
    return name


def hot(w, h):
    """An invisible hotspot of w x h, one symbol per size."""
    name = f'g2_hot_{w}x{h}'
    if name not in SYM:
        symbol(name, hit=[0, 0, w, h])
    return name


def part(art, a=None, b=None, x=None, y=None, keys=None, **kw):
    """A part showing art on frames a..b (either end open), placed at x, y or by its keyframes."""
    d = {'art': art}
    for key, value in (('from', a), ('to', b), ('x', x), ('y', y), ('keys', keys)):
        if value is not None:
            d[key] = value
    d.update(kw)
    return d


def child(name, sym, x=None, y=None, s=None, frames=None):
    """A symbol placed in another, scaled by s, shown on the frames [first, last]."""
    d = {'name': name, 'symbol': sym}
    for key, value in (('x', x), ('y', y), ('scaleX', s), ('scaleY', s), ('frames', frames)):
        if value is not None:
            d[key] = value
    return d
