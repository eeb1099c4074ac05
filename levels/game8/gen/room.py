# Writes levels/game8/room.json, levels/game8/art/*.svg and the playthrough scripts
# tests/playthroughs/game8*.mks: run `python3 levels/game8/gen/room.py [--out ROOT]`.
# The room is kept here as a program because its art, its symbols and the hub copies share
# positions and frame counts; edit this file, run it, and look at the result with roomshot.
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', 'tools', 'levelgen'))
import art as A
import targets as T
import playthroughs
from roomfiles import output_root, room_folder, write_scripts
from symbols import (SYM, sym, part, keyed, child, k, hot, item_symbols, controls, write_room, room_controls, counters,
                     room_record, icon_bar, rule, reveal as kit_reveal)
import layout as L

A.backgrounds(); A.controls(); ITEMS = A.items(); A.digits(); T.box_furniture()
item_symbols(ITEMS)
import designs  # noqa: F401  (defines the target symbols)

# ---------------- items ----------------
# icon -> (pick-up name, item art, TakenFlag number)
ICONS = {
    'obj1': ('grasoper2', 'grass', 35), 'obj2': ('grasoper1', 'grassb', 1), 'obj3': ('woodpicker', 'woodpicker', 2),
    'obj4': ('vandu', 'vandu', 3), 'obj5': ('grasoper2', 'grass', 4), 'obj6': ('ropee', 'rope', 5),
    'obj7': ('woodd', 'woodd', 6), 'obj8': ('woodd1', 'woodd1', 7), 'obj9': ('grasoper3', 'grassb', 8),
    'obj10': ('warmm', 'worm', 9), 'obj11': ('warmm1', 'worm', 10), 'obj12': ('warmm2', 'worm', 11),
    'obj13': ('warmm3', 'worm', 12), 'obj14': ('warmm4', 'worm', 13), 'obj15': ('warmm5', 'worm', 14),
    'obj16': ('grasoper4', 'grass', 15), 'obj17': ('grasoper5', 'grassb', 16), 'obj18': ('cat1', 'cat1', 17),
    'obj19': ('hamourr', 'hamourr', 18), 'obj20': ('aapu', 'aapu', 19), 'obj21': ('kombu1', 'kombu1', 20),
    'obj22': ('kombu2', 'kombu2', 21), 'obj23': ('kombu3', 'kombu3', 22), 'obj24': ('knifee', 'knifee', 23),
    'obj25': ('kombu4', 'kombu4', 24), 'obj26': ('kombu5', 'kombu5', 25), 'obj27': ('fkeyy', 'fkeyy', 26),
    'obj28': ('catt2', 'catt2', 27), 'obj29': ('coinn', 'coinn', 28), 'obj30': ('swardd', 'swardd', 29),
}
COUNTED = {f'obj{i}': 'countNum' for i in range(10, 16)}
COUNTED.update({o: 'countNum1' for o in ('obj21', 'obj22', 'obj23', 'obj25', 'obj26')})


def pu(icon, name=None):
    n, _, t = ICONS[icon]
    d = {'name': name or n, 'icon': icon, 'taken': f'itmtaken{t}'}
    if icon in COUNTED:
        d['counter'] = COUNTED[icon]
    return d


def flags(*nums):
    return {'flags': [f'hit{n}' for n in nums]}


# ---------------- drop rules (mless order) ----------------
def simple(view, icon, target, flag, move=('play', 2)):
    mv = {'play': target, 'from': move[1]} if move[0] == 'play' else {'stop': target, 'at': move[1]}
    return rule(view, [icon], target, [mv, {'hide': icon}, {'set': flag}])


FINAL = {'if': flags(43, 44, 46), 'then': [{'view': 'img1'}, {'play': 'ffdoor', 'from': 2}, {'set': 'hit47'}]}
rules = [
    simple('img6', 'obj3', 'side2', 'hit5'),
    simple('img8', 'obj4', 'side3', 'hit6', ('stop', 2)),
    simple('img11', 'obj6', 'side5', 'hit9'),
    simple('img12', 'obj7', 'side6', 'hit10'),
    simple('img13', 'obj8', 'side7', 'hit11'),
]
for kk, icon in enumerate(['obj10', 'obj11', 'obj12', 'obj13', 'obj14', 'obj15'], 1):
    rules.append(rule('img16', [icon], 'warmhit', [
        {'show': f'wa{kk}'}, {'count': 'countNum', 'by': -1}, {'hide': icon}, {'set': f'hit{12 + kk}'},
        {'if': flags(*range(13, 19)), 'then': [{'show': 'grasoper4'}, {'set': 'hit19'}]}], chain='worms'))
