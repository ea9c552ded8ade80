// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the translations of a root dictionary are in, as far as a
// page needs to say it: Cyrillic glosses (UTF-8, or the bytes of CP866) or
// others.
#pragma once

#include "dict/root_dictionary.h"

namespace morvelin::dict {

// True when most translations that hold letters beyond ASCII are Cyrillic
// and they outnumber the plain ASCII ones.
bool HasCyrillicGlosses(const RootDictionary& dictionary);

}  // namespace morvelin::dict
