// The interlinear line pair: pieces are appended to the source and analysis
// lines until the next source piece would reach column 80; a finished pair
// goes to the listing as up to three lines.
#include "annotate/line_pair.h"

#include <string>

namespace morvelin::annotate {

namespace {

constexpr std::int64_t WrapColumn = 80;

}  // namespace

void LinePair::AppendToLinePair(std::string_view source, std::string_view analysis) {
    const bool mayWrap = !settings_.NoLineSplitting && !settings_.NoAlignment;
    if (mayWrap && static_cast<std::int64_t>(source.size()) + width_ >= WrapColumn) FlushLinePair();
    source_.Append(source);
    analysis_.Append(analysis);
    width_ += static_cast<std::int64_t>(source.size());
}

void LinePair::FlushLinePair() {
    if (!settings_.NoSourceLines) listing_.WriteLine(source_);
    listing_.WriteLine(analysis_);
    if (settings_.BlankLines) listing_.WriteLine({});
    source_.Clear();
    analysis_.Clear();
    width_ = 0;
}

util::Text PadToWidth(std::string_view text, std::int16_t width) {
    static constexpr std::string_view kBlanks =
        "                                                                                "
        "                                                                                "
        "                                                                                "
        "               ";
    static_assert(kBlanks.size() == util::Text::Capacity);
    util::Text padded(text);
    if (width > static_cast<std::int64_t>(padded.Size()))
        padded.Append(kBlanks.substr(0, static_cast<std::size_t>(width) - padded.Size()));
    return padded;
}

}  // namespace morvelin::annotate
