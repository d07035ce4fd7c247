/*
 * Compares, copies and case-maps raw text. The copying functions come down to RyCopyMem, which
 * limits the count to the smaller of both sizes.
 */
#include "base/text/text_functions.h"

#include "base/memory/raw_memory.h"

#include <algorithm>
#include <cstring>

namespace {

BYTE Weight(char character, bool exact)
{
    // As a BYTE, a character above 127 sorts after the ASCII ones instead of turning negative.
    return static_cast<BYTE>(exact ? character : platform::ToUpper(character));
}

} // namespace

int RyStrCmp(const char* first, char firstEnd, const char* second, char secondEnd, bool exact)
{
    for (;; ++first, ++second) {
        // A text ends at its NUL or its end character, so "ab=1" with '=' equals "ab". A text that
        // is the beginning of the other is the smaller.
        bool firstGoesOn = *first && *first != firstEnd;
        bool secondGoesOn = *second && *second != secondEnd;
        if (!firstGoesOn || !secondGoesOn)
            return firstGoesOn - secondGoesOn;
        if (int difference = Weight(*first, exact) - Weight(*second, exact))
            return difference;
    }
}

ULONG RyStrCpy(char* destination, const char* source)
{
    // The destination must hold the whole source; the count returned includes the NUL.
    std::size_t size = std::strlen(source) + 1;
    return RyCopyMem(destination, size, source, size);
}

ULONG RyCopyMem(void* destination, std::size_t size, const void* source, std::size_t length)
{
    std::size_t count = std::min(size, length);
    RyMemMove(destination, source, count);
    return static_cast<ULONG>(count);
}

ULONG RyCopyString(char* destination, std::size_t size, const char* source, std::size_t length)
{
    if (size == 0)
        return 0;
    // One byte is kept for the NUL: size 4 turns "abcdef" into "abc" and returns 3.
    ULONG count = RyCopyMem(destination, size - 1, source, length);
    destination[count] = '\0';
    return count;
}

ULONG RyCopyString(std::span<char> destination, std::string_view source)
{
    return RyCopyString(destination.data(), destination.size(), source.data(), source.size());
}

APIRET RyMapCase(char* buffer, std::size_t length, const COUNTRYCODE* country)
{
    constexpr std::size_t kPiece = 32768;
    constexpr COUNTRYCODE kDefaultCountry{0, platform::kCodePage};
    APIRET result = NO_ERROR;
    for (std::size_t done = 0; done < length; done += kPiece) {
        // 70000 bytes go in pieces of 32768, 32768 and 4464.
        auto piece = static_cast<ULONG>(std::min(kPiece, length - done));
        result = DosMapCase(piece, country ? country : &kDefaultCountry, buffer + done);
    }
    return result;
}
