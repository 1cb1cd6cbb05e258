#!/bin/sh
# Runs one share of a test program's tests: share INDEX of COUNT, a run of consecutive tests in the
# order the program lists them (LIST, its --gtest_list_tests output, written when it was linked).
# Consecutive, so that each test follows the same tests as in a run of the whole program.
# Usage: run_share.sh PROGRAM LIST INDEX COUNT
set -eu
program=$1
list=$2
index=$3
count=$4
filter=$(awk -v index_="$index" -v count="$count" '
  /^[^ ]/ { suite = $1; next }
  /^  / { names[n++] = suite $1 }
  END {
    from = int(index_ * n / count); to = int((index_ + 1) * n / count)
    out = ""
    for (i = from; i < to; i++) out = out (out == "" ? "" : ":") names[i]
    print out
  }' "$list")
if [ -z "$filter" ]; then
  echo "no test falls in share $index of $count"
  exit 0
fi
exec "$program" --gtest_brief=1 "--gtest_filter=$filter"
