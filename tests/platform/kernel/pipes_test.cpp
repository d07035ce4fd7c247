/*
 * Checks how pipes behave at their limits and how text reaches standard output. A helper thread
 * works the other end in most cases, because a pipe holds less than the texts sent through it.
 * CaptureStandardOutput puts a pipe in the place of standard output while a callback prints, and
 * returns what ReadToEnd collected on the thread.
 */
#include "tests/platform/kernel/helpers.h"

#include <cstdio>

using namespace platform;
using namespace test;

namespace {

std::string ReadToEnd(HFILE file)
{
    std::string text;
    char buffer[1000];
    // A successful read of zero bytes means that the last write handle is closed, so an open
    // duplicate would keep this loop waiting.
    for (ULONG count = 0; DosRead(file, buffer, sizeof buffer, &count) == NO_ERROR && count > 0;)
        text.append(buffer, count);
    return text;
}

std::string CaptureStandardOutput(const std::function<void()>& print)
{
    Pipe pipe;
    std::string captured;
    // Reading has to start before print runs, or a long text would fill the pipe and block the
    // printing thread for good.
    LayerThread reader([&] { captured = ReadToEnd(pipe.readEnd); });
    HFILE saved = HF_NEW;
    HFILE output = HF_STDOUT;
    DosDupHandle(output, &saved);
    DosDupHandle(pipe.writeEnd, &output);
    print();
    // Standard output is itself a duplicate of the write end. It must be pointed back, and the
    // write end closed, before Join, or the reader would not see the end.
    DosDupHandle(saved, &output);
    DosClose(saved);
    DosClose(pipe.writeEnd);
    reader.Join();
    return captured;
}

std::string LongText()
{
    std::string text;
    for (int line = 0; line < 50'000; ++line)
        text += std::to_string(line) + '\n';
    return text;
}

TEST(Pipes, CarryMoreThanTheyHoldAndEndWhenTheWriterCloses)
{
    Pipe pipe;
    std::string text = LongText();
    LayerThread writer([&] {
        ULONG written = 0;
        EXPECT_EQ(DosWrite(pipe.writeEnd, text.data(), text.size(), &written), NO_ERROR);
        EXPECT_EQ(written, text.size());
        DosClose(pipe.writeEnd);
    });
    EXPECT_TRUE(ReadToEnd(pipe.readEnd) == text);
}

TEST(Pipes, AFullOneRefusesWholeRecordsAndBreaksWhenTheReaderCloses)
{
    Pipe pipe;
    char record[100] = {};
    ULONG total = 0;
    for (ULONG written = 1; written > 0; total += written) {
        ASSERT_EQ(WriteWithoutWaiting(pipe.writeEnd, record, sizeof record, &written), NO_ERROR);
        ASSERT_THAT(written, testing::AnyOf(0, sizeof record));
    }
    EXPECT_GE(total, 32768u);

    LayerThread writer([&] { EXPECT_EQ(DosWrite(pipe.writeEnd, record, sizeof record, nullptr), ERROR_BROKEN_PIPE); });
    writer.AwaitBlocked();
    DosClose(pipe.readEnd);
}

TEST(Pipes, TakeAllOfTheCLibrarysOutputLineByLine)
{
    std::string text = LongText();
    std::string captured = CaptureStandardOutput([&] {
        std::printf("%s", text.c_str());
        // This bypasses the C library's buffer, so "after" comes last only if printf's text has
        // already been flushed.
        DosWrite(HF_STDOUT, "after", 5, nullptr);
    });
    EXPECT_TRUE(captured == text + "after");
}

TEST(Terminal, GetsPositionedUtf8WithoutControlBytes)
{
    std::string_view text = "ä\x1B[2J\n\x7F"_cp850;
    // Row 2 and column 9 count from zero, the escape sequence from one, hence 3;10. Escape,
    // newline and 0x7F turn into question marks.
    EXPECT_EQ(CaptureStandardOutput([&] { VioWrtCharStr(text.data(), text.size(), 2, 9, 0); }), "\x1B[3;10Hä?[2J??");
}

} // namespace
