# Game8's symbol helpers: the shared ones from tools/levelgen/roomkit.py, and the two that are
# Game8's own. room.py, designs.py and layout.py import this one module for all of them.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools', 'levelgen'))
import roomkit  # noqa: E402
from roomkit import (SYM, sym, part, keyed, k, hot, dial, controls, view_maker, write_room,  # noqa: E402,F401
                     room_controls, counters, room_record, icon_bar, rule, reveal)


def child(name, symbol, x, y, frames=None, s=None, **kw):
    # Game8 puts the scale before the frames (the shared child() puts it after): its room.json
    # was first written so.
    d = {'name': name, 'symbol': symbol, 'x': x, 'y': y}
    if s:
        d['scaleX'] = s; d['scaleY'] = s
    if frames:
        d['frames'] = frames
    d.update(kw)
    return d


def item_symbols(items):
    # Game8's items lie in the scene a little smaller than the other rooms'.
    roomkit.item_symbols(items, 1.4)
