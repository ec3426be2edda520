#!/usr/bin/env bash
# Starts the real program on a real desktop (Xvfb 1280 x 800 with openbox and a 30-px tint2 panel)
# and checks, with the panel at the bottom and at the top and at each screen scale given
# (QT_SCALE_FACTOR):
#   - the splash has the keyboard focus, and a key closes it;
#   - the main window, window-manager frame included, fills the work area;
#   - the exit question asked by the main window's close box belongs to the main window and shows
#     its title whole (look at the screenshot).
# Then, once, with the panel at the bottom at scale 1, a walk with the keys alone
# (screenshots keys-*.png, look at them): "Новый" and the conduit wizard by keys; "Каталог" by the
# menu's keys (Alt, Right, Enter) over the wizard, "xyz" typed (it must stand in the catalog's
# search box, the catalog in front); Ctrl+F4 and "abc" (back in the wizard's route length); F6 (the
# section chooser shows the focus) and Escape; the wizard minimised with its box refused,
# "Паспорта" by keys over it, the main window's close box: "Ошибка" shows (checked),
# and after it the wizard in front with the red box and the keys in it. Then each reference window
# from the menu's keys, something chosen in it and closed with Ctrl+F4: Down and Enter afterwards
# open no window and hand nothing to the desktop.
# Prints the measured geometries, leaves two screenshots of each case in OUTDIR (the main window,
# then the exit question) and exits non-zero when a case fails.
#
# Usage: tests/desktop/check_desktop.sh BUILD_APP_DIR [OUTDIR] [SCALE...]   (default scales: 1 1.5 2)
# Needs: Xvfb, openbox, tint2, xdotool, x11-utils (xprop, xwininfo), imagemagick (import).
# It starts its own X server, on display :$XDISPLAY when that is set, else on a free display number.
# At a scale other than 1 the window's place and size are whole numbers of scaled pixels, so each
# edge of its frame may stay up to TOLERANCE (default 2) screen pixels inside the work area's edge;
# at scale 1 the frame must equal the work area. No edge may ever reach past the work area.
set -euo pipefail
for tool in Xvfb openbox tint2 xdotool xprop xwininfo wmctrl import; do
    command -v $tool >/dev/null || {
        echo "missing $tool: apt-get install xvfb openbox tint2 xdotool x11-utils wmctrl imagemagick"
        exit 2
    }
