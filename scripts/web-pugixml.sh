#!/usr/bin/env bash
# Builds pugixml for the browser into a private prefix (the first argument).
# Debian's libpugixml-dev ships no source, so the source comes from Debian's own
# source package of the same version, fetched with apt through a private list of
# the archive's source index (nothing in /etc/apt changes), checked by apt
# against the archive's signed index, and built with Emscripten.
set -euo pipefail
prefix=$(realpath -m "$1")
if [ -f "$prefix/lib/cmake/pugixml/pugixml-config.cmake" ]; then
  exit 0
fi
work=$(realpath -m "$prefix/../pugixml-work")
rm -rf "$work"
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/source"

# The same archive and suite the machine installs from.
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
  >"$work/sources.list"
apt_private=(-o "Dir::Etc::SourceList=$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o APT::Sandbox::User="$(id -un)")
version=$(dpkg-query -W -f='${source:Version}' libpugixml-dev)
echo "web-pugixml: fetching Debian's source of pugixml $version"
apt-get "${apt_private[@]}" update -qq
(cd "$work/source" && apt-get "${apt_private[@]}" source -qq "pugixml=$version" >/dev/null)
source_dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'pugixml-*' | head -n 1)

echo "web-pugixml: building it for the browser into $prefix"
emcmake cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF >/dev/null
cmake --build "$work/build"
cmake --install "$work/build" >/dev/null
rm -rf "$work"
