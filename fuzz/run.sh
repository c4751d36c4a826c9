#!/usr/bin/env bash
# Runs every fuzz target for a fixed time with a fixed seed, all at once (one core each), from
# seed corpora made from the test fixtures. Any crash, leak, sanitizer report or time-out fails
# the run and names the reproducer it left. Usage: fuzz/run.sh <build-dir> [seconds per target, default 40]
set -uo pipefail
build=$(cd "${1:?usage: fuzz/run.sh <build-dir> [seconds]}" && pwd)
seconds=${2:-40}
out="$build/fuzz-run"
rm -rf "$out"
mkdir -p "$out"
"$build/fuzz/fuzz_corpus" "$out/seeds" || exit 1

targets=(frames messages layouts stored_files rich_text editor_text tactics assets guide account_http world)
declare -A dict=([frames]=protocol [messages]=protocol [layouts]=layout [stored_files]=stored
                 [rich_text]=markup [tactics]=protocol [guide]=guide [world]=protocol)
declare -A maxlen=([frames]=65536 [messages]=16384 [layouts]=32768 [stored_files]=16384
                   [rich_text]=4096 [editor_text]=4096 [tactics]=16384 [assets]=65536
                   [guide]=32768 [account_http]=16384 [world]=16384)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/$t/corpus" "$out/$t/findings" "$out/seeds/$t"
  dictArg=()
  [ -n "${dict[$t]:-}" ] && dictArg=(-dict="$out/seeds/${dict[$t]}.dict")
  "$build/fuzz/fuzz_$t" -seed=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
    -max_len="${maxlen[$t]}" "${dictArg[@]}" -print_final_stats=1 \
    -artifact_prefix="$out/$t/findings/" "$out/$t/corpus" "$out/seeds/$t" >"$out/$t/log" 2>&1 &
  pids+=($!)
done

failed=0
i=0
for t in "${targets[@]}"; do
  wait "${pids[$i]}"
  rc=$?
  i=$((i + 1))
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$t/log" | grep -o '[0-9]*$')
  if [ "$rc" -ne 0 ] || [ -n "$(ls -A "$out/$t/findings")" ]; then
    failed=1
    echo "fuzz_$t: FAILED (exit $rc)"
    tail -n 60 "$out/$t/log"
    for f in "$out/$t/findings"/*; do [ -e "$f" ] && echo "fuzz_$t reproducer: $f"; done
  else
    echo "fuzz_$t: ok, ${runs:-?} inputs in ${seconds}s"
  fi
done
exit $failed
