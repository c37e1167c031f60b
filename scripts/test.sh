#!/usr/bin/env bash
# Installs, builds, starts a throwaway PostgreSQL on 127.0.0.1, runs every test, stops the server.
set -euo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)
bash "$kok/scripts/paketler.sh"
bash "$kok/scripts/derle.sh"

pgbin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
gecici=$(mktemp -d)
# initdb refuses root: the server runs as the postgres user then.
calistiran=()
if [ "$(id -u)" -eq 0 ]; then
    calistiran=(runuser -u postgres --)
    chown postgres "$gecici"
fi
xvfb_pid=""
durdur() {
    "${calistiran[@]}" "$pgbin/pg_ctl" -D "$gecici/veri" -m immediate stop >/dev/null 2>&1 || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$gecici"
}
trap durdur EXIT

"${calistiran[@]}" "$pgbin/initdb" -D "$gecici/veri" -U postgres --auth=trust \
    --encoding=UTF8 --locale=C.UTF-8 >/dev/null
port=54329
while (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do
    port=$((port + 1))
done
"${calistiran[@]}" "$pgbin/pg_ctl" -D "$gecici/veri" -l "$gecici/sunucu.log" -w \
    -o "-p $port -k $gecici -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" \
    start >/dev/null

# The tests labelled "xcb" draw on a real X server: an Xvfb of this run on a display it picks
# itself, which it names on the pipe once it accepts connections.
mkfifo "$gecici/ekran"
Xvfb -displayfd 3 -screen 0 1366x768x24 -dpi 96 -nolisten tcp 3>"$gecici/ekran" >"$gecici/xvfb.log" 2>&1 &
xvfb_pid=$!
ekran=""
read -r ekran <"$gecici/ekran" || true
if [ -z "$ekran" ]; then
    echo "Xvfb başlamadı:" >&2
    cat "$gecici/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$ekran"

export ONMUHASEBE_PG="host=127.0.0.1 port=$port user=postgres"
# Every other test runs offscreen; the "xcb" ones set their platform themselves.
export QT_QPA_PLATFORM=offscreen
# One job more than cores: a test often waits on the server (a database dropped, a template
# copied) or on the display, and the spare job keeps the cores busy meanwhile.
ctest --test-dir "$kok/build" --output-on-failure -j "$(($(nproc) + 1))" "$@"
