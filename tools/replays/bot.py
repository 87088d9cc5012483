#!/usr/bin/env python3
# bot.py SCRIPT POLICY FROM TO [STEP]: probes the run every STEP frames and appends inputs
import os, sys, math
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run
KEY={0:'Right',90:'Up',180:'Left',270:'Down'}
def insts(d,t): return [i for i in d['instances'] if i['type']==t]
def soul(d):
    s=insts(d,'obj_heartmove'); return s[0] if s else None
def shield(d, bullets):
    s=soul(d)
    if not s: return []
    best=None
    for b in bullets:
        dist=math.hypot(b['x']-s['x'],b['y']-s['y'])
        if best is None or dist<best[0]: best=(dist,b)
    if not best: return []
    want=best[1]['fields'].get('blockdir')
    if want is None: return []
    if s['fields'].get('nextdir')!=want: return [('press',KEY[int(want)])]
    return []
def rockets(d): return shield(d, insts(d,'obj_gary_rocket'))
def follow(d, target_x, dead=4, step=3):
    s=soul(d)
    if not s or target_x is None: return []
    dx=target_x-s['x']
    if dx>dead: return [('hold',f'Right {step}')]
    if dx<-dead: return [('hold',f'Left {step}')]
    return []
def paddle(d):
    sh=insts(d,'obj_arc_ade_shard')
    return follow(d, sh[0]['x'] if sh else None)
def spear(d):
    sp=insts(d,'obj_wusoldier_spear')
    if not sp: return []
    f=sp[0]['fields']; tx=f.get('x1', sp[0]['x'])
    return follow(d, tx)
def bombs(d):
    s=soul(d); bs=insts(d,'obj_minibomb')
    if not s or not bs: return []
    b=min(bs,key=lambda b: abs(b['x']-320))
    out=[('hold', ('Left' if b['x']<320 else 'Right')+f' {STEP}')]
    dy=b['y']-s['y']
    if dy>3: out.append(('hold','Down 3'))
    elif dy<-3: out.append(('hold','Up 3'))
    return out
def clouds(d):
    # the shot that reaches the soul first; the shield faces where it comes from
    s=soul(d)
    if not s: return []
    best=None
    for b in insts(d,'obj_cloud_bullet'):
        dr=b['fields'].get('dir',0); left=dr==0
        gap=(s['x']-b['x']) if left else (b['x']-s['x'])
        if gap<0: continue
        t=gap/(8 if left else 5)
        if best is None or t<best[0]: best=(t,dr)
    if not best: return []
    want=(best[1]+180)%360
    return [('press',KEY[int(want)])] if s['fields'].get('nextdir')!=want else []
def monkey(d):
    # 子猴's box is upside down: the shield that blocks faces the way the shot flies
    s=soul(d); bs=insts(d,'obj_yeknom_projectile')
    if not s or not bs: return []
    b=min(bs,key=lambda b: math.hypot(b['x']-s['x'],b['y']-s['y']))
    dx,dy=b['x']-s['x'],b['y']-s['y']
    want=(180 if dx>0 else 0) if abs(dx)>abs(dy) else (270 if dy<0 else 90)
    return [('press',KEY[want])] if s['fields'].get('nextdir')!=want else []
def lasers(d):
    # the laptop's walls of light: the shield up for the first kind, down for the other
    s=soul(d)
    ls=[b for b in insts(d,'obj_dangerouslaser') if b['x']+12>s['x']-10] if s else []
    if not ls: return []
    want=90 if min(ls,key=lambda b: b['x'])['fields'].get('index')==0 else 270
    return [('press',KEY[want])] if s['fields'].get('nextdir')!=want else []
def simon(d):
    # 西蒙's pad: once the series is shown, the next note's key
    g=insts(d,'obj_simonsays_sequence')
    if not g or not g[0]['visible']: return []
    f=g[0]['fields']
    if f['show_sequence']!=0 or f['current']>f['squeakuence'] or f.get('alarm',{}).get('1',0)>0: return []
    return [('press',['Right','Up','Left','Down'][int(f['sequence'][int(f['current'])])])]
def sides(d):
    # the nearest of the shots from the four sides; the shield faces it
    s=soul(d); bs=insts(d,'obj_blindghost_projectile')
    if not s or not bs: return []
    b=min(bs,key=lambda b: math.hypot(b['x']-s['x'],b['y']-s['y']))
    dx,dy=b['x']-s['x'],b['y']-s['y']
    want=(0 if dx>0 else 180) if abs(dx)>abs(dy) else (270 if dy>0 else 90)
    return [('press',KEY[want])] if s['fields'].get('nextdir')!=want else []
