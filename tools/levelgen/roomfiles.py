# Where a room generator (levels/gameN/gen/room.py) writes: a tree of the checkout's shape, the
# checkout itself unless --out names another, so that the drift check can generate every room
# into a temporary folder and compare it with what is checked in.
import argparse
import os


def output_root(gen_file, argv=None):
    """The root a generator writes under: --out ROOT from the command line, else the checkout
    holding gen_file (levels/gameN/gen/room.py, three folders below it)."""
    checkout = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(gen_file)), '..', '..', '..'))
    parser = argparse.ArgumentParser(description='Writes the room, its art and its playthrough scripts.')
    parser.add_argument('--out', default=checkout, help='root of the tree to write into (default: the checkout)')
    return os.path.abspath(parser.parse_args(argv).out)


def room_folder(root, room):
    """The folder of the room (game4...) under root, made if it is missing."""
    folder = os.path.join(root, 'levels', room)
    os.makedirs(folder, exist_ok=True)
    return folder


def write_text(path, text):
    """Writes text as UTF-8 with \\n line ends whatever the platform, making its folder."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8', newline='\n') as fh:
        fh.write(text)


def write_script(root, name, lines):
    """Writes the playthrough script tests/playthroughs/<name> under root, one line each."""
    write_text(os.path.join(root, 'tests', 'playthroughs', name), '\n'.join(lines) + '\n')


def write_scripts(root, scripts):
    """Writes each playthrough script of scripts, a dict of its file name to its lines."""
    for name, lines in scripts.items():
        write_script(root, name, lines)
