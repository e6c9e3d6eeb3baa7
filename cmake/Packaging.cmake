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
  "attributes and marks by mask. The interface speaks Slovak.")
set(CPACK_PACKAGE_CONTACT "Orvanto developers <maintainers@users.noreply.c-seed-0590a93f.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Run-time helpers no library names: the desktop's opener for files that are
# no programs, Qt's X11 platform plugin, Mesa's drivers, the font the
# windows' texts are laid out for, Qt's own texts for its buttons, and the
# fonts whose outlines draw the labels' characters the stroke font lacks
# (DejaVu: Latin, Greek, Cyrillic, Hebrew, Arabic; Noto: Chinese, Japanese,
# Korean).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "xdg-utils, qt6-qpa-plugins, libgl1-mesa-dri, fonts-liberation2, qt6-translations-l10n, fonts-dejavu-core, fonts-noto-cjk")
include(CPack)
