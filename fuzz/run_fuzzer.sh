#!/usr/bin/env bash
# run_fuzzer.sh NAME FUZZER SEED_DIR [libFuzzer options...]
# Replays the seeds, then fuzzes. By default a short run (5 s, fixed random seed, a throw-away
# corpus) as the test suite wants; with MURKHOLD_FUZZ_SECONDS set, a longer run whose new inputs
# stay in fuzz-corpus/NAME beside the build, so later runs start where this one ended.
# A crashing, leaking, too slow or too hungry input is kept as fuzz-artifacts/NAME-*.
set -euo pipefail
name=$1 fuzzer=$2 seeds=$3
shift 3
base=$(cd "$(dirname "$fuzzer")" && pwd)
mkdir -p "$base/fuzz-artifacts"
if [ -n "${MURKHOLD_FUZZ_SECONDS:-}" ]; then
  seconds=$MURKHOLD_FUZZ_SECONDS
  corpus="$base/fuzz-corpus/$name"
  mkdir -p "$corpus"
  seed_option=()
else
  seconds=5
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus"' EXIT
  seed_option=(-seed=1)
fi
# Per-input bounds: a reader that needs seconds or gigabytes for one input is a finding too.
"$fuzzer" "${seed_option[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$base/fuzz-artifacts/$name-" "$@" "$corpus" "$seeds"
