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
  file(STRINGS ${ROOT}/${f} qt_lines REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
  if(qt_lines AND NOT folder STREQUAL "qt")
    list(APPEND bad_qt ${f})
  endif()
  file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*" "\\1" target "${line}")
    if(DEFINED rank_${target} AND rank_${target} GREATER rank_${folder})
      list(APPEND bad_layer "${f} -> ${target}")
    endif()
  endforeach()
endforeach()
if(bad_qt)
  message(FATAL_ERROR "Qt headers included outside qt/: ${bad_qt}")
endif()
if(bad_layer)
  message(FATAL_ERROR "Files including a higher layer: ${bad_layer}")
endif()
