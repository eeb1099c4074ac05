# The Game9 palette, with the shared SVG helpers (shapes, gradients, seven-segment numbers,
# the ART table and write_all) from tools/levelgen/svgkit.py: art.py and room.py import this one
# module for both.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools', 'levelgen'))
from svgkit import *  # noqa: E402,F401,F403

PAL = {
    'wall': '#5d6b72', 'wall2': '#4a565c', 'wallhi': '#6c7a80', 'plank': '#333d42',
    'floor': '#4a3a2c', 'floor2': '#5a4634', 'dark': '#1d2226', 'cream': '#eee4cc',
    'paper': '#efe6cf', 'ink': '#2c2a26', 'gold': '#d2aa55', 'gold2': '#8d6a2c',
    'green': '#5a8a4a', 'green2': '#3c6332', 'stone': '#8c8a84', 'stone2': '#6b6964',
    'stone3': '#a8a59c', 'red': '#b0432f', 'fire': '#f19a2c', 'fire2': '#fbd95a',
    'iron': '#4a4f55', 'iron2': '#33373c', 'ice': '#bfe3f0', 'ice2': '#8cc4dc', 'water': '#4a8fc0',
    'sky': '#a8d4ea', 'fish': '#8fa6b4', 'fish2': '#62798a', 'wood': '#9a6b40', 'wood2': '#74502e', 'wood3': '#bd8a55',
    'sand': '#e0c27a', 'sand2': '#b8984f', 'clay': '#b8663c', 'clay2': '#8a4a2a', 'glass': '#cfe8ee',
}