for kk, icon in enumerate(['obj1', 'obj2', 'obj5', 'obj9', 'obj16', 'obj17'], 1):
    rules.append(rule('img19', [icon], 'grasoperhit', [
        {'stop': f've{kk}', 'at': 2}, {'hide': icon}, {'set': f'hit{20 + kk}'},
        {'if': flags(*range(21, 27)), 'then': [{'play': 'catdoor', 'from': 2}, {'set': 'hit27'}]}], chain='grasshoppers'))
rules += [
    rule('img23', ['obj20'], 'side11', [{'stop': 'side11', 'at': 2}, {'hide': 'obj20'}, {'set': 'hit30'}], chain='side11'),
    rule('img23', ['obj19'], 'side11', [{'play': 'side11', 'from': 3}, {'hide': 'obj19'}, {'set': 'hit31'}],
         chain='side11', when={'flag': 'hit30'}),
]
for v, target, mine in (('img28', 'side12', 34), ('img29', 'side13', 35)):
    rules.append(rule(v, ['obj24'], target, [
        {'if': {'flag': f'hit{mine}', 'is': 0}, 'then': [{'play': target, 'from': 2}, {'set': f'hit{mine}'}]},
        {'if': flags(34, 35), 'then': [{'hide': 'obj24'}]}]))
for kk, icon in enumerate(['obj21', 'obj22', 'obj23', 'obj25', 'obj26'], 1):
    rules.append(rule('img30', [icon], 'side14', [
        {'show': f'side14/ko{kk}'}, {'count': 'countNum1', 'by': -1}, {'stop': f'side14/ko{kk}', 'at': 2}, {'hide': icon},
        {'set': f'hit{35 + kk}'},
        {'if': flags(*range(36, 41)), 'then': [{'play': 'side14', 'from': 2}, {'set': 'hit41'}]}], chain='pieces'))
rules.append(simple('img31', 'obj27', 'side15', 'hit42'))
# The twin cushions take either cat; one rule per cat keeps "the icon hidden" the dropped one.
for v, target, mine in (('img32', 'side16', 43), ('img33', 'side17', 44)):
    for icon in ('obj28', 'obj18'):
        rules.append(rule(v, [icon], target, [
            {'if': {'flag': f'hit{mine}', 'is': 0}, 'then': [{'play': target, 'from': 2}, {'hide': icon}, {'set': f'hit{mine}'}]},
            FINAL], chain=target))
rules.append(rule('img1', ['obj29'], 'coinhit', [
    {'if': {'flag': 'hit46', 'is': 0}, 'then': [{'stop': 'coinhit', 'at': 2}, {'hide': 'obj29'}, {'set': 'hit46'}]}, FINAL]))
rules.append(rule('gate', ['obj30'], 'gate1', [{'play': 'gate1', 'from': 2}, {'hide': 'obj30'}]))

# ---------------- clip instances ----------------
def reveal(view, name, last, flag, pick=None):
    # Game8's reveals are all written with their lock off.
    return kit_reveal(view, name, last, flag, pick, lock=False)


def click_open(view, name, guard, last, pick):
    return {'view': view, 'name': name, 'kind': 'ClickTarget', 'as': 'RevealClip', 'guard': guard, 'move': 'play',
            'last': last, 'lock': False, 'pickUp': pick}


