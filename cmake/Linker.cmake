# lld links faster than the default linker: 94 s down to 75 s for building
# the game alone, a tenth off building the Zari tests. Used where it is
# installed.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld LIMBASTO_HAVE_LLD)
if(LIMBASTO_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
