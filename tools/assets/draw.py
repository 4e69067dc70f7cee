"""Writes the SVG source of every picture into art/svg/ and the tools'
working ends into art/working-ends.tsv (read by the geometry tests)."""
import os
import sys

import pictures


def main(root):
    out = os.path.join(root, "art", "svg")
    os.makedirs(out, exist_ok=True)
    for old in os.listdir(out):
        if old.endswith(".svg"):
            os.remove(os.path.join(out, old))
    for name in sorted(pictures.PICTURES):
        with open(os.path.join(out, name + ".svg"), "w") as fh:
            fh.write(pictures.render(name))
    with open(os.path.join(root, "art", "working-ends.tsv"), "w") as fh:
        fh.write("# picture\tx0\ty0\tx1\ty1  (pixels, y up from the bottom-left)\n")
        for name in sorted(pictures.PICTURES):
            we = pictures.working_end(name)
            if we:
                fh.write("%s.png\t%d\t%d\t%d\t%d\n" % ((name,) + we))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
