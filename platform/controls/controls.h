// The system's own window classes.
#pragma once

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog.h"
#include "platform/controls/entry_field.h"
#include "platform/controls/frame.h"
#include "platform/controls/list_box.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/controls/notebook.h"
#include "platform/controls/registration.h"
#include "platform/controls/resources.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/spin_button.h"
#include "platform/controls/static.h"
