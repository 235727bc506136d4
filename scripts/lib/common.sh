# shellcheck shell=bash
# What the scripts share. They work from any folder; TENON_JOBS limits how many cores they use.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=${TENON_JOBS:-$(nproc)}

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 2
}

has_command() { command -v "$1" >/dev/null; }

has_package() { [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed* ]]; }

# missing_packages GROUP...
missing_packages() {
  local group package command
  while read -r group package command; do
    [[ " $* " == *" $group "* ]] || continue
    has_package "$package" || has_command "$command" || printf '%s ' "$package"
  done <"$root/scripts/packages.txt"
}

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_packages GROUP...: installs what is missing of these groups of packages.txt.
install_packages() {
  local missing
  read -ra missing <<<"$(missing_packages "$@")"
  ((${#missing[@]} > 0)) || return 0
  if ! has_command apt-get; then
    echo "This is not Debian, so nothing is installed. The build needs the likes of: ${missing[*]}"
    return 0
  fi
  ((EUID == 0)) || has_command sudo || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
  echo "Installing the Debian packages that are missing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

configure_preset() { (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null); }

# build_preset NAME [FLAG...]: configures and builds one of CMakePresets.json.
build_preset() {
  configure_preset "$1"
  (cd "$root" && cmake --build --preset "$1" --parallel "$jobs" "${@:2}")
}
