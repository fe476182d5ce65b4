# Hindi text between the legacy font's byte codes and Unicode: the converters
# in the core library and the command-line tool built on them.
target_sources(keywright_core PRIVATE ${CMAKE_SOURCE_DIR}/hindi/HindiText.cpp)

# The one table of the legacy codes (data/hindi/legacy-codes.tsv) as a C++
# header of the core: #include "hindi/LegacyCodes.h".
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(KW_LEGACY_TABLE ${CMAKE_SOURCE_DIR}/data/hindi/legacy-codes.tsv)
set(KW_LEGACY_HEADER ${CMAKE_BINARY_DIR}/generated/hindi/LegacyCodes.h)
add_custom_command(OUTPUT ${KW_LEGACY_HEADER}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/make_legacy_table.py
          --table ${KW_LEGACY_TABLE} --out ${KW_LEGACY_HEADER}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_legacy_table.py ${KW_LEGACY_TABLE}
  COMMENT "Generating the table of the legacy Hindi codes"
  VERBATIM)
target_sources(keywright_core PRIVATE ${KW_LEGACY_HEADER})
target_include_directories(keywright_core PUBLIC ${CMAKE_BINARY_DIR}/generated)

# kw-convert --to-legacy|--to-unicode [FILE]: converts lesson text either way.
add_executable(kw-convert ${CMAKE_SOURCE_DIR}/tools/kw-convert/main.cpp)
target_link_libraries(kw-convert PRIVATE keywright_core)

# The Hindi prose lessons are written in Unicode (data/lessons/hi/NN.txt) and
# turned into the legacy codes here, into the built installation image, as
# one paragraph each.
set(kw_hindi_lessons)
foreach(number RANGE 12 40)
  set(source ${CMAKE_SOURCE_DIR}/data/lessons/hi/${number}.txt)
  if(NOT EXISTS ${source})
    continue()
  endif()
  if(number LESS_EQUAL 35)
    set(folder "Windows/Tavik Keywright/Texts")
  else()
    set(folder "Tavik/Edit")
  endif()
  set(lesson "${KW_IMAGE_OUT}/${folder}/HND (${number}).txt")
  add_custom_command(OUTPUT ${lesson}
    COMMAND kw-convert --to-legacy --paragraph --output ${lesson} ${source}
    DEPENDS kw-convert ${source} ${CMAKE_BINARY_DIR}/image.stamp
    COMMENT "Hindi lesson ${number} in the legacy codes"
    VERBATIM)
  list(APPEND kw_hindi_lessons ${lesson})
  install(FILES ${lesson} DESTINATION "${CMAKE_INSTALL_DATADIR}/tavik-keywright/image/${folder}")
endforeach()
add_custom_target(hindi_lessons ALL DEPENDS ${kw_hindi_lessons})
add_dependencies(tavik-keywright hindi_lessons)
