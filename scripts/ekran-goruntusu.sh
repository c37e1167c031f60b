#!/usr/bin/env bash
# Takes the documentation's pictures on a virtual X display by driving the real windows through
# the first run in a throwaway folder: the first password, the company window, the login into
# the new company, the users window. The first-run test does the driving (keys and clicks, as a
# user would) and saves ana-pencere.png, sirket-penceresi.png and kullanicilar-penceresi.png;
# then a working day's invoice, its printed page, statement, cheque batch and portfolio
# (fatura.png, fatura-baskisi.png, ekstre.png, cek-bordrosu.png, cek-portfoyu.png)
# into docs/ (or the folder given).
set -euo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)
hedef=$(realpath -m "${1:-$kok/docs}")
genislik=${EKRAN_GENISLIK:-1366}
yukseklik=${EKRAN_YUKSEKLIK:-768}

bash "$kok/scripts/paketler.sh"
bash "$kok/scripts/derle.sh" --target ekran_testleri

gecici=$(mktemp -d)
xvfb_pid=""
temizle() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$gecici"
}
trap temizle EXIT

# A display of our own, which Xvfb names on the pipe once it accepts connections.
mkfifo "$gecici/ekran"
Xvfb -displayfd 3 -screen 0 "${genislik}x${yukseklik}x24" -dpi 96 -nolisten tcp \
    3>"$gecici/ekran" >"$gecici/xvfb.log" 2>&1 &
xvfb_pid=$!
ekran=""
read -r ekran <"$gecici/ekran" || true
if [ -z "$ekran" ]; then
    echo "Xvfb başlamadı:" >&2
    cat "$gecici/xvfb.log" >&2
    exit 1
fi

mkdir -p "$hedef"
DISPLAY=":$ekran" QT_QPA_PLATFORM=xcb ONM_EKRAN_KLASORU="$hedef" \
    "$kok/build/tests/ekran_testleri" \
    --gtest_filter='Motorlar/IlkCalisma.*/Sqlite:Motorlar/TanitimEkrani.*/Sqlite' >&2
for resim in ana-pencere sirket-penceresi kullanicilar-penceresi fatura fatura-baskisi ekstre \
    cek-bordrosu cek-portfoyu; do
    [ -s "$hedef/$resim.png" ] || { echo "$resim.png alınamadı" >&2; exit 1; }
    echo "$hedef/$resim.png"
done
