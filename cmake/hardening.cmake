# The protections Debian builds its own packages with, for every native build: stack canaries,
# control-flow enforcement, position-independent executables, read-only relocations bound at
# start-up, and, where the code is optimised, glibc's checked string and memory functions.
# scripts/check-hardening.sh reads them back from the release binaries.
if(NOT EMSCRIPTEN)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -fcf-protection)
  add_link_options(-Wl,-z,relro,-z,now)
  # _FORTIFY_SOURCE needs optimisation, and the sanitizers do their own checking of the same calls.
  if(NOT VANTREL_SANITIZE)
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
endif()
