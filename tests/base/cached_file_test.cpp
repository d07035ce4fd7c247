/*
 * Checks the page cache of CRyCachedFile against a byte array and against counted disk operations.
 * WatchedFile sits between cache and disk through the virtual Os functions, where it counts calls
 * and can cut writes short. The fixture opens one scratch file through it, and the tests compare
 * what the cache returns with what test::ReadFile finds on disk.
 */
#include "base/files/cached_file.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class WatchedFile : public CRyCachedFile {
public:
    // Closes here because a base destructor no longer reaches these overrides, so the last writes
    // would go uncounted.
    ~WatchedFile() override { Close(); }

    int reads = 0;
    int writes = 0;
    int flushes = 0;
    bool diskIsFull = false;

protected:
    APIRET OsRead(HFILE file, void* buffer, ULONG length, ULONG* bytesRead) override
    {
        ++reads;
        return CRyCachedFile::OsRead(file, buffer, length, bytesRead);
    }

    APIRET OsWrite(HFILE file, const void* data, ULONG length, ULONG* bytesWritten) override
    {
        ++writes;
        // Half the data is really written and the call itself succeeds, so the shortfall shows
        // only in bytesWritten.
        return CRyCachedFile::OsWrite(file, data, diskIsFull ? length / 2 : length, bytesWritten);
    }

    APIRET OsFlush(HFILE) override
    {
        ++flushes;
        return NO_ERROR;
    }
};

class CachedFile : public testing::Test {
protected:
    void OpenWith(const std::string& contents)
    {
        test::WriteFile("data", contents);
        ASSERT_EQ(
            m_file.Open("data", OPEN_ACTION_OPEN_IF_EXISTS, OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE), NO_ERROR);
    }

    std::string ReadAt(ULONG offset, ULONG length)
    {
        // The by-value length goes in as the request and comes back as the count read, which cuts
        // the result at the end of the file.
        std::string bytes(length, '?');
        EXPECT_EQ(m_file.ReadAt(bytes.data(), offset, length, &length), NO_ERROR);
        return bytes.substr(0, length);
    }

    void WriteAt(ULONG offset, const std::string& bytes)
    {
        ULONG written = 0;
        EXPECT_EQ(m_file.WriteAt(bytes.data(), offset, static_cast<ULONG>(bytes.size()), &written), NO_ERROR);
        EXPECT_EQ(written, bytes.size());
    }

    // Declared before m_file, so that the file is closed before the scratch directory object is
    // destroyed.
    test::ScratchDirectory m_scratch;
    WatchedFile m_file;
};

TEST_F(CachedFile, AgreesWithAByteArrayUnderRandomOperations)
{
    // Three times what the cache holds, so pages have to be given up and read again.
    constexpr ULONG kRange = 3 * CRyCachedFile::kPageCount * CRyCachedFile::kPageSize;
    std::mt19937 random(3);
    std::string model(kRange / 2, '#');
    OpenWith(model);
    for (int step = 0; step < 4000; ++step) {
        auto offset = static_cast<ULONG>(random() % kRange);
        auto length = static_cast<ULONG>(1 + random() % 10000);
        if (auto choice = random() % 100; choice < 45) {
            std::string bytes(length, static_cast<char>('a' + step % 26));
            WriteAt(offset, bytes);
            // A write behind the end leaves a gap that must read as zeros, which is what resize
            // fills in.
            model.resize(std::max<std::size_t>(model.size(), offset + length));
            model.replace(offset, length, bytes);
        } else if (choice < 94) {
            // substr throws for an offset behind the end, while the file simply returns no bytes
            // there.
            ASSERT_TRUE(ReadAt(offset, length) == model.substr(std::min<std::size_t>(offset, model.size()), length))
                << step;
        } else if (choice < 98) {
            ASSERT_EQ(m_file.SetSize(offset), NO_ERROR);
            model.resize(offset);
        } else if (choice < 99) {
            // Fill must not change the contents, so the model stays as it is.
            ASSERT_EQ(m_file.Fill(offset), NO_ERROR);
        } else {
            ASSERT_EQ(m_file.Flush(), NO_ERROR);
            ASSERT_TRUE(test::ReadFile("data") == model) << step;
        }
    }
    ASSERT_EQ(m_file.Close(), NO_ERROR);
    EXPECT_TRUE(test::ReadFile("data") == model);
}

TEST_F(CachedFile, GoesToTheDiskOnlyWhenItMust)
{
    OpenWith(std::string(10000, '#'));
    m_file.Fill(0);
    ReadAt(0, 20000);
    m_file.Flush();
    // The 10000 bytes need three reads, which fits pages of 4096. The long read costs nothing
    // more, and flushing unchanged pages neither writes nor flushes the disk.
    EXPECT_EQ(std::tuple(m_file.reads, m_file.writes, m_file.flushes), std::tuple(3, 0, 0));

    // Ten bytes at 4090 cross the page border at 4096, so closing writes two pages.
    WriteAt(4090, "0123456789");
    m_file.Close();
    EXPECT_EQ(std::tuple(m_file.reads, m_file.writes, m_file.flushes), std::tuple(3, 2, 1));
    EXPECT_EQ(m_file.Seek(0), ERROR_INVALID_HANDLE);
}

TEST_F(CachedFile, AShortWriteIsReportedAndCanBeRepeated)
{
    OpenWith("");
    WriteAt(0, "0123456789");
    m_file.diskIsFull = true;
    // The page must stay marked as changed after the failure, because Close is expected to write
    // all ten bytes again.
    EXPECT_EQ(m_file.Flush(), ERROR_WRITE_FAULT);
    m_file.diskIsFull = false;
    EXPECT_EQ(m_file.Close(), NO_ERROR);
    EXPECT_EQ(test::ReadFile("data"), "0123456789");
}

} // namespace
