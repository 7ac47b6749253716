#!/usr/bin/env bash
# Whether a build is current: the stamp that run.sh leaves after a successful
# build exists and nothing in the project (build folders and .git aside) is
# newer than it. A file added, removed or renamed changes its folder's time,
# so that counts too. Sourced by run.sh.
morvel_build_current() {
  local project=$1 stamp=$2
  [ -f "$stamp" ] || return 1
  local newer
  newer=$(find "$project" \( -path "$project/build*" -o -path "$project/.git" -o -path "$project/.cache" \) -prune \
               -o -newer "$stamp" -print -quit 2>/dev/null) || return 1
  [ -z "$newer" ]
}
