// The binary INI format: a head, then a chain of application records, each leading to a chain of key records. Offsets
// count from the start of the file, and the length of a name includes its NUL.
#pragma once

#include "platform/kernel/bytes.h"

#include <map>
#include <optional>
#include <string>

namespace platform::ini {

inline constexpr ULONG kSignature = 0xFFFFFFFF;
inline constexpr std::size_t kMaxLength = 0xFFFF; // of a name or a value

struct Head {
    static constexpr ULONG kSize = 20;
    static Head Read(ByteReader& reader);
    void Write(ByteWriter& writer) const;

    ULONG signature = kSignature;
    ULONG firstApplication = 0; // 0 or the file's length when there is none
    ULONG fileLength = kSize;
};

// Where a name or a value lies.
struct Extent {
    USHORT length = 0;
    ULONG offset = 0;
};

struct ApplicationRecord {
    static constexpr ULONG kSize = 20;
    static ApplicationRecord Read(ByteReader& reader);
    void Write(ByteWriter& writer) const;

    ULONG next = 0;
    ULONG firstKey = 0;
    Extent name;
};

struct KeyRecord {
    static constexpr ULONG kSize = 24;
    static KeyRecord Read(ByteReader& reader);
    void Write(ByteWriter& writer) const;

    ULONG next = 0;
    Extent name;
    Extent value;
};

// The order of these maps is the order in the file.
using Keys = std::map<std::string, Bytes, std::less<>>;
using Contents = std::map<std::string, Keys, std::less<>>;

// Nothing for a foreign, truncated or cyclic file. No bytes at all are an empty profile.
std::optional<Contents> Parse(ByteView file);

// The same, but the values stay in the file.
using KeyIndex = std::map<std::string, Extent, std::less<>>;
using Index = std::map<std::string, KeyIndex, std::less<>>;
std::optional<Index> ParseIndex(ByteView file);

// Names and values must be within kMaxLength. An application without keys is left out.
Bytes Serialize(const Contents& contents);

} // namespace platform::ini
