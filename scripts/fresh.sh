# What ./check fresh needs to make and tidy a new root safely. Sourced by ./check, and by its test.

# release_name_ok NAME: whether NAME is a plain release name. It becomes part of a path that is
# deleted, so nothing that could leave build/fresh (a slash, a dot, a space) gets through; and it is
# handed to debootstrap, so it must not begin with a dash.
release_name_ok() {
    [[ $1 =~ ^[A-Za-z0-9][A-Za-z0-9-]*$ ]]
}

# mounts_below ROOT [MOUNTS]: the mount points inside ROOT, the deepest first, each ended by a NUL
# since a path may hold a newline. The kernel's list writes a space, tab, newline or backslash in a
# path as an octal escape. ROOT reaches awk through the environment, since awk would read the
# escapes of a variable given with -v.
mounts_below() {
    root="$1/" awk '
        function unescape(path,    out, i) {
            out = ""
            while ((i = index(path, "\\")) > 0) {
                out = out substr(path, 1, i - 1) \
                    sprintf("%c", (substr(path, i + 1, 1) * 64) + (substr(path, i + 2, 1) * 8) + \
                                      substr(path, i + 3, 1))
                path = substr(path, i + 4)
            }
            return out path
        }
        { point = unescape($2) }
        index(point, ENVIRON["root"]) == 1 { printf "%s%c", point, 0 }' "${2:-/proc/mounts}" |
        sort -rz
}

unmount_below() {
    local mounts
    mapfile -d '' -t mounts < <(mounts_below "$1")
    ((${#mounts[@]} == 0)) || umount -l "${mounts[@]}"
}

# unmount_at_exit ROOT: leaves nothing mounted inside ROOT when the script ends, whatever its path
# holds.
unmount_at_exit() {
    local command
    printf -v command 'unmount_below %q' "$1"
    # shellcheck disable=SC2064 # the path is fixed now, on purpose
    trap "$command" EXIT
}
