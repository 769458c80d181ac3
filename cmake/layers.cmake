# Each layer of src/ is reachable only through its own include interface: a target sees a header
# "LAYER/..." only when it links the library of that layer. The build tree holds one folder per
# layer with a single link in it (layers/engine/engine -> src/engine), and the layer's library
# puts that folder, not src/, on the include path of what links it. An include across an arrow the
# layers forbid then fails to compile: "engine/engine.h: No such file or directory".

set(VANTREL_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)

# vantrel_layer(TARGET PATH): TARGET's sources live in src/PATH and are included as "PATH/...".
function(vantrel_layer target path)
  string(REPLACE "/" "_" key "${path}")
  set(root ${VANTREL_LAYERS_DIR}/${key})
  set(link ${root}/${path})
  if(NOT EXISTS ${link})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${path} ${link} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
