#!/usr/bin/env bash
# Installs the Debian packages a target needs, and only those that are missing.
#   scripts/install-deps.sh build|desktop|web|browser|fuzz|lint|locale
# The locale group also generates the locales the tests switch to (a decimal comma: de_DE.UTF-8).
set -euo pipefail

packages_for() {
  case "$1" in
    build)   echo "g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev libcurl4-openssl-dev libssl-dev libicu-dev ca-certificates" ;;
    desktop) echo "libx11-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev libunibreak-dev fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji fonts-dejavu-core xdg-utils xvfb xauth x11-utils libxtst-dev libgl1-mesa-dri xdotool" ;;
    web)     echo "emscripten node-acorn librsvg2-bin pngquant" ;;
    # The page's three engines: Chromium, WebKit (WebKitGTK's MiniBrowser and its WebDriver, in a
    # window on Xvfb) and Firefox. npm fetches their clients; a node that ships its own npm
    # conflicts with Debian's.
    browser) echo "chromium webkit2gtk-driver firefox-esr xvfb fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji"; command -v npm >/dev/null || echo "npm" ;;
    fuzz)    echo "clang libclang-rt-14-dev" ;;
    # The lint reads the fuzz targets' commands as clang would run them, and merges the compile
    # databases with python.
    lint)    echo "clang-format clang-tidy clang python3" ;;
    locale)  echo "locales" ;;
    *) echo "unknown package group: $1" >&2; exit 2 ;;
  esac
}

missing=()
for group in "$@"; do
  for p in $(packages_for "$group"); do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
  done
done
sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # A fresh machine has no package lists yet; refresh them once, then only when an install fails.
  if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
    $sudo apt-get update
    $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
fi

# Locales are compiled from the sources the locales package ships; only the missing ones.
if [[ " $* " == *" locale "* ]] && ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  echo "generating the locale de_DE.UTF-8"
  $sudo localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi
