# Building with emscripten: every program runs under node on the real file
# system, with C++ exceptions caught as on any other platform, and exits with
# its own status.
if(EMSCRIPTEN)
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
endif()
