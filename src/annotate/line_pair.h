// The interlinear line pair: a source line and the analysis line under it,
// built piece by piece, wrapped before column 80 and written to the listing.
#pragma once

#include <cstdint>
#include <string_view>

#include "annotate/annotate_settings.h"
#include "platform/text_file.h"
#include "util/short_string.h"

namespace morvelin::annotate {

class LinePair {
public:
    LinePair(const AnnotateSettings& settings, platform::TextFile& listing) : settings_(settings), listing_(listing) {}

    void AppendToLinePair(std::string_view source, std::string_view analysis);
    void FlushLinePair();

private:
    const AnnotateSettings& settings_;
    platform::TextFile& listing_;
    util::Text source_;
    util::Text analysis_;
    std::int64_t width_ = 0;  // the source pieces since the last flush, not capped
};

// The text with blanks appended up to the width (at most 255 bytes).
util::Text PadToWidth(std::string_view text, std::int16_t width);

}  // namespace morvelin::annotate
