# The browser build (configured with emcmake): the game for the page, and the same game headless
# for Node. Debian's Emscripten has no SDL, FreeType or libpng ports here, so the platform layer's
# web files stand in for them: the canvas, Web Audio, the page's synthesiser and the glyph file.
set(BRINDLEWAY_ASSETS "" CACHE PATH "The asset folder the native build generated")
set(BRINDLEWAY_SOUNDFONT /usr/share/sounds/sf2/TimGM6mb.sf2 CACHE FILEPATH "The General MIDI SoundFont for the page")
# The native build's tools, beside its asset folder: the SoundFont cut and the icons' generator.
get_filename_component(NATIVE_BUILD ${BRINDLEWAY_ASSETS} DIRECTORY)
set(BRINDLEWAY_SF2CUT ${NATIVE_BUILD}/sf2cut CACHE FILEPATH "The native build's sf2cut, which cuts the SoundFont to the tracks")
set(BRINDLEWAY_ASSETGEN ${NATIVE_BUILD}/assetgen CACHE FILEPATH "The native build's assetgen, which draws the icons")
set(BRINDLEWAY_WEB_MODULES ${CMAKE_SOURCE_DIR}/web/node_modules CACHE PATH "The npm packages web.sh installed")
if(NOT EXISTS ${BRINDLEWAY_ASSETS}/text_glyphs.bin)
  message(FATAL_ERROR "BRINDLEWAY_ASSETS must name the native build's asset folder (run ./web.sh)")
endif()

set(CMAKE_EXECUTABLE_SUFFIX .js)
add_compile_options(-Wall -Wextra -Werror)  # the browser build is as clean as the native ones

file(GLOB PLATFORM_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_library(brindleway_platform STATIC ${PLATFORM_COMMON_SOURCES} ${PLATFORM_WEB_SOURCES}
  src/platform/services/text_glyph_file.cpp src/platform/desktop/window_art.cpp
  src/platform/desktop/player_controls.cpp src/platform/desktop/pictures_folder.cpp
  src/platform/desktop/notices.cpp src/platform/adapters/settings.cpp)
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

  # The page: the game, its files packed as they are (they travel compressed), the synthesiser and
  # the SoundFont, in site/.
  set(SITE ${CMAKE_BINARY_DIR}/site)
  set(SYNTH_DIR ${BRINDLEWAY_WEB_MODULES}/js-synthesizer)
  add_executable(brindleway src/main.cpp)
  target_link_libraries(brindleway PRIVATE brindleway_shell)
  # Its files are packed into the root of the page's file system, where it starts.
  target_compile_definitions(brindleway PRIVATE BRINDLEWAY_VERSION="${PROJECT_VERSION}" BRINDLEWAY_DATA_FROM_PROGRAM="")
  set_target_properties(brindleway PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SITE})
  target_link_options(brindleway PRIVATE ${WEB_LINK_OPTIONS} -sENVIRONMENT=web -sMODULARIZE=1
    -sEXPORT_NAME=Brindleway "-sEXPORTED_RUNTIME_METHODS=['addRunDependency','removeRunDependency','FS']" -lidbfs.js
    "SHELL:--preload-file ${BRINDLEWAY_ASSETS}@/" "SHELL:--exclude-file ${BRINDLEWAY_ASSETS}/contact"
    "SHELL:--exclude-file ${BRINDLEWAY_ASSETS}/.stamp" "SHELL:--exclude-file ${BRINDLEWAY_ASSETS}/.stamp.d")
  set_property(TARGET brindleway APPEND PROPERTY LINK_DEPENDS ${BRINDLEWAY_ASSETS}/.stamp)

  set(SITE_FILES
    ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/page.js ${CMAKE_SOURCE_DIR}/web/page.css
    ${CMAKE_SOURCE_DIR}/web/touch.js ${BRINDLEWAY_ASSETS}/../icons/scalable/apps/brindleway.svg
    ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/web/brindleway.webmanifest ${CMAKE_SOURCE_DIR}/web/picture.js
    ${CMAKE_SOURCE_DIR}/web/audio_output.js
    ${SYNTH_DIR}/dist/js-synthesizer.min.js ${SYNTH_DIR}/externals/libfluidsynth-2.3.0.js
    ${SYNTH_DIR}/externals/LICENSE.fluidsynth.txt)
  # The SoundFont with only the presets the game's tracks play: their music sounds the same from it.
  file(GLOB TRACKS ${BRINDLEWAY_ASSETS}/*.mid)
  get_filename_component(SOUNDFONT_NAME ${BRINDLEWAY_SOUNDFONT} NAME)
  add_custom_command(OUTPUT ${SITE}/${SOUNDFONT_NAME}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE}
    COMMAND ${BRINDLEWAY_SF2CUT} ${BRINDLEWAY_SOUNDFONT} ${SITE}/${SOUNDFONT_NAME} ${TRACKS}
    DEPENDS ${BRINDLEWAY_SF2CUT} ${BRINDLEWAY_SOUNDFONT} ${BRINDLEWAY_ASSETS}/.stamp
    COMMENT "Cutting the SoundFont to the presets the game's tracks play")
  # The installed app's icons, drawn by the generator: 192 and 512 pixels, and a maskable one.
  set(ICONS ${CMAKE_BINARY_DIR}/icons)
  set(SITE_ICONS ${SITE}/icon-192.png ${SITE}/icon-512.png ${SITE}/icon-maskable-512.png)
  add_custom_command(OUTPUT ${SITE_ICONS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE}
    COMMAND ${BRINDLEWAY_ASSETGEN} --icons ${ICONS}
    COMMAND ${CMAKE_COMMAND} -E copy ${ICONS}/192x192/apps/brindleway.png ${SITE}/icon-192.png
    COMMAND ${CMAKE_COMMAND} -E copy ${ICONS}/512x512/apps/brindleway.png ${SITE}/icon-512.png
    COMMAND ${BRINDLEWAY_ASSETGEN} --maskable-icon ${SITE}/icon-maskable-512.png
    DEPENDS ${BRINDLEWAY_ASSETGEN}
    COMMENT "Drawing the installed app's icons")
  add_custom_target(site ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SITE_FILES} ${SITE}
    DEPENDS ${SITE_FILES} ${SITE}/${SOUNDFONT_NAME} ${SITE_ICONS}
    COMMENT "Copying the page's files into ${SITE}")
  # The list of the site's files (build.js), then each file's brotli and gzip copies, for
  # web/serve.mjs to send to a browser that takes them.
  find_program(NODE node REQUIRED)
  add_custom_target(site_compressed ALL
    COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/web/site_files.mjs ${SITE}
    COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/web/precompress.mjs ${SITE}
    COMMENT "Listing and compressing the page's files")
  add_dependencies(site_compressed site brindleway)
endfunction()
