# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (`./dev package`, or cpack in a build folder): what `cmake --install` puts in
# place, under /usr, with the library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pausaro)
set(CPACK_PACKAGE_VENDOR "Pausaro")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Break reminder, computer-safety training and exercise screen saver")
# The extended description in lines Debian's tools take (at most 79 characters; "." for an empty line).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pausaro protects people who work at computers from over-use injuries.
It is three desktop programs:
 - psaro, the break reminder, counts the minutes between breaks, prompts
   for a break with beeps and a warning, counts the break down or shows
   exercises, and keeps a break log with statistics by day, month and year;
 - ergovana is a short computer-safety training that keeps coming back
   until the user registers that it is done;
 - psaroscr is a screen saver of moving exercise pictures with a password
   of its own, which keeps the reminder quiet while it runs.
.
An administrator can fix the settings for everybody with files in
/etc/pausaro or the program folder, and collect the training's completions
in one file.")
set(CPACK_PACKAGE_CONTACT "Pausaro developers <developers@pausaro.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Loaded at run time, so dpkg-shlibdeps cannot see it: the X11 platform plugin. The SVG icon and image
# plugins come with libqt6svg6, which dpkg-shlibdeps names since the programs link it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own translations give the standard buttons (OK, Cancel) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xscreensaver, qt6-translations-l10n")
# Everything `cmake --install` installs, except that the saver's message file goes to /etc/pausaro, where
# the programs find it when none lies beside them (components messages_beside and messages_etc).
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
                                 "${CMAKE_BINARY_DIR};${PROJECT_NAME};messages_etc;/")
# The shared folder of the training's completion file, made by postinst and removed on purge; the
# files in /etc, marked as configuration files.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/data/debian/postinst ${CMAKE_SOURCE_DIR}/data/debian/postrm
                                       ${CMAKE_SOURCE_DIR}/data/debian/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
