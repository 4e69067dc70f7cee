#!/usr/bin/env bash
# Builds the libraries the browser page links that Emscripten does not bring,
# pugixml, zlib and libpng, into a private prefix (the first argument). Debian's
# -dev packages ship no source, so each source comes from Debian's own source
# package of the version the machine has installed, fetched with apt through a
# private list of the archive's source index (nothing in /etc/apt changes),
# checked by apt against the archive's signed index, and built with Emscripten.
set -euo pipefail
prefix=$(realpath -m "$1")
work=$(realpath -m "$prefix/../web-deps-work")
mkdir -p "$prefix"

apt_private=(-o "Dir::Etc::SourceList=$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o APT::Sandbox::User="$(id -un)")
listed=false

# Prints the folder of Debian's source of the installed package's source package.
fetch_source() {
  local installed=$1 version name
  version=$(dpkg-query -W -f='${source:Version}' "$installed")
  name=$(dpkg-query -W -f='${source:Package}' "$installed")
  if [ "$listed" = false ]; then
    rm -rf "$work"
    mkdir -p "$work/lists/partial" "$work/cache/archives/partial"
    # The same archive and suite the machine installs from.
    local suite
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
      >"$work/sources.list"
    apt-get "${apt_private[@]}" update -qq
    listed=true
  fi
  echo "web-deps: fetching Debian's source of $name $version" >&2
  mkdir -p "$work/source-$name"
  # An installed version the archive has replaced (a newer security update) gives
  # way to the archive's newest source of the same package.
  (cd "$work/source-$name" && { apt-get "${apt_private[@]}" source -qq "$name=$version" >/dev/null 2>&1 ||
    { echo "web-deps: $name $version is no longer in the archive; its newest source instead" >&2 &&
      apt-get "${apt_private[@]}" source -qq "$name" >/dev/null; }; }) || exit 1
  find "$work/source-$name" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

if [ ! -f "$prefix/lib/cmake/pugixml/pugixml-config.cmake" ]; then
  source_dir=$(fetch_source libpugixml-dev)
  [ -d "$source_dir" ] || exit 1
  echo "web-deps: building pugixml for the browser into $prefix"
  emcmake cmake -S "$source_dir" -B "$work/build-pugixml" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF >/dev/null
  cmake --build "$work/build-pugixml"
  cmake --install "$work/build-pugixml" >/dev/null
fi

# The page decodes pictures a slice at a time with libpng's progressive reader.
if [ ! -f "$prefix/lib/libz.a" ]; then
  source_dir=$(fetch_source zlib1g-dev)
  [ -d "$source_dir" ] || exit 1
  echo "web-deps: building zlib for the browser into $prefix"
  (cd "$source_dir" && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
    emmake make -j 4 libz.a >/dev/null && emmake make install >/dev/null)
fi
if [ ! -f "$prefix/lib/libpng16.a" ]; then
  source_dir=$(fetch_source libpng-dev)
  [ -d "$source_dir" ] || exit 1
  echo "web-deps: building libpng for the browser into $prefix"
  emcmake cmake -S "$source_dir" -B "$work/build-libpng" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
    -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=ON >/dev/null
  cmake --build "$work/build-libpng"
  cmake --install "$work/build-libpng" >/dev/null
fi
rm -rf "$work"
