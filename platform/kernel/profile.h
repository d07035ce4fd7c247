// Profiles: values by application and key, in a binary INI file. Writes collect in memory and reach the disk within a
// second, at close and at exit, merged with what other processes wrote meanwhile. A damaged file is never overwritten.
#pragma once

#include "platform/kernel/types.h"

#include <functional>
#include <string>

using HAB = LHANDLE;
using HINI = LHANDLE;

// These two live in memory. The user profile starts with "PM_National" filled from the locale.
inline constexpr HINI HINI_USERPROFILE = 0xFFFFFFFF;
inline constexpr HINI HINI_SYSTEMPROFILE = 0xFFFFFFFE;

// A missing file is an empty profile. NULLHANDLE when the file is damaged or unreadable, or its directory is missing.
HINI PrfOpenProfile(HAB anchor, const char* path);

// Saves and closes. False when the save failed; the handle is closed all the same.
bool PrfCloseProfile(HINI profile);

// A null key asks for the application's key names, a null application for the application names: each with its NUL,
// and one more NUL at the end. PrfQueryProfileSize counts that last NUL; PrfQueryProfileData copies it but does not.
// A buffer that is too small gets the beginning.
bool PrfQueryProfileSize(HINI profile, const char* application, const char* key, ULONG* size);
bool PrfQueryProfileData(HINI profile, const char* application, const char* key, void* buffer, ULONG* size);

// Null data deletes the key, a null key the application.
bool PrfWriteProfileData(HINI profile, const char* application, const char* key, const void* data, ULONG size);

namespace platform {

// Why the calling thread's last PrfOpenProfile or PrfCloseProfile failed. ERROR_BAD_FORMAT is a damaged file.
APIRET LastProfileError();

// Saves now. After a failure the changes are kept for the next save.
APIRET SaveProfile(HINI profile);

// Told when a save that no caller waits for fails, on a thread of the layer. Once this call has returned, the previous
// handler is not running, so a handler should only post a message.
void SetProfileFailureHandler(std::function<void(const std::string& path, APIRET error)> handler);

// Whether the user's language is German, for the texts of system menus and message boxes.
bool IsGermanLocale();

} // namespace platform
