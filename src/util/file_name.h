// SPDX-License-Identifier: GPL-3.0-or-later
// FileName: a file name as the program keeps it, in a 255-byte ShortString.
// A longer name is never cut to a shorter one (that would name another
// file): it is kept marked as too long, and opening or creating it fails as
// a path that is not found.
#pragma once

#include <string>
#include <string_view>

#include "util/short_string.h"

namespace morvelin::util {

class FileName {
public:
    FileName() = default;
    FileName(std::string_view name) : text_(name), fits_(name.size() <= Text::Capacity) {}  // NOLINT: implicit on purpose
    FileName(const char* name) : FileName(std::string_view(name)) {}                       // NOLINT: implicit on purpose
    FileName(const std::string& name) : FileName(std::string_view(name)) {}                // NOLINT: implicit on purpose
    FileName(const Text& name) : text_(name) {}                                            // NOLINT: implicit on purpose

    // False for a name longer than the capacity (its first 255 bytes are kept
    // for messages only).
    bool Fits() const { return fits_; }
    bool Empty() const { return fits_ && text_.Empty(); }
    // The name, or the first 255 bytes of a name that does not fit.
    std::string_view View() const { return text_.View(); }
    operator std::string_view() const { return View(); }  // NOLINT: implicit on purpose
    bool operator==(std::string_view other) const { return fits_ && View() == other; }

private:
    Text text_;
    bool fits_ = true;
};

}  // namespace morvelin::util
