// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled with the include tree of the layer analysis only (tests/CMakeLists.txt).
#include "annotate/view.h"
