#!/usr/bin/env python3
# three_ghosts.py SCRIPT FROM [LIMIT]: the killing route's three-ghost battle from FROM: Confirm
# every 8 frames until each attack (a FIGHT a turn), then the heat soul dodges with a model of each
# hazard (the stars harmless while young and fading, the walls' narrowing, the bouncing circles'
# turns, the finale's gap), until the battle's room is left. STEP (default 3) frames a probe;
# DODGE=NAME starts with a dodge at FROM, for a turn already begun.
import os, sys, math
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probe import run, TMP

SOUL_R = 8
BULLET_R = {'obj_hazardstar': 10, 'obj_hazardcircle_1': 10, 'obj_hazardcircle_2': 10,
            'obj_hazardlooper_1': 9, 'obj_hazardlooper_2': 9}
for k in range(1, 7): BULLET_R[f'obj_hazard_bouncycircle_{k}'] = 10
SIDEWAYS = {1: True, 2: True, 3: False, 4: False, 5: True, 6: False}
KEYS = {(1, 0): ['Right'], (-1, 0): ['Left'], (0, 1): ['Down'], (0, -1): ['Up'],
        (1, 1): ['Right', 'Down'], (1, -1): ['Right', 'Up'], (-1, 1): ['Left', 'Down'], (-1, -1): ['Left', 'Up']}


def insts(d, t): return [i for i in d['instances'] if i['type'] == t]


def one(d, t):
    s = insts(d, t)
    return s[0] if s else None


class World:
    def __init__(self, d, prev, gap):
        self.d = d
        b = one(d, 'obj_border')['fields']
        self.box = b
        # the box's targets, 4 px in: what the hazards read
        self.inner = (b['x1n'] + 4, 640 - b['x1n'] - 4, b['y1n'] - b['htn'] + 4, b['y1n'] - 4)
        # the soul's own limits (it moves only while strictly inside)
        self.lim = (b['x1'] + 10, b['wd'] - 10, b['y1'] - b['ht'] + 10, b['y1'] - 10)
        pv = {i['id']: i for i in prev['instances']} if prev else {}
        self.bullets, self.vlines, self.hlines, self.walls, self.areas = [], [], [], [], []
        for i in d['instances']:
            t = i['type']
            p = pv.get(i['id'])
            vx = (i['x'] - p['x']) / gap if p else 0
            vy = (i['y'] - p['y']) / gap if p else 0
            if t in BULLET_R:
                kind = 'bounce' if 'bouncycircle' in t else ('looper' if 'looper' in t else 'lin')
                if t == 'obj_hazardstar':
                    if i['fields'].get('fadingOut'): continue
                    vx, vy, kind = 0, 2, 'star'
                side = SIDEWAYS.get(int(t[-1]), True) if kind == 'bounce' else True
                self.bullets.append(dict(x=i['x'], y=i['y'], vx=vx, vy=vy, r=BULLET_R[t], kind=kind, side=side,
                                         tx=i['fields'].get('xx'), ty=i['fields'].get('yy')))
            elif t in ('obj_hazardline_blue', 'obj_hazardline_orange'):
                self.vlines.append((i['x'], vx))
            elif t == 'obj_hazardline_aqua':
                self.hlines.append((i['y'], vy))
            elif t in ('obj_hazardslide_1', 'obj_hazardslide_2'):
                f = i['fields']
                side = 1 if t.endswith('1') else -1
                dxx = (f['xx'] - p['fields']['xx']) / gap if p else 0
                self.walls.append(dict(side=side, x=i['x'], vx=vx, f=f, dxx=dxx))
            elif t == 'obj_hazardarea':
                self.areas.append(True)
        f = one(d, 'obj_zavovofinale')
        self.finale = f['fields'] if f else None

    def bullet_at(self, b, t):
        l, r, tp, bt = self.inner
        if b['kind'] == 'looper' and b['tx'] is not None:
            x = b['x'] + max(-5 * t, min(5 * t, b['tx'] - b['x']))
            y = b['y'] + max(-5 * t, min(5 * t, b['ty'] - b['y']))
            return x, y
        x, y = b['x'] + b['vx'] * t, b['y'] + b['vy'] * t
        if b['kind'] == 'bounce':
            rr = b['r']
            def refl(v, lo, hi):
                span = hi - lo
                if span <= 0: return v
                k = (v - lo) % (2 * span)
                return lo + (k if k <= span else 2 * span - k)
            y = refl(y, tp + rr, bt - rr)
            if b['side']: x = refl(x, l + rr, r - rr)
        return x, y

    def clearance(self, sx, sy, t):
        c = 60.0
        l, r, tp, bt = self.inner
        for b in self.bullets:
            x, y = self.bullet_at(b, t)
            if b['kind'] == 'star':
                # a star hurts once it is whole (ten frames old) and until it fades near the floor
                if (y - tp) / 2 < 9.5 or y >= self.box['y1n'] - 16 + 4: continue
            c = min(c, math.hypot(x - sx, y - sy) - b['r'] - SOUL_R)
        for x, vx in self.vlines:
            c = min(c, abs(sx - (x + vx * t)) - 2 - SOUL_R)
        for y, vy in self.hlines:
            c = min(c, abs(sy - (y + vy * t)) - 2 - SOUL_R)
        for wl in self.walls:
            side, f = wl['side'], wl['f']
            if f['stopped']:
                # the narrowing always comes in this battle: count on it
                a = min(1.0, f['zavovo_a'] + 0.075 * t)
                wx = f['start'] + f['xx'] + wl['dxx'] * t + side * 20 * a
            else:
                wx = wl['x'] + wl['vx'] * t
            c = min(c, (sx - SOUL_R) - (wx + 22) - 3 if side > 0 else (wx - 22) - (sx + SOUL_R) - 3)
        l, r, tp, bt = self.inner
        if self.areas:
            c = min(c, sx - SOUL_R - (l + 14), (r - 14) - (sx + SOUL_R), sy - SOUL_R - (tp + 14), (bt - 14) - (sy + SOUL_R))
        return c

    def finale_target(self):
        f = self.finale
        if not f or f['side'] == 0: return None
        l, r, tp, bt = self.inner
        if f['side'] == 2: return ('x', l + f['xx'] + 11)
        return ('y', tp + f['xx'] + 11)


