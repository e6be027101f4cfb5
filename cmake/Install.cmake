# Installing the game the way Debian lays out its games:
#   <prefix>/games/brinkhold                     the program
#   <prefix>/share/games/brinkhold/              the generated art, sounds and music
#   <prefix>/share/applications/brinkhold.desktop
#   <prefix>/share/icons/hicolor/NxN/apps/brinkhold.png
#   <prefix>/share/metainfo/<id>.metainfo.xml
#   <prefix>/share/man/man6/brinkhold.6
#   <prefix>/share/doc/brinkhold/README.md
# `cmake --install BUILD --prefix P` (`make install PREFIX=P`, DESTDIR honoured) needs no
# rebuild for another prefix: the program finds its data relative to itself.

set(BRINKHOLD_INSTALL_BINDIR "games" CACHE STRING "Where the program goes, below the prefix")
set(BRINKHOLD_INSTALL_DATADIR "share/games/brinkhold" CACHE STRING "Where the data goes, below the prefix")
# The name a software centre knows the game by, and its home on the web. Both are
# placeholders until the game has a public home: set them when it does.
set(BRINKHOLD_APP_ID "example.brinkhold.brinkhold" CACHE STRING "The AppStream component id")
set(BRINKHOLD_HOMEPAGE "https://brinkhold.example" CACHE STRING "The game's web page")
set(BRINKHOLD_LICENSE "LicenseRef-proprietary" CACHE STRING "The game's licence (an SPDX expression)")
set(BRINKHOLD_MAINTAINER "The Brinkhold developers <maintainers@users.noreply.c-seed-d0079b2c.example>"
    CACHE STRING "Who answers for the Debian package")

if(BRINKHOLD_DATA_DIR)
  set(BH_DATA ${BRINKHOLD_DATA_DIR})
else()
  set(BH_DATA ${CMAKE_BINARY_DIR}/data)
endif()

# The program looks for the installed data at this path relative to its own folder.
file(RELATIVE_PATH BH_DATA_FROM_BIN /prefix/${BRINKHOLD_INSTALL_BINDIR} /prefix/${BRINKHOLD_INSTALL_DATADIR})
target_compile_definitions(bh_platform PRIVATE BRINKHOLD_INSTALLED_DATA="${BH_DATA_FROM_BIN}")

# The icons, drawn by the asset tool from the game's own art (also in a build that borrows
# another build's data).
set(BH_ICONS ${CMAKE_BINARY_DIR}/icons)
add_custom_command(
  OUTPUT ${BH_ICONS}/.stamp
  COMMAND assetgen --icons ${BH_ICONS}
  COMMAND ${CMAKE_COMMAND} -E touch ${BH_ICONS}/.stamp
  DEPENDS assetgen
  COMMENT "Drawing the icons")
add_custom_target(icons ALL DEPENDS ${BH_ICONS}/.stamp)

set(BH_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(BH_METAINFO ${CMAKE_BINARY_DIR}/packaging/${BRINKHOLD_APP_ID}.metainfo.xml)
configure_file(${BH_PACKAGING}/brinkhold.metainfo.xml.in ${BH_METAINFO} @ONLY)

# Two parts: "game", the program and its data; "desktop", what the desktop and the system
# know it by (menu entry, icons, metainfo, manual page, README). A plain install takes both.
install(TARGETS brinkhold RUNTIME DESTINATION ${BRINKHOLD_INSTALL_BINDIR} COMPONENT game)
# The data as generated, without the generator's stamp.
install(DIRECTORY ${BH_DATA}/ DESTINATION ${BRINKHOLD_INSTALL_DATADIR} COMPONENT game PATTERN ".stamp" EXCLUDE)

install(DIRECTORY ${BH_ICONS}/ DESTINATION share/icons/hicolor COMPONENT desktop PATTERN ".stamp" EXCLUDE)
install(FILES ${BH_METAINFO} DESTINATION share/metainfo COMPONENT desktop)
install(FILES ${BH_PACKAGING}/brinkhold.6 DESTINATION share/man/man6 COMPONENT desktop)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION share/doc/brinkhold COMPONENT desktop)
# The menu entry starts the program by its installed path, which only the install knows: it is
# written straight into place.
install(CODE "
  set(BRINKHOLD_EXEC \"\${CMAKE_INSTALL_PREFIX}/${BRINKHOLD_INSTALL_BINDIR}/brinkhold\")
  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/brinkhold.desktop\")
  message(STATUS \"Installing: \${entry}\")
  configure_file(\"${BH_PACKAGING}/brinkhold.desktop.in\" \"\${entry}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
" COMPONENT desktop)
