# Finding the rooms' generators in a checkout, running one into a tree, and telling which files
# of a tree are a room's own: what make_rooms.py and check_rooms.py share.
import os
import re
import subprocess
import sys

CHECKOUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
GENERATOR = os.path.join('gen', 'room.py')


def _room_number(room):
    return int(re.sub(r'\D', '', room) or 0)


def find_rooms(checkout):
    """The rooms (game1, game4, ...) of the checkout that have a generator, in the order of
    their numbers, so that game10 comes after game9."""
    levels = os.path.join(checkout, 'levels')
    if not os.path.isdir(levels):
        return []
    rooms = [d for d in os.listdir(levels)
             if re.fullmatch(r'game\d+', d) and os.path.isfile(os.path.join(levels, d, GENERATOR))]
    return sorted(rooms, key=_room_number)


def chosen_rooms(checkout, names):
    """The rooms named, or without names every room of the checkout with a generator; says so,
    and gives none, when a name is not a room's or there is no room (a wrong checkout rather
    than nothing to do)."""
    odd = [n for n in names if not re.fullmatch(r'game\d+', n)]
    if odd:
        print('not a room name (game1, game4, ...):', ' '.join(odd))
        return []
    rooms = list(names) or find_rooms(checkout)
    if not rooms:
        print(f'no room generator (levels/game*/gen/room.py) in {checkout}')
    return rooms


def generator_path(checkout, room):
    return os.path.join(checkout, 'levels', room, GENERATOR)


def run_generator(checkout, room, root):
    """Runs the room's generator into root in a process of its own (the kit keeps its tables in
    module globals) and without writing bytecode beside the sources. Returns the finished
    process, its output captured."""
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE='1')
    return subprocess.run([sys.executable, '-B', generator_path(checkout, room), '--out', root],
                          cwd=root, env=env, capture_output=True, text=True)


def is_room_file(room, relpath):
    """Whether relpath (relative to the root, with / between folders) is one of the files a room's
    generator writes: its room.json, a picture in its art folder, or one of its playthrough
    scripts (gameN.mks, gameN_*.mks: the underscore keeps game1 from taking in game10's)."""
    if relpath == f'levels/{room}/room.json':
        return True
    if re.fullmatch(rf'levels/{room}/art/[^/]+\.svg', relpath):
        return True
    return re.fullmatch(rf'tests/playthroughs/{room}(_[^/]*)?\.mks', relpath) is not None


def files_under(root):
    """Every file below root, as paths relative to it with / between folders."""
    out = []
    for folder, _dirs, files in os.walk(root):
        for f in files:
            out.append(os.path.relpath(os.path.join(folder, f), root).replace(os.sep, '/'))
    return sorted(out)


def room_files(root, room):
    """The files of root that are the room's own, whether or not a generator made them."""
    candidates = []
    art = os.path.join(root, 'levels', room, 'art')
    if os.path.isdir(art):
        candidates += [f'levels/{room}/art/{f}' for f in os.listdir(art)]
    if os.path.isfile(os.path.join(root, 'levels', room, 'room.json')):
        candidates.append(f'levels/{room}/room.json')
    scripts = os.path.join(root, 'tests', 'playthroughs')
    if os.path.isdir(scripts):
        candidates += [f'tests/playthroughs/{f}' for f in os.listdir(scripts)]
    return sorted(p for p in candidates if is_room_file(room, p))
