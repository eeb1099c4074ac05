#!/usr/bin/env python3
# The drift check and the driver over a checkout of one small room, game3, whose generator
# writes a room.json, one picture and one script: what each kind of drift is reported as, and
# that the driver puts the checkout back.
import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_rooms  # noqa: E402
import make_rooms  # noqa: E402
from make_rooms import write_rooms  # noqa: E402
from room_generators import find_rooms  # noqa: E402

GENERATOR = '''
import argparse
import os
import sys

parser = argparse.ArgumentParser()
parser.add_argument('--out', required=True)
root = parser.parse_args().out


def put(rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as fh:
        fh.write(text)


art = os.path.join(root, 'levels', 'game3', 'art')
if os.path.isdir(art):
    for f in os.listdir(art):
        os.remove(os.path.join(art, f))
put('levels/game3/room.json', '{"views": []}\\n')
put('levels/game3/art/g3_door.svg', '<svg/>\\n')
put('tests/playthroughs/game3.mks', 'settle\\n')
'''

MADE_BY = 'levels/game3/gen/room.py'


def write(checkout, rel, text):
    path = os.path.join(checkout, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as fh:
        fh.write(text)


def quietly(fn, *args):
    with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
        return fn(*args)


class RoomChecks(unittest.TestCase):
    def checkout(self, generator_tail=''):
        """A checkout holding game3 as its generator writes it, then the generator given its
        tail (a fault to show)."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = folder.name
        write(root, MADE_BY, GENERATOR)
        self.assertEqual(quietly(write_rooms, root, root), [])
        write(root, MADE_BY, GENERATOR + generator_tail)
        return root

    def test_each_drift_is_named_with_its_file(self):
        cases = [
            ('as generated', '', None, []),
            ('a generated file edited', '', ('levels/game3/room.json', '{}\n'),
             [f'levels/game3/room.json: differs from what {MADE_BY} makes']),
            ('a picture no longer made', '', ('levels/game3/art/g3_old.svg', '<svg/>\n'),
             [f'levels/game3/art/g3_old.svg: in the checkout but not made by {MADE_BY}']),
            ('a script no longer made', '', ('tests/playthroughs/game3_old.mks', 'settle\n'),
             [f'tests/playthroughs/game3_old.mks: in the checkout but not made by {MADE_BY}']),
            ('another room\'s script', '', ('tests/playthroughs/game30_door.mks', 'settle\n'), []),
            ('a picture newly made', "put('levels/game3/art/g3_key.svg', '<svg/>\\n')\n", None,
             ['levels/game3/art/g3_key.svg: generated but missing from the checkout']),
            ('a file outside the room', "put('levels/game3/gen/cache.txt', 'x')\n", None,
             [f'levels/game3/gen/cache.txt: written by {MADE_BY}, which writes only its room\'s own files']),
            ('a script of another room', "put('tests/playthroughs/game30.mks', 'x')\n", None,
             [f'tests/playthroughs/game30.mks: written by {MADE_BY}, which writes only its room\'s own files']),
        ]
        for name, tail, edit, expected in cases:
            with self.subTest(name):
                root = self.checkout(tail)
                if edit:
                    write(root, *edit)
                self.assertEqual(check_rooms.problems(root), expected)

    def test_a_deleted_picture_is_missing(self):
        root = self.checkout()
        os.remove(os.path.join(root, 'levels/game3/art/g3_door.svg'))
        self.assertEqual(check_rooms.problems(root),
                         ['levels/game3/art/g3_door.svg: generated but missing from the checkout'])

    def test_a_failing_generator_is_named_with_its_error(self):
        root = self.checkout("raise SystemExit('no art for the door')\n")
        found = check_rooms.problems(root)
        self.assertEqual(len(found), 1)
        self.assertTrue(found[0].startswith(f'{MADE_BY}: failed (exit 1)'), found[0])
        self.assertIn('no art for the door', found[0])
        self.assertEqual(quietly(write_rooms, root, root), ['game3'])

    def test_the_driver_puts_an_edited_file_back(self):
        root = self.checkout()
        write(root, 'levels/game3/room.json', '{}\n')
        write(root, 'levels/game3/art/g3_old.svg', '<svg/>\n')
        self.assertEqual(quietly(write_rooms, root, root), [])
        self.assertEqual(check_rooms.problems(root), [])

    def test_rooms_are_those_with_a_generator_in_level_order(self):
        root = self.checkout()
        for room in ('game10', 'game9'):
            write(root, f'levels/{room}/gen/room.py', GENERATOR)
        write(root, 'levels/game2/room.json', '{}\n')
        write(root, 'levels/gamex/gen/room.py', GENERATOR)
        self.assertEqual(find_rooms(root), ['game3', 'game9', 'game10'])

    def test_the_driver_refuses_a_file_for_its_output_folder(self):
        with tempfile.NamedTemporaryFile() as not_a_folder:
            self.assertEqual(quietly(make_rooms.main, ['--out', not_a_folder.name]), 1)

    def test_a_checkout_without_generators_fails(self):
        with tempfile.TemporaryDirectory() as empty:
            self.assertEqual(quietly(check_rooms.main, ['--checkout', empty]), 1)

    def test_a_name_that_is_not_a_room_is_refused(self):
        root = self.checkout()
        for name in ('../game3', 'game3/..', 'levels', 'game(3'):
            with self.subTest(name):
                self.assertEqual(quietly(check_rooms.main, ['--checkout', root, name]), 1)


if __name__ == '__main__':
    unittest.main()
