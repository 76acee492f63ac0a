#!/usr/bin/env python3
"""Writes the game's short sound clips to content/Sounds as 16-bit mono WAV files.

Every clip is made from sine tones and a little noise, so the same script always writes the same files:
    python3 tools/make_sounds.py [OUTPUT_FOLDER]
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def tone(frequency, seconds, attack=0.004, decay=8.0, harmonics=((1, 1.0),), glide=None):
    """A note that starts at once and dies away; `glide` bends the pitch to that frequency over the note."""
    count = int(RATE * seconds)
    samples = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = frequency if glide is None else frequency * (glide / frequency) ** (i / count)
        phase += 2 * math.pi * f / RATE
        envelope = min(1.0, t / attack) * math.exp(-decay * t)
        samples.append(envelope * sum(weight * math.sin(n * phase) for n, weight in harmonics))
    return samples


def noise(seconds, decay, seed):
    generator = random.Random(seed)
    return [generator.uniform(-1, 1) * math.exp(-decay * i / RATE) for i in range(int(RATE * seconds))]


def mix(*layers):
    """Layers are (start in seconds, samples, gain)."""
    length = max(int(RATE * start) + len(samples) for start, samples, _ in layers)
    out = [0.0] * length
    for start, samples, gain in layers:
        offset = int(RATE * start)
        for i, value in enumerate(samples):
            out[offset + i] += gain * value
    return out


def fade_out(samples, seconds=0.01):
    count = min(len(samples), int(RATE * seconds))
    for i in range(count):
        samples[len(samples) - 1 - i] *= i / count
    return samples


BELL = ((1, 1.0), (2, 0.35), (3, 0.12))
SOFT = ((1, 1.0), (3, 0.18))


def click():
    return mix((0, tone(1500, 0.05, attack=0.001, decay=90, harmonics=SOFT, glide=900), 0.7),
               (0, noise(0.012, 400, seed=1), 0.25))


def tap():
    return mix((0, tone(2200, 0.03, attack=0.001, decay=150, glide=1600), 0.6))


def open_():
    return mix((0, tone(660, 0.09, decay=25, harmonics=SOFT), 0.5),
               (0.06, tone(990, 0.12, decay=22, harmonics=SOFT), 0.5))


def close():
    return mix((0, tone(880, 0.08, decay=28, harmonics=SOFT), 0.5),
               (0.055, tone(587, 0.11, decay=24, harmonics=SOFT), 0.5))


def coin():
    return mix((0, tone(988, 0.07, attack=0.002, decay=20, harmonics=BELL), 0.45),
               (0.065, tone(1319, 0.22, attack=0.002, decay=14, harmonics=BELL), 0.45))


def purchase():
    # A rising chord that rings on, with a soft rattle of coins under it.
    notes = [(0.0, 1047), (0.07, 1319), (0.14, 1568), (0.21, 2093)]
    layers = [(start, tone(f, 0.5 - start, attack=0.002, decay=7, harmonics=BELL), 0.24) for start, f in notes]
    layers.append((0.0, noise(0.06, 60, seed=2), 0.12))
    layers.append((0.2, noise(0.05, 70, seed=3), 0.08))
    return mix(*layers)


def boom():
    # A distant shell landing: a low thud that sinks in pitch, and the dull rumble of earth thrown up.
    rumble = noise(0.5, 9, seed=4)
    # A running mean of the noise takes off its hiss.
    smooth, level = [], 0.0
    for value in rumble:
        level += 0.06 * (value - level)
        smooth.append(level)
    return mix((0, tone(110, 0.45, attack=0.003, decay=9, harmonics=SOFT, glide=45), 0.7),
               (0, smooth, 1.6))


CLIPS = {
    "ui_click": click,
    "ui_tap": tap,
    "ui_open": open_,
    "ui_close": close,
    "coin": coin,
    "purchase": purchase,
    "boom": boom,
}


def write(path, samples):
    # The gains above set how loud each clip is; only a clip that would clip is turned down.
    peak = max(abs(value) for value in samples)
    scale = min(1.0, 0.95 / peak) * 32767
    frames = b"".join(struct.pack("<h", round(value * scale)) for value in fade_out(samples))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content" / "Sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in CLIPS.items():
        write(folder / f"{name}.wav", make())
        print(folder / f"{name}.wav")


if __name__ == "__main__":
    main()
