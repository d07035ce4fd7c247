// Keeps a second instance from working the same driver unawares.
#pragma once

#include "app/model/settings_record.h"
#include "platform/window/types.h"

#include <string>

// False when the start is abandoned: another instance has been brought to the front, or the user has declined.
bool MayStart(HAB anchorBlock, const SSettingsRec& settings, const std::string& driverLibrary);
