#!/usr/bin/env bash
# Installs what is missing, builds Tarvolin and starts it with the given arguments.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release tarvolin
exec "$root/build/release/bin/tarvolin" "$@"
