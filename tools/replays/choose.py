#!/usr/bin/env python3
# choose.py SCRIPT FROM [KEY]: from frame FROM waits for the next answer cursor, then presses KEY
# (if given) and Confirm; prints the frame of the Confirm
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run
script,f=sys.argv[1],int(sys.argv[2]); key=sys.argv[3] if len(sys.argv)>3 else None
def cursor(n):
    d,_=run(script,n)
    return any('choicer' in i['type'] for i in d['instances'])
lo=f
hi=f
while not cursor(hi):
    hi+=32
    assert hi<f+2000, 'no cursor'
while lo<hi:
    m=(lo+hi)//2
    if cursor(m): hi=m
    else: lo=m+1
with open(script,'a') as fh:
    g=hi+1
    if key: fh.write(f'{g} press {key}\n'); g+=4
    fh.write(f'{g} press Z\n')
print('cursor',hi,'confirm',g)
