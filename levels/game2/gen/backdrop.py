# What every Game2 view stands in: the wall of upright planks, the brass rail along it, the
# floorboards, and the inventory bar under the view.
from palette import P
from shapes import circle, rect

W = 600      # a view's width
VIEW_H = 420  # a view's height; the bar is drawn below it


def plank_wall(h):
    """Planks across the width, h high, each a little wider than the one two before it so the
    seams never line up, with a nail at each end."""
    out = [rect(0, 0, W, h, P['wall'])]
    x, i = 0, 0
    while x < W:
        w = 46 + i // 2 + 7 * (i % 2)
        out += [rect(x, 0, w, h, P['wall2'] if i % 2 else P['wall']), rect(x + w - 2, 0, 2, h, P['seam']),
                circle(x + w / 2, 14, 2, P['seam']), circle(x + w / 2, h - 14, 2, P['seam'])]
        x += w
        i += 1
    return ''.join(out)


def rail(y):
    """The brass rail with its studs, 14 high from y."""
    out = [rect(0, y, W, 14, P['rail'], rx=7), rect(0, y + 3, W, 3, P['rail_hi'])]
    out += [rect(x, y, 3, 14, P['rail_stud']) for x in range(40, W, 90)]
    return ''.join(out)


def floorboards(top, bottom=VIEW_H):
    """Boards from top down past bottom, each 4 wider than the one above it, under a skirting."""
    out = [rect(0, top, W, bottom - top, P['floor'])]
    y, h, i = top, 18, 0
    while y < bottom:
        out += [rect(0, y, W, h, P['floor2'] if i % 2 else P['floor']), rect(0, y + h - 2, W, 2, P['floor_seam'])]
        y += h
        h += 4
        i += 1
    return ''.join(out) + rect(0, top, W, 6, P['wood'])


def room(wall_h, rails=(), floor=True, bottom=VIEW_H):
    """A view's backdrop: the wall wall_h high, the rails at the heights given, and the floor from
    the wall's foot down to bottom."""
    out = plank_wall(wall_h) + ''.join(rail(y) for y in rails)
    return out + floorboards(wall_h, bottom) if floor else out
