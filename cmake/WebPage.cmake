# The browser page: the game as sinkhole.js + sinkhole.wasm, its assets and font in sinkhole.data, and our
# own shell page around the canvas; then scripts/web-package adds the manifest, icons and service worker and
# precompresses what is served.
set(web_font /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf)
target_link_options(sinkhole PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=callMain,FS -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sMINIFY_HTML=0
  -lidbfs.js
  # SDL's audio code calls emscripten helpers that only emscripten's own SDL port would pull in; their
  # names start with $, so they come from a file rather than through the shell that runs the link.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json"
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/page-library.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${web_font}@${web_font}")
set_target_properties(sinkhole PROPERTIES SUFFIX ".html")
# The page's other files are stamped and compressed after each link, so a change to any of them relinks.
set(web_page_files web/shell.html web/page-library.js web/service-worker.js web/manifest.webmanifest
    web/icons/icon-192.png web/icons/icon-512.png web/icons/favicon-32.png web/screenshots/screenshot-play.png
    web/screenshots/screenshot-room.png scripts/web-package)
list(TRANSFORM web_page_files PREPEND "${CMAKE_SOURCE_DIR}/")
set_property(TARGET sinkhole APPEND PROPERTY LINK_DEPENDS ${web_page_files})
add_custom_command(TARGET sinkhole POST_BUILD
  COMMAND "${CMAKE_SOURCE_DIR}/scripts/web-package" "$<TARGET_FILE_DIR:sinkhole>" "${web_font}" VERBATIM)
