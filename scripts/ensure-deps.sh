#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# but only those that are missing. Sourced by run.sh and test.sh.
morvel_ensure_deps() {
  local pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
              libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core "$@")
  local missing=()
  for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# What the end-to-end checks need besides: a virtual X server, typed keys
# through XTEST, xclip to read and take the clipboard as another program,
# and xwd for a screenshot when a check fails; LibreOffice
# reads the RTF the program writes, as another program would, and wrote the
# Word .DOC test files (tests/document/data); catdoc is the reference the
# Word .DOC import is compared with; Debian's German and American word lists
# and German-English dictionary are the real lists the spell check and the
# translation hint are tried on (converted at test time, never committed).
morvel_ensure_test_deps() {
  morvel_ensure_deps xvfb xauth xdotool xclip x11-apps libreoffice-writer-nogui catdoc chromium \
                     wngerman wamerican trans-de-en "$@"
}
