/*
 * Checks the two lookups that turn a platform error id into a sentence, one for the window system
 * and one for the Help Manager. Both have the same signature, so a single function pointer type
 * carries either of them through the helpers and the table. A census over the 16-bit ids pins how
 * many are known, a table pins chosen texts letter by letter, and the last test starts from the
 * platform's symbolic constants. An id counts as unknown when its text is exactly "unknown
 * ErrorID".
 */
#include "winframe/error/error_texts.h"

#include "base/text/string.h"
#include "platform/help/help.h"

#include <gmock/gmock.h>

#include <set>
#include <vector>

namespace {

using Lookup = void (*)(ULONG, CMem&);

// The length must count the closing zero, so a text of three letters has length 4. A lookup that
// leaves its buffer longer than the text fails here even if the words are right.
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
    // The multiset keeps repeated texts, so its size counts ids, while the set built from it
    // counts different texts. Three ids that share one sentence add 3 to the first number and 1 to
    // the second.
    std::multiset<std::string> texts;
    // The counter has to be wider than 16 bits: a USHORT would wrap from 0xFFFF to 0, and the loop
    // would never end.
    for (ULONG id = 0; id <= 0xFFFF; ++id) {
        if (std::string text = TextOf(lookup, id); text != "unknown ErrorID")
            texts.insert(std::move(text));
    }
    return {texts.size(), std::set(texts.begin(), texts.end()).size()};
}

TEST(ErrorTexts, EveryKnownIdHasAText)
{
    // 410 ids with 394 texts means that 16 ids repeat a text that another id has. The groups in
    // the table below account for 13 of them: 2 from 0x100E, 2 from 0x1112 and 9 from 0x2019. The
    // help ids share none.
    EXPECT_EQ(Census(RyPMErrorText), std::pair(410, 394));
    EXPECT_EQ(Census(RyHMErrorText), std::pair(43, 43));
    // 0x82003 is id 0x2003 with a severity of 8 in the high half, which must be ignored.
    EXPECT_EQ(TextOf(RyHMErrorText, 0x82003), "The library file cannot be opened.");
    // A known id without a sentence of its own gets a general one that ends in the id as
    // hexadecimal digits. It still counts as known in the census.
    EXPECT_EQ(TextOf(RyHMErrorText, 0x3002), "The composer of dynamic help panels reported error 3002.");
}

// Every text that the documentation of the platform's errors gives word for word, and every id that shares it.
TEST(ErrorTexts, QuotedTextsStandWordForWord)
{
    struct SQuoted {
        Lookup lookup;
        std::vector<ULONG> ids;
        const char* text;
    };
    // The rows that expect "unknown ErrorID" cover 0, the largest 16-bit id and gaps between known
    // ids.
    const SQuoted quoted[] = {
        {RyPMErrorText, {0x1001}, "An invalid window handle was specified."},
        {RyPMErrorText, {0x1002}, "An invalid message-queue handle was specified."},
        {RyPMErrorText, {0x1003},
            "The value of a parameter was not within the defined valid range for that parameter."},
        {RyPMErrorText, {0x100A}, "The specified resource identity could not be found."},
        {RyPMErrorText, {0x100E, 0x100F, 0x1010}, "Invalid data was found within the heap."},
        {RyPMErrorText, {0x1036}, "PMERR_NO_MSG_QUEUE"},
        {RyPMErrorText, {0x1052},
            "An attempt to create a message queue for a thread failed because a message queue already exists for the "
            "calling thread."},
        {RyPMErrorText, {0x1112, 0x1113, 0x1309}, "An error occurred during memory management."},
        {RyPMErrorText, {0x1200}, "A DOS call returned an error."},
        {RyPMErrorText, {0x1301}, "Unable to open initialization file (due to lack of disk space for example)."},
        {RyPMErrorText, {0x1530}, "Attempted to start an application whose type is not recognized by OS/2."},
        {RyPMErrorText, {0x1F00}, "A drag operation is not in progress at this time."},
        {RyPMErrorText, {0x2001},
            "An attempt was made to begin a new area while an existing area bracket was already open."},
        {RyPMErrorText, {0x2019, 0x201A, 0x201B, 0x201C, 0x201D, 0x201E, 0x201F, 0x2020, 0x2021, 0x2022},
            "Miscellaneous error available for use by user written device drivers."},
        {RyPMErrorText, {0x4003},
            "The device has not been installed.  PMERR_SPL_DRIVER_ERROR No Presentation Manager device driver supplied "
            "or found."},
        {RyPMErrorText, {0x4040}, "Unable to close the print device (for example, powered off or off line)."},
        {RyPMErrorText, {0x5001}, "Invalid file-type parameter."},
        {RyPMErrorText, {0x0000, 0x1006, 0xFFFF}, "unknown ErrorID"},
        {RyHMErrorText, {0x1001},
            "There is no frame window in the window chain from which to find or set the associated help instance."},
        {RyHMErrorText, {0x1009}, "The application did not provide a help table for context-sensitive help."},
        {RyHMErrorText, {0x2003}, "The library file cannot be opened."},
        {RyHMErrorText, {0x2010}, "Unable to find the requested help panel."},
        {RyHMErrorText, {0x2013}, "Unable to load resource data link library."},
        {RyHMErrorText, {0x3001}, "Not enough memory is available."},
        {RyHMErrorText, {0x300E}, "The DDF handle is invalid."},
        {RyHMErrorText, {0x3012}, "Internal error detected by the Help Manager."},
        {RyHMErrorText, {0x0000, 0x2012, 0x200A}, "unknown ErrorID"},
    };
    // The severity in the high half plays no part.
    for (const auto& [lookup, ids, text] : quoted) {
        for (ULONG id : ids) {
            // A row can hold up to ten ids, so a failure names the one at fault, in hexadecimal as
            // in the table.
            EXPECT_EQ(TextOf(lookup, id), text) << std::hex << id;
            EXPECT_EQ(TextOf(lookup, 0x00080000 | id), text) << std::hex << id;
        }
    }
}

TEST(ErrorTexts, WhatThePlatformRaisesIsExplainedInWords)
{
    // Stricter than the census: the general sentence with "reported error" is refused as well, so
    // these ids need wording of their own.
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
