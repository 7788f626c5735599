# The programs look for "../share/quorvane" from their own folder, so these places are fixed.

install(TARGETS quorvane quorvane-stages DESTINATION bin)

# By the build's own list, so that a resource whose source is gone stays behind.
foreach(file IN LISTS resource_files)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_BINARY_DIR} OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    install(FILES ${file} DESTINATION ${folder})
endforeach()

find_file(QUORVANE_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-woowa-bm NO_DEFAULT_PATH)
install(FILES ${QUORVANE_FONT_LICENCE} DESTINATION share/doc/quorvane RENAME FONT-LICENCE.txt)
install(FILES ${QUORVANE_RESOURCES}/Res/icon.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME ${QUORVANE_PACKAGE_ID}.png)

configure_file(cmake/quorvane.desktop.in ${QUORVANE_PACKAGE_ID}.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${QUORVANE_PACKAGE_ID}.desktop DESTINATION share/applications)
