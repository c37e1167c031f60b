#!/usr/bin/env bash
# Prepares this machine's PostgreSQL server for the program and turns the working folder
# $ONMUHASEBE_KLASOR (default ~/onmuhasebe) to keep its companies there: the server package
# started, a role that may create the companies' databases, and the storage mode in config.db.
# The role is $ONMUHASEBE_PG_KULLANICI (default: the login name); its password is asked for,
# or taken from $ONMUHASEBE_PG_SIFRE. The program itself keeps the password only in ~/.pgpass,
# written when it is typed into the login window's server settings.
#
# The password stands on no command line and in no statement: the server is sent only its
# SCRAM-SHA-256 verifier, computed here from the password given on standard input, and the
# statement that carries it is sent on standard input too, in a session that logs no statement.
# `sunucu-hazirla.sh --dogrulayici [SALT]` prints the verifier of the password on standard input
# (SALT in base64, random when not given) and does nothing else.
set -euo pipefail

# RFC 5802 as PostgreSQL stores it: 4096 rounds of PBKDF2-HMAC-SHA256 over a 16-byte salt.
# The password is first prepared as the server and libpq prepare it (SASLprep, RFC 4013); one
# that SASLprep refuses, or that is not UTF-8, is used as its bytes, as both of them do.
IFS= read -r -d '' scram_kodu <<'PY' || true
import base64, hashlib, hmac, os, stringprep, sys, unicodedata

def hazirla(ham):
    try:
        metin = ham.decode("utf-8")
    except UnicodeDecodeError:
        return ham
    if metin.isascii():
        return ham
    eslenen = "".join(" " if stringprep.in_table_c12(c) else c
                      for c in metin if not stringprep.in_table_b1(c))
    sonuc = unicodedata.normalize("NFKC", eslenen)
    yasak = (stringprep.in_table_a1, stringprep.in_table_c12, stringprep.in_table_c21,
             stringprep.in_table_c22, stringprep.in_table_c3, stringprep.in_table_c4,
             stringprep.in_table_c5, stringprep.in_table_c6, stringprep.in_table_c7,
             stringprep.in_table_c8, stringprep.in_table_c9)
    if not sonuc or any(t(c) for c in sonuc for t in yasak):
        return ham
    if any(stringprep.in_table_d1(c) for c in sonuc):
        if (any(stringprep.in_table_d2(c) for c in sonuc)
                or not stringprep.in_table_d1(sonuc[0])
                or not stringprep.in_table_d1(sonuc[-1])):
            return ham
    return sonuc.encode("utf-8")

tuz = base64.b64decode(sys.argv[1]) if len(sys.argv) > 1 else os.urandom(16)
tur = 4096
tuzlu = hashlib.pbkdf2_hmac("sha256", hazirla(sys.stdin.buffer.read()), tuz, tur)
istemci = hmac.new(tuzlu, b"Client Key", "sha256").digest()
sunucu = hmac.new(tuzlu, b"Server Key", "sha256").digest()
b64 = lambda b: base64.b64encode(b).decode("ascii")
print(f"SCRAM-SHA-256${tur}:{b64(tuz)}${b64(hashlib.sha256(istemci).digest())}:{b64(sunucu)}")
PY
scram_dogrulayici() {
    python3 -c "$scram_kodu" "$@"
}
if [ "${1:-}" = --dogrulayici ]; then
    shift
    scram_dogrulayici "$@"
    exit
fi

# Taken out of the environment at once: no command started below inherits it.
sifre=${ONMUHASEBE_PG_SIFRE:-}
unset ONMUHASEBE_PG_SIFRE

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

# Names reach psql as its variables, never inside the statement's text.
var=$(echo "SELECT 1 FROM pg_roles WHERE rolname = :'rol'" |
    "${postgres[@]}" psql -X -q -t -A -v rol="$rol" -d postgres)
if [ "$var" = "1" ]; then
    echo "\"$rol\" rolü zaten var; şifresine dokunulmadı."
else
    if [ -z "$sifre" ]; then
        IFS= read -r -s -p "\"$rol\" rolünün şifresi: " sifre
        echo
    fi
    [ -n "$sifre" ] || { echo "Şifre boş olamaz." >&2; exit 1; }
    # printf is the shell's own: the password goes down the pipe, not onto a command line.
    dogrulayici=$(printf '%s' "$sifre" | scram_dogrulayici)
    sifre=""
    # Each company is a database the role creates from the program's login. The session logs
    # none of its statements, not even the one that fails.
    {
        echo "SET log_statement = 'none';"
        echo "SET log_min_error_statement = 'panic';"
        echo "SET log_min_duration_statement = -1;"
        printf '\\set dogrulayici %s\n' "'$dogrulayici'"
        echo "CREATE ROLE :\"rol\" LOGIN CREATEDB PASSWORD :'dogrulayici';"
    } | "${postgres[@]}" psql -X -q -v ON_ERROR_STOP=1 -v rol="$rol" -d postgres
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
