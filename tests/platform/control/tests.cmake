# Starts and stops a compositing manager on the shared display.
set_tests_properties(tst_windowshape PROPERTIES RESOURCE_LOCK "px_compositor")
