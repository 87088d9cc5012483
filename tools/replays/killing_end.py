#!/usr/bin/env python3
# killing_end.py SCRIPT ENTRY: appends the killing route's last leg to SCRIPT, whose run enters
# room_forest15 at frame ENTRY with the player at the ladder: the save point, the stage, the three
# ghosts' battle (three_ghosts.py), the forest's end and the credits. How game-killing.in was made.
import os, sys, subprocess
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run

script, entry = sys.argv[1], int(sys.argv[2])
R = lambda r: entry + r - 1


def add(lines):
    with open(script, 'a') as fh: fh.write(''.join(l + '\n' for l in lines))


def cut(n):
    L = open(script).read().splitlines()
    open(script, 'w').write('\n'.join(l for l in L if l.startswith('#') or int(l.split()[0]) < n) + '\n')


def first(tr, pred, since):
    for e in tr:
        if e['frame'] >= since and pred(e): return e
    return None


# forest15: the save point (it heals), then east through door A
add([f'{R(30)} hold Up 20', f'{R(51)} hold Right 65', f'{R(122)} hold Up 12', f'{R(138)} press Z',
     f'{R(170)} press Z', f'{R(180)} press Z', f'{R(190)} press Z', f'{R(200)} hold Down 12', f'{R(215)} hold Right 95'])
d, tr = run(script, R(340))
stage = first(tr, lambda e: e['event'] == 'room' and e['name'] == 'room_circusstage', R(1))
saved = first(tr, lambda e: e['event'] == 'save', R(1))
assert stage and saved, 'no save or no stage'
s = stage['frame']
print('saved', saved['frame'], 'stage', s, flush=True)
# the stage: walk onto the band and read the scene through to the battle
add([f'{s + 11} hold Right 40'] + [f'{z} press Z' for z in range(s + 61, s + 1500, 8)])
d, tr = run(script, s + 1500)
b = first(tr, lambda e: e['event'] == 'battle', s)
assert b, 'no battle'
cut(b['frame'] - 5)
print('battle', b['frame'], flush=True)
# the battle
subprocess.run([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'three_ghosts.py'), script,
                str(b['frame'] + 1), str(b['frame'] + 9000)], check=True)
d, tr = run(script, b['frame'] + 9000)
back = first(tr, lambda e: e['event'] == 'room' and e['name'] == 'room_circusstage', b['frame'])
won = first(tr, lambda e: e['event'] == 'battle' and 'outcome' in e, b['frame'])
assert back and won, 'the battle did not end'
print('back', back['frame'], won['outcome'], 'hp', d['globals']['hp'], flush=True)
cut(back['frame'])
k = back['frame']
add([f'{k + 8} hold Right 110'])
d, tr = run(script, k + 200)
end = first(tr, lambda e: e['event'] == 'room' and e['name'] == 'room_forestend', k)
assert end, 'no forest end'
n = end['frame']
add([f'{n + 10} hold Up 45'] + [f'{z} press Z' for z in range(n + 60, n + 1000, 8)])
d, tr = run(script, n + 1100)
cr = first(tr, lambda e: e['event'] == 'room' and e['name'] == 'room_chaptercredits', n)
assert cr, 'no credits'
cut(cr['frame'])
print('credits', cr['frame'], flush=True)
