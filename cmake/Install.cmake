# Installation into the standard directories, and the Debian package CPack builds from it.
# The desktop finds the program through its application id: the .desktop entry, the icon and
# the metainfo are all named after PIXQUILT_APP_ID.
include(GNUInstallDirs)

set(pixquilt_data ${PROJECT_SOURCE_DIR}/data)

install(TARGETS pixquilt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${pixquilt_data}/${PIXQUILT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pixquilt_data}/${PIXQUILT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  install(FILES ${pixquilt_data}/icons/pixquilt-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${PIXQUILT_APP_ID}.png)
endforeach()
install(FILES ${pixquilt_data}/icons/pixquilt.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${PIXQUILT_APP_ID}.svg)
install(FILES ${PIXQUILT_CLI_DOCS}/pixquilt.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PIXQUILT_CLI_DOCS}/pixquilt.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME pixquilt)
install(FILES ${PIXQUILT_CLI_DOCS}/_pixquilt DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/pixquilt RENAME copyright)
endif()

# cpack -G DEB, run in the build directory; packages and CPack's work files stay there.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pixquilt)
set(CPACK_PACKAGE_VENDOR "Pixquilt developers")
set(CPACK_PACKAGE_CONTACT "Pixquilt developers <dev@pixquilt.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Pixquilt puts many pictures together on one sheet. Dropped image files are\n"
       "scaled with their proportions kept, centred in the cells of a grid, and every\n"
       "full page is saved as a BMP or JPEG file, numbered in sequence.\n"
       "The interface is in Japanese.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The libraries the program links come from dpkg-shlibdeps; these are loaded at run time: the
# Japanese font the captions need, Qt's Japanese button texts, and the readers of TIFF, WebP,
# TGA, ICNS, WBMP, MNG and SVG files.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-translations-l10n, qt6-image-formats-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
