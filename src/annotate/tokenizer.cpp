// SPDX-License-Identifier: GPL-3.0-or-later
// Where the annotated piece of a long line ends.
#include "annotate/tokenizer.h"

namespace morvelin::annotate {

std::size_t PieceEnd(std::string_view text) {
    const std::string_view whole = util::DropIncompleteTail(text);
    const bool utf8 = util::IsUtf8Text(whole);
    std::size_t end = whole.size();
    while (end > 0) {
        std::size_t start = end - 1;
        if (utf8)
            while (start > 0 && util::IsContinuationByte(whole[start])) --start;
        if (tokenizer::WordCharacterLength(whole, start, utf8) == 0) return end;
        end = start;
    }
    return whole.size();
}

}  // namespace morvelin::annotate
