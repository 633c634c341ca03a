# The interface that the host and the libraries it loads share: the classes of the platform
# library's layers (values, files, drive paths, forms and their controls, presenters, the
# outside components) cross between the host, the platform library, the deliverables and
# the windows' library. Its hash, taken over every header of those layers, is compiled into
# each side, so that the host refuses a library built from other headers.
#
# Included by the build, zova_gui_interface_headers(ROOT VAR) lists those headers. Run as a
# script (cmake -DROOT=SOURCE_TREE -DOUT=HEADER -P GuiInterfaceKey.cmake), it writes the
# header that holds the hash, rewriting it only when the hash changes, and prints nothing
# (the build's output is left to what a person needs).

set(ZOVA_GUI_INTERFACE_LAYERS Automation Files Win32 Forms Outside)

function(zova_gui_interface_headers root var)
  set(headers "")
  foreach(layer ${ZOVA_GUI_INTERFACE_LAYERS})
    if(CMAKE_SCRIPT_MODE_FILE)
      file(GLOB found ${root}/Platform/${layer}/*.h)
    else()
      file(GLOB found CONFIGURE_DEPENDS ${root}/Platform/${layer}/*.h)
    endif()
    list(APPEND headers ${found})
  endforeach()
  list(SORT headers)
  set(${var} ${headers} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT ROOT OR NOT OUT)
    message(FATAL_ERROR "usage: cmake -DROOT=SOURCE_TREE -DOUT=HEADER -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  zova_gui_interface_headers(${ROOT} headers)
  if(NOT headers)
    message(FATAL_ERROR "no header of the platform layers under ${ROOT}")
  endif()
  set(sums "")
  foreach(header ${headers})
    file(RELATIVE_PATH name ${ROOT} ${header})
    file(SHA256 ${header} sum)
    string(APPEND sums "${name} ${sum}\n")
  endforeach()
  string(SHA256 hash "${sums}")
  string(SUBSTRING ${hash} 0 16 hash)
  file(CONFIGURE OUTPUT ${OUT} CONTENT
"// Made by the build (cmake/GuiInterfaceKey.cmake): the hash of the headers whose classes
// the host, the deliverables and the windows' library pass each other.
#pragma once

namespace zova::forms {
inline constexpr char guiInterfaceHash[] = \"${hash}\";
}
")
endif()
