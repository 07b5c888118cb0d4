# The Windows install tree and its installer.
#
# Everything sits flat in the one folder the user chooses: the editions, the stand-in host and the
# viewer are linked statically, so they need nothing beside them but the target's definition file,
# which the target's maker (or the user) puts there. The programs are stripped by CPack with the
# mingw-w64 strip the toolchain found (CMAKE_STRIP); their PE hardening is in the headers and code,
# which stripping leaves as they are.
install(TARGETS FerrolinBasic FerrolinLumen FerrolinTessel quorvel-host ferrolin-view
  RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION docs
  FILES_MATCHING PATTERN "*.md" PATTERN "*.png")

# The installer: NSIS, a 64-bit program installing into the 64-bit Program Files. Its file name
# is ferrolin-VERSION-win64.exe (written out, though it is also CPack's default for a 64-bit
# build).
set(CPACK_GENERATOR NSIS)
# The NSIS texts below hold quotes and backslashes: CPack passes them on as written.
set(CPACK_VERBATIM_VARIABLES TRUE)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
# One argument to makensis, though it holds a space: cpack splits its command line at every blank
# that no backslash escapes.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS [[-XTarget\ amd64-unicode]])
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Ferrolin)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Ferrolin)
set(CPACK_NSIS_PACKAGE_NAME Ferrolin)
set(CPACK_NSIS_DISPLAY_NAME "Ferrolin ${PROJECT_VERSION}")
# Add/Remove Programs shows the uninstaller's icon: the programs carry none of their own.
set(CPACK_NSIS_INSTALLED_ICON_NAME Uninstall.exe)
# The pages follow the system's language (Japanese on the users' Windows; NSIS's own texts); the
# finish page says in both languages where the definition file goes, since nothing else will.
string(CONCAT finish_text
  "VantoroDef.ini（申告プログラムの定義ファイル）は含まれていません。"
  "提供元から受け取り、このフォルダー（FerrolinBasic.exe などと同じ場所）に置いてください。"
  "$\\r$\\n$\\r$\\n"
  "VantoroDef.ini, the tax-filing program's definition file, is not included: put the one its "
  "maker provides in this folder, beside FerrolinBasic.exe and the other editions.")
# (CPack's place for the pages' own settings; the installer has no icon of its own to set there.)
set(CPACK_NSIS_INSTALLER_MUI_ICON_CODE "!define MUI_FINISHPAGE_TEXT \"${finish_text}\"")
# The uninstaller removes the key under the vendor's name; the vendor's own key goes too once it
# holds nothing else. (This hook runs in the uninstaller after that key is gone.)
set(CPACK_NSIS_DELETE_ICONS_EXTRA
  "DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"")
