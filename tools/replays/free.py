#!/usr/bin/env python3
# free.py SCRIPT FROM STEP LIMIT: appends the fewest Zs (every STEP from FROM) after
# which, at frame LIMIT, the player may move and no text box is open
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run, TMP
script,a,step,lim=sys.argv[1],int(sys.argv[2]),int(sys.argv[3]),int(sys.argv[4])
base=open(script).read()
zs=list(range(a,lim-step,step))
def free(n):
    open(TMP+'/fr.in','w').write(base+''.join(f'{z} press Z\n' for z in zs[:n]))
    d,_=run(TMP+'/fr.in',lim)
    return d['globals']['move']==1 and not any(i['type']=='OBJ_WRITER' for i in d['instances'])
lo,hi=0,len(zs)
assert free(hi), 'never free'
while lo<hi:
    m=(lo+hi)//2
    if free(m): hi=m
    else: lo=m+1
open(script,'w').write(base+''.join(f'{z} press Z\n' for z in zs[:lo]))
print('Zs',lo,'last',zs[lo-1] if lo else None)
