# The Debian package, made by `cpack -G DEB` from a build of the program: Debian's
# compiler and linker flags, the files every package carries (manual page, licence,
# changelog), and CPack's description of the package. The changelog's newest entry
# gives the maintainer and the date; its version must be the project's.

# 1. Flags as dpkg-buildflags gives them to Debian's own packages, with every hardening
#    feature on: PIE, RELRO with immediate binding, fortified functions, stack protector.
option(DENTAKU_DEBIAN_BUILDFLAGS "Build with dpkg-buildflags' flags, all hardening on" OFF)
if(DENTAKU_DEBIAN_BUILDFLAGS)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    # From the source folder, so that -ffile-prefix-map cuts the paths there.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE flags
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # Debug information is stripped from the package; building it only costs time.
    list(REMOVE_ITEM flags -g)
    set(debian_${kind} ${flags})
  endforeach()
  add_compile_options(${debian_CPPFLAGS} ${debian_CXXFLAGS})
  add_link_options(${debian_LDFLAGS})
endif()

# 2. The newest changelog entry: "dentaku (<version>) ..." and " -- <maintainer>  <date>".
set(changelog ${PROJECT_SOURCE_DIR}/CHANGELOG)
file(STRINGS ${changelog} heading LIMIT_COUNT 1)
file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT heading MATCHES "^dentaku \\(([^)]+)\\)" OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG: the newest entry must be for version ${PROJECT_VERSION}")
endif()
if(NOT trailer MATCHES "^ -- (.+ <.+>)  [A-Z][a-z]+, ([0-9]+ [A-Z][a-z]+ [0-9]+) ")
  message(FATAL_ERROR "CHANGELOG: the newest entry has no maintainer and date")
endif()
set(DENTAKU_MAINTAINER "${CMAKE_MATCH_1}")
set(DENTAKU_RELEASE_DATE "${CMAKE_MATCH_2}")

# 3. Manual page and changelog compressed as Debian wants them: the most, and without
#    the file's name or time in them. The licence is the package's copyright file.
find_program(GZIP gzip REQUIRED)
configure_file(docs/dentaku.1.in dentaku.1 @ONLY)
set(man_page ${PROJECT_BINARY_DIR}/dentaku.1.gz)
set(changelog_gz ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${man_page}
                   COMMAND ${GZIP} -9nc ${PROJECT_BINARY_DIR}/dentaku.1 > ${man_page}
                   DEPENDS ${PROJECT_BINARY_DIR}/dentaku.1 VERBATIM)
add_custom_command(OUTPUT ${changelog_gz} COMMAND ${GZIP} -9nc ${changelog} > ${changelog_gz}
                   DEPENDS ${changelog} VERBATIM)
add_custom_target(dentaku_documents ALL DEPENDS ${man_page} ${changelog_gz})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# 4. AppStream 1.0 (Debian 13) fails the metainfo for want of a reverse-DNS id and a
#    homepage, which lintian reports from there on; the override says why. Only for that
#    AppStream: Debian 12's lintian knows no such tag and calls an override for it an error.
find_program(APPSTREAMCLI appstreamcli)
set(DENTAKU_APPSTREAM_VERSION 0)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} --version OUTPUT_VARIABLE version_text ERROR_QUIET)
  string(REGEX MATCH "[0-9]+(\\.[0-9]+)+" DENTAKU_APPSTREAM_VERSION "${version_text}")
endif()
set(DENTAKU_LINTIAN_OVERRIDES "")
if(DENTAKU_APPSTREAM_VERSION VERSION_GREATER_EQUAL 1.0)
  set(DENTAKU_LINTIAN_OVERRIDES ${CMAKE_INSTALL_DATADIR}/lintian/overrides/dentaku)
  install(FILES app/resources/dentaku.lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME dentaku)
endif()

# 5. The package. Depends: what dpkg-shlibdeps finds the program linked against, and a
#    font with the Japanese captions and messages, which are boxes of tofu without one.
#    Recommends: Qt's own texts in the user's language, and Qt's Wayland platform.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "${DENTAKU_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small desktop calculator with a Japanese interface")
# Wrapped by hand: CPack keeps the lines as they are, and Debian wants at most 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "One window with an entry field that is input and display at once, and six"
       "buttons: plus, minus, times, divide, equals and clear. Type a number, press an"
       "operator: operators apply strictly from left to right, without precedence."
       "Every number is held in single precision, and results show the stored value"
       "to fifteen significant digits, so that 0.1 comes back as 0.100000001490116."
       "Entries that are no number and values out of range are reported in a box, and"
       "a division by zero shows a notice. The interface is in Japanese.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
