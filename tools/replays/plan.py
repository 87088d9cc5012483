#!/usr/bin/env python3
# plan.py SCRIPT monkey|lasers FROM TO [STEP]: like bot.py, but from each probe (every STEP
# frames) it schedules the shield for every shot in flight at the frame that shot arrives,
# so that a long script needs few probes: 子猴's upside-down shots or the laptop's lasers
import os, sys, math
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run
KEY={0:'Right',90:'Up',180:'Left',270:'Down'}
def monkey(s, d):
    # each shot flies 7 px a frame at the soul; the upside-down shield faces the way it flies
    out=[]
    for b in d['instances']:
        if b['type']!='obj_yeknom_projectile': continue
        dx,dy=b['x']-s['x'],b['y']-s['y']
        fly=(180 if dx>0 else 0) if abs(dx)>abs(dy) else (270 if dy<0 else 90)
        out.append((b['id'], (math.hypot(dx,dy)-36)/7, fly))
    return out
def lasers(s, d):
    # each wall moves 4 px a frame to the left; the shield is set once the one before has passed
    return [(b['id'], (b['x']-s['x']-40)/4, 90 if b['fields'].get('index')==0 else 270)
            for b in d['instances'] if b['type']=='obj_dangerouslaser' and b['x']>s['x']+8]
POL={'monkey':monkey,'lasers':lasers}
if __name__=='__main__':
    script,pol,a,b=sys.argv[1],sys.argv[2],int(sys.argv[3]),int(sys.argv[4]); step=int(sys.argv[5]) if len(sys.argv)>5 else 12
    done=set(); planned=[]; f=a
    while f<b:
        d,_=run(script,f)
        s=[i for i in d['instances'] if i['type']=='obj_heartmove']
        if s:
            for k,t,want in sorted(POL[pol](s[0],d), key=lambda x: x[1]):
                if k in done: continue
                done.add(k); planned.append((max(f+1,f+int(t)),want))
        # the presses before the next probe go into the script now
        now=[p for p in planned if p[0]<=f+step]; planned=[p for p in planned if p[0]>f+step]
        if now:
            with open(script,'a') as fh:
                for g,want in sorted(now): fh.write(f'{g} press {KEY[want]}\n')
            print(f, now, 'hp', d['globals']['hp'], flush=True)
        f+=step
    d,_=run(script,b); print('end hp',d['globals']['hp'])
