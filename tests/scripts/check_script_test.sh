#!/usr/bin/env bash
# Tests the parts of ./check that touch the system: what ./check fresh deletes and unmounts, and what
# ./check says when it finds no LLVM. Each case runs on a copy of the scripts in a scratch folder,
# and none needs root, a network or a package manager.
set -uo pipefail
source_dir=$(cd "${1:?usage: check_script_test.sh SOURCE_DIR}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# A copy of the checkout's scripts, in a folder whose path holds a space and a quote, with
# something to lose on either side of build/fresh.
copy=$scratch/it\'s\ a\ checkout
mkdir -p "$copy/scripts" "$copy/src" "$copy/build/x" "$copy/build/fresh"
cp "$source_dir/check" "$source_dir/packages.txt" "$copy"
cp "$source_dir"/scripts/*.sh "$copy/scripts"
touch "$copy/src/keep" "$copy/build/x/keep"

# A folder of commands stands in for the system: only what the scripts use, and apt's commands
# where a case wants them. So a name that gets through meets no debootstrap, even as root.
commands=$scratch/bin
mkdir -p "$commands"
for command in bash env sed awk sort dirname cat grep mktemp mkdir rm; do
    ln -s "$(command -v "$command")" "$commands/$command"
done

# A name that begins with a dash would reach debootstrap as an option.
for name in ../x ../../src .. . 'a b' x/y "trixie'" '$(true)' 'bookworm*' -rf --help - -trixie; do
    output=$(cd "$copy" && PATH=$commands ./check fresh "$name" 2>&1)
    status=$?
    ((status == 2)) || fail "./check fresh '$name' ended with $status, not 2: $output"
    [[ $output == *"plain release name"* ]] || fail "./check fresh '$name' said: $output"
done
[[ -e $copy/src/keep && -e $copy/build/x/keep ]] || fail "./check fresh deleted files outside its root"
left=$(ls -A "$copy/build/fresh")
[[ -z $left ]] || fail "./check fresh left [$left] in build/fresh"

(
    source "$copy/scripts/fresh.sh"
    for name in bookworm trixie sid 13 stable-backports; do
        release_name_ok "$name" || fail "'$name' is refused as a release name"
    done

    # finds_mounts ROOT LISTED: whether mounts_below finds the mounts inside ROOT, the deepest
    # first, and none of its sibling's, where the kernel's list writes ROOT as LISTED.
    finds_mounts() {
        cat >"$scratch/mounts" <<END
sysfs /sys sysfs rw 0 0
proc $2/proc proc rw 0 0
udev $2/dev devtmpfs rw 0 0
devpts $2/dev/pts devpts rw 0 0
proc ${2}2/proc proc rw 0 0
END
        local points expected found
        mapfile -d '' -t points < <(mounts_below "$1" "$scratch/mounts")
        found=$(printf '%q ' "${points[@]}")
        expected=$(printf '%q ' "$1/proc" "$1/dev/pts" "$1/dev")
        [[ $found == "$expected" ]] || fail "mounts below [$1]: got [$found], expected [$expected]"
    }
    # The kernel's list escapes a space as \040, a tab as \011, a newline as \012 and a backslash as
    # \134; a backslash before n or t stays two characters in the path.
    finds_mounts "$scratch/a b"$'\t'"c\\d/build/fresh/trixie" \
        "$scratch"'/a\040b\011c\134d/build/fresh/trixie'
    finds_mounts "$scratch"'/x\ny\tz/build/fresh/trixie' \
        "$scratch"'/x\134ny\134tz/build/fresh/trixie'
    finds_mounts "$scratch/x"$'\n'"y/build/fresh/trixie" "$scratch"'/x\012y/build/fresh/trixie'

    # The exit trap hands the root over whole, whatever quotes or spaces its path holds.
    unmounted=$(
        unmount_below() { printf '%s' "$1"; }
        unmount_at_exit "$copy/build/fresh/trixie"
        exit 0
    )
    [[ $unmounted == "$copy/build/fresh/trixie" ]] || fail "the exit trap unmounted [$unmounted]"
    exit "$failures"
) || failures=$((failures + $?))

# Without LLVM, ./check says why.
says() {
    (cd "$copy" && PATH=$commands bash -c 'source scripts/common.sh; need check' 2>&1)
}
[[ $(says) == *"none so new is installed"* ]] || fail "without apt: $(says)"

printf '#!/bin/sh\nexit 100\n' >"$commands/apt-cache"
printf '#!/bin/sh\ncase " $* " in *" update "*) exit 100 ;; esac\n' >"$commands/apt-get"
printf '#!/bin/sh\nexec "$@"\n' >"$commands/sudo"
chmod +x "$commands/apt-cache" "$commands/apt-get" "$commands/sudo"
[[ $(says) == *"apt-get update failed"* ]] || fail "when apt-get update fails: $(says)"

printf '#!/bin/sh\nexit 0\n' >"$commands/apt-cache"
[[ $(says) == *"which this system does not offer"* ]] || fail "when apt offers none: $(says)"

((failures == 0)) && echo "All cases passed."
exit $((failures > 0))
