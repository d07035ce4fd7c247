/*
 * Reads and writes the linked records of a binary profile. ParseIndex drops padding and lets
 * Parser follow the chains, collecting names and the places of values; Parse then copies the
 * values out of the file. Serialize goes forward once and patches links and the total length when
 * they become known. Reading and writing share the record types, so each Read, Write and kSize
 * must describe the same layout.
 */
#include "platform/kernel/ini_format.h"

namespace platform::ini {
namespace {

// The length is stored twice.
Extent ReadExtent(ByteReader& reader)
{
    auto length = reader.Read<USHORT>();
    // The second copy is skipped without being compared with the first.
    reader.Read<USHORT>();
    return {length, reader.Read<ULONG>()};
}

void WriteExtent(ByteWriter& writer, Extent extent)
{
    writer.Write(extent.length);
    writer.Write(extent.length);
    writer.Write(extent.offset);
}

// In a sound file no byte serves twice, so having read more than the file holds means a cycle or overlapping records.
class Parser {
public:
    explicit Parser(ByteView file)
        : m_reader(file)
        , m_size(file.size())
    {
    }

    std::optional<Index> Parse()
    {
        auto head = ReadRecord<Head>(0);
        if (head.signature != kSignature || head.fileLength != m_size)
            return std::nullopt;
        Index index;
        for (ULONG offset = head.firstApplication == m_size ? 0 : head.firstApplication; offset && IsSound();) {
            auto application = ReadRecord<ApplicationRecord>(offset);
            std::string name = ReadName(application.name);
            // Records with the same application name are united. merge leaves keys that are
            // already there, so the first occurrence wins, as it does in ReadKeys. An application
            // without keys leaves no entry.
            if (KeyIndex keys = ReadKeys(application.firstKey); !keys.empty())
                index[name].merge(keys);
            offset = application.next;
        }
        // The last record or name may have been the bad one, so the loop's check has to be
        // repeated.
        return IsSound() ? std::optional(std::move(index)) : std::nullopt;
    }

private:
    bool IsSound() const { return !m_reader.Failed() && !m_hasBadName && m_bytesRead <= m_size; }

    KeyIndex ReadKeys(ULONG offset)
    {
        KeyIndex keys;
        while (offset && IsSound()) {
            auto key = ReadRecord<KeyRecord>(offset);
            // Read for its range check and its share of m_bytesRead; the index keeps the extent
            // alone.
            ReadBytes(key.value);
            keys.try_emplace(ReadName(key.name), key.value);
            offset = key.next;
        }
        return keys;
    }

    template <typename Record>
    Record ReadRecord(ULONG offset)
    {
        // This count is what ends a cycle. In a 100-byte file, the head and one application take
        // 40 bytes, so a key record that links to itself exceeds the size by its third reading (40
        // + 3 * 24 = 112).
        m_bytesRead += Record::kSize;
        m_reader.Seek(offset);
        return Record::Read(m_reader);
    }

    ByteView ReadBytes(Extent extent)
    {
        // Where nothing is to be read, the offset does not matter.
        if (extent.length == 0)
            return {};
        m_bytesRead += extent.length;
        m_reader.Seek(extent.offset);
        return m_reader.ReadBytes(extent.length);
    }

    std::string ReadName(Extent extent)
    {
        std::string_view field = AsText(ReadBytes(extent));
        std::size_t end = field.find('\0');
        // The one NUL must be the last byte: "ab\0" passes with end 2 and size 3, while "a\0b", a
        // field without NUL and an empty field are bad. The flag stays set for the rest of the
        // parse.
        m_hasBadName |= end == field.npos || end != field.size() - 1;
        return std::string(field.substr(0, end));
    }

