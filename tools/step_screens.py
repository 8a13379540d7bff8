# Turns a walkthrough into a drive script that takes one screenshot at each step of its first run,
# named after the step: tools/step_screens.py WALKTHROUGH OUTDIR > script.jsonl, then
#   build/app/icecream --drive --mute < script.jsonl                       (headless)
#   xvfb-run -a build/app/icecream --drive --window --mute < script.jsonl  (in a window)
# The step names and their walkthrough lines go to OUTDIR/steps.txt.
import json, re, sys, os
src, outdir = sys.argv[1], sys.argv[2]
lines, names = [], []
slug, finished = '', True
def shot(name):
    lines.append(json.dumps({"cmd": "step", "frames": 2}))
    lines.append(json.dumps({"cmd": "screenshot", "file": os.path.join(outdir, name + ".png")}))
for raw in open(src):
    raw = raw.strip()
    if not raw or raw.startswith('//'): continue
    obj = json.loads(raw)
    if 'say' in obj:
        if 'second run' in obj['say']: break
        slug = re.sub(r'[^a-z0-9]+', '_', obj['say'].lower()).strip('_')[:48]
        names.append(slug + '\t' + obj['say'])
        shot(slug)
        finished = False
        continue
    if 'cmd' in obj and obj['cmd'] != 'screenshot':
        # The step's last look, just before its Next is tapped.
        if obj['cmd'] == 'tap' and str(obj.get('object', '')).endswith('/Next') and names and not finished:
            names.append(slug + '_done\t' + names[-1].split('\t')[1] + ' (done)')
            shot(slug + '_done')
            finished = True
        lines.append(json.dumps(obj))
names.append('the_end\tthe end of the first ice cream')
shot('the_end')
os.makedirs(outdir, exist_ok=True)
open(os.path.join(outdir, 'steps.txt'), 'w').write('\n'.join(names) + '\n')
print('\n'.join(lines))
