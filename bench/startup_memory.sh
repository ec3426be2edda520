#!/bin/bash
# Starts the real program under Xvfb with the demo catalog multiplied by each factor given and
# prints, per factor, the catalog rows, the seconds from start until the main window shows and
# the peak memory (RSS). Usage: bench/startup_memory.sh BUILD_APP_DIR [FACTOR...]
# Run it inside xvfb-run -a (or any X display); installs sqlite3, xdotool, bc and time when missing.
set -euo pipefail
missing=()
for p in sqlite3 xdotool bc time; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
app=$(realpath "$1")
shift
here=$(dirname "$(realpath "$0")")
factors=("$@")
[ ${#factors[@]} -gt 0 ] || factors=(1 100)
for factor in "${factors[@]}"; do
    dir=$(mktemp -d)
    cp "$app/kanvelo" "$app/NormDB.sqlite" "$dir/"
    cp "$app"/banners.txt "$app"/*.gif "$dir/" 2>/dev/null || true
    ln -s "$app/Pictures" "$dir/Pictures"
    ln -s "$app/Txt" "$dir/Txt"
    mkdir "$dir/Спецификации"
    chmod u+w "$dir/NormDB.sqlite"
    sqlite3 "$dir/NormDB.sqlite" ".parameter set :factor $factor" ".read $here/multiply_catalog.sql"
    rows=$(sqlite3 "$dir/NormDB.sqlite" "SELECT count(*) FROM Каталог")
    start=$(date +%s.%N)
    KANVELO_BANNER_HOST= /usr/bin/time -v -o "$dir/time.txt" "$dir/kanvelo" >/dev/null 2>&1 &
    timer=$!
    timeout 60 xdotool search --sync --onlyvisible --name '^Kanvelo$' >/dev/null
    shown=$(date +%s.%N)
    sleep 3 # the banner and the first paints
    kill -TERM "$(pgrep -P "$timer")"
    wait "$timer" || true
    rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$dir/time.txt")
    printf 'factor %s: %s catalog rows, main window after %.2f s, peak RSS %d MB\n' "$factor" "$rows" \
        "$(echo "$shown - $start" | bc)" "$((rss / 1024))"
    rm -rf "$dir"
done