done
app=$(realpath "$1")
out=${2:-$(mktemp -d)}
shift $(($# >= 2 ? 2 : 1))
scales=("$@")
[ ${#scales[@]} -gt 0 ] || scales=(1 1.5 2)
mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Waits until a command succeeds, polling, for at most the given number of seconds.
wait_for() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.1
    done
}

# The X server; on a free display it writes the number it took.
if [ -n "${XDISPLAY:-}" ]; then
    Xvfb ":$XDISPLAY" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    export DISPLAY=:$XDISPLAY
    wait_for 10 xprop -root
else
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    wait_for 10 test -s "$work/display"
    export DISPLAY=:$(head -1 "$work/display")
fi
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

workarea() { xprop -root _NET_WORKAREA | sed 's/.*= //' | awk -F', ' '{print $1, $2, $3, $4}'; }
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
# The window manager's outer frame of a client window: its ancestor just below the root.
outer_geometry() {
    local w=$1 parent
    while :; do
        parent=$(xwininfo -tree -id "$w" | grep 'Parent window id')
        case "$parent" in *"(the root window)"*) break ;; esac
        w=$(awk '{print $4}' <<<"$parent")
    done
    geometry "$w"
}
active() { xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //'; }
is_splash() { xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_SPLASH; }
splash_active() { is_splash "$(active)"; }
mapped() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
main_window() { xdotool search --onlyvisible --name '^Kanvelo$' 2>/dev/null | head -1 | grep .; }
rect() { awk '{print $1","$2" "$3"x"$4}'; }

# A copy of the program folder, so the program's lock and downloads stay apart.
cp "$app/kanvelo" "$app/NormDB.sqlite" "$work/"
ln -s "$app/Pictures" "$work/Pictures"
ln -s "$app/Txt" "$work/Txt"
mkdir "$work/Спецификации"
chmod u+w "$work/NormDB.sqlite"

failed=0
fail() {
    echo "$name: $*"
    failed=1
}
for position in bottom top; do
    sed "s/^panel_position = .*/panel_position = $position center horizontal/;
         s/^panel_size = .*/panel_size = 100% 30/; s/^strut_policy = .*/strut_policy = follow_size/" \
        /etc/xdg/tint2/tint2rc >"$work/tint2rc"
    tint2 -c "$work/tint2rc" >"$work/tint2.log" 2>&1 &
    panel=$!
    pids+=($panel)
    if [ $position = bottom ]; then expected="0 0 1280 770"; else expected="0 30 1280 770"; fi
    wait_for 10 sh -c "xprop -root _NET_WORKAREA | grep -q '= ${expected// /, }'" ||
        { echo "the panel did not reserve its strip: work area $(workarea)"; exit 1; }
    for scale in "${scales[@]}"; do
        name="$position-x$scale"
        (cd "$work" && QT_SCALE_FACTOR=$scale KANVELO_BANNER_HOST= exec ./kanvelo >"$work/$name.log" 2>&1) &
        program=$!
        pids+=($program)

        # The splash takes the keyboard focus; a key closes it before the main window shows.
        splash=ok
        if wait_for 10 splash_active; then
            win=$(active)
            xdotool key space
            wait_for 3 sh -c "! xwininfo -id $win 2>/dev/null | grep -q IsViewable" || { splash="stays after a key"; }
            main_window >/dev/null && splash="closed only with the main window"
        else
            splash="never has the focus"
        fi
        [ "$splash" = ok ] || fail "splash $splash"

        if ! wait_for 30 main_window; then
            fail "no main window"
            kill $program
            continue
        fi
        win=$(main_window)
        wait_for 10 sh -c "xprop -id $win _NET_FRAME_EXTENTS | grep -q '='" || true
        area=$(workarea)
        if [ "$scale" = 1 ]; then tolerance=0; else tolerance=${TOLERANCE:-2}; fi
        fits() {
            local ax ay aw ah gx gy gw gh
            read -r ax ay aw ah <<<"$area"
            read -r gx gy gw gh < <(outer_geometry "$win")
            # How far each edge of the frame lies inside the work area's: left, top, right, bottom.
            for d in $((gx - ax)) $((gy - ay)) $((ax + aw - gx - gw)) $((ay + ah - gy - gh)); do
                [ "$d" -ge 0 ] && [ "$d" -le "$tolerance" ] || return 1
            done
        }
        # Done when the frame fills the work area (or after a deadline, which fails the case).
        if wait_for 5 fits; then fit=ok; else
            fit=FAILED
            failed=1
        fi
        sleep 0.5 # the last paint before the screenshot
        import -window root "$out/$name.png"
        printf '%-11s work area %-14s frame %-14s client %-14s extents %-12s fit %s, splash %s\n' "$name" \
            "$(rect <<<"$area")" "$(outer_geometry "$win" | rect)" "$(geometry "$win" | rect)" \
            "$(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/ //g')" "$fit" "$splash"

        # The close box asks whether to leave; the question belongs to the main window.
        xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
        wmctrl -i -c "$win"
        if wait_for 5 sh -c "xprop -id \$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //') WM_NAME |
                grep -q 'Закрытие программы.'"; then
            box=$(active)
            sleep 0.3
            import -window root "$out/$name-exit.png"
            owner=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
            [ "$((owner))" = "$((win))" ] || fail "the exit question belongs to ${owner:-no window}, not the main window"
            xdotool key Escape
        else
            fail "no exit question"
        fi
        kill $program
        wait $program 2>/dev/null || true
        wait_for 10 sh -c "! xdotool search --name '^Kanvelo$'" || true
    done
    kill $panel
    wait $panel 2>/dev/null || true
done
# The keys alone, on the desktop: where the window manager's activation meets the menu bar's.
keys_walk() {
    local program win
    sed "s/^panel_position = .*/panel_position = bottom center horizontal/;
         s/^panel_size = .*/panel_size = 100% 30/; s/^strut_policy = .*/strut_policy = follow_size/" \
        /etc/xdg/tint2/tint2rc >"$work/tint2rc"
    tint2 -c "$work/tint2rc" >"$work/tint2.log" 2>&1 &
    local panel=$!
    pids+=($panel)
    (cd "$work" && KANVELO_BANNER_HOST= exec ./kanvelo >"$work/$name.log" 2>&1) &
    program=$!
    pids+=($program)
    wait_for 10 splash_active && xdotool key space
    if ! wait_for 30 main_window; then
        fail "no main window"
        kill $program $panel
        return
    fi
    win=$(main_window)
    xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
    sleep 1
    keys() {
        for k in "$@"; do
            xdotool key "$k"
            sleep 0.4
        done
    }
    shot() {
        sleep 0.6
        import -window root "$out/keys-$1.png"
    }
    # "Проект", "Новый"; the conduit is the kind chosen first: Tab to "Выбрать", Enter.
    keys alt Return Return
    sleep 1
    keys Tab Return
    sleep 1
    shot 1-wizard
    keys alt Right Return
    sleep 1
    xdotool type --delay 100 xyz
    shot 2-catalog-over-wizard
    keys ctrl+F4
    xdotool type --delay 100 abc
    shot 3-back-in-the-wizard
    keys F6
    shot 4-chooser
    keys Escape
    # The wizard's minimise box: the first of the three buttons at the right of its title bar.
    local sub=(0 0 0 0)
    read -r -a sub < <(geometry "$win")
    xdotool mousemove --sync $((sub[0] + sub[2] - 57)) $((sub[1] + 31)) click 1
    sleep 0.5
    keys alt Right Right Right Right Return
    sleep 1
    shot 5-minimised-under-passports
    for round in 1 2; do
        wmctrl -i -c "$win"
        if wait_for 5 sh -c "xprop -id \$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //') WM_NAME | grep -q 'Ошибка'"; then
            shot "6-refused-$round"
            xdotool key Return
            shot "7-the-box-shown-$round"
        else
            fail "closing with a refused box in a minimised wizard: no message (round $round)"
        fi
        mapped "$win" || fail "the program ended with a refused box"
    done
    kill $program $panel
    wait $program $panel 2>/dev/null || true
}
name=keys
keys_walk

# Each reference window from the menu's keys, something chosen in it, closed with Ctrl+F4: the keys
# that follow reach no hidden control (no message box, nothing handed to the desktop), and the
# window shown again holds what it held (screenshots hidden-*.png, look at them).
hidden_walk() {
    local program panel
    tint2 -c "$work/tint2rc" >"$work/tint2.log" 2>&1 &
    panel=$!
    pids+=($panel)
    (cd "$work" && KANVELO_BANNER_HOST= exec ./kanvelo >"$work/$name.log" 2>&1) &
    program=$!
    pids+=($program)
    wait_for 10 splash_active && xdotool key space
    if ! wait_for 30 main_window; then
        fail "no main window"
        kill $program $panel
        return
    fi
    xdotool windowactivate --sync "$(main_window)" >/dev/null 2>&1 || true
    sleep 1
    keys() {
        for k in "$@"; do
            xdotool key "$k"
            sleep 0.4
        done
    }
    # The menu title's place from the left, and the keys that choose something in the window.
    local -a windows=("passports 4 Down Tab" "certificates 5 Down Tab Down Tab" "catalog 1 Tab"
        "calculator 6 Down Tab")
    local w title rights
    for w in "${windows[@]}"; do
        read -r -a w <<<"$w"
        title=${w[0]}
        rights=$(printf 'Right %.0s' $(seq "${w[1]}"))
        # shellcheck disable=SC2086
        keys alt $rights Return
        sleep 1
        keys "${w[@]:2}" ctrl+F4 Down Return Down Return
        sleep 0.5
        [ "$(wmctrl -l | grep -cv -e tint2 -e ' Kanvelo$')" = 0 ] || fail "$title: a window shows after its close"
        pgrep -P $program >/dev/null && fail "$title: something was handed to the desktop after its close"
        # shellcheck disable=SC2086
        keys alt $rights Return
        sleep 1
        import -window root "$out/hidden-$title.png"
        keys ctrl+F4
    done
    kill $program $panel
    wait $program $panel 2>/dev/null || true
}
name=hidden
hidden_walk

echo "screenshots in $out"
exit $failed
