# What the Debian package holds beyond the programs' own install rules (man
# pages, AppStream metainfo, copyright, changelog, licence and notices, the
# sample file), and
# CPack's DEB generator that builds it:
#   cmake --build build/programs && (cd build/programs && cpack -G DEB)
# tools/release.sh does this and checks the package. Native builds only.
include(GNUInstallDirs)
set(_pkg ${PROJECT_SOURCE_DIR}/packaging)
set(_out ${CMAKE_BINARY_DIR}/packaging)
set(_doc ${CMAKE_INSTALL_DATADIR}/doc/vorlantxcf)
find_program(VXCF_GZIP gzip REQUIRED)

# gzip -9n, as Debian wants man pages and changelogs: no name, no time stamp.
function(vxcf_gzip input output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$2\"" ${VXCF_GZIP} ${input} ${output}
    DEPENDS ${input} VERBATIM)
endfunction()

# The man page of vorlantxcf-cli comes from its option table, as --help does.
add_executable(vorlant_manpage_gen ${PROJECT_SOURCE_DIR}/tools/make_manpage.cpp)
target_link_libraries(vorlant_manpage_gen PRIVATE vorlant_cmdline)
add_custom_command(OUTPUT ${_out}/vorlantxcf-cli.1
  COMMAND vorlant_manpage_gen ${_out}/vorlantxcf-cli.1
  DEPENDS vorlant_manpage_gen VERBATIM)
set(_man_pages vorlantxcf-cli)
if(VXCF_BUILD_APP)
  list(APPEND _man_pages vorlantxcf vorlantxcf-plot)
  foreach(_page vorlantxcf vorlantxcf-plot)
    configure_file(${_pkg}/${_page}.1.in ${_out}/${_page}.1 @ONLY)
  endforeach()
endif()
set(_packaged)
foreach(_page ${_man_pages})
  vxcf_gzip(${_out}/${_page}.1 ${_out}/${_page}.1.gz)
  list(APPEND _packaged ${_out}/${_page}.1.gz)
  install(FILES ${_out}/${_page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# Debian's changelog of the package: one entry per version, pointing at
# CHANGELOG.md beside it. SOURCE_DATE_EPOCH, where set, fixes the date.
string(TIMESTAMP VXCF_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP _deb_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(VXCF_MAINTAINER "The VorlantXCF authors <vorlantxcf@users.noreply.example.org>")
file(WRITE ${_out}/changelog
  "vorlantxcf (${PROJECT_VERSION}) stable; urgency=medium\n\n"
  "  * Release ${PROJECT_VERSION}: see CHANGELOG.md in this folder.\n\n"
  " -- ${VXCF_MAINTAINER}  ${_deb_date}\n")
vxcf_gzip(${_out}/changelog ${_out}/changelog.gz)
list(APPEND _packaged ${_out}/changelog.gz)

# The copyright file in Debian's machine-readable format, its licence text
# taken from LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE _licence)
string(REGEX REPLACE "^[^\n]*\n\n[^\n]*\n\n" "" _licence "${_licence}") # title, copyright line
string(REGEX REPLACE "\n+$" "" _licence "${_licence}")
string(REGEX REPLACE "\n\n" "\n.\n" _licence "${_licence}")
string(REGEX REPLACE "\n" "\n " _licence " ${_licence}")
set(VXCF_LICENCE_BODY "${_licence}")
configure_file(${_pkg}/copyright.in ${_out}/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)

configure_file(${_pkg}/org.vorlantxcf.VorlantXCF.metainfo.xml.in
  ${_out}/org.vorlantxcf.VorlantXCF.metainfo.xml @ONLY)
add_custom_target(vorlant_packaging ALL DEPENDS ${_packaged})

# A stripped install (CPACK_STRIP_FILES below) also drops the compiler's
# version notes from the programs, as Debian's dh_strip does: from the files
# this install put into bin/ (listed without DESTDIR), whose rules come
# before this file's.
if(NOT CMAKE_OBJCOPY)
  message(FATAL_ERROR "objcopy (binutils) not found: the packaged programs need it")
endif()
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    set(_programs \${CMAKE_INSTALL_MANIFEST_FILES})
    list(FILTER _programs INCLUDE REGEX \"/${CMAKE_INSTALL_BINDIR}/[^/]+\$\")
    foreach(_program IN LISTS _programs)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section .comment
                              \"\$ENV{DESTDIR}\${_program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

install(FILES ${_pkg}/lintian-overrides RENAME vorlantxcf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
install(FILES ${_out}/org.vorlantxcf.VorlantXCF.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_out}/copyright ${_out}/changelog.gz ${PROJECT_SOURCE_DIR}/CHANGELOG.md
              ${PROJECT_SOURCE_DIR}/NOTICES.md
        DESTINATION ${_doc})
# The sample the README's first conversion uses.
install(FILES ${PROJECT_SOURCE_DIR}/samples/example.xcf DESTINATION ${_doc}/examples)

# The .deb: its dependencies computed from the binaries by dpkg-shlibdeps,
# plus what they load at run time without linking it (Qt's platform plugins,
# the window's base font).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlantxcf)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The VorlantXCF authors")
set(CPACK_PACKAGE_CONTACT "${VXCF_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converts microphone calibration files (XCF)")
# The summary is the synopsis line; this is the extended description.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "VorlantXCF converts the calibration file (XCF) that comes with a\n"
  "measurement microphone into the layout that a room-acoustics measurement\n"
  "program reads. It verifies the file's checksum, corrects the magnitudes for\n"
  "the sound field, the windscreen and the phantom-power load, and writes the\n"
  "layout the chosen program reads, from a window with a response plot or from\n"
  "the command line (vorlantxcf-cli).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # vorlantxcf_<version>_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
