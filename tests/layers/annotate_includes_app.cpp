// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled with the include tree of the layer annotate only (tests/CMakeLists.txt).
#include "app/run_settings.h"
