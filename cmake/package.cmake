# The packages CPack makes from the install: a Debian package, and a .tar.gz of the relocatable
# install for other distributions (unpacked anywhere, games/brindleway finds its files).
set(CPACK_PACKAGE_NAME brindleway)
set(CPACK_PACKAGE_VENDOR "The Brindleway developers")
set(CPACK_PACKAGE_CONTACT "Brindleway maintainers <maintainers@brindleway.example>" CACHE STRING
  "The packages' maintainer, as Name <address>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "deliver an order of food across town in three arcade levels")
set(CPACK_PACKAGE_DESCRIPTION
  "Brindleway is a single-player arcade game in three levels. You deliver an
order of food across town: ride a board down a long street full of manholes,
hydrants and traffic; climb a flooding building past a plumber who throws
back; then find your way through a building of robots to the girl who is
waiting for the food.")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BRINDLEWAY_HOMEPAGE})
# The shared libraries give most dependencies; the words need the DejaVu font and the music a
# General MIDI SoundFont (without one the game plays on silently and says so).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont | fluid-soundfont-gm")

# Debian's documents of a package: its copyright and its changelog, compressed.
set(DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/brindleway)
configure_file(packaging/changelog.in ${PACKAGING_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${PACKAGING_DIR}/changelog.gz
  COMMAND gzip -9n -c ${PACKAGING_DIR}/changelog > ${PACKAGING_DIR}/changelog.gz
  DEPENDS ${PACKAGING_DIR}/changelog)
add_custom_target(package_documents ALL DEPENDS ${PACKAGING_DIR}/changelog.gz)
install(FILES packaging/copyright ${PACKAGING_DIR}/changelog.gz DESTINATION ${DOC_DIR})
include(CPack)
