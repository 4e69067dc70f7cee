#!/usr/bin/env bash
# Makes the Debian package of a build folder, unpacks it into a scratch root and
# plays the installed game there for a second, headless.
#   package_test.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
fail() {
  echo "package test: $*" >&2
  exit 1
}

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" >cpack.log 2>&1) || {
  cat "$scratch/cpack.log" >&2
  fail "cpack failed"
}
deb=$(find "$scratch" -maxdepth 1 -name 'pellinqua_*.deb')
[ -n "$deb" ] || fail "no package in $scratch"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libpng16-16 libpugixml1v5; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
usr=$root/usr
for file in bin/pellinqua share/applications/pellinqua.desktop share/icons/hicolor/48x48/apps/pellinqua.png \
  share/icons/hicolor/512x512/apps/pellinqua.png share/pellinqua/icons/pellinqua-64.png share/doc/pellinqua/copyright; do
  [ -f "$usr/$file" ] || fail "the package lacks /usr/$file"
done
# The whole pack, file for file.
source_pack=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")/assets
(cd "$source_pack" && find . -type f | sort) >"$scratch/source-pack.txt"
(cd "$usr/share/pellinqua" && find . -type f | sort) >"$scratch/installed-pack.txt"
diff -u "$scratch/source-pack.txt" "$scratch/installed-pack.txt" >&2 || fail "the installed pack differs"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$usr/share/applications/pellinqua.desktop" || fail "the desktop entry is not valid"
fi

"$usr/bin/pellinqua" --help >"$scratch/help.txt" || fail "--help failed"
grep -q '^usage: pellinqua' "$scratch/help.txt" || fail "--help printed no usage"

# In the sanitized build, the GL driver leaks a few bytes from a library unloaded
# by exit, which a leak check cannot name to suppress (the window test says the
# same); the host's own code is leak-checked in-process by the other tests.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$usr/bin/pellinqua" --report --exit-after 1 >"$scratch/report.txt" 2>"$scratch/stderr.txt" || {
  cat "$scratch/report.txt" "$scratch/stderr.txt" >&2
  fail "the installed game failed"
}
for line in "assets $usr/share/pellinqua" "icon $usr/share/pellinqua/icons/pellinqua-64.png" "first frame" "quit"; do
  grep -qxF "$line" "$scratch/report.txt" || {
    cat "$scratch/report.txt" >&2
    fail "the installed game did not report \"$line\""
  }
done
if grep -q 'warning' "$scratch/stderr.txt"; then
  cat "$scratch/stderr.txt" >&2
  fail "the installed game warned"
fi
echo "package test: $(basename "$deb") installs and plays from $root"
