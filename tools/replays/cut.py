#!/usr/bin/env python3
# cut.py SCRIPT FRAME: drops every line at FRAME or later
import sys
s,n=sys.argv[1],int(sys.argv[2])
L=open(s).read().splitlines()
open(s,'w').write('\n'.join(l for l in L if l.startswith('#') or int(l.split()[0])<n)+'\n')
