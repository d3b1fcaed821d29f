# The release: its version is project()'s and its date the newest debian/changelog entry's, which
# must be of that version; the man page, the metainfo, the installed changelog and --version take
# them from here.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog)
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog CHANGELOG_ENTRY REGEX "^(brindleway \\(| -- )")
list(GET CHANGELOG_ENTRY 0 CHANGELOG_HEAD)
list(GET CHANGELOG_ENTRY 1 CHANGELOG_TRAILER)
string(REGEX REPLACE "^brindleway \\(([^)]*)\\).*" "\\1" CHANGELOG_VERSION "${CHANGELOG_HEAD}")
if(NOT CHANGELOG_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "debian/changelog's newest entry is ${CHANGELOG_VERSION}, the project is ${PROJECT_VERSION}: "
    "add an entry for ${PROJECT_VERSION} (dch -v ${PROJECT_VERSION})")
endif()
if(NOT CHANGELOG_TRAILER MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "debian/changelog's newest entry has no date: ${CHANGELOG_TRAILER}")
endif()
set(MONTHS Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND MONTHS ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH ${CMAKE_MATCH_1} day_digits)
set(day ${CMAKE_MATCH_1})
if(day_digits EQUAL 1)
  set(day 0${day})
endif()
if(month LESS 10)
  set(month 0${month})
endif()
set(BRINDLEWAY_RELEASE_DATE ${CMAKE_MATCH_3}-${month}-${day})

# Installing the game like any Linux game, in Debian's layout for games: the program in games/ and
# its files in share/games/brindleway (policy 11.11; what blobwars, supertux and chocolate-doom do),
# with the desktop entry, icons, metainfo and man page where desktops and man look for them.
set(CMAKE_INSTALL_BINDIR games CACHE PATH "Where the program is installed")
include(GNUInstallDirs)
set(BRINDLEWAY_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/brindleway CACHE PATH
  "Where the game's files are installed")
set(BRINDLEWAY_HOMEPAGE "https://brindleway.example/" CACHE STRING
  "The game's web home, ending in /: the metainfo links it and its screenshots/level1.png")
set(BRINDLEWAY_APP_ID example.brindleway.Brindleway)

# The program finds its files from its own path, so an install under any prefix (or an unpacked
# archive of one) works wherever it lands.
file(RELATIVE_PATH BRINDLEWAY_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${BRINDLEWAY_INSTALL_DATADIR})
target_compile_definitions(brindleway PRIVATE BRINDLEWAY_DATA_FROM_PROGRAM="${BRINDLEWAY_DATA_FROM_PROGRAM}")

# The desktop's icons, drawn by the asset generator from the window icon's figure.
target_include_directories(assetgen PRIVATE ${PROJECT_SOURCE_DIR}/src)
set(ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(ICON_FILES ${ICON_DIR}/scalable/apps/brindleway.svg)
foreach(size 48 128 192 256 512)
  list(APPEND ICON_FILES ${ICON_DIR}/${size}x${size}/apps/brindleway.png)
endforeach()
add_custom_command(OUTPUT ${ICON_FILES}
  COMMAND assetgen --icons ${ICON_DIR}
  DEPENDS assetgen
  COMMENT "Drawing the desktop's icons")

# The metainfo's screenshot, taken by the game itself on the street of Level 1; it belongs on the
# web home named above.
set(PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(SCREENSHOT ${PACKAGING_DIR}/screenshots/level1.png)
add_custom_command(OUTPUT ${SCREENSHOT}
  COMMAND brindleway --headless --frames 400 --seed 20240611 --assets ${ASSET_DIR}
    --input ${PROJECT_SOURCE_DIR}/tests/scripts/full_game.txt --capture ${PACKAGING_DIR}/capture --capture-at 400
  COMMAND ${CMAKE_COMMAND} -E copy ${PACKAGING_DIR}/capture/000400.png ${SCREENSHOT}
  DEPENDS brindleway ${ASSET_DIR}/.stamp ${PROJECT_SOURCE_DIR}/tests/scripts/full_game.txt
  COMMENT "Taking the game's screenshot")

configure_file(packaging/brindleway.metainfo.xml.in ${PACKAGING_DIR}/${BRINDLEWAY_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/brindleway.6.in ${PACKAGING_DIR}/brindleway.6 @ONLY)
add_custom_command(OUTPUT ${PACKAGING_DIR}/brindleway.6.gz
  COMMAND gzip -9n -c ${PACKAGING_DIR}/brindleway.6 > ${PACKAGING_DIR}/brindleway.6.gz
  DEPENDS ${PACKAGING_DIR}/brindleway.6)
add_custom_target(install_files ALL DEPENDS ${ICON_FILES} ${SCREENSHOT} ${PACKAGING_DIR}/brindleway.6.gz)

install(TARGETS brindleway RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ASSET_DIR}/ DESTINATION ${BRINDLEWAY_INSTALL_DATADIR}
  PATTERN contact EXCLUDE
  PATTERN .stamp* EXCLUDE)
install(FILES packaging/brindleway.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${PACKAGING_DIR}/${BRINDLEWAY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PACKAGING_DIR}/brindleway.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

include(cmake/package.cmake)

if(BUILD_TESTING)
  add_test(NAME install_tree
    COMMAND ${PROJECT_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
  add_test(NAME remake_assets COMMAND ${PROJECT_SOURCE_DIR}/tests/install/remake_assets_test.sh $<TARGET_FILE:assetgen>)
  set_tests_properties(install_tree PROPERTIES TIMEOUT 300)
  # Each builds the game again from its sources, whatever this build is: in the plain build only.
  # 77 (skipped) when the packaging tools or the git checkout are missing.
  if(NOT BRINDLEWAY_SANITIZE)
    add_test(NAME debian_package COMMAND ${PROJECT_SOURCE_DIR}/tests/install/package_test.sh ${PROJECT_SOURCE_DIR})
    add_test(NAME source_tarball
      COMMAND ${PROJECT_SOURCE_DIR}/tests/install/source_tarball_test.sh ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
    set_tests_properties(debian_package source_tarball PROPERTIES TIMEOUT 1500 SKIP_RETURN_CODE 77)
  endif()
endif()
