// English sentences for the error ids of the window system and of the Help Manager.
#pragma once

#include "base/containers/mem.h"

// Both set the buffer to the text for the id's low 16 bits, with its NUL.
void RyPMErrorText(ULONG errorId, CMem& text);
void RyHMErrorText(ULONG errorId, CMem& text);
