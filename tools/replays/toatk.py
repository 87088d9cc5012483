#!/usr/bin/env python3
# toatk.py SCRIPT FROM: Zs every 8 frames from FROM until the monsters' attack (or the battle's end) starts
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run, TMP
script,a=sys.argv[1],int(sys.argv[2])
base=open(script).read()
open(TMP+'/ta.in','w').write(base+''.join(f'{z} press Z\n' for z in range(a,a+600,8)))
d,tr=run(TMP+'/ta.in',a+700)
ev=[e for e in tr if e['frame']>=a and (e['event']=='attack' or (e['event']=='battle' and 'outcome' in e))]
if not ev: print('nothing'); sys.exit(1)
e=ev[0]; k=e['frame']
base+=''.join(f'{z} press Z\n' for z in range(a,k+1,8))
open(script,'w').write(base)
d,tr=run(script,k+900)
nxt=[x for x in tr if x['event'] in ('text','battle','room') and x['frame']>k]
print(e['event'],k,e.get('name') or e.get('outcome'),'next',nxt[0]['frame'] if nxt else None,(nxt[0].get('text') or nxt[0].get('name') or '')[:30] if nxt else '','hp',d['globals']['hp'])
