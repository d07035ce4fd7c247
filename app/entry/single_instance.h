// Keeps a second instance from working the same driver unawares. An instance is a copy that the same user runs on the
// same display with the driver loaded.
#pragma once

#include "app/model/settings_record.h"
#include "platform/window/types.h"

#include <string>

// False when the start is abandoned: another instance has been brought to the front, or the user has declined.
bool MayStart(HAB anchorBlock, const SSettingsRec& settings, const std::string& driverLibrary);
