#!/usr/bin/env python3
# acts.py SCRIPT MENU_FRAME KEY...: presses KEYs 6 frames apart from MENU_FRAME+14 (the whole
# choice, e.g. Right Z Down Z Right Z), then Confirms until the monsters' turn or the battle's end
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run, TMP
script,m,keys=sys.argv[1],int(sys.argv[2]),sys.argv[3:]
f=m+14; lines=[]
for k in keys: lines.append(f'{f} press {k}\n'); f+=6
base=open(script).read()+''.join(lines)
open(TMP+'/ac.in','w').write(base+''.join(f'{z} press Z\n' for z in range(f+2,f+600,8)))
d,tr=run(TMP+'/ac.in',f+700)
ev=[e for e in tr if e['frame']>=f and (e['event']=='attack' or (e['event']=='battle' and 'outcome' in e))]
if not ev: print('nothing'); sys.exit(1)
k=ev[0]['frame']
base+=''.join(f'{z} press Z\n' for z in range(f+2,k+1,8))
open(script,'w').write(base)
d,tr=run(script,k+900)
nxt=[x for x in tr if x['event'] in ('text','battle','room') and x['frame']>k]
print(ev[0]['event'],k,ev[0].get('name') or ev[0].get('outcome'),'next',nxt[0]['frame'] if nxt else None,(nxt[0].get('text') or nxt[0].get('name') or '')[:30] if nxt else '','hp',d['globals']['hp'])
