#include "window/CNullNativeWindowLayer.h"
