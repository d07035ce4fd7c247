// The profile keys of a frame beside those of its placement, by window name.
#pragma once

#include <string>

inline std::string RyTopFlagsKey(const std::string& windowName)
{
    return windowName + ":OnOwner";
}
inline std::string RyBubbleFlagsKey(const std::string& windowName)
{
    return windowName + ":Bubble";
}
// Stands in for the window name in the keys that keep how the window was first created.
inline std::string RyFirstLayoutName(const std::string& windowName)
{
    return windowName + ".Ori";
}
