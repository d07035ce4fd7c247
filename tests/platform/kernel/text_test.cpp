/*
 * Tests the conversions between the program's conventions and the host's: code page 850 and UTF-8,
 * drive paths and host paths, and message numbers and their texts. Most tests are tables of inputs
 * with expected results; the code page is also compared with iconv as an independent reference.
 */
#include "tests/platform/kernel/helpers.h"

#include <iconv.h>

using namespace platform;

namespace {

TEST(CodePage, AgreesWithTheHostAndConvertsBack)
{
    std::string all;
    // Control bytes are left out here, as two of them are checked separately below.
    for (int byte = ' '; byte <= 0xFF; ++byte)
        all += static_cast<char>(byte);
    // Three UTF-8 bytes are enough for a character of this code page, so 224 characters need at
    // most 672. Passing c_str() below cuts off the unused zeros.
    std::string expected(3 * all.size(), '\0');
    char* from = all.data();
    char* to = expected.data();
    std::size_t unread = all.size();
    std::size_t room = expected.size();
    iconv_t converter = iconv_open("UTF-8", "CP850");
    ASSERT_EQ(iconv(converter, &from, &unread, &to, &room), 0u);
    iconv_close(converter);

    EXPECT_EQ(ToUtf8(all), expected.c_str());
    EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
    EXPECT_EQ(ToUtf8("\x1E\n\x1F"), "▲\n▼");
    // The final e is written as \x65, because a plain e after \xE1 would be read as another hex
    // digit.
    EXPECT_STREQ("Größe"_cp850, "Gr\x94\xE1\x65");
}

TEST(CodePage, ForeignAndMalformedCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(FromUtf8("a€b😀c"), "a?b?c");
    // A broken sequence gives one mark and must not swallow what follows: C3 lacks its second
    // byte, yet the x survives. The overlong pair C0 AF and the cut-off E2 96 also give one mark
    // each.
    EXPECT_EQ(FromUtf8("\xC3x\x80y\xC0\xAFz\xE2\x96"), "?x?y?z?");
}

TEST(CodePage, UpperCasesTheLettersThatHaveACapital)
{
    std::string text = "azäöüéñßÿ÷1"_cp850;
    COUNTRYCODE country{0, kCodePage};
    EXPECT_EQ(DosMapCase(text.size(), &country, text.data()), NO_ERROR);
    EXPECT_EQ(text, "AZÄÖÜÉÑßÿ÷1"_cp850);
}

TEST(HostPath, TakesBothSeparatorsAndDriveC)
{
    // "C:x" has no separator after the drive and stays relative. Another drive gives an empty
    // path, but "12:30.log" is kept, since its colon is not in second place.
    const std::pair<const char*, const char*> cases[] = {{"C:\\x\\y.ini", "/x/y.ini"}, {"c:/x", "/x"},
        {"\\x/y", "/x/y"}, {".\\ISDN.CFG", "./ISDN.CFG"}, {"C:x", "x"}, {"C:", "."}, {"D:\\x", ""},
        {"12:30.log", "12:30.log"}};
    for (auto [path, hostPath] : cases)
        EXPECT_EQ(ToHostPath(path), hostPath) << path;
    EXPECT_EQ(ToProgramPath("/usr/bin"), "C:\\usr\\bin");
    char small[4];
    // Four characters need a fifth byte for the closing zero.
    EXPECT_EQ(ToHostPath("abcd", small), ERROR_FILENAME_EXCED_RANGE);
}

TEST(Messages, FillInInsertsAndReportWhatIsMissing)
{
    struct Case {
        ULONG number;
        const char* file;
        ULONG inserts;
        ULONG size;
        APIRET result;
        const char* text;
    };
    // Without inserts, %1 stays in the text. A size of 8 yields "The disk", cut without room for a
    // zero, together with an error.
    const Case cases[] = {
        {ERROR_PROC_NOT_FOUND, "OSO001.MSG", 0, 99, NO_ERROR, "The library has no function %1.\r\n"},
        {ERROR_PROC_NOT_FOUND, "C:\\x\\oso001.msg", 1, 99, NO_ERROR, "The library has no function Init.\r\n"},
        {ERROR_SEM_BUSY, "OSO001H.MSG", 0, 99, NO_ERROR,
            "Another thread holds the lock.\r\nWait a moment and try again.\r\n"},
        {ERROR_DISK_FULL, "OSO001.MSG", 0, 8, ERROR_MR_MSG_TOO_LONG, "The disk"},
        {99999, "OSO001.MSG", 0, 99, ERROR_MR_MID_NOT_FOUND, ""},
        {ERROR_DISK_FULL, "OTHER.MSG", 0, 99, ERROR_MR_UN_ACC_MSGF, ""},
    };
    for (const Case& each : cases) {
        const char* insert = "Init";
        char buffer[99];
        // Starts at 1 so that a failing call has to set it to zero itself.
        ULONG length = 1;
        EXPECT_EQ(
            DosGetMessage(&insert, each.inserts, buffer, each.size, each.number, each.file, &length), each.result);
        EXPECT_EQ(std::string_view(buffer, length), each.text);
    }
}

} // namespace
