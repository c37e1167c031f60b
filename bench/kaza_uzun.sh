#!/usr/bin/env bash
# The long crash-safety run of the posting engine: the saving child is killed (SIGKILL) 1,000
# times (or as many as the first argument says) on SQLite and on PostgreSQL; after every kill
# the database is checked. Prints the counts and ctest's verdict.
set -euo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)
sayi=${1:-1000}
export ONM_KAZA_SAYISI=$sayi
bas=$(date +%s)
set +e
cikti=$(bash "$kok/scripts/test.sh" -R 'KazaTesti' -V --timeout 3600 2>&1)
sonuc=$?
set -e
echo "$cikti" | grep -E '\[ kazalar \]|tests passed|tests failed|Failure|FAILED' || true
echo "süre: $(( $(date +%s) - bas )) s, çıkış kodu: $sonuc"
exit $sonuc
