"""Small helpers for writing the room's SVG pictures (no text: digits are seven-segment shapes)."""


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">'
            + body + '</svg>\n')


def rect(x, y, w, h, fill, stroke=None, sw=2, rx=0, opacity=None):
    s = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}"'
    if rx:
        s += f' rx="{rx}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}"'
    if opacity is not None:
        s += f' fill-opacity="{opacity}"'
    return s + '/>'


def circle(cx, cy, r, fill, stroke=None, sw=2):
    s = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}"'
    return s + '/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=2):
    s = f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}"'
    return s + '/>'


def poly(points, fill, stroke=None, sw=2):
    pts = " ".join(f"{x},{y}" for x, y in points)
    s = f'<polygon points="{pts}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"'
    return s + '/>'


def path(d, fill="none", stroke=None, sw=2):
    s = f'<path d="{d}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round"'
    return s + '/>'


def line(x1, y1, x2, y2, stroke, sw=2):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" stroke-width="{sw}" '
            'stroke-linecap="round"/>')


_gid = [0]


def lingrad(x1, y1, x2, y2, stops):
    """Returns (defs, url) for a user-space linear gradient."""
    _gid[0] += 1
    gid = f"g{_gid[0]}"
    st = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<defs><linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" '
            f'x2="{x2}" y2="{y2}">{st}</linearGradient></defs>', f"url(#{gid})")


def radgrad(cx, cy, r, stops):
    _gid[0] += 1
    gid = f"g{_gid[0]}"
    st = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<defs><radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" '
            f'r="{r}">{st}</radialGradient></defs>', f"url(#{gid})")


# Seven segments: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
_SEGS = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc",
         7: "abc", 8: "abcdefg", 9: "abcdfg"}


def digit(d, x, y, w, h, color, t=None):
    """One digit as seven bevelled bars in the box (x, y, w, h)."""
    t = t or max(2.0, w * 0.2)
    hh = h / 2
    out = []

    def hbar(yy):
        return [(x + t * 0.6, yy), (x + t, yy - t / 2), (x + w - t, yy - t / 2), (x + w - t * 0.6, yy),
                (x + w - t, yy + t / 2), (x + t, yy + t / 2)]

    def vbar(xx, y0, y1):
        return [(xx, y0 + t * 0.6), (xx + t / 2, y0 + t), (xx + t / 2, y1 - t), (xx, y1 - t * 0.6),
                (xx - t / 2, y1 - t), (xx - t / 2, y0 + t)]

    shapes = {"a": hbar(y + t / 2), "g": hbar(y + hh), "d": hbar(y + h - t / 2),
              "f": vbar(x + t / 2, y, y + hh), "b": vbar(x + w - t / 2, y, y + hh),
              "e": vbar(x + t / 2, y + hh, y + h), "c": vbar(x + w - t / 2, y + hh, y + h)}
    for s in _SEGS[d]:
        out.append(poly([(round(px, 2), round(py, 2)) for px, py in shapes[s]], color))
    return "".join(out)


def number(n, x, y, w, h, color, gap=None):
    """A whole number, digits side by side in the box."""
    s = str(n)
    gap = gap if gap is not None else w * 0.08
    dw = (w - gap * (len(s) - 1)) / len(s)
    return "".join(digit(int(c), x + i * (dw + gap), y, dw, h, color) for i, c in enumerate(s))
