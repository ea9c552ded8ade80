// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled with the include tree of the layer unknown only (tests/CMakeLists.txt).
#include "dict/root_dictionary.h"
