# SPDX-License-Identifier: GPL-3.0-or-later
# pausaro_add_test(name SOURCES ... LIBS ... [XVFB])
# One executable and one ctest entry per test class. Every test gets its own HOME and XDG folders,
# so parallel runs share no settings, logs or sockets; widget tests run on the offscreen platform.
#
# pausaro_add_layout_runs(name FUNCTIONS ... [XVFB])
# The test's layout checks (the named test functions) once more in English at 144 dots per inch and
# in every translated language at 96 and 144: entries name_<lang>_<dpi>dpi, each with folders of its
# own. At 144 Qt's own scaling is off, so the fonts and the twips both grow by half.

# One ctest entry `entry` that runs the executable of target `name` with `arguments`.
function(_pausaro_register_test entry name xvfb arguments extra_env)
    set(home ${CMAKE_BINARY_DIR}/testhome/${entry})
    # The runtime folder holds the link's sockets, whose names a local socket address limits to about
    # 100 bytes, so it cannot sit in the build tree: it is a folder under /tmp named after a hash of the
    # build folder and the test, short from a clone at any path and never shared by two build folders.
    string(SHA256 run_hash "${CMAKE_BINARY_DIR}/${entry}")
    string(SUBSTRING "${run_hash}" 0 16 run_hash)
    set(run /tmp/pausaro-test-${run_hash})
    if(xvfb)
        set(command ${CMAKE_SOURCE_DIR}/tests/run-xvfb $<TARGET_FILE:${name}>)
    else()
        set(command $<TARGET_FILE:${name}>)
    endif()
    # Made private right before each run, so it is there even when /tmp was emptied since the build;
    # a folder of that name owned by someone else fails the chmod, and with it the test. The HOME
    # folders are made there too, since an entry may run a target built for another entry.
    add_test(NAME ${entry}
        COMMAND sh -c "mkdir -p -m 700 \"$0\" && chmod 700 \"$0\" && mkdir -p \"$1/config\" \"$1/data\" \"$1/cache\" && shift && exec \"$@\""
            ${run} ${home} ${command} ${arguments})
    set(env
        "HOME=${home}"
        "XDG_CONFIG_HOME=${home}/config"
        "XDG_DATA_HOME=${home}/data"
        "XDG_CACHE_HOME=${home}/cache"
        "XDG_RUNTIME_DIR=${run}"
        "PAUSARO_FIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures"
        "PAUSARO_BUILD_DIR=${CMAKE_BINARY_DIR}")
    if(NOT xvfb)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    # English whatever the developer's desktop speaks, unless the entry sets a language of its own.
    if(NOT extra_env MATCHES "LC_ALL=")
        list(APPEND env "LANGUAGE=" "LC_ALL=C.UTF-8")
    endif()
    list(APPEND env ${extra_env})
    set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
    if(xvfb)
        # xvfb-run -a can pick the same free display for two tests started at once.
        set_tests_properties(${entry} PROPERTIES RESOURCE_LOCK xvfb)
    endif()
endfunction()

function(pausaro_add_test name)
    cmake_parse_arguments(T "XVFB" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE pausaro_common pausaro_test_support Qt6::Test ${T_LIBS})
    _pausaro_register_test(${name} ${name} "${T_XVFB}" "" "")
endfunction()

function(pausaro_add_layout_runs name)
    cmake_parse_arguments(T "XVFB" "" "FUNCTIONS" ${ARGN})
    set(dpi144 "QT_FONT_DPI=144" "QT_ENABLE_HIGHDPI_SCALING=0")
    _pausaro_register_test(${name}_en_144dpi ${name} "${T_XVFB}" "${T_FUNCTIONS}" "${dpi144}")
    foreach(lang IN LISTS PAUSARO_LANGUAGES)
        # The locale a desktop of that language sets: its texts and its numbers.
        string(TOUPPER "${lang}" country)
        set(locale "LANGUAGE=${lang}" "LC_ALL=${lang}_${country}.UTF-8")
        _pausaro_register_test(${name}_${lang}_96dpi ${name} "${T_XVFB}" "${T_FUNCTIONS}" "${locale}")
        _pausaro_register_test(${name}_${lang}_144dpi ${name} "${T_XVFB}" "${T_FUNCTIONS}" "${locale};${dpi144}")
    endforeach()
endfunction()
