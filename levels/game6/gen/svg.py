# The Game6 palette, with the shared SVG helpers (shapes, gradients, seven-segment numbers,
# the ART table and write_all) from tools/levelgen/svgkit.py: art.py and room.py import this one
# module for both.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools', 'levelgen'))
from svgkit import *  # noqa: E402,F401,F403

PAL = {
    'sky': '#8fb8c8', 'leaf': '#3f6b34', 'leaf2': '#2b4c25', 'leaf3': '#5d8c45', 'stone': '#9a8f7a',
    'stone2': '#766c5a', 'stone3': '#b8ad96', 'dark': '#231c14', 'earth': '#6b5236', 'earth2': '#55402a',
    'wood': '#8a5a32', 'wood2': '#6a4224', 'wood3': '#a8743f', 'gold': '#d9b04a', 'gold2': '#9a7428',
    'iron': '#5a5f66', 'iron2': '#3c4046', 'steel': '#c4ccd4', 'cream': '#efe2bd', 'red': '#b0442c',
    'fire': '#f09a2a', 'fire2': '#f8d860', 'water': '#4c8fb5', 'cave': '#3a3128', 'cave2': '#2a231c',
    'cave3': '#4d4236', 'gem': '#3fbf6a', 'gem2': '#1f7a40', 'shell': '#f2e4d2', 'shell2': '#c9a88a',
    'clay': '#b5653e', 'clay2': '#8a4526', 'moss': '#6f8a3a',
}
