# SVG helpers shared by the room generators (levels/gameN/gen): shapes, gradients,
# seven-segment numbers (flat or bevelled bars), and the ART table that write_all() puts into a
# room's art folder. Palettes stay with each room, in its art module, which imports this one.
import os


ART = {}


def svg(w, h, body, vb=None, defs='', vb_first=False):
    """A whole picture; vb_first writes the viewBox before the size, as Game1's art was first
    written."""
    vb = vb or f'0 0 {w} {h}'
    d = f'<defs>{defs}</defs>' if defs else ''
    size = f'viewBox="{vb}" width="{w}" height="{h}"' if vb_first else f'width="{w}" height="{h}" viewBox="{vb}"'
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{d}{body}</svg>'


def art(name, w, h, body, defs='', vb=None):
    ART[name] = svg(w, h, body, vb, defs)
    return name


def rect(x, y, w, h, fill, stroke=None, sw=1, rx=0, op=None):
    s = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}"'
    if rx:
        s += f' rx="{rx}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}"'
    if op is not None:
        s += f' fill-opacity="{op}"'
    return s + '/>'


def ell(cx, cy, rx, ry, fill, stroke=None, sw=1, op=None):
    s = f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}"'
    if op is not None:
        s += f' fill-opacity="{op}"'
    return s + '/>'


def circ(cx, cy, r, fill, stroke=None, sw=1):
    return ell(cx, cy, r, r, fill, stroke, sw)


def circle(cx, cy, r, fill, stroke=None, sw=1):
    """A circle as a <circle> element (circ() draws an ellipse)."""
    s = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}"'
    return s + '/>'


def line(x1, y1, x2, y2, stroke, sw=1):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" stroke-width="{sw}" '
            'stroke-linecap="round"/>')


def path(d, fill='none', stroke=None, sw=1, op=None, cap='round'):
    s = f'<path d="{d}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linecap="{cap}" stroke-linejoin="round"'
    if op is not None:
        s += f' fill-opacity="{op}"'
    return s + '/>'


def poly(pts, fill, stroke=None, sw=1):
    p = ' '.join(f'{x},{y}' for x, y in pts)
    s = f'<polygon points="{p}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"'
    return s + '/>'


def lgrad(id, x1, y1, x2, y2, stops):
    st = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{id}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" '
            f'x2="{x2}" y2="{y2}">{st}</linearGradient>')


def rgrad(id, cx, cy, r, stops):
    st = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<radialGradient id="{id}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" '
            f'r="{r}">{st}</radialGradient>')


_gradients = [0]


def _next_gradient():
    _gradients[0] += 1
    return f'g{_gradients[0]}'


def lgrad_fill(x1, y1, x2, y2, stops):
    """A linear gradient under an id of its own (g1, g2, ... in the order asked for): returns
    its <defs> and the url to fill with."""
    gid = _next_gradient()
    return f'<defs>{lgrad(gid, x1, y1, x2, y2, stops)}</defs>', f'url(#{gid})'


def rgrad_fill(cx, cy, r, stops):
    """A radial gradient under an id of its own, as lgrad_fill()."""
    gid = _next_gradient()
    return f'<defs>{rgrad(gid, cx, cy, r, stops)}</defs>', f'url(#{gid})'


# Seven segments in a w x h box (thickness t): a b c d e f g.
SEGS = {0: 'abcdef', 1: 'bc', 2: 'abged', 3: 'abgcd', 4: 'fgbc', 5: 'afgcd', 6: 'afgedc',
        7: 'abc', 8: 'abcdefg', 9: 'abcdfg'}


def seg_digit(x, y, w, h, d, fill, t=None):
    t = t or max(2.0, w * 0.22)
    hh = h / 2
    out = []
    boxes = {
        'a': (x + t * 0.6, y, w - 1.2 * t, t),
        'g': (x + t * 0.6, y + hh - t / 2, w - 1.2 * t, t),
        'd': (x + t * 0.6, y + h - t, w - 1.2 * t, t),
        'f': (x, y + t * 0.6, t, hh - 0.9 * t),
        'b': (x + w - t, y + t * 0.6, t, hh - 0.9 * t),
        'e': (x, y + hh + 0.3 * t, t, hh - 0.9 * t),
        'c': (x + w - t, y + hh + 0.3 * t, t, hh - 0.9 * t),
    }
    for s in SEGS[d]:
        bx, by, bw, bh = boxes[s]
        out.append(rect(round(bx, 2), round(by, 2), round(bw, 2), round(bh, 2), fill, rx=round(t / 2.5, 2)))
    return ''.join(out)


def seg_number(x, y, w, h, n, fill, t=None):
    """Number n drawn in a w x h box, one or two digits."""
    s = str(n)
    if len(s) == 1:
        dw = w * 0.62
        if n == 1:  # its two segments stand at the right of a digit's box: centre them instead
            tt = t or max(2.0, dw * 0.22)
            return seg_digit(x + w / 2 + tt / 2 - dw, y, dw, h, n, fill, t)
        return seg_digit(x + (w - dw) / 2, y, dw, h, n, fill, t)
    gap = w * 0.1
    dw = (w - gap) / 2
    return seg_digit(x, y, dw, h, int(s[0]), fill, t) + seg_digit(x + dw + gap, y, dw, h, int(s[1]), fill, t)


def bevel_digit(x, y, w, h, d, fill, t=None):
    """Digit d as seven bars with pointed ends in the w x h box (thickness t)."""
    t = t or max(2.0, w * 0.2)
    hh = h / 2

    def hbar(yy):
        return [(x + t * 0.6, yy), (x + t, yy - t / 2), (x + w - t, yy - t / 2), (x + w - t * 0.6, yy),
                (x + w - t, yy + t / 2), (x + t, yy + t / 2)]

    def vbar(xx, y0, y1):
        return [(xx, y0 + t * 0.6), (xx + t / 2, y0 + t), (xx + t / 2, y1 - t), (xx, y1 - t * 0.6),
                (xx - t / 2, y1 - t), (xx - t / 2, y0 + t)]

    shapes = {'a': hbar(y + t / 2), 'g': hbar(y + hh), 'd': hbar(y + h - t / 2),
              'f': vbar(x + t / 2, y, y + hh), 'b': vbar(x + w - t / 2, y, y + hh),
              'e': vbar(x + t / 2, y + hh, y + h), 'c': vbar(x + w - t / 2, y + hh, y + h)}
    return ''.join(poly([(round(px, 2), round(py, 2)) for px, py in shapes[s]], fill) for s in SEGS[d])


def bevel_number(x, y, w, h, n, fill, gap=None):
    """Number n in bevelled digits side by side across the w x h box, gap apart."""
    s = str(n)
    gap = gap if gap is not None else w * 0.08
    dw = (w - gap * (len(s) - 1)) / len(s)
    return ''.join(bevel_digit(x + i * (dw + gap), y, dw, h, int(c), fill) for i, c in enumerate(s))


def write_all(folder):
    os.makedirs(folder, exist_ok=True)
    for f in os.listdir(folder):
        if f.endswith('.svg'):
            os.remove(os.path.join(folder, f))
    for k, v in ART.items():
        with open(os.path.join(folder, k + '.svg'), 'w') as fh:
            fh.write(v + '\n')
