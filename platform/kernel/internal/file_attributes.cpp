/*
 * Keeps a file's extended attributes as the host's "user." attributes and converts them to and
 * from packed lists. EntryWriter builds the lists for ListSize, Query and Enumerate; ForEachEntry
 * walks the lists that callers pass in. An empty value and a missing attribute count as the same
 * thing, both when reading and when setting. Attributes are not cached, so a change between two
 * calls shows in the second.
 */
#include "platform/kernel/internal/file_attributes.h"

#include "platform/kernel/internal/results.h"

#include <cerrno>
#include <climits>
#include <optional>
#include <sys/xattr.h>
#include <utility>

namespace platform {
namespace {

constexpr std::string_view kHostPrefix = "user.";
// An entry holds the size of its value in a USHORT, so a longer one could not be described.
constexpr std::size_t kLongestValue = 0xFFFF;
constexpr std::size_t kEntryAlignment = 4;

std::string HostAttributeName(std::string_view name)
{
    return std::string(kHostPrefix).append(name);
}

// Builds a chain of FEA2 entries.
class EntryWriter {
public:
    // `value` may be left out while its size is given.
    void Add(std::string_view name, std::size_t valueSize, ByteView value)
    {
        if (m_previous) {
            // Pads to the next multiple of four: size 13 gets 3 zeros, size 16 none.
            m_writer.WriteZeros(-m_writer.Size() % kEntryAlignment);
            // A link is the distance from its own entry, not an offset in the list. Name "AB" with
            // a 3-byte value takes 8 + 3 + 3 = 14 bytes, so its link becomes 16.
            m_writer.Patch<ULONG>(*m_previous, m_writer.Size() - *m_previous);
        }
        m_previous = m_writer.Size();
        // 0 marks the last entry until another Add patches it.
        m_writer.Write<ULONG>(0);
        m_writer.Write<BYTE>(0);
        m_writer.Write<BYTE>(name.size());
        m_writer.Write<USHORT>(valueSize);
        m_writer.WriteText(name);
        m_writer.WriteBytes(value);
    }

