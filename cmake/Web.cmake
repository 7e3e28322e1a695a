# Building with emscripten: every program runs under node on the real file
# system, with C++ exceptions caught as on any other platform, and exits with
# its own status.
if(EMSCRIPTEN)
  # Native WebAssembly exceptions: with the JavaScript-based ones every call
  # that may throw inside a try region goes through a JavaScript trampoline.
  # Link-time optimisation inlines across the engine's files, which the
  # browser's compiler does not do: about a fifth off a conversion.
  add_compile_options(-fwasm-exceptions -flto)
  # One .js file with the module inside: node 18 and later would otherwise
  # try to fetch() the separate .wasm by its path, which fails.
  add_link_options(-fwasm-exceptions -flto -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sSINGLE_FILE=1)
  # The linker's JavaScript optimiser needs Debian's acorn, which only
  # Debian's own node finds without help.
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
  # emcmake hands ctest "node --experimental-wasm-threads", a flag that
  # current node refuses; nothing here uses threads.
  if(CMAKE_CROSSCOMPILING_EMULATOR MATCHES "--experimental-wasm-threads")
    list(REMOVE_ITEM CMAKE_CROSSCOMPILING_EMULATOR --experimental-wasm-threads)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CROSSCOMPILING_EMULATOR}"
        CACHE FILEPATH "Runs the programs built here" FORCE)
  endif()
endif()
