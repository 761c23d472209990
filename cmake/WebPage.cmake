# The browser page: the game as sinkhole.js + sinkhole.wasm, its assets and font in sinkhole.data, and our
# own shell page around the canvas.
set(web_font /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf)
target_link_options(sinkhole PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=callMain,FS -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sMINIFY_HTML=0
  -lidbfs.js
  # SDL's audio code calls emscripten helpers that only emscripten's own SDL port would pull in; their
  # names start with $, so they come from a file rather than through the shell that runs the link.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json"
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${web_font}@${web_font}")
set_target_properties(sinkhole PROPERTIES SUFFIX ".html")
set_property(TARGET sinkhole APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/shell.html")
