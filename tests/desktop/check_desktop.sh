#!/usr/bin/env bash
# Starts the real program on a real desktop (Xvfb 1280 x 800 with openbox and a 30-px tint2 panel)
# and checks, with the panel at the bottom and at the top and at each screen scale given
# (QT_SCALE_FACTOR):
#   - the splash has the keyboard focus, and a key closes it;
#   - the main window, window-manager frame included, fills the work area;
#   - the exit question asked by the main window's close box belongs to the main window and shows
#     its title whole (look at the screenshot).
# Then, once, with the panel at the bottom at scale 1, a walk with the keys alone, each step
# checked through the accessibility bus (tests/desktop/a11y.py: which child window shows, which
# control has the keys and what it holds) and left as a screenshot keys-*.png: "Новый" and the
# conduit wizard by keys (the keys in its route length, "1,0"); "Каталог" by the menu's keys (Alt,
# Right, Enter) over the wizard and "xyz" typed (the catalog shown in the main window, the active
# window, with "xyz" in its search box, which has the keys); Ctrl+F4 (the catalog hidden) and "abc"
# (the keys back in the wizard's route length: "1,0abc"); F6 (the keys on the status bar's section
# chooser) and Escape (back in the route length), and so again with Ctrl+Tab and Ctrl+Shift+Tab;
# the wizard minimised by its title bar's button, found from where the window's frame and contents
# lie, with its box refused; "Паспорта" by keys over it (the keys in its group box, the wizard still minimised); the main window's close box:
# "Ошибка" shows, and after it the wizard shown again with the keys in its box, twice.
# Then each reference window from the menu's keys, something chosen in it and closed with Ctrl+F4:
# Down and Enter afterwards open no window and hand nothing to the desktop.
# Then a pipe project by the keys alone ("Новый", the kind's option, a section confirmed), saved
# with "Сохранить" under one name four times (the first save, then three overwrites: "Уже существуе!
# Переписать?" OK) and then by the close question (Ctrl+F4, "Вы хотите сохранить проект?" OK, the
# same name, the overwrite OK), every message box answered with Enter 1.5 s after it shows, as a
# person does: each box shows and is the active window, the program lives, the project's rows in
# the database are there and as many after each overwrite, the save dialog goes after each save, and
# the close question's save closes the project. Before the first save, with the name typed, the
# wizard's "Сохранить" is pressed again with the mouse, the button held half a second: the same
# dialog stays, with the same name and the same moment of opening in its comment, and the keys in
# the name.
# Then a maximised wizard restored by the restore button at the right end of the main window's menu
# bar (the mouse, on the pipe wizard's route length and on the channel wizard's step-3 "Подтвердить
# Выбор"): the keys stay on the control they were on, and the next key works there.
# Then the main window's title, as the window manager and the panel read it, through a maximised
# wizard, a maximised "Паспорта" over it closed, the wizard restored, "Паспорта" shown again and
# closed, the main window minimised: "Kanvelo - [the window]" while that window shows maximised,
# "Kanvelo" otherwise.
# Prints the measured geometries, leaves two screenshots of each case in OUTDIR (the main window,
# then the exit question) and of each walk's steps, and exits non-zero when a case fails.
#
# Usage: tests/desktop/check_desktop.sh BUILD_APP_DIR [OUTDIR] [SCALE...]   (default scales: 1 1.5 2)
# WALKS, when set, names the parts to take, of frames, keys, hidden, save, restore and title (for
# example WALKS="restore title"); all of them otherwise.
# Needs: Xvfb, openbox, tint2, xdotool, x11-utils (xprop, xwininfo), wmctrl, imagemagick (import),
# dbus-daemon, dbus-bin (dbus-send), at-spi2-core, python3-pyatspi and procps (pgrep).
# It starts its own X server, on display :$XDISPLAY when that is set, else on a free display number,
# and its own session and accessibility buses.
# At a scale other than 1 the window's place and size are whole numbers of scaled pixels, so each
# edge of its frame may stay up to TOLERANCE (default 2) screen pixels inside the work area's edge;
# at scale 1 the frame must equal the work area. No edge may ever reach past the work area.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
# The titles read back (xprop) are Russian: without a UTF-8 locale (CI's bare environment) they
# come as escapes.
export LC_ALL=C.UTF-8
packages="xvfb openbox tint2 xdotool x11-utils wmctrl imagemagick dbus-daemon dbus-bin at-spi2-core python3-pyatspi procps"
# Debian's own Python, whose pyatspi reads the accessibility bus, whatever python3 comes first.
python=/usr/bin/python3
bus_launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb openbox tint2 xdotool xprop xwininfo wmctrl import dbus-daemon dbus-send pgrep $bus_launcher; do
    command -v $tool >/dev/null || {
        echo "missing $tool: apt-get install $packages"
        exit 2
    }
