#!/usr/bin/env python3
"""An installed copy of the game runs on its own from wherever it is moved.

    installed_copy_test.py CMAKE BUILD_DIR SOURCE_DIR LEVEL1_SCRIPT DOWNLOAD_SCRIPT TITLE_SCRIPT

installs the build with `cmake --install` into a temporary prefix (building nothing), moves
the prefix to another folder, checks that it holds the game, the level authors' tools and the
data, then runs the moved game headless from outside the build: LEVEL1_SCRIPT (a playthrough of
level 1) and DOWNLOAD_SCRIPT (level 11 from a local level server over the build's published
folder, whose signatures the installed public key must verify). With its public key taken away
the copy must refuse that download, and with its Asset/ taken away it must fail TITLE_SCRIPT, so
the game was not reading the build folder's data. Last, the checkout must have no Asset/ with
anything in it: the packages live in the build and install folders, and a build writes only its
build folder.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # a test run writes nothing into the checkout
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level_server_play import level_server, play, play_all  # noqa: E402

TOOLS = ('mkpack', 'mkcheck', 'mkpublish', 'mkkeygen', 'pubkey', 'roomshot')


def fail(message):
    print('FAILED: ' + message)
    return 1


def missing_files(prefix):
    wanted = [os.path.join('bin', 'murkhold')] + [os.path.join('bin', t) for t in TOOLS]
    data = os.path.join('share', 'murkhold')
    wanted += [os.path.join(data, 'Asset', 'level%d.mkl' % n) for n in range(1, 11)]
    wanted += [os.path.join(data, 'sounds', s + '.wav') for s in ('snd1', 'snd2', 'bgsound')]
    wanted.append(os.path.join(data, 'level-signing.pub'))
    return [w for w in wanted if not os.path.isfile(os.path.join(prefix, w))]


def main(argv):
    if len(argv) != 6:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    cmake, build, source = argv[0], os.path.abspath(argv[1]), os.path.abspath(argv[2])
    level1, download, title = (os.path.abspath(a) for a in argv[3:6])
    with tempfile.TemporaryDirectory(prefix='murkhold-install-') as tmp:
        prefix = os.path.join(tmp, 'prefix')
        done = subprocess.run([cmake, '--install', build, '--prefix', prefix],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if done.returncode != 0:
            return fail('cmake --install exited %d\n%s' % (done.returncode, done.stdout))
        moved = os.path.join(tmp, 'moved elsewhere')
        os.rename(prefix, moved)
        missing = missing_files(moved)
        if missing:
            return fail('the installed copy lacks ' + ', '.join(missing))

        bin_dir = os.path.join(moved, 'bin')
        asset = os.path.join(moved, 'share', 'murkhold', 'Asset')
        check = subprocess.run([os.path.join(bin_dir, 'mkcheck'), os.path.join(asset, 'level1.mkl')],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if check.returncode != 0:
            return fail('the installed mkcheck refused a shipped package\n' + check.stdout)

        game = os.path.join(bin_dir, 'murkhold')
        # Nothing but a search path and a home: no setting of the build's run leads the copy.
        bare = {'PATH': os.environ.get('PATH', '/usr/bin:/bin'), 'HOME': tmp}
        with level_server(os.path.join(build, 'levelserver')) as server:
            if not play_all(game, [level1, download], server, cwd=tmp, base_env=bare):
                return fail('the installed copy did not pass its playthroughs')
            os.remove(os.path.join(moved, 'share', 'murkhold', 'level-signing.pub'))
            code, _ = play(game, download, server, cwd=tmp, base_env=bare)
            if code == 0:
                return fail('with its public key gone the copy still took level 11: it checks with a key outside itself')

        shutil.rmtree(asset)
        code, _ = play(game, title, cwd=tmp, base_env=bare)
        if code == 0:
            return fail('with its Asset/ gone the copy still opened level 1: it reads data outside itself')

    checkout_asset = os.path.join(source, 'Asset')
    stray = os.listdir(checkout_asset) if os.path.isdir(checkout_asset) else []
    if stray:
        return fail('the build wrote into the checkout\'s Asset/: ' + ', '.join(sorted(stray)))
    print('installed copy: passed')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
