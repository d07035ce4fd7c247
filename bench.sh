#!/usr/bin/env bash
# Builds and runs the benchmarks. Arguments go to Google Benchmark, such as --benchmark_filter=List.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release tarvolin_bench
exec "$root/build/release/bench/tarvolin_bench" "$@"
