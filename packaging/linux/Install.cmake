# Linux: the editions live in a folder of their own, as they live beside the target's files on
# Windows: the desktop module and the target's definition file (VantoroDef.ini, put there by the
# target's maker or the user) are looked for beside the program. The host starts an edition by
# that path; a link in the commands' folder lets a user start one alone, and still finds both,
# since the program's folder is that of the file the link leads to.
set(FERROLIN_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/ferrolin)
set(FERROLIN_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_PACKAGE_NAME})
set(editions FerrolinBasic FerrolinLumen FerrolinTessel)

install(TARGETS ${editions} RUNTIME DESTINATION ${FERROLIN_PROGRAM_DIR})
if(FERROLIN_WITH_WX)
  install(TARGETS ferrolin_wx LIBRARY DESTINATION ${FERROLIN_PROGRAM_DIR})
endif()
install(TARGETS quorvel-host ferrolin-view RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (--strip, and the package) also loses the compilers' notes that only say
# which compiler built each file, as Debian strips its own packages.
set(stripped ${FERROLIN_PROGRAM_DIR}/ferrolin_wx.so ${CMAKE_INSTALL_BINDIR}/quorvel-host
  ${CMAKE_INSTALL_BINDIR}/ferrolin-view)
list(TRANSFORM editions PREPEND ${FERROLIN_PROGRAM_DIR}/ OUTPUT_VARIABLE edition_files)
foreach(file IN LISTS edition_files stripped)
  install(CODE "
    set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${file}\")
    if(CMAKE_INSTALL_DO_STRIP AND EXISTS \"\${file}\")
      execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
        \"\${file}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/links)
file(RELATIVE_PATH bin_to_programs /${CMAKE_INSTALL_BINDIR} /${FERROLIN_PROGRAM_DIR})
foreach(edition IN LISTS editions)
  file(CREATE_LINK ${bin_to_programs}/${edition} ${CMAKE_CURRENT_BINARY_DIR}/links/${edition}
    SYMBOLIC)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/links/${edition} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# The Debian copyright file is the license itself under the machine-readable header, so the two
# never say different things.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
string(REGEX REPLACE "\n+$" "" license_text "${license_text}")
string(REGEX REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REGEX REPLACE "\n" "\n " license_text "${license_text}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/../debian/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright
  @ONLY)

# The editions' manual page is one text filled in for each edition with what tells the editions
# apart, read from the editions' own definitions so that the page cannot drift from the program.
set(edition_definitions ${PROJECT_SOURCE_DIR}/editions/Edition.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${edition_definitions})
file(READ ${edition_definitions} definitions)
set(man_pages ${CMAKE_CURRENT_LIST_DIR}/../man/quorvel-host.1
  ${CMAKE_CURRENT_LIST_DIR}/../man/ferrolin-view.1)
foreach(EDITION IN LISTS editions)
  if(NOT definitions MATCHES
      "{\"${EDITION}\", ([0-9]+), FixedText\\(\"[^\"]+\"\\),[ \n]*FixedText\\(\"([^\"]+)\"\\)}")
    message(FATAL_ERROR "editions/Edition.cpp: no definition of ${EDITION} in the form read here")
  endif()
  set(EDITION_CODE ${CMAKE_MATCH_1})
  set(HOST_PRODUCT ${CMAKE_MATCH_2})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/../man/edition.1.in
    ${CMAKE_CURRENT_BINARY_DIR}/man/${EDITION}.1 @ONLY)
  list(APPEND man_pages ${CMAKE_CURRENT_BINARY_DIR}/man/${EDITION}.1)
endforeach()

# Manual pages and the changelog as Debian keeps them: compressed with no time stamp, so the
# package is the same bytes from the same sources.
set(compressed_pages)
foreach(source IN LISTS man_pages ITEMS ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
  get_filename_component(name ${source} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/compressed
    COMMAND gzip -9n -c ${source} > ${compressed}
    DEPENDS ${source} VERBATIM)
  list(APPEND compressed_files ${compressed})
  if(name MATCHES "[.]1$")
    list(APPEND compressed_pages ${compressed})
  endif()
endforeach()
add_custom_target(ferrolin_packaged_docs ALL DEPENDS ${compressed_files})
install(FILES ${compressed_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${CMAKE_CURRENT_BINARY_DIR}/copyright
  ${CMAKE_CURRENT_BINARY_DIR}/compressed/changelog.gz DESTINATION ${FERROLIN_DOC_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${FERROLIN_DOC_DIR}/docs)

# The Debian package: installed under /usr, its dependencies computed from what the programs
# link (dpkg-shlibdeps), directories 0755 whatever the builder's umask.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the Ferrolin authors <authors@ferrolin.example>")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(READ ${CMAKE_CURRENT_LIST_DIR}/../debian/description CPACK_DEBIAN_PACKAGE_DESCRIPTION)
