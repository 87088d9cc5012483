#!/usr/bin/env python3
# round.py SCRIPT MENU_FRAME [first] NAV...: one ACT round from the menu that showed at MENU_FRAME;
# prints the attack frame and the next menu frame (the greeting's text event after the attack)
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run, TMP
args=sys.argv[1:]; script=args[0]; m=int(args[1]); rest=args[2:]
first = rest and rest[0]=='first'
if first: rest=rest[1:]
keys=(['Right'] if first else [])+['Z','Z']+rest+['Z']
f=m+14; lines=[]
for k in keys: lines.append(f'{f} press {k}'); f+=6
zstart=f+2
base=open(script).read()+'\n'.join(lines)+'\n'
open(TMP+'/rd.in','w').write(base+''.join(f'{z} press Z\n' for z in range(zstart,zstart+400,8)))
d,tr=run(TMP+'/rd.in',zstart+900)
att=[e['frame'] for e in tr if e['event']=='attack' and e['frame']>=m]
if not att: print('no attack'); sys.exit(1)
a=att[0]
zs=[z for z in range(zstart,a+1,8)]
base+=''.join(f'{z} press Z\n' for z in zs)
open(script,'w').write(base)
d,tr=run(script,a+900)
nxt=[e for e in tr if e['event'] in ('text','battle') and e['frame']>a]
print('attack',a,'next',nxt[0]['frame'] if nxt else None, (nxt[0].get('text') or nxt[0].get('outcome') or '')[:40] if nxt else '', 'hp after', d['globals']['hp'])
