// Help instances, their tables and dynamic panels.
#pragma once

#include "platform/help/dynamic_panels.h"
#include "platform/help/help_instance.h"
#include "platform/help/help_tables.h"
