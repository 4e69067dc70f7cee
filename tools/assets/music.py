"""Synthesises the title tune with sox from the score below: 16 bars at
120 beats per minute (32.0 s), melody, bass, soft chords and a light tick.
Every note is cut to its slot with a short fade, and the tune is an exact
number of bars, so it loops without a click.

usage: python3 music.py OUT.wav   (needs sox on PATH)
"""
import os
import subprocess
import sys
import tempfile

BEAT = 0.5                     # seconds per beat (120 bpm)
NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(name):
    """'C5', 'F#4' -> Hz."""
    pitch, octave = name[:-1], int(name[-1])
    semis = NOTE[pitch[0]] + (1 if "#" in pitch else 0) + 12 * (octave + 1)
    return 440.0 * 2 ** ((semis - 69) / 12)


# melody: (note or '-', beats); 8 bars, played twice with a different ending
PHRASE_A = [("E5", .5), ("G5", .5), ("C6", 1), ("G5", .5), ("E5", .5), ("G5", 1),
            ("D5", .5), ("G5", .5), ("B5", 1), ("A5", .5), ("G5", .5), ("D5", 1),
            ("C5", .5), ("E5", .5), ("A5", 1), ("G5", .5), ("E5", .5), ("C5", 1),
            ("F5", .5), ("A5", .5), ("C6", .5), ("A5", .5), ("G5", 1), ("-", 1)]
PHRASE_B = [("G5", .5), ("A5", .5), ("G5", .5), ("E5", .5), ("C5", 1), ("E5", 1),
            ("D5", .5), ("E5", .5), ("D5", .5), ("B4", .5), ("G4", 1), ("B4", 1),
            ("A4", .5), ("C5", .5), ("E5", .5), ("A5", .5), ("G5", 1), ("E5", 1),
            ("F5", .5), ("E5", .5), ("D5", .5), ("B4", .5), ("C5", 2)]
MELODY = PHRASE_A + PHRASE_B + PHRASE_A + PHRASE_B[:-1] + [("C5", 1.5), ("-", .5)]

CHORDS = [("C3", ["C4", "E4", "G4"]), ("G2", ["B3", "D4", "G4"]), ("A2", ["C4", "E4", "A4"]), ("F2", ["C4", "F4", "A4"])]


def sox(*args):
    subprocess.run(["sox", "-R"] + list(args), check=True)


RATE = ["-r", "44100", "-c", "1", "-b", "16"]


def note_file(tmp, key, build):
    path = os.path.join(tmp, key + ".wav")
    if not os.path.exists(path):
        build(path)
    return path


def rest(tmp, beats):
    return note_file(tmp, "rest%g" % beats, lambda p: sox("-n", *RATE, p, "trim", "0", "%g" % (beats * BEAT)))


def lead(tmp, name, beats):
    d = beats * BEAT
    return note_file(tmp, "lead%s%g" % (name, beats), lambda p: sox(
        "-n", *RATE, p, "synth", "%g" % d, "pluck", "%.3f" % freq(name), "fade", "q", "0.005", "%g" % d, "%g" % (d * .5)))


def bass(tmp, name, beats):
    d = beats * BEAT
    return note_file(tmp, "bass%s%g" % (name, beats), lambda p: sox(
        "-n", *RATE, p, "synth", "%g" % d, "sine", "%.3f" % freq(name), "fade", "q", "0.01", "%g" % d, "%g" % (d * .4)))


def pad(tmp, notes, beats):
    d = beats * BEAT
    key = "pad" + "".join(notes)

    def build(p):
        parts = []
        for i, n in enumerate(notes):
            q = os.path.join(tmp, "%s_%d.wav" % (key, i))
            sox("-n", *RATE, q, "synth", "%g" % d, "triangle", "%.3f" % freq(n), "fade", "q", "0.3", "%g" % d, "0.5")
            parts.append(q)
        sox("-m", *parts, p)
    return note_file(tmp, key, build)


def tick(tmp):
    return note_file(tmp, "tick", lambda p: sox(
        "-n", *RATE, p, "synth", "%g" % (BEAT / 2), "whitenoise", "highpass", "6000", "fade", "q", "0.002", "%g" % (BEAT / 2), "%g" % (BEAT / 2 - 0.01)))


def concat(tmp, files, name):
    out = os.path.join(tmp, name + ".wav")
    sox(*files, out)
    return out


def main(out):
    with tempfile.TemporaryDirectory() as tmp:
        melody = concat(tmp, [rest(tmp, b) if n == "-" else lead(tmp, n, b) for n, b in MELODY], "melody")
        bars = 16
        bass_line, pads, ticks = [], [], []
        for bar in range(bars):
            root, chord = CHORDS[(bar // 2) % 4]
            fifth = chord[1] if bar % 2 else chord[0]
            bass_line += [bass(tmp, root, 1), bass(tmp, fifth[:-1] + "3", 1), bass(tmp, root, 1), bass(tmp, fifth[:-1] + "3", 1)]
            if bar % 2 == 0:
                pads.append(pad(tmp, chord, 8))
            ticks += [rest(tmp, .5), tick(tmp)] * 4
        b = concat(tmp, bass_line, "bass")
        p = concat(tmp, pads, "pads")
        t = concat(tmp, ticks, "ticks")
        mixed = os.path.join(tmp, "mix.wav")
        sox("-m", "-v", "0.45", melody, "-v", "0.32", b, "-v", "0.1", p, "-v", "0.05", t, mixed)
        sox(mixed, out, "trim", "0", "%g" % (bars * 4 * BEAT), "gain", "-n", "-3")


if __name__ == "__main__":
    main(sys.argv[1])
