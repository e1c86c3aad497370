#!/usr/bin/env bash
# The folders of src/ stand in floors: each may include its own headers and those of the folders
# it builds on, never one above it. The per-folder libraries refuse most upward calls at link
# time; this catches the rest (an upward include of a header alone, or a template).
set -euo pipefail
src="$(cd "$(dirname "$0")/../src" && pwd)"

declare -A uses=(
  [io]=""
  [text]=""
  [store]="io text"
  [search]="io text store"
  [tasks]="io text store"
  [edit]="io text"
  [transfer]="io text store"
  [app]="io text store tasks"
  [workspace]="io text store search tasks edit transfer app"
  [ui]="io text store search tasks edit transfer app workspace"
)

status=0
for folder in "${!uses[@]}"; do
  [ -d "$src/$folder" ] || continue
  allowed=" $folder ${uses[$folder]} "
  while IFS=: read -r file line include; do
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$include")
    if [[ "$allowed" != *" $target "* ]]; then
      echo "${file#"$src"/}:$line includes $target/, above $folder/"
      status=1
    fi
  done < <(grep -rnE '^#include "[a-z_]+/' "$src/$folder" || true)
done
[ "$status" = 0 ] && echo "every include runs downwards"
exit "$status"
