# Fails when a file includes a file of a higher layer, or when a file outside qt/ includes a Qt header.
# Layers, lowest first; folders of one rank may include each other (the main window and the browser
# hand over to each other). Tools, tests and benchmarks sit above every layer.
set(layers platform tamiltext resources datafiles analyser "browser dictionary" app qt)
set(rank 0)
foreach(group ${layers})
  separate_arguments(members UNIX_COMMAND "${group}")
  foreach(m ${members})
    set(rank_${m} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()
set(rank_tools ${rank})
set(rank_bench ${rank})
set(rank_fuzz ${rank})

file(GLOB_RECURSE files RELATIVE ${ROOT}
  ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/tamiltext/*.h ${ROOT}/tamiltext/*.cpp
  ${ROOT}/resources/*.h ${ROOT}/resources/*.cpp ${ROOT}/datafiles/*.h ${ROOT}/datafiles/*.cpp
  ${ROOT}/analyser/*.h ${ROOT}/analyser/*.cpp ${ROOT}/browser/*.h ${ROOT}/browser/*.cpp
  ${ROOT}/dictionary/*.h ${ROOT}/dictionary/*.cpp ${ROOT}/app/*.h ${ROOT}/app/*.cpp
  ${ROOT}/qt/*.h ${ROOT}/qt/*.cpp ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp
  ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp ${ROOT}/fuzz/*.h ${ROOT}/fuzz/*.cpp)
set(bad_qt "")
set(bad_layer "")
foreach(f ${files})
  string(REGEX MATCH "^[^/]+" folder ${f})
  get_filename_component(dir ${f} DIRECTORY)
  # Qt's headers in every spelling the compiler finds: <QString>, <qstring.h>, "QString".
  file(STRINGS ${ROOT}/${f} qt_lines REGEX "^[ \t]*#[ \t]*include[ \t]*(<[Qq]|\"Q)")
  if(qt_lines AND NOT folder STREQUAL "qt")
    list(APPEND bad_qt ${f})
  endif()
  # Our headers whether named from the root ("x/..." or <x/...>) or from the file's own folder ("../x/...").
  file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*/")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" path "${line}")
    if(path MATCHES "^\\.")
      get_filename_component(path "${ROOT}/${dir}/${path}" ABSOLUTE)
      file(RELATIVE_PATH path ${ROOT} ${path})
    endif()
    string(REGEX MATCH "^[^/]+" target "${path}")
    if(DEFINED rank_${target} AND rank_${target} GREATER rank_${folder})
      list(APPEND bad_layer "${f} -> ${target}")
    endif()
  endforeach()
endforeach()
set(report "")
if(bad_qt)
  string(APPEND report "Qt headers included outside qt/: ${bad_qt}\n")
endif()
if(bad_layer)
  string(APPEND report "Files including a higher layer: ${bad_layer}\n")
endif()
if(report)
  message(FATAL_ERROR "${report}")
endif()
