#!/usr/bin/env python3
"""Writes the page's size into docs/web.md from the page test's own measurement.

    tools/web_size.py [--metrics build-web/test-output/metrics.json] [--page build-web/page]

The page test (tests/web) writes what the browser transferred to metrics.json;
the files of the built page give the share of each. The row of the size table
that starts with "| transferred" is replaced; nothing else in the file changes.
"""
import argparse
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ROW = "| transferred"
PARTS = (("wasm", "pellinqua.wasm"), ("script", "pellinqua.js"), ("asset pack", "pellinqua.data"))


def size_row(transferred, page):
    parts = ", ".join(f"{name} {(page / file).stat().st_size / 1000:,.0f} KB" for name, file in PARTS)
    return (f"{ROW} (html, script, wasm, packed assets, headers) | {transferred:,} bytes "
            f"({transferred / 1024 / 1024:.2f} MB); files on disk: {parts} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--metrics", type=Path, default=ROOT / "build-web/test-output/metrics.json")
    parser.add_argument("--page", type=Path, default=ROOT / "build-web/page")
    parser.add_argument("--doc", type=Path, default=ROOT / "docs/web.md")
    args = parser.parse_args()

    transferred = json.loads(args.metrics.read_text())["transferredBytes"]
    lines = args.doc.read_text().splitlines(keepends=True)
    rows = [i for i, line in enumerate(lines) if line.startswith(ROW)]
    if len(rows) != 1:
        raise SystemExit(f"web_size: {args.doc} should hold one row starting {ROW!r}, not {len(rows)}")
    lines[rows[0]] = size_row(transferred, args.page) + "\n"
    args.doc.write_text("".join(lines))
    print(f"web_size: {args.doc}: {transferred:,} bytes transferred")


if __name__ == "__main__":
    main()
