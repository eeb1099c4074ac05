# The tile board of Game10: twelve tiles in two lines of six (a1..a6 over a7..a12), joined by the
# links 3-9 and 4-10. `solution()` finds a shortest list of neighbour swaps (breadth first over
# the arrangements of the four pictures) from the start pictures to the target.
from collections import deque

NEIGHBOURS = [[2], [1, 3], [2, 4, 9], [3, 5, 10], [4, 6], [5], [8], [7, 9], [8, 10, 3], [9, 11, 4], [10, 12], [11]]
START = [4, 4, 4, 2, 2, 2, 3, 3, 3, 1, 1, 1]
TARGET = [1, 1, 1, 3, 3, 3, 2, 2, 2, 4, 4, 4]
LINKS = sorted({tuple(sorted((a + 1, b))) for a, row in enumerate(NEIGHBOURS) for b in row})


def solution():
    start, goal = tuple(START), tuple(TARGET)
    prev = {start: None}
    q = deque([start])
    while q:
        s = q.popleft()
        if s == goal:
            break
        for a, b in LINKS:
            if s[a - 1] == s[b - 1]:
                continue
            t = list(s)
            t[a - 1], t[b - 1] = t[b - 1], t[a - 1]
            t = tuple(t)
            if t not in prev:
                prev[t] = (s, (a, b))
                q.append(t)
    swaps = []
    s = goal
    while prev[s] is not None:
        s, sw = prev[s]
        swaps.append(sw)
    return swaps[::-1]


if __name__ == '__main__':
    sw = solution()
    print(len(sw), sw)
