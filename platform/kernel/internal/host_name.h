// A program path as the host wants it, without allocating.
#pragma once

#include "platform/kernel/errors.h"

#include <climits>

namespace platform {

class HostName {
public:
    explicit HostName(const char* path);

    APIRET Error() const { return m_error; }
    const char* Text() const { return m_text; }

    // The return code for errno after a call on this name, telling a missing file from a missing directory.
    APIRET LastError() const;

    // Runs a host call that answers a negative number on failure.
    template <typename Call>
    APIRET Apply(Call call) const
    {
        if (m_error)
            return m_error;
        return call(Text()) < 0 ? LastError() : NO_ERROR;
    }

private:
    char m_text[PATH_MAX];
    APIRET m_error;
};

} // namespace platform
