# SPDX-License-Identifier: GPL-3.0-or-later
# The libraries the programs use besides Qt, found once for every folder. libsodium (the saver's
# password hash) is required. The others are used when found, and the programs work without them at
# a cost that pausaro_print_summary() names at the end of configure; with PAUSARO_REQUIRE_ALL (the
# release preset) a missing one stops configure instead, so a package is never built without them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET GLOBAL libsodium)

option(PAUSARO_REQUIRE_ALL
    "Stop configure when an optional library (libcanberra, xcb, xkbcommon, wayland-client and its protocols) is missing"
    OFF)
set(pausaro_optional_modules CANBERRA libcanberra XCB xcb XCB_SCREENSAVER xcb-screensaver XCB_SYNC xcb-sync
    XCB_DPMS xcb-dpms
    XKBCOMMON xkbcommon WAYLAND_CLIENT wayland-client WAYLAND_SCANNER wayland-scanner
    WAYLAND_PROTOCOLS wayland-protocols)
set(pausaro_required)
if(PAUSARO_REQUIRE_ALL)
    set(pausaro_required REQUIRED)
endif()
while(pausaro_optional_modules)
    list(POP_FRONT pausaro_optional_modules prefix module)
    pkg_check_modules(${prefix} ${pausaro_required} IMPORTED_TARGET GLOBAL ${module})
endwhile()

# Wayland idle time: the client library, and the protocols' XML turned into C by wayland-scanner at
# build time (platform/CMakeLists.txt). ext-idle-notify-v1 comes with wayland-protocols,
# org_kde_kwin_idle (older sway, Plasma) with plasma-wayland-protocols, which has no pkg-config file.
find_package(PlasmaWaylandProtocols CONFIG QUIET ${pausaro_required})
set(PAUSARO_EXT_IDLE_XML "")
set(PAUSARO_KDE_IDLE_XML "")
if(WAYLAND_PROTOCOLS_FOUND)
    pkg_get_variable(pausaro_wayland_protocols_dir wayland-protocols pkgdatadir)
    if(EXISTS "${pausaro_wayland_protocols_dir}/staging/ext-idle-notify/ext-idle-notify-v1.xml")
        set(PAUSARO_EXT_IDLE_XML "${pausaro_wayland_protocols_dir}/staging/ext-idle-notify/ext-idle-notify-v1.xml")
    endif()
endif()
if(PlasmaWaylandProtocols_FOUND AND EXISTS "${PLASMA_WAYLAND_PROTOCOLS_DIR}/idle.xml")
    set(PAUSARO_KDE_IDLE_XML "${PLASMA_WAYLAND_PROTOCOLS_DIR}/idle.xml")
endif()
set(PAUSARO_WAYLAND_IDLE FALSE)
if(WAYLAND_CLIENT_FOUND AND WAYLAND_SCANNER_FOUND AND (PAUSARO_EXT_IDLE_XML OR PAUSARO_KDE_IDLE_XML))
    pkg_get_variable(PAUSARO_WAYLAND_SCANNER wayland-scanner wayland_scanner)
    if(EXISTS "${PAUSARO_WAYLAND_SCANNER}")
        set(PAUSARO_WAYLAND_IDLE TRUE)
        # The generated protocol code is C.
        enable_language(C)
    endif()
endif()
if(PAUSARO_REQUIRE_ALL AND NOT (PAUSARO_WAYLAND_IDLE AND PAUSARO_EXT_IDLE_XML AND PAUSARO_KDE_IDLE_XML))
    message(FATAL_ERROR "Wayland idle time needs wayland-client, wayland-scanner, ext-idle-notify-v1.xml "
        "(wayland-protocols) and idle.xml (plasma-wayland-protocols)")
endif()

# One line a feature: what it is, whether it is built, and what is lost without it.
function(pausaro_print_summary)
    set(lines)
    macro(feature text found without)
        if(${found})
            list(APPEND lines "  ${text}: yes")
        else()
            list(APPEND lines "  ${text}: no (${without})")
        endif()
    endmacro()
    set(idle FALSE)
    if(XCB_FOUND AND XCB_SCREENSAVER_FOUND)
        set(idle TRUE)
    endif()
    set(alarms FALSE)
    if(idle AND XCB_SYNC_FOUND)
        set(alarms TRUE)
    endif()
    feature("sound through libcanberra" CANBERRA_FOUND "beeps through Qt only, often silent")
    feature("X11 idle time through xcb-screensaver" idle "no time away counted as a break on X11")
    feature("X11 idle alarms through xcb-sync" alarms "the idle time is asked for every minute")
    feature("X11 window order and tray watch through xcb" XCB_FOUND "raising and the late tray are not handled")
    set(dpms FALSE)
    if(XCB_FOUND AND XCB_DPMS_FOUND)
        set(dpms TRUE)
    endif()
    feature("X11 DPMS held off by the saver through xcb-dpms" dpms "only the X screen saver is held off")
    feature("Wayland idle time through ext-idle-notify-v1 or org_kde_kwin_idle" PAUSARO_WAYLAND_IDLE
            "no time away counted as a break on sway and other wlroots desktops")
    feature("keyboard layouts through xkbcommon" XKBCOMMON_FOUND "the saver's password is read as typed")
    feature("tests" PAUSARO_BUILD_TESTS "off")
    feature("benchmarks through Google Benchmark" pausaro_bench_built "off or Google Benchmark missing")
    feature("test seams (never in a shipped build)" PAUSARO_TEST_SEAMS "off")
    list(JOIN lines "\n" text)
    message(STATUS "Pausaro ${PROJECT_VERSION}, ${CMAKE_BUILD_TYPE}:\n${text}")
endfunction()
