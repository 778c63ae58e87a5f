# Debian's default hardening, as dpkg-buildflags gives it, and immediate
# binding: the programs read saved games from the player's folder, so a file
# that is not what it claims to be meets a canary on the stack, checked copies
# and a relocation table that cannot be written once the program runs. For
# ./play, ./test and the package alike; the sanitizers' build goes without
# (AddressSanitizer watches the plain calls, not their fortified forms).
option(LIMBASTO_HARDENING "build with Debian's hardening flags" ON)
if(LIMBASTO_HARDENING AND NOT LIMBASTO_SANITIZE)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # Fortified functions need the optimiser; without it glibc only warns.
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(-Wl,-z,relro,-z,now)
endif()
