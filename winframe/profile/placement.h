// Bringing a frame back where it was, with its title bar, colours and fonts. CRyWin::StoreFrameWindow saves them.
#pragma once

#include "winframe/profile/placement_record.h"

#include <string>

class CRyWin;

enum class RestoreScope { LooksOnly, LooksAndPlacement };

// The profile key "name.suffix".
std::string RyMakeWndName(const std::string& name, std::string_view suffix);

// False when there is no placement to go by, so that the frame needs its default size.
bool RyRestoreFrameWindow(CRyWin& window, const std::string& name, RestoreScope what);

// Offers the window the placement or, lacking one, the system's proposal, which counts only when the window changes it.
std::optional<SFramePlacement> RyQueryFramePos(CRyWin& window, bool stored, std::optional<SFramePlacement> placement);

void RyApplyFramePos(CRyWin& window, bool titleBarShown, const SFramePlacement& placement);
