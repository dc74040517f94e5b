# SPDX-License-Identifier: GPL-3.0-or-later
# pausaro_add_test(name SOURCES ... LIBS ... [XVFB])
# One executable and one ctest entry per test class. Every test gets its own HOME and XDG folders,
# so parallel runs share no settings, logs or sockets; widget tests run on the offscreen platform.
function(pausaro_add_test name)
    cmake_parse_arguments(T "XVFB" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE pausaro_common pausaro_test_support Qt6::Test ${T_LIBS})
    set(home ${CMAKE_BINARY_DIR}/testhome/${name})
    # The runtime folder holds the link's sockets, whose names a local socket address limits to about
    # 100 bytes, so it cannot sit in the build tree: it is a folder under /tmp named after a hash of the
    # build folder and the test, short from a clone at any path and never shared by two build folders.
    string(SHA256 run_hash "${CMAKE_BINARY_DIR}/${name}")
    string(SUBSTRING "${run_hash}" 0 16 run_hash)
    set(run /tmp/pausaro-test-${run_hash})
    if(T_XVFB)
        set(command ${CMAKE_SOURCE_DIR}/tests/run-xvfb $<TARGET_FILE:${name}>)
    else()
        set(command $<TARGET_FILE:${name}>)
    endif()
    # Made private right before each run, so it is there even when /tmp was emptied since the build;
    # a folder of that name owned by someone else fails the chmod, and with it the test.
    add_test(NAME ${name} COMMAND sh -c "mkdir -p -m 700 \"$0\" && chmod 700 \"$0\" && exec \"$@\"" ${run} ${command})
    set(env
        "HOME=${home}"
        "XDG_CONFIG_HOME=${home}/config"
        "XDG_DATA_HOME=${home}/data"
        "XDG_CACHE_HOME=${home}/cache"
        "XDG_RUNTIME_DIR=${run}"
        "PAUSARO_FIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures"
        "PAUSARO_BUILD_DIR=${CMAKE_BINARY_DIR}"
        # English whatever the developer's desktop speaks; the translation tests set their own locale.
        "LANGUAGE="
        "LC_ALL=C.UTF-8")
    if(NOT T_XVFB)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
    if(T_XVFB)
        # xvfb-run -a can pick the same free display for two tests started at once.
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK xvfb)
    endif()
    # The folders must exist before the test starts.
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${home}/config ${home}/data ${home}/cache)
endfunction()
