#!/usr/bin/env bash
# Builds and runs the tests. With --all: also the style checks, and the tests under both sanitizer builds.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

run_tests() {
    build "$1"
    ctest --test-dir "$root/build/$1" --parallel "$(nproc)" --timeout 300 --output-on-failure --no-tests=error
}

check_style() (
    cd "$root"
    scripts/check_layers.sh
    local product=(app resources winframe ovlist base platform driver)
    find "${product[@]}" tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 \
        | xargs -0 clang-format --dry-run --Werror
    find "${product[@]}" -name '*.cpp' -print0 \
        | xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build/release --quiet 2> >(grep -v ' generated\.$' >&2)
)

if [[ $# -gt 1 || ${1:---all} != --all ]]; then
    echo "usage: $0 [--all]" >&2
    exit 2
fi

install_packages
run_tests release
if (($#)); then
    check_style
    run_tests asan
    run_tests tsan
fi