def simulate(w, sx, sy, plan, spd=5, meter=None):
    """plan: list of (dx, dy, spd) per frame; a frame moves at the speed the frame before chose.
    Returns the positions after each frame and the frames the meter hurt."""
    xl, xr, yt, yb = w.lim
    out = []
    hurt = 0
    m = meter if meter is not None else 0
    for dx, dy, s in plan:
        if dy and yt < sy + dy * spd < yb: sy += dy * spd
        if dx and xl < sx + dx * spd < xr: sx += dx * spd
        # the soul counts as moving when its key could move it on again
        moved = (dy and yt < sy + dy * spd < yb) or (dx and xl < sx + dx * spd < xr)
        if moved: m = max(0, m - 3)
        elif m < 21: m += 3
        else: hurt += 1
        out.append((sx, sy))
        spd = s
    return out, hurt


def candidates(step):
    for (dx, dy) in KEYS:
        for spd in (5, 4):
            yield [(dx, dy, spd)] * step
    for sgn in (1, -1):
        yield [(sgn * (1 if k % 2 == 0 else -1), 0, 5) for k in range(step)]
        yield [(0, sgn * (1 if k % 2 == 0 else -1), 5) for k in range(step)]


def plan_score(w, soul, plan, meter, horizon):
    sx, sy = soul['x'], soul['y']
    pos, hurt = simulate(w, sx, sy, plan, soul['fields'].get('spd_actual', 5), meter)
    score = 1e9
    for t in range(1, horizon + 1):
        px, py = pos[min(t, len(plan)) - 1]
        c = w.clearance(px, py, t)
        score = min(score, c + 0.3 * t)  # far dangers matter less
    if score < 0: score = 10 * score - 100
    score = min(score, 25)
    xl, xr, yt, yb = w.lim
    px, py = pos[-1]
    edge = min(px - xl, xr - px, py - yt, yb - py)
    score += min(edge, 20) * 0.3
    score -= 40 * hurt
    if any(b['kind'] == 'star' for b in w.bullets):
        score -= (py - yt) * 0.05  # the stars are harmless while young, near the top
    return score


def choose(w, soul, step, meter, horizon=20):
    firsts = list(candidates(step))
    seconds = list(candidates(step))
    best = None
    for a in firsts:
        s = max(plan_score(w, soul, a + b + b[-1:] * 0, meter, horizon) for b in seconds)
        if a[0][2] == 4: s -= 0.2
        if best is None or s > best[0]: best = (s, a)
    return best


