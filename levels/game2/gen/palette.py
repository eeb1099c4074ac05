# The colours of Game2: a hut of brown planks with a brass rail, a pond and its creatures.
P = {
    # the hut: planks, rail, floorboards, furniture wood
    'wall': '#7a5434', 'wall2': '#6a4629', 'seam': '#4e321c',
    'rail': '#a89a4a', 'rail_hi': '#c9bb66', 'rail_stud': '#6e6430',
    'floor': '#4a3420', 'floor2': '#3b2917', 'floor_seam': '#2b1d10', 'floor_dark': '#2e2012',
    'wood': '#6e4624', 'wood_hi': '#b88550', 'wood_light': '#9a6a3c', 'wood_mid': '#8a5e34', 'wood_dark': '#3a2412',
    'dark': '#1a120a', 'pot': '#a0522d', 'pot_dark': '#5a2a10',
    # metal and stone
    'gold': '#d9a93a', 'gold_dark': '#6a4a10', 'gold_shadow': '#3a2a08', 'key_dark': '#8a6a1a',
    'steel': '#c0cad2', 'steel_dark': '#7d8a94', 'steel_hi': '#eef3f6', 'hilt': '#6b3b1a',
    'iron': '#4a463e', 'iron_dark': '#2e2a24', 'stone': '#8a8478', 'stone_dark': '#5e594f', 'clue': '#d8d0be',
    'chest_dark': '#3a2210',
    # plants
    'leaf': '#3f8f3a', 'leaf_dark': '#2a6427', 'leaf_hi': '#78c060', 'bud_dark': '#1d4a1b', 'moss': '#5a7a3a',
    # water and fish
    'water': '#2a7f8f', 'water_hi': '#7fd0dc', 'water_dark': '#1d5f6c', 'foam': '#d8f4f8', 'tile_edge': '#1a3a40',
    'fish': '#e08a3a', 'fish_dark': '#8a4a16', 'fish_fin': '#e0a05a', 'fish_scale': '#c06a20', 'fish_back': '#d0702a',
    'eye': '#1a1a1a', 'white': '#ffffff', 'black': '#000000',
    # the snake, the heron, the nest and its egg
    'snake': '#5f9e3c', 'snake_dark': '#3b6e25', 'snake_belly': '#d9c65a', 'snake_eye': '#f0e040', 'tongue': '#c0302a',
    'heron': '#e8e2d0', 'heron_wing': '#b8b2a2', 'heron_dark': '#6a6458', 'beak': '#e0a030', 'beak_dark': '#8a5a10',
    'nest': '#a07a3a', 'nest_dark': '#5a3a18', 'nest_rim': '#b08a4a', 'nest_rim_dark': '#6a4a20',
    'egg': '#f3ecd8', 'egg_shade': '#c9b78a', 'egg_edge': '#b0a080',
    # the boot, the paper, the inventory bar, the buttons, the dials
    'shoe': '#8a5a2e', 'shoe_dark': '#4a2c12', 'shoe_light': '#e0c080', 'shoe_sole': '#3a2410',
    'paper': '#efe3c2', 'paper_edge': '#b9a57a', 'paper_shade': '#d9c99e', 'paper_hi': '#fff6dc', 'ribbon': '#b33b2e',
    'ink': '#4a3520', 'red': '#7a2e1e',
    'slot': '#3d2a18', 'slot_edge': '#5a4028', 'button_ink': '#f0d9a0', 'button_green': '#3f5f2a',
    'dial': '#2a2620', 'dial_face': '#e8dcc0',
    # the daylight beyond the door
    'sun': '#fff6c0', 'sun_mid': '#f0d070', 'sun_edge': '#c89a30', 'sun_core': '#fffbe0',
}
