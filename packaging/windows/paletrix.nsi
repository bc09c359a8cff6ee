; SPDX-License-Identifier: GPL-3.0-or-later
; The Paletrix installer for 64-bit Windows, built by scripts/build-windows.sh:
;   makensis -DVERSION=3.0 -DICON=<.ico> -DESTIMATED_KB=<size> -DPACKAGE_DIR=<folder>
;            -DFILE_LISTS=<folder> -DLICENSE_FILE=<LICENSE with CRLF line ends> -DOUT_FILE=<setup.exe>
; PACKAGE_DIR is the portable folder, installed whole; FILE_LISTS holds uninstall_files.nsh, written
; from it, so the uninstaller removes exactly the files the installer put there and nothing else.
; LICENSE_FILE is Paletrix's licence, shown on a page of its own before the folder is chosen.
; Silent: "setup.exe /S" installs, "Uninstall.exe /S" uninstalls.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "x64.nsh"

!define APP_NAME "Paletrix"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Paletrix"
!define APP_KEY "Software\Classes\Applications\paletrix.exe"

Name "${APP_NAME} ${VERSION}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\${APP_NAME}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP_NAME} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=1033 "FileDescription" "${APP_NAME} installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "2026 The Paletrix developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\paletrix.exe"
; The GPL is not an agreement to accept before using the program: the page's button is "Next", and
; the text under the licence says so (LicenseNote below), in the installer's language.
!define MUI_LICENSEPAGE_BUTTON $(^NextBtn)
!define MUI_LICENSEPAGE_TEXT_BOTTOM $(LicenseNote)
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "PortugueseBR"

LangString LicenseNote ${LANG_ENGLISH} "Paletrix is free software: you need not accept this licence to use it; its terms say how you may copy, change and share it. Click Next to continue."
LangString LicenseNote ${LANG_SPANISH} "Paletrix es software libre: no hace falta aceptar esta licencia para usarlo; sus términos dicen cómo puede copiarlo, modificarlo y compartirlo. Pulse Siguiente para continuar."
LangString LicenseNote ${LANG_RUSSIAN} "Paletrix — свободная программа: чтобы пользоваться ею, принимать эту лицензию не нужно; её условия говорят, как её можно копировать, изменять и распространять. Нажмите «Далее», чтобы продолжить."
LangString LicenseNote ${LANG_PORTUGUESEBR} "O Paletrix é software livre: não é preciso aceitar esta licença para usá-lo; os termos dela dizem como você pode copiá-lo, modificá-lo e compartilhá-lo. Clique em Próximo para continuar."

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Paletrix needs 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Paletrix"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${PACKAGE_DIR}/*"
  ; The program keeps config.dat in the user's data folder when it finds its uninstaller beside it.
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\paletrix.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Paletrix developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\paletrix.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${ESTIMATED_KB}

  ; "Open with" for shared themes (.zip): the program imports a theme given as its argument.
  WriteRegStr HKLM "${APP_KEY}" "FriendlyAppName" "${APP_NAME}"
  WriteRegStr HKLM "${APP_KEY}\DefaultIcon" "" "$INSTDIR\paletrix.exe,0"
  WriteRegStr HKLM "${APP_KEY}\SupportedTypes" ".zip" ""
  WriteRegStr HKLM "${APP_KEY}\shell\open\command" "" '"$INSTDIR\paletrix.exe" "%1"'
  WriteRegStr HKLM "Software\Classes\.zip\OpenWithList\paletrix.exe" "" ""
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${APP_NAME}.lnk"
  !include "${FILE_LISTS}/uninstall_files.nsh"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "${APP_KEY}"
  DeleteRegKey HKLM "Software\Classes\.zip\OpenWithList\paletrix.exe"
SectionEnd
