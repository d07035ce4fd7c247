// The tags of one channel line. What the line does not mention stays empty.
#pragma once

#include "platform/kernel/types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SChannelReport {
    enum class Dial { Connecting, Disconnected };

    std::optional<std::string> user;
    std::optional<ULONG> seconds;
    std::optional<std::uint64_t> received;
    std::optional<std::uint64_t> sent;
    std::optional<ULONG> receiveRate;
    std::optional<ULONG> sendRate;
    std::optional<std::string> ip;
    std::optional<std::string> ip2;
    std::vector<Dial> dials;
    bool inBundle = false;
    // The tags whose numbers were too large.
    std::vector<std::string> dropped;
};

SChannelReport ParseChannelReport(std::string_view tags);
