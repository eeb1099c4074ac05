# Lines of the rooms' playthrough scripts that every room writes alike: the way from the home
# screen into the room, and the taps, drags and checks on the room's clips, whose paths all start
# at the room's own clip (ROOM).
ROOM = 'Gamemc/'
START_COINS = 100


def start(title, level, price, page=1):
    """The script's title line, then from the home screen into the room: the level list (turned
    to its second page if page is 2), the level bought for price coins, its title's play button,
    the first view."""
    where = ' on the second page' if page == 2 else ''
    lines = [f'# {title}', f'# Home screen, the level list, level {level} ({price} coins){where}, its title.', 'settle',
             'expect screen Home_Page', 'tap play_btn', 'settle', 'expect screen level_Page', f'expect coins {START_COINS}']
    if page == 2:
        lines += ['tap next_btn', 'settle']
    return lines + [f'tap Level{level}', 'settle', f'expect coins {START_COINS - price}', 'tap play_btn', 'settle',
                    'expect view img1']


def tap(p):
    return f'tap {ROOM}{p}'


def drag(icon, target):
    return f'drag {ROOM}{icon} {ROOM}{target}'


def visible(p):
    return f'expect visible {ROOM}{p}'


def hidden(p):
    return f'expect hidden {ROOM}{p}'


def frame(p, n):
    return f'expect frame {ROOM}{p} {n}'


def turn_dials(prefix, code):
    """The taps that turn the dials prefix1, prefix2, ... from their first value to the code's
    (a dial steps one value a tap)."""
    out = []
    for d, n in enumerate(code):
        out += [tap(f'{prefix}{d + 1}')] * (n - 1)
    return out
