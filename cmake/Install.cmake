# The installed tree, P/bin beside P/share/trellway, whose programs find their assets wherever it lies; and its
# Debian package. The driver, the tests and the benchmarks stay in the build folder.

set(TRELLWAY_MAINTAINER "Halvex Games <trellway@halvex.example>" CACHE STRING "Who answers for the Debian package")
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)

# The manual pages, written from each program's own --help and --version, and the package's change log.
set(manual ${CMAKE_BINARY_DIR}/manual)
set(documents)
foreach(page "trellway|a match-3 puzzle game with a level editor"
             "trellway-server|the game server of Trellway, for this machine only")
  string(REPLACE "|" ";" page ${page})
  list(GET page 0 program)
  list(GET page 1 summary)
  add_custom_command(OUTPUT ${manual}/${program}.6.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${manual}
    COMMAND ${HELP2MAN} --section=6 --no-info --name=${summary} --version-string=${PROJECT_VERSION}
            --output=${manual}/${program}.6
            $<TARGET_FILE:${program}>
    COMMAND ${GZIP} -9nf ${manual}/${program}.6
    DEPENDS ${program}
    COMMENT "Writing the manual page of ${program}"
    VERBATIM)
  list(APPEND documents ${manual}/${program}.6.gz)
endforeach()
add_custom_command(OUTPUT ${manual}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/package/changelog ${manual}/changelog
  COMMAND ${GZIP} -9nf ${manual}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/assets/package/changelog
  VERBATIM)
add_custom_target(manual ALL DEPENDS ${documents} ${manual}/changelog.gz)

install(TARGETS trellway trellway-server RUNTIME DESTINATION bin)
install(DIRECTORY ${TRELLWAY_ASSET_DIR}/ DESTINATION share/trellway)
install(FILES ${documents} DESTINATION share/man/man6)
install(FILES ${PROJECT_SOURCE_DIR}/assets/package/copyright ${manual}/changelog.gz DESTINATION share/doc/trellway)

# Run first of all the install steps, so that an install that lacks a part of the build writes nothing.
set_property(GLOBAL APPEND PROPERTY TRELLWAY_INSTALLED_BUILDS $<TARGET_FILE:trellway> $<TARGET_FILE:trellway-server>
  ${TRELLWAY_ASSET_DIR}/art/sprites.tsv ${TRELLWAY_ASSET_DIR}/buildversion.txt ${documents} ${manual}/changelog.gz)
get_property(built GLOBAL PROPERTY TRELLWAY_INSTALLED_BUILDS)
list(JOIN built "\"\n  \"" built)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/install_check.cmake CONTENT "set(missing)
foreach(file
  \"${built}\")
  if(NOT EXISTS \${file})
    list(APPEND missing \${file})
  endif()
endforeach()
if(missing)
  list(JOIN missing \"\\n  \" missing)
  message(FATAL_ERROR \"Nothing was installed, because the build in ${CMAKE_BINARY_DIR} lacks:\\n  \${missing}\\n\"
                      \"Build it all first: scripts/build release\")
endif()
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trellway)
set(CPACK_PACKAGE_CONTACT ${TRELLWAY_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match-3 puzzle game with a level editor")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Swap candies through sixty levels of milk floods, gingerbread rescues,\n"
  "jelly, crows and turning boards; mix specials, spend boosters, and make\n"
  "levels of your own in the built-in editor.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from what the programs link; the rest is what they open or start at run time: the typefaces
# that the asset folder links to, OpenGL with a driver, and the browser opener and certificates of links and HTTPS.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-wqy-microhei, fonts-noto-core, libgl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, ca-certificates")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageLayout.cmake)
include(CPack)
