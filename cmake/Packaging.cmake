# What an install holds beyond the programs' own install rules: the man
# pages, the AppStream metainfo, the changes and the notices, the sample
# file. The Debian package (debian/, built by dpkg-buildpackage in
# tools/release.sh) installs these and adds its copyright and changelog.
# Native builds only.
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

# The metainfo's release date: the commit's where SOURCE_DATE_EPOCH is set
# (tools/release.sh, dpkg-buildpackage), so a rebuild writes the same file.
string(TIMESTAMP VXCF_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(${_pkg}/org.vorlantxcf.VorlantXCF.metainfo.xml.in
  ${_out}/org.vorlantxcf.VorlantXCF.metainfo.xml @ONLY)
add_custom_target(vorlant_packaging ALL DEPENDS ${_packaged})

install(FILES ${_out}/org.vorlantxcf.VorlantXCF.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/NOTICES.md DESTINATION ${_doc})
# The sample the README's first conversion uses.
install(FILES ${PROJECT_SOURCE_DIR}/samples/example.xcf DESTINATION ${_doc}/examples)

# debian/ kept to the project: Build-Depends to tools/packages.txt's [run]
# part, the changelog to the version, the copyright to LICENSE and NOTICES.md.
if(BUILD_TESTING)
  find_program(VXCF_PYTHON3 python3)
  if(VXCF_PYTHON3)
    add_test(NAME style.debian_package
      COMMAND ${VXCF_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/check_debian.py ${PROJECT_SOURCE_DIR})
  endif()
endif()
