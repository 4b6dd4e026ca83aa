# shellcheck shell=bash
# The Debian 12 packages that ./play and ./check need, and the function that brings them.
# xfonts-base: the window library draws its message box (a save that cannot be opened) in X core fonts, and a
# desktop without them shows no box at all.

game_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libbullet-dev librecast-dev libglm-dev libopenal-dev
    libfreetype-dev fonts-inter libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev ca-certificates
    libspdlog-dev libfmt-dev libcli11-dev libstb-dev
    xfonts-base
)
test_packages=(clang-format libgtest-dev libgmock-dev libssl-dev openssl xvfb xauth xdotool sqlite3)

need() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs your system's equivalents of: $*" >&2
        return
    fi

    local missing=() package
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1)" = installed ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Please install, as root: apt-get install ${missing[*]}" >&2 && exit 1; }
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
