#!/usr/bin/env python3
"""Runs headless playthrough scripts in a game with a level server on 127.0.0.1.

    level_server_play.py GAME SERVER_DIR SCRIPT...

serves SERVER_DIR (the folder the build publishes levels 11 to 100 into) over http on a free
port, runs each SCRIPT in GAME with a save folder of its own and that server as its level
server, and exits 0 only if every script passed. The installed-copy test uses the same pieces.
"""
import contextlib
import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def level_server(folder):
    """A static http server over folder on a free port of 127.0.0.1; yields its base address."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield 'http://127.0.0.1:%d/' % server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()


def game_environment(base=None):
    """The environment of a headless run, from base (else this process's): no display, no sound
    card, and none of the overrides that point the game at data other than its own."""
    env = dict(os.environ if base is None else base)
    for name in ('MURKHOLD_DATA_ROOT', 'MURKHOLD_ASSET_DIR', 'MURKHOLD_FONT_DIR'):
        env.pop(name, None)
    env['SDL_VIDEODRIVER'] = 'offscreen'
    env['SDL_AUDIODRIVER'] = 'dummy'
    return env


def play(game, script, server=None, cwd=None, base_env=None):
    """Runs script headless in game (environment from base_env, see game_environment); returns
    (exit code, what it printed)."""
    with tempfile.TemporaryDirectory(prefix='murkhold-save-') as save:
        command = [game, '--headless', '--script', script, '--data-dir', save]
        if server:
            command += ['--level-server', server]
        done = subprocess.run(command, cwd=cwd or save, env=game_environment(base_env), stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True, timeout=240)
        return done.returncode, done.stdout


def play_all(game, scripts, server, cwd=None, base_env=None):
    """Runs every script; prints a line for each and returns True if all passed."""
    ok = True
    for script in scripts:
        code, output = play(game, script, server, cwd, base_env)
        print('%s: %s' % (os.path.basename(script), 'passed' if code == 0 else 'FAILED (exit %d)' % code))
        if code != 0:
            print(output)
            ok = False
    return ok


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    game, folder, scripts = os.path.abspath(argv[0]), argv[1], [os.path.abspath(s) for s in argv[2:]]
    with level_server(folder) as server:
        return 0 if play_all(game, scripts, server) else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
