#!/usr/bin/env python3
"""Makes the game's audio cues from assets/sounds.json.

    make_sounds.py MANIFEST OUT_DIR

Spoken cues come from Festival's HTS voice (every phrase of a run in one Festival session, so it
takes a second or two), or from espeak-ng when that voice is missing; effects come from sox.
Every file is a 44.1 kHz mono 16-bit WAV named after its id. OUT_DIR/index.json records each file and its measured length, which the
game reads for its timings. A cue whose recipe has not changed since the last run is kept.
A missing tool or a broken entry prints one line and is skipped: the build never fails here,
the game just runs with the sounds it has.
"""
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import wave

RATE = ["-r", "44100", "-c", "1", "-b", "16"]
RECIPE_VERSION = "4"  # bump when a recipe below changes, so every cue is made again

# The natural voice, tuned for small children: a little higher and a little slower than she
# speaks by herself. Pitch in cents, tempo as a factor of her own pace.
FESTIVAL_VOICE = "voice_cmu_us_slt_arctic_hts"
FESTIVAL_PITCH_CENTS = 200
FESTIVAL_TEMPO = 0.88

NOTES = {"C3": 130.81, "F3": 174.61, "G3": 196.0, "G4": 392.0, "B4": 493.88, "C5": 523.25, "D5": 587.33,
         "E5": 659.25, "F5": 698.46, "G5": 783.99, "A5": 880.0, "B5": 987.77, "C6": 1046.5, "E6": 1318.5,
         "G6": 1568.0}


def strip_comments(text):
    """Removes // and /* */ comments outside strings, as the game's own reader allows them."""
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
            newlines = text.count("\n", i, n if end < 0 else end)
            out.append("\n" * newlines)  # keep line numbers for messages
            i = n if end < 0 else end + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def sox(*args):
    subprocess.run(["sox", "-R", *args], check=True, capture_output=True)


def tone(path, seconds, wave_kind, freq, extra=()):
    """One note (freq may be a sweep such as "300:900") with a quick start and a soft end."""
    sox("-n", *RATE, path, "synth", str(seconds), wave_kind, str(freq),
        "fade", "q", "0.004", str(seconds), str(seconds * 0.7), *extra)


def concat(out, parts, extra=()):
    sox(*parts, out, *extra)


def mix(out, parts, extra=()):
    sox("-m", *parts, out, *extra)


def make_effect(name, out, tmp):
    t = lambda n: os.path.join(tmp, n + ".wav")
    if name == "pop":
        tone(out, 0.12, "sine", "1200:300", ("norm", "-3"))
    elif name == "swoosh":
        sox("-n", *RATE, out, "synth", "0.4", "pinknoise", "highpass", "500", "lowpass", "3500",
            "fade", "h", "0.18", "0.4", "0.2", "norm", "-4")
    elif name == "tick":
        tone(out, 0.05, "square", 2500, ("gain", "-12", "norm", "-8"))
    elif name == "coin":
        tone(t("a"), 0.08, "square", NOTES["B5"], ("gain", "-10"))
        tone(t("b"), 0.37, "square", NOTES["E6"], ("gain", "-10"))
        concat(out, [t("a"), t("b")], ("norm", "-6"))
    elif name == "hum":
        # Whole cycles of both the tone and the wobble, so it loops without a click.
        sox("-n", *RATE, out, "synth", "1.5", "sawtooth", "90", "lowpass", "400", "tremolo", "4", "30", "norm", "-10")
    elif name == "cheer":
        for i, (note, length) in enumerate([("C5", 0.12), ("E5", 0.12), ("G5", 0.12), ("C6", 0.6)]):
            tone(t("n%d" % i), length, "triangle", NOTES[note])
        concat(out, [t("n%d" % i) for i in range(4)], ("pad", "0", "0.25", "reverb", "30", "norm", "-3"))
    elif name == "ding":
        tone(t("a"), 0.8, "sine", NOTES["G6"])
        tone(t("b"), 0.8, "sine", NOTES["G6"] * 1.5, ("gain", "-9"))
        mix(out, [t("a"), t("b")], ("norm", "-3"))
    elif name == "splash":
        sox("-n", *RATE, out, "synth", "0.6", "brownnoise", "lowpass", "1800", "tremolo", "18", "40",
            "fade", "q", "0.01", "0.6", "0.5", "norm", "-4")
    elif name == "click":
        tone(out, 0.04, "sine", 1800, ("norm", "-8"))
    elif name == "buzz":
        # A soft "try again", never harsh for small ears.
        tone(out, 0.35, "sawtooth", 150, ("lowpass", "1200", "norm", "-10"))
    elif name == "boing":
        tone(out, 0.5, "sine", "150:480", ("tremolo", "14", "50", "norm", "-4"))
    elif name == "chime":
        tone(t("a"), 1.0, "sine", NOTES["C6"])
        tone(t("b"), 0.85, "sine", NOTES["E6"], ("pad", "0.15"))
        tone(t("c"), 0.7, "sine", NOTES["G6"], ("pad", "0.3"))
        mix(out, [t("a"), t("b"), t("c")], ("norm", "-3"))
    elif name == "bubble":
        tone(out, 0.3, "sine", "400:1400", ("norm", "-5"))
    elif name == "snip":
        # Two quick blade clicks, as scissors cut a packet.
        sox("-n", *RATE, t("a"), "synth", "0.05", "whitenoise", "highpass", "3000", "fade", "q", "0.002", "0.05", "0.04")
        sox("-n", *RATE, t("gap"), "trim", "0", "0.06")
        concat(out, [t("a"), t("gap"), t("a")], ("norm", "-6"))
    elif name == "music":
        # A gentle eight-bar tune for the background; whole bars, so it loops cleanly.
        tune = ["C5", "E5", "G5", "E5", "F5", "A5", "G5", "E5", "D5", "F5", "E5", "C5", "D5", "B4", "C5", "G4"]
        bass = ["C3", "C3", "F3", "C3", "G3", "G3", "C3", "C3"]
        for i, note in enumerate(tune):
            tone(t("m%d" % i), 0.3, "triangle", NOTES[note], ("gain", "-6"))
        for i, note in enumerate(bass):
            tone(t("b%d" % i), 0.6, "sine", NOTES[note], ("gain", "-10"))
        concat(t("melody"), [t("m%d" % i) for i in range(len(tune))])
        concat(t("bassline"), [t("b%d" % i) for i in range(len(bass))])
        mix(out, [t("melody"), t("bassline")], ("norm", "-8"))
    else:
        raise ValueError("unknown effect \"%s\"" % name)


