#!/usr/bin/env python3
# Helpers for writing replays (tests/replays/*.in): each tool runs the game
# headless from start-up with --seed 1 on the script so far, reads the dump
# and the trace, and appends the next inputs to the script.
#   probe.py SCRIPT N [SINCE [F:PNG ...]]  the state at frame N, events from SINCE
#   seg.py DEST SRC FROM TO NEWFROM        copy a stretch of another script, shifted
#   cut.py SCRIPT FRAME                    drop every input from FRAME on
#   closez.py SCRIPT FROM STEP LIMIT       Confirm every STEP frames until the text box closes
#   free.py SCRIPT FROM STEP LIMIT         the fewest Zs after which the player is free at LIMIT
#   round.py SCRIPT MENU [first] NAV...    one ACT in battle (NAV picks the option)
#   fight.py SCRIPT MENU                   one FIGHT, the aim stopped in the middle
#   toatk.py SCRIPT FROM                   Confirm until the monsters' turn starts
#   toroom.py SCRIPT FROM                  Confirm until the next room
#   bot.py SCRIPT rockets|clouds|sides|seally|monkey|lasers|simon|paddle|spear|bombs FROM TO [STEP]   play a green-soul turn
#   acts.py SCRIPT MENU KEY...             one battle choice given key by key, then Confirm to the attack
#   dodge.py SCRIPT FROM TO [STEP]         dodge Varero's shapes on the purple lines
#   plan.py SCRIPT monkey|lasers FROM TO [STEP]  the same turns with few probes: each schedules the shots in flight
#   heat.py SCRIPT FROM [STEP]             play a heat-soul turn of the ghost battles
#   rebuild_normal2.py BASE OUT            the normal road from room_forest10 to room_forest15 spliced onto BASE
#   ghosts.py SCRIPT MENU [first] [NAV...] a whole ghost battle: one ACT a turn, heat.py between
#   kill.py SCRIPT MENU POLICY             a whole battle to the kill: one FIGHT a turn, bot.py POLICY between
#   three_ghosts.py SCRIPT FROM [LIMIT]    the killing route's three-ghost battle: a FIGHT a turn, its own dodging
#   killing_end.py SCRIPT ENTRY            the killing route from room_forest15 (entered at ENTRY) to the credits
#   normal_end.py OUT BASE START           the normal route from room_forest15 (free at START) to the credits
# QM_BINARY names the game (default build/quillmoor); QM_DATA_DIR as for the game;
# QM_EXTRA adds options to every run (a leg started with --room and --set, say).
import json, subprocess, sys, tempfile, os, shutil
BIN = os.environ.get('QM_BINARY', os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'build', 'quillmoor'))
EXTRA = os.environ.get('QM_EXTRA', '').split()
TMP = tempfile.mkdtemp(prefix='qm-replay-')
__import__('atexit').register(shutil.rmtree, TMP, True)
def run(script, frames, shots=()):
    d=tempfile.mkdtemp(prefix='roadrun')
    cmd=[BIN,'--headless','--seed','1','--frames',str(frames),'--input',script,'--save-dir',d+'/saves','--dump',d+'/dump.json','--trace',d+'/t.jsonl']
    cmd+=EXTRA
    for n,f in shots: cmd+=['--screenshot',f'{n}:{f}']
    p=subprocess.run(cmd,capture_output=True,text=True)
    if p.returncode: print('EXIT',p.returncode,p.stderr[-2000:])
    dump=json.load(open(d+'/dump.json')) if os.path.exists(d+'/dump.json') else {}
    tr=[json.loads(l) for l in open(d+'/t.jsonl')] if os.path.exists(d+'/t.jsonl') else []
    shutil.rmtree(d)
    return dump,tr
SKIP={'obj_wall','obj_door','obj_markerA','obj_markerB','obj_markerC','obj_markerD','obj_time','obj_mobilecontrols','obj_plotwall','obj_solidwall'}
def summary(dump, allinst=False):
    g=dump['globals']
    print('frame',dump['frame'],'room',dump['room'],'move',g['move'],'hp',g['hp'],'/',g.get('maxhp'),'kills',g['kills'],'gold',g['gold'],'lv',g.get('lv'),'interact',g['interact'],'genocide',g['genocide'],'choice',g['choice'])
    print('flags',{i:v for i,v in enumerate(g['flag']) if v})
    print('items',g['item'], 'boss_defeat',g['boss_defeat'][:3])
    for i in dump['instances']:
        t=i['type']
        if t in SKIP and not allinst: continue
        if t=='obj_battlecontroller' and not allinst:
            f=i['fields']; print('  CONTROLLER', {k:f[k] for k in ('stage','outcome','last_tab','turn','turns') if k in f}); continue
        if t.startswith('obj_monster') and not allinst:
            f=i['fields']; print('  MONSTER', t, {k:f.get(k) for k in ('name','hp','hpm','spared','tospare','times','act_tospare')}); continue
        f=dict(i['fields']); f.pop('msg',None); f.pop('msg2',None)
        s=json.dumps(f,ensure_ascii=False)
        print(f"  {t} ({i['x']:.1f},{i['y']:.1f}) {s[:400]}")
if __name__=='__main__':
    script=sys.argv[1]; n=int(sys.argv[2]); since=int(sys.argv[3]) if len(sys.argv)>3 else 0
    shots=[(int(a.split(':')[0]),a.split(':',1)[1]) for a in sys.argv[4:]]
    dump,tr=run(script,n,shots)
    for e in tr:
        if e['frame']>=since:
            if e['event']=='text': print(e['frame'],'text',e['text'][:80])
            elif not (e['event']=='sound' and e['name'].startswith('snd_txt')): print(json.dumps(e,ensure_ascii=False))
    if dump: summary(dump, os.environ.get('ALL')=='1')
