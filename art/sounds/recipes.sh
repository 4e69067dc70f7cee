# Sound recipes: one function per effect, each writes a mono 44.1 kHz WAV
# to "$1". Sourced by tools/make-assets.sh, which then normalises the peak
# and encodes with lame. SOX is "sox -R" (repeatable noise).

SR="-r 44100 -c 1 -b 16"

fx_tap() {            # a soft, short pop
  $SOX -n $SR "$1" synth 0.11 sine 520-980 fade q 0.004 0.11 0.07
}

fx_play_button() {    # rising three-note chime
  local t; t=$(mktemp -d)
  $SOX -n $SR "$t/a.wav" synth 0.16 pluck C5 fade q 0.005 0.16 0.06
  $SOX -n $SR "$t/b.wav" synth 0.16 pluck E5 fade q 0.005 0.16 0.06
  $SOX -n $SR "$t/c.wav" synth 0.34 pluck G5 fade q 0.005 0.34 0.22
  $SOX "$t/a.wav" "$t/b.wav" "$t/c.wav" "$1"
  rm -r "$t"
}

fx_particle() {       # sparkly glissando of bells
  local t; t=$(mktemp -d) parts=() i=0
  for n in C6 E6 G6 B6 D7 G7; do
    $SOX -n $SR "$t/$i.wav" synth 0.09 sine "$n" gain -6 fade q 0.004 0.09 0.05
    parts+=("$t/$i.wav"); i=$((i + 1))
  done
  $SOX "${parts[@]}" "$t/run.wav"
  $SOX "$t/run.wav" "$t/long.wav" gain -10 pad 0 0.3
  $SOX "$t/long.wav" "$1" reverb 30 50 60
  rm -r "$t"
}

fx_completion() {     # happy little fanfare
  local t; t=$(mktemp -d)
  $SOX -n $SR "$t/1.wav" synth 0.14 pluck G4 fade q 0.005 0.14 0.05
  $SOX -n $SR "$t/2.wav" synth 0.14 pluck C5 fade q 0.005 0.14 0.05
  $SOX -n $SR "$t/3.wav" synth 0.14 pluck E5 fade q 0.005 0.14 0.05
  $SOX -n $SR "$t/4.wav" synth 0.6 pluck C6 gain -6 fade q 0.005 0.6 0.45
  $SOX "$t/1.wav" "$t/2.wav" "$t/3.wav" "$t/4.wav" "$1" gain -10 reverb 20 50 40
  rm -r "$t"
}

fx_towel() {          # soft rubbing of cloth
  $SOX -n $SR "$1" synth 0.45 pinknoise gain -12 bandpass 1400 900h tremolo 9 60 fade q 0.04 0.45 0.15
}

fx_spray() {          # a quick pump spray: hiss
  $SOX -n $SR "$1" synth 0.55 whitenoise gain -12 highpass 2500 lowpass 9000 fade q 0.03 0.55 0.3
}

fx_dustbin() {        # a soft thump with a little rattle
  local t; t=$(mktemp -d)
  $SOX -n $SR "$t/thump.wav" synth 0.35 sine 140-60 gain -6 fade q 0.005 0.35 0.3
  $SOX -n $SR "$t/rattle.wav" synth 0.35 brownnoise gain -12 bandpass 700 400h tremolo 23 80 fade q 0.01 0.35 0.3
  $SOX -m "$t/thump.wav" "$t/rattle.wav" "$1"
  rm -r "$t"
}

fx_soap_rub() {       # squeaky bubbly rubbing
  local t; t=$(mktemp -d)
  $SOX -n $SR "$t/n.wav" synth 0.5 pinknoise gain -12 bandpass 2200 1200h tremolo 12 70
  $SOX -n $SR "$t/s.wav" synth 0.5 sine 900-1300 gain -18 tremolo 14 90
  $SOX -m "$t/n.wav" "$t/s.wav" "$1" fade q 0.04 0.5 0.15
  rm -r "$t"
}

fx_pouring_water() {  # running water, 2.5 s, crossfaded into itself so it loops without a seam
  local t; t=$(mktemp -d)
  $SOX -n $SR "$t/w.wav" synth 3.0 brownnoise synth 3.0 pinknoise mix gain -12 \
      lowpass 2600 highpass 180 tremolo 7 18
  $SOX "$t/w.wav" "$t/head_in.wav" trim 0 0.5 fade q 0.5
  $SOX "$t/w.wav" "$t/head_out.wav" trim 2.5 0.5 fade q 0 0.5 0.5
  $SOX -m -v 1 "$t/head_in.wav" -v 1 "$t/head_out.wav" "$t/head.wav"
  $SOX "$t/w.wav" "$t/body.wav" trim 0.5 2.0
  $SOX "$t/head.wav" "$t/body.wav" "$1"
  rm -r "$t"
}

# Spoken praise: espeak-ng, a high friendly voice, brightened and lifted with sox.
say() {
  local t; t=$(mktemp -d)
  espeak-ng -v en-us+f3 -p 90 -s 135 -a 160 -w "$t/v.wav" "$2"
  $SOX "$t/v.wav" $SR "$t/bright.wav" gain -10 highpass 140 pitch 280 equalizer 3000 1q 4 reverb 15 40 30 \
      silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
  $SOX "$t/bright.wav" "$1" fade q 0.01 reverse fade q 0.06 reverse pad 0.03 0.12
  rm -r "$t"
}
