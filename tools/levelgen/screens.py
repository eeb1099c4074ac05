# Pictures around a room's views that several rooms draw alike: the inventory bar's column of
# slots and the glow with rays behind the end picture. Each returns its body and its defs, for the
# room to draw its own things over before it registers the picture.
import math

from svgkit import lgrad, path, rect, rgrad


def inventory_bar(w, h, shades, line, slots, columns, at, step, size, fill):
    """A w x h column shaded from left to right (shades, gradient id ib) with an edge line at
    its left, and `slots` square slots of the given size, `columns` to a row from at = (x, y),
    step = (dx, dy) apart."""
    defs = lgrad('ib', 0, 0, w, 0, [(0, shades[0]), (1, shades[1])])
    body = rect(0, 0, w, h, 'url(#ib)') + path(f'M1 0 V{h}', stroke=line, sw=2)
    for i in range(slots):
        x, y = at[0] + (i % columns) * step[0], at[1] + (i // columns) * step[1]
        body += rect(x, y, size, size, fill, line, 1.5, rx=4)
    return body, defs


def end_rays(cx, cy, glow, stops, rays, colour, w=600, h=484):
    """The end picture's background: a radial glow (stops, gradient id es) of radius glow around
    cx, cy, and twelve rays of length `rays` from there."""
    defs = rgrad('es', cx, cy, glow, stops)
    body = rect(0, 0, w, h, 'url(#es)')
    for i in range(12):
        a = i * math.pi / 6
        body += path(f'M{cx} {cy} L{cx + rays * math.cos(a):.1f} {cy + rays * math.sin(a):.1f}', stroke=colour, sw=10)
    return body, defs
