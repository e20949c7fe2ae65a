#!/usr/bin/env bash
# Installs what is missing, builds, and starts Ruzaduvo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# The online services for this run, unless a server already answers.
scripts/local-server.sh start
trap 'scripts/local-server.sh stop' EXIT
if [ -x build/app/ruzaduvo ]; then
  build/app/ruzaduvo "$@"
  exit
fi
# Until the window is built, the engine plays computer against computer.
build/cli/ruzaduvo-cli simulate --variant 6 --games 1000 "$@"
