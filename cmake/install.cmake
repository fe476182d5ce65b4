# Installs Tavik Keywright like any other Linux program and packs it as a .deb.
# Included by the top-level CMakeLists.txt after the targets, GNUInstallDirs and
# the install() rules of the program and its installation image.
#
#   cmake --preset release && cmake --build --preset release
#   cd build/release && cpack -G DEB        # tavik-keywright_<version>-1_<arch>.deb

set(KW_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/data/desktop)
set(KW_ICON_SVG ${KW_DESKTOP_DIR}/tavik-keywright.svg)

# The desktop entry, the scalable icon and the AppStream description.
install(FILES ${KW_DESKTOP_DIR}/tavik-keywright.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KW_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${KW_DESKTOP_DIR}/org.tavik_keywright.keywright.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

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
# reader the button pictures need, libqt6multimedia6 the multimedia back ends
# (GStreamer and FFmpeg). Not seen by dpkg-shlibdeps: the fonts the screens
# are laid out for, and the sound server the sounds are played through
# (Qt speaks to it with PulseAudio's client library).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavik-keywright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tavik Keywright developers")
set(CPACK_PACKAGE_CONTACT "Tavik Keywright developers <help@tavik-keywright.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "typing tutor and typing test for Hindi and English")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME tavik-keywright)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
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
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# "package_source" packs the sources without the build trees.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-[^/]*/" "__pycache__/")

include(CPack)
