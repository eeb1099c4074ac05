#!/usr/bin/env python3
# Runs every room's generator (levels/game*/gen/room.py) into the checkout, or into the tree
# --out names: what `make rooms` does after a generator is edited.
import argparse
import sys

from room_generators import CHECKOUT, find_rooms, run_generator


def main(argv=None):
    parser = argparse.ArgumentParser(description='Writes every room afresh from its generator.')
    parser.add_argument('--out', default=CHECKOUT, help='root of the tree to write into (default: this checkout)')
    parser.add_argument('rooms', nargs='*', help='rooms to write (default: every room with a generator)')
    args = parser.parse_args(argv)
    rooms = args.rooms or find_rooms(CHECKOUT)
    failed = []
    for room in rooms:
        done = run_generator(CHECKOUT, room, args.out)
        print(f'{room}: {done.stdout.strip()}' if done.returncode == 0 else f'{room}: FAILED')
        if done.returncode != 0:
            sys.stderr.write(done.stderr)
            failed.append(room)
    if failed:
        print('failed:', ' '.join(failed))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
