#!/usr/bin/env bash
# Rebuilds the whole asset pack (assets/) from its sources in art/ and
# tools/assets/: pictures from SVG, particle descriptions, sounds, the
# manifest, the contact sheet and the app's icons (assets/icons/). Needs
# Debian's librsvg2-bin, sox, lame, espeak-ng, fonts-quicksand, pngquant and
# python3 (python3-pil for the contact sheet and the PNG optimiser): scripts/setup.sh assets.
# Deterministic: the same sources give the same files.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
ART="$ROOT/art"
OUT="$ROOT/assets"
PY=/usr/bin/python3
export SOX="sox -R"
export LC_ALL=C

for tool in rsvg-convert pngquant sox lame espeak-ng fc-list "$PY"; do
  command -v "$tool" >/dev/null || { echo "make-assets: missing tool: $tool" >&2; exit 1; }
done
fc-list : family | grep -i quicksand >/dev/null || { echo "make-assets: the Quicksand font (fonts-quicksand) is missing" >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
rm -rf "$OUT"
mkdir -p "$OUT" "$WORK/wav"

echo "== SVG sources"
(cd "$ROOT/tools/assets" && "$PY" draw.py "$ROOT")

echo "== pictures"
render() {
  local svg=$1 out=$2 name w h
  name=$(basename "$svg" .svg)
  w=$(sed -n 's/^<svg [^>]*width="\([0-9]*\)".*/\1/p' "$svg")
  h=$(sed -n 's/^<svg [^>]*height="\([0-9]*\)".*/\1/p' "$svg")
  rsvg-convert -w "$w" -h "$h" "$svg" -o "$out/$name.png"
}
export -f render
ls "$ART"/svg/*.svg | xargs -P "$(nproc)" -I{} bash -c 'render "$1" "$2"' _ {} "$OUT"
"$PY" "$ROOT/tools/assets/optimise_png.py" "$OUT"
# Palettes where the eye cannot tell: the download is a third lighter.
"$PY" "$ROOT/tools/assets/quantise_png.py" "$OUT"

echo "== app icons"
(cd "$ROOT/tools/assets" && "$PY" icons.py "$ROOT")

echo "== particle descriptions"
"$PY" "$ROOT/tools/assets/particles.py" "$ART/particles"
cp "$ART"/particles/*.plist "$OUT/"

echo "== sounds"
# shellcheck source=../art/sounds/recipes.sh
source "$ART/sounds/recipes.sh"
W="$WORK/wav"
fx_tap            "$W/raw_Tap_Sound.wav"
fx_play_button    "$W/raw_play button.wav"
fx_particle       "$W/raw_particle 1.wav"
fx_completion     "$W/raw_completion.wav"
fx_towel          "$W/raw_towel.wav"
fx_spray          "$W/raw_Sprey.wav"
fx_dustbin        "$W/raw_dustbin.wav"
fx_soap_rub       "$W/raw_soap rub.wav"
fx_pouring_water  "$W/raw_pouring_water.wav"
say "$W/raw_amzing.wav"     "Amazing!"
say "$W/raw_Excellent.wav"  "Excellent!"
say "$W/raw_GOOD_JOB.wav"   "Good job!"
say "$W/raw_owsome.wav"     "Awesome!"
say "$W/raw_perfect.wav"    "Perfect!"
say "$W/raw_Well_Done.wav"  "Well done!"
(cd "$ROOT/tools/assets" && "$PY" music.py "$W/raw_MAIN SCRREN.wav")

# Similar loudness: every effect and voice is brought to the same RMS level,
# unless that would lift its peak above -4 dBFS (room for the encoder's
# overshoot, so the decoded peak stays below -1 dBFS). The tune: peak -3 dBFS.
level() {  # prints the gain in dB for a WAV
  $SOX "$1" -n stats 2>&1 | awk '/^Pk lev dB/ {pk=$4} /^RMS lev dB/ {rms=$4}
    END {g = -17 - rms; if (g > -4 - pk) g = -4 - pk; printf "%.2f", g}'
}
for raw in "$W"/raw_*.wav; do
  name=$(basename "$raw" .wav); name=${name#raw_}
  if [ "$name" = "MAIN SCRREN" ]; then
    $SOX "$raw" -r 44100 -c 1 -b 16 "$W/$name.wav" gain -n -3
  else
    $SOX "$raw" -r 44100 -c 1 -b 16 "$W/$name.wav" gain "$(level "$raw")"
  fi
done
for wav in "$W"/*.wav; do
  name=$(basename "$wav" .wav)
  case "$name" in raw_*) continue ;; esac
  if [ "$name" = "MAIN SCRREN" ]; then rate=96; else rate=64; fi
  lame --quiet --noreplaygain -m m -b "$rate" --resample 44.1 "$wav" "$OUT/$name.mp3"
done

echo "== manifest"
"$PY" "$ROOT/tools/assets/manifest.py" "$OUT" "$W" "$ART/manifest.tsv"

echo "== contact sheet"
"$PY" "$ROOT/tools/assets/contact_sheet.py" "$OUT" "$ROOT/docs/rooms-contact-sheet.png"

echo "done: $(ls "$OUT" | wc -l) files, $(du -sh "$OUT" | cut -f1)"
