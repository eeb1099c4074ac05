# The Game4 palette, with the shared SVG helpers (shapes, gradients, seven-segment numbers,
# the ART table and write_all) from tools/levelgen/svgkit.py: art.py and room.py import this one
# module for both.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools', 'levelgen'))
from svgkit import *  # noqa: E402,F401,F403

PAL = {
    'wall': '#6b4a2f', 'wall2': '#5a3d26', 'wallhi': '#7d5838', 'plank': '#4a311d',
    'floor': '#3e2a1c', 'floor2': '#4a3322', 'dark': '#22170f', 'cream': '#e8d6a8',
    'paper': '#efe3c2', 'ink': '#3a2a1a', 'gold': '#c9a15a', 'gold2': '#8f6c32',
    'green': '#4f7a3a', 'green2': '#35562a', 'stone': '#8a8478', 'stone2': '#6a655c',
    'stone3': '#a39d90', 'red': '#b5462e', 'fire': '#f0a030', 'fire2': '#f7d560',
    'iron': '#4b4e54', 'iron2': '#34363b', 'honey': '#e0a020', 'water': '#4f8fb8',
    'sky': '#9cc7de', 'magic': '#b58cf0', 'wood': '#9a6a3e', 'wood2': '#7a512d', 'wood3': '#b88552',
}
