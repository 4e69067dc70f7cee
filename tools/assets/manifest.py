"""Writes art/manifest.tsv: every file of the pack with its kind and its size
in pixels (pictures) or its length in seconds (sounds, measured on the WAV
before encoding: the exact sample count).

usage: python3 manifest.py ASSET_DIR WAV_DIR OUT.tsv
"""
import os
import struct
import sys
import wave


def png_size(path):
    with open(path, "rb") as fh:
        head = fh.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit("not a PNG: " + path)
    return struct.unpack(">II", head[16:24])


def wav_seconds(path):
    with wave.open(path) as w:
        return w.getnframes() / w.getframerate()


def main(assets, wavs, out):
    rows = ["# file\tkind\twidth\theight\tseconds"]
    for name in sorted(os.listdir(assets)):
        path = os.path.join(assets, name)
        if os.path.isdir(path):
            continue  # the app's icons: beside the pack, not read by the game
        if name.endswith(".png"):
            w, h = png_size(path)
            rows.append("%s\tpicture\t%d\t%d\t-" % (name, w, h))
        elif name.endswith(".plist"):
            rows.append("%s\tparticle\t-\t-\t-" % name)
        elif name.endswith(".mp3"):
            secs = wav_seconds(os.path.join(wavs, name[:-4] + ".wav"))
            rows.append("%s\tsound\t-\t-\t%.3f" % (name, secs))
        else:
            raise SystemExit("unexpected file in the pack: " + name)
    with open(out, "w") as fh:
        fh.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:4])
