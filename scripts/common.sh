# What the scripts share. Sourcing this moves to the project's root.
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Everything that building, testing and playing need on Debian 12.
build_packages=(
    g++ cmake ninja-build ccache pkg-config ca-certificates
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-lato fonts-vollkorn xdg-utils
    libcurl4-openssl-dev libboost1.74-dev libsqlitecpp-dev libsqlite3-dev libssl-dev
    libpugixml-dev libtomlplusplus-dev libcli11-dev libfmt-dev libhowardhinnant-date-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)

# install_packages [PACKAGE...]: installs those of the build packages, and of the ones named, that are missing.
install_packages() {
    local wanted=("${build_packages[@]}" "$@") installed missing=() package as_root=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
    for package in "${wanted[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds the targets, or everything, into build/PRESET.
build() {
    local preset=$1
    shift
    # CI configures afresh, so that a folder set up by hand still treats warnings as errors.
    [[ -f build/$preset/build.ninja && -z ${CI:-} ]] || cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" ${1:+--target} "$@"
}
