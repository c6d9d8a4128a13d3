# What ./play and ./check share. Sourced from the top of the checkout.

# need GROUP...: installs what is missing of those groups of packages.txt.
need() {
    local group package wanted=() missing=()
    for group in "$@"; do
        mapfile -t -O "${#wanted[@]}" wanted < <(sed -n "/^\[$group\]/,/^\$/{/^[a-z]/p}" packages.txt)
    done

    if ! command -v apt-get >/dev/null; then
        [[ -d build ]] || echo "This needs your system's counterparts of these Debian packages:" \
            "${wanted[*]}" >&2
        return
    fi

    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
    for package in "${wanted[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
