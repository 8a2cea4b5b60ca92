# Release facts in one place. The version is the project's own, from project()
# in the top-level CMakeLists.txt; the copyright line is the one LICENSE states.
# The programs' --version, the About box, the AppStream entry, the changelog and
# the Debian package are all made from these.
set(QUILLON_RELEASE_DATE 2026-12-14)
set(QUILLON_HOMEPAGE "http://www.quillon.example/")
set(QUILLON_CONTACT "Quillon support <support@quillon.example>")
# SPDX name of the licence in LICENSE.
set(QUILLON_LICENSE MIT)
# The README's picture, which the AppStream entry also offers as its screenshot.
set(QUILLON_SCREENSHOT docs/main-window.png)

set(QUILLON_LICENSE_FILE ${PROJECT_SOURCE_DIR}/LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${QUILLON_LICENSE_FILE} ${PROJECT_SOURCE_DIR}/${QUILLON_SCREENSHOT})
file(READ ${QUILLON_LICENSE_FILE} QUILLON_LICENSE_TEXT)
if(NOT QUILLON_LICENSE_TEXT MATCHES "^${QUILLON_LICENSE} License\n")
  message(FATAL_ERROR "LICENSE does not begin with the ${QUILLON_LICENSE} License's title")
endif()
if(NOT QUILLON_LICENSE_TEXT MATCHES "\nCopyright \\(c\\) ([^\n]+)\n")
  message(FATAL_ERROR "LICENSE has no copyright line")
endif()
set(QUILLON_COPYRIGHT "${CMAKE_MATCH_1}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/QuillonVersion.h.in ${PROJECT_BINARY_DIR}/generated/QuillonVersion.h @ONLY)
include_directories(${PROJECT_BINARY_DIR}/generated)
