# The Game5 tile board: 57 tiles on a ring with six paths across it. Gives the neighbour rows,
# the start and target pictures, a drawing layout (ring fixed on a circle, the inner tiles
# placed by a small spring layout) and a list of neighbour swaps that sorts start into target.
import math
from collections import deque

N = 57


def lines():
    ls = [list(range(1, 23)) + [1]]
    ls.append([22, 23, 24, 25, 18])
    ls.append([18, 26, 27, 28, 29, 30])
    ls.append([30, 31, 32, 33, 34])
    ls.append([34, 35, 36, 37, 38, 22])
    ls.append([34, 39, 40, 41, 30])
    ls.append([30] + list(range(42, 58)) + [34])
    return ls


NB = {k: [] for k in range(1, N + 1)}
for line in lines():
    for a, b in zip(line, line[1:]):
        if b not in NB[a]:
            NB[a].append(b)
        if a not in NB[b]:
            NB[b].append(a)
for k in NB:
    NB[k].sort()
assert all(len(NB[k]) == (4 if k in (18, 22, 30, 34) else 2) for k in NB)


def spans(table):
    out = {}
    for (a, b), p in table:
        for k in range(a, b + 1):
            out[k] = p
    return [out[k] for k in range(1, N + 1)]


START = spans([((1, 2), 1), ((3, 6), 2), ((7, 9), 1), ((10, 13), 3), ((14, 22), 1), ((23, 25), 2), ((26, 29), 1),
               ((30, 36), 2), ((37, 53), 3), ((54, 57), 1)])
TARGET = spans([((1, 22), 1), ((23, 29), 2), ((30, 30), 3), ((31, 33), 2), ((34, 34), 3), ((35, 38), 2),
                ((39, 57), 3)])
assert sorted(START) == sorted(TARGET)
assert sum(1 for a, b in zip(START, TARGET) if a != b) == 20

# --- layout (board units; the board picture is 400 x 400, tiles 24 across) ---
CX, CY, R = 200, 200, 178


def layout():
    pos = {}
    for k in range(1, 23):
        a = -math.pi / 2 + (k - 1) * 2 * math.pi / 22
        pos[k] = [CX + R * math.cos(a), CY + R * math.sin(a)]
    # start the inner tiles spread along straight lines between their line ends
    seeds = {30: (235, 250), 34: (250, 150)}
    for k, p in seeds.items():
        pos[k] = list(p)
    for line in lines()[1:]:
        ends = [line[0], line[-1]]
        inner = line[1:-1]
        for i, k in enumerate(inner):
            if k in pos:
                continue
            t = (i + 1) / (len(inner) + 1)
            (x0, y0), (x1, y1) = pos[ends[0]], pos[ends[1]]
            bend = 60 if line[0] == 30 and line[-1] == 34 and len(inner) > 5 else 0
            pos[k] = [x0 + (x1 - x0) * t + bend * math.sin(math.pi * t), y0 + (y1 - y0) * t + bend * 0.8 * math.sin(math.pi * t)]
    free = [k for k in range(23, N + 1)]
    for it in range(800):
        force = {k: [0.0, 0.0] for k in free}
        for k in free:
            x, y = pos[k]
            for j in range(1, N + 1):
                if j == k:
                    continue
                dx, dy = x - pos[j][0], y - pos[j][1]
                d = math.hypot(dx, dy) + 0.01
                if d < 60:
                    f = (60 - d) * 0.5
                    force[k][0] += dx / d * f
                    force[k][1] += dy / d * f
            for j in NB[k]:
                dx, dy = pos[j][0] - x, pos[j][1] - y
                d = math.hypot(dx, dy) + 0.01
                f = (d - 44) * 0.3
                force[k][0] += dx / d * f
                force[k][1] += dy / d * f
            # stay inside the ring
            dx, dy = x - CX, y - CY
            d = math.hypot(dx, dy)
            if d > R - 40:
                force[k][0] -= dx / d * (d - R + 40)
                force[k][1] -= dy / d * (d - R + 40)
        step = 0.3 if it < 600 else 0.1
        for k in free:
            pos[k][0] += max(-6, min(6, force[k][0] * step))
            pos[k][1] += max(-6, min(6, force[k][1] * step))
    return {k: (round(p[0], 1), round(p[1], 1)) for k, p in pos.items()}


POS = layout()


ROOT = 25  # the root that needs the fewest swaps


def solve():
    """Neighbour swaps from START to TARGET: tiles are fixed deepest first (BFS from ROOT), so the
    tiles left free stay connected; each is fed its picture along a path of free tiles."""
    depth = {ROOT: 0}
    q = deque([ROOT])
    while q:
        u = q.popleft()
        for v in NB[u]:
            if v not in depth:
                depth[v] = depth[u] + 1
                q.append(v)
    order = sorted(range(1, N + 1), key=lambda k: -depth[k])
    pic = {k: START[k - 1] for k in range(1, N + 1)}
    fixed = set()
    swaps = []
    for t in order:
        want = TARGET[t - 1]
        if pic[t] != want:
            prev = {t: None}
            q = deque([t])
            src = None
            while q:
                u = q.popleft()
                if pic[u] == want and u != t:
                    src = u
                    break
                for v in NB[u]:
                    if v not in prev and v not in fixed:
                        prev[v] = u
                        q.append(v)
            path = []
            u = src
            while u is not None:
                path.append(u)
                u = prev[u]
            # path runs src -> t
            for a, b in zip(path, path[1:]):
                swaps.append((a, b))
                pic[a], pic[b] = pic[b], pic[a]
        fixed.add(t)
    assert all(pic[k] == TARGET[k - 1] for k in pic)
    return swaps


SWAPS = solve()

if __name__ == '__main__':
    print(len(SWAPS), SWAPS)
    print(POS)
