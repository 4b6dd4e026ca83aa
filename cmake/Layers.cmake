# A layer sees its own folder and those of the layers below it, and no other: each has an include root in the build
# folder that holds one link. So an include against the direction of the layers fails the build.
#
# Layers are object libraries, because components register themselves and no other code need name them.
function(brakvel_layer name)
  cmake_parse_arguments(LAYER "" "FOLDER;ABOVE" "LIBRARIES" ${ARGN})
  set(folder ${PROJECT_SOURCE_DIR}/${LAYER_FOLDER})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  add_library(${name} OBJECT ${sources})

  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})

  target_link_libraries(${name} PUBLIC ${LAYER_ABOVE} PRIVATE ${LAYER_LIBRARIES})
  # An object library's code reaches only those who link it directly.
  set_property(TARGET ${name} PROPERTY INTERFACE_LINK_LIBRARIES_DIRECT ${LAYER_ABOVE})
endfunction()

add_custom_target(programs)

function(brakvel_program name)
  cmake_parse_arguments(PROGRAM "" "" "ABOVE" ${ARGN})
  add_executable(${name} ${PROGRAM_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${PROGRAM_ABOVE})
  add_dependencies(programs ${name})
endfunction()
