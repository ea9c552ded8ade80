// SPDX-License-Identifier: GPL-3.0-or-later
// The progress indicator: "Сделано: " and a percentage rewritten in place.
#pragma once

#include <cstdint>
#include <string>

#include "platform/console.h"

namespace morvelin::annotate {

class Progress {
public:
    // An indicator on the console; with show off every call does nothing.
    Progress(platform::Console& console, bool show) : console_(console), show_(show) {}

    // Writes the label; the percentage follows it.
    void ProgressStart();
    // Shows done / total as a percentage (0 for a total of 0) and steps back
    // over it, so that the next one overwrites it; an unchanged one is not
    // written again.
    void ProgressUpdate(std::int64_t done, std::int64_t total);
    // Blanks the indicator's row and leaves the cursor at its start.
    void ProgressEnd();

private:
    platform::Console& console_;
    bool show_;
    std::string shown_;  // the percentage on screen, to skip identical updates
};

}  // namespace morvelin::annotate
