# Links the system's two typefaces into the asset folder, under the names that the renderer opens.

find_file(TRELLWAY_MAIN_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(TRELLWAY_FALLBACK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)

file(MAKE_DIRECTORY ${TRELLWAY_ASSET_DIR}/fonts)
file(CREATE_LINK ${TRELLWAY_MAIN_FONT} ${TRELLWAY_ASSET_DIR}/fonts/main.ttf SYMBOLIC)
file(CREATE_LINK ${TRELLWAY_FALLBACK_FONT} ${TRELLWAY_ASSET_DIR}/fonts/fallback.ttc SYMBOLIC)
