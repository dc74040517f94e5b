# pausaro_add_test(name SOURCES ... LIBS ... [XVFB])
# One executable and one ctest entry per test class. Every test gets its own HOME and XDG folders,
# so parallel runs share no settings, logs or sockets; widget tests run on the offscreen platform.
function(pausaro_add_test name)
    cmake_parse_arguments(T "XVFB" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE pausaro_common pausaro_test_support Qt6::Test ${T_LIBS})
    set(home ${CMAKE_BINARY_DIR}/testhome/${name})
    if(T_XVFB)
        add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/run-xvfb $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND $<TARGET_FILE:${name}>)
    endif()
    set(env
        "HOME=${home}"
        "XDG_CONFIG_HOME=${home}/config"
        "XDG_DATA_HOME=${home}/data"
        "XDG_CACHE_HOME=${home}/cache"
        "XDG_RUNTIME_DIR=${home}/run"
        "PAUSARO_FIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures"
        "PAUSARO_BUILD_DIR=${CMAKE_BINARY_DIR}")
    if(NOT T_XVFB)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
    if(T_XVFB)
        # xvfb-run -a can pick the same free display for two tests started at once.
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK xvfb)
    endif()
    # The folders must exist before the test starts; the runtime folder is private as XDG requires.
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${home}/config ${home}/data ${home}/cache ${home}/run
        COMMAND chmod 700 ${home}/run)
endfunction()
