# The Debian package, made by CPack's DEB generator from the install rules
# (scripts/build-deb.sh runs it). The program finds its data beside its
# executable, so the package installs under /usr like any other. The library
# dependencies are computed by dpkg-shlibdeps from the installed binary.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "file manager that shows directories as a 3D scene")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Orvanto shows one directory at a time as a 3D OpenGL scene: every file and\n"
  "subdirectory is a textured, labelled box on a wall of rows and columns or\n"
  "along a sinking spiral, and the drives of the machine spin above the top\n"
  "level. It copies, moves and deletes, creates directories, changes\n"
  "attributes and marks by mask. The interface speaks Slovak and English.")
set(CPACK_PACKAGE_CONTACT "Orvanto developers <maintainers@users.noreply.c-seed-0590a93f.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# A stripped install (the package's) also drops the compiler's notes, as
# Debian's dh_strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/orvanto\" COMMAND_ERROR_IS_FATAL ANY)
  endif()")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Run-time helpers no library names (the opener, Qt's platform plugins and
# texts, Mesa's drivers, fonts), from the project's list of packages.
execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/debian-packages.sh recommends recommends-only
  OUTPUT_VARIABLE recommends OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS "${recommends}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scripts/debian-packages.txt)
include(CPack)