def festival_available():
    """Whether Festival runs and has the HTS voice (Debian: festival, festvox-us-slt-hts)."""
    if shutil.which("festival") is None:
        return False
    try:
        probe = subprocess.run(["festival", "--pipe"], input="(%s)\n" % FESTIVAL_VOICE, capture_output=True,
                               text=True, timeout=30)
    except (OSError, subprocess.SubprocessError):
        return False
    return probe.returncode == 0 and "SIOD ERROR" not in probe.stderr + probe.stdout


def scheme_text(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def festival_batch(phrases, folder):
    """Speaks every (id, text) in one Festival session into folder/<id>.wav; returns the ids made."""
    lines = ["(%s)" % FESTIVAL_VOICE]
    for sound_id, text in phrases:
        wav = os.path.join(folder, sound_id + ".wav")
        lines.append("(set! u (Utterance Text %s)) (utt.synth u) (utt.save.wave u %s 'riff)"
                     % (scheme_text(text), scheme_text(wav)))
    script = os.path.join(folder, "speak.scm")
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    try:
        subprocess.run(["festival", "-b", script], capture_output=True, timeout=600)
    except (OSError, subprocess.SubprocessError) as e:
        print("make_sounds: festival failed (%s): espeak-ng speaks instead" % e)
    return {i for i, _ in phrases if os.path.exists(os.path.join(folder, i + ".wav"))}


def make_voice(entry, out, tmp, spoken=None):
    """spoken: the phrase already made by Festival, or None for espeak-ng."""
    if spoken:
        raw, shape = spoken, ["pitch", str(FESTIVAL_PITCH_CENTS), "tempo", "-s", str(FESTIVAL_TEMPO)]
    else:
        raw, shape = os.path.join(tmp, "voice.wav"), []
        subprocess.run(["espeak-ng", "-v", str(entry.get("voice", "en+f3")), "-p", str(entry.get("pitch", 60)),
                        "-s", str(entry.get("speed", 150)), "-w", raw, entry["say"]], check=True, capture_output=True)
    if shutil.which("sox"):
        # Same format as the effects, silence trimmed at both ends so the timing is the word itself.
        sox(raw, *RATE, out, *shape, "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%",
            "reverse", "norm", "-1")
    else:
        shutil.copyfile(raw, out)


def seconds_of(path):
    with wave.open(path, "rb") as w:
        return round(w.getnframes() / float(w.getframerate()), 4)


def recipe_of(entry, voice=""):
    """voice names the speaker, so that a cue is made again when the better voice appears."""
    text = RECIPE_VERSION + voice + json.dumps(entry, sort_keys=True)
    return hashlib.sha1(text.encode()).hexdigest()[:16]


def main(argv):
    if len(argv) != 3:
        print("usage: make_sounds.py MANIFEST OUT_DIR", file=sys.stderr)
        return 2
    manifest_path, out_dir = argv[1], argv[2]
    os.makedirs(out_dir, exist_ok=True)
    try:
        with open(manifest_path, encoding="utf-8") as f:
            manifest = json.loads(strip_comments(f.read()))
    except (OSError, ValueError) as e:
        print("make_sounds: cannot read %s (%s): the game runs without sounds" % (manifest_path, e))
        manifest = {}
    index_path = os.path.join(out_dir, "index.json")
    try:
        with open(index_path, encoding="utf-8") as f:
            old_index = json.load(f)
    except (OSError, ValueError):
        old_index = {}

    have_sox, have_espeak = shutil.which("sox") is not None, shutil.which("espeak-ng") is not None
    have_festival = have_sox and festival_available()
    missing = [tool for tool, have in (("sox", have_sox), ("espeak-ng", have_espeak)) if not have]
    if missing and not (have_festival and missing == ["espeak-ng"]):
        print("make_sounds: %s not found (apt-get install %s): the game runs without %s" %
              (" and ".join(missing), " ".join(missing),
               "sounds" if not have_sox else "spoken words"))
    if not have_festival:
        print("make_sounds: Festival's HTS voice not found (apt-get install festival festvox-us-slt-hts): "
              "espeak-ng speaks instead")
    voice = "festival" if have_festival else "espeak-ng"

    entries = [(i, e) for i, e in (manifest.items() if isinstance(manifest, dict) else [])
               if re.fullmatch(r"[A-Za-z0-9_-]+", i) and isinstance(e, dict)]  # the game's loader names the rest
    def recipe_for(entry):
        return recipe_of(entry, voice if "say" in entry else "")
    def is_current(sound_id, entry):
        old = old_index.get(sound_id, {})
        return old.get("recipe") == recipe_for(entry) and os.path.exists(os.path.join(out_dir, sound_id + ".wav"))

    index, made = {}, 0
    with tempfile.TemporaryDirectory() as spoken_dir:
        spoken = set()
        if have_festival:
            spoken = festival_batch([(i, str(e["say"])) for i, e in entries
                                     if "say" in e and not is_current(i, e)], spoken_dir)
        for sound_id, entry in entries:
            # A phrase Festival could not say is made by espeak-ng, and recorded as such.
            fallback = "say" in entry and have_festival and sound_id not in spoken and not is_current(sound_id, entry)
            recipe = recipe_of(entry, "espeak-ng") if fallback else recipe_for(entry)
            made += make_one(sound_id, entry, out_dir, old_index, index, recipe,
                             os.path.join(spoken_dir, sound_id + ".wav") if sound_id in spoken else None,
                             have_sox, have_espeak)

    with open(index_path + ".tmp", "w", encoding="utf-8") as f:
        json.dump(index, f, indent=1, sort_keys=True)
        f.write("\n")
    os.replace(index_path + ".tmp", index_path)
    print("make_sounds: %d cues ready in %s (%d made now, voice: %s)" % (len(index), out_dir, made, voice))
    return 0


def make_one(sound_id, entry, out_dir, old_index, index, recipe, spoken, have_sox, have_espeak):
    """Makes one cue unless it is current; records it in index; returns 1 when it was made."""
    speaks = "say" in entry
    if not have_sox and not (speaks and have_espeak):
        return 0
    if speaks and not spoken and not have_espeak:
        return 0
    name = sound_id + ".wav"
    out = os.path.join(out_dir, name)
    old = old_index.get(sound_id, {})
    if old.get("recipe") == recipe and os.path.exists(out):
        index[sound_id] = old
        return 0
    with tempfile.TemporaryDirectory() as tmp:
        partial = os.path.join(tmp, "out.wav")
        try:
            if speaks:
                make_voice(entry, partial, tmp, spoken)
            else:
                make_effect(str(entry.get("effect")), partial, tmp)
            os.replace(partial, out) if os.stat(partial).st_dev == os.stat(out_dir).st_dev else shutil.move(partial, out)
        except (subprocess.CalledProcessError, ValueError, OSError) as e:
            detail = e.stderr.decode(errors="replace").strip() if isinstance(e, subprocess.CalledProcessError) else e
            print("make_sounds: %s: %s (skipped)" % (sound_id, detail))
            return 0
    index[sound_id] = {"file": name, "seconds": seconds_of(out), "recipe": recipe}
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
