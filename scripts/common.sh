# Shared by run.sh, test.sh and bench.sh: installing the packages and building a preset.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local packages package missing=() sudo=()
    mapfile -t packages < <(grep -Ev '^(#|$)' "$root/packages.txt")
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. Tarvolin needs your system's equivalents of:" >&2
        echo "    ${packages[*]}" >&2
        return
    fi
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build <preset> [target...]
build() {
    local preset=$1 werror=OFF
    shift
    [[ -z ${CI:-} ]] || werror=ON
    cmake -S "$root" --preset "$preset" -DTARVOLIN_WERROR=$werror --log-level=WARNING >/dev/null
    cmake --build "$root/build/$preset" --target "${@:-all}"
}
