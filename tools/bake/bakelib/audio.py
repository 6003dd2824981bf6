"""Music, sound effects and voices, synthesised at bake time and encoded as MP3.

Music and effects are drawn with numpy (plucked koto-like strings, pads, bass, drums); each music
track is a whole number of bars whose reverb tail is folded back into its start, so it loops cleanly.
Voices are spoken by espeak-ng's Japanese voice (kana texts) in a variant, pitch and speed per
character, then shifted, lightly reverberated and normalised by sox, and encoded by lame.
"""
import os
import random
import subprocess
import tempfile
import wave

import numpy as np

from . import characters as ch
from .romaji import to_romaji

RATE = 44100
DEPENDS = ["romaji.py"]


# ---- output ---------------------------------------------------------------------------------------

def write_wav(path, x):
    x = np.asarray(x, np.float64)
    peak = np.max(np.abs(x)) or 1.0
    x = x / peak * 0.89
    data = (x * 32767).astype("<i2").tobytes()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def encode(wav, mp3, bitrate=96):
    os.makedirs(os.path.dirname(mp3), exist_ok=True)
    subprocess.run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", str(bitrate), wav, mp3], check=True)


def save_mp3(x, out, rel, bitrate=96):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "a.wav")
        write_wav(wav, x)
        encode(wav, f"{out}/{rel}", bitrate)
    return rel


# ---- instruments ----------------------------------------------------------------------------------

def t_of(dur):
    return np.arange(int(dur * RATE)) / RATE


def env(n, attack=0.005, release=0.05):
    e = np.ones(n)
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    e[:a] = np.linspace(0, 1, a)[: min(a, n)]
    e[-r:] *= np.linspace(1, 0, r)[-min(r, n):]
    return e


def pluck(f, dur, bright=1.0):
    """A koto-like plucked string: decaying harmonics, the high ones dying first."""
    t = t_of(dur)
    x = np.zeros_like(t)
    for h in range(1, 8):
        x += (bright ** (h - 1)) / h * np.sin(2 * np.pi * f * h * 1.002 ** (h - 1) * t) * np.exp(-t * (2.5 + h * 1.6))
    return x * env(len(t), 0.002, 0.03)


def pad(freqs, dur):
    t = t_of(dur)
    x = np.zeros_like(t)
    for f in freqs:
        for det in (0.997, 1.0, 1.003):
            x += np.sin(2 * np.pi * f * det * t) + 0.3 * np.sin(4 * np.pi * f * det * t)
    return x / (3 * len(freqs)) * env(len(t), min(0.4, dur / 3), min(0.5, dur / 3))


def bass(f, dur):
    t = t_of(dur)
    x = np.sin(2 * np.pi * f * t) + 0.35 * np.sin(4 * np.pi * f * t) + 0.1 * np.sin(6 * np.pi * f * t)
    return x * np.exp(-t * 2.0) * env(len(t), 0.004, 0.04)


def brass(f, dur):
    t = t_of(dur)
    x = np.zeros_like(t)
    for h in range(1, 9):
        x += np.sin(2 * np.pi * f * h * t) / h * np.exp(-t * h * 0.3)
    vib = 1 + 0.004 * np.sin(2 * np.pi * 5.5 * t)
    return x * vib * env(len(t), 0.04, 0.08)


RNG = np.random.default_rng(1234)
NOISE = RNG.uniform(-1, 1, RATE * 2)


def noise(dur):
    return NOISE[: int(dur * RATE)].copy()


def lowpass(x, a):
    """One-pole low-pass; a in (0, 1], smaller is darker."""
    y = np.empty_like(x)
    acc = 0.0
    # A vectorised one-pole filter via cumulative decay would lose precision; a short loop is fast enough
    # for the effect lengths used here.
    for i, v in enumerate(x):
        acc += a * (v - acc)
        y[i] = acc
    return y


def highpass(x):
    return np.diff(x, prepend=0.0)


