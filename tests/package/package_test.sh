#!/usr/bin/env bash
# Builds the Debian package as the README says, from a build of the program alone, and
# checks what a user and Debian's tools would: lintian, the control fields, the files,
# the hardening, and that apt can install it here.
#   package_test.sh <source folder> <work folder> <version> [<lintian overrides' path>]
set -euo pipefail
source=$1 work=$2 version=$3 overrides=${4:-}
fail() { echo "FAIL: $*" >&2; exit 1; }

# 1. The package preset's build in a folder of its own, then cpack. A second run only
#    rebuilds what changed.
cmake -S "$source" --preset package -B "$work/build" >/dev/null
nice -n 10 cmake --build "$work/build" -j 2
rm -rf "$work/out"
(cd "$work/build" && cpack -G DEB -B "$work/out")
deb=$work/out/dentaku_${version}_amd64.deb
[ -f "$deb" ] || fail "no $deb"

# 2. Lintian: no error, no warning, no information but the one that lintian.sh explains.
bash "$(dirname "$0")/lintian.sh" "$deb" || fail "lintian"

# 3. The relations: shared libraries as dpkg-shlibdeps found them, a Japanese font,
#    and Qt's translations and Wayland platform recommended.
field() { dpkg-deb -f "$deb" "$1"; }
for wanted in "fonts-ipafont-gothic | fonts-noto-cjk" "libqt6widgets6 (>= " "libc6 (>= "; do
  [[ ", $(field Depends)" == *", $wanted"* ]] || fail "Depends lacks '$wanted': $(field Depends)"
done
[ "$(field Recommends)" = "qt6-translations-l10n, qt6-wayland" ] ||
  fail "Recommends: $(field Recommends)"

# 4. Exactly these files (and lintian's overrides where AppStream wants them), and the
#    metainfo's newest release is this version.
expected=$({ [ -z "$overrides" ] || echo "./usr/$overrides"; cat <<'LIST'; } | sort
./usr/bin/dentaku
./usr/share/applications/dentaku.desktop
./usr/share/doc/dentaku/changelog.gz
./usr/share/doc/dentaku/copyright
./usr/share/icons/hicolor/128x128/apps/dentaku.png
./usr/share/icons/hicolor/16x16/apps/dentaku.png
./usr/share/icons/hicolor/24x24/apps/dentaku.png
./usr/share/icons/hicolor/256x256/apps/dentaku.png
./usr/share/icons/hicolor/32x32/apps/dentaku.png
./usr/share/icons/hicolor/48x48/apps/dentaku.png
./usr/share/icons/hicolor/64x64/apps/dentaku.png
./usr/share/icons/hicolor/scalable/apps/dentaku.svg
./usr/share/man/man1/dentaku.1.gz
./usr/share/metainfo/dentaku.metainfo.xml
LIST
)
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
diff <(echo "$expected") <(echo "$actual") || fail "the package's files differ (< wanted, > found)"
root=$work/root
rm -rf "$root" && dpkg-deb -x "$deb" "$root"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/dentaku.metainfo.xml" ||
  fail "the metainfo has no release $version"

# 5. Hardening that lintian does not look at: the stack protector.
readelf --dyn-syms -W "$root/usr/bin/dentaku" | grep __stack_chk_fail >/dev/null ||
  fail "built without the stack protector"

# 6. apt would install it here: every dependency is known and satisfiable.
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 || true
grep -q "^Inst dentaku " "$work/apt.log" || { cat "$work/apt.log"; fail "apt would not install it"; }
echo "OK: $deb"
