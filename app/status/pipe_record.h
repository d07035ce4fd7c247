// One record of the status pipe: what a line of the driver has become on its way to the window.
#pragma once

#include "platform/kernel/types.h"

#include <optional>
#include <string>

inline constexpr ULONG PIPE_TRACE = 0;  // may be the driver's start line
inline constexpr ULONG PIPE_TRACE1 = 1; // only for the trace window
inline constexpr ULONG PIPE_USERLIST = 0x10000;
inline constexpr ULONG PIPE_MULTILINK = 0x1000000;
inline constexpr ULONG PIPE_AUTODIAL = 0x2000000;
inline constexpr ULONG PIPE_DIALIN = 0x4000000;
inline constexpr ULONG PIPE_SHUTDOWN = 0x8000000; // the value is the exit code

// The value is the channel's number and the text its tags.
inline constexpr ULONG PIPE_CHUP = 0x100000;
inline constexpr ULONG PIPE_CHDOWN = 0x200000;
inline constexpr ULONG PIPE_CHOPEN = 0x300000;
inline constexpr ULONG PIPE_CHSTATUS = 0x400000;
inline constexpr ULONG kPipeChannelKind = 0xF00000;
inline constexpr ULONG PIPE_HIGH = 0x10000000;

struct SPipeMsg {
    ULONG code = PIPE_TRACE;
    ULONG value = 0;
    std::optional<std::string> text;

    bool operator==(const SPipeMsg&) const = default;
    std::string_view Text() const { return text ? std::string_view(*text) : std::string_view(); }
    bool IsTrace() const { return code == PIPE_TRACE || code == PIPE_TRACE1; }
};
