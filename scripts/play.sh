#!/usr/bin/env bash
# Installs what is missing, builds, and starts Ruzaduvo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# The online services for this run, unless a server already answers.
scripts/local-server.sh start
trap 'scripts/local-server.sh stop' EXIT
build/app/ruzaduvo "$@"
