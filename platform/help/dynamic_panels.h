// Panels that the application composes when it gets HM_QUERY_DDF_DATA. It finds these functions by their ordinals in
// the module "HELPMGR.DLL", which is there once a help instance has been created.
#pragma once

#include "platform/window/win.h"

using HDDF = LHANDLE;

inline constexpr ULONG ORD_DDFINITIALIZE = 74;
inline constexpr ULONG ORD_DDFPARA = 75;
inline constexpr ULONG ORD_DDFSETFORMAT = 76;
inline constexpr ULONG ORD_DDFTEXT = 85;

// The text belongs to the instance, which frees it. The sizes are not looked at.
HDDF DdfInitialize(HWND instance, ULONG initialSize, ULONG increment);
bool DdfPara(HDDF panel);
// With 0, line feeds in the texts that follow end lines; otherwise, as at first, they count as blanks.
bool DdfSetFormat(HDDF panel, ULONG format);
bool DdfText(HDDF panel, const char* text);
