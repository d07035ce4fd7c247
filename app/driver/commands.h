// The text commands that the program sends to the driver. docs/driver.md describes them.
#pragma once

namespace command {

// The driver answers with its return value, in hundredths: 312 is shown as "Version 3.12", and a
// driver below 300 is refused.
inline constexpr const char* kVersion = "VERSION";
inline constexpr const char* kChannels = "CHANNELS";
inline constexpr const char* kUpdate = "update";

// Takes the name of the user to dial, as kDisconnectUser does to hang up; kDisconnectChannel takes
// a channel number as text.
inline constexpr const char* kConnect = "CONNECT";
inline constexpr const char* kDisconnectUser = "DISCONNECT";
inline constexpr const char* kDisconnectChannel = "DISCONNECTC";
inline constexpr const char* kDisconnectAll = "disconnectc";
inline constexpr const char* kEveryChannel = "0";

// "1" and "0" switch these on and off.
inline constexpr const char* kAutodial = "autodial";
inline constexpr const char* kMultilink = "multilink";
inline constexpr const char* kDialIn = "dialin";
// The argument with which these three only ask.
inline constexpr const char* kQuery = "-1";

// Setting and resetting are separate commands that take the user's name, so the sender has to know
// the flag's present state.
inline constexpr const char* kSetUserAutodial = "SETUAUTODIAL";
inline constexpr const char* kResetUserAutodial = "RESETUAUTODIAL";
inline constexpr const char* kSetUserMultilink = "SETUMULTILINK";
inline constexpr const char* kResetUserMultilink = "RESETUMULTILINK";

// The mode comes back as the return value, but the file name comes back in the argument, so that
// one goes through DrvQueryText.
inline constexpr const char* kTraceMode = "tracemode";
inline constexpr const char* kTraceFileName = "tracefilename";
inline constexpr const char* kTraceOff = "traceoff";
inline constexpr const char* kTraceWrite = "trace";
inline constexpr const char* kTraceAppend = "traceappend";
inline constexpr const char* kGetDebugLevels = "getdebuglevelbits";
inline constexpr const char* kSetDebugLevels = "debuglevelbits";

} // namespace command
