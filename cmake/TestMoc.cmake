# Qt Test's QObject classes live in each test's own .cpp, which includes
# their moc output. moc needs nothing but that file, the compiler's own macros
# and Qt's platform macros (for slots that only some systems have); AUTOMOC
# would first read the some 800 headers a test includes, which made it the
# slowest step of a test's build.
set(LIMBASTO_MOC_PREDEFS ${CMAKE_BINARY_DIR}/tests/moc_predefs.h)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dM -E -x c++ /dev/null
  OUTPUT_FILE ${LIMBASTO_MOC_PREDEFS} COMMAND_ERROR_IS_FATAL ANY)
find_file(LIMBASTO_QT_SYSTEM_DETECTION qsystemdetection.h PATHS ${Qt6Core_INCLUDE_DIRS} NO_DEFAULT_PATH REQUIRED)
function(limbasto_test_moc name)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_moc)
  get_target_property(sources ${name} SOURCES)
  foreach(src ${sources})
    get_filename_component(src ${src} ABSOLUTE)
    file(STRINGS ${src} includes REGEX "^#include \"[^\"/]+\\.moc\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" out "${line}")
      add_custom_command(OUTPUT ${dir}/${out}
        COMMAND Qt6::moc --no-notes --include ${LIMBASTO_MOC_PREDEFS} --include ${LIMBASTO_QT_SYSTEM_DETECTION}
                -o ${dir}/${out} ${src}
        DEPENDS ${src} Qt6::moc VERBATIM)
      target_sources(${name} PRIVATE ${dir}/${out})
    endforeach()
  endforeach()
  target_include_directories(${name} PRIVATE ${dir})
endfunction()
