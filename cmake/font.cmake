# The Hindi font TavikDevanagari.ttf: made from Noto Sans Devanagari by
# tools/make_font.py, straight into the installation image of the build tree
# (beside its licence and fontconfig file, which data/image/Tavik/Files ships).
# The source font is the repository's own copy of Noto Sans Devanagari 2.001
# (data/fonts), so every build makes the same font. Needs the Debian packages
# python3-fonttools and libharfbuzz-bin (scripts/install-deps.sh).

# Debian's Python: the one that has fontTools (a pyenv python3 may come first
# on PATH).
set(KW_FONT_PYTHON /usr/bin/python3 CACHE FILEPATH "Python 3 with fontTools, for tools/make_font.py")
set(KW_NOTO_DEVANAGARI ${CMAKE_SOURCE_DIR}/data/fonts/NotoSansDevanagari-Regular.ttf)
find_program(KW_HB_SHAPE hb-shape DOC "HarfBuzz's hb-shape (Debian libharfbuzz-bin)")

if(NOT KW_HB_SHAPE)
  message(FATAL_ERROR "No hb-shape: install libharfbuzz-bin (scripts/install-deps.sh)")
endif()
execute_process(COMMAND ${KW_FONT_PYTHON} -c "import fontTools"
                RESULT_VARIABLE kw_no_fonttools OUTPUT_QUIET ERROR_QUIET)
if(kw_no_fonttools)
  message(FATAL_ERROR "${KW_FONT_PYTHON} has no fontTools: install python3-fonttools (scripts/install-deps.sh)")
endif()

set(KW_FONT_FILE ${KW_IMAGE_OUT}/Tavik/Files/TavikDevanagari.ttf)
# The image copy empties KW_IMAGE_OUT first, so the font is made again after
# every copy (the stamp), and the copy always runs first (the target order).
add_custom_command(OUTPUT ${KW_FONT_FILE}
  COMMAND ${KW_FONT_PYTHON} ${CMAKE_SOURCE_DIR}/tools/make_font.py
          --out ${KW_FONT_FILE} --noto ${KW_NOTO_DEVANAGARI} --hb-shape ${KW_HB_SHAPE}
          --table ${CMAKE_SOURCE_DIR}/data/hindi/legacy-codes.tsv
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_font.py ${CMAKE_BINARY_DIR}/image.stamp ${KW_NOTO_DEVANAGARI}
          ${CMAKE_SOURCE_DIR}/data/hindi/legacy-codes.tsv
  COMMENT "Making the Hindi font TavikDevanagari.ttf"
  VERBATIM)
add_custom_target(kw_font ALL DEPENDS ${KW_FONT_FILE})
add_dependencies(kw_font installation_image)
add_dependencies(tavik-keywright kw_font)

install(FILES ${KW_FONT_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/tavik-keywright/image/Tavik/Files)
