// The system's own window classes.
#pragma once

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/entry_field.h"
#include "platform/controls/list_box.h"
#include "platform/controls/notebook.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/spin_button.h"
#include "platform/controls/static.h"
