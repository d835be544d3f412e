# Everything comes from the system's packages; scripts/setup installs them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
# Its flags only matter to SDL's own dependencies, and one of them lowers _XOPEN_SOURCE below what C++ needs.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")
# Glyphs, shaping, direction and Thai words.
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz fribidi libthai)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
# Finds the window's OpenGL functions, whatever the driver.
pkg_check_modules(Epoxy REQUIRED IMPORTED_TARGET epoxy)

find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
