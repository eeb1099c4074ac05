# SVG helpers shared by the room generators (levels/gameN/gen): shapes, gradients,
# seven-segment numbers, and the ART table that write_all() puts into a room's art folder.
# Palettes stay with each room; a generator imports this module through its own svg.py.
import os


ART = {}


def svg(w, h, body, vb=None, defs=''):
    vb = vb or f'0 0 {w} {h}'
    d = f'<defs>{defs}</defs>' if defs else ''
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}">'
            f'{d}{body}</svg>')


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


def write_all(folder):
    os.makedirs(folder, exist_ok=True)
    for f in os.listdir(folder):
        if f.endswith('.svg'):
            os.remove(os.path.join(folder, f))
    for k, v in ART.items():
        with open(os.path.join(folder, k + '.svg'), 'w') as fh:
            fh.write(v + '\n')
