// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled with the include tree of the layer util only (tests/CMakeLists.txt).
#include "platform/fd.h"
