#!/usr/bin/env python3
"""Seeded mutation runs against the game's two inputs a person or a tool writes.

  tools/fuzz.py scenes   --program build/app/icecream --count 3000 --seed 1
  tools/fuzz.py commands --program build/app/icecream --count 10000 --seed 1

`scenes` changes one shipped scene file at a time (dropped fields, wrong types, unknown names,
huge and tiny numbers, deep nesting, truncation, byte flips) and starts the game on it;
`commands` sends changed drive commands (from the walkthroughs and from every command's own
shape) to a running game. Each mutant has a time-out. A crash, a hang, a sanitizer report, a
refusal that is not one clear line per problem, or an answer that is not one JSON line fails
the run; the failing mutants are kept under --keep for replaying by hand.
"""

import argparse
import json
import os
import random
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer", "ThreadSanitizer")
# A problem line names its file first; the count of the lines left out closes a long list.
PROBLEM_LINE = re.compile(r"^([^\s:]+\.json(:\d+)?: \S.*|\.\.\. and \d+ more problems)$")
MAX_LINE = 1000  # a clear line fits a screen or two; a serialised value would not

BIG_NUMBERS = [0, -1, -0.0, 1e-9, 1e-5, 1e-4, 1e9, 1e30, 1e39, 1e300, -1e300, 2**31, -2**31, 2**31 - 1,
               2**63, 2**64 - 1, -2**63, 2**64 + 5, 3.5, -7]
WRONG_TYPES = [None, True, False, 0, "", "x", [], {}, [1, 2], {"a": 1}]
LIMIT_KEYS = {"time", "speed", "length", "delay", "loops", "size", "count", "order", "duration", "arg", "radius",
              "frames", "seconds", "steps", "value", "at", "to"}
UNKNOWN_TEXTS = ["NoSuchThing", "", "../../x", "a/b", "é", "\u0000", "x" * 300, "Splash", "0"]


