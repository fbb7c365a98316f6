# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the .deb is made (CPACK_POST_BUILD_SCRIPTS). CPack gives a
# package postinst and postrm scripts that run ldconfig as soon as a shared
# object lies in any folder directly under /usr/lib. Ours is the private web
# plugin, lib/corvane/corvane-web.so, loaded by path and never by the dynamic
# linker, so ldconfig has nothing to do: the package is made again without
# those two scripts. Any other script content stops the build.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/without-ldconfig)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  set(dropped "")
  foreach(script postinst postrm)
    set(path ${tree}/DEBIAN/${script})
    if(NOT EXISTS ${path})
      continue()
    endif()
    file(READ ${path} text)
    string(REGEX REPLACE "#!/bin/sh\n|set -e\n|if \\[ \"\\$1\" = \"(configure|remove)\" \\]; then\n|\tldconfig\n|fi\n?|\n" "" rest "${text}")
    if(NOT rest STREQUAL "" OR NOT text MATCHES "ldconfig")
      message(FATAL_ERROR "${script} in ${deb} does more than run ldconfig:\n${text}")
    endif()
    file(REMOVE ${path})
    list(APPEND dropped ${script})
  endforeach()
  if(dropped)
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${deb}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    list(JOIN dropped " and " dropped)
    message(STATUS "${deb}: made again without ${dropped}, which only ran ldconfig")
  endif()
  file(REMOVE_RECURSE ${tree})
endforeach()
