// The help instance's side of dynamic panels.
#pragma once

#include "platform/help/dynamic_panels.h"
#include "platform/help/help_library.h"

namespace platform {

void RegisterHelpModule();

// The paragraphs of the answer to HM_QUERY_DDF_DATA, if that is a text of the instance. Frees all of its texts.
std::vector<HelpParagraph> TakeDynamicText(HWND instance, HDDF answer);

} // namespace platform
