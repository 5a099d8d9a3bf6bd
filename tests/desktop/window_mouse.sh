#!/usr/bin/env bash
# The game in a real window under Xvfb, played with the mouse through xdotool: a screenshot taken
# from the window shows the level selection, level 0 opens, a hand is chosen, the battle starts
# and a card dragged onto the grid leaves its unit there. Where to click comes from a headless
# session of the same steps (window_locate.json); what happened is read loosely from pictures of
# the window, waiting for each screen to show.
# A check run by hand (it waits on the real clock, so the test suite does not run it).
# Usage: window_mouse.sh LANEHOLD_BINARY. Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -euo pipefail
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
for tool in xvfb-run xdotool import compare convert identify; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
W=1280 H=720

# Where each step acted, as window points (the headless screen is larger; y runs down in a window).
mapfile -t points < <("$bin" run "$here/window_locate.json" --data-dir "$work/locate" 2>"$work/locate.err" |
  sed -n 's/.*"dump":"pointer","at":\[\([-0-9.e]*\),\([-0-9.e]*\)\],"screen":\[\([0-9]*\),\([0-9]*\)\].*/\1 \2 \3 \4/p' |
  awk -v W=$W -v H=$H '{ printf "%d %d\n", $1 * W / $3, ($4 - $2) * H / $4 }')
[ ${#points[@]} -eq 7 ] || { echo "the headless session found ${#points[@]} of 7 points"; cat "$work/locate.err"; exit 1; }
read -r levelX levelY <<<"${points[0]}"
read -r startX startY <<<"${points[1]}"
read -r chooseX chooseY <<<"${points[2]}"
read -r battleX battleY <<<"${points[3]}"
read -r cardX cardY <<<"${points[4]}"
read -r cellX cellY <<<"${points[5]}"
read -r otherX otherY <<<"${points[6]}"  # a cell of the same kind, left empty

cat >"$work/drive.sh" <<DRIVE
set -euo pipefail
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
# A real display brings in the X, D-Bus and GL driver libraries, whose own allocations live until
# exit; leaks of the game's code are checked by the headless tests.
export ASAN_OPTIONS="\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}detect_leaks=0"
# A picture from the window after a second of play: the level selection, at the window's size.
"$bin" play --data-dir "$work/shot" --screenshot "$work/after.png" --after 1 2>"$work/shot.err"
if grep -q "no display" "$work/shot.err" || [ "\$(identify -format %wx%h "$work/after.png")" != "${W}x${H}" ]; then
  echo "play --screenshot did not photograph the window" >&2; cat "$work/shot.err" >&2; exit 1
fi
"$bin" play --seed 1 --data-dir "$work/play" 2>"$work/play.err" &
game=\$!
trap 'kill \$game 2>/dev/null || true' EXIT
# A picture of the screen in a new file; prints its name.
shot() { local f; f=\$(mktemp -p "$work" --suffix=.png); import -window root "\$f"; echo "\$f"; }
# Pixels of the 40x40 box around x y that differ between two pictures.
differ() { compare -metric AE -fuzz 8% "\$1[40x40+\$((\$3 - 20))+\$((\$4 - 20))]" "\$2[40x40+\$((\$3 - 20))+\$((\$4 - 20))]" null: 2>&1 | awk '{ printf "%d", \$1 }' || true; }
# Waits (at most about 20 s) until the box around x y looks different from the picture 'before'
# and has stopped changing; prints the last picture.
settle() {
  local before=\$1 x=\$2 y=\$3 what=\$4 prev cur
  prev=\$(shot)
  for _ in \$(seq 60); do
    sleep 0.2
    cur=\$(shot)
    if [ "\$(differ "\$before" "\$cur" \$x \$y)" -gt 400 ] && [ "\$(differ "\$prev" "\$cur" \$x \$y)" -lt 80 ]; then echo "\$cur"; return; fi
    prev=\$cur
  done
  echo "timed out waiting for \$what" >&2; cat "$work/play.err" >&2; exit 1
}
xdotool search --sync --name '^Lanehold\$' >/dev/null
black=\$(shot)
convert -size ${W}x${H} xc:black "\$black"
[ "\$(differ "\$black" "$work/after.png" $levelX $levelY)" -gt 400 ] || { echo "the window's picture shows no level card" >&2; exit 1; }
now=\$(settle "\$black" $levelX $levelY "the level selection")
xdotool mousemove $levelX $levelY click 1
now=\$(settle "\$now" $startX $startY "the level's detail panel")
xdotool mousemove $startX $startY click 1
now=\$(settle "\$now" $chooseX $chooseY "the hand choice")
xdotool mousemove $chooseX $chooseY click 1
now=\$(settle "\$now" $cardX $cardY "the chosen card in the card bar")
xdotool mousemove $battleX $battleY click 1
now=\$(settle "\$now" $battleX $battleY "the battle to start")
before=\$now
xdotool mousemove $cardX $cardY mousedown 1
for i in 1 2 3 4 5 6 7 8; do
  xdotool mousemove \$(($cardX + ($cellX - $cardX) * i / 8)) \$(($cardY + ($cellY - $cardY) * i / 8))
done
now=\$(settle "\$before" $cellX $cellY "the dragged unit over the cell")
xdotool mouseup 1
xdotool mousemove $battleX $battleY
now=\$(settle "\$before" $cardX $cardY "the card to cool down")
cell=\$(differ "\$before" "\$now" $cellX $cellY)
other=\$(differ "\$before" "\$now" $otherX $otherY)
[ "\$cell" -gt 400 ] || { echo "no unit stands on the cell after the drop (\$cell pixels changed)" >&2; exit 1; }
[ "\$other" -lt 200 ] || { echo "the rest of the field changed too (\$other pixels of an empty cell)" >&2; exit 1; }
DRIVE
xvfb-run -a -s "-screen 0 ${W}x${H}x24" bash "$work/drive.sh"
echo "played level 0 in the window with the mouse"
