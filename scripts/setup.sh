#!/usr/bin/env bash
# Installs everything the build and the tests need on Debian 12, as root.
# Safe to run again: it only does work that is still missing.
set -euo pipefail

DEPS_CACHE="${DEPS_CACHE:-/var/cache/lumora-deps}"
PACKAGES=(cmake make g++-mingw-w64-i686 g++-mingw-w64-x86-64 mingw-w64-tools wine wine32 wine64 xvfb
          libz-mingw-w64-dev libstb-dev googletest xdotool fonts-wqy-microhei
          python3 x11-apps imagemagick ccache locales)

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

# minizip has no Windows package: take its sources from Debian's zlib source package.
fetch_minizip() {
    local dir="$DEPS_CACHE/zlib-src"
    [ -f "$dir/contrib/minizip/unzip.c" ] && return 0
    echo "setup: fetching the zlib source package for minizip"
    local list=/etc/apt/sources.list.d/lumora-zlib-src.sources
    if [ ! -f "$list" ]; then
        as_root tee "$list" >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
        as_root apt-get update -qq
    fi
    local work; work=$(mktemp -d)
    (cd "$work" && apt-get source --download-only -qq zlib=1:1.2.13.dfsg-1 >/dev/null)
    mkdir -p "$dir"
    tar -xf "$work"/zlib_*.orig.tar.* -C "$dir" --strip-components=1
    rm -rf "$work"
    [ -f "$dir/contrib/minizip/unzip.c" ]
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
echo "setup: ready (minizip sources in $DEPS_CACHE/zlib-src)"
