#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, or only the
# packages named as arguments. A user who is not root installs through sudo;
# without sudo the missing packages are listed for root to install.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
      libgtest-dev libgmock-dev libbenchmark-dev fonts-ipafont-gothic fonts-ipafont-mincho
      qt6-translations-l10n python3 python3-ezdxf poppler-utils clang-14 libclang-rt-14-dev
      xvfb xauth openbox x11-utils xdotool locales libc-l10n)
if (($#)); then pkgs=("$@"); fi
as_root=()
if [[ $(id -u) -ne 0 ]]; then as_root=(sudo); fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if ((${#as_root[@]})); then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages; as root, install them first with:" >&2
      echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
  fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The locales the tests run the program's C library in: Japanese system
# messages, and a decimal comma that numbers must not pick up.
if ((!$#)); then
  for l in ja_JP de_DE; do
    locale -a | grep -qix "$l.utf-\?8" || "${as_root[@]}" localedef -i "$l" -c -f UTF-8 "$l.UTF-8"
  done
fi
