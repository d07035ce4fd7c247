// Both profile back ends get the same file. They must accept or refuse it together, and then find the same contents.

#include "base/profile/profile.h"
#include "base/text/string.h"
#include "platform/kernel/ini_format.h"
#include "tests/support/scratch_directory.h"

#include <cstdlib>

namespace {

using platform::ini::Contents;

constexpr char kFileName[] = "input.ini";

// Copies every application, key and value that one back end finds. A refusal gives nullopt,
// whether it came as an error code or as a thrown CString, so the two back ends may differ in how
// they refuse. A CString thrown later, while the contents are read, is not caught.
std::optional<Contents> ReadAll(bool usePmProfile)
{
    CRyPrf profile;
    try {
        if (profile.Open(NULLHANDLE, kFileName, usePmProfile) != NO_ERROR)
            return std::nullopt;
    } catch (const CString&) {
        return std::nullopt;
    }

    Contents contents;
    CRyPrfData applications(&profile);
    for (const char* application : applications.Names()) {
        CRyPrfData keys(&profile, application);
        for (const char* key : keys.Names()) {
            CRyPrfData value(&profile, application, key);
            contents[application][key].assign(value.Bytes().begin(), value.Bytes().end());
        }
    }
    return contents;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    test::ScratchDirectory scratch;
    test::WriteFile(kFileName, platform::AsText({data, size}));

    std::optional<Contents> contents = ReadAll(true);
    // Two refusals compare equal, as do two equal contents; a file that one back end alone accepts
    // ends the run.
    if (contents != ReadAll(false))
        std::abort();
    // Accepted contents must also survive being written and parsed again.
    if (contents && contents != platform::ini::Parse(platform::ini::Serialize(*contents)))
        std::abort();
    return 0;
}
