#include "ovlist/records.h"

#include "ovlist/markup/grow_buffer.h"

void SLenText::Set(std::string_view newText)
{
    const auto newLength = static_cast<ULONG>(newText.size());
    auto* copy = static_cast<char*>(ovlist::Malloc(newLength + 1));
    copy[newText.copy(copy, newLength)] = '\0';
    Free();
    *this = {newLength, copy};
}

void SLenText::Free()
{
    void* block = text;
    ovlist::Free(&block);
    *this = {};
}
