#!/usr/bin/env python3
# seg.py DEST SRC FROM TO NEWFROM: copy SRC's lines with FROM <= frame < TO into DEST, shifted to start at NEWFROM
import sys
dest,src,a,b,n=sys.argv[1],sys.argv[2],int(sys.argv[3]),int(sys.argv[4]),int(sys.argv[5])
out=[]
for l in open(src):
    if l.startswith('#') or not l.strip(): continue
    f,rest=l.split(' ',1)
    if a<=int(f)<b: out.append(f'{int(f)-a+n} {rest}')
open(dest,'a').write(''.join(out))
print(len(out),'lines')
