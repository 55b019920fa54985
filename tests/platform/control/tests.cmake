# Starts and stops a compositing manager on the shared display: no test that
# records the screen or looks at its pixels (x_pointer) may run meanwhile.
set_tests_properties(tst_windowshape PROPERTIES RESOURCE_LOCK "px_compositor;x_pointer")
