#!/usr/bin/env bash
# Starts the program three times on a real X server with a window manager
# that draws frames (Xvfb + openbox, started and ended here), closing it each
# time as a user would, and checks that the stored outer geometry of the main
# window never moves. Offscreen tests cannot see this: there the frame has no
# size. Usage: geometry_survives_restarts.sh PATH/TO/tessellon
set -euo pipefail
app="$1"

for tool in Xvfb openbox xdotool xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing (scripts/setup.sh installs it)"
    exit 77
  fi
done

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
app_pid=""
cleanup() {
  for pid in $app_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  for pid in $app_pid $wm_pid $xvfb_pid; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Waits until the command succeeds, for at most $1 tenths of a second.
wait_for() {
  local tenths="$1"
  shift
  for ((i = 0; i < tenths; ++i)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Xvfb picks a free display number itself and writes it to the pipe, so that
# runs side by side never meet on one server.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
number="$(timeout 20 head -n 1 "$work/display")" || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$number"
wait_for 100 xprop -root || { echo "Xvfb did not answer"; cat "$work/xvfb.log"; exit 1; }
# openbox now and then never announces itself on a busy machine; a fresh
# start is then tried, up to three in all.
wm_announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for attempt in 1 2 3; do
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  if wait_for 150 wm_announced; then break; fi
  echo "openbox did not announce itself (attempt $attempt):"
  cat "$work/openbox.log"
  kill "$wm_pid" 2>/dev/null || true
  wait "$wm_pid" 2>/dev/null || true
  wm_pid=""
done
[[ -n "$wm_pid" ]] || { echo "openbox did not start"; exit 1; }

# Settings of an earlier run: every value present, no intro, a placement away
# from the screen's edges.
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/Orvel"
conf="$XDG_CONFIG_HOME/Orvel/Tessellon.conf"
cat >"$conf" <<'CONF'
[General]
RowCount=8
ColCount=10
DRowCount=3
DColCount=4
CellSize=8
MinOn=0
MaxOn=0
MinNmb=1
MaxNmb=127
PaintingDegree=0
ZeroCell=0
Height=450
Width=600
Left=120
Top=90
ShowIntro=0
CONF

stored_geometry() {
  local values=()
  for key in Height Width Left Top; do
    values+=("$(sed -n "s/^$key=//p" "$conf")")
  done
  echo "${values[*]}"
}

# The outer size of a window as the settings keep it, height and width:
# the client area and the frame extents the window manager set.
frame_size() {
  local width height extents left right top bottom
  eval "$(xdotool getwindowgeometry --shell "$1" | tr 'A-Z' 'a-z' | grep -E '^(width|height)=')"
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')"
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  echo "$((height + top + bottom)) $((width + left + right))"
}

expected="$(stored_geometry)"
echo "stored before: $expected"
for run in 1 2 3; do
  QT_QPA_PLATFORM=xcb "$app" >"$work/app$run.log" 2>&1 &
  app_pid=$!
  window="$(timeout 20 xdotool search --sync --onlyvisible --name '^Тесселлон$' | head -n 1)" \
    || { echo "run $run: the main window did not appear"; cat "$work/app$run.log"; exit 1; }
  # Let the window manager frame it and the program settle its placement
  # (a loaded machine may take a while); the check is on what is stored.
  for ((i = 0; i < 150; ++i)); do
    [ "$(frame_size "$window") $(echo "$expected" | cut -d' ' -f3-)" = "$expected" ] && break
    sleep 0.1
  done
  echo "run $run: frame size on screen $(frame_size "$window")"
  # Alt+F4 makes openbox ask the window to close, as the close box does.
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
  for ((i = 0; i < 100; ++i)); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$app_pid" 2>/dev/null; then
    echo "run $run: the program did not close"
    exit 1
  fi
  wait "$app_pid" || { echo "run $run: the program failed"; cat "$work/app$run.log"; exit 1; }
  app_pid=""
  now="$(stored_geometry)"
  echo "stored after run $run: $now"
  if [ "$now" != "$expected" ]; then
    echo "FAIL: the stored geometry moved from '$expected' to '$now'"
    exit 1
  fi
done
echo "the stored geometry stayed '$expected' over three runs"
