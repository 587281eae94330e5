#!/usr/bin/env bash
# Installs what is missing, builds Qora3dPlot and the tools this script uses
# (not the tests: tools/run-tests.sh builds those) and starts Qora3dPlot on
# the bundled sample frame, with a settings folder of its own under
# build/sample so the user's own settings are not touched. The build runs
# CMAKE_BUILD_PARALLEL_LEVEL jobs when that is set, else one per processor.
#
# The sample is a four-storey steel frame (3 x 2 bays, 4 load cases and 3
# combinations) that qora-gen writes as a static-analysis drawing file,
# numbered as engineers number real frames: nodes by floor and grid line
# from 101 with gaps (101-104, 111-114, ..., 201, ...), members by storey. It is
# written afresh on every run (the same bytes each time); the settings file
# is written only when it does not exist yet, so changes made in the program
# are kept between runs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
targets=(Qora3dPlot qora-gen qora-send)
if [[ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]]; then
  cmake --build "$here/build" --target "${targets[@]}"
else
  cmake --build "$here/build" -j "$(nproc)" --target "${targets[@]}"
fi

sample="$here/build/sample"
data="$sample/data"
mkdir -p "$sample/config" "$sample/app" "$data"
"$here/build/tools/gen/qora-gen" plt "$data/SAMPLE.PLT" \
  --bays-x 3 --bays-y 2 --storeys 4 --cases 7 --combinations 3 --modes 3 --numbering gaps

export XDG_CONFIG_HOME="$sample/config"
export QORA_APP_FOLDER="$sample/app"
settings="$XDG_CONFIG_HOME/QoraWinVer5.0.ini"
if [[ ! -e "$settings" ]]; then
  # Data-file keys hold the folder, one backslash and the base name.
  value="$data\\SAMPLE"
  tmp="$settings.tmp$$"
  printf '[Calcurate Condition]\nDrawingType=3DResult\n\n[Data File]\n3DDataFileName=%s\n' \
    "$value" > "$tmp"
  mv "$tmp" "$settings"
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  # No screen (a headless machine): a virtual X server takes the window, and
  # `build/tools/qora-send/qora-send Close` ends the program.
  if ! command -v xvfb-run >/dev/null || ! command -v xauth >/dev/null; then
    bash "$here/tools/install-deps.sh" xvfb xauth
  fi
  echo "No display: Qora3dPlot runs under xvfb-run." >&2
  exec xvfb-run -a "$here/build/apps/Qora3dPlot"
fi
exec "$here/build/apps/Qora3dPlot"
