# Links the system's typefaces into the asset folder, under the names that the renderer opens.

find_file(TRELLWAY_MAIN_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(TRELLWAY_FALLBACK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
find_file(TRELLWAY_ARABIC_FONT NotoSansArabic-Bold.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)
find_file(TRELLWAY_THAI_FONT NotoSansThai-Bold.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)

file(MAKE_DIRECTORY ${TRELLWAY_ASSET_DIR}/fonts)
file(CREATE_LINK ${TRELLWAY_MAIN_FONT} ${TRELLWAY_ASSET_DIR}/fonts/main.ttf SYMBOLIC)
file(CREATE_LINK ${TRELLWAY_FALLBACK_FONT} ${TRELLWAY_ASSET_DIR}/fonts/fallback.ttc SYMBOLIC)
file(CREATE_LINK ${TRELLWAY_ARABIC_FONT} ${TRELLWAY_ASSET_DIR}/fonts/arabic.ttf SYMBOLIC)
file(CREATE_LINK ${TRELLWAY_THAI_FONT} ${TRELLWAY_ASSET_DIR}/fonts/thai.ttf SYMBOLIC)