    ByteView View() const { return m_writer.View(); }

private:
    ByteWriter m_writer;
    std::optional<std::size_t> m_previous;
};

// Calls `visit` with a reader behind the link of each entry of a GEA2LIST or FEA2LIST.
template <typename List, typename Visit>
APIRET ForEachEntry(const List& list, Visit visit)
{
    // cbList is taken at its word, so the caller must own that many bytes.
    ByteReader reader(AsBytes(&list, list.cbList));
    // A list that is nothing but its cbList has no entries. Links are unsigned and 0 ends the
    // walk, so the offset only grows and cannot cycle.
    for (std::size_t offset = sizeof list.cbList; offset != list.cbList;) {
        reader.Seek(offset);
        auto next = reader.Read<ULONG>();
        APIRET error = visit(reader);
        // Looked at after the visit, so a visitor that changes something must check the reader
        // itself first. A failed read takes precedence over the visitor's error.
        if (reader.Failed())
            return ERROR_EA_LIST_INCONSISTENT;
        if (error || next == 0)
            return error;
        offset += next;
    }
    return NO_ERROR;
}

ULONG ListSizeOf(const EntryWriter& entries)
{
    return sizeof(FEA2LIST::cbList) + entries.View().size();
}

} // namespace

// The /proc link makes the path calls reach the open file, even if it has been renamed. The
// descriptor is not owned and must stay open while this object is used.
FileAttributes::FileAttributes(int descriptor)
    : m_path("/proc/self/fd/" + std::to_string(descriptor))
{
}

FileAttributes::FileAttributes(const char* hostPath)
    : m_path(hostPath)
{
}

std::vector<std::string> FileAttributes::Names() const
{
    Bytes list(XATTR_LIST_MAX);
    // The buffer has the host's upper limit for a list, so no size is asked for first. A failure
    // counts as no names.
    list.resize(std::max<ssize_t>(listxattr(m_path.c_str(), reinterpret_cast<char*>(list.data()), list.size()), 0));

    std::vector<std::string> names;
    for (ByteReader reader(list); reader.Remaining() > 0;) {
        if (std::string_view name = reader.ReadText(); name.starts_with(kHostPrefix))
            names.emplace_back(name.substr(kHostPrefix.size()));
    }
    // The host promises no order, while Enumerate needs the same positions from call to call.
    std::ranges::sort(names);
    return names;
}

Bytes FileAttributes::Get(std::string_view name) const
{
    Bytes value(kLongestValue);
    ssize_t size = getxattr(m_path.c_str(), HostAttributeName(name).c_str(), value.data(), value.size());
    // Any failure gives an empty value: a missing attribute, or one longer than kLongestValue.
    value.resize(std::max<ssize_t>(size, 0));
    return value;
}

APIRET FileAttributes::Set(std::string_view name, ByteView value) const
{
    std::string hostName = HostAttributeName(name);
    // The host's limit of 255 includes the prefix, which leaves 250 bytes for the name.
    if (name.empty() || hostName.size() > XATTR_NAME_MAX)
        return ERROR_INVALID_EA_NAME;
    if (!value.empty())
        return HostResult(setxattr(m_path.c_str(), hostName.c_str(), value.data(), value.size(), 0));
    // Removing what is not there is a success.
    return removexattr(m_path.c_str(), hostName.c_str()) == 0 || errno == ENODATA ? NO_ERROR : LastHostError();
}

ULONG FileAttributes::ListSize() const
{
    EntryWriter entries;
    for (const std::string& name : Names()) {
        Bytes value = Get(name);
        entries.Add(name, value.size(), value);
    }
    return ListSizeOf(entries);
}

APIRET FileAttributes::Query(const GEA2LIST& names, FEA2LIST& answer) const
{
    EntryWriter entries;
    APIRET error = ForEachEntry(names, [&](ByteReader& entry) {
        std::string_view name = entry.ReadField(entry.Read<BYTE>());
        Bytes value = Get(name);
        // A name that the file lacks still gets an entry, with an empty value, so each requested
        // name is answered.
        entries.Add(name, value.size(), value);
        return NO_ERROR;
    });
    if (error)
        return error;
    // cbList is the room in the answer on entry and the size used on return. If the room is too
    // small, the answer stays untouched.
    if (ListSizeOf(entries) > answer.cbList)
        return ERROR_BUFFER_OVERFLOW;
    answer.cbList = ListSizeOf(entries);
    std::ranges::copy(entries.View(), reinterpret_cast<BYTE*>(&answer) + sizeof answer.cbList);
    return NO_ERROR;
}

// Entries are set one by one. An error ends the walk, but those before it stay set.
APIRET FileAttributes::Set(const FEA2LIST& attributes) const
{
    return ForEachEntry(attributes, [this](ByteReader& entry) {
        entry.Read<BYTE>(); // flags, which the host cannot keep
        auto nameLength = entry.Read<BYTE>();
        auto valueSize = entry.Read<USHORT>();
        // nameLength leaves out the NUL; without the 1 the value would start a byte early.
        std::string_view name = entry.ReadField(nameLength + 1);
        ByteView value = entry.ReadBytes(valueSize);
        // Checked before setting, so that a cut entry changes nothing.
        return entry.Failed() ? ERROR_EA_LIST_INCONSISTENT : Set(name, value);
    });
}

// `first` counts from 1. `count` brings the number wanted and returns the number delivered.
APIRET FileAttributes::Enumerate(ULONG first, std::span<BYTE> buffer, ULONG& count) const
{
    std::vector<std::string> names = Names();
    ULONG wanted = std::exchange(count, 0);
    EntryWriter entries;
    for (std::size_t index = first - 1; index < names.size() && count < wanted; ++index, ++count) {
        entries.Add(names[index], Get(names[index]).size(), {});
        if (entries.View().size() > buffer.size())
            return count > 0 ? NO_ERROR : ERROR_BUFFER_OVERFLOW;
        // The whole list is copied after each entry that fits. When the next does not, the buffer
        // still holds the previous copy, whose last link is 0, because Add patched the writer
        // alone.
        std::ranges::copy(entries.View(), buffer.begin());
    }
    return NO_ERROR;
}

} // namespace platform
