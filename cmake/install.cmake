# Installs Tavik Keywright like any other Linux program and packs it as a .deb.
# Included by the top-level CMakeLists.txt after the targets, GNUInstallDirs and
# the install() rules of the program and its installation image.
#
#   cmake --preset release && cmake --build --preset release
#   cd build/release && cpack -G DEB        # tavik-keywright_<version>_<arch>.deb
#   lintian tavik-keywright_<version>_<arch>.deb

set(KW_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/data/desktop)
set(KW_ICON_SVG ${KW_DESKTOP_DIR}/tavik-keywright.svg)

# The desktop entry, the scalable icon and the AppStream description.
install(FILES ${KW_DESKTOP_DIR}/tavik-keywright.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KW_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${KW_DESKTOP_DIR}/org.tavik_keywright.keywright.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The licence, the copyright record, the changelog and the manual page, as
# Debian keeps them: the changelog and the page compressed with gzip -9n (no
# name, no time stamp, so the same sources give the same package).
set(KW_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tavik-keywright)
install(FILES ${CMAKE_SOURCE_DIR}/data/doc/copyright DESTINATION ${KW_DOC_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/lintian/tavik-keywright DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
find_program(KW_GZIP gzip REQUIRED)
set(kw_gzipped)
foreach(pair "data/doc/changelog|changelog.gz" "data/man/tavik-keywright.1|tavik-keywright.1.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 name)
  set(out ${CMAKE_BINARY_DIR}/doc/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
    COMMAND ${KW_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/${source} > ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source}
    COMMENT "Compressing ${name}")
  list(APPEND kw_gzipped ${out})
endforeach()
add_custom_target(kw_docs ALL DEPENDS ${kw_gzipped})
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz DESTINATION ${KW_DOC_DIR})
install(FILES ${CMAKE_BINARY_DIR}/doc/tavik-keywright.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Hindi font for every program, with the alias that shows text set in
# "Devlys 010" (the font a Hindi record names) with it: LibreOffice and the
# rest show such a record as Devanagari as soon as the package is in.
# fontconfig's own trigger on /usr/share/fonts refreshes its cache.
install(FILES ${KW_FONT_FILE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fonts/truetype/tavik-keywright)
set(KW_FONT_ALIAS 60-tavik-devlys.conf)
install(FILES ${CMAKE_SOURCE_DIR}/data/image/Tavik/Files/${KW_FONT_ALIAS}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fontconfig/conf.avail)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/conf.d)
file(CREATE_LINK /usr/share/fontconfig/conf.avail/${KW_FONT_ALIAS} ${CMAKE_BINARY_DIR}/conf.d/${KW_FONT_ALIAS}
     SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/conf.d/${KW_FONT_ALIAS} DESTINATION /etc/fonts/conf.d)

# Bitmap icons, rendered from the SVG into the build tree's share/icons.
find_program(KW_RSVG_CONVERT rsvg-convert)
if(KW_RSVG_CONVERT)
  set(kw_icon_pngs)
  foreach(size 48 64 128 256)
    set(dir ${CMAKE_BINARY_DIR}/share/icons/hicolor/${size}x${size}/apps)
    add_custom_command(OUTPUT ${dir}/tavik-keywright.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${KW_RSVG_CONVERT} --width=${size} --height=${size}
              --output=${dir}/tavik-keywright.png ${KW_ICON_SVG}
      DEPENDS ${KW_ICON_SVG}
      COMMENT "Rendering the ${size} px icon"
      VERBATIM)
    list(APPEND kw_icon_pngs ${dir}/tavik-keywright.png)
    install(FILES ${dir}/tavik-keywright.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(desktop_icons ALL DEPENDS ${kw_icon_pngs})
else()
  message(WARNING "rsvg-convert (Debian package librsvg2-bin) not found: only the scalable "
                  "icon is installed. scripts/install-deps.sh installs it.")
endif()

# The Debian package. dpkg-shlibdeps (dpkg-dev) and file(1) find the packages
# of the libraries the program links. What Qt loads at run time comes with
# them on Debian 12: libqt6gui6 holds the xcb platform plugin and the JPEG
# reader the button pictures need. Not seen by dpkg-shlibdeps: libcanberra0,
# which the program opens with its first sound, and the fonts the
# screens are laid out for; recommended: libcanberra's back end for the
# desktop's sound server (without it libcanberra speaks to ALSA directly),
# and xdg-utils, whose xdg-open the help commands and the editor hand files to.
# A native package: the version has no Debian revision.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavik-keywright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tavik Keywright developers")
set(CPACK_PACKAGE_CONTACT "Tavik Keywright developers <help@tavik-keywright.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "typing tutor and typing test for Hindi and English")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME tavik-keywright)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Tavik Keywright teaches typing in Hindi and English and tests it. A
candidate picks a language, one of 40 lessons or a text of their own and a
duration of 1 to 30 minutes, and types the lesson while a countdown runs.
Every space checks the word just typed: wrong words are counted, logged and
sounded, and the current word of the lesson is marked as the candidate goes.

Hindi is typed on the Remington layout that typing-exam candidates learn.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcanberra0, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tavik-keywright.org")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# "package_source" packs the sources without the build trees.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-[^/]*/" "__pycache__/")

include(CPack)
