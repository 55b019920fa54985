#pragma once

#include <string>

// The running executable's absolute path with every symbolic link resolved,
// as UTF-8; empty when the system cannot tell it.
std::string ExecutablePath();

