#!/usr/bin/env bash
# Installs what is missing, builds both programs and starts Qora3dPlot on the
# bundled sample frame, with a settings folder of its own under build/sample
# so the user's own settings are not touched.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$here/build" -j "$(nproc)"
sample="$here/build/sample"
mkdir -p "$sample/config"
export XDG_CONFIG_HOME="$sample/config"
exec "$here/build/apps/Qora3dPlot"
