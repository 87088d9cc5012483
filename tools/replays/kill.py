#!/usr/bin/env python3
# kill.py SCRIPT MENU POLICY: a whole battle fought to the kill from the menu that
# showed at MENU: one centred FIGHT a turn (fight.py), Confirm to the monsters'
# turn (toatk.py), that turn played by bot.py's POLICY, until the battle is won
import os, sys, subprocess
HERE=os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0,HERE)
from probe import run
def tool(*a): return subprocess.run([sys.executable,*a],capture_output=True,text=True).stdout.strip()
script,m,pol=sys.argv[1],int(sys.argv[2]),sys.argv[3]
for turn in range(20):
    out=tool(os.path.join(HERE,'fight.py'),script,str(m)); print('fight',m,out,flush=True)
    strike=int(out.split()[1])
    out=tool(os.path.join(HERE,'toatk.py'),script,str(strike+20)); print(out,flush=True)
    if out.startswith('battle'): break  # won: the Confirms ran to the battle's end
    a=int(out.split()[1])
    d,tr=run(script,a+700)
    nxt=[e['frame'] for e in tr if e['event'] in ('text','battle') and e['frame']>a]
    # a turn that ends only when played (西蒙's pad) has no next text yet
    print(tool(os.path.join(HERE,'bot.py'),script,pol,str(a),str(nxt[0] if nxt else a+500)),flush=True)
    d,tr=run(script,a+900)
    m=[e['frame'] for e in tr if e['event'] in ('text','battle') and e['frame']>a][0]
else:
    sys.exit('not won in 20 turns')
