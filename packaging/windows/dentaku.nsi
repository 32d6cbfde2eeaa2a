; The Windows installer: dentaku.exe with its licence and README for the current user
; alone, without administrator rights, in %LOCALAPPDATA%\Programs\dentaku; a Start-menu
; shortcut and an entry under "Apps & features"; an uninstaller that removes exactly
; what was installed. /S installs and uninstalls silently. Made by ./package, which
; defines VERSION, LICENSE, STAGE (the files), ICON, OUTFILE and SIGN.

Target amd64-unicode
Unicode true
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID /FINAL lzma
SetCompressorDictSize 32

!define NAME "電卓"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\dentaku"
!define SHORTCUT "$SMPROGRAMS\${NAME}.lnk"
; The publisher is the holder the licence names: "Copyright (c) <years> <holder>".
!searchparse /file "${LICENSE}" "Copyright (c) " YEARS " " PUBLISHER
!define COPYRIGHT "Copyright (c) ${YEARS} ${PUBLISHER}"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\dentaku"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "dentaku ${VERSION}"
Icon "${ICON}"
UninstallIcon "${ICON}"
; The uninstaller is written at compile time and signed as it is.
!uninstfinalize `${SIGN} "%1" uninstall.exe` = 0

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "dentaku"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAME} セットアップ"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"

!include FileFunc.nsh
!include MUI2.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\dentaku.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first is the default where the user's language is neither.
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"

; The installed files, once for installing and once for removing them.
!macro ForEachFile Do
  !insertmacro ${Do} "dentaku.exe"
  !insertmacro ${Do} "LICENSE.txt"
  !insertmacro ${Do} "README.txt"
  !insertmacro ${Do} "THIRD-PARTY-NOTICES.txt"
!macroend
!macro InstallFile name
  File "${STAGE}/${name}"
!macroend
!macro RemoveFile name
  Delete "$INSTDIR\${name}"
!macroend

Section
  SetOutPath "$INSTDIR"
  !insertmacro ForEachFile InstallFile
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\dentaku.exe" "" "$INSTDIR\dentaku.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\dentaku.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there: a folder the user chose may hold files of its own.
Section "Uninstall"
  Delete "${SHORTCUT}"
  !insertmacro ForEachFile RemoveFile
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
