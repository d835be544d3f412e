# The installed tree, P/bin beside P/share/trellway, whose programs find their assets wherever it lies; and its
# Debian package. The driver, the tests and the benchmarks stay in the build folder.

install(TARGETS trellway trellway-server RUNTIME DESTINATION bin)
install(DIRECTORY ${TRELLWAY_ASSET_DIR}/ DESTINATION share/trellway)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trellway)
set(CPACK_PACKAGE_CONTACT "Trellway's developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Match-3 puzzle game with a level editor")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Swap candies through sixty levels of milk floods, gingerbread rescues, jelly, crows and turning boards; mix "
  "specials, spend boosters, and make levels of your own in the built-in editor.")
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
include(CPack)
