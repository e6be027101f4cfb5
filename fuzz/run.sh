#!/bin/sh
# Runs every fuzz target for a while, one after the other (one process at a time), and prints
# per target the inputs executed and the findings written.
#
#   fuzz/run.sh BUILD_DIR DATA_DIR [SECONDS] [TARGET...]
#
# The fast readers run for SECONDS each (60 by default). The slow ones (pictures, atlases,
# music: a library decodes every input) run until they have executed a million inputs, or for
# FUZZ_SLOW_SECONDS (1800 by default) when that comes first.
#
# Each target's corpus lives in BUILD_DIR/fuzz/corpus/<reader> and grows from run to run. It
# is seeded from the generated data of DATA_DIR (by file type), the hand-made seeds of
# fuzz/seeds/<reader> and the kept inputs of tests/fuzz/cases/<reader>. A crash, a leak,
# undefined behaviour, a hang (a run over 10 s) or an input that needs too much memory is
# written to BUILD_DIR/fuzz/findings/<reader>/; fix its cause and keep the input under
# tests/fuzz/cases/<reader>/, where `make test` feeds it to the same reader.
set -u
build=$1
data=$2
seconds=${3:-60}
slow_seconds=${FUZZ_SLOW_SECONDS:-1800}
shift 2
[ $# -gt 0 ] && shift
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
targets=${*:-"atlas png wav mp3 screen script save unlock progress args settings priorities hints"}

# The files of the generated data that seed each reader: the small ones only, so that the
# slow readers (pictures, atlases, music) spend their time on many small inputs rather than a
# few large ones.
data_seeds() {
  case $1 in
    atlas) echo "*.xml" ;;
    png) echo "*.png" ;;
    wav) echo "*.wav" ;;
    mp3) echo "*.mp3" ;;
    *) echo "" ;;
  esac
}

# Longest input tried: large enough for every hand-made seed and the head of any data file
# (a longer corpus file is tried by its head). Pictures, atlases and music cost in proportion
# to their size: 4 kB keeps them near the speed of the other readers, and half a kilobyte of
# music already holds several frames.
max_len() {
  case $1 in
    wav) echo 65536 ;;
    atlas|png) echo 4096 ;;
    mp3) echo 512 ;;
    *) echo 8192 ;;
  esac
}

# How long a target runs: the libFuzzer options that end it.
run_limit() {
  case $1 in
    atlas|png|mp3) echo "-runs=1000000 -max_total_time=$slow_seconds" ;;
    *) echo "-max_total_time=$seconds" ;;
  esac
}

status=0
summary=""
for t in $targets; do
  bin="$build/fuzz/fuzz_$t"
  if [ ! -x "$bin" ]; then
    echo "fuzz: no target $bin" >&2
    status=1
    continue
  fi
  corpus="$build/fuzz/corpus/$t"
  findings="$build/fuzz/findings/$t"
  mkdir -p "$corpus" "$findings"
  pattern=$(data_seeds "$t")
  if [ -n "$pattern" ] && [ -d "$data" ]; then
    find "$data" -maxdepth 1 -name "$pattern" -type f -size -16k -exec cp -n {} "$corpus/" \;
  fi
  for seeds in "$here/seeds/$t" "$root/tests/fuzz/cases/$t"; do
    [ -d "$seeds" ] && find "$seeds" -type f -exec cp -n {} "$corpus/" \;
  done
  dict=""
  [ -f "$here/dict/$t.dict" ] && dict="-dict=$here/dict/$t.dict"
  before=$(find "$findings" -type f | wc -l)
  log="$build/fuzz/$t.log"
  limit=$(run_limit "$t")
  echo "== fuzz_$t ($limit)"
  started=$(date +%s)
  # The readers' messages go nowhere (close_fd_mask); the fuzzer and sanitizer reports stay.
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
  BRINKHOLD_NO_DIALOGS=1 SDL_AUDIODRIVER=dummy \
    "$bin" "$corpus" $dict $limit -max_len="$(max_len "$t")" -timeout=10 \
      -rss_limit_mb=2048 -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1
  rc=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  after=$(find "$findings" -type f | wc -l)
  found=$((after - before))
  [ $rc -ne 0 ] && grep -E "ERROR|SUMMARY|runtime error|Test unit written" "$log" | head -5
  took=$(( $(date +%s) - started ))
  line=$(printf '%-10s %10s executions in %5d s  %d new findings (%d kept in %s)' "$t" "${execs:-?}" "$took" "$found" "$after" "$findings")
  echo "$line"
  summary="$summary$line
"
  [ $rc -ne 0 ] || [ $found -ne 0 ] && status=1
done
echo "== summary"
printf '%s' "$summary"
exit $status
