#!/usr/bin/env bash
# The Debian package as its users get it: built as the README says on Debian 12 and on
# Debian 13, each in a fresh chroot, then installed with apt, recommendations and all,
# into fresh minimal chroots of both releases (scripts/debian-chroot.sh). Where it
# installs, lintian passes there and the program, started under Xvfb and openbox,
# computes 12 + 5 = 17 (installed_session.sh). A package built on 13 needs 13's Qt and C++
# library: on 12, apt must refuse it and install nothing. Needs root.
#   install_test.sh         logs and screenshots in build/package-install/<built>-on-<installed>
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ "$(id -u)" -ne 0 ]; then
  echo "install_test: debootstrap and chroot need root: sudo bash $0" >&2
  exit 1
fi
bash scripts/setup scripts/debian-packages-chroot.txt
. scripts/debian-chroot.sh

out=build/package-install
root=$out/root
releases=(12 13)
trap 'chroot_remove "$root"' EXIT
chroot_remove "$root"
rm -rf "$out"
mkdir -p "$out"
commit=$(git rev-parse HEAD)
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
  echo "install_test: uncommitted changes are not in the chroots, which have the commit alone"

fail() {
  echo "install_test: $*" >&2
  exit 1
}
# The commit's tree in the chroot, as /src/dentaku.
copy_source() {
  mkdir -p "$root/src/dentaku"
  git archive "$commit" | tar -x -C "$root/src/dentaku"
}

# 1. The package built on each release, with the set-up and the workflow of the README,
#    and the form's table for the session (the e2e tests' own, from the default tree).
for release in "${releases[@]}"; do
  chroot_step "Debian $release: scripts/setup, then cmake --workflow --preset package"
  chroot_use_ccache "$release"
  chroot_lay "$release" "$root"
  copy_source
  chroot_run "$root" bash -c 'cd /src/dentaku && bash scripts/setup' >"$out/setup-$release.log" 2>&1 ||
    { tail -n 30 "$out/setup-$release.log" >&2; fail "scripts/setup failed on Debian $release"; }
  chroot_keep_downloads "$release" "$root"
  chroot_run "$root" --offline bash -c 'cd /src/dentaku && cmake --workflow --preset package &&
      cmake --preset default && cmake --build --preset default --target e2e_form_table_file' \
    >"$out/build-$release.log" 2>&1 ||
    { tail -n 30 "$out/build-$release.log" >&2; fail "the package did not build on Debian $release"; }
  mkdir -p "$out/built-on-$release"
  cp "$root"/src/dentaku/build/package/dentaku_*_amd64.deb \
    "$root/src/dentaku/build/default/tests/e2e/form_table.txt" "$out/built-on-$release/"
done

# 2. Each package installed on each release, as a user installs it.
chroot_env=() chroot_bind=()
summary=()
passed=0 failed=0
# In the fresh chroot of <release>, which has the package and the form's table in /tmp.
install_on() {  # <release> <release the package was built on> <package>
  local release=$1 built=$2 deb=$3
  local result=$out/$built-on-$release
  local status=0
  chroot_run "$root" bash -c 'export DEBIAN_FRONTEND=noninteractive
      apt-get update -qq && apt-get install -y "/tmp/$1"' install "$deb" \
    >"$result/apt.log" 2>&1 || status=$?
  if [ "$built" -gt "$release" ]; then
    # Refused before anything was unpacked, for the libraries of the newer release.
    [ "$status" -ne 0 ] && grep -q 'unmet dependencies' "$result/apt.log" &&
      ! chroot_run "$root" --offline dpkg-query -W dentaku >/dev/null 2>&1 ||
      { cat "$result/apt.log"; return 1; }
    echo "apt refused it, as it should:"
    grep -oE 'Depends: [^ ]+ \([^)]*\)' "$result/apt.log" | sed 's/^/  /'
    return 0
  fi
  [ "$status" -eq 0 ] || { tail -n 30 "$result/apt.log"; return 1; }
  chroot_run "$root" apt-get install -y -qq --no-install-recommends \
    lintian xvfb openbox xdotool xclip x11-utils imagemagick >>"$result/apt.log" 2>&1 ||
    { tail -n 30 "$result/apt.log"; return 1; }
  chroot_keep_downloads "$release" "$root"
  # Lintian and the session each, so that a finding of one does not hide the other.
  status=0
  chroot_run "$root" --offline bash /src/dentaku/tests/package/lintian.sh "/tmp/$deb" \
    >"$result/lintian.log" 2>&1 || { echo "lintian:"; cat "$result/lintian.log"; status=1; }
  chroot_run "$root" --offline bash /src/dentaku/tests/package/installed_session.sh \
    /tmp/form_table.txt /tmp/artifacts >"$result/session.log" 2>&1 || status=1
  cp -r "$root/tmp/artifacts" "$result/" 2>/dev/null || true
  tail -n 3 "$result/session.log"
  return "$status"
}
for release in "${releases[@]}"; do
  for built in "${releases[@]}"; do
    chroot_step "built on Debian $built, installed on Debian $release"
    chroot_lay "$release" "$root"
    copy_source
    deb=$(basename "$out/built-on-$built"/dentaku_*_amd64.deb)
    cp "$out/built-on-$built/$deb" "$out/built-on-$built/form_table.txt" "$root/tmp/"
    mkdir -p "$out/$built-on-$release"
    if install_on "$release" "$built" "$deb"; then
      summary+=("built on $built, installed on $release: passed")
      passed=$((passed + 1))
    else
      summary+=("built on $built, installed on $release: FAILED (logs in $out/$built-on-$release)")
      failed=$((failed + 1))
    fi
  done
done

echo
printf '%s\n' "${summary[@]}"
echo "install_test: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
