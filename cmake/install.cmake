# Installing the game like any Linux game, in Debian's layout for games: the program in games/ and
# its files in share/games/brindleway (policy 11.11; what blobwars, supertux and chocolate-doom do),
# with the desktop entry, icons, metainfo and man page where desktops and man look for them.
set(CMAKE_INSTALL_BINDIR games CACHE PATH "Where the program is installed")
include(GNUInstallDirs)
set(BRINDLEWAY_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/brindleway CACHE PATH
  "Where the game's files are installed")

# The program finds its files from its own path, so an install under any prefix (or an unpacked
# archive of one) works wherever it lands.
file(RELATIVE_PATH data_from_program ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${BRINDLEWAY_INSTALL_DATADIR})
target_compile_definitions(brindleway PRIVATE BRINDLEWAY_DATA_FROM_PROGRAM="${data_from_program}")

install(TARGETS brindleway RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ASSET_DIR}/ DESTINATION ${BRINDLEWAY_INSTALL_DATADIR}
  PATTERN contact EXCLUDE
  PATTERN .stamp* EXCLUDE)
