# The Game10 palette, with the shared SVG helpers (shapes, gradients, seven-segment numbers,
# the ART table and write_all) from tools/levelgen/svgkit.py: art.py and room.py import this one
# module for both.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools', 'levelgen'))
from svgkit import *  # noqa: E402,F401,F403

PAL = {
    'wall': '#b58a52', 'wall2': '#9c7442', 'wallhi': '#c99c60', 'beam': '#5b3a22',
    'floor': '#7a4a30', 'floor2': '#8e5a3a', 'dark': '#2b1a10', 'cream': '#f1e3c0',
    'paper': '#efe3c2', 'ink': '#3a2a1a', 'gold': '#e0b54a', 'gold2': '#9a7228',
    'green': '#5e8a3e', 'green2': '#3e6128', 'stone': '#8c8577', 'stone2': '#6a6459',
    'stone3': '#a9a293', 'red': '#b8442c', 'fire': '#f09a30', 'fire2': '#f8d860',
    'iron': '#565a62', 'iron2': '#3a3d43', 'steel': '#c9d0d8', 'steel2': '#7c858f',
    'water': '#4d8fc0', 'sky': '#a8d0e6', 'wood': '#94643a', 'wood2': '#6e4726', 'wood3': '#b7844e',
    'feather': '#f4f0e6', 'feather2': '#c8bfa8', 'hen': '#c8682c', 'copper': '#b8703a',
    'hall': '#4a4f5a', 'hall2': '#3a3e48', 'hallhi': '#5d6370',
}
