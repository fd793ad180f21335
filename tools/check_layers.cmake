# Checks that the code keeps its layers:  cmake -DROOT=<source folder> -P tools/check_layers.cmake
# Prints each include that breaks a rule as `file:line: what` and fails when there is any.
#  1. Nothing under engine/ includes game/.
#  2. A module (a folder of engine/ or game/, declared with engine_module(name DEPS ...) in
#     engine/CMakeLists.txt or game_module(name DEPS ...) in game/CMakeLists.txt) includes only its
#     own headers and those of the modules its DEPS name. Direct DEPS only: a module that uses one
#     it reaches through another names it too, so every DEPS says what the module really includes.
#     The files right in game/ (or engine/) are the composition root, `game_root`: they may
#     include any module, and a module includes them only when its DEPS name game_root.
#  3. SDL's headers appear only in the SDL backends (below).
# Every source and header under engine/, game/ and app/ is read; tests and benchmarks drive the
# backends directly and are not.
cmake_minimum_required(VERSION 3.25)
if(ROOT)
  file(REAL_PATH "${ROOT}" ROOT)  # relative to the current folder
endif()
if(NOT ROOT OR NOT EXISTS "${ROOT}/engine/CMakeLists.txt" OR NOT EXISTS "${ROOT}/game/CMakeLists.txt")
  message(FATAL_ERROR "check_layers: -DROOT=<folder holding engine/ and game/> is needed (got '${ROOT}')")
endif()

# The SDL backends: all of engine/platform/, and any engine file whose name begins with sdl_
# (engine/render/sdl_render_backend.cpp, engine/audio/sdl_mixer_backend.cpp, ...). Every other
# file reaches SDL through their SDL-free headers.
set(sdl_backends "^engine/platform/" "^engine/(.*/)?sdl_[^/]*$")
# SDL's own headers and its satellites' (SDL.h, SDL_ttf.h, <SDL2/...>), and Dear ImGui's SDL
# backends, which include them.
set(sdl_headers "^SDL[^/]*\\.h$" "^SDL2/" "(^|/)imgui_impl_sdl")

# The modules of one layer (`engine` or `game`) and their DEPS, read from <layer>/CMakeLists.txt:
# sets <layer>_modules and deps_<module>.
function(read_modules layer)
  file(READ "${ROOT}/${layer}/CMakeLists.txt" text)
  string(REGEX REPLACE "#[^\n]*" "" text "${text}")
  string(REGEX MATCHALL "(^|[^A-Za-z0-9_])${layer}_module\\([^)]*\\)" calls "${text}")
  set(modules "")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "^.*${layer}_module\\(([^)]*)\\)$" "\\1" args "${call}")
    string(STRIP "${args}" args)
    string(REGEX REPLACE "[ \t\r\n]+" ";" args "${args}")
    list(POP_FRONT args name)
    set(module ${layer}_${name})
    list(APPEND modules ${module})
    set(deps "")
    set(in_deps OFF)
    foreach(arg IN LISTS args)
      if(arg STREQUAL "DEPS")
        set(in_deps ON)
      elseif(arg MATCHES "^[A-Z]+$")  # LIBS or another keyword ends the list
        set(in_deps OFF)
      elseif(in_deps)
        list(APPEND deps ${arg})
      endif()
    endforeach()
    set(deps_${module} ${deps} PARENT_SCOPE)
  endforeach()
  set(${layer}_modules ${modules} PARENT_SCOPE)
endfunction()
read_modules(engine)
read_modules(game)
set(modules ${engine_modules} ${game_modules})

# The module a path of the tree belongs to (engine/ui/text.h: engine_ui; game/game_content.h:
# game_root, the composition root beside the folders); empty when none.
function(module_of path out)
  set(module "")
  if(path MATCHES "^(engine|game)/[^/]+$")
    set(module ${CMAKE_MATCH_1}_root)
  elseif(path MATCHES "^(engine|game)/([^/]+)/")
    set(candidate ${CMAKE_MATCH_1}_${CMAKE_MATCH_2})
    if(candidate IN_LIST modules)
      set(module ${candidate})
    endif()
  endif()
  set(${out} ${module} PARENT_SCOPE)
endfunction()

function(matches_any text out)
  set(${out} OFF PARENT_SCOPE)
  foreach(pattern IN LISTS ARGN)
    if(text MATCHES "${pattern}")
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

set(violations 0)
file(GLOB_RECURSE files RELATIVE "${ROOT}"
     "${ROOT}/engine/*.h" "${ROOT}/engine/*.hpp" "${ROOT}/engine/*.cpp"
     "${ROOT}/game/*.h" "${ROOT}/game/*.hpp" "${ROOT}/game/*.cpp"
     "${ROOT}/app/*.h" "${ROOT}/app/*.hpp" "${ROOT}/app/*.cpp")
if(NOT files)
  message(FATAL_ERROR "check_layers: no sources under ${ROOT}")
endif()
list(SORT files)
foreach(file IN LISTS files)
  file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]" ENCODING UTF-8)
  if(NOT includes)
    continue()
  endif()
  module_of("${file}" own)
  if(own MATCHES "_root$")
    set(own "")  # the composition root stands on every module
  endif()
  matches_any("${file}" sdl_allowed ${sdl_backends})
  set(text "")
  set(cursor 0)
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*).*$" "\\1" header "${line}")
    set(what "")
    matches_any("${header}" is_sdl ${sdl_headers})
    if(is_sdl AND NOT sdl_allowed)
      set(what "includes SDL's ${header} outside the SDL backends")
    elseif(file MATCHES "^engine/" AND header MATCHES "^game/")
      set(what "includes ${header}: the engine never includes the game")
    elseif(own AND header MATCHES "^(engine|game)/")
      module_of("${header}" target)
      if(NOT target)
        set(what "includes ${header}, which belongs to no declared module")
      elseif(NOT target STREQUAL own AND NOT target IN_LIST deps_${own})
        set(what "includes ${header}, but ${own}'s DEPS do not name ${target}")
      endif()
    endif()
    if(NOT what)
      continue()
    endif()
    # The line number: where this line starts, searching on from the previous violation.
    if(NOT text)
      file(READ "${ROOT}/${file}" text)
      string(PREPEND text "\n")
    endif()
    string(SUBSTRING "${text}" ${cursor} -1 rest)
    string(FIND "${rest}" "\n${line}" at)
    math(EXPR cursor "${cursor} + ${at} + 1")
    string(SUBSTRING "${text}" 0 ${cursor} before)
    string(REGEX REPLACE "[^\n]" "" newlines "${before}")
    string(LENGTH "${newlines}" number)
    message(NOTICE "${file}:${number}: ${what}")
    math(EXPR violations "${violations} + 1")
  endforeach()
endforeach()

if(violations EQUAL 1)
  message(FATAL_ERROR "1 layer violation")
elseif(violations GREATER 1)
  message(FATAL_ERROR "${violations} layer violations")
endif()
