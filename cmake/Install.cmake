# Where an install puts things, and the package that lets another program embed the
# controls: `find_package(Zova)` (the target Zova::Platform) or pkg-config's zova.
#
#   bin/zova                        the host
#   lib/zova/                       the deliverables and the platform library
#   include/zova/{Automation,Forms} the public headers of the platform layers (and of Win32
#                                   the screen's metrics, which a presenter gives)
#   lib/cmake/Zova/, lib/pkgconfig/ the CMake package and zova.pc
#   share/man/man1/zova.1, share/doc/zova/
#
# The build folder mirrors bin and lib/zova, the platform library in lib/zova too, so that
# `zova register` with no library finds the deliverables beside the executable in both, and
# so that what an install puts in place carries the install's run path, relative to its
# own file ($ORIGIN), from the build on (BUILD_WITH_INSTALL_RPATH). A run path that the
# install would rewrite instead is padded by CMake with empty elements, which the loader
# takes for the working folder: libraries would be looked for wherever the program is run.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZOVA_INSTALL_PKGLIBDIR ${CMAKE_INSTALL_LIBDIR}/zova)
set(ZOVA_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Zova)
set(ZOVA_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH ZOVA_BIN_TO_PKGLIB ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/zova)
cmake_path(ABSOLUTE_PATH ZOVA_BIN_TO_PKGLIB BASE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
           NORMALIZE OUTPUT_VARIABLE ZOVA_DELIVERABLE_OUTPUT_DIRECTORY)

# Everything that an install puts in place, to build alone: cmake --build --target
# zova_installable.
add_custom_target(zova_installable)

# The host: it finds the platform library and the deliverables from its own place.
function(zova_install_host target)
  set_target_properties(${target} PROPERTIES
    INSTALL_RPATH "$ORIGIN/${ZOVA_BIN_TO_PKGLIB}"
    BUILD_WITH_INSTALL_RPATH ON)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  add_dependencies(zova_installable ${target})
endfunction()

# A deliverable, beside the platform library it links.
function(zova_install_deliverable target)
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${ZOVA_DELIVERABLE_OUTPUT_DIRECTORY}
    INSTALL_RPATH "$ORIGIN"
    BUILD_WITH_INSTALL_RPATH ON)
  install(TARGETS ${target} LIBRARY DESTINATION ${ZOVA_INSTALL_PKGLIBDIR})
  add_dependencies(zova_installable ${target})
endfunction()

# The platform library with its public headers, the CMake package, zova.pc, the manual
# page and the user documentation.
function(zova_install_package)
  set_target_properties(zova_platform PROPERTIES
    EXPORT_NAME Platform
    LIBRARY_OUTPUT_DIRECTORY ${ZOVA_DELIVERABLE_OUTPUT_DIRECTORY}
    BUILD_WITH_INSTALL_RPATH ON)
  add_dependencies(zova_installable zova_platform)
  install(TARGETS zova_platform EXPORT ZovaTargets
    LIBRARY DESTINATION ${ZOVA_INSTALL_PKGLIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/Platform/Automation ${CMAKE_SOURCE_DIR}/Platform/Forms
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zova
    FILES_MATCHING PATTERN "*.h"
    PATTERN tests EXCLUDE
    PATTERN GuiPresenter.h EXCLUDE
    PATTERN InterfaceKey.h EXCLUDE)
  # The screen's metrics, which the presenters give.
  install(FILES ${CMAKE_SOURCE_DIR}/Platform/Win32/ScreenMetrics.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zova/Win32)
  install(EXPORT ZovaTargets NAMESPACE Zova:: DESTINATION ${ZOVA_INSTALL_CMAKEDIR})
  configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/ZovaConfig.cmake.in
    ${CMAKE_BINARY_DIR}/package/ZovaConfig.cmake
    INSTALL_DESTINATION ${ZOVA_INSTALL_CMAKEDIR})
  write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/ZovaConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
  install(FILES ${CMAKE_BINARY_DIR}/package/ZovaConfig.cmake
                ${CMAKE_BINARY_DIR}/package/ZovaConfigVersion.cmake
          DESTINATION ${ZOVA_INSTALL_CMAKEDIR})

  # zova.pc finds its prefix from its own place, so that the tree can move.
  file(RELATIVE_PATH ZOVA_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
       ${CMAKE_INSTALL_PREFIX})
  string(REGEX REPLACE "/$" "" ZOVA_PC_TO_PREFIX "${ZOVA_PC_TO_PREFIX}")
  configure_file(${CMAKE_SOURCE_DIR}/cmake/zova.pc.in ${CMAKE_BINARY_DIR}/package/zova.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/package/zova.pc DESTINATION ${ZOVA_INSTALL_PKGCONFIGDIR})

  install(FILES ${CMAKE_SOURCE_DIR}/docs/zova.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  file(GLOB docs ${CMAKE_SOURCE_DIR}/docs/*.md)
  install(FILES ${docs} DESTINATION ${CMAKE_INSTALL_DOCDIR})

  # An install into a folder of the tests' own, with the embedding example built against
  # it. Sanitized builds leave it out: the example is built without the sanitizers.
  if(BUILD_TESTING AND NOT ZOVA_SANITIZE)
    add_test(NAME install.embed
      COMMAND bash -c "rm -rf \"$1\" && ${CMAKE_COMMAND} --install \"$2\" --prefix \"$1/prefix\" >/dev/null && bash \"$3\" \"$1/prefix\" \"$1/check\""
              install ${CMAKE_BINARY_DIR}/script-runs/install.embed ${CMAKE_BINARY_DIR}
              ${CMAKE_SOURCE_DIR}/scripts/check-install.sh)
  endif()
endfunction()
