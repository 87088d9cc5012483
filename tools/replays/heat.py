#!/usr/bin/env python3
# heat.py SCRIPT FROM [STEP]: plays a heat-soul turn (the ghost battles) from FROM until the soul is
# gone. Every STEP frames it probes the run and holds the arrows of the best plan: one direction for
# STEP frames, then another, scored over a short horizon by the clearance from every hazard's box
# (moved on as it moved since the last probe), a penalty for standing still (the meter), and the
# box's middle. The soul keeps inside both the box and the box it is turning into. Z every 8 frames
# while a text box is open (the lesson).
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run
DIRS = {'U': (0, -1), 'D': (0, 1), 'L': (-1, 0), 'R': (1, 0), 'UL': (-1, -1), 'UR': (1, -1), 'DL': (-1, 1), 'DR': (1, 1), '': (0, 0)}
KEYS = {'U': 'Up', 'D': 'Down', 'L': 'Left', 'R': 'Right'}
NOT_HAZARDS = {'obj_hazardslides_shift', 'obj_hazardslides_zavovo', 'obj_hazardstars_dispencer'}
HORIZON = 12

def insts(d, t): return [i for i in d['instances'] if i['type'] == t]

def hazards(d, prev, dt):
    """Boxes of what hurts, each with its motion per frame."""
    before = {i['id']: i for i in prev['instances']} if prev else {}
    out = []
    for i in d['instances']:
        t = i['type']
        if not t.startswith('obj_hazard') or t in NOT_HAZARDS: continue
        l, tp, r, b = i['bbox']
        if t in ('obj_hazardslide_1', 'obj_hazardslide_2'):
            # whatever lies behind a wall's edge, 22 px from its x, hurts
            l, r = (0, i['x'] + 22) if t.endswith('_1') else (i['x'] - 22, 640)
            tp, b = 0, 480
        vx = vy = 0.0
        if i['id'] in before and dt:
            vx = (i['x'] - before[i['id']]['x']) / dt
            vy = (i['y'] - before[i['id']]['y']) / dt
        out.append((l, tp, r, b, vx, vy))
    return out

def clearance(a, h):
    return max(h[0] - a[2], a[0] - h[2], h[1] - a[3], a[1] - h[3])

def choose(d, prev, dt, last, step):
    souls = insts(d, 'obj_heartmove')
    if not souls: return None
    s = souls[0]
    bf = insts(d, 'obj_border')[0]['fields']
    lo_x = max(bf['x1'], bf['x1n']) + 10; hi_x = min(bf['wd'], bf['wdn']) - 10
    lo_y = max(bf['y1'] - bf['ht'], bf['y1n'] - bf['htn']) + 10; hi_y = min(bf['y1'], bf['y1n']) - 10
    sl, st, sr, sb = s['bbox']
    hs = hazards(d, prev, dt)
    c = insts(d, 'obj_battlecontroller')
    meter = c[0]['fields'].get('orangemeter', 0) if c else 0
    spd = s['fields'].get('spd_actual', 5)

    def sim(first, then):
        x, y = s['x'], s['y']; score = 1e9; still = 0
        for t in range(1, HORIZON + 1):
            ux, uy = DIRS[first if t <= step else then]
            ox, oy = x, y
            if lo_x < x + ux * spd < hi_x: x += ux * spd
            if lo_y < y + uy * spd < hi_y: y += uy * spd
            if (x, y) == (ox, oy): still += 11 if t <= step else 1
            a = (sl + x - s['x'], st + y - s['y'], sr + x - s['x'], sb + y - s['y'])
            for h in hs:
                moved = (h[0] + h[4] * t, h[1] + h[5] * t, h[2] + h[4] * t, h[3] + h[5] * t)
                score = min(score, clearance(a, moved) - 2 - 0.4 * t)
        val = min(score, 20) * 10 - still * (4 + meter / 10)
        return val - 0.05 * (abs(x - 320) + abs(y - (lo_y + hi_y) / 2))

    best = None
    for first in DIRS:
        if not first: continue
        val = max(sim(first, then) for then in DIRS if then) + (2 if first == last else 0)
        if best is None or val > best[0]: best = (val, first)
    return best[1]

if __name__ == '__main__':
    script, f = sys.argv[1], int(sys.argv[2]); step = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    prev = None; last = ''; hp0 = None; zlast = -99
    while True:
        d, _ = run(script, f)
        if hp0 is None: hp0 = d['globals']['hp']
        mv = choose(d, prev, step if prev else 0, last, step) if d['room'] == 'room_battle' else None
        if mv is None: break
        lines = [f'{f + 1} hold {KEYS[k]} {step}' for k in 'UDLR' if k in mv]
        if insts(d, 'OBJ_WRITER') and f - zlast >= 8:
            lines.append(f'{f + 1} press Z'); zlast = f
        with open(script, 'a') as fh: fh.write(''.join(l + '\n' for l in lines))
        prev = d; last = mv; f += step
    print('soul gone at', f, 'hp', hp0, '->', d['globals']['hp'])
