#!/usr/bin/env python3
# normal_end.py OUT BASE START: the normal route's end (room_forest15 -> the credits) after BASE's
# input lines before START (the player free in room_forest15 at START): the walk to the stage, the
# show read through, the two-ghost battle by ghosts.py, the aftermath, the forest's end and the
# interlude read through; writes OUT (BASE's comment lines are left out).
import os, sys, subprocess
T = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, T)
from probe import run
out, basef, S = sys.argv[1], sys.argv[2], int(sys.argv[3])
lines = [l for l in open(basef) if l.strip() and not l.startswith('#') and int(l.split()[0]) < S]
open(out, 'w').write(''.join(lines))
def add(*ls):
    with open(out, 'a') as f: f.write(''.join(l + '\n' for l in ls))
def events(n, since):
    d, tr = run(out, n)
    return d, [e for e in tr if e['frame'] >= since]
def first(tr, ev, **kw):
    for e in tr:
        if e['event'] == ev and all(e.get(k) == v for k, v in kw.items()): return e['frame']
    return None

d, _ = run(out, S)
assert d['room'] == 'room_forest15', d['room']
p = [i for i in d['instances'] if i['type'] == 'obj_player'][0]
print('start', S, 'player', p['x'], p['y'], 'hp', d['globals']['hp'])
# along y 101 to door A (the sign tree and the wall below the door bar lower rows)
f = S
dy = p['y'] - 101
if abs(dy) >= 3:
    n = int(round(abs(dy) / 3)); add(f'{f} hold {"Up" if dy > 0 else "Down"} {n}'); f += n + 2
add(f'{f} hold Right 200')
d, tr = events(f + 260, S)
R = first(tr, 'room', name='room_circusstage'); assert R, 'no stage'
print('stage', R)
# into the show's band, then read it all to the battle
add(f'{R + 23} hold Right 40')
zs = list(range(R + 68, R + 2600, 8))
open(out + '.t', 'w').write(open(out).read() + ''.join(f'{z} press Z\n' for z in zs))
dd, tt = run(out + '.t', R + 2700)
B = first([e for e in tt if e['frame'] >= R], 'battle', key='比利特雷弗'); assert B, 'no battle'
add(*[f'{z} press Z' for z in zs if z < B - 4])
print('battle', B)
subprocess.run([sys.executable, T + '/ghosts.py', out, str(B), 'first'], check=True)
d, tr = events(B + 4000, B)
P = first(tr, 'battle', key='比利特雷弗', outcome='spared'); assert P, 'not spared'
print('spared', P, 'hp', d['globals']['hp'])
# the aftermath: every page, then east through door B
zs = list(range(P + 6, P + 1500, 8))
open(out + '.t', 'w').write(open(out).read() + ''.join(f'{z} press Z\n' for z in zs))
dd, tt = run(out + '.t', P + 1600)
last = max(e['frame'] for e in tt if e['event'] == 'text' and e['frame'] > P)
add(*[f'{z} press Z' for z in zs if z <= last + 46])
add(f'{last + 116} hold Right 100')
d, tr = events(last + 300, P)
F = first(tr, 'room', name='room_forestend'); assert F, 'no forest end'
assert d['globals']['flag'][26] == 2
print('forest end', F)
# up the path into the farewell; every page of it and of the interlude
add(f'{F + 14} hold Up 40')
zs = list(range(F + 64, F + 2500, 8))
open(out + '.t', 'w').write(open(out).read() + ''.join(f'{z} press Z\n' for z in zs))
dd, tt = run(out + '.t', F + 2600)
C = first([e for e in tt if e['frame'] >= F], 'room', name='room_chaptercredits'); assert C, 'no credits'
add(*[f'{z} press Z' for z in zs if z < C - 6])
d, tr = events(C + 300, F)
print('credits', C, 'room at', C + 300, d['room'], 'rooms', [e['name'] for e in tr if e['event'] == 'room'])
os.remove(out + '.t')
