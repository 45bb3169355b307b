# The Debian package of both programs, their manual pages and desktop files.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ldfo)
set(CPACK_PACKAGE_VERSION ${LDFO_FILE_VERSION})
set(CPACK_PACKAGE_VENDOR "ldfo")
set(CPACK_PACKAGE_CONTACT "ldfo maintainers <maintainers@ldfo.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Quartz crystal motional inductance and series resonance frequency")
set(CPACK_PACKAGE_DESCRIPTION
  "From two frequencies measured in a two-transistor test oscillator and the\n\
oscillator's capacitances, ldfo computes a quartz crystal's motional\n\
inductance Ld and its series resonance frequency Fo. The window shows the\n\
entry fields on the oscillator's schematic; ldfo-calc does the same on the\n\
command line, and for whole sets of crystals and the ladder filters built\n\
from them.")
if(LDFO_WEB_PAGE)
  string(APPEND CPACK_PACKAGE_DESCRIPTION "\n\
Two pages in /usr/share/ldfo work in any browser, offline: the window, and\n\
the crystal workbench (sets typed or opened, matched groups, the filter).")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
# dpkg-shlibdeps finds the libraries the executables need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debug information stays in the build tree.
set(CPACK_STRIP_FILES ON)
# Qt finds the Arial-compatible font through fontconfig at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's platform plugins: X11 comes with the Qt libraries' own dependencies;
# Wayland without XWayland needs its own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The workbench's desktop entry opens the page with xdg-open.
if(LDFO_WEB_PAGE)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${CPACK_DEBIAN_PACKAGE_RECOMMENDS}, xdg-utils")
endif()
include(CPack)