def kick(dur=0.35):
    t = t_of(dur)
    f = 45 + 90 * np.exp(-t * 30)
    return np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t * 9)


def snare(dur=0.2):
    t = t_of(dur)
    return (0.7 * highpass(noise(dur)) + 0.3 * np.sin(2 * np.pi * 190 * t)) * np.exp(-t * 22)


def hat(dur=0.06):
    t = t_of(dur)
    return highpass(highpass(noise(dur))) * np.exp(-t * 70) * 0.5


def taiko(dur=0.6):
    t = t_of(dur)
    f = 60 + 50 * np.exp(-t * 12)
    return (np.sin(2 * np.pi * np.cumsum(f) / RATE) + 0.2 * noise(dur) * np.exp(-t * 40)) * np.exp(-t * 5)


def mix(buf, x, at, gain=1.0):
    i = int(at * RATE)
    if i >= len(buf):
        return
    n = min(len(x), len(buf) - i)
    buf[i:i + n] += x[:n] * gain


def reverb(x, amount=0.25):
    """A few feedback echoes: room enough to soften the synthesis."""
    y = x.copy()
    for delay, g in ((0.031, 0.5), (0.047, 0.4), (0.067, 0.33), (0.089, 0.27), (0.113, 0.2)):
        d = int(delay * RATE)
        y[d:] += x[:-d] * g * amount
    return y


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


# ---- music ----------------------------------------------------------------------------------------

# title/menus, match, the player's riichi, the opponent's riichi, result.
TRACKS = {
    1: dict(bpm=92, root=62, scale=[0, 2, 4, 7, 9], prog=[(0, 0), (9, 1), (5, 0), (7, 0)], drums="soft",
            lead="pluck", seed=11),
    2: dict(bpm=108, root=57, scale=[0, 2, 3, 7, 8], prog=[(0, 1), (8, 0), (3, 0), (7, 1)], drums="steady",
            lead="pluck", seed=22),
    3: dict(bpm=136, root=59, scale=[0, 1, 5, 7, 8], prog=[(0, 1), (0, 1), (8, 0), (7, 1)], drums="drive",
            lead="pluck", seed=33),
    4: dict(bpm=120, root=52, scale=[0, 1, 5, 7, 10], prog=[(0, 1), (1, 0), (0, 1), (10, 0)], drums="taiko",
            lead="brass", seed=44),
    5: dict(bpm=104, root=60, scale=[0, 2, 4, 7, 9], prog=[(0, 0), (5, 0), (7, 0), (0, 0)], drums="soft",
            lead="brass", seed=55),
}


def chord(root, minor):
    return [root, root + (3 if minor else 4), root + 7]


