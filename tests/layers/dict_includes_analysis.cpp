// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled with the include tree of the layer dict only (tests/CMakeLists.txt).
#include "analysis/reading.h"
