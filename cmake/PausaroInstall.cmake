# SPDX-License-Identifier: GPL-3.0-or-later
# Where an installed Pausaro lives: the three programs together in one program folder
# (<prefix>/lib/pausaro), where an administrator puts PSARO.INI and the other files "beside the
# programs", and <prefix>/bin/<program> as a link to each. A program finds its folder from its real
# executable (/proc/self/exe), so it works when started through the link.
include(GNUInstallDirs)
set(PAUSARO_INSTALL_PROGRAMDIR lib/pausaro)

function(pausaro_install_program target)
    install(TARGETS ${target} RUNTIME DESTINATION ${PAUSARO_INSTALL_PROGRAMDIR})
    set(links ${CMAKE_BINARY_DIR}/bin-links)
    file(MAKE_DIRECTORY ${links})
    file(RELATIVE_PATH target_path ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
         ${CMAKE_INSTALL_PREFIX}/${PAUSARO_INSTALL_PROGRAMDIR}/${target})
    file(CREATE_LINK ${target_path} ${links}/${target} SYMBOLIC)
    # A symbolic link is installed as the link itself.
    install(FILES ${links}/${target} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
