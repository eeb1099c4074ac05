# The Game5 palette, with the shared SVG helpers (shapes, gradients, seven-segment numbers,
# the ART table and write_all) from tools/levelgen/svgkit.py: art.py and room.py import this one
# module for both.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools', 'levelgen'))
from svgkit import *  # noqa: E402,F401,F403

PAL = {
    'wall': '#4d3b2c', 'wall2': '#3e2f23', 'wallhi': '#5c4735', 'plank': '#2e2219',
    'floor': '#33271d', 'floor2': '#45362a', 'dark': '#1a130e', 'cream': '#eadcb4',
    'paper': '#efe3c2', 'ink': '#2b2118', 'gold': '#d4aa50', 'gold2': '#9a7630',
    'moss': '#5d7f3e', 'moss2': '#3f5a2a', 'stone': '#7d8086', 'stone2': '#5c5f66',
    'stone3': '#a2a5ab', 'red': '#b04a34', 'ember': '#f08a30', 'ember2': '#f8d060',
    'iron': '#54585f', 'iron2': '#383b40', 'night': '#1f2b45', 'night2': '#31446b', 'moon': '#e8ecd0',
    'soil': '#5a3f27', 'soil2': '#3c2916', 'worm': '#d98c8c', 'owl': '#8a6a48', 'owl2': '#c8a878',
    'wood': '#8d6239', 'wood2': '#6c4826', 'wood3': '#ad7d4c', 'ghost': '#cfe6f0', 'web': '#d8d8d8',
    'green': '#3fa55a', 'blue': '#3f7fd0', 'water': '#4a90c8', 'flame': '#d8583a',
}
