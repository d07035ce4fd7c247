// What an application needs of the window framework's core.
#pragma once

#include "winframe/error/error_box.h"
#include "winframe/frame/menus.h"
#include "winframe/logo/about_box.h"
#include "winframe/loop/close_protocol.h"
#include "winframe/loop/message_loop.h"
#include "winframe/messages.h"
#include "winframe/notebook/notebook.h"
#include "winframe/profile/pres_params.h"
#include "winframe/secondary/secondary_window.h"
#include "winframe/thread/queue_holders.h"
#include "winframe/thread/window_thread.h"
#include "winframe/window/dialog.h"
#include "winframe/window/window_data.h"
#include "winframe/window/window_tree.h"
