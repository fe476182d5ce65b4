#!/usr/bin/env python3
"""Writes the four program sounds into data/image/Tavik/zuv/.

click.wav  soft key click (~30 ms)
intro.wav  rising chime played when a test screen opens (~1.6 s)
error.wav  low, soft double beep for a refused action (~250 ms)
end.wav    descending chime when a test finishes (~1 s)

Everything is synthesised from sines with fixed parameters and a seeded noise
source, so a rerun writes byte-identical files.  16-bit PCM mono at 22050 Hz:
the highest partial used is ~3.2 kHz, and the lower rate keeps every file well
under 100 KB.

Usage: python3 tools/make_sounds.py [output-folder]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(ROOT, "data", "image", "Tavik", "zuv")


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, start_s, samples):
    """Adds samples into buf starting at start_s seconds, growing buf as needed."""
    start = int(round(start_s * RATE))
    end = start + len(samples)
    if end > len(buf):
        buf.extend([0.0] * (end - len(buf)))
    for i, v in enumerate(samples):
        buf[start + i] += v


def bell(freq, seconds, decay, amp=1.0):
    """A soft bell: fundamental plus two quieter partials, each dying faster
    than the one below it, with a 4 ms attack so the onset does not pop."""
    partials = ((1.0, 1.0, 1.0), (2.0, 0.28, 1.8), (3.0, 0.08, 2.6))
    n = int(round(seconds * RATE))
    attack = int(0.004 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        v = 0.0
        for mult, level, faster in partials:
            v += level * math.exp(-t * decay * faster) * math.sin(2 * math.pi * freq * mult * t)
        if i < attack:
            v *= i / attack
        # Short fade at the very end so a truncated tail never clicks.
        tail = n - i
        if tail < 220:
            v *= tail / 220
        out.append(amp * v)
    return out


def beep(freq, seconds, amp=1.0):
    """A rounded low beep: sine with a little 2nd and 3rd harmonic for a
    gentle buzz, raised-cosine edges so it is not harsh."""
    n = int(round(seconds * RATE))
    edge = int(0.012 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        v = (math.sin(2 * math.pi * freq * t)
             + 0.30 * math.sin(2 * math.pi * 2 * freq * t)
             + 0.12 * math.sin(2 * math.pi * 3 * freq * t))
        if i < edge:
            v *= 0.5 - 0.5 * math.cos(math.pi * i / edge)
        elif n - i < edge:
            v *= 0.5 - 0.5 * math.cos(math.pi * (n - i) / edge)
        out.append(amp * v)
    return out


def click():
    """A muted key tap: a quick decaying pair of tones with a little low-passed
    noise on the attack, 30 ms long."""
    rng = random.Random(1)
    n = int(round(0.030 * RATE))
    out = []
    lp = 0.0
    for i in range(n):
        t = i / RATE
        lp += 0.35 * (rng.uniform(-1.0, 1.0) - lp)  # one-pole low-pass takes the hiss off
        v = (0.55 * math.sin(2 * math.pi * 1900 * t) * math.exp(-t / 0.0025)
             + 0.45 * math.sin(2 * math.pi * 820 * t) * math.exp(-t / 0.006)
             + 0.50 * lp * math.exp(-t / 0.0015))
        if i < 22:  # ~1 ms attack
            v *= i / 22
        tail = n - i
        if tail < 66:
            v *= tail / 66
        out.append(v)
    return out


def intro():
    # C5 E5 G5 C6, each entering 0.16 s after the last, the top note ringing out.
    buf = silence(0.0)
    for k, f in enumerate((523.25, 659.26, 783.99, 1046.50)):
        mix_into(buf, 0.16 * k, bell(f, 1.6 - 0.16 * k, 3.2, 0.85 if k < 3 else 1.0))
    return buf


def error():
    # Two 100 ms beeps around A3 with a 50 ms gap: 250 ms in all.
    buf = beep(220.0, 0.100)
    buf += silence(0.050)
    buf += beep(196.0, 0.100)
    return buf


def end():
    # G5 E5 C5 falling, the last note given the longest ring.
    buf = silence(0.0)
    for k, f in enumerate((783.99, 659.26, 523.25)):
        mix_into(buf, 0.15 * k, bell(f, 1.0 - 0.15 * k, 4.0))
    return buf


def write(path, samples, peak):
    """Scales samples to the given peak (fraction of full scale) and writes them."""
    top = max(abs(v) for v in samples) or 1.0
    scale = peak * 32767 / top
    frames = b"".join(struct.pack("<h", int(round(v * scale))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    os.makedirs(out, exist_ok=True)
    # The click plays on every key, so it is the quietest; the chimes sit a
    # little under full scale, the error beep between them.
    sounds = (("click.wav", click(), 0.45),
              ("intro.wav", intro(), 0.70),
              ("error.wav", error(), 0.55),
              ("end.wav", end(), 0.70))
    for name, samples, peak in sounds:
        path = os.path.join(out, name)
        write(path, samples, peak)
        print(f"{path}: {len(samples) / RATE * 1000:.0f} ms, {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
