# shellcheck shell=bash
# What the scripts share. Sourced, not run.

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

needed_packages() {
    sed -e 's/#.*//' -e '/^\s*$/d' "$root/scripts/packages.txt"
}

is_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_packages() {
    local package missing=()
    for package in $(needed_packages); do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed for you. The build needs these packages, or your" \
            "system's equivalents: ${missing[*]}" >&2
        return 0
    fi
    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "Installing the missing packages needs root, and there is no sudo. As root, run:" \
            "apt-get install ${missing[*]}" >&2
        return 1
    fi
    echo "Installing ${missing[*]}" >&2
    as_root apt-get update >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: everything, when no target is named. Standard output is left to the game.
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$root/build/$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}" >&2
}

# run_built PROGRAM [ARGUMENT...]: runs a program that was linked a moment ago. For a short while after the linker
# ends, the kernel can still count its output as open for writing and refuse to run it ("Text file busy", status 126),
# so that refusal is waited out; every other status is the program's own.
run_built() {
    local try status
    for try in 1 2 3 4 5 6 7 8 9 10; do
        status=0
        "$@" || status=$?
        ((status == 126)) || return "$status"
        echo "$1 could not be started yet (try $try), trying again" >&2
        sleep 1
    done
    return 126
}

# run_tests PRESET [CTEST OPTION...]: first makes sure that each test program, and each program the tests start, can
# be started, since ctest asks each test program for its tests as it starts.
run_tests() {
    local preset=$1 program
    shift
    for program in "$root/build/$preset"/tests/*_tests; do
        run_built "$program" --gtest_list_tests >/dev/null
    done
    for program in "$root/build/$preset"/bootcamp "$root/build/$preset"/bootcamp-drive; do
        [[ ! -x $program ]] || run_built "$program" --help >/dev/null
    done
    (cd "$root" && ctest --preset "$preset" --parallel "$(nproc)" "$@")
}
