# Every file under res/ is compiled into the recorder as ":/res/<path>".
# Translation sources (*.ts) are compiled by lrelease and stand in the
# resources as a .qm: a module's catalogue may be split over feature folders
# (conf/qm/<module>/<feature>/<Language>.ts), and every .ts of one language
# in one module goes into conf/qm/<module>/<Language>.qm, so features keep
# their texts in files of their own.
file(GLOB_RECURSE px_res_files CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/res" "${CMAKE_SOURCE_DIR}/res/*")
list(FILTER px_res_files EXCLUDE REGEX "(^|/)(README\\.md|\\.gitkeep)$")
list(SORT px_res_files)
set(px_qrc "${CMAKE_BINARY_DIR}/res/res.qrc")
set(px_qrc_text "<RCC>\n  <qresource prefix=\"/res\">\n")
set(px_qm_names)
foreach(f IN LISTS px_res_files)
  if(f MATCHES "\\.ts$")
    get_filename_component(lang "${f}" NAME_WE)
    if(f MATCHES "^(conf/qm/[^/]+)/")
      set(qm "${CMAKE_MATCH_1}/${lang}.qm")
    else()
      string(REGEX REPLACE "\\.ts$" ".qm" qm "${f}")
    endif()
    string(MAKE_C_IDENTIFIER "${qm}" key)
    if(NOT DEFINED px_ts_${key})
      list(APPEND px_qm_names "${qm}")
      set(px_ts_${key})
    endif()
    list(APPEND px_ts_${key} "${CMAKE_SOURCE_DIR}/res/${f}")
  else()
    string(APPEND px_qrc_text "    <file alias=\"${f}\">${CMAKE_SOURCE_DIR}/res/${f}</file>\n")
  endif()
endforeach()
set(px_qm_files)
foreach(qm IN LISTS px_qm_names)
  string(MAKE_C_IDENTIFIER "${qm}" key)
  set(qm_abs "${CMAKE_BINARY_DIR}/res/${qm}")
  get_filename_component(qm_dir "${qm_abs}" DIRECTORY)
  add_custom_command(OUTPUT "${qm_abs}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${qm_dir}"
    COMMAND Qt5::lrelease -silent ${px_ts_${key}} -qm "${qm_abs}"
    DEPENDS ${px_ts_${key}} VERBATIM)
  list(APPEND px_qm_files "${qm_abs}")
  string(APPEND px_qrc_text "    <file alias=\"${qm}\">${qm_abs}</file>\n")
endforeach()
string(APPEND px_qrc_text "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT "${px_qrc}" CONTENT "${px_qrc_text}" @ONLY)
add_custom_target(px_translations DEPENDS ${px_qm_files})
# An object library, so the resources register themselves in whatever links
# them: the recorder, and the tests that read the compiled-in tables.
add_library(PXResources OBJECT "${px_qrc}")
target_link_libraries(PXResources PUBLIC Qt5::Core)
add_dependencies(PXResources px_translations)
