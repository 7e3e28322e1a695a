# Installs the build into a fresh prefix and checks the tree:
#   cmake -DBUILD=<build dir> -DPREFIX=<tmp> -DSOURCE=<source dir> -P install_check.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../unique_dir.cmake)
vxcf_unique_dir(PREFIX "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(failures "")
macro(fail text)
  string(APPEND failures "\n  ${text}")
endmacro()

foreach(program vorlantxcf vorlantxcf-cli vorlantxcf-plot)
  execute_process(COMMAND test -f "${PREFIX}/bin/${program}" -a -x "${PREFIX}/bin/${program}"
                  RESULT_VARIABLE missing)
  if(missing)
    fail("no executable bin/${program}")
  endif()
endforeach()

# The window looks for its help page at <program folder>/../share/vorlantxcf/html.
set(help "${PREFIX}/bin/../share/vorlantxcf/html/index.html")
if(EXISTS "${help}")
  # Apart from the version in its footer, which the build fills in.
  set(version_span "<span id=\"version\">[^<]*</span>")
  file(READ "${help}" installed)
  file(READ "${SOURCE}/html/index.html" shipped)
  string(REGEX REPLACE "${version_span}" "" installed "${installed}")
  string(REGEX REPLACE "${version_span}" "" shipped "${shipped}")
  if(NOT installed STREQUAL shipped)
    fail("the installed help page differs from html/index.html")
  endif()
else()
  fail("no help page share/vorlantxcf/html/index.html")
endif()

set(entry "${PREFIX}/share/applications/vorlantxcf.desktop")
set(mime "${PREFIX}/share/mime/packages/vorlantxcf.xml")
set(icon "${PREFIX}/share/icons/hicolor/256x256/apps/vorlantxcf.png")
foreach(path IN ITEMS "${entry}" "${mime}" "${icon}")
  if(NOT EXISTS "${path}")
    fail("no ${path}")
  endif()
endforeach()

# The desktop entry starts the program with the file and names the type that
# the MIME package registers for *.xcf.
if(EXISTS "${entry}")
  file(STRINGS "${entry}" lines)
  foreach(line IN ITEMS "[Desktop Entry]" "Type=Application" "Exec=vorlantxcf %f"
                        "Icon=vorlantxcf" "MimeType=application/x-vorlant-xcf;")
    if(NOT line IN_LIST lines)
      fail("the desktop entry lacks the line ${line}")
    endif()
  endforeach()
endif()
if(EXISTS "${mime}")
  file(READ "${mime}" xml)
  foreach(part IN ITEMS "<mime-type type=\"application/x-vorlant-xcf\">" "<glob pattern=\"*.xcf\"/>")
    string(FIND "${xml}" "${part}" at)
    if(at EQUAL -1)
      fail("the MIME package lacks ${part}")
    endif()
  endforeach()
endif()
if(EXISTS "${icon}")
  file(READ "${icon}" signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    fail("the icon is not a PNG picture")
  endif()
endif()

# The installed command line finds the installed picture writer beside it,
# and the README's first conversion works on the installed sample.
set(sample "${PREFIX}/share/doc/vorlantxcf/examples/example.xcf")
if(NOT EXISTS "${sample}")
  fail("no sample share/doc/vorlantxcf/examples/example.xcf")
  set(sample "${SOURCE}/samples/example.xcf")
endif()
execute_process(
  COMMAND "${PREFIX}/bin/vorlantxcf-cli" -f Arta --plot "${PREFIX}/check.png" -o "${PREFIX}/check.txt"
          "${sample}"
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT EXISTS "${PREFIX}/check.png")
  fail("the installed vorlantxcf-cli -f Arta --plot failed on the sample (${result}): ${errors}")
endif()

if(failures)
  message(FATAL_ERROR "The tree installed under ${PREFIX} is not complete:${failures}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
