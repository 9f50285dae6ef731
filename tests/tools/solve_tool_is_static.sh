#!/usr/bin/env bash
# tessellon-solve is linked statically: no program interpreter, so no shared
# library is loaded at its start, and it still runs.
set -euo pipefail
tool=$1
if readelf -l "$tool" | grep -q INTERP; then
  echo "tessellon-solve asks for a program interpreter: it is linked dynamically" >&2
  exit 1
fi
"$tool" --help | grep -q "Usage: tessellon-solve" || { echo "tessellon-solve --help failed" >&2; exit 1; }
echo "tessellon-solve: linked statically"
