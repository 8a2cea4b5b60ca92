# The shipped programs get the hardening Debian gives its own packages
# (dpkg-buildflags): fortified libc calls, stack protection, read-only
# relocations bound at start. Fortification needs an optimised build, and the
# fuzz build brings sanitizers of its own.
if(NOT QUILLON_FUZZ)
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  endif()
  add_compile_options(-fstack-protector-strong)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
