// SPDX-License-Identifier: GPL-3.0-or-later
// The progress indicator: after the label, the percentage done is written in
// four characters and the cursor stepped back over them with BS bytes, so the
// next update overwrites it; the end erases the row with CR and blanks.
#include "annotate/progress.h"

#include <utility>


namespace morvelin::annotate {

namespace {

constexpr std::size_t PercentWidth = 3;

// The percentage right-aligned in three characters, then "%".
std::string PercentText(std::int64_t done, std::int64_t total) {
    const std::int64_t percent = total > 0 ? done * 100 / total : 0;
    std::string text = std::to_string(percent);
    if (text.size() < PercentWidth) text.insert(0, PercentWidth - text.size(), ' ');
    return text + "%";
}

}  // namespace

void Progress::ProgressStart() {
    if (!show_) return;
    console_.Write(console_.Text(platform::Msg::Progress));
    shown_.clear();
}

void Progress::ProgressUpdate(std::int64_t done, std::int64_t total) {
    if (!show_) return;
    std::string text = PercentText(done, total);
    if (text == shown_) return;
    console_.Write(text);
    console_.Write(std::string(text.size(), '\b'));
    console_.Flush();
    shown_ = std::move(text);
}

void Progress::ProgressEnd() {
    if (!show_) return;
    const int rowLength = console_.RowLength();
    console_.Write("\r");
    console_.Write(std::string(static_cast<std::size_t>(rowLength), ' '));
    console_.Write("\r");
    console_.Flush();
    shown_.clear();
}

}  // namespace morvelin::annotate
