#!/usr/bin/env python3
# fight.py SCRIPT MENU_FRAME [first]: one FIGHT with a centred strike; prints what follows
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run, TMP
script,m=sys.argv[1],int(sys.argv[2]); first=len(sys.argv)>3
base=open(script).read()
f=m+14
pre=[] if not first else []
lines=[f'{f} press Z', f'{f+6} press Z']
# find the centre by the aim's x
open(TMP+'/ft.in','w').write(base+'\n'.join(lines)+'\n')
best=None
for t in range(f+6+20,f+6+45):
    d,_=run(TMP+'/ft.in',t)
    a=[i for i in d['instances'] if i['type']=='obj_aim']
    if a and a[0]['x']>=310:
        best=t+1 if a[0]['x']<320 else t
        break
lines.append(f'{best} press Z')
base+='\n'.join(lines)+'\n'
open(script,'w').write(base)
d,tr=run(script,best+400)
m1=[i for i in d['instances'] if i['type']=='obj_monster1']
ev=[(e['frame'],e['event'],(e.get('text') or e.get('name') or e.get('outcome') or '')[:30]) for e in tr if e['frame']>best and e['event'] in ('text','attack','battle')]
print('strike',best,'monster hp',m1[0]['fields']['hp'] if m1 else 'gone', ev[:4])
