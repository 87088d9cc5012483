#!/usr/bin/env python3
# closez.py SCRIPT FROM STEP LIMIT: appends Zs from FROM every STEP up to the first that leaves no text box
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run, TMP
script,a,step,lim=sys.argv[1],int(sys.argv[2]),int(sys.argv[3]),int(sys.argv[4])
base=open(script).read()
zs=list(range(a,lim,step))
def closed(n):
    open(TMP+'/cz.in','w').write(base+''.join(f'{z} press Z\n' for z in zs[:n]))
    d,_=run(TMP+'/cz.in',zs[n-1]+2)
    return not any(i['type']=='OBJ_WRITER' for i in d['instances'])
lo,hi=1,len(zs)
assert closed(hi), 'never closes'
while lo<hi:
    m=(lo+hi)//2
    if closed(m): hi=m
    else: lo=m+1
open(script,'w').write(base+''.join(f'{z} press Z\n' for z in zs[:lo]))
print('last Z', zs[lo-1])
