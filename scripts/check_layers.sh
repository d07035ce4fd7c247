#!/usr/bin/env bash
# Fails when a folder includes one that it may not use, or when code above the platform layer includes a host header.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0

# allow <folder> <folders that it may include besides itself, as a pattern>
allow() {
    if grep -rn '^#include "' "$1" | grep -Ev "#include \"($1|$2)/"; then
        status=1
    fi
}

allow driver driver
allow platform/kernel platform/kernel
allow platform/graphics platform/kernel
allow platform/display 'platform/(kernel|graphics)'
allow platform/window 'platform/(kernel|graphics|display)'
allow platform/controls 'platform/(kernel|graphics|window)'
allow platform/help 'platform/(kernel|graphics|window|controls)'
allow base platform
allow ovlist 'platform|base'
allow winframe 'platform|base'
allow resources 'platform|base|ovlist|winframe'
allow app 'platform|base|ovlist|winframe|resources|driver'

# The standard library's headers have no ".h".
if grep -rnE '^#include (<.*\.h>|"platform/(display|.*/internal)/)' base ovlist winframe resources app; then
    status=1
fi

((status == 0)) || echo "These includes point the wrong way; see docs/architecture.md." >&2
exit $status
