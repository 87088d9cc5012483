#!/usr/bin/env python3
# rebuild_normal2.py BASE OUT: BASE ends in room_forest10's first frames on the normal route; OUT is
# BASE with the road on to room_forest15. The walking and reading are copied shifted from
# normal2-from-forest10.in, the three battles played anew (the random state differs), each anchor checked.
import os, sys, subprocess, shutil
T=os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0,T)
from probe import run
base,out=sys.argv[1:3]; dev=os.path.join(T,'normal2-from-forest10.in')
shutil.copy(base,out)
def tool(*a):
    r=subprocess.run(['python3',f'{T}/{a[0]}',out,*map(str,a[1:])],capture_output=True,text=True)
    print(' ',a[0],*a[1:],'->',r.stdout.strip().splitlines()[-1:] ,r.stderr[-300:] if r.returncode else '',flush=True)
    return r.stdout
def seg(a,b,n):
    subprocess.run(['python3',f'{T}/seg.py',out,dev,str(a),str(b),str(n)],capture_output=True)
def last_frame():
    L=[int(l.split()[0]) for l in open(out) if l.strip() and not l.startswith('#')]
    return max(L) if L else 0
def events(n,since):
    d,tr=run(out,n); return d,[e for e in tr if e['frame']>=since]
def first(n,since,pred):
    d,ev=events(n,since)
    for e in ev:
        if pred(e): return e['frame'],d
    return None,d
def room_at(n,since,name): return first(n,since,lambda e:e['event']=='room' and e['name']==name)[0]
def battle_start(n,since): return first(n,since,lambda e:e['event']=='battle' and 'outcome' not in e)[0]
def attack_after(n,since): return first(n,since,lambda e:e['event']=='attack')[0]
def text_after(n,since): return first(n,since,lambda e:e['event']=='text')[0]
def monster(n):
    d,_=run(out,n)
    m=[i for i in d['instances'] if i['type']=='obj_monster1']
    return m[0]['fields'] if m else None
def add(lines):
    with open(out,'a') as fh: fh.write(''.join(f'{f} {c}\n' for f,c in lines))
def mercy(M, room):
    add([(M+14,'press Right'),(M+20,'press Right'),(M+26,'press Z'),(M+32,'press Z')])
    tool('toroom.py',M+40)
    X=room_at(M+700,M,room); assert X, 'no way back'
    return X

d,tr=run(base,last_frame()+30)
R=[e['frame'] for e in tr if e['event']=='room' and e['name']=='room_forest10'][-1]
print('room_forest10 at',R, 'base ends',last_frame())
# the arrival read through: Confirm every 8 frames until the player is free after the save
tool('free.py',R+9,8,R+700)
S=first(R+700,R,lambda e:e['event']=='save')[0]; print('saved at',S,'(dev 581)'); assert S
seg(590,1053,S+9)
B=battle_start(R+1200,R); print('子猴 at',B,'(dev',1053+R-1,')'); assert B
# 子猴: 倒立 three times, the shield the way each shot flies, then spared
M=B
for k in range(3):
    tool('round.py',M,*(['first'] if k==0 else []),'Right')
    a=attack_after(M+400,M); tool('plan.py','monkey',a,a+300,15)
    M=text_after(a+450,a+200); print(' menu',M,'hp',run(out,M)[0]['globals']['hp'])
assert monster(M+1)['spared']==1
X=mercy(M,'room_circustent1'); print('back in the tent at',X,'(dev 2251)')
seg(2251,3914,X)
B=battle_start(X+1700,X); print('laptop at',B,'(dev',3914+X-2251,')'); assert B
M=B
for k in range(3):
    keys=['Right','Z','Z','Right','Z'] if k==0 else ['Z','Z','Right','Z']
    add([(M+14+6*i,'press '+key) for i,key in enumerate(keys)])
    tool('choose.py',M+14+6*(len(keys)-1),'Left')
    tool('toatk.py',last_frame()+12)
    a=attack_after(last_frame()+300,M); tool('plan.py','lasers',a,a+224,15)
    M=text_after(a+400,a+200); print(' menu',M,'hp',run(out,M)[0]['globals']['hp'])
assert monster(M+1)['spared']==1
X=mercy(M,'room_forest12'); print('back at the pond at',X,'(dev 5036)')
seg(5036,5978,X)
B=battle_start(X+1000,X); print('西蒙 at',B,'(dev',5978+X-5036,')'); assert B
M=B
for k in range(3):
    tool('round.py',M,*(['first'] if k==0 else []))
    a=attack_after(M+400,M)
    d,_=run(out,a+2)
    g=[i for i in d['instances'] if i['type']=='obj_simonsays_sequence'][0]['fields']
    sq=int(g['squeakuence']); s0=a+15+15*(sq+1)+2
    add([(s0+3*i,'press '+['Right','Up','Left','Down'][int(g['sequence'][i])]) for i in range(sq+1)])
    M=text_after(a+600,s0); print(' menu',M,'hp',run(out,M)[0]['globals']['hp'])
assert monster(M+1)['spared']==1
X=mercy(M,'room_forest13'); print('back at the dock at',X,'(dev 6843)')
seg(6843,99999,X)
E=room_at(X+1400,X,'room_forest15'); print('room_forest15 at',E,'(dev',8119+X-6843,') last input',last_frame())
d,_=run(out,E+16); p=[i for i in d['instances'] if i['type']=='obj_player'][0]
print('end',E+16,'move',d['globals']['move'],'hp',d['globals']['hp'],'player',p['x'],p['y'])
# the turns' presses were appended turn by turn: put every line in frame order (the game reads them so)
L=open(out).read().splitlines()
head=[l for l in L if l.startswith('#') or not l.strip()]
body=sorted((l for l in L if l.strip() and not l.startswith('#')), key=lambda l: int(l.split()[0]))
open(out,'w').write('\n'.join(head+body)+'\n')
