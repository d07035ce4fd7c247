// The extended attributes of one file, named by a descriptor or by a host path.
#pragma once

#include "platform/kernel/bytes.h"
#include "platform/kernel/extended_attributes.h"

#include <string>
#include <vector>

namespace platform {

class FileAttributes {
public:
    explicit FileAttributes(int descriptor);
    explicit FileAttributes(const char* hostPath);

    // Sorted, and without the host's prefix. None where the file system keeps none.
    std::vector<std::string> Names() const;

    // Empty for a missing attribute.
    Bytes Get(std::string_view name) const;
    APIRET Set(std::string_view name, ByteView value) const;

    // The operations on the lists of extended_attributes.h.
    ULONG ListSize() const;
    APIRET Query(const GEA2LIST& names, FEA2LIST& answer) const;
    APIRET Set(const FEA2LIST& attributes) const;
    APIRET Enumerate(ULONG first, std::span<BYTE> buffer, ULONG& count) const;

private:
    std::string m_path;
};

} // namespace platform