def finale_plan(w, soul, step):
    axis, c = w.finale_target()
    xl, xr, yt, yb = w.lim
    sx, sy = soul['x'], soul['y']
    plan = []
    along = 1
    spd = soul['fields'].get('spd_actual', 5)
    for k in range(step):
        cur = sx if axis == 'x' else sy
        d = c - cur
        a = 0 if abs(d) < 4 else (1 if d > 0 else -1)
        if abs(d) < spd: a = 0
        # the speed for the next frame: slow when the gap is close
        s = 4 if 0 < abs(d - a * spd) < 5 else 5
        lo, hi, pa = (yt, yb, sy) if axis == 'x' else (xl, xr, sx)
        if not (lo < pa + along * spd < hi): along = -along
        mv = (a, along, s) if axis == 'x' else (along, a, s)
        plan.append(mv)
        (sx, sy), = simulate(w, sx, sy, [mv], spd)[0]
        spd = s
    return plan


def emit(script, f, plan):
    lines = []
    for k, (dx, dy, s) in enumerate(plan):
        fr = f + 1 + k
        for key in KEYS[(dx, dy)] if (dx, dy) != (0, 0) else []:
            lines.append(f'{fr} hold {key} 1')
        if s == 4: lines.append(f'{fr} hold X 1')
    # merge runs of single-frame holds of the same key
    held = {}
    out = []
    for l in lines:
        fr, _, key, _ = l.split()
        fr = int(fr)
        if key in held and held[key][0] + held[key][1] == fr:
            held[key][1] += 1
        else:
            if key in held: out.append((held[key][0], key, held[key][1]))
            held[key] = [fr, 1]
    for key, (fr, n) in held.items(): out.append((fr, key, n))
    out.sort()
    with open(script, 'a') as fh:
        for fr, key, n in out: fh.write(f'{fr} hold {key} {n}\n')


def to_attack(script, a):
    base = open(script).read()
    open(TMP + '/gb.in', 'w').write(base + ''.join(f'{z} press Z\n' for z in range(a, a + 900, 8)))
    d, tr = run(TMP + '/gb.in', a + 1000)
    ev = [e for e in tr if e['frame'] >= a and (e['event'] == 'attack' or (e['event'] == 'room' and e['name'] != 'room_battle'))]
    if not ev: return None, None
    k = ev[0]['frame']
    open(script, 'w').write(base + ''.join(f'{z} press Z\n' for z in range(a, k + 1, 8)))
    return ev[0], k


def dodge(script, a, step):
    prev, f = None, a
    while True:
        d, tr = run(script, f)
        if d.get('room') != 'room_battle': return f, d
        soul = one(d, 'obj_heartmove')
        c = one(d, 'obj_battlecontroller')
        if (not soul or c['fields']['stage'] != 8) and f > a + 3:
            # the first frame without the soul: no key may start from there on, or it
            # would move the menu's cursor
            e = f
            for g in range(f - step + 1, f):
                dg, _ = run(script, g)
                sg = one(dg, 'obj_heartmove')
                cg = one(dg, 'obj_battlecontroller')
                if dg.get('room') != 'room_battle' or not sg or not cg or cg['fields']['stage'] != 8:
                    e = g
                    break
            L = open(script).read().splitlines()
            open(script, 'w').write('\n'.join(l for l in L if l.startswith('#') or int(l.split()[0]) < e) + '\n')
            return e, d
        if soul and one(d, 'obj_border'):
            w = World(d, prev, step)
            if w.finale_target():
                plan = finale_plan(w, soul, step)
            else:
                plan = choose(w, soul, step, c['fields'].get('orangemeter', 0))[1]
            emit(script, f, plan)
        prev = d
        f += step


if __name__ == '__main__':
    script, a = sys.argv[1], int(sys.argv[2])
    limit = int(sys.argv[3]) if len(sys.argv) > 3 else 10 ** 9
    step = int(os.environ.get('STEP', '3'))
    first = os.environ.get('DODGE')
    while a < limit:
        if first:
            ev, k, first = {'event': 'attack', 'name': first}, a, None
        else:
            ev, k = to_attack(script, a)
        if not ev: print('nothing after', a); break
        if ev['event'] == 'room':
            print('room', k, ev['name']); break
        e, d = dodge(script, k, step)
        hp = d['globals']['hp']
        print('attack', ev['name'], k, 'to', e, 'hp', hp, flush=True)
        a = e + 2
