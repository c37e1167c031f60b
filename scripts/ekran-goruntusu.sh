#!/usr/bin/env bash
# Takes a picture of the main window after a login, on a virtual X display, into
# docs/ana-pencere.png (or the path given). Works in a throwaway program folder: the first start
# sets the administrator's password there (a random one, never kept), a demo company is made
# from the program's own template, and the second start logs into it.
set -euo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)
hedef=$(realpath -m "${1:-$kok/docs/ana-pencere.png}")
program=${ONMUHASEBE_PROGRAM:-$kok/build/src/app/onmuhasebe}
genislik=${EKRAN_GENISLIK:-1366}  # EKRAN_TEMA=0..4 picks the theme
yukseklik=${EKRAN_YUKSEKLIK:-768}

# Xvfb, ImageMagick's import and the SQLite shell, installed only when missing.
eksik=()
command -v Xvfb >/dev/null || eksik+=(xvfb)
command -v import >/dev/null || eksik+=(imagemagick)
command -v sqlite3 >/dev/null || eksik+=(sqlite3)
# The designs' Arial: Liberation Sans has its letter widths.
dpkg-query -W -f='${Status}' fonts-liberation2 2>/dev/null | grep -q 'install ok installed' ||
    eksik+=(fonts-liberation2)
if [ ${#eksik[@]} -gt 0 ]; then
    sudo_komutu=()
    [ "$(id -u)" -ne 0 ] && sudo_komutu=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_komutu[@]}" apt-get update -qq
    "${sudo_komutu[@]}" apt-get install -y -qq --no-install-recommends "${eksik[@]}" >/dev/null
fi
if [ ! -x "$program" ]; then
    bash "$kok/scripts/paketler.sh"
    bash "$kok/scripts/derle.sh" --target onmuhasebe
fi

gecici=$(mktemp -d)
xvfb_pid=""
program_pid=""
temizle() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$gecici"
}
trap temizle EXIT

# A display of our own.
ekran=99
while [ -e "/tmp/.X11-unix/X$ekran" ] || [ -e "/tmp/.X$ekran-lock" ]; do
    ekran=$((ekran + 1))
done
Xvfb ":$ekran" -screen 0 "${genislik}x${yukseklik}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$ekran"
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$ekran" ] && break
    sleep 0.1
done

# Settings of the throwaway run: the rate page and the update service are not asked.
export XDG_CONFIG_HOME="$gecici/ayarlar"
export XDG_RUNTIME_DIR="$gecici/calisma"
mkdir -p "$XDG_CONFIG_HOME/Kestu" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/Kestu/onmuhasebe.ini" <<'AYAR'
[HKEY_CURRENT_USER]
Software\Kestu\onmuhasebe\KurAdresi=http://127.0.0.1:9
AYAR
export QT_QPA_PLATFORM=xcb
klasor="$gecici/program"
mkdir -p "$klasor"

export ONM_EKRAN_KULLANICI=ADMIN
ONM_EKRAN_SIFRE=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
export ONM_EKRAN_SIFRE
export ONM_EKRAN_HAZIR="$gecici/hazir"

# Starts the program and waits until its screenshot mode says the login went through.
baslat() {
    rm -f "$ONM_EKRAN_HAZIR"
    (cd "$klasor" && exec "$program") >"$gecici/program.log" 2>&1 &
    program_pid=$!
    for _ in $(seq 300); do
        [ -s "$ONM_EKRAN_HAZIR" ] && break
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ "$(cat "$ONM_EKRAN_HAZIR" 2>/dev/null)" != "giris" ]; then
        echo "Giriş yapılamadı; programın çıktısı:" >&2
        cat "$gecici/program.log" >&2
        exit 1
    fi
}
durdur() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

# First start: the folder is made and ADMIN takes the password; there is no company yet.
baslat
durdur

# The demo company, copied from the program's own empty company database.
sirket=DEMO
cp "$klasor/Cari_Hesap.db" "$klasor/MUHASEBE/$sirket.db"
bugun=$(date +%F)
sqlite3 "$klasor/MUHASEBE/$sirket.db" <<SQL
DELETE FROM SIRKET;
INSERT INTO SIRKET (SIRKETCODE, SIRKETAD, DONEM, il, AKTIVE)
    VALUES ('$sirket', 'Deniz Ticaret Ltd. Şti.', '$(date +%Y)', 'İzmir', 1);
INSERT INTO Kurlar (Tarih, Doviz_Kodu, D_Alis, D_Satis) VALUES ('$bugun', 'USD', 32.1500, 32.2100);
INSERT INTO Kurlar (Tarih, Doviz_Kodu, D_Alis, D_Satis) VALUES ('$bugun', 'EURO', 35.0100, 35.0700);
SQL
sqlite3 "$klasor/config.db" \
    "INSERT INTO SRKTUSERS (USERCODE, SIRKETCODE) VALUES ('001', '$sirket');"
# Another of the five themes (0 to 4) when EKRAN_TEMA names one.
if [ -n "${EKRAN_TEMA:-}" ]; then
    sqlite3 "$klasor/config.db" "UPDATE config SET ID = ${EKRAN_TEMA//[^0-4]/} WHERE ID < 1099;"
fi

# Second start: the login into the company, the reports panel of the left bar's "RAPOR", then
# the picture of the whole screen.
export ONM_EKRAN_SIRKET=$sirket
export ONM_EKRAN_SOL_DUGME=${EKRAN_SOL_DUGME-StyleButon5}
baslat
mkdir -p "$(dirname "$hedef")"
import -window root -quality 95 "png:$hedef"
durdur
echo "$hedef"
