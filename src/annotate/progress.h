// The progress indicator: "Сделано: " and a percentage rewritten in place.
#pragma once

#include <cstdint>
#include <string>

#include "platform/console.h"

namespace morvelin::annotate {

class Progress {
public:
    Progress(platform::Console& console, bool show) : console_(console), show_(show) {}

    void ProgressStart();
    void ProgressUpdate(std::int64_t done, std::int64_t total);
    void ProgressEnd();

private:
    platform::Console& console_;
    bool show_;
    std::string shown_;  // the percentage on screen, to skip identical updates
};

}  // namespace morvelin::annotate
