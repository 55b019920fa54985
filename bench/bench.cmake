# The editor's playback benchmark plays through the editor library's view.
if(TARGET editor_playback_bench)
  target_link_libraries(editor_playback_bench PRIVATE PXEditor Qt5::Widgets)
endif()
