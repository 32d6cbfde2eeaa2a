# Sourced by the scripts that test in a fresh minimal Debian (scripts/test-debian,
# tests/package/install_test.sh): lays a chroot of Debian 12 or 13 from a cached
# debootstrap base and runs commands in it. Needs root, as debootstrap and chroot do.
#
# The cache, ${XDG_CACHE_HOME:-~/.cache}/dentaku/debian-<release>/, holds the base (a
# minbase debootstrap, made again after 30 days), the .debs that apt downloaded and its
# package lists: a second run downloads only what changed. DENTAKU_DEBIAN_MIRROR and
# DENTAKU_DEBIAN_SECURITY name other mirrors than Debian's own.
#
# Each command runs in namespaces of its own (mount, PID, and with --offline network):
# the chroot's mounts exist only there and go with its last process, however the command
# ends, and no process of the chroot outlives it.
# The functions rely on the caller's `set -e`: call them as plain commands.

chroot_mirror=${DENTAKU_DEBIAN_MIRROR:-http://deb.debian.org/debian}
chroot_security=${DENTAKU_DEBIAN_SECURITY:-http://deb.debian.org/debian-security}
chroot_cache=${XDG_CACHE_HOME:-$HOME/.cache}/dentaku

chroot_step() { echo "[$(date +%H:%M:%S)] $*"; }

# The release's code name, as debootstrap and apt know it.
chroot_codename() {  # <release>
  case $1 in
    12) echo bookworm ;;
    13) echo trixie ;;
    *) echo "no Debian $1 here: 12 or 13" >&2; return 1 ;;
  esac
}

# Makes the release's base in the cache, unless a current one is there.
chroot_base() {  # <release>
  local release=$1 codename cache=$chroot_cache/debian-$1
  codename=$(chroot_codename "$release")
  mkdir -p "$cache/archives/partial" "$cache/lists/partial"
  local recipe="$codename minbase $chroot_mirror $chroot_security"
  (
    flock 9
    if [ -f "$cache/base.tar.gz" ] && [ "$(cat "$cache/base-recipe" 2>/dev/null)" = "$recipe" ] &&
      [ -z "$(find "$cache/base.tar.gz" -mtime +30)" ]; then
      exit 0
    fi
    chroot_step "debootstrap: a minimal Debian $release ($codename) into the cache"
    work=$(mktemp -d "$cache/base.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    # debootstrap mounts /proc and /sys in the new tree while it works: in a mount
    # namespace of its own those mounts cannot outlive it.
    if ! unshare --mount --propagation private \
      debootstrap --variant=minbase --cache-dir="$cache/archives" "$codename" "$work/root" \
      "$chroot_mirror" >"$work/debootstrap.log" 2>&1; then
      tail -n 20 "$work/debootstrap.log" >&2
      exit 1
    fi
    # The suites of an installed system: the release, its updates and security updates.
    printf 'deb %s\n' "$chroot_mirror $codename main" "$chroot_mirror $codename-updates main" \
      "$chroot_security $codename-security main" >"$work/root/etc/apt/sources.list"
    rm -f "$work"/root/var/cache/apt/archives/*.deb
    tar -C "$work/root" --numeric-owner -czf "$work/base.tar.gz" .
    mv "$work/base.tar.gz" "$cache/base.tar.gz"
    echo "$recipe" >"$cache/base-recipe"
  ) 9>"$cache/lock"
}

# Copies a folder's files into another, as hard links where it can.
chroot_copy_files() {  # <from> <to>
  find "$1" -maxdepth 1 -type f ! -name lock -exec cp -alf -t "$2" {} + 2>/dev/null ||
    find "$1" -maxdepth 1 -type f ! -name lock -exec cp -af -t "$2" {} +
}

# A fresh chroot of the release in <root>, from the base, with apt's cache filled from
# the cached downloads. A chroot already there is removed first.
chroot_lay() {  # <release> <root>
  local release=$1 root=$2 cache=$chroot_cache/debian-$1
  chroot_base "$release"
  chroot_remove "$root"
  mkdir -p "$root"
  tar -C "$root" --numeric-owner -xzf "$cache/base.tar.gz"
  (
    flock -s 9
    chroot_copy_files "$cache/archives" "$root/var/cache/apt/archives"
    chroot_copy_files "$cache/lists" "$root/var/lib/apt/lists"
  ) 9>"$cache/lock"
  # No fsync for every file dpkg writes: the chroot is thrown away after the run.
  echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/dentaku-unsafe-io"
}

# What the caller adds to every command's run: variables (NAME=value) and a folder of the
# machine seen at a path of the chroot.
chroot_env=()
chroot_bind=()  # <folder> <path in the chroot>

# The compilers' output kept in the release's cache across runs (ccache is on the package
# list): the chroot is new every time, but its compilers and paths are the same.
chroot_use_ccache() {  # <release>
  chroot_env=(CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR=/var/cache/dentaku-ccache
              CCACHE_MAXSIZE=2G)
  chroot_bind=("$chroot_cache/debian-$1/ccache" /var/cache/dentaku-ccache)
}

# Runs a command as root in the chroot; with --offline there is no network but loopback.
chroot_run() {  # <root> [--offline] <command>...
  local root=$1
  shift
  local net=()
  if [ "$1" = --offline ]; then
    net=(--net)
    shift
  else
    cp /etc/resolv.conf "$root/etc/resolv.conf"
  fi
  local env=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
             LANG=C.UTF-8 TERM="${TERM:-dumb}")
  local name
  for name in CI http_proxy https_proxy no_proxy; do
    [ -z "${!name:-}" ] || env+=("$name=${!name}")
  done
  [ ${#chroot_bind[@]} -eq 0 ] || mkdir -p "${chroot_bind[0]}" "$root/${chroot_bind[1]}"
  # --kill-child: should this script be killed, the chroot's processes go with it.
  unshare --mount --propagation private --pid --fork --kill-child "${net[@]}" \
    bash -c '
      set -e
      root=$1 bind_from=$2 bind_to=$3
      shift 3
      ip link set lo up 2>/dev/null || true
      mount -t proc proc "$root/proc"
      mount -t sysfs -o ro sysfs "$root/sys"
      mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
      mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
      mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
      [ -z "$bind_from" ] || mount --bind "$bind_from" "$root/$bind_to"
      exec chroot "$root" /usr/bin/env -i "$@"' \
    chroot-run "$root" "${chroot_bind[0]:-}" "${chroot_bind[1]:-}" "${env[@]}" "${chroot_env[@]}" "$@"
}

# Keeps what apt downloaded in the chroot for the next run: its .debs, less those no
# longer in the archive, and its package lists.
chroot_keep_downloads() {  # <release> <root>
  local root=$2 cache=$chroot_cache/debian-$1
  chroot_run "$root" --offline apt-get autoclean -qq
  (
    flock 9
    find "$cache/archives" "$cache/lists" -maxdepth 1 -type f -delete
    chroot_copy_files "$root/var/cache/apt/archives" "$cache/archives"
    chroot_copy_files "$root/var/lib/apt/lists" "$cache/lists"
  ) 9>"$cache/lock"
}

# Removes a chroot, unless something is still mounted in it.
chroot_remove() {  # <root>
  [ -e "$1" ] || return 0
  local root
  root=$(realpath "$1")
  if findmnt -rn -o TARGET | grep -q -e "^$root\$" -e "^$root/"; then
    echo "$root still has mounts; not removed" >&2
    return 1
  fi
  rm -rf "$root"
}
