#!/usr/bin/env python3
# ghosts.py SCRIPT MENU [first] [NAV...]: a ghost battle from the menu shown at MENU: every turn the
# ACT picked by NAV (default Right: the second ACT; 'first' moves the menu to ACT once), its
# pages, then the heat soul's turn by heat.py, until the battle ends.
import os, sys, subprocess
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run, TMP
here = os.path.dirname(os.path.abspath(__file__))
script, m = sys.argv[1], int(sys.argv[2]); rest = sys.argv[3:]
first = bool(rest) and rest[0] == 'first'
nav = (rest[1:] if first else rest) or ['Right']
def ends(e): return e['event'] == 'room' or (e['event'] == 'battle' and 'outcome' in e)
while True:
    keys = (['Right'] if first else []) + ['Z', 'Z'] + nav + ['Z']
    first = False
    f = m + 14; lines = []
    for k in keys: lines.append(f'{f} press {k}'); f += 6
    zs = f + 2
    base = open(script).read() + ''.join(l + '\n' for l in lines)
    open(TMP + '/g.in', 'w').write(base + ''.join(f'{z} press Z\n' for z in range(zs, zs + 600, 8)))
    d, tr = run(TMP + '/g.in', zs + 700)
    ev = [e for e in tr if e['frame'] > m and (e['event'] == 'attack' or ends(e))]
    if not ev: sys.exit(f'nothing happens after the menu at {m}')
    a = ev[0]['frame']
    base += ''.join(f'{z} press Z\n' for z in range(zs, a + 1, 8))
    open(script, 'w').write(base)
    print('menu', m, ev[0], flush=True)
    if ev[0]['event'] != 'attack': break
    out = subprocess.run([sys.executable, os.path.join(here, 'heat.py'), script, str(a)],
                         check=True, capture_output=True, text=True).stdout.strip()
    print('  ', out, flush=True)
    end = int(out.split()[3])
    d, tr = run(script, end + 400)
    nxt = [e for e in tr if e['frame'] > end - 4 and (e['event'] == 'text' or ends(e))]
    if not nxt: sys.exit('nothing happens after the attack')
    if nxt[0]['event'] != 'text': print('  ', nxt[0]); break
    m = nxt[0]['frame']
