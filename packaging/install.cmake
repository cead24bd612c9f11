# Install rules: the programs, the kit's own files, desktop integration, manual pages and
# the package built from them (package.cmake). Directories come from dirs.cmake.
set(kit_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(kit_programs pagelot scrivano)
# The launcher comes with its own work; its entry, icon and page follow its target.
if(TARGET ludovan)
  list(APPEND kit_programs ludovan)
endif()

install(TARGETS ${kit_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Installed programs bind their symbols at start-up, so their relocation tables stay read-only.
set_property(TARGET ${kit_programs} APPEND PROPERTY LINK_OPTIONS -Wl,-z,relro,-z,now)

# The packer is a command of its own beside scrivano, which finds it there; the player
# that every packed story is made of lies in the kit's folder for programs.
install(TARGETS pagelot-pack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS pagelot-player RUNTIME DESTINATION ${KIT_PLAYER_DIR})
set_property(TARGET pagelot-pack APPEND PROPERTY LINK_OPTIONS -Wl,-z,relro,-z,now)
install(FILES ${kit_packaging}/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${KIT_PACKAGE_NAME})

install(FILES ${PROJECT_SOURCE_DIR}/compiler/maingame.if ${PROJECT_SOURCE_DIR}/editor/manulia.html
        DESTINATION ${KIT_DATA_DIR})
# The editor's translations (Qt Linguist's .qm files).
install(FILES ${SCRIVANO_QM_FILES} DESTINATION ${KIT_DATA_DIR})
# The web page template that "scrivano --web" fills, when the web edition is built.
if(KIT_WEB_TEMPLATE)
  install(FILES ${KIT_WEB_TEMPLATE} DESTINATION ${KIT_DATA_DIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/examples/lighthouse.adv ${PROJECT_SOURCE_DIR}/examples/lighthouse.walkthrough
              ${PROJECT_SOURCE_DIR}/examples/lighthouse.words
              ${PROJECT_SOURCE_DIR}/examples/README.md
        DESTINATION ${KIT_DATA_DIR}/examples)

foreach(program IN LISTS kit_programs)
  install(FILES ${kit_packaging}/desktop/${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${kit_packaging}/icons/${program}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endforeach()
install(FILES ${kit_packaging}/gamebook-kit.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${kit_packaging}/icons/application-x-gamebook-story.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)

# Manual pages and the changelog are installed compressed, as Debian keeps them.
find_program(KIT_GZIP gzip REQUIRED)
set(kit_compressed_dir ${PROJECT_BINARY_DIR}/packaging-files)
set(kit_compressed)
function(kit_compress source name destination)
  set(plain ${kit_compressed_dir}/${name})
  add_custom_command(OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${kit_compressed_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND ${KIT_GZIP} -9nf ${plain}
    DEPENDS ${source} VERBATIM)
  install(FILES ${plain}.gz DESTINATION ${destination})
  set(kit_compressed ${kit_compressed} ${plain}.gz PARENT_SCOPE)
endfunction()
kit_compress(${kit_packaging}/man/pagelot.6 pagelot.6 ${CMAKE_INSTALL_MANDIR}/man6)
kit_compress(${kit_packaging}/man/scrivano.1 scrivano.1 ${CMAKE_INSTALL_MANDIR}/man1)
kit_compress(${kit_packaging}/man/pagelot-pack.1 pagelot-pack.1 ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET ludovan)
  kit_compress(${kit_packaging}/man/ludovan.6 ludovan.6 ${CMAKE_INSTALL_MANDIR}/man6)
endif()
kit_compress(${kit_packaging}/debian/changelog changelog ${KIT_DOC_DIR})
add_custom_target(kit_compressed_files ALL DEPENDS ${kit_compressed})
install(FILES ${kit_packaging}/debian/copyright ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${KIT_DOC_DIR})

include(${kit_packaging}/package.cmake)
