// English sentences for the error ids of the window system.
#pragma once

#include "base/containers/mem.h"

// Sets the buffer to the text for the id's low 16 bits, with its NUL.
void RyPMErrorText(ULONG errorId, CMem& text);
