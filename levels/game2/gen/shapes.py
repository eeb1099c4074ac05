# The shapes Game2's pictures are drawn with. Game2 writes its attributes in an order of its own
# (a rectangle's corner radius before its fill, a stroked path's fill after its stroke), so its
# rectangles and paths are written here; the rest (pictures, ellipses, circles, polygons,
# gradients and the ART table) come from tools/levelgen/svgkit.py.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools', 'levelgen'))
import svgkit  # noqa: E402
from svgkit import ART, art, circle, ell, lgrad, poly, rgrad  # noqa: E402,F401


def element(tag, **attrs):
    """<tag .../> with its attributes in the order given; a_b is written a-b."""
    inner = ' '.join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items() if v is not None)
    return f'<{tag} {inner}/>'


def rect(x, y, w, h, fill, rx=None, stroke=None, sw=None, op=None):
    return element('rect', x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke, stroke_width=sw,
                   fill_opacity=op)


def ring(cx, cy, r, stroke, sw):
    """An unfilled circle."""
    return element('circle', cx=cx, cy=cy, r=r, fill='none', stroke=stroke, stroke_width=sw)


def shape(d, fill, stroke=None, sw=None):
    """A filled path, outlined if stroke is given."""
    return element('path', d=d, fill=fill, stroke=stroke, stroke_width=sw)


def curve(d, stroke, sw, cap=None, join=None, dash=None):
    """A stroked, unfilled path."""
    return element('path', d=d, stroke=stroke, stroke_width=sw, fill='none', stroke_linecap=cap,
                   stroke_linejoin=join, stroke_dasharray=dash)


def strokes(d, stroke, sw, cap=None):
    """Straight strokes (M...L... pieces), which need no fill."""
    return element('path', d=d, stroke=stroke, stroke_width=sw, stroke_linecap=cap)


def group(transform, *body, pad=''):
    """body under transform; pad is written before the tag's end, as the note's hook was first drawn."""
    return f'<g transform="{transform}"{pad}>' + ''.join(body) + '</g>'


def place(x, y, s, *body, rot=None):
    """body moved to (x, y), turned by rot degrees and scaled by s."""
    turn = f' rotate({rot})' if rot is not None else ''
    return group(f'translate({x},{y}){turn} scale({s})', *body)


def write_all(folder, unterminated=()):
    """Writes every picture of ART into folder (svgkit.write_all), then those named in
    unterminated again without the newline at their end, as they were first written."""
    svgkit.write_all(folder)
    for name in unterminated:
        with open(os.path.join(folder, name + '.svg'), 'w') as fh:
            fh.write(ART[name])
