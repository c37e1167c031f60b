#!/usr/bin/env bash
# Prepares this machine's PostgreSQL server for the program and turns the working folder
# $ONMUHASEBE_KLASOR (default ~/onmuhasebe) to keep its companies there: the server package
# started, a role that may create the companies' databases, and the storage mode in config.db.
# The role is $ONMUHASEBE_PG_KULLANICI (default: the login name); its password is asked for,
# or taken from $ONMUHASEBE_PG_SIFRE. The program itself keeps the password only in ~/.pgpass,
# written when it is typed into the login window's server settings.
set -euo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)
klasor=${ONMUHASEBE_KLASOR:-$HOME/onmuhasebe}
rol=${ONMUHASEBE_PG_KULLANICI:-$(id -un)}

if [ ! -f "$klasor/config.db" ]; then
    echo "$klasor/config.db yok: programı önce bir kez başlatıp kapatın (bash scripts/calistir.sh)." >&2
    exit 1
fi
bash "$kok/scripts/paketler.sh"

yetkili=()
[ "$(id -u)" -ne 0 ] && yetkili=(sudo)
postgres=("${yetkili[@]}" -u postgres)
[ "$(id -u)" -eq 0 ] && postgres=(runuser -u postgres --)

# The server of the newest installed version, started when it is down (no systemd in a container).
surum=$(pg_lsclusters -h | awk '{print $1}' | sort -V | tail -n 1)
if [ -z "$surum" ]; then
    echo "PostgreSQL kümesi bulunamadı (pg_lsclusters)." >&2
    exit 1
fi
if ! pg_lsclusters -h | awk -v s="$surum" '$1 == s && $2 == "main" {print $4}' | grep -q online; then
    "${yetkili[@]}" pg_ctlcluster "$surum" main start
fi

# Values reach psql as its variables, never inside the statement's text.
var=$(echo "SELECT 1 FROM pg_roles WHERE rolname = :'rol'" |
    "${postgres[@]}" psql -X -q -t -A -v rol="$rol" -d postgres)
if [ "$var" != "1" ]; then
    sifre=${ONMUHASEBE_PG_SIFRE:-}
    if [ -z "$sifre" ]; then
        read -r -s -p "\"$rol\" rolünün şifresi: " sifre
        echo
    fi
    [ -n "$sifre" ] || { echo "Şifre boş olamaz." >&2; exit 1; }
    # Each company is a database the role creates from the program's login.
    echo "CREATE ROLE :\"rol\" LOGIN CREATEDB PASSWORD :'sifre'" |
        "${postgres[@]}" psql -X -q -v ON_ERROR_STOP=1 -v rol="$rol" -v sifre="$sifre" -d postgres
    echo "\"$rol\" rolü oluşturuldu."
fi

# The storage mode is column Crc of config's first row: 1 keeps the companies on the server.
python3 - "$klasor/config.db" <<'PY'
import sqlite3
import sys

db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE config SET Crc = 1 WHERE rowid = (SELECT MIN(rowid) FROM config)")
db.commit()
PY
echo "$klasor artık şirketleri $surum sürümlü sunucuda tutuyor. Programı başlatın; giriş"
echo "penceresinin \"Server Bilgileri\" bölümüne Server Adı (LOCAL), Kullanıcı Adı $rol ve şifreyi yazıp"
echo "Kaydet'e basın."
