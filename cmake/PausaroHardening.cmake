# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening a Debian package is built with (what dpkg-buildflags gives with hardening=+all):
# fortified libc calls, stack protector and stack clash protection, format checks, position-
# independent executables, read-only relocations and immediate binding. On in the release preset.
option(PAUSARO_HARDENING "Build with Debian's hardening flags" OFF)
if(PAUSARO_HARDENING)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    # _FORTIFY_SOURCE needs optimisation; a build type without it gets a warning from glibc, not a check.
    target_compile_definitions(pausaro_common INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    target_compile_options(pausaro_common INTERFACE -fstack-protector-strong -fstack-clash-protection
        -Wformat -Werror=format-security)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
        target_compile_options(pausaro_common INTERFACE -fcf-protection)
    endif()
    target_link_options(pausaro_common INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()
