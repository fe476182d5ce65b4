# Hindi text between the legacy font's byte codes and Unicode: the converters
# in the core library and the command-line tool built on them.
target_sources(keywright_core PRIVATE ${CMAKE_SOURCE_DIR}/app/HindiText.cpp)

# kw-convert --to-legacy|--to-unicode [FILE]: converts lesson text either way.
add_executable(kw-convert ${CMAKE_SOURCE_DIR}/tools/kw-convert/main.cpp)
target_link_libraries(kw-convert PRIVATE keywright_core)