    ByteReader m_reader;
    std::size_t m_size;
    std::size_t m_bytesRead = 0;
    bool m_hasBadName = false;
};

Extent MakeExtent(std::size_t offset, std::size_t length)
{
    // The casts cut silently, so a length must be within kMaxLength, a name's NUL included: 65536
    // would be stored as 0.
    return {static_cast<USHORT>(length), static_cast<ULONG>(offset)};
}

ULONG EndOf(Extent extent)
{
    return extent.offset + extent.length;
}

// Old copy tools padded files with ^Z to a whole number of blocks, so what follows the length that the head gives is
// not part of the profile. A longer length is left for the parser to refuse: the file has been cut.
ByteView WithoutTail(ByteView file)
{
    ByteReader reader(file);
    const Head head = Head::Read(reader);
    // Cutting at the end leaves all offsets as they were, so extents found in the shorter view
    // also fit the whole file.
    return !reader.Failed() && head.fileLength < file.size() ? file.first(head.fileLength) : file;
}

// Every record starts with its link, which is filled in once its successor's place is known.
class Chain {
public:
    // Call it right before writing a record, since it takes the current end as that record's
    // offset. The last link stays 0, which ends the chain.
    void LinkToEnd(ByteWriter& writer)
    {
        if (m_previous)
            writer.Patch<ULONG>(m_previous, writer.Size());
        m_previous = writer.Size();
    }

private:
    // 0 means no record yet; the head occupies that offset, so no record can.
    std::size_t m_previous = 0;
};

void WriteKeys(ByteWriter& writer, const Keys& keys)
{
    Chain chain;
    for (const auto& [name, value] : keys) {
        chain.LinkToEnd(writer);
        // Record, name and value lie back to back. For "Font" at offset 60 the name is at 84 with
        // length 5, and the value starts at 89.
        Extent nameExtent = MakeExtent(writer.Size() + KeyRecord::kSize, name.size() + 1);
        KeyRecord{0, nameExtent, MakeExtent(EndOf(nameExtent), value.size())}.Write(writer);
        writer.WriteText(name);
        writer.WriteBytes(value);
    }
}

} // namespace

Head Head::Read(ByteReader& reader)
{
    // Braces evaluate from left to right, so the reads follow the order of the fields; call
    // parentheses would not promise that.
    Head head{reader.Read<ULONG>(), reader.Read<ULONG>(), reader.Read<ULONG>()};
    reader.ReadBytes(2 * sizeof(ULONG));
    return head;
}

void Head::Write(ByteWriter& writer) const
{
    writer.Write(signature);
    writer.Write(firstApplication);
    writer.Write(fileLength);
    writer.WriteZeros(2 * sizeof(ULONG));
}

ApplicationRecord ApplicationRecord::Read(ByteReader& reader)
{
    ApplicationRecord record{reader.Read<ULONG>(), reader.Read<ULONG>()};
    reader.ReadBytes(sizeof(ULONG));
    record.name = ReadExtent(reader);
    return record;
}

void ApplicationRecord::Write(ByteWriter& writer) const
{
    writer.Write(next);
    writer.Write(firstKey);
    writer.WriteZeros(sizeof(ULONG));
    WriteExtent(writer, name);
}

KeyRecord KeyRecord::Read(ByteReader& reader)
{
    auto next = reader.Read<ULONG>();
    reader.ReadBytes(sizeof(ULONG));
    return {next, ReadExtent(reader), ReadExtent(reader)};
}

void KeyRecord::Write(ByteWriter& writer) const
{
    writer.Write(next);
    writer.WriteZeros(sizeof(ULONG));
    WriteExtent(writer, name);
    WriteExtent(writer, value);
}

std::optional<Index> ParseIndex(ByteView file)
{
    return file.empty() ? Index() : Parser(WithoutTail(file)).Parse();
}

std::optional<Contents> Parse(ByteView file)
{
    std::optional<Index> index = ParseIndex(file);
    if (!index)
        return std::nullopt;
    Contents contents;
    for (const auto& [application, keys] : *index) {
        for (const auto& [key, extent] : keys) {
            // Made before the length is looked at, so that a key with an empty value still
            // appears. Such a value's offset was never checked and must not be used.
            Bytes& value = contents[application][key];
            if (extent.length > 0)
                value.assign(file.begin() + extent.offset, file.begin() + extent.offset + extent.length);
        }
    }
    return contents;
}

Bytes Serialize(const Contents& contents)
{
    ByteWriter writer;
    // The first application directly follows the head. If none is written, this offset equals the
    // file's length, which the parser takes as no application.
    Head{.firstApplication = Head::kSize}.Write(writer);
    Chain chain;
    for (const auto& [name, keys] : contents) {
        // Without keys, firstKey would point at whatever follows the name, such as the next
        // application.
        if (keys.empty())
            continue;
        chain.LinkToEnd(writer);
        Extent nameExtent = MakeExtent(writer.Size() + ApplicationRecord::kSize, name.size() + 1);
        ApplicationRecord{0, EndOf(nameExtent), nameExtent}.Write(writer);
        writer.WriteText(name);
        WriteKeys(writer, keys);
    }
    // The offset in the struct serves as the offset in the file because Head::Write writes the
    // fields in their declared order from byte 0.
    writer.Patch<ULONG>(offsetof(Head, fileLength), writer.Size());
    return writer.Take();
}

} // namespace platform::ini
