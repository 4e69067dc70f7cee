#!/usr/bin/env bash
# Records the autoplay and films it: docs/autoplay.gif (the README's picture: one
# room at the game's own speed), docs/phone.png (that room on a phone held
# sideways), build/demo/autoplay.mp4 (the whole game at twice the speed), and
# docs/autoplay.md (time and touches per room).
# Installs ffmpeg on demand. Options go to tools/demo.py (--frames DIR keeps the shots).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh demo
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target pellinqua-driver autoplay_tests

mkdir -p build/demo
filter=--gtest_filter=AutoplayTest.*
PELLINQUA_AUTOPLAY_BY_LOOKING=1 PELLINQUA_AUTOPLAY_REPORT=build/demo/by-looking.md \
  build/bin/autoplay_tests --gtest_brief=1 "$filter"
# The film is of the rooms' own children: they play as a child who has been shown how.
PELLINQUA_AUTOPLAY_TRANSCRIPT=build/demo/autoplay.txt PELLINQUA_AUTOPLAY_REPORT=build/demo/by-room.md \
  build/bin/autoplay_tests --gtest_brief=1 "$filter"
{
  cat <<'TEXT'
# The autoplay, room by room

`tests/autoplay/` plays the whole game through the headless driver, from the
launch through the splash, the title screen, the loading screen and level
selection, paged until its arrow dims. Every room a page shows is opened,
cleaned, checked and left through its settings panel (its button, then its
leave item); each screen on the way is checked to be the expected one, with no
fade running and input on.

It plays as a child who knows no room (`GenericChild`): it reads
the scene only. It puts a finger on each sprite that shows at full opacity and
nudges it; what follows the finger is held. Held litter goes into the dust bin
("KV_Dustbin.png") when it comes in; a held tool's working end (where the
room's probe "CommonDummy.png" goes) is rubbed zig-zag over each indicator
ring it lights, or, with no rings, over every prop, until the target stops
changing. When no pick changes anything it taps each prop. The room is
finished when neither changes anything any more. A tool cheered for with a
burst and lighting no ring is not picked again: in the sink the done brush
would scrub the washed lather back in. It also plays with each room's own player
(`GardenPlayer`, `BedroomPlayer`, `KitchenPlayer`, `BathroomPlayer`, `ToiletPlayer`,
`SinkPlayer` in `tests/support`, chosen by the room's class through
`RoomPlayer::forRoom`; a room without one is played by looking). The test command plays the whole game with the rooms' own
children, and each page's room once each way: both must leave the room showing
the same (every sprite's picture, and its opacity and tag while it shows).

A room added later needs no edit here: level selection shows it, and the child
who looks plays it.

What `scripts/demo.sh` measured on its last run (the test prints the same
tables): virtual time from the room on screen to clean, and fingers put down
(a tap is one). The demo films the rooms' own children.

By looking at the scene:

TEXT
  cat build/demo/by-looking.md
  printf '\nWith each room'"'"'s own child:\n\n'
  cat build/demo/by-room.md
} >docs/autoplay.md
/usr/bin/python3 tools/demo.py build/demo/autoplay.txt "$@"