def music(n, bars=16):
    track = TRACKS[n]
    beat = 60.0 / track["bpm"]
    bar = beat * 4
    total = bars * bar
    buf = np.zeros(int((total + 3.0) * RATE))
    rnd = random.Random(track["seed"])
    root = track["root"]
    scale_notes = [root + 12 + o + s for o in (0, 12) for s in track["scale"]] + [root + 36]
    idx = 4
    lead = pluck if track["lead"] == "pluck" else brass
    rhythms = [[1, 1, 1, 1], [1.5, 0.5, 1, 1], [2, 1, 1], [0.5, 0.5, 1, 2], [1, 0.5, 0.5, 2], [4], [1, 1, 2]]
    motif = [rnd.choice(rhythms) for _ in range(4)]
    for b in range(bars):
        t0 = b * bar
        c_root, minor = track["prog"][b % len(track["prog"])]
        tones = chord(root + c_root, minor)
        mix(buf, pad([midi(x) for x in tones], bar + 0.3), t0, 0.22)
        # Bass on beats 1 and 3, a fifth on the off beats in the faster tracks.
        for k in range(4):
            if k % 2 == 0 or track["bpm"] > 115:
                f = midi(root + c_root - 12 + (7 if k % 2 else 0))
                mix(buf, bass(f, beat * 0.95), t0 + k * beat, 0.5)
        # Melody: a motif per four bars, varied in its last bar.
        pattern = motif[b % 4] if b % 8 < 7 else rnd.choice(rhythms)
        if b % 16 == 15:
            pattern = [4]
        pos = 0.0
        for length in pattern:
            step = rnd.choice([-2, -1, -1, 0, 1, 1, 2]) if pos > 0 else rnd.choice([-1, 0, 1])
            idx = max(0, min(len(scale_notes) - 1, idx + step))
            note = scale_notes[idx]
            if pos == 0 and (note - root) % 12 not in [(x - root) % 12 for x in tones]:
                # Land on a chord tone at the start of the bar.
                note = min((t + 12 * o for t in tones for o in (1, 2)), key=lambda v: abs(v - note))
            dur = length * beat
            mix(buf, lead(midi(note), min(dur * 1.6, 2.5)), t0 + pos * beat, 0.45 if lead is pluck else 0.3)
            if lead is pluck and length >= 1 and rnd.random() < 0.3:
                mix(buf, pluck(midi(note + 12), 0.6, 0.5), t0 + (pos + length / 2) * beat, 0.18)
            pos += length
        # Drums.
        d = track["drums"]
        for k in range(8):
            at = t0 + k * beat / 2
            if d == "soft":
                if k in (0, 4):
                    mix(buf, kick(), at, 0.35)
                if k % 2 == 1:
                    mix(buf, hat(), at, 0.12)
            elif d == "steady":
                if k in (0, 3, 4):
                    mix(buf, kick(), at, 0.5)
                if k in (2, 6):
                    mix(buf, snare(), at, 0.3)
                mix(buf, hat(), at, 0.15)
            elif d == "drive":
                if k % 2 == 0:
                    mix(buf, kick(), at, 0.6)
                if k in (2, 6):
                    mix(buf, snare(), at, 0.4)
                mix(buf, hat(), at, 0.2)
                mix(buf, hat(0.03), at + beat / 4, 0.1)
            elif d == "taiko":
                if k in (0, 3, 6):
                    mix(buf, taiko(), at, 0.7)
                if k == 4:
                    mix(buf, snare(0.3), at, 0.25)
    buf = reverb(buf, 0.3)
    n_loop = int(total * RATE)
    tail = buf[n_loop:]
    loop = buf[:n_loop].copy()
    loop[: len(tail)] += tail
    return loop


def bake_bgm(out, n):
    return [save_mp3(music(n), out, f"sound/bgm_{n:02d}.mp3", bitrate=112)]


# ---- effects --------------------------------------------------------------------------------------

def clack(f1=2300, f2=3400, dur=0.12, gain=1.0):
    t = t_of(dur)
    x = (np.sin(2 * np.pi * f1 * t) * np.exp(-t * 60) + 0.6 * np.sin(2 * np.pi * f2 * t) * np.exp(-t * 90)
         + 0.5 * noise(dur) * np.exp(-t * 120))
    return x * gain


def chime(notes, step=0.08, dur=0.6):
    buf = np.zeros(int((step * len(notes) + dur) * RATE))
    for i, n in enumerate(notes):
        t = t_of(dur)
        x = (np.sin(2 * np.pi * midi(n) * t) + 0.3 * np.sin(2 * np.pi * midi(n) * 2.76 * t) * np.exp(-t * 8))
        mix(buf, x * np.exp(-t * 6), i * step)
    return buf


def sweep(f0, f1, dur, kind="sin"):
    t = t_of(dur)
    f = f0 * (f1 / f0) ** (t / dur)
    ph = 2 * np.pi * np.cumsum(f) / RATE
    return np.sin(ph) * env(len(t), 0.01, 0.05)


def boom(dur=1.4):
    t = t_of(dur)
    f = 40 + 80 * np.exp(-t * 8)
    x = np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t * 3)
    crash = highpass(noise(dur)) * np.exp(-t * 2.5) * 0.5
    return x + crash


