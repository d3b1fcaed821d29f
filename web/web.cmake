# The browser build (configured with emcmake): the game for the page, and the same game headless
# for Node. Debian's Emscripten has no SDL, FreeType or libpng ports here, so the platform layer's
# web files stand in for them: the canvas, Web Audio, the page's synthesiser and the glyph file.
set(BRINDLEWAY_ASSETS "" CACHE PATH "The asset folder the native build generated")
set(BRINDLEWAY_SOUNDFONT /usr/share/sounds/sf2/TimGM6mb.sf2 CACHE FILEPATH "The General MIDI SoundFont for the page")
set(BRINDLEWAY_WEB_MODULES ${CMAKE_SOURCE_DIR}/web/node_modules CACHE PATH "The npm packages web.sh installed")
if(NOT EXISTS ${BRINDLEWAY_ASSETS}/text_glyphs.bin)
  message(FATAL_ERROR "BRINDLEWAY_ASSETS must name the native build's asset folder (run ./web.sh)")
endif()

set(CMAKE_EXECUTABLE_SUFFIX .js)
add_compile_options(-Wall -Wextra -Werror)  # the browser build is as clean as the native ones

file(GLOB PLATFORM_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_library(brindleway_platform STATIC ${PLATFORM_COMMON_SOURCES} ${PLATFORM_WEB_SOURCES}
  src/platform/services/text_glyph_file.cpp src/platform/adapters/window_art.cpp
  src/platform/adapters/player_controls.cpp src/platform/adapters/pictures_folder.cpp
  src/platform/adapters/notices.cpp src/platform/adapters/settings.cpp)
target_include_directories(brindleway_platform PUBLIC src)
# The settings reader's one call of inih's, which ini_stream.cpp serves here.
target_include_directories(brindleway_platform PRIVATE src/platform/web/ini)

# The game for the page and for Node, once the layers above the platform are defined.
function(web_programs)
  # The page's wait for the next animation frame suspends the game (the backend table calls it), and
  # so does Emscripten's own fsync of the settings file into IndexedDB.
  set(WEB_LINK_OPTIONS -sALLOW_MEMORY_GROWTH=1 -sASYNCIFY=1
      "-sASYNCIFY_IMPORTS=['next_animation_frame']")

  # Headless under Node, reading and writing this machine's files: for the tests.
  add_executable(brindleway_node src/main.cpp)
  target_link_libraries(brindleway_node PRIVATE brindleway_shell)
  # Its files are in the folder it is started in, or the one --assets names.
  target_compile_definitions(brindleway_node PRIVATE BRINDLEWAY_VERSION="${PROJECT_VERSION}"
    BRINDLEWAY_DATA_FROM_PROGRAM="")
  target_link_options(brindleway_node PRIVATE ${WEB_LINK_OPTIONS} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    -sWASM_ASYNC_COMPILATION=0)  # Node 20's fetch cannot stream a file path

  # The page: the game, its files packed with LZ4, the synthesiser and the SoundFont, in site/.
  set(SITE ${CMAKE_BINARY_DIR}/site)
  set(SYNTH_DIR ${BRINDLEWAY_WEB_MODULES}/js-synthesizer)
  add_executable(brindleway src/main.cpp)
  target_link_libraries(brindleway PRIVATE brindleway_shell)
  # Its files are packed into the root of the page's file system, where it starts.
  target_compile_definitions(brindleway PRIVATE BRINDLEWAY_VERSION="${PROJECT_VERSION}" BRINDLEWAY_DATA_FROM_PROGRAM="")
  set_target_properties(brindleway PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SITE})
  target_link_options(brindleway PRIVATE ${WEB_LINK_OPTIONS} -sENVIRONMENT=web -sMODULARIZE=1
    -sEXPORT_NAME=Brindleway "-sEXPORTED_RUNTIME_METHODS=['addRunDependency','removeRunDependency','FS']" -lidbfs.js -sLZ4=1
    "SHELL:--preload-file ${BRINDLEWAY_ASSETS}@/" "SHELL:--exclude-file ${BRINDLEWAY_ASSETS}/contact"
    "SHELL:--exclude-file ${BRINDLEWAY_ASSETS}/.stamp" "SHELL:--exclude-file ${BRINDLEWAY_ASSETS}/.stamp.d")
  set_property(TARGET brindleway APPEND PROPERTY LINK_DEPENDS ${BRINDLEWAY_ASSETS}/.stamp)

  set(SITE_FILES
    ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/page.js ${CMAKE_SOURCE_DIR}/web/page.css
    ${CMAKE_SOURCE_DIR}/web/touch.js ${BRINDLEWAY_ASSETS}/../icons/scalable/apps/brindleway.svg
    ${SYNTH_DIR}/dist/js-synthesizer.min.js ${SYNTH_DIR}/externals/libfluidsynth-2.3.0.js
    ${SYNTH_DIR}/externals/LICENSE.fluidsynth.txt ${BRINDLEWAY_SOUNDFONT})
  add_custom_target(site ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SITE_FILES} ${SITE}
    DEPENDS ${SITE_FILES}
    COMMENT "Copying the page's files into ${SITE}")
endfunction()
