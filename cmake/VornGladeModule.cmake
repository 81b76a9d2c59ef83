# vorn_glade_module(NAME GLADE_FILE): the module of a Glade file, built as the shared object
# NAME.so (no "lib" in front, as the framework's launcher loads it) that exports
# Vorn_Cria_Modulo.
#
# vorn-glade writes the module's files beside the Glade file, in the source tree, where the
# hand-written handlers of FILE.cpp, FILE.hh and FILE.members live; it runs again whenever the
# Glade file (or vorn-glade) changes. It rewrites a file only when its text changes, so a stamp
# in the build tree records each run: the files it left as they were do not make it run again.
# The six files are the run's outputs; FILE.h, FILE.cc and FILE.mkf, which it writes whole, are
# declared to the build as such, but the three files written by hand are not, since whatever the
# build declares as its own it removes on "clean". They are compiled through a file in the build
# tree that includes them, which exists before their first generation.
#
# The module is compiled against gtkmm 2.4 with the compatibility header forced in front, and
# linked with the framework's two libraries under VORN_FRAMEWORK_DIR. Its pictures' inline data
# come from the module's makefile (make and gdk-pixbuf-csource), from the pixmaps folder beside
# the Glade file, as the makefile's own build takes them; the project must enable C for them.

include_guard(GLOBAL)
if(CMAKE_VERSION VERSION_LESS 3.18)
  message(FATAL_ERROR "vorn_glade_module needs CMake 3.18 or later, not ${CMAKE_VERSION}")
endif()
find_package(PkgConfig REQUIRED)
if(NOT TARGET PkgConfig::VornGlade_gtkmm)
  pkg_check_modules(VornGlade_gtkmm REQUIRED IMPORTED_TARGET GLOBAL gtkmm-2.4)
endif()
find_program(VORN_GLADE_MAKE NAMES make gmake)

function(vorn_glade_module NAME GLADE_FILE)
  if(ARGN)
    message(FATAL_ERROR "vorn_glade_module(NAME GLADE_FILE) takes two arguments, not also ${ARGN}")
  endif()
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  if(NOT "C" IN_LIST languages OR NOT "CXX" IN_LIST languages)
    message(FATAL_ERROR "vorn_glade_module: the module's pictures are C and its classes C++; "
      "enable both: project(... LANGUAGES C CXX)")
  endif()
  foreach(file VornBase/Definicoes.h VornBase/libVornBase.so VornComponentes/Exporta.h
      VornComponentes/libVornComponentes.so)
    if(NOT EXISTS "${VORN_FRAMEWORK_DIR}/${file}")
      message(FATAL_ERROR "vorn_glade_module: no ${file} in VORN_FRAMEWORK_DIR "
        "('${VORN_FRAMEWORK_DIR}'): set it to the framework's folder, which holds VornBase/ "
        "and VornComponentes/ with their headers and libraries")
    endif()
  endforeach()
  if(NOT VORN_GLADE_MAKE)
    message(FATAL_ERROR "vorn_glade_module: make, which writes the module's pictures, is missing")
  endif()

  get_filename_component(glade "${GLADE_FILE}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(folder "${glade}" DIRECTORY)
  get_filename_component(file_name "${glade}" NAME)
  # The module is the argument without its last extension, as vorn-glade names it.
  string(REGEX REPLACE "\\.[^.]*$" "" base "${file_name}")
  set(module "${folder}/${base}")
  set(work "${CMAKE_CURRENT_BINARY_DIR}/${NAME}.vorn-glade")
  set(stamp "${work}/generated.stamp")
  set(callbacks "${work}/callbacks.cc")
  set(images "${work}/imagens.c")
  file(MAKE_DIRECTORY "${work}")
  file(CONFIGURE OUTPUT "${callbacks}" CONTENT
    "// The module's handlers, written by hand in ${base}.cpp; see VornGladeModule.cmake.\n#include \"${module}.cpp\"\n")

  add_custom_command(OUTPUT "${stamp}"
    BYPRODUCTS "${module}.h" "${module}.cc" "${module}.mkf"
    COMMAND VornGlade::vorn-glade -- "${glade}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS "${glade}" "${VORN_GLADE_EXECUTABLE}"
    COMMENT "Generating the Vorn module ${NAME} from ${GLADE_FILE}"
    VERBATIM)

  # The makefile's own recipe writes imagens.c, reading pixmaps/ from the folder it runs in.
  file(GLOB_RECURSE pictures CONFIGURE_DEPENDS "${folder}/pixmaps/*")
  add_custom_command(OUTPUT "${images}"
    COMMAND "${CMAKE_COMMAND}" -E rm -f imagens.c pixmaps
    COMMAND "${CMAKE_COMMAND}" -E create_symlink "${folder}/pixmaps" pixmaps
    COMMAND "${VORN_GLADE_MAKE}" -s -f "${module}.mkf" imagens.c
    WORKING_DIRECTORY "${work}"
    DEPENDS "${stamp}" ${pictures}
    COMMENT "Writing the pictures of the Vorn module ${NAME}"
    VERBATIM)

  add_library(${NAME} MODULE "${module}.cc" "${callbacks}" "${images}" "${stamp}")
  set_target_properties(${NAME} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET default
    C_VISIBILITY_PRESET default VISIBILITY_INLINES_HIDDEN OFF)
  # The sources include "../VornBase/Definicoes.h": found from any folder of the framework's.
  target_include_directories(${NAME} PRIVATE "${folder}" "${VORN_FRAMEWORK_DIR}/VornBase")
  target_compile_definitions(${NAME} PRIVATE __GTKMM__)
  target_compile_options(${NAME} PRIVATE
    "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include \"${VORN_GLADE_COMPAT_HEADER}\">")
  target_link_libraries(${NAME} PRIVATE PkgConfig::VornGlade_gtkmm
    "${VORN_FRAMEWORK_DIR}/VornBase/libVornBase.so"
    "${VORN_FRAMEWORK_DIR}/VornComponentes/libVornComponentes.so")
endfunction()
