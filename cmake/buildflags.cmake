# Debian's standard build flags, the way Debian's own packages are built:
# stack protector, _FORTIFY_SOURCE, format checks, full RELRO with -z now
# (and PIE, which Debian's compiler makes by default). Included before
# project(), so that the flags seed CMAKE_CXX_FLAGS and the linker flags
# exactly as CXXFLAGS and LDFLAGS from the environment would.
#
#   cmake -DKW_DEBIAN_BUILDFLAGS=ON ...     (the release preset sets it)
option(KW_DEBIAN_BUILDFLAGS "Build with dpkg-buildflags (hardening=+all)" OFF)
if(KW_DEBIAN_BUILDFLAGS)
  find_program(KW_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all")
  foreach(var CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${KW_DPKG_BUILDFLAGS} --get ${var}
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE kw_${var} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  # CMake reads CXXFLAGS and LDFLAGS when the language is enabled; the
  # preprocessor flags go with the compiler's.
  set(ENV{CXXFLAGS} "${kw_CPPFLAGS} ${kw_CXXFLAGS}")
  set(ENV{LDFLAGS} "${kw_LDFLAGS}")
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
