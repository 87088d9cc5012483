#!/usr/bin/env python3
# walk.py SCRIPT FROM X Y [hv|vh]: appends holds from frame FROM that walk the player to (X, Y),
# across first then up or down (hv, the default) or the other way; prints where he ends and the frame after
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run
script,f,tx,ty=sys.argv[1],int(sys.argv[2]),float(sys.argv[3]),float(sys.argv[4])
order=sys.argv[5] if len(sys.argv)>5 else 'hv'
def player(n):
    d,_=run(script,n)
    p=[i for i in d['instances'] if i['type']=='obj_player'][0]
    return p['x'],p['y'],d
for axis in order:
    x,y,_=player(f)
    gap=(tx-x) if axis=='h' else (ty-y)
    n=int(round(abs(gap)/3))
    if n==0: continue
    key=('Right' if gap>0 else 'Left') if axis=='h' else ('Down' if gap>0 else 'Up')
    with open(script,'a') as fh: fh.write(f'{f} hold {key} {n}\n')
    f+=n+1
x,y,d=player(f)
print('player',x,y,'frame',f,'move',d['globals']['move'])
