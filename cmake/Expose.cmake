# SPDX-License-Identifier: GPL-3.0-or-later
# corvane_expose(<target> <folder>...): lets the target and whatever links it
# include "<folder>/X.h", and nothing else of the source tree. Each target gets
# an include folder of its own holding links to the folders it owns, so a
# library can only include the headers of what it links.
function(corvane_expose target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # Made anew at each configure, so a folder no longer exposed is gone.
  get_property(made GLOBAL PROPERTY corvane_expose_made)
  if(NOT root IN_LIST made)
    file(REMOVE_RECURSE ${root})
    set_property(GLOBAL APPEND PROPERTY corvane_expose_made ${root})
  endif()
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  elseif(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
