#!/usr/bin/env bash
# The house layout holds: clang-format 14 with the tree's .clang-format changes
# nothing in our C and C++ files. Prints the places it would change. Exits 77 (skipped) without clang-format 14, as
# another version lays some constructs out otherwise.
#   code_style.sh SOURCE_DIR
set -euo pipefail
top=$(cd "${1:?usage: code_style.sh SOURCE_DIR}" && pwd)
format=$(command -v clang-format-14 || true)
if [ -z "$format" ] && clang-format --version 2>/dev/null | grep -q ' version 14\.'; then
  format=$(command -v clang-format)
fi
if [ -z "$format" ]; then
  echo "clang-format 14 is not installed: the layout was not checked"
  exit 77
fi
cd "$top"
mapfile -t files < <(find common episode1 episode2 episode3 savegame tools tests bench \
  -path tests/fixtures -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print | sort)
# One run over all files: each place it would change is printed as a warning.
if report=$("$format" --style=file --dry-run -Werror "${files[@]}" 2>&1); then
  echo "${#files[@]} files checked: all in the house layout"
  exit 0
fi
printf '%s\n' "$report" | head -60
bad=$(printf '%s\n' "$report" | grep -oE '^[^:]+:[0-9]+:[0-9]+: error' | cut -d: -f1 | sort -u | wc -l)
echo "${#files[@]} files checked, $bad not in the house layout (clang-format -i FILE mends one)"
exit 1
