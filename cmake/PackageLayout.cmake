# Turns the installed tree into the layout of a Debian game, after CPack installed it and before it packs it: the
# programs in /usr/games, whose ../share/trellway is still their asset folder, and links to the system's typefaces that
# stay within the tree that the package is unpacked into.

set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT IS_DIRECTORY ${root}/bin)
  message(FATAL_ERROR "CPack installed no programs into ${root}/bin")
endif()
file(RENAME ${root}/bin ${root}/games)

file(GLOB links LIST_DIRECTORIES false ${root}/share/trellway/fonts/*)
foreach(link ${links})
  if(NOT IS_SYMLINK ${link})
    continue()
  endif()
  file(READ_SYMLINK ${link} target)
  cmake_path(IS_PREFIX CPACK_PACKAGING_INSTALL_PREFIX ${target} NORMALIZE inside)
  if(inside)
    file(RELATIVE_PATH relative ${CPACK_PACKAGING_INSTALL_PREFIX}/share/trellway/fonts ${target})
    file(REMOVE ${link})
    file(CREATE_LINK ${relative} ${link} SYMBOLIC)
  endif()
endforeach()