done
$python -c 'import pyatspi' 2>/dev/null || {
    echo "missing pyatspi for $python: apt-get install $packages"
    exit 2
}
app=$(realpath "$1")
out=${2:-$(mktemp -d)}
shift $(($# >= 2 ? 2 : 1))
scales=("$@")
[ ${#scales[@]} -gt 0 ] || scales=(1 1.5 2)
for part in ${WALKS:-}; do
    case $part in
        frames | keys | hidden | save | restore | title) ;;
        *)
            echo "no part \"$part\" to take: frames, keys, hidden, save, restore or title"
            exit 2
            ;;
    esac
done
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
# A session bus of its own, so nothing reaches the desktop the script was started from, and on it
# the accessibility bus, started before the program, which then shows what it draws there.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --nofork --print-address=4 4>"$work/bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
wait_for 10 test -s "$work/bus" || { echo "no session bus: $(cat "$work/dbus.log")"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
$bus_launcher --launch-immediately >"$work/a11y.log" 2>&1 &
pids+=($!) # it ends the accessibility bus with it
wait_for 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
    { echo "no accessibility bus: $(cat "$work/a11y.log")"; exit 1; }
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
# Takes the walk NAME (the function NAME_walk), unless WALKS names others (say WALKS="save title").
walk() {
    name=$1
    [ -z "${WALKS:-}" ] || [[ " $WALKS " = *" $1 "* ]] || return 0
    "${1}_walk"
}
# The frame and the exit question, with the panel at each edge and at each scale.
frames_walk() {
    local position panel expected scale program win splash area tolerance fit box owner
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
}
walk frames
# What the program shows, read through the accessibility bus (tests/desktop/a11y.py).
a11y() { $python "$here/a11y.py" "$@"; }
# The control with the keys, said in words: ROLE in "WINDOW" holding "TEXT".
keys_where() { a11y focus | sed 's/\t/ in "/; s/\t/" holding "/; s/$/"/'; }
# The control with the keys is ROLE in the child window WINDOW ("status bar" for the status bar),
# holding TEXT when given (a pattern the whole text must match), within a deadline.
keys_on() {
    wait_for 30 a11y focus "$@" ||
        fail "$step: the keys are on $(keys_where), not on $1 in \"$2\"${3+ holding \"$3\"}"
}
# The child window TITLE is shown, minimised or hidden.
window_is() {
    wait_for 30 a11y window "$1" "$2" || fail "$step: \"$1\" is $(a11y window "$1" | cut -d' ' -f1), not $2"
}
# The main window is the one the window manager made active.
main_in_front() {
    wait_for 30 sh -c "[ \"\$(xdotool getactivewindow)\" = $win ]" ||
        fail "$step: the active window is \"$(xdotool getactivewindow getwindowname 2>/dev/null)\", not the main window"
}
# The panel at the bottom, then the program, with the environment given (VAR=VALUE...), past its
# splash to its main window, made the active one. Sets panel, program and win (the main window);
# fails and returns 1 when no main window shows.
start_program() {
    sed "s/^panel_position = .*/panel_position = bottom center horizontal/;
         s/^panel_size = .*/panel_size = 100% 30/; s/^strut_policy = .*/strut_policy = follow_size/" \
        /etc/xdg/tint2/tint2rc >"$work/tint2rc"
    tint2 -c "$work/tint2rc" >"$work/tint2.log" 2>&1 &
    panel=$!
    pids+=($panel)
    (cd "$work" && exec env "$@" KANVELO_BANNER_HOST= ./kanvelo >"$work/$name.log" 2>&1) &
    program=$!
    pids+=($program)
    wait_for 10 splash_active && xdotool key space
    if ! wait_for 30 main_window; then
        fail "no main window"
        kill $program $panel
        return 1
    fi
    win=$(main_window)
    xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
}
stop_program() {
    kill $program $panel 2>/dev/null
    wait $program $panel 2>/dev/null || true
}
keys() {
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.4
    done
}
# The program still runs; once it has ended, its exit status is told, once.
alive() { [ -d /proc/$program ] && ! grep -q '^[^)]*) Z' /proc/$program/stat 2>/dev/null; }
ended() {
    local rc=0
    wait $program 2>/dev/null || rc=$?
    fail "$step: the program ended (exit status $rc)"
}
# Like wait_for, but gives up at once when the program has ended (status 2).
wait_alive() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        alive || return 2
        [ $SECONDS -lt $end ] || return 1
        sleep 0.1
    done
}
# The keys on ROLE in WINDOW holding TEXT (see keys_on), or the walk ends.
on() {
    local rc=0
    wait_alive 30 a11y focus "$@" || rc=$?
    [ $rc = 0 ] && return 0
    if [ $rc = 2 ]; then ended; else
        fail "$step: the keys are on $(keys_where), not on $1 in \"$2\"${3+ holding \"$3\"}"
    fi
    return 1
}
# A key, then the keys where it takes them.
press() {
    local key=$1
    shift
    xdotool key "$key"
    on "$@"
}
focus_left() { [ "$(a11y focus)" != "$1" ]; }
# Tab until the keys are on the control given, each press waited for.
tab_to() {
    local i before
    for i in $(seq 20); do
        a11y focus "$@" && return 0
        before=$(a11y focus)
        xdotool key Tab
        wait_alive 30 focus_left "$before" || break
    done
    on "$@"
}
box_gone() { ! a11y box "$1"; }
# A person answers a message box 1.5 s after it shows.
pace=1.5
active_is() { xprop -id "$(active)" WM_NAME | grep -qF "\"$1\""; }
# The message box saying TEXT shows and is the active window; at a person's pace (a screenshot
# taken meanwhile) Enter, its default button (OK), answers it, and the box goes.
answer() {
    local text=$1 shot=$2 rc=0 title timer
    wait_alive 30 a11y box "$text" || rc=$?
    if [ $rc = 2 ]; then ended; elif [ $rc != 0 ]; then fail "$step: no box \"$text\" (shown: \"$(a11y box)\")"; fi
    [ $rc = 0 ] || return 1
    title=$(a11y box | cut -f1)
    wait_alive 30 active_is "$title" || rc=$?
    if [ $rc = 2 ]; then ended; elif [ $rc != 0 ]; then fail "$step: the box \"$text\" is not the active window"; fi
    [ $rc = 0 ] || return 1
    sleep $pace &
    timer=$!
    import -window root "$out/$name-$shot.png"
    wait $timer
    xdotool key Return
    wait_alive 30 box_gone "$text" || rc=$?
    if [ $rc = 2 ]; then ended; elif [ $rc != 0 ]; then fail "$step: the box \"$text\" stays after Enter"; fi
    [ $rc = 0 ]
}
# The child window TITLE is in STATE (see window_is), or the walk ends.
state_is() {
    local rc=0
    wait_alive 30 a11y window "$1" "$2" || rc=$?
    if [ $rc = 2 ]; then ended; elif [ $rc != 0 ]; then
        fail "$step: \"$1\" is $(a11y window "$1" | cut -d' ' -f1), not $2"
    fi
    [ $rc = 0 ]
}
# The child window TITLE goes (hidden, or unloaded when STATE is "gone").
gone() { state_is "$1" "${2:-hidden}"; }
# The control ROLE in the child window WINDOW holding TEXT shows (a step's frame, say), or the walk
# ends.
shows() {
    local rc=0
    wait_alive 30 a11y control "$@" || rc=$?
    if [ $rc = 2 ]; then ended; elif [ $rc != 0 ]; then fail "$step: no $1 \"$3\" shows in \"$2\""; fi
    [ $rc = 0 ]
}
# "Проект", "Новый", the kind KIND chosen with the arrows (up from the conduit, chosen first),
# "Выбрать": the kind's wizard shows with the keys on ROLE in it, holding TEXT when given.
new_project() {
    local kind=$1 role=$2 kinds=(Кабель-каналы Лоток "Пластиковые трубы" Металлорукав) i
    press alt "menu item" Kanvelo Проект || return 1
    press Return "menu item" Kanvelo Новый || return 1
    press Return "check box" "Выбор проекта" Металлорукав || return 1
    for ((i = 2; i >= 0; i--)); do
        [ "${kinds[i + 1]}" != "$kind" ] || break
        press Up "check box" "Выбор проекта" "${kinds[i]}" || return 1
    done
    press Tab "push button" "Выбор проекта" Выбрать || return 1
    press Return "$role" "$kind" "${@:3}"
}
# A click on the N-th button from the right of the child window TITLE's title bar (3: minimise,
# 2: maximise), after which the window is in STATE. Qt's Fusion style, which Qt takes on a plain X
# desktop, lays them out from the title bar's height H (the top of the window's contents less the
# top of its frame): squares of H - 6 pixels, 3 below the frame's top, the n-th from the right
# starting n * (H - 4) + 3 pixels left of the frame's right edge. Where the frame and its contents
# lie is read off the screen.
title_bar_click() {
    local title=$1 n=$2 want=$3 state x y w top bar bx by
    read -r state x y w _ top < <(a11y window "$title")
    if [ "$state" != shown ]; then
        fail "$step: \"$title\" is $state"
        return 1
    fi
    bar=$((top - y))
    bx=$((x + w - 1 - 3 - n * (bar - 4) + (bar - 6) / 2)) by=$((y + 3 + (bar - 6) / 2))
    xdotool mousemove --sync $bx $by click 1
    wait_alive 30 a11y window "$title" "$want" ||
        { fail "$step: a click at $bx,$by on the title bar ($x,$y ${w}x$bar) left \"$title\" $(a11y window "$title" | cut -d' ' -f1)"; return 1; }
}
# A click on the restore button Qt puts at the right end of the main window's menu bar for the
# maximised child window TITLE, after which the window shows at its normal size. The style draws the
# three buttons there (minimise, restore, close) as squares of the bar's height H side by side, one
# pixel apart, up to the bar's right edge: the middle one's centre is 3 (H + 1) / 2 pixels left of
# that edge, halfway down the bar.
menu_bar_restore() {
    local title=$1 x y w h bx by
    read -r x y w h < <(a11y menubar)
    bx=$((x + w - 1 - 3 * (h + 1) / 2)) by=$((y + h / 2))
    xdotool mousemove --sync $bx $by click 1
    wait_alive 30 a11y window "$title" shown ||
        { fail "$step: a click at $bx,$by on the menu bar ($x,$y ${w}x$h) left \"$title\" $(a11y window "$title" | cut -d' ' -f1)"; return 1; }
}
# The keys alone, on the desktop: where the window manager's activation meets the menu bar's.
keys_walk() {
    local program panel win step
    start_program QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 || return 0
    wait_for 30 a11y focus || fail "the program is not on the accessibility bus"
    shot() {
        sleep 0.6
        import -window root "$out/keys-$1.png"
    }
    local wizard=Металлорукав route='1,0'
    # "Проект", "Новый"; the conduit is the kind chosen first: Tab to "Выбрать", Enter.
    step=wizard
    keys alt Return Return
    window_is "Выбор проекта" shown
    keys Tab Return
    window_is $wizard shown
    keys_on text $wizard "$route"
    shot 1-wizard
    step=catalog
    keys alt Right Return
    window_is Каталог shown
    xdotool type --delay 100 xyz
    main_in_front
    keys_on text Каталог xyz
    shot 2-catalog-over-wizard
    step=ctrl+F4
    keys ctrl+F4
    window_is Каталог hidden
    xdotool type --delay 100 abc
    route="${route}abc"
    keys_on text $wizard "$route"
    shot 3-back-in-the-wizard
    step=F6
    keys F6
    keys_on "combo box" "status bar"
    shot 4-chooser
    step=Escape
    keys Escape
    keys_on text $wizard "$route"
    # Ctrl+Tab and Ctrl+Shift+Tab out of the chooser give the keys back as well, to the same box.
    for way in ctrl+Tab ctrl+shift+Tab; do
        step="F6, $way"
        keys F6
        keys_on "combo box" "status bar"
        keys $way
        keys_on text $wizard "$route"
    done
    # The wizard's minimise button, the first of the three at the right of its title bar.
    step=minimise
    title_bar_click $wizard 3 minimised || true
    step=passports
    keys alt Right Right Right Right Return
    window_is Паспорта shown
    main_in_front
    keys_on "combo box" Паспорта
    window_is $wizard minimised
    shot 5-minimised-under-passports
    for round in 1 2; do
        step="close $round"
        wmctrl -i -c "$win"
        if wait_for 30 sh -c "xprop -id \$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //') WM_NAME | grep -q 'Ошибка'"; then
            shot "6-refused-$round"
            xdotool key Return
            window_is $wizard shown
            keys_on text $wizard "$route"
            shot "7-the-box-shown-$round"
        else
            fail "closing with a refused box in a minimised wizard: no message (round $round)"
        fi
        mapped "$win" || fail "the program ended with a refused box"
    done
    kill $program $panel
    wait $program $panel 2>/dev/null || true
}
walk keys

# Each reference window from the menu's keys, something chosen in it, closed with Ctrl+F4: the keys
# that follow reach no hidden control (no message box, nothing handed to the desktop), and the
# window shown again holds what it held (screenshots hidden-*.png, look at them).
hidden_walk() {
    local program panel win
    start_program QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 || return 0
    wait_for 30 a11y focus || fail "the program is not on the accessibility bus"
    # The window's title, the menu title's place from the left, and the keys that choose something
    # in the window.
    local -a windows=("passports Паспорта 4 Down Tab" "certificates Сертификаты 5 Down Tab Down Tab"
        "catalog Каталог 1 Tab" "calculator Сечения 6 Down Tab")
    local w shot title rights step
    for w in "${windows[@]}"; do
        read -r -a w <<<"$w"
        shot=${w[0]} title=${w[1]} step=${w[0]}
        rights=$(printf 'Right %.0s' $(seq "${w[2]}"))
        # shellcheck disable=SC2086
        keys alt $rights Return
        window_is "$title" shown
        keys "${w[@]:3}" ctrl+F4
        window_is "$title" hidden
        keys Down Return Down Return
        # The program has read the keys once it answers on the accessibility bus.
        a11y focus >/dev/null || true
        [ "$(wmctrl -l | grep -cv -e tint2 -e ' Kanvelo$')" = 0 ] || fail "$title: a window shows after its close"
        pgrep -P $program >/dev/null && fail "$title: something was handed to the desktop after its close"
        # shellcheck disable=SC2086
        keys alt $rights Return
        window_is "$title" shown
        import -window root "$out/hidden-$shot.png"
        keys ctrl+F4
        window_is "$title" hidden
    done
    kill $program $panel
    wait $program $panel 2>/dev/null || true
}
walk hidden


# Saving a pipe project under one name, over and over, then by the close question, with the keys
# alone and every message box answered at a person's pace: each box shows, is the active window
# and is answered 1.5 s after it shows; the program lives through every answer; the project is in
# the database whole after each save (screenshots save-*.png).
save_walk() {
    local program panel win step wizard=Пластиковые\ трубы dialog=Сохранение\ Проекта project=Base
    start_program QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 || return 0
    # The rows the project holds in the database: its steps and its specification.
    saved() {
        $python - "$work/NormDB.sqlite" "$project" <<'PY'
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True, timeout=30)
print(*(db.execute(f"SELECT count(*) FROM {t} WHERE ИмяПроекта = ?", (sys.argv[2],)).fetchone()[0]
        for t in ("ПроектТруба", "ПроектСпецификацияТруба")))
PY
    }
    step="new pipe project"
    new_project "$wizard" "combo box" || return 0
    # Step 1: the first execution, its first pipe type, the first pipe of the list, confirmed;
    # step 2 confirmed as it stands: the section goes to the specification.
    step="a confirmed section"
    press Down "combo box" "$wizard" '.+' || return 0
    press Tab "combo box" "$wizard" || return 0
    xdotool key Down
    tab_to tree "$wizard" || return 0
    xdotool key Down
    press shift+Tab "push button" "$wizard" "Подтвердить Выбор" || return 0
    press Return tree "$wizard" || return 0
    tab_to "push button" "$wizard" "Подтвердить Выбор" || return 0
    press Return tree "$wizard" || return 0
    tab_to "push button" "$wizard" Сохранить || return 0
    # The wizard's "Сохранить" pressed again while the dialog is open, as a person presses it: the
    # button down, held half a second, up. The same dialog comes to the front with what it holds:
    # the name typed, and the moment it was opened in its comment, which a new dialog would show
    # otherwise once the clock has moved on.
    clock_past() { [ "$(date +%-H:%M:%S)" != "$1" ]; }
    held_save() {
        local before after x y w h bx by dx dy dw dh step="$step, \"Сохранить\" pressed again, held"
        before=$(a11y texts "$dialog")
        wait_alive 5 clock_past "${before##*\\t}" || true
        if ! read -r x y w h < <(a11y control "push button" "$wizard" Сохранить); then
            fail "$step: no \"Сохранить\" shows"
            return 1
        fi
        bx=$((x + w / 2)) by=$((y + h / 2))
        read -r _ dx dy dw dh _ < <(a11y window "$dialog")
        if ((bx >= dx && bx < dx + dw && by >= dy && by < dy + dh)); then
            fail "$step: the dialog covers \"Сохранить\" at $bx,$by"
            return 1
        fi
        xdotool mousemove --sync $bx $by mousedown 1 sleep 0.5 mouseup 1
        # Done when the keys are back in the name (or after a deadline, which fails the step).
        local rc=0
        wait_alive 30 a11y focus text "$dialog" $project || rc=$?
        [ $rc != 2 ] || { ended; return 1; }
        import -window root "$out/save-1-held.png"
        after=$(a11y texts "$dialog")
        [ "$after" = "$before" ] ||
            fail "$step: the dialog holds \"${after//$'\n'/\", \"}\", not \"${before//$'\n'/\", \"}\""
        [ $rc = 0 ] || fail "$step: the keys are on $(keys_where), not on text in \"$dialog\" holding \"$project\""
        [ $rc = 0 ] && [ "$after" = "$before" ]
    }
    local first="" rows round
    for round in 1 2 3 4; do
        step="save $round"
        press Return text "$dialog" '' || return 0
        xdotool type --delay 100 $project
        on text "$dialog" $project || return 0
        if [ $round = 1 ]; then held_save || return 0; fi
        xdotool key Return
        if [ $round -gt 1 ]; then answer "Уже существуе! Переписать\?" "$round-overwrite" || return 0; fi
        wait_alive 30 a11y box "Проект успешно сохранен!" || true
        rows=$(saved)
        [ -n "$first" ] || first=$rows
        [[ "$rows" != 0* && "$rows" != *" 0" && "$rows" = "$first" ]] ||
            fail "$step: \"$project\" holds $rows rows (steps, specification) in the database, not $first"
        answer "Проект успешно сохранен!" "$round-saved" || return 0
        gone "$dialog" || return 0
        on "push button" "$wizard" Сохранить || return 0
    done
    # The close question's save over the same name: the project is saved and closed.
    step="close question"
    xdotool key ctrl+F4
    answer "Вы хотите сохранить проект\?" 5-close-question || return 0
    on text "$dialog" '' || return 0
    xdotool type --delay 100 $project
    on text "$dialog" $project || return 0
    xdotool key Return
    answer "Уже существуе! Переписать\?" 5-overwrite || return 0
    wait_alive 30 a11y box "Проект успешно сохранен!" || true
    rows=$(saved)
    [ "$rows" = "$first" ] || fail "$step: \"$project\" holds $rows rows (steps, specification) in the database, not $first"
    answer "Проект успешно сохранен!" 5-saved || return 0
    gone "$wizard" gone || return 0
    gone "$dialog" || return 0
    import -window root "$out/save-6-closed.png"
    alive || ended
    kill $program $panel
    wait $program $panel 2>/dev/null || true
}
walk save

# A maximised wizard restored by the restore button the main window's menu bar holds for it: the
# keys stay on the control they were on, through the maximise and through the restore, and the
# next key reaches it there: in the pipe wizard's route length a digit is typed in; on the channel
# wizard's step-3 "Подтвердить Выбор" (next to "Вернуться на шаг назад") Enter confirms the step,
# and the section shows in the specification, with its "Сохранить".
# Each kind in a program of its own (screenshots restore-*.png).
restore_walk() {
    local program panel win step kind wizard role text
    for kind in pipe channel; do
        start_program QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 || return 0
        step="$kind: new project"
        if [ $kind = pipe ]; then
            # The first execution chosen, then Tab to the route length.
            wizard="Пластиковые трубы" role=text text='1,0'
            new_project "$wizard" "combo box" && press Down "combo box" "$wizard" '.+' &&
                tab_to "$role" "$wizard" "$text"
        else
            # Step 1: the first execution, its first channel type, the first channel of the list,
            # confirmed (it has no connectors to choose: a message says so, and step 3 follows).
            wizard=Кабель-каналы role="push button" text="Подтвердить Выбор"
            new_project "$wizard" "combo box" &&
                press Down "combo box" "$wizard" '.+' &&
                press Tab "combo box" "$wizard" &&
                { xdotool key Down; tab_to tree "$wizard"; } &&
                { xdotool key Down; press shift+Tab "push button" "$wizard" "Подтвердить Выбор"; } &&
                { xdotool key Return; answer "Для выбронного кабель-канала соединтели не доступны." connectors; } &&
                on tree "$wizard" && shows panel "$wizard" "Выбор Аксессуаров \(Шаг 3\)" &&
                tab_to "$role" "$wizard" "$text"
        fi || { stop_program; continue; }
        step="$kind: maximised"
        title_bar_click "$wizard" 2 maximised && on "$role" "$wizard" "$text" &&
            import -window root "$out/restore-$kind-1-maximised.png" &&
            step="$kind: restored" &&
            menu_bar_restore "$wizard" && on "$role" "$wizard" "$text" &&
            import -window root "$out/restore-$kind-2-restored.png" &&
            if [ $kind = pipe ]; then
                xdotool type 5
                on "$role" "$wizard" "(${text})?5"
            else
                xdotool key Return
                wait_alive 30 a11y control "push button" "$wizard" Сохранить ||
                    fail "$step: Enter on \"$text\" did not put the section in the specification: the keys are on $(keys_where)"
            fi
        import -window root "$out/restore-$kind-3-next-key.png"
        stop_program
    done
}
walk restore

# The main window's title, as the window manager and the panel read it, names the child window the
# user sees while that shows maximised, and no window otherwise: a conduit wizard maximised,
# "Паспорта" over it (maximised too) closed with Ctrl+F4, the wizard restored by the menu bar's
# button, "Паспорта" shown again and closed, the main window minimised. Each step's windows are
# checked, then the title; the walk ends with the first step that fails (screenshots title-*.png,
# the panel at their bottom).
title_walk() {
    local program panel win step wizard=Металлорукав s action title i=0 rc
    # The title as the window manager reads it (WM_NAME, _NET_WM_NAME) and as it shows it, in the
    # panel too (_NET_WM_VISIBLE_NAME, which tint2 reads first).
    titles() { xprop -id $win WM_NAME _NET_WM_NAME _NET_WM_VISIBLE_NAME | sed 's/(.*) = / /; s/:.*not found\./ none/'; }
    titled() { [ "$(titles | cut -d' ' -f2- | sort -u)" = "\"$1\"" ]; }
    # Each step: its name, what the user does and the windows it leaves, the title then.
    local steps=(
        "wizard|new_project $wizard text 1,0|Kanvelo"
        "wizard maximised|title_bar_click $wizard 2 maximised|Kanvelo - [$wizard]"
        "passports|keys alt Right Right Right Right Return; state_is Паспорта maximised|Kanvelo - [Паспорта]"
        "passports closed|xdotool key ctrl+F4; gone Паспорта && state_is $wizard maximised|Kanvelo - [$wizard]"
        "wizard restored|menu_bar_restore $wizard|Kanvelo"
        "passports again|keys alt Right Right Right Right Return; state_is Паспорта shown|Kanvelo"
        "passports closed again|xdotool key ctrl+F4; gone Паспорта && state_is $wizard shown|Kanvelo"
        "main window minimised|xdotool windowminimize --sync \$win|Kanvelo"
    )
    start_program QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 || return 0
    for s in "${steps[@]}"; do
        IFS='|' read -r step action title <<<"$s"
        rc=0
        eval "$action" || rc=1
        wait_alive 10 titled "$title" ||
            { rc=1; fail "$step: the main window is titled $(titles | paste -sd';' | sed 's/;/; /g'), not \"$title\""; }
        import -window root "$out/title-$((++i))-${step// /-}.png"
        [ $rc = 0 ] || break
    done
    stop_program
}
walk title

echo "screenshots in $out"
exit $failed
