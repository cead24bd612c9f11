# The Debian package of the kit, built by CPack from the install rules (scripts/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KIT_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Gamebook kit maintainers <maintainers@gamebook-kit.example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "kit for writing and playing gamebooks")
# CPack puts the summary first and indents these lines; an empty line separates paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Gamebooks are stories of named paragraphs, each showing a passage of text
and a short list of lettered choices; paragraphs can give and take objects,
offer choices only while an object is carried, and win or lose the game.

The kit holds pagelot, a console interpreter that plays a story in an
80x25 terminal; scrivano, a Qt editor that also compiles a story into a
Z-machine game with the Inform 6 compiler or packs it with pagelot-pack
into one program that plays it on its own; and ludovan, a launcher that
plays a chosen story in a terminal window. A sample story is included.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": lintian wants a game there in /usr/games, and the kit is mostly for authors.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Run-time libraries (Qt 6, ncursesw, the C++ library) are read off the programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Spelling needs a Hunspell dictionary (libhunspell itself is read off scrivano); without
# one it stays off and says which package to install.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "inform6-compiler, hunspell-en-us | hunspell-dictionary")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "frotz, xterm")
# The story map is laid out and drawn by Graphviz's libraries (libgvc6, with its layout
# and drawing plugins), read off scrivano like the other run-time libraries.
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/packages)
include(CPack)
