// SPDX-License-Identifier: GPL-3.0-or-later
// Run-time half of the CP866 support: CP866 bytes to UTF-8 for the console.
#include "util/cp866.h"

namespace morvelin::util {

void Cp866ToUtf8(std::string_view bytes, std::string& out) {
    for (char byte : bytes) {
        auto b = static_cast<unsigned char>(byte);
        if (b < 0x80) {
            out.push_back(byte);
            continue;
        }
        char32_t code = cp866::kHighHalf[b - 0x80];
        if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
}

}  // namespace morvelin::util
