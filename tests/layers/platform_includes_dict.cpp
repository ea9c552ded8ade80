// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled with the include tree of the layer platform only (tests/CMakeLists.txt).
#include "dict/root_dictionary.h"
