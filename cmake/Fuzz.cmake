# FEN_FUZZ: every library is built with coverage hooks and the sanitizers, so
# libFuzzer sees the loaders' branches and a memory fault stops the run.
if(NOT FEN_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "FEN_FUZZ needs clang (the fuzz preset uses clang++-14), not ${CMAKE_CXX_COMPILER_ID}")
endif()
if(FEN_SANITIZE)
  message(FATAL_ERROR "FEN_FUZZ brings its own sanitizers; leave FEN_SANITIZE off")
endif()
# clang-14 cannot emit the function sanitizer's prologue data for coroutine
# frames ("Cannot represent a difference across sections"): it stays off.
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

# One libFuzzer executable; libFuzzer supplies main().
function(fen_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
