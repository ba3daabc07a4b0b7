# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the Quick start commands: package installation, configure and build.
# Sourced, not run.

project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages of the given groups in scripts/debian-packages.
packages_of() {
    local group
    for group in "$@"; do
        awk -v g="$group" '$1 == g { for (i = 2; i <= NF; i++) print $i }' \
            "$project_root/scripts/debian-packages"
    done
}

# Installs whichever packages of the given groups are missing: through apt-get as root,
# through sudo otherwise, or prints the command to run and fails when neither is possible.
install_packages() {
    local missing=() package
    for package in $(packages_of "$@"); do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local install_line="apt-get install -y --no-install-recommends ${missing[*]}"
    local run_as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        # sudo may ask for a password only where someone can type it.
        if command -v sudo >/dev/null 2>&1 && { [ -t 0 ] || sudo -n true 2>/dev/null; }; then
            run_as_root=(sudo)
        else
            echo "These Debian packages are missing. Install them as root, then run this again:" >&2
            echo "    apt-get update && $install_line" >&2
            return 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${run_as_root[@]}" apt-get update -q || return 1
    # Through env, since sudo does not pass the caller's environment on.
    "${run_as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}" || return 1
}

# Configures (once) and builds the given preset: all of it, or the targets named after it.
build_preset() {
    local preset=$1
    shift
    cd "$project_root" || return 1
    if [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" || return 1
    fi
    cmake --build --preset "$preset" ${1:+--target "$@"} || return 1
}
