#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the editor.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/ensure-deps.sh
morvel_ensure_deps
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVEL_TESTS=OFF >/dev/null
cmake --build build-release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  case "${1:-}" in
    /CLIP|/OEMTEXT|/ANSITEXT|/UTF8TEXT|/HTML) ;;  # batch conversions run headless
    *) echo "morvel: no display found; start it under a virtual one: xvfb-run ./run.sh ${*}" >&2; exit 1 ;;
  esac
fi
exec build-release/app/morvel "$@"
