#!/usr/bin/env bash
# Installs the Windows release as its users do, under wine, on the desktop and prefix
# that scripts/test-windows provides (DISPLAY, WINEPREFIX): the program's resources read
# back; setup.exe /S, its files, the Start-menu shortcut and the uninstall entry; the
# program started through the shortcut; uninstall.exe /S, after which nothing of
# dentaku's is left; the zip's program run from a folder of its own; and the release
# signed with a throw-away certificate, its signatures verified, installed and removed.
#   installer_session.sh <release folder> <end-to-end build folder> <artifact folder>
set -euo pipefail

dist=$1
e2e=$2
wine=/usr/lib/wine/wine64
# Debian's own, which has pefile.
python=/usr/bin/python3
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
if [ -z "${DISPLAY:-}" ] || [ -z "${WINEPREFIX:-}" ]; then
  echo "FAIL: DISPLAY and WINEPREFIX must be set" >&2
  exit 1
fi
"$wine" "$e2e/e2e_form_table.exe" | tr -d '\r' >"$e2e/form_table.txt"
. "$here/../x_session.sh" "$e2e/form_table.txt" "$3"
title=dentaku
# Wine would copy every shortcut made into the Linux desktop's menu.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"

setup=$(find "$dist" -maxdepth 1 -name 'dentaku-*-windows-x64-setup.exe' | head -n 1)
version=${setup##*/dentaku-}
version=${version%-windows-x64-setup.exe}
zip=$dist/dentaku-$version-windows-x64.zip
[ -f "$setup" ] && [ -f "$zip" ] || fail "no installer and zip in $dist"
publisher=$(sed -n 's/^Copyright (c) [0-9, -]* //p' "$root/LICENSE")

windows_folder() { "$wine" cmd.exe /c echo "%$1%" | tr -d '\r'; }
unix_path() { realpath -m "$("$wine" winepath.exe -u "$1" 2>/dev/null)"; }
local_data=$(windows_folder LOCALAPPDATA)
installed=$local_data\\Programs\\dentaku
folder=$(unix_path "$installed")
shortcut=$(unix_path "$(windows_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")/電卓.lnk
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\dentaku'
users=$(realpath "$WINEPREFIX/drive_c/users")
[ -n "$local_data" ] && [[ $folder == "$users"/* ]] || fail "no user folders in $WINEPREFIX"
# %TEMP%, where the uninstaller leaves its copy: <user>/Temp up to wine 8, from wine 10
# <user>/AppData/Local/Temp.
temp=$(unix_path "$(windows_folder TEMP)")
[[ $temp == "$users"/* ]] || fail "%TEMP% is not a user's folder: $temp"

# The user's files and folders, and the registry's keys, one a line.
prefix_state() {
  {
    find "$users" -mindepth 1 | sed "s|^$users/||"
    for hive in HKCU HKLM\\Software; do
      "$wine" reg export "$hive" "$work/hive.reg" /y >/dev/null 2>&1 || fail "reg export $hive"
      iconv -f UTF-16 -t UTF-8 "$work/hive.reg" | tr -d '\r' | grep '^\['
    done
  } | LC_ALL=C sort
}
# What is in the second state and not in the first.
added() { LC_ALL=C comm -13 "$1" "$2"; }
files_in() { LC_ALL=C ls "$1" | paste -sd ' '; }
# One value of the uninstall entry, as reg export writes it.
entry_value() { sed -n "s/^\"$1\"=//p" "$work/entry.reg"; }
reg_text() { local text=${1//\\/\\\\}; echo "\"${text//\"/\\\"}\""; }
expect_value() {  # <name> <value as reg export writes it>
  [ "$(entry_value "$1")" = "$2" ] || fail "uninstall entry: $1 is $(entry_value "$1"), not $2"
}
uninstalled() { [ ! -e "$folder" ] && ! "$wine" reg query "$key" >/dev/null 2>&1; }
# Starts a command that starts the program, and computes 12 + 5 in its window.
start_and_compute() {  # <what> <wine arguments...>
  printf '#!/bin/bash\nexec %q' "$wine" >"$work/launch"
  printf ' %q' "${@:2}" >>"$work/launch"
  chmod +x "$work/launch"
  start_program "$work/launch"
  click クリア && enter 12 && click + && enter 5 && click = && expect_entry 17 "$1: 12 + 5 ="
}
no_form1() { ! xdotool search --name '^Form1$' 2>/dev/null | grep -q .; }
# Closes the program with Alt+F4 and waits for its process to end.
close_program() {  # <what> <process>
  xdotool key --clearmodifiers alt+F4
  timeout 20 tail --pid="$2" -f /dev/null || fail "$1: the program did not end"
  wait_until no_form1 || fail "$1: a window captioned Form1 is left"
}
close_expecting_exit_0() {  # <what>
  close_program "$1" "$app"
  local status=0
  wait "$app" || status=$?
  [ "$status" -eq 0 ] || fail "$1: exit code $status"
}

step "the program's resources"
mkdir "$work/portable"
unzip -q "$zip" -d "$work/portable"
[ "$(files_in "$work/portable")" = "LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt dentaku.exe" ] ||
  fail "the zip holds $(files_in "$work/portable")"
"$python" "$here/check_resources.py" "$work/portable/dentaku.exe" "$version" "$root/LICENSE" ||
  fail "the program's resources"

step "silent install"
# What earlier runs left is no part of this one's baseline: an install that failed
# half-way, the uninstallers' copies.
if [ -e "$folder" ] || [ -e "$shortcut" ]; then
  rm -rf "$folder" "$shortcut"
  "$wine" reg delete "$key" /f >/dev/null 2>&1 || true
fi
rm -rf "$temp"/~nsu*.tmp
prefix_state >"$work/before.txt"
timeout 120 "$wine" "$setup" /S || fail "setup.exe /S: exit code $?"
[ "$(files_in "$folder")" = "LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt dentaku.exe uninstall.exe" ] ||
  fail "installed: $(files_in "$folder")"
for file in dentaku.exe LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt; do
  cmp "$folder/$file" "$work/portable/$file" || fail "the installed $file is not the zip's"
done

step "the Start-menu shortcut and the uninstall entry"
[ -f "$shortcut" ] || fail "no shortcut $shortcut"
"$python" "$here/read_shortcut.py" "$shortcut" | tee "$work/shortcut.txt"
for field in "target=$installed\\dentaku.exe" "icon=$installed\\dentaku.exe" "icon_index=0"; do
  grep -qxF "$field" "$work/shortcut.txt" || fail "the shortcut lacks $field"
done
"$wine" reg export "$key" "$work/entry.utf16" /y >/dev/null 2>&1 || fail "no uninstall entry $key"
iconv -f UTF-16 -t UTF-8 "$work/entry.utf16" | tr -d '\r' >"$work/entry.reg"
cat "$work/entry.reg"
expect_value DisplayName "$(reg_text 電卓)"
expect_value DisplayVersion "$(reg_text "$version")"
expect_value Publisher "$(reg_text "$publisher")"
expect_value DisplayIcon "$(reg_text "$installed\\dentaku.exe,0")"
expect_value InstallLocation "$(reg_text "$installed")"
expect_value UninstallString "$(reg_text "\"$installed\\uninstall.exe\"")"
expect_value QuietUninstallString "$(reg_text "\"$installed\\uninstall.exe\" /S")"
expect_value NoModify dword:00000001
expect_value NoRepair dword:00000001
# In KiB, as the installer counted the files: each rounded down.
size=$(($(entry_value EstimatedSize | sed 's/^dword://; s/^/0x/')))
bytes=$(cat "$folder"/* | wc -c)
[ "$size" -le $((bytes / 1024)) ] && [ "$size" -ge $((bytes / 1024 - 4)) ] ||
  fail "EstimatedSize $size KiB for $bytes bytes"

step "started through the shortcut"
# Without waiting, as Explorer starts it: wine 10 runs a shortcut's program through the
# link and hands start.exe no process of it, so /wait returns at once, with code 4. The
# program's own process is waited for; its exit code is checked where it is started
# itself (the zip's, below).
start_and_compute "through the shortcut" start /unix "$shortcut"
program=$(pgrep -of "Programs.dentaku.dentaku\.exe") || fail "the shortcut started another program"
close_program "through the shortcut" "$program"

step "silent uninstall"
# The uninstaller hands its work to a copy of itself in %TEMP% and ends at once.
timeout 60 "$wine" "$folder/uninstall.exe" /S || fail "uninstall.exe /S: exit code $?"
wait_until uninstalled || fail "uninstall.exe /S left $(ls "$folder" 2>/dev/null) and the entry"
prefix_state >"$work/after.txt"
# Not dentaku's: the per-user programs folder and the parent of every uninstall entry,
# both Windows' own, and wine's settings, which any program's run changes. Left as every
# NSIS uninstaller leaves it: that copy, Un.exe, which the system's clean-up of %TEMP%
# takes (the next NSIS uninstaller run deletes it too).
left=$(added "$work/before.txt" "$work/after.txt" |
       grep -vxE "[^/]+/AppData/Local/Programs|${temp#"$users"/}/~nsu[0-9]*\.tmp(/Un\.exe)?" |
       grep -vE '^\[HKEY_CURRENT_USER\\Software\\(Wine\\|Microsoft\\Windows\\CurrentVersion\\Uninstall\]$)' ||
       true)
[ -z "$left" ] || fail "left after uninstalling: $left"
added "$work/before.txt" "$work/after.txt"

step "the zip's program from a folder of its own"
ls -la "$work/portable" >"$work/portable_before.txt"
start_and_compute "from the zip" "$work/portable/dentaku.exe"
close_expecting_exit_0 "from the zip"
ls -la "$work/portable" | diff "$work/portable_before.txt" - || fail "the program wrote beside itself"

step "signed with a throw-away certificate"
signing=$work/signing
mkdir "$signing"
DENTAKU_SIGN_PASSWORD=$(openssl rand -hex 16)
export DENTAKU_SIGN_PASSWORD DENTAKU_SIGN_PKCS12=$signing/test.p12
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=dentaku test signing" \
  -keyout "$signing/key.pem" -out "$signing/cert.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$signing/key.pem" -in "$signing/cert.pem" \
  -out "$DENTAKU_SIGN_PKCS12" -passout env:DENTAKU_SIGN_PASSWORD
bash "$root/packaging/windows/package" "$work/portable/dentaku.exe" "$version" "$signing/dist" \
  >"$signing/package.log" 2>&1 || { cat "$signing/package.log"; fail "the signed release"; }
cat "$signing/package.log"
! grep -qF "$DENTAKU_SIGN_PASSWORD" "$signing/package.log" || fail "the password was printed"
[ "$(grep -c '^signed: ' "$signing/package.log")" -eq 3 ] || fail "not every executable was signed"
unset DENTAKU_SIGN_PASSWORD DENTAKU_SIGN_PKCS12
verify() {  # <file>
  osslsigncode verify -CAfile "$signing/cert.pem" -in "$1" >"$signing/verify.log" 2>&1 &&
    grep -q 'Message digest algorithm *: SHA256' "$signing/verify.log" ||
    { cat "$signing/verify.log"; fail "$(basename "$1"): no valid SHA-256 signature"; }
  echo "$(basename "$1"): signature verified"
}
verify "$signing/dist/dentaku-$version-windows-x64-setup.exe"
unzip -q "$signing/dist/dentaku-$version-windows-x64.zip" dentaku.exe -d "$signing/zip"
verify "$signing/zip/dentaku.exe"
timeout 120 "$wine" "$signing/dist/dentaku-$version-windows-x64-setup.exe" /S ||
  fail "the signed setup.exe /S: exit code $?"
verify "$folder/dentaku.exe"
verify "$folder/uninstall.exe"
timeout 60 "$wine" "$folder/uninstall.exe" /S || fail "the signed uninstall.exe /S: exit code $?"
wait_until uninstalled || fail "the signed uninstaller left $(ls "$folder" 2>/dev/null) and the entry"
echo "PASS"
