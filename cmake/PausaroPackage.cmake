# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (`./dev package`, or cpack in a build folder): what `cmake --install` puts in
# place, under /usr, with the library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pausaro)
set(CPACK_PACKAGE_VENDOR "Pausaro")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Break reminder, computer-safety training and exercise screen saver")
set(CPACK_PACKAGE_DESCRIPTION "Pausaro protects people who work at computers from over-use injuries. \
The break reminder psaro counts the minutes between breaks, prompts for a break with exercises and \
keeps a break log with its statistics. ergovana is a computer-safety training that an administrator \
can make compulsory. psaroscr is a screen saver of moving exercise pictures that keeps the reminder \
quiet while it runs.")
set(CPACK_PACKAGE_CONTACT "Pausaro developers <developers@pausaro.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the X11 platform plugin and the SVG icon
# and image plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xscreensaver")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
