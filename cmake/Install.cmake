include(GNUInstallDirs)

# The game looks for its assets beside itself, so the two share a directory, and a link puts it on the path.
set(game_dir "${CMAKE_INSTALL_LIBEXECDIR}/tarnvale")
install(TARGETS hearts DESTINATION "${game_dir}")
install(DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets" DESTINATION "${game_dir}")

set(staged "${PROJECT_BINARY_DIR}/install")
file(RELATIVE_PATH game_from_bin "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBEXECDIR}/tarnvale/hearts")
file(MAKE_DIRECTORY "${staged}")
file(CREATE_LINK "${game_from_bin}" "${staged}/hearts" SYMBOLIC)
install(FILES "${staged}/hearts" TYPE BIN)

install(TARGETS hearts-server)

# The desktop entry names the game by its full path, which `cmake --install --prefix` may still change.
install(CODE "
    set(APPLICATION_ID [[${APPLICATION_ID}]])
    get_filename_component(GAME [[${game_dir}/hearts]] ABSOLUTE BASE_DIR \"\${CMAKE_INSTALL_PREFIX}\")
    configure_file([[${PROJECT_SOURCE_DIR}/cmake/Tarnvale.desktop.in]] [[${staged}/${APPLICATION_ID}.desktop]] @ONLY)")
install(FILES "${staged}/${APPLICATION_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_BINARY_DIR}/embedded/icon.png" RENAME "${APPLICATION_ID}.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")

install(FILES "${TARNVALE_FONT_DIR}/Neuton-LICENSE.txt" docs/server.md docs/server-settings.example.json
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/tarnvale")
