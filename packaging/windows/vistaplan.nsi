; SPDX-FileCopyrightText: 2026 Atelier Vistaplan
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, made by scripts/build-windows.sh with Debian's nsis:
;   makensis -DVERSION=<x.y.z> -DSOURCE=<program folder> -DOUTFILE=<setup.exe> vistaplan.nsi
; Installs the program's folder into Program Files\Vistaplan for every user, with a
; Start-menu entry and an uninstaller listed among the installed programs. The
; folder is always that one: the program keeps the settings of a copy installed
; there in each user's %APPDATA%\Vistaplan, never beside itself.
; A 64-bit installer, as the program is: it starts on 64-bit Windows only.
Target amd64-unicode
!include "MUI2.nsh"

!define PRODUCT "Vistaplan"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define MUI_ICON "${SOURCE}\..\icon.ico"
!define MUI_UNICON "${SOURCE}\..\icon.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\vistaplan.exe"
!insertmacro MUI_PAGE_LICENSE "${SOURCE}\licences\vistaplan.txt"
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileDescription" "Installation de ${PRODUCT}"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "CompanyName" "Atelier Vistaplan"
VIAddVersionKey /LANG=${LANG_FRENCH} "LegalCopyright" "Copyright © 2026 Atelier Vistaplan"

Function .onInit
    !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Section "Vistaplan"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File /r "${SOURCE}\*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\vistaplan.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Atelier Vistaplan"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vistaplan.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The users' settings, in their own %APPDATA%\Vistaplan, stay: they are theirs.
Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    RMDir /r "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
