# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the other scripts: Debian's packages and source packages.
#   install_debian_packages NAME...  installs those that are missing; false
#                                    when that cannot be done here
#   require_debian_packages NAME...  the same, or ends the script saying why;
#                                    without apt it lists them for the reader
#   fetch_debian_source PACKAGE      unpacks Debian's stable source package
#                                    once into the per-user cache and prints
#                                    the folder it unpacked to
# Source packages are fetched with a private apt configuration taken from the
# machine's own mirror, so the machine's apt setup is left alone.

# Runs the command as root, through sudo when needed; false when neither is there.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; elif command -v sudo >/dev/null; then sudo "$@"; else return 1; fi
}

has_apt() { command -v apt-get >/dev/null && command -v dpkg-query >/dev/null; }

install_debian_packages() {
  has_apt || return 1
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  printf 'installing from Debian: %s\n' "${missing[*]}" >&2
  as_root apt-get update -q >/dev/null &&
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
}

require_debian_packages() {
  if ! has_apt; then
    printf 'no apt on this machine; install these packages or your system'\''s equivalents:\n' >&2
    printf '  %s\n' "$@" >&2
    return 0
  fi
  install_debian_packages "$@" && return 0
  echo "cannot install the Debian packages (needs root or sudo): $*" >&2
  exit 1
}

debian_source_cache() { printf '%s/quibrant/src' "${XDG_CACHE_HOME:-$HOME/.cache}"; }

debian_mirror_uri() {
  local uri=""
  if compgen -G '/etc/apt/sources.list.d/*.sources' >/dev/null; then
    uri=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/*.sources)
  fi
  if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
    uri=$(awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' /etc/apt/sources.list)
  fi
  printf '%s' "$uri"
}

fetch_debian_source() {
  local package=$1 cache found uri t
  cache=$(debian_source_cache)/$package
  found=$(find "$cache" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n 1)
  if [ -n "$found" ]; then
    printf '%s' "$found"
    return 0
  fi
  uri=$(debian_mirror_uri)
  if [ -z "$uri" ]; then
    echo "cannot find a Debian mirror in the apt configuration to fetch $package's source" >&2
    return 1
  fi
  t=$(mktemp -d)
  mkdir -p "$t/lists/partial" "$t/cache/archives/partial" "$t/parts"
  echo "deb-src $uri stable main" >"$t/sources.list"
  local o=(-o "Dir::Etc::sourcelist=$t/sources.list" -o "Dir::Etc::sourceparts=$t/parts"
           -o "Dir::State::Lists=$t/lists" -o "Dir::Cache=$t/cache")
  if ! apt-get "${o[@]}" update -q >"$t/update.log" 2>&1 ||
     ! (cd "$t" && apt-get "${o[@]}" source --download-only "$package" >"$t/source.log" 2>&1); then
    cat "$t"/*.log >&2
    rm -rf "$t"
    return 1
  fi
  mkdir -p "$cache.partial"
  tar xf "$t/${package}"_*.orig.tar.* -C "$cache.partial"
  rm -rf "$t" "$cache"
  mv "$cache.partial" "$cache"
  find "$cache" -mindepth 1 -maxdepth 1 -type d | head -n 1
}
