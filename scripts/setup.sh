#!/usr/bin/env bash
# Installs everything the build and the tests need on Debian 12, as root.
# Safe to run again: it only does work that is still missing.
set -euo pipefail

DEPS_CACHE="${DEPS_CACHE:-/var/cache/lumora-deps}"
PACKAGES=(cmake make g++-mingw-w64-i686 g++-mingw-w64-x86-64 mingw-w64-tools wine wine32 wine64 xvfb
          libz-mingw-w64-dev libstb-dev googletest xdotool fonts-wqy-microhei
          python3 python3-cryptography x11-apps imagemagick ccache locales dpkg-dev)

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

missing_packages() {
    local p
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed' || echo "$p"
    done
}

install_packages() {
    local missing
    missing=$(missing_packages)
    dpkg --print-foreign-architectures | grep -qx i386 || { as_root dpkg --add-architecture i386; missing="$missing i386"; }
    [ -z "$missing" ] && return 0
    echo "setup: installing packages:" $missing
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq "${PACKAGES[@]}" >/dev/null
}

# The machine's own Debian archive, as its apt sources name it (the entry of its
# release, not -updates or -security). Source packages come from the same place,
# so no package-mirror address is written here.
debian_archive() {
    local release
    release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    apt-get indextargets --format '$(TARGET_OF) $(RELEASE) $(REPO_URI)' 2>/dev/null |
        awk -v r="$release" '$1 == "deb" && $2 == r { print $3; exit }'
}

# apt-get with a private configuration for one suite of that archive: its own
# sources list, lists and download cache under $DEPS_CACHE (removed after the
# fetch), and no installed packages. The machine's sources stay as they are and
# nothing is installed.
# Usage: private_apt <suite> <apt-get arguments...>
private_apt() {
    local suite=$1; shift
    local dir="$DEPS_CACHE/apt/$suite"
    apt-get -o Dir::Etc::SourceList="$dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent \
        -o Dir::State::Lists="$dir/lists" -o Dir::Cache="$dir/cache" -o Dir::State::status=/dev/null \
        -o APT::Sandbox::User=root -qq "$@"
}

private_apt_update() {  # private_apt_update <suite>
    local suite=$1 dir="$DEPS_CACHE/apt/$1" archive keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    archive=$(debian_archive)
    if [ -z "$archive" ]; then
        echo "setup: no Debian archive for this release in the apt sources" >&2
        return 1
    fi
    mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial"
    printf 'deb [signed-by=%s] %s %s main\ndeb-src [signed-by=%s] %s %s main\n' \
        "$keyring" "$archive" "$suite" "$keyring" "$archive" "$suite" >"$dir/sources.list"
    private_apt "$suite" update
}

# minizip has no Windows package: take its sources from Debian's zlib source package.
fetch_minizip() {
    local dir="$DEPS_CACHE/zlib-src"
    [ -f "$dir/contrib/minizip/unzip.c" ] && return 0
    echo "setup: fetching the zlib source package for minizip"
    private_apt_update bookworm
    local work; work=$(mktemp -d)
    (cd "$work" && private_apt bookworm source --download-only zlib=1:1.2.13.dfsg-1 >/dev/null)
    mkdir -p "$dir"
    tar -xf "$work"/zlib_*.orig.tar.* -C "$dir" --strip-components=1
    rm -rf "$work" "$DEPS_CACHE/apt/bookworm"
    [ -f "$dir/contrib/minizip/unzip.c" ]
}

# The speech engine links espeak-ng, compiled for Windows by the build from
# Debian's source package, and reads the voice data of exactly the same version
# (the library with older data starts without error and speaks garbage). The
# release's own version cannot be had as source, so both come from trixie.
ESPEAK_VERSION=1.52.0+dfsg-5
fetch_espeak() {
    local src="$DEPS_CACHE/espeak-ng-src" data="$DEPS_CACHE/espeak-ng-data"
    local stamp="$DEPS_CACHE/espeak-ng.version"
    if [ -f "$src/src/libespeak-ng/speech.c" ] && [ -f "$data/phondata" ] &&
       [ "$(cat "$stamp" 2>/dev/null)" = "$ESPEAK_VERSION" ]; then
        return 0
    fi
    echo "setup: fetching espeak-ng $ESPEAK_VERSION (source package and voice data)"
    private_apt_update trixie
    local work; work=$(mktemp -d)
    (cd "$work" && private_apt trixie source --download-only "espeak-ng=$ESPEAK_VERSION" >/dev/null &&
        private_apt trixie download "espeak-ng-data=$ESPEAK_VERSION" >/dev/null)
    # apt checked both files against the archive's signed index; dpkg-source
    # checks the source files against the .dsc.
    rm -rf "$src" "$data"
    dpkg-source -x "$work"/espeak-ng_*.dsc "$work/src" >/dev/null 2>"$work/unpack.log" ||
        { cat "$work/unpack.log" >&2; return 1; }
    mv "$work/src" "$src"
    dpkg-deb -x "$work"/espeak-ng-data_*.deb "$work/deb"
    local phondata; phondata=$(find "$work/deb" -name phondata -print -quit)
    [ -n "$phondata" ] || { echo "setup: espeak-ng-data holds no phondata" >&2; return 1; }
    mv "$(dirname "$phondata")" "$data"
    rm -rf "$work" "$DEPS_CACHE/apt/trixie"
    echo "$ESPEAK_VERSION" >"$stamp"
    [ -f "$src/src/libespeak-ng/speech.c" ] && [ -f "$data/phondata" ]
}

# Wine takes its ANSI code page (936) from the zh_CN locale; glibc needs it generated.
make_locale() {
    locale -a 2>/dev/null | grep -qi '^zh_CN.utf8$' && return 0
    echo "setup: generating the zh_CN.UTF-8 locale"
    as_root sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen >/dev/null
}

install_packages
make_locale
fetch_minizip
fetch_espeak
echo "setup: ready (minizip and espeak-ng sources, voice data in $DEPS_CACHE)"
