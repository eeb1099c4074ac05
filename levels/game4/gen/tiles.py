# Finds swaps of neighbouring tiles that sort the picture puzzle from its start (a_k showing
# 17 - k) to a_k showing k: each tile in turn is brought home along a path around the tiles
# already placed.
from collections import deque
GRID = [[1, 2, 5, 6], [4, 3, 8, 7], [9, 10, 13, 14], [12, 11, 16, 15]]
pos = {GRID[r][c]: (r, c) for r in range(4) for c in range(4)}
def nb(t):
    r, c = pos[t]
    return [GRID[rr][cc] for rr in range(4) for cc in range(4)
            if (rr, cc) != (r, c) and abs(rr - r) <= 1 and abs(cc - c) <= 1]
pic = {k: 17 - k for k in range(1, 17)}
fixed = set(); swaps = []
order = [GRID[r][c] for r in range(4) for c in range(4)]
for t in order:
    src = next(k for k in pic if pic[k] == t)
    # path src -> t avoiding fixed tiles
    prev = {src: None}; q = deque([src])
    while q:
        u = q.popleft()
        if u == t: break
        for v in nb(u):
            if v not in prev and v not in fixed:
                prev[v] = u; q.append(v)
    p = []; u = t
    while u is not None: p.append(u); u = prev[u]
    p.reverse()
    for a, b in zip(p, p[1:]):
        swaps.append((a, b)); pic[a], pic[b] = pic[b], pic[a]
    fixed.add(t)
assert all(pic[k] == k for k in pic)
print(len(swaps)); print(swaps)
