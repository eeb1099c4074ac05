#!/usr/bin/env python3
# Runs every room's generator (levels/game*/gen/room.py) into the checkout, or into the tree
# --out names: what `make rooms` does after a generator is edited.
import argparse
import os
import sys

from room_generators import CHECKOUT, chosen_rooms, find_rooms, run_generator


def write_rooms(checkout, out, rooms=None):
    """Runs the generators of the given rooms (by default every room of the checkout with one)
    into out, saying how each went; returns the rooms whose generator failed."""
    failed = []
    for room in rooms or find_rooms(checkout):
        done = run_generator(checkout, room, out)
        if done.returncode == 0:
            print(f'{room}: {done.stdout.strip()}')
        else:
            print(f'{room}: FAILED (exit {done.returncode})')
            sys.stderr.write(done.stderr)
            failed.append(room)
    return failed


def main(argv=None):
    parser = argparse.ArgumentParser(description='Writes every room afresh from its generator.')
    parser.add_argument('--out', default=CHECKOUT, help='root of the tree to write into (default: this checkout)')
    parser.add_argument('rooms', nargs='*', help='rooms to write (default: every room with a generator)')
    args = parser.parse_args(argv)
    if os.path.exists(args.out) and not os.path.isdir(args.out):
        print(f'{args.out} is not a folder')
        return 1
    os.makedirs(args.out, exist_ok=True)
    rooms = chosen_rooms(CHECKOUT, args.rooms)
    if not rooms:
        return 1
    failed = write_rooms(CHECKOUT, args.out, rooms)
    if failed:
        print('failed:', ' '.join(failed))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
