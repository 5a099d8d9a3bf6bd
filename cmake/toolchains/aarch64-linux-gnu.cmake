# 64-bit ARM Linux, the phones' architecture, built with Debian's cross compiler against Debian's
# arm64 (multiarch) libraries and run under qemu-aarch64. Used by the "arm64" preset.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Libraries and package files come from /usr/lib/aarch64-linux-gnu only; the host's x86_64 copies
# (SDL2 among them) must never be picked up.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/cmake)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# Test programs (and the game binary that scripted sessions start) run under the emulator.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
# GCC's note that passing std::pair changed ABI in GCC 10.1 concerns mixing objects built by older
# compilers; everything here is built by one compiler, so the note is noise in the build log.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