# The six 15-frame reveals and their items: catdoor may not offer grasoper5, ffdoor gives the sword.
clips = [
    click_open('img4', 'side1', 'hit3', 3, pu('obj1')),
    {'view': 'img5', 'name': 'aa', 'kind': 'DialGroup', 'dials': [f'aa{i}' for i in range(1, 25)],
     'targets': [(i + 2) // 3 for i in range(1, 25)], 'arming': [], 'solved': 'hit4', 'freeze': True,
     'effect': [{'show': 'grasoper1'}, {'set': 'hit4'}], 'restore': True},
    reveal('img6', 'side2', 32, 'hit5', pu('obj4')),
    reveal('img11', 'side5', 16, 'hit9', pu('obj7')),
    {'view': 'img1', 'name': 'side5', 'kind': 'StateMirror', 'rest': 16, 'flag': 'hit9', 'selfJump': False,
     'item': 'woodd', 'taken': 'itmtaken6'},
    reveal('img12', 'side6', 7, 'hit10', pu('obj8')),
    reveal('img13', 'side7', 14, 'hit11', pu('obj9')),
    click_open('img17', 'side8', 'hit20', 15, pu('obj17')),
    click_open('img21', 'side9', 'hit28', 15, pu('obj19')),
    click_open('img22', 'side10', 'hit29', 15, pu('obj20')),
    reveal('img19', 'catdoor', 15, 'hit27', pu('obj18')),
    reveal('img25', 'kdoor', 15, 'hit33', pu('obj22')),
    reveal('img1', 'ffdoor', 15, 'hit47', pu('obj30')),
    {'view': 'img23', 'name': 'side11', 'kind': 'StagedTarget', 'rests': [1, 2, 16], 'pickUp': pu('obj21'),
     'restore': [{'flag': 'hit30', 'frame': 2}, {'flag': 'hit31', 'frame': 16}]},
    {'view': 'img25', 'name': 'cc', 'kind': 'DialGroup', 'dials': [f'cc{i}' for i in range(1, 6)],
     'targets': [3, 2, 3, 3, 3], 'arming': ['hit32'], 'solved': 'hit33', 'freeze': True,
     'effect': [{'play': 'kdoor', 'from': 2}, {'set': 'hit33'}], 'restore': True},
    reveal('img28', 'side12', 22, 'hit34', pu('obj25')),
    reveal('img29', 'side13', 10, 'hit35', pu('obj26')),
    {'view': 'img30', 'name': 'side14', 'kind': 'SlotTarget',
     'slots': [{'name': f'ko{i}', 'flag': f'hit{35 + i}', 'shows': 'both'} for i in range(1, 6)],
     'slotFrames': [1, 10], 'solved': 'hit41', 'rest': 10, 'lock': False, 'selfJump': False, 'pickUp': pu('obj27')},
    reveal('img31', 'side15', 20, 'hit42', pu('obj28')),
    {'view': 'img32', 'name': 'side16', 'kind': 'StagedTarget', 'rests': [1, 2], 'restore': [{'flag': 'hit43', 'frame': 2}]},
    {'view': 'img33', 'name': 'side17', 'kind': 'StagedTarget', 'rests': [1, 2], 'restore': [{'flag': 'hit44', 'frame': 2}]},
    {'view': 'img1', 'name': 'coinhit', 'kind': 'MarkClip', 'states': [{'flag': 'hit46', 'frame': 2}]},
] + [{'view': 'img19', 'name': f've{i}', 'kind': 'MarkClip', 'states': [{'flag': f'hit{20 + i}', 'frame': 2}]} for i in range(1, 7)] + [
    {'view': 'img34', 'name': 'lock', 'kind': 'DialLockClip', 'dials': ['bb1', 'bb2', 'bb3', 'bb4'], 'targets': [3, 6, 5, 4],
     'arming': ['hit7'], 'solved': 'hit8', 'freeze': False, 'notYetSolved': False, 'restoreDials': False, 'lock': False,
     'prize': pu('obj5')},
    {'view': 'gate', 'name': 'gate1', 'kind': 'ExitClip'},
] + L.new_kind_clips(pu)

views = L.views(pu)

# Several icons show one item's picture, so the bar is laid out by icon rather than by item.
icons = icon_bar(list(ICONS), {o: o for o in ICONS}, 484, 6, 38, 44, columns=3,
                 symbol_of={o: 'icon_' + ICONS[o][1] for o in ICONS})

sym('counter_txt', text={'size': 18, 'color': '#f1e4c4', 'align': 'center', 'w': 28, 'h': 24, 'value': '0'})
controls('g8_', ('btn_close', 'btn_down', 'btn_left', 'btn_right', 'gate_icon', 'playbtn'))

room = room_record('g8_', room_controls((436, 6), (216, 438), (6, 6), left=(4, 214), right=(436, 214)), icons, views,
                   rules, clips, hubs=3, counters=counters((512, 452), (566, 452)))
if __name__ == '__main__':
    root = output_root(__file__)
    write_room(room_folder(root, 'game8'), room, 'views', len(views), 'rules', len(rules), 'clips', len(clips))
    write_scripts(root, playthroughs.SCRIPTS)
