#!/bin/sh
# Builds the data-file reader fuzz target with clang++ and libFuzzer, then
# runs it for a bounded time over the hand-written fixtures as its seeds.
# Usage: run_fuzz.sh BUILD_DIR [SECONDS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
out=${1:-"$top/build/fuzz"}
seconds=${2:-20}
mkdir -p "$out/corpus"
cp "$top"/tests/files/data/* "$out/corpus/"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -ffp-contract=off -I"$top" \
    "$here/datafile_reader_fuzz.cpp" \
    "$top/shell/datafiles_read.cpp" "$top/shell/datafiles_write.cpp" "$top/shell/file_index_records.cpp" \
    "$top/platform/runtime_file_items.cpp" "$top/platform/number_format.cpp" "$top/platform/number_parse.cpp" \
    "$top/platform/runtime_file_list.cpp" \
    -o "$out/datafile_reader_fuzz"
cd "$out"
exec ./datafile_reader_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 corpus
