// The window system: everything that code above the platform layer uses of it.
#pragma once

#include "platform/window/accelerators.h"
#include "platform/window/clipboard.h"
#include "platform/window/drag.h"
#include "platform/window/errors.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/painting.h"
#include "platform/window/position.h"
#include "platform/window/presentation_parameters.h"
#include "platform/window/queue.h"
#include "platform/window/switch_list.h"
#include "platform/window/system_values.h"
#include "platform/window/types.h"
#include "platform/window/windows.h"
