#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it. Extra arguments go to the game,
# for example: tools/play.sh --scene Demo
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh
tools/build.sh
exec build/app/icecream "$@"
