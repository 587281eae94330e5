#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12 (as root).
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
      libgtest-dev libgmock-dev libbenchmark-dev fonts-ipafont-gothic fonts-ipafont-mincho
      qt6-translations-l10n python3 python3-ezdxf poppler-utils clang-14 libclang-rt-14-dev
      xvfb xauth openbox x11-utils locales libc-l10n)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The locales the tests run the program's C library in: Japanese system
# messages, and a decimal comma that numbers must not pick up.
for l in ja_JP de_DE; do
  locale -a | grep -qix "$l.utf-\?8" || localedef -i "$l" -c -f UTF-8 "$l.UTF-8"
done
