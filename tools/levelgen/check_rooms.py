#!/usr/bin/env python3
# Regenerates every room into a temporary folder and compares it with the checkout: exits 1,
# naming each file, when a checked-in file is not what its generator makes, a generated file is
# missing from the checkout, a room's checked-in file is no longer generated, or a generator
# writes outside its room's own files. `make rooms` mends the first three.
import argparse
import os
import sys
import tempfile

from room_generators import CHECKOUT, chosen_rooms, files_under, find_rooms, is_room_file, room_files, run_generator


def _same_bytes(a, b):
    with open(a, 'rb') as fa, open(b, 'rb') as fb:
        return fa.read() == fb.read()


def room_problems(checkout, room, scratch):
    """What is wrong with one room: its generator is run into the empty folder scratch."""
    done = run_generator(checkout, room, scratch)
    if done.returncode != 0:
        return [f'levels/{room}/gen/room.py: failed (exit {done.returncode}):\n{done.stderr.rstrip()}']
    problems = []
    generated = files_under(scratch)
    for rel in generated:
        if not is_room_file(room, rel):
            problems.append(f'{rel}: written by levels/{room}/gen/room.py, which writes only its room\'s own files')
            continue
        kept = os.path.join(checkout, rel)
        if not os.path.isfile(kept):
            problems.append(f'{rel}: generated but missing from the checkout')
        elif not _same_bytes(os.path.join(scratch, rel), kept):
            problems.append(f'{rel}: differs from what levels/{room}/gen/room.py makes')
    for rel in sorted(set(room_files(checkout, room)) - set(generated)):
        problems.append(f'{rel}: in the checkout but not made by levels/{room}/gen/room.py')
    return problems


def problems(checkout, rooms=None):
    """Every problem of the given rooms (by default every room with a generator), in room order."""
    out = []
    for room in rooms or find_rooms(checkout):
        with tempfile.TemporaryDirectory(prefix=f'rooms-{room}-') as scratch:
            out += room_problems(checkout, room, scratch)
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(description='Checks that the checked-in rooms are what their generators make.')
    parser.add_argument('--checkout', default=CHECKOUT, help='the checkout to check (default: this one)')
    parser.add_argument('rooms', nargs='*', help='rooms to check (default: every room with a generator)')
    args = parser.parse_args(argv)
    rooms = chosen_rooms(args.checkout, args.rooms)
    if not rooms:
        return 1
    found = problems(args.checkout, rooms)
    for p in found:
        print(p)
    if found:
        print(f'{len(found)} file(s) are not what the generators make; `make rooms` writes the rooms afresh')
        return 1
    print(f'{len(rooms)} rooms match their generators: {" ".join(rooms)}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
