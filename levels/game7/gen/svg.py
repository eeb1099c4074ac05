# The Game7 palette, with the shared SVG helpers (shapes, gradients, seven-segment numbers,
# the ART table and write_all) from tools/levelgen/svgkit.py: art.py and room.py import this one
# module for both.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools', 'levelgen'))
from svgkit import *  # noqa: E402,F401,F403

PAL = {
    'stone': '#7f7a72', 'stone2': '#5f5a53', 'stone3': '#a29c90', 'dark': '#1d1a17', 'mortar': '#4c4843',
    'wood': '#8a5a34', 'wood2': '#6a4225', 'wood3': '#a8744a', 'plank': '#3f2816',
    'floor': '#3b2e24', 'floor2': '#4d3c2e', 'iron': '#53575e', 'iron2': '#383b40', 'steel': '#c9d0d6',
    'gold': '#d4a640', 'gold2': '#8e6a22', 'red': '#9e2b25', 'red2': '#6e1c18', 'cream': '#ecdcb0',
    'paper': '#efe2bf', 'ink': '#33261a', 'fire': '#f09a2a', 'fire2': '#f8d85a', 'green': '#4d7a3c',
    'blue': '#3d5f8e', 'sand': '#d9b86a', 'white': '#f4f1ea', 'black': '#262422',
}
