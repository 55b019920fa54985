# The damaged-input table runs the jobs of all three tools.
if(TARGET tst_damagedinputs)
  target_link_libraries(tst_damagedinputs PRIVATE PXDenoiser PXEditor)
endif()
