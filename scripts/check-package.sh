#!/usr/bin/env bash
# Builds the Debian package from build/, installs it, checks the installed
# files the way a desktop and a distribution use them, then removes it again
# and checks that nothing is left. Without root the package is only unpacked
# into a scratch folder and the install/remove steps are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="$(realpath "${BUILD_DIR:-build}")"
bash scripts/ensure-packages.sh dpkg-dev desktop-file-utils appstream shared-mime-info \
  xdg-utils libfile-mimeinfo-perl

fail() { echo "check-package: $*" >&2; exit 1; }
step() { echo "check-package: $*"; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$BUILD_DIR" && cpack -G DEB -B "$work/deb" >/dev/null)
deb="$(ls "$work"/deb/tessellon_*.deb)"
step "built $(basename "$deb")"
dpkg-deb -f "$deb" Depends | grep -q "qt6-qpa-plugins.*libqt6widgets6" || fail "Depends lacks the Qt libraries or platform plugins"

# A 1 x 1 puzzle: counts 1 1 1 1, two colours (white, black), clue 1 of
# colour 1 for the row and the column, the cell undetermined.
printf '\x01\x01\x01\x01\x02\xff\xff\xff\x00\x00\x00\x00\x00\x01\x01\x01\x01\xff' > "$work/dot.tsn"
cp "$work/dot.tsn" "$work/dot-without-suffix"
printf 'plain text, not a puzzle\n' > "$work/notes-without-suffix"

if [ "$(id -u)" -eq 0 ]; then
  root=""
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
  step "installed"
else
  root="$work/root"
  dpkg-deb -x "$deb" "$root"
  step "not root: unpacked into a scratch folder, install and removal not checked"
fi
share="$root/usr/share"

desktop-file-validate "$share/applications/org.orvel.Tessellon.desktop"
appstreamcli validate --no-net "$share/metainfo/org.orvel.Tessellon.metainfo.xml" >/dev/null
for size in 48x48 256x256; do
  [ -s "$share/icons/hicolor/$size/apps/org.orvel.Tessellon.png" ] || fail "no $size icon"
done
[ -s "$share/icons/hicolor/scalable/apps/org.orvel.Tessellon.svg" ] || fail "no scalable icon"
man -l "$share/man/man1/tessellon-solve.1.gz" >/dev/null 2>&1 ||
  man -l "$share/man/man1/tessellon-solve.1" >/dev/null || fail "man page does not format"
step "desktop entry, metainfo, icons and man pages valid"

if [ -z "$root" ]; then
  mime_db="$share/mime"
else
  mime_db="$work/mime"; mkdir -p "$mime_db/packages"
  cp "$share/mime/packages/org.orvel.Tessellon.xml" "$mime_db/packages/"
  export XDG_DATA_DIRS="$work:/usr/share"
fi
update-mime-database "$mime_db"
expect_type() {
  local got; got="$(xdg-mime query filetype "$1")"
  [ "$got" = "$2" ] || fail "$(basename "$1") is '$got', expected '$2'"
}
expect_type "$work/dot.tsn" application/x-tessellon
expect_type "$work/dot-without-suffix" application/x-tessellon
expect_type "$work/notes-without-suffix" text/plain
if [ -d ../shared/corpus/tsn ]; then
  corpus_tsn="$(ls ../shared/corpus/tsn/*.tsn | head -1)"
  expect_type "$corpus_tsn" application/x-tessellon
fi
step "file types recognised"

bin="$root/usr/bin"
"$bin/tessellon-solve" --help >/dev/null
"$bin/tessellon-solve" "$work/dot.tsn" | grep -q '^status: solved' || fail "tessellon-solve did not solve the 1 x 1 puzzle"
step "installed tessellon-solve runs"

# The window program with a file argument, offscreen and with settings of its
# own: it must take the puzzle and close cleanly (the intro plays first).
home="$work/home"; mkdir -p "$home"
HOME="$home" XDG_CONFIG_HOME="$home" QT_QPA_PLATFORM=offscreen \
  timeout 120 "$bin/tessellon" --quit-after-load "$work/dot.tsn" 2>/dev/null ||
  fail "installed tessellon did not open the puzzle and quit cleanly"
step "installed tessellon opens a file and quits"

if [ -z "$root" ]; then
  files="$(dpkg -L tessellon | while read -r f; do [ -f "$f" ] && echo "$f"; done)"
  DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq --purge tessellon >/dev/null
  dpkg-query -W -f='${Status}' tessellon 2>/dev/null | grep -q "install ok installed" &&
    fail "still installed after removal"
  for f in $files; do [ ! -e "$f" ] || fail "$f left after removal"; done
  update-mime-database /usr/share/mime
  step "removed cleanly"
fi
echo "check-package: all checks passed"