def gong(dur=2.2):
    t = t_of(dur)
    x = np.zeros_like(t)
    for f, g, d in ((110, 1.0, 1.2), (164, 0.6, 1.6), (221, 0.5, 2.0), (297, 0.4, 2.6), (389, 0.3, 3.2)):
        x += g * np.sin(2 * np.pi * f * t * (1 + 0.002 * np.exp(-t * 3))) * np.exp(-t * d)
    return x * env(len(t), 0.004, 0.2)


def shuffle(dur=1.2):
    buf = np.zeros(int(dur * RATE) + RATE // 4)
    rnd = random.Random(5)
    for _ in range(40):
        at = rnd.uniform(0, dur)
        mix(buf, clack(rnd.uniform(1600, 2600), rnd.uniform(2800, 4200), 0.06), at, rnd.uniform(0.2, 0.6))
    return buf


def shimmer_loop(dur=2.0, base=72):
    """A seamless looped shimmer (a whole number of periods of each partial)."""
    t = t_of(dur)
    x = np.zeros_like(t)
    for k, n in enumerate((base, base + 4, base + 7, base + 12)):
        f = round(midi(n) * dur) / dur
        x += np.sin(2 * np.pi * f * t) * (0.6 + 0.4 * np.sin(2 * np.pi * (k + 1) / dur * t))
    return x


def drone_loop(dur=2.0):
    t = t_of(dur)
    x = np.zeros_like(t)
    for f in (55, 82.5, 110, 116.5):
        ff = round(f * dur) / dur
        x += np.sin(2 * np.pi * ff * t)
    return x * (0.8 + 0.2 * np.sin(2 * np.pi * 2 / dur * t))


def effect(n):
    if n == 1:   # the common click
        t = t_of(0.07)
        return np.sin(2 * np.pi * 1500 * t) * np.exp(-t * 80) + 0.3 * clack(3000, 4500, 0.07)
    if n == 2:   # a draw or a dealt tile: a short slide and a tap
        slide = lowpass(noise(0.09), 0.25) * np.linspace(0.2, 1, int(0.09 * RATE))
        buf = np.zeros(int(0.25 * RATE))
        mix(buf, slide, 0, 0.4)
        mix(buf, clack(1900, 2900, 0.1), 0.08, 0.8)
        return buf
    if n == 3:   # a discard: a sharp clack on the table
        buf = np.zeros(int(0.3 * RATE))
        mix(buf, clack(2100, 3300, 0.2, 1.0), 0)
        mix(buf, clack(1700, 2500, 0.1, 0.3), 0.03)
        return buf
    if n == 4:   # a call button
        return chime([79, 86], 0.07, 0.45)
    if n == 5:   # one yaku line
        return chime([84], 0.0, 0.9)
    if n == 6:   # a looped shimmer
        return shimmer_loop()
    if n == 7:   # a looped tension drone
        return drone_loop()
    if n == 8:   # a win on a discard: impact and crash
        buf = np.zeros(int(1.6 * RATE))
        mix(buf, boom(), 0)
        mix(buf, chime([72, 79, 84], 0.03, 1.0), 0.05, 0.5)
        return buf
    if n == 9:   # a self-drawn win: a rising sweep into the impact
        buf = np.zeros(int(2.0 * RATE))
        mix(buf, sweep(200, 1600, 0.45) * 0.4, 0)
        mix(buf, boom(), 0.45)
        mix(buf, chime([76, 83, 88], 0.04, 1.0), 0.5, 0.5)
        return buf
    if n == 10:  # tiles shuffled
        return shuffle()
    if n == 11:  # the win text: a gong
        return gong()
    if n == 12:  # a hand tile raised
        return clack(2800, 4100, 0.06, 0.7)
    if n == 13:  # a candidate chosen
        t = t_of(0.12)
        return np.sin(2 * np.pi * 880 * t) * np.exp(-t * 25) + np.sin(2 * np.pi * 1320 * t) * np.exp(-t * 35) * 0.5
    if n == 14:  # the reward jingle
        buf = np.zeros(int(1.6 * RATE))
        for i, nn in enumerate((72, 76, 79, 84)):
            mix(buf, brass(midi(nn), 0.5 if i < 3 else 1.0), i * 0.12, 0.6)
        mix(buf, chime([96, 100, 103], 0.05, 0.8), 0.45, 0.25)
        return buf
    if n == 15:  # end of a run with a character unlocked: rising sparkle
        return chime([72, 76, 79, 83, 86, 88, 91, 96], 0.06, 0.8)
    if n == 16:  # the login bonus opens
        buf = np.zeros(int(2.0 * RATE))
        mix(buf, sweep(300, 2400, 0.6) * 0.3, 0)
        mix(buf, chime([84, 88, 91, 96], 0.09, 1.0), 0.5, 0.8)
        return buf
    raise ValueError(n)


def bake_se(out, n):
    x = effect(n)
    if n not in (6, 7):
        x = reverb(np.concatenate([x, np.zeros(RATE // 5)]), 0.2)
    return [save_mp3(x, out, f"sound/se_{n:02d}.mp3", bitrate=96)]


# ---- voices ---------------------------------------------------------------------------------------

_JAPANESE = None


def has_japanese_voice():
    global _JAPANESE
    if _JAPANESE is None:
        r = subprocess.run(["espeak-ng", "--voices=ja"], capture_output=True, text=True)
        # The mbrola voices listed there need mbrola itself; only espeak-ng's own voice counts.
        rows = [line.split() for line in r.stdout.splitlines()[1:]]
        _JAPANESE = any(len(p) >= 5 and p[1] == "ja" and not p[4].startswith("mb/") for p in rows)
    return _JAPANESE


def speak(text, voice, out, rel):
    """One voice line. Without espeak-ng's Japanese voice the line is spoken phonetically (romaji) by
    the same variant of the English voice."""
    if not has_japanese_voice():
        text = to_romaji(text)
        voice = dict(voice, variant=voice["variant"].replace("ja", "en", 1))
    path = f"{out}/{rel}"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        raw, done = os.path.join(tmp, "raw.wav"), os.path.join(tmp, "done.wav")
        subprocess.run(["espeak-ng", "-v", voice["variant"], "-p", str(voice["pitch"]), "-s", str(voice["speed"]),
                        "-w", raw, text], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        effects = ["pitch", str(voice["shift"])] if voice["shift"] else []
        subprocess.run(["sox", raw, "-r", str(RATE), "-c", "1", done] + effects
                       + ["reverb", "12", "gain", "-n", "-1", "pad", "0.03", "0.12"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        encode(done, path, 64)
    return rel


def bake_voices(out, c):
    voice = ch.CHARAS[c]["voice"]
    prefix = "voice" if c <= 4 else "addon/add_chara/voice"
    return [speak(line, voice, out, f"{prefix}/voice{c:02d}_{i:02d}.mp3") for i, line in enumerate(ch.LINES[c], 1)]


def bake_speaker(out):
    files = [speak(line, ch.SPEAKER, out, f"voice/voice99_{i:02d}.mp3") for i, line in enumerate(ch.SPEAKER_LINES, 1)]
    files.append(speak(ch.SPLASH_LINE[0], ch.SPLASH_LINE[1], out, "voice/voice_splash.mp3"))
    files.append(speak(ch.TITLE_LINE[0], ch.TITLE_LINE[1], out, "voice/voice_title.mp3"))
    return files


def jobs(ctx=None):
    out = [(f"bgm-{n}", bake_bgm, (n,), None) for n in TRACKS]
    out += [(f"se-{n}", bake_se, (n,), None) for n in range(1, 17)]
    out += [(f"voice-{c}", bake_voices, (c,), None) for c in sorted(ch.CHARAS)]
    out.append(("voice-99", bake_speaker, (), None))
    return out
