# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

include(GNUInstallDirs)

# Makes one program of the suite from the folder that calls it:
#
#   vex_add_program(NAME
#     MODEL sources...          the model, <name>model, which links QtCore only
#     [MODEL_LINKS targets...]  what the model needs beyond the core
#     WINDOW sources...         the window, <name>app, on top of the model
#     [OPENED_LIBRARIES targets...])  libraries the window opens on first use
#
# and the executable NAME from main.cpp, installed with its menu entry and
# icon from desktop/ (without them the build is not configured). The name is the one the program is started with, as
# programs.txt lists it.
function(vex_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "MODEL;MODEL_LINKS;WINDOW;OPENED_LIBRARIES")
  if(NOT name IN_LIST VEX_PROGRAMS)
    message(FATAL_ERROR "${name} is not listed in programs.txt")
  endif()
  string(TOLOWER "${name}" stem)

  # The model links QtCore only: a widget header does not build in it.
  add_library(${stem}model STATIC ${arg_MODEL})
  target_include_directories(${stem}model PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${stem}model PUBLIC vexcore ${arg_MODEL_LINKS})

  add_library(${stem}app STATIC ${arg_WINDOW})
  target_link_libraries(${stem}app PUBLIC ${stem}model vexui)
  # Whatever links the window finds the libraries it opens built beside it.
  if(arg_OPENED_LIBRARIES)
    add_dependencies(${stem}app ${arg_OPENED_LIBRARIES})
  endif()

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${stem}app)

  set(entry ${PROJECT_SOURCE_DIR}/desktop/applications/org.vexlore.${name}.desktop)
  set(icon ${PROJECT_SOURCE_DIR}/desktop/icons/org.vexlore.${name}.svg)
  foreach(file IN ITEMS ${entry} ${icon})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${name} has no ${file}")
    endif()
  endforeach()
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endfunction()

# Reads programs.txt into VEX_PROGRAMS (the names) and VEX_PROGRAM_FOLDERS.
macro(vex_read_programs)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/programs.txt)
  file(STRINGS ${PROJECT_SOURCE_DIR}/programs.txt vex_program_lines REGEX "^[^#]")
  set(VEX_PROGRAMS)
  set(VEX_PROGRAM_FOLDERS)
  foreach(line IN LISTS vex_program_lines)
    string(REGEX MATCH "^([^ ]+) +([^ ]+)$" matched "${line}")
    if(NOT matched)
      message(FATAL_ERROR "programs.txt: \"${line}\" is not a name and a folder")
    endif()
    list(APPEND VEX_PROGRAMS ${CMAKE_MATCH_1})
    list(APPEND VEX_PROGRAM_FOLDERS ${CMAKE_MATCH_2})
  endforeach()
endmacro()
