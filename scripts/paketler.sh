#!/usr/bin/env bash
# Installs what the program and its tests need from Debian 12's packages; quick when all is there.
set -euo pipefail

paketler=(
    g++ cmake ninja-build ccache lld pkg-config
    qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql libgl-dev
    libsqlite3-dev libsodium-dev
    libgtest-dev libbenchmark-dev
    postgresql
    fonts-liberation2
    xvfb xauth qt6-translations-l10n libx11-dev libxtst-dev
    libzip-dev libpugixml-dev python3-openpyxl libreoffice-calc-nogui cups-client poppler-utils
)

eksik=()
for paket in "${paketler[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed'; then
        eksik+=("$paket")
    fi
done
[ ${#eksik[@]} -eq 0 ] && exit 0

sudo_komutu=()
[ "$(id -u)" -ne 0 ] && sudo_komutu=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_komutu[@]}" apt-get update -qq
"${sudo_komutu[@]}" apt-get install -y -qq --no-install-recommends "${eksik[@]}" >/dev/null
