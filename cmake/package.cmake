# The relocatable .tar.gz CPack makes from the install, for other distributions: unpacked anywhere,
# games/brindleway finds its files. Debian's packages are built from debian/ (dpkg-buildpackage),
# which splits the program from its arch-independent files and hardens it with dpkg-buildflags.
set(CPACK_PACKAGE_NAME brindleway)
set(CPACK_PACKAGE_VENDOR "The Brindleway developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "deliver an order of food across town in three arcade levels")
set(CPACK_GENERATOR TGZ)
set(CPACK_STRIP_FILES ON)
# The source tarball is scripts/dist.sh's (the tracked files of HEAD). CPack's package_source packs
# the source folder as it is, untracked files too: one .tar.xz, without the checkout's and builds' folders.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build/" "/build-[^/]*/" "/node_modules/" "${CMAKE_BINARY_DIR}/")
add_custom_target(dist COMMAND ${PROJECT_SOURCE_DIR}/scripts/dist.sh HEAD ${CMAKE_BINARY_DIR}
  COMMENT "Packing the tracked files of HEAD into brindleway-${PROJECT_VERSION}.tar.xz")

# The documents of the install: the copyright and the changelog of debian/, compressed.
set(DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/brindleway)
add_custom_command(OUTPUT ${PACKAGING_DIR}/changelog.gz
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/debian/changelog > ${PACKAGING_DIR}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog)
add_custom_target(package_documents ALL DEPENDS ${PACKAGING_DIR}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${PACKAGING_DIR}/changelog.gz DESTINATION ${DOC_DIR})
include(CPack)
