# Shared by the scripts in this folder, which source it. It leaves them in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

game_packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev librsvg2-dev libcairo2-dev libzstd-dev
    libpugixml-dev libcurl4-openssl-dev libssl-dev liblua5.4-dev libtomlplusplus-dev libcli11-dev
    nlohmann-json3-dev ca-certificates xdg-utils fonts-lobster fonts-quicksand)
test_packages=(libgtest-dev libgmock-dev clang-format xvfb xauth xdotool x11-apps imagemagick jq)

# Installs those of the Debian packages named that are missing.
need() {
    local package missing=() sudo=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Builds one program of the release preset, for which the tests' packages are not needed.
build_program() {
    need "${game_packages[@]}"
    [ -f build/build.ninja ] || cmake --preset release -DBUILD_TESTING=OFF >&2
    cmake --build --preset release --target "$1" >&2
}
