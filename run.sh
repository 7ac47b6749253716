#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the editor.
# The program starts in the caller's folder, so that file names given
# relative to it name the files the caller means; only the build runs in the
# project folder. MORVEL_PROGRAM names a program already built to start
# instead (the end-to-end checks use their own build).
set -euo pipefail
project="$(cd "$(dirname "$0")" && pwd)"
program="${MORVEL_PROGRAM:-}"
if [ -z "$program" ]; then
  (
    cd "$project"
    . scripts/ensure-deps.sh
    morvel_ensure_deps
    cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVEL_TESTS=OFF >/dev/null
    cmake --build build-release
  )
  program="$project/build-release/app/morvel"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  first="${1:-}"
  case "${first^^}" in
    /CLIP|/OEMTEXT|/ANSITEXT|/UTF8TEXT|/HTML) ;;  # batch conversions (any case) run headless
    *) echo "morvel: no display found; start it under a virtual one: xvfb-run $0 ${*}" >&2; exit 1 ;;
  esac
fi
exec "$program" "$@"
