# Fails when a file outside platform/qt and app/main.cpp includes a Qt header.
file(GLOB_RECURSE files RELATIVE ${ROOT}
  ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/tamiltext/*.h ${ROOT}/tamiltext/*.cpp
  ${ROOT}/app/*.h ${ROOT}/app/*.cpp ${ROOT}/dictionary/*.h ${ROOT}/dictionary/*.cpp
  ${ROOT}/analyser/*.h ${ROOT}/analyser/*.cpp ${ROOT}/browser/*.h ${ROOT}/browser/*.cpp
  ${ROOT}/resources/*.h ${ROOT}/resources/*.cpp ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp)
set(bad "")
foreach(f ${files})
  if(f MATCHES "^platform/qt/" OR f STREQUAL "app/main.cpp")
    continue()
  endif()
  file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
  if(lines)
    list(APPEND bad ${f})
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "Qt headers included outside platform/qt: ${bad}")
endif()
