# Walls and floors several rooms draw alike: plank walls, floorboards under their gradient, and
# stone walls of staggered blocks. Colours come from the room's palette (a dict of colour names:
# 'dark', 'floor', 'floor2') or are given; what differs between rooms (the joints of the boards,
# the width of a block) is an argument, so that a room binds it once, e.g.
#     floorboards = functools.partial(surfaces.floorboards, PAL, w=W, joints=8, step=73)
# The numbers are formatted as the rooms first wrote them: the art must stay byte for byte.
from svgkit import lgrad, path, rect


def planks(x0, y0, w, h, n, c1, c2, line):
    """n upright planks across the w x h box, every other one in c2, with a line between."""
    out = [rect(x0, y0, w, h, c1)]
    pw = w / n
    for i in range(n):
        if i % 2:
            out.append(rect(round(x0 + i * pw, 1), y0, round(pw, 1), h, c2))
        out.append(path(f'M{x0 + i * pw:.1f} {y0} V{y0 + h}', stroke=line, sw=2))
    return ''.join(out)


def floorboards(pal, y0, h, w, joints=9, step=67, shift=0):
    """Six rows of boards from y0 down h, filled with floor_gradient(), and `joints` short
    joints `step` apart (from `shift`, wrapping at w) so that the rows do not line up."""
    out = [rect(0, y0, w, h, 'url(#fl)')]
    for i in range(1, 6):
        y = y0 + i * h / 6
        out.append(path(f'M0 {y:.1f} H{w}', stroke=pal['dark'], sw=1.5))
    for i in range(joints):
        x = (i * step + shift) % w
        out.append(path(f'M{x} {y0 + (i % 5) * h / 6:.1f} v{h / 6:.1f}', stroke=pal['dark'], sw=1))
    return ''.join(out)


def floor_gradient(pal, y0, h):
    """The floorboards' fill (id fl): the palette's floor2 at y0, darkening to floor at y0 + h."""
    return lgrad('fl', 0, y0, 0, y0 + h, [(0, pal['floor2']), (1, pal['floor'])])


def stone_wall(x0, y0, w, h, rows=7, *, mortar, block, grad='sw'):
    """Rows of stone blocks `block` wide over the gradient grad, every other row shifted by half
    a block, the joints in the mortar colour."""
    out = [rect(x0, y0, w, h, f'url(#{grad})')]
    bh = h / rows
    for r in range(rows):
        y = y0 + r * bh
        out.append(path(f'M{x0} {y:.1f} H{x0 + w}', stroke=mortar, sw=2))
        x = x0 + (0 if r % 2 else block // 2)
        while x < x0 + w:
            out.append(path(f'M{x:.1f} {y:.1f} v{bh:.1f}', stroke=mortar, sw=2))
            x += block
    return ''.join(out)


def stone_gradient(y0, h, top, bottom, grad='sw'):
    """A stone wall's fill (id grad): top at y0 to bottom at y0 + h."""
    return lgrad(grad, 0, y0, 0, y0 + h, [(0, top), (1, bottom)])