def strip_comments(text):
    """JSON with // and /* */ comments, as the scene files are, without them."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def nodes(value, path=()):
    """Every place in a JSON value: (container, key) pairs, outermost first."""
    found = []
    stack = [(value, path)]
    while stack:
        v, p = stack.pop()
        if isinstance(v, dict):
            for k in v:
                found.append((v, k))
                stack.append((v[k], p + (k,)))
        elif isinstance(v, list):
            for k in range(len(v)):
                found.append((v, k))
                stack.append((v[k], p + (k,)))
    return found


DEEP = "\"__deep__\""


def deep_text(rng):
    depth = rng.choice([200, 3000, 100000])
    kind = rng.random()
    if kind < 0.5:
        return "[" * depth + "1" + "]" * depth
    return "{\"a\":" * depth + "1" + "}" * depth


def deep_children(rng, name):
    depth = rng.choice([100, 3000])
    return ("{\"name\":\"%s\",\"children\":[" % name) * depth + "{\"name\":\"leaf\"}" + "]}" * depth


def mutate_value(rng, doc, kinds):
    """Changes one place of `doc` in place; returns a short note of what changed."""
    places = nodes(doc)
    if not places:
        return "empty"
    container, key = rng.choice(places)
    kind = rng.choice(kinds)
    old = container[key]
    if kind == "drop":
        if isinstance(container, dict):
            del container[key]
        else:
            container.pop(key)
        return "drop %r" % (key,)
    if kind == "type":
        container[key] = rng.choice(WRONG_TYPES)
    elif kind == "number":
        if not isinstance(old, (int, float)) or isinstance(old, bool):
            # Prefer a number's place; any place will do when the draw found none.
            numbers = [(c, k) for c, k in places if isinstance(c[k], (int, float)) and not isinstance(c[k], bool)]
            if numbers:
                container, key = rng.choice(numbers)
        container[key] = rng.choice(BIG_NUMBERS)
    elif kind == "limit":
        # The numbers that bound a frame's work or a drawing's size, and the loops they belong to.
        keyed = [(c, k) for c, k in places if isinstance(c, dict) and k in LIMIT_KEYS]
        if keyed:
            container, key = rng.choice(keyed)
        container[key] = rng.choice(BIG_NUMBERS)
        if isinstance(container, dict) and "kind" in container and rng.random() < 0.7:
            container["loop"] = rng.choice(["loop", "pingpong"])
        if isinstance(container, dict) and "tracks" in container and rng.random() < 0.7:
            container["loop"] = True
    elif kind == "name":
        texts = [(c, k) for c, k in places if isinstance(c[k], str)]
        if texts:
            container, key = rng.choice(texts)
        container[key] = rng.choice(UNKNOWN_TEXTS)
    elif kind == "key":
        if isinstance(container, dict):
            container[rng.choice(UNKNOWN_TEXTS) or "k"] = container.pop(key)
        else:
            container[key] = {"unknown": old}
    elif kind == "deep":
        container[key] = "__deep__"
    elif kind == "children":
        container[key] = "__children__"
    elif kind == "copy":
        donor_c, donor_k = rng.choice(places)
        container[key] = json.loads(json.dumps(donor_c[donor_k]))
    return "%s at %r" % (kind, key)


def text_mutation(rng, text):
    kind = rng.choice(["truncate", "flip", "cut", "repeat"])
    data = bytearray(text.encode("utf-8", "surrogatepass"))
    if not data:
        return text.encode(), kind
    if kind == "truncate":
        data = data[:rng.randrange(len(data))]
    elif kind == "flip":
        for _ in range(rng.randint(1, 8)):
            data[rng.randrange(len(data))] = rng.randrange(256)
    elif kind == "cut":
        a = rng.randrange(len(data))
        data[a:a + rng.randint(1, 200)] = b""
    else:
        a = rng.randrange(len(data))
        data[a:a] = data[a:a + rng.randint(1, 400)] * rng.randint(2, 20)
    return bytes(data), kind


def render(rng, doc):
    text = json.dumps(doc, ensure_ascii=False)
    text = text.replace(DEEP, deep_text(rng), 1)
    text = text.replace("\"__children__\"", "[" + deep_children(rng, "n") + "]", 1)
    return text.encode("utf-8", "surrogatepass")


class Outcome:
    def __init__(self):
        self.counts = {}
        self.failures = []

    def add(self, kind, note=None):
        self.counts[kind] = self.counts.get(kind, 0) + 1
        if note is not None:
            self.failures.append((kind, note))


def sanitizer_report(text):
    return any(mark in text for mark in SANITIZER_MARKS)


def env_for(args):
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    env["SDL_AUDIODRIVER"] = "dummy"
    return env


# ---- scene mutants ----

ONLY = "*"  # --only: which scene files to change


def scene_files():
    return sorted((ROOT / "scenes").glob(ONLY + ".json"))


def make_scene_mutant(rng, path):
    text = path.read_text(encoding="utf-8")
    if rng.random() < 0.2:
        data, kind = text_mutation(rng, text)
        return data, kind
    doc = json.loads(strip_comments(text))
    kinds = ["drop", "type", "number", "limit", "limit", "name", "key", "copy", "deep", "children"]
    notes = [mutate_value(rng, doc, kinds) for _ in range(rng.choice([1, 1, 1, 2, 3]))]
    return render(rng, doc), "; ".join(notes)


def scene_folder(work, mutant_name, data):
    """A scenes folder like the shipped one, with one file changed."""
    folder = Path(tempfile.mkdtemp(dir=work))
    for entry in (ROOT / "scenes").iterdir():
        if entry.name != mutant_name:
            os.symlink(entry, folder / entry.name)
    (folder / mutant_name).write_bytes(data)
    return folder


def check_refusal(stderr, scene):
    """Whether a refusal on standard error is one clear line per problem; "" when it is."""
    lines = [l for l in stderr.splitlines() if l and not l.startswith("[")]
    head = "icecream: scene '%s' was refused:" % scene
    if head not in lines:
        return "no refusal line in: " + stderr[-300:]
    problems = lines[lines.index(head) + 1:]
    if not problems:
        return "a refusal without problems"
    for line in problems:
        if len(line) > MAX_LINE:
            return "a problem line of %d characters" % len(line)
        if not PROBLEM_LINE.match(line):
            return "not a problem line: " + line[:200]
    return ""


def run_scene_mutant(args, work, index, rng_seed):
    rng = random.Random(rng_seed)
    path = rng.choice(scene_files())
    data, note = make_scene_mutant(rng, path)
    folder = scene_folder(work, path.name, data)
    env = env_for(args)
    env["ICECREAM_SCENES_DIR"] = str(folder)
    commands = "".join(json.dumps(c) + "\n" for c in [
        {"cmd": "step", "frames": 30},
        {"cmd": "tap", "at": [rng.uniform(-8, 8), rng.uniform(-5, 5)]},
        {"cmd": "step", "frames": 90},
        {"cmd": "quit"}])
    cmd = [args.program, "--drive", "--scene", path.stem, "--seed", "1", "--data-dir", str(folder / "data")]
    label = "scene mutant %d (%s: %s)" % (index, path.name, note)
    try:
        p = subprocess.run(cmd, input=commands.encode(), capture_output=True, timeout=args.timeout, env=env)
    except subprocess.TimeoutExpired:
        return "hang", label, folder
    stderr = p.stderr.decode("utf-8", "replace")
    if sanitizer_report(stderr) or p.returncode < 0 or p.returncode > 2:
        return "crash", label + " exit %d: %s" % (p.returncode, stderr[-2000:]), folder
    if p.returncode == 1:
        problem = check_refusal(stderr, path.stem)
        return ("unclear", label + ": " + problem, folder) if problem else ("refused", None, folder)
    return "ran", None, folder


# ---- command mutants ----

def walkthrough_commands():
    commands = []
    for path in sorted((ROOT / "scenes" / "walkthroughs").glob("*.jsonl")):
        for line in path.read_text(encoding="utf-8").splitlines():
            line = line.strip()
            if not line or line.startswith("//"):
                continue
            c = json.loads(line)
            if "cmd" in c and c["cmd"] not in ("quit", "screenshot"):
                commands.append(c)
    return commands


# One of each command in its own shape, so that every handler meets its mutants.
SHAPES = [
    {"cmd": "load", "scene": "MainMenu"}, {"cmd": "scene"}, {"cmd": "step", "frames": 3},
    {"cmd": "wait", "seconds": 0.2}, {"cmd": "tap", "at": [0, 0]}, {"cmd": "tap", "object": "Play"},
    {"cmd": "press", "at": [1, 1]}, {"cmd": "move", "at": [2, 1]}, {"cmd": "release", "at": [2, 1]},
    {"cmd": "drag", "object": "Play", "to": [1, 1], "steps": 3, "release": True},
    {"cmd": "query", "object": "SoundController"}, {"cmd": "find", "name": "Play"},
    {"cmd": "find", "behaviour": "SoundController"},
    {"cmd": "get", "object": "SoundController", "behaviour": "SoundController", "field": "volume"},
    {"cmd": "set", "object": "SoundController", "behaviour": "SoundController", "field": "volume", "value": 1},
    {"cmd": "call", "object": "SoundController", "method": "Play", "arg": 1},
    {"cmd": "show", "object": "SoundController"}, {"cmd": "hide", "object": "SoundController"},
    {"cmd": "shared"}, {"cmd": "prefs"}, {"cmd": "set_pref", "key": "Fuzz", "value": 1},
    {"cmd": "sounds"}, {"cmd": "events"}, {"cmd": "log"}, {"cmd": "device"}, {"cmd": "ads"},
    {"cmd": "ads_config", "fill": 0.5}, {"cmd": "nonsense"},
]


def make_command_mutant(rng, pool):
    base = json.loads(json.dumps(rng.choice(pool)))
    if rng.random() < 0.15:
        data, kind = text_mutation(rng, json.dumps(base))
        data = data.replace(b"\n", b" ").replace(b"\r", b" ")
        # A blank line is no command (the game skips it): it would wait for an answer forever.
        return (data if data.strip(b" \t") else b"{}"), kind
    kinds = ["drop", "type", "number", "limit", "name", "key", "deep"]
    note = mutate_value(rng, {"c": base}, kinds) if rng.random() < 0.9 else "as is"
    return render(rng, base), note


class Game:
    """A game under --drive, answering one line at a time."""

    def __init__(self, args, data_dir, scene):
        self.args = args
        cmd = [args.program, "--drive", "--scene", scene, "--seed", "1", "--data-dir", str(data_dir)]
        self.p = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  env=env_for(args))
        self.buffer = b""

    def ask(self, line):
        """('answer', text) or ('crash' | 'hang', detail)."""
        try:
            self.p.stdin.write(line + b"\n")
            self.p.stdin.flush()
        except BrokenPipeError:
            return "crash", self.finish()
        deadline = time.monotonic() + self.args.timeout
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                return "hang", ""
            ready, _, _ = select.select([self.p.stdout], [], [], left)
            if not ready:
                continue
            chunk = os.read(self.p.stdout.fileno(), 65536)
            if not chunk:
                return "crash", self.finish()
            self.buffer += chunk
        answer, self.buffer = self.buffer.split(b"\n", 1)
        return "answer", answer.decode("utf-8", "replace")

    def finish(self):
        try:
            _, err = self.p.communicate(timeout=self.args.timeout)
        except subprocess.TimeoutExpired:
            self.p.kill()
            _, err = self.p.communicate()
        return "exit %s: %s" % (self.p.returncode, err.decode("utf-8", "replace")[-2000:])

    def close(self):
        if self.p.poll() is None:
            self.p.kill()
        self.p.communicate()


def run_command_batch(args, work, batch, seed, count):
    rng = random.Random(seed)
    pool = walkthrough_commands() + SHAPES
    data_dir = Path(tempfile.mkdtemp(dir=work))
    outcome = Outcome()
    scene = rng.choice([p.stem for p in scene_files() if p.stem != "Demo"])
    game = Game(args, data_dir, scene)
    for i in range(count):
        line, note = make_command_mutant(rng, pool)
        label = "command mutant %d.%d (%s): %s" % (batch, i, note, line[:300].decode("utf-8", "replace"))
        kind, text = game.ask(line)
        if kind != "answer":
            outcome.add(kind, label + " " + text)
            (Path(args.keep) / ("command-%d-%d.jsonl" % (batch, i))).write_bytes(line + b"\n")
            game.close()
            game = Game(args, data_dir, scene)
            continue
        try:
            answer = json.loads(text)
            good = isinstance(answer, dict) and isinstance(answer.get("ok"), bool)
            if good and not answer["ok"]:
                error = answer.get("error")
                good = isinstance(error, str) and 0 < len(error) and all(len(l) <= MAX_LINE for l in error.split("\n"))
        except ValueError:
            good = False
        if not good:
            outcome.add("unclear", label + " answered " + text[:300])
        else:
            outcome.add("refused" if not answer["ok"] else "ran")
        if isinstance(answer, dict) and answer.get("ok") and json.loads(line).get("cmd") == "quit":
            game.close()
            game = Game(args, data_dir, scene)
    game.ask(b'{"cmd":"quit"}')
    rest = game.finish()
    if sanitizer_report(rest):
        outcome.add("crash", "command batch %d at exit: %s" % (batch, rest))
    return outcome


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("what", choices=["scenes", "commands"])
    parser.add_argument("--program", default=str(ROOT / "build" / "app" / "icecream"))
    parser.add_argument("--count", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=float, default=20.0, help="seconds one mutant may take")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--only", default="*", help="scenes to change, as a file name pattern (09_*)")
    parser.add_argument("--keep", default=None, help="folder for failing mutants (default: a temporary one)")
    args = parser.parse_args()
    global ONLY
    ONLY = args.only
    if not scene_files():
        parser.error("no scene matches --only " + args.only)

    work = Path(tempfile.mkdtemp(prefix="icecream-fuzz-"))
    args.keep = args.keep or str(work / "failing")
    Path(args.keep).mkdir(parents=True, exist_ok=True)
    started = time.monotonic()
    total = Outcome()
    if args.what == "scenes":
        def one(i):
            kind, note, folder = run_scene_mutant(args, work, i, args.seed * 1000003 + i)
            if note is not None:
                keep = Path(args.keep) / ("scene-%d" % i)
                shutil.copytree(folder, keep, symlinks=True)
            shutil.rmtree(folder, ignore_errors=True)
            return kind, note
        with ThreadPoolExecutor(args.jobs) as pool:
            for kind, note in pool.map(one, range(args.count)):
                total.add(kind, note)
    else:
        per_batch = 200
        batches = [(b, min(per_batch, args.count - b * per_batch)) for b in range((args.count + per_batch - 1) // per_batch)]
        with ThreadPoolExecutor(args.jobs) as pool:
            for outcome in pool.map(lambda bc: run_command_batch(args, work, bc[0], args.seed * 1000003 + bc[0], bc[1]),
                                    batches):
                for k, v in outcome.counts.items():
                    total.counts[k] = total.counts.get(k, 0) + v
                total.failures += outcome.failures
    elapsed = time.monotonic() - started
    counts = ", ".join("%s %d" % (k, v) for k, v in sorted(total.counts.items()))
    print("%s: %d mutants, seed %d, %.0f s: %s" % (args.what, args.count, args.seed, elapsed, counts))
    for kind, note in total.failures[:40]:
        print("  %s: %s" % (kind.upper(), note[:3000]))
    if total.failures:
        print("failing mutants kept in " + args.keep)
    else:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if total.failures else 0


if __name__ == "__main__":
    sys.exit(main())
