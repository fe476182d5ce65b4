# The user guide ZUVFeature.pdf: typeset by tools/make-guide from
# tools/make-guide/guide.html, with the Hindi keyboard and the Alt codes drawn
# in our font, straight into the installation image of the build tree.
# Included after cmake/font.cmake, whose font it draws with (KW_FONT_FILE).

add_executable(make-guide ${CMAKE_SOURCE_DIR}/tools/make-guide/main.cpp)
target_link_libraries(make-guide PRIVATE keywright_core Qt6::Gui)

set(KW_GUIDE_SOURCE ${CMAKE_SOURCE_DIR}/tools/make-guide)
set(KW_GUIDE_FILE "${KW_IMAGE_OUT}/Windows/Tavik Keywright/ZUVFeature.pdf")
# The image copy empties KW_IMAGE_OUT first, so the guide is made again after
# every copy (the stamp), and after the font it draws with.
add_custom_command(OUTPUT ${KW_GUIDE_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${KW_IMAGE_OUT}/Windows/Tavik Keywright"
  COMMAND make-guide --font ${KW_FONT_FILE} --source ${KW_GUIDE_SOURCE} --output ${KW_GUIDE_FILE}
  DEPENDS make-guide ${KW_GUIDE_SOURCE}/guide.html ${KW_FONT_FILE} ${CMAKE_BINARY_DIR}/image.stamp
  COMMENT "Typesetting the user guide ZUVFeature.pdf"
  VERBATIM)
add_custom_target(kw_guide ALL DEPENDS ${KW_GUIDE_FILE})
add_dependencies(kw_guide kw_font installation_image)
add_dependencies(tavik-keywright kw_guide)

install(FILES ${KW_GUIDE_FILE}
        DESTINATION "${CMAKE_INSTALL_DATADIR}/tavik-keywright/image/Windows/Tavik Keywright")
