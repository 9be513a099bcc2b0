#!/usr/bin/env bash
# ./fuzz.sh [SECONDS] [HARNESS...]: builds the fuzzing harnesses with clang and libFuzzer into
# build/fuzz and runs each of them (or those named) for SECONDS (default 60), starting from its
# corpus in fuzz/corpus/<harness>/. Inputs that reach new code are kept in
# build/fuzz/found/<harness>/, never in the tree; a crash is saved in
# build/fuzz/crashes/<harness>/, and the script exits 1 once every harness has had its turn.
# (It cannot be called ./fuzz: the harnesses' folder fuzz/ has that name.)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="$root/build/fuzz"

usage() { echo "usage: ./fuzz.sh [SECONDS] [HARNESS...]" >&2; exit 2; }
seconds=60
if [ $# -gt 0 ]; then
  [[ "$1" =~ ^[0-9]+$ ]] && [ "$1" -gt 0 ] || usage
  seconds=$1
  shift
fi

"$root/scripts/ensure-packages" --fuzz
mkdir -p "$build"
CC=clang-14 CXX=clang++-14 "$root/scripts/configure" "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DSENDREL_FUZZ=ON -DSENDREL_TESTS=OFF -DSENDREL_BENCH=OFF >"$build.log" 2>&1 \
  || { cat "$build.log" >&2; exit 1; }
cmake --build "$build" --target sendrel_fuzzers >"$build.log" 2>&1 \
  || { cat "$build.log" >&2; exit 1; }

mapfile -t known <"$build/fuzz-harnesses.txt"
harnesses=("${known[@]}")
if [ $# -gt 0 ]; then
  harnesses=("$@")
  for name in "${harnesses[@]}"; do
    if [ ! -x "$build/bin/fuzz_$name" ]; then
      echo "no harness '$name' (harnesses: ${known[*]})" >&2
      exit 2
    fi
  done
fi

symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH=$symbolizer
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

crashed=()
for name in "${harnesses[@]}"; do
  found="$build/found/$name"
  crashes="$build/crashes/$name"
  log="$build/$name.log"
  mkdir -p "$found" "$crashes"
  echo "fuzzing $name for ${seconds}s (log: build/fuzz/$name.log)"
  if "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
       -artifact_prefix="$crashes/" "$found" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
    grep -E '^Done [0-9]+ runs' "$log" | sed "s/^/  $name: /" || true
  else
    crashed+=("$name")
    echo "  $name FOUND A CRASH:" >&2
    grep -E 'ERROR|SUMMARY|invariant broken|Test unit written' "$log" | sed 's/^/    /' >&2 || true
  fi
done

if [ ${#crashed[@]} -gt 0 ]; then
  echo "crashes in: ${crashed[*]} (inputs in build/fuzz/crashes/)" >&2
  exit 1
fi
echo "no crashes"
