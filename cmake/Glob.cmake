# Every .cpp below the given folders; new files are picked up on the next build.
function(varnhelm_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A static library from the .cpp files below the folders; while a folder is still empty
# the library holds a placeholder so the build graph stays whole.
function(varnhelm_add_library name)
  varnhelm_glob_sources(srcs ${ARGN})
  if(NOT srcs)
    set(placeholder "${CMAKE_CURRENT_BINARY_DIR}/${name}_placeholder.cpp")
    file(WRITE "${placeholder}" "namespace { [[maybe_unused]] int placeholder; }\n")
    set(srcs "${placeholder}")
  endif()
  add_library(${name} STATIC ${srcs})
endfunction()