def border(d):
    b=insts(d,'obj_border'); return b[0]['fields'] if b else None
def catch_frame(s, b):
    # frames until the ball meets the shield's line, worked out as the ball moves
    f=b['fields']; dx,dy=b['x']-s['x'],b['y']-s['y']
    across=abs(dx)>abs(dy)
    if across: side=1 if dx>0 else -1; pos,v,line=b['x'],f['x_new'],s['x']+side*(48+12)
    else: side=1 if dy>0 else -1; pos,v,line=b['y'],f['y_new'],s['y']+side*(32+12)
    for k in range(1,300):
        v-=0.25*side
        at=pos-v if across else pos+v
        if (at-line)*side<=0: return k
        pos+=v
    return 999
def seally_shield(d, s, balls):
    # the shield faces the side of the ball that reaches its line first
    global NEXT
    best=None
    for b in balls:
        if b['fields'].get('noact'): continue
        dx,dy=b['x']-s['x'],b['y']-s['y']
        want=(0 if dx>0 else 180) if abs(dx)>abs(dy) else (270 if dy>0 else 90)
        k=catch_frame(s,b)
        if best is None or k<best[0]: best=(k,want)
    if not best: return []
    NEXT=1 if best[0]<=3 else min(3,best[0]-3)
    return [('press',KEY[best[1]])] if s['fields'].get('nextdir')!=best[1] else []
def seally_dodge(d, s, balls):
    # the soul's x that stays clear of every ball over the next frames
    bo=border(d); lo,hi=bo['x1n']+33,640-bo['x1n']-33; floor=bo['y1n']-4-12
    def path(b,n):
        x,y,vy=b['x'],b['y'],b['fields']['y_new']; out=[]
        for _ in range(n):
            vy+=0.5
            if y+vy>=floor: y=floor; vy=-(b['fields']['jump_o'])
            y+=vy; x-=4; out.append((x,y))
        return out
    paths=[path(b,30) for b in balls if b['fields'].get('fade')=='in' or b['x']>s['x']-40]
    def clear(mv):
        x=s['x']; worst=99
        for t in range(30):
            if t<3: x=min(hi,max(lo,x+mv*5))
            for p in paths:
                bx,by=p[t]; dd=math.hypot(bx-x,by-s['y'])
                worst=min(worst,dd)
        return worst
    opts=sorted(((clear(mv),-abs(mv),mv) for mv in (0,-1,1)),reverse=True)
    mv=opts[0][2]
    if opts[0][0]<22 or clear(0)>=24: mv=mv if clear(0)<24 else 0
    return [] if mv==0 else [('hold',('Left' if mv<0 else 'Right')+f' {STEP}')]
LAST={}
STEP=3
NEXT=None  # a policy's wish for the next probe's distance
def seally_juggle(d, s, b):
    # under the point where the ball comes down to the soul's head
    bo=border(d); left,right=bo['x1n'],640-bo['x1n']
    x,y,vy=b['x'],b['y'],b['fields']['y_new']
    last=LAST.get(b['id'],x-4); LAST[b['id']]=x
    hs=4 if x>=last else -4
    head=s['y']-36-12
    for _ in range(120):
        vy+=0.5
        if x-12<left or x+12>right: hs=-hs
        if y+vy>=head and vy>0: break
        y+=vy; x+=hs
    dx=x-s['x']
    if abs(dx)<=4: return []
    return [('hold',('Right' if dx>0 else 'Left')+f' {STEP}')]
def seally(d):
    s=soul(d)
    if not s: return []
    b1=insts(d,'obj_seally_ball1')
    if b1: return seally_shield(d,s,b1)
    b2=insts(d,'obj_seally_ball2')
    if b2: return seally_dodge(d,s,b2)
    b3=insts(d,'obj_seally_ball3')
    if b3: return seally_juggle(d,s,b3[0])
    return []
POL={'seally':seally,'monkey':monkey,'lasers':lasers,'simon':simon,'rockets':rockets,'sides':sides,'clouds':clouds,'paddle':paddle,'spear':spear,'bombs':bombs}
if __name__=='__main__':
    script,pol,a,b=sys.argv[1],sys.argv[2],int(sys.argv[3]),int(sys.argv[4]); step=int(sys.argv[5]) if len(sys.argv)>5 else 3
    STEP=step
    f=a
    while f<b:
        d,_=run(script,f)
        acts=POL[pol](d)
        if acts:
            with open(script,'a') as fh:
                for k,key in acts: fh.write(f"{f+1} {k} {key}\n")
            print(f, acts, 'hp', d['globals']['hp'], flush=True)
        f+=NEXT or step; NEXT=None
    d,_=run(script,b); print('end hp',d['globals']['hp'])
