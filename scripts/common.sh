# Shared by scripts/run, scripts/web and scripts/test: package installation, paths and the page's build.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the Debian packages of the given groups that are missing.
install_packages() {
    local groups="$*" missing=() pkg group
    while read -r group pkg; do
        case "$group" in ''|'#'*) continue ;; esac
        [[ " $groups " == *" $group "* ]] || continue
        if [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" != "install ok installed" ]; then
            missing+=("$pkg")
        fi
    done < "$ROOT/scripts/packages"
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }

# What the page's build and tests need, npm only where no node brought one.
install_web_packages() {
    install_packages web
    command -v npm >/dev/null 2>&1 || install_packages npm
}

# emcc's JavaScript tools need acorn: a node other than Debian's own does not
# look where Debian's node-acorn puts it.
web_env() {
    if ! node -e 'require("acorn")' >/dev/null 2>&1; then
        local dir
        dir=$(dirname "$(dirname "$(dpkg -L node-acorn | grep -m1 '/acorn/package.json$')")")
        export NODE_PATH="$dir${NODE_PATH:+:$NODE_PATH}"
    fi
}

# Builds the page into build/web/site, away from the desktop's build folders.
build_web() {
    web_env
    local build="$ROOT/build/web"
    # SQLite's source comes from an npm package (its scripts never run: .npmrc).
    # Installed again only when the lock file is newer than what npm last
    # installed, so an unchanged SQLite is not compiled again.
    if [ ! "$ROOT/node_modules/.package-lock.json" -nt "$ROOT/package-lock.json" ]; then
        (cd "$ROOT" && npm ci --no-audit --no-fund --loglevel=error)
    fi
    emcmake cmake -S "$ROOT" -B "$build" -DFIVORA_WEB=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j "$(jobs)"
}

# Builds the page and serves build/web/site on the loopback at the port given (8080 by default).
serve_web() {
    local port="${1:-8080}"
    install_web_packages
    build_web
    echo "The page is in $ROOT/build/web/site"
    echo "Serving it on http://127.0.0.1:$port/"
    exec python3 "$ROOT/scripts/serve.py" "$ROOT/build/web/site" "$port"
}
