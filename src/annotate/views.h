// SPDX-License-Identifier: GPL-3.0-or-later
// The views the annotation can write, chosen by the settings' format.
#pragma once

#include <memory>

#include "annotate/annotate_settings.h"
#include "annotate/run_context.h"
#include "annotate/view.h"
#include "platform/text_file.h"

namespace morvelin::annotate {

// Whether the view ends its lines as the input does (the listing); the
// others end theirs with LF.
bool UsesInputLineEnd(OutputFormat format);

// The view of the settings' format, writing to the output.
std::unique_ptr<View> MakeView(RunContext& run, platform::TextFile& output);

}  // namespace morvelin::annotate
