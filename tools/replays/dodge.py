#!/usr/bin/env python3
# dodge.py SCRIPT FROM TO [STEP]: purple-soul dodging on Varero's three lines
import os, sys, math
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run
R={'obj_varero_pentagon_1':10,'obj_varero_bigpentagon':24,'obj_varero_hexagon_2':10,'obj_varero_hexagon_3':10}
LINES=[278,320,362]
def shapes(d): return {i['id']:i for i in d['instances'] if i['type'] in R}
def plan(d, prev, step):
    s=[i for i in d['instances'] if i['type']=='obj_heartmove']
    if not s: return []
    s=s[0]; sx,sy=s['x'],s['y']
    cur=min(range(3),key=lambda k:abs(LINES[k]-sy))
    sh=shapes(d); ps=shapes(prev) if prev else {}
    preds=[]
    for k,b in sh.items():
        if k in ps: vx=(b['x']-ps[k]['x'])/step; vy=(b['y']-ps[k]['y'])/step
        else: vx=vy=0
        preds.append((b['x'],b['y'],vx,vy,R[b['type']]))
    best=None
    for dl in (0,-1,1):
        line=cur+dl
        if line<0 or line>2: continue
        for dx in (0,-1,1):
            score=1e9
            x,y=sx,sy
            for t in range(1,11):
                ty=LINES[line]
                y = ty if abs(ty-y)<=12 else y+12*(1 if ty>y else -1)
                if t<=step: x=min(396,max(244,x+5*dx))
                for bx,by,vx,vy,r in preds:
                    dd=math.hypot(bx+vx*t-x,by+vy*t-y)-r-8
                    score=min(score,dd)
            score-= 0.5*(abs(dl)+abs(dx))
            if best is None or score>best[0]: best=(score,dl,dx)
    acts=[]
    if best and best[1]!=0: acts.append(('press','Up' if best[1]<0 else 'Down'))
    if best and best[2]!=0: acts.append(('hold',('Left' if best[2]<0 else 'Right')+f' {step}'))
    return acts
if __name__=='__main__':
    script,a,b=sys.argv[1],int(sys.argv[2]),int(sys.argv[3]); step=int(sys.argv[4]) if len(sys.argv)>4 else 3
    prev=None; f=a
    while f<b:
        d,tr=run(script,f)
        if not any(i['type']=='obj_heartmove' for i in d['instances']) and f>a+10: break
        acts=plan(d,prev,step)
        if acts:
            with open(script,'a') as fh:
                for k,key in acts: fh.write(f"{f+1} {k} {key}\n")
        prev=d; f+=step
    print('end', f, 'hp', d['globals']['hp'])
