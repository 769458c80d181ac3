# VANTREL_SANITIZE=ON builds everything with the address and undefined-behaviour sanitizers.
option(VANTREL_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
if(VANTREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
