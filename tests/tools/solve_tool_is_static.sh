#!/usr/bin/env bash
# tessellon-solve is linked statically with jemalloc: no program interpreter
# (so no shared library is loaded at start), and jemalloc answers when asked
# for its statistics.
set -euo pipefail
tool=$1
if readelf -l "$tool" | grep -q INTERP; then
  echo "tessellon-solve asks for a program interpreter: it is linked dynamically" >&2
  exit 1
fi
stats=$(MALLOC_CONF=stats_print:true "$tool" --help 2>&1 >/dev/null)
if ! grep -q "jemalloc statistics" <<<"$stats"; then
  echo "tessellon-solve does not allocate through jemalloc" >&2
  exit 1
fi
echo "tessellon-solve: static, jemalloc"
