// The national settings of the user profile, taken from the locale that the environment names.
#pragma once

#include "platform/kernel/ini_format.h"

namespace platform {

// Every key has a sound value, also where the locale is silent or not installed.
ini::Keys ReadNationalSettings();

} // namespace platform
