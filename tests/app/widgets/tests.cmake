# The widgets' tests draw offscreen, so their windows never cover what
# other tests look at on the shared display.
set_tests_properties(tst_ratiowidget tst_countdownwidget tst_imagewidget tst_loadbox tst_caudiochart
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
