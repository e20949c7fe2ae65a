#!/usr/bin/env bash
# Installs what is missing, builds, and starts Ruzaduvo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -x build/app/ruzaduvo ]; then
  exec build/app/ruzaduvo "$@"
fi
# Until the window is built, the engine plays computer against computer.
exec build/cli/ruzaduvo-cli simulate --variant 6 --games 1000 "$@"
