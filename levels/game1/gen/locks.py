"""The cellar's two dial locks: the digit each of their dials must show, shared by the room's
clips and the playthrough that turns them."""
AA_TARGETS = [6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 9, 8]
BB_TARGETS = [5, 2, 3, 4, 6]
DIAL_FRAMES = 10
