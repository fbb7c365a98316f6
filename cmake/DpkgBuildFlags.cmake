# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's build flags (dpkg-buildflags, every hardening feature on: fortified
# functions, stack protector, relro with immediate binding), so that what cpack
# packs is built the way Debian builds its own packages. They go first on the
# command line: the build type's flags still decide optimisation and debug info.
find_program(DPKG_BUILDFLAGS_EXECUTABLE dpkg-buildflags)
if(DPKG_BUILDFLAGS_EXECUTABLE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT CORVANE_FUZZ)
  set(default ON)
else()
  # Fortified functions need optimisation: a Debug build would warn in every
  # file. The sanitizers of a fuzz build check more than they would.
  set(default OFF)
endif()
option(CORVANE_DPKG_BUILDFLAGS "Build with Debian's hardening flags from dpkg-buildflags" ${default})

if(CORVANE_DPKG_BUILDFLAGS)
  if(NOT DPKG_BUILDFLAGS_EXECUTABLE)
    message(FATAL_ERROR "CORVANE_DPKG_BUILDFLAGS needs dpkg-buildflags (package dpkg-dev)")
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${DPKG_BUILDFLAGS_EXECUTABLE} --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE dpkg_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  message(STATUS "dpkg-buildflags: ${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS} / ${dpkg_LDFLAGS}")
  set(CMAKE_CXX_FLAGS "${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS} ${CMAKE_CXX_FLAGS}")
  foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS "${dpkg_LDFLAGS} ${CMAKE_${kind}_LINKER_FLAGS}")
  endforeach()
endif()
