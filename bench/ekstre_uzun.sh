#!/usr/bin/env bash
# The long run outside CI: one account's statement (5,000 rows) among ten million postings on
# SQLite, with the floor of one plain statement and the most memory the program held. Filling
# the ledger takes several minutes; the first argument sets another ledger size.
set -euo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)
bash "$kok/scripts/derle.sh" --target ekstre_olcumu >/dev/null
ONM_DEFTER_SATIRI=${1:-10000000} "$kok/build/bench/ekstre_olcumu" \
    --benchmark_filter='^Ekstre/0' --benchmark_counters_tabular=true
