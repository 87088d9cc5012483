#!/usr/bin/env python3
# toroom.py SCRIPT FROM: Zs every 10 frames from FROM until the next room starts; prints it and the player
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run, TMP
script,a=sys.argv[1],int(sys.argv[2])
base=open(script).read()
open(TMP+'/tr.in','w').write(base+''.join(f'{z} press Z\n' for z in range(a,a+600,10)))
d,tr=run(TMP+'/tr.in',a+700)
ev=[e for e in tr if e['frame']>=a and e['event']=='room']
if not ev: print('nothing'); sys.exit(1)
k=ev[0]['frame']
base+=''.join(f'{z} press Z\n' for z in range(a,k-4,10))
open(script,'w').write(base)
d,tr=run(script,k+1)
p=[i for i in d['instances'] if i['type']=='obj_player']
print('room',k,ev[0]['name'],'player',(p[0]['x'],p[0]['y']) if p else None,'kills',d['globals']['kills'],'lv',d['globals'].get('lv'),'hp',d['globals']['hp'],d['globals'].get('maxhp'))
