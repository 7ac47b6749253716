#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the editor; a
# build that is up to date starts at once.
# The program starts in the caller's folder, so that file names given
# relative to it name the files the caller means; only the build runs in the
# project folder. MORVEL_PROGRAM names a program already built to start
# instead (the end-to-end checks use their own build).
set -euo pipefail
project="$(cd "$(dirname "$0")" && pwd)"
program="${MORVEL_PROGRAM:-}"
if [ -z "$program" ]; then
  program="$project/build-release/app/morvel"
  # With nothing changed since the last build, the package check, CMake's
  # configure and the build check are left out: they cost a second a start.
  . "$project/scripts/build-current.sh"
  if [ ! -x "$program" ] || ! morvel_build_current "$project" "$project/build-release/.morvel-built"; then
    (
      cd "$project"
      . scripts/ensure-deps.sh
      morvel_ensure_deps
      mkdir -p build-release
      # The stamp is taken before the build: a file changed while it runs
      # is newer and makes the next start build again.
      touch build-release/.morvel-building
      cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVEL_TESTS=OFF >/dev/null
      cmake --build build-release
      mv build-release/.morvel-building build-release/.morvel-built
    )
  fi
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  first="${1:-}"
  case "${first^^}" in
    /CLIP|/OEMTEXT|/ANSITEXT|/UTF8TEXT|/HTML) ;;  # batch conversions (any case) run headless
    *) echo "morvel: no display found; start it under a virtual one: xvfb-run $0 ${*}" >&2; exit 1 ;;
  esac
fi
exec "$program" "$@"
