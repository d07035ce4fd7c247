#include "winframe/error/error_texts.h"

#include "base/text/string.h"
#include "platform/help/help.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using Lookup = void (*)(ULONG, CMem&);

std::string TextOf(Lookup lookup, ULONG id)
{
    CString text;
    lookup(id, text);
    EXPECT_EQ(text.Length(), std::strlen(text.Text()) + 1);
    return text.Text();
}

// How many ids are known, and how many different texts they have.
std::pair<int, int> Census(Lookup lookup)
{
    std::multiset<std::string> texts;
    for (ULONG id = 0; id <= 0xFFFF; ++id) {
        if (std::string text = TextOf(lookup, id); text != "unknown ErrorID")
            texts.insert(std::move(text));
    }
    return {texts.size(), std::set(texts.begin(), texts.end()).size()};
}

TEST(ErrorTexts, EveryKnownIdHasAText)
{
    EXPECT_EQ(Census(RyPMErrorText), std::pair(410, 394));
    EXPECT_EQ(Census(RyHMErrorText), std::pair(43, 43));
    EXPECT_EQ(TextOf(RyHMErrorText, 0x82003), "The library file cannot be opened.");
    EXPECT_EQ(TextOf(RyHMErrorText, 0x3002), "The composer of dynamic help panels reported error 3002.");
}

TEST(ErrorTexts, WhatThePlatformRaisesIsExplainedInWords)
{
    const auto explained = testing::Not(testing::ContainsRegex("reported error|unknown"));
    for (USHORT id : {PMERR_INVALID_HWND, PMERR_INVALID_HMQ, PMERR_PARAMETER_OUT_OF_RANGE, PMERR_RESOURCE_NOT_FOUND,
             PMERR_INVALID_HACCEL, PMERR_INVALID_HPTR, PMERR_INVALID_HENUM, PMERR_QUEUE_FULL, PMERR_NOT_CREATING_THREAD,
             PMERR_CLASS_NOT_FOUND, PMERR_CREATION_REFUSED, PMERR_CLIPBOARD_NOT_OPEN, PMERR_MSG_QUEUE_ALREADY_EXISTS,
             PMERR_NOT_DRAGGING, PMERR_INV_HPS})
        EXPECT_THAT(TextOf(RyPMErrorText, id), explained);
    for (ULONG id : {HMERR_INVALID_ASSOC_APP_WND, HMERR_INVALID_ASSOC_HELP_INST, HMERR_INVALID_DESTROY_HELP_INST,
             HMERR_NO_HELP_INST_IN_CHAIN, HMERR_INVALID_HELP_INSTANCE_HDL, HMERR_INVALID_QUERY_APP_WND,
             HMERR_HELPITEM_NOT_FOUND, HMERR_READ_LIB_FILE, HMERR_INVALID_LIB_FILE, HMERR_DATABASE_NOT_OPEN})
        EXPECT_THAT(TextOf(RyHMErrorText, id), explained);
}

} // namespace
