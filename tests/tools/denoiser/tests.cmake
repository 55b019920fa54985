# The denoiser's window tests use the compressor's window-test helpers; the
# test of both tools in one process also links the compressor (after the
# denoiser, so the denoiser's symbols come first in the process).
foreach(t tst_denoisewindow tst_bothtools)
  if(TARGET ${t})
    target_sources(${t} PRIVATE
      "${CMAKE_SOURCE_DIR}/tests/tools/compressor/support/ToolWindowTest.cpp"
      "${CMAKE_SOURCE_DIR}/tests/tools/compressor/support/ToolWindowTest.h")
    target_include_directories(${t} PRIVATE "${CMAKE_SOURCE_DIR}/tests/tools/compressor/support")
  endif()
endforeach()
if(TARGET tst_bothtools)
  target_link_libraries(tst_bothtools PRIVATE PXCompressor)
endif()
