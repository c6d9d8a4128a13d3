# What ./play and ./check share. Sourced from the top of the checkout.

# The oldest LLVM whose clang-tidy and libFuzzer the code is known to work with.
oldest_llvm=16

# apt_get COMMAND...: runs apt-get, with sudo if need be.
apt_get() {
    local run=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
    ((EUID == 0)) || run=(sudo "${run[@]}")
    "${run[@]}" "$@"
}

# The LLVM version that the formatter, clang-tidy and the fuzz build come from: the system's own
# when it is new enough, else the oldest it offers from $oldest_llvm up. Where there is none it
# prints nothing and fails: with 1 when apt offers none, 2 when its package lists could not be
# fetched, and 3 when there is no apt and none is installed.
llvm_version() {
    local version
    if command -v apt-cache >/dev/null; then
        # A fresh system has no package lists yet.
        apt-cache show clang-format &>/dev/null || apt_get update >&2 || return 2
        version=$(apt-cache depends clang-format 2>/dev/null | sed -n 's/.*Depends: //p' |
            oldest_usable_llvm)
        [[ -n $version ]] || version=$(apt-cache pkgnames clang-format- | oldest_usable_llvm)
    else
        version=$(compgen -c clang-format- | oldest_usable_llvm)
        # Elsewhere the tools may go by their plain names.
        [[ -n $version ]] || version=$(clang-format --version 2>/dev/null |
            sed -n 's/.*version \([0-9]*\)\..*/clang-format-\1/p' | oldest_usable_llvm)
        [[ -n $version ]] || return 3
    fi
    [[ -n $version ]] || return 1
    echo "$version"
}

# llvm_missing STATUS: why llvm_version found nothing, from the status it failed with.
llvm_missing() {
    local needs="This needs LLVM $oldest_llvm or newer (clang-format, clang-tidy, clang)"
    case $1 in
        2)
            echo "$needs, and apt-get update failed, so which versions this system offers is" \
                "unknown."
            ;;
        3)
            echo "$needs, and none so new is installed. Install it with your system's package" \
                "manager."
            ;;
        *) echo "$needs, which this system does not offer." ;;
    esac
}

# Reads names such as clang-format-19, and prints the oldest version from $oldest_llvm up.
oldest_usable_llvm() {
    sed -n 's/^clang-format-\([0-9]*\)$/\1/p' | sort -n |
        awk -v oldest="$oldest_llvm" '$1 >= oldest { print; exit }'
}

# need GROUP...: installs what is missing of those groups of packages.txt. A "@" in a package's name
# stands for the LLVM version, which is then in $llvm.
need() {
    local group package wanted=() missing=()
    for group in "$@"; do
        mapfile -t -O "${#wanted[@]}" wanted < <(sed -n "/^\[$group\]/,/^\$/{/^[a-z]/p}" packages.txt)
    done
    if [[ ${wanted[*]} == *@* ]]; then
        local status=0
        llvm=$(llvm_version) || status=$?
        if ((status != 0)); then
            llvm_missing $status >&2
            exit 1
        fi
        wanted=("${wanted[@]//@/$llvm}")
    fi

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
    apt_get update
    apt_get install -y --no-install-recommends "${missing[@]}"
}

# llvm_tool NAME: the command of that LLVM tool in the version that need chose.
llvm_tool() {
    if command -v "$1-$llvm" >/dev/null; then echo "$1-$llvm"; else echo "$1"; fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
