# The Game8 palette, with the shared SVG helpers (shapes, gradients, seven-segment numbers,
# the ART table and write_all) from tools/levelgen/svgkit.py: art.py and room.py import this one
# module for both.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools', 'levelgen'))
from svgkit import *  # noqa: E402,F401,F403

PAL = {
    'plaster': '#c9b793', 'plaster2': '#b29f7b', 'beam': '#5b3f26', 'beam2': '#3f2a18', 'floor': '#7a5a38',
    'floor2': '#8f6a43', 'dark': '#2a1c10', 'straw': '#d9b860', 'straw2': '#b8933f', 'wood': '#9a6a3e',
    'wood2': '#74502e', 'wood3': '#b88552', 'green': '#5c9a3a', 'green2': '#3d6e26', 'leaf': '#7cc24e',
    'red': '#b5462e', 'red2': '#7e2e1e', 'iron': '#55595f', 'iron2': '#36393d', 'gold': '#d8aa48',
    'gold2': '#9a7428', 'cream': '#f1e4c4', 'paper': '#efe3c2', 'ink': '#3a2a1a', 'pink': '#d98a8a',
    'worm': '#d77f74', 'grey': '#8c8c8c', 'ginger': '#d88a3a', 'blue': '#4f7fae', 'blue2': '#35597e',
    'soil': '#5a3d24', 'glass': '#bfe0e8', 'sky': '#a9cfe0', 'steel': '#c9ced4',
}
