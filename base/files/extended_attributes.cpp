#include "base/files/extended_attributes.h"

#include "base/memory/allocator.h"
#include "base/memory/raw_memory.h"
#include "base/text/text_functions.h"
#include "base/trap/trap_frame.h"
#include "platform/kernel/bytes.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

using platform::ByteReader;
using platform::Bytes;
using platform::ByteView;
using platform::ByteWriter;

namespace {

constexpr std::size_t kMaxNameLength = std::numeric_limits<BYTE>::max();
constexpr std::size_t kMaxDataLength = std::numeric_limits<USHORT>::max() - sizeof(USHORT);
constexpr std::size_t kMaxTextLength = 317;
constexpr ULONG kListGrowth = 512;
constexpr ULONG kNoNextEntry = 0;
// One listed entry without its value: the head, the longest name and its NUL.
constexpr std::size_t kListedEntrySize = offsetof(DENA2, szName) + kMaxNameLength + 1;

APIRET QueryInfo(HFILE file, const char* path, ULONG level, void* info, ULONG size)
{
    return path ? DosQueryPathInfo(path, level, info, size) : DosQueryFileInfo(file, level, info, size);
}

// A list begins with its own size.
Bytes MakeList(ByteView entries)
{
    ByteWriter list;
    list.Write(static_cast<ULONG>(sizeof(ULONG) + entries.size()));
    list.WriteBytes(entries);
    list.WriteZeros(sizeof(FEA2LIST));
    return list.Take();
}

APIRET QueryList(HFILE file, const char* path, std::string_view name, Bytes* answer)
{
    FILESTATUS4 status{};
    if (APIRET error = QueryInfo(file, path, FIL_QUERYEASIZE, &status, sizeof status))
        return error;

    ByteWriter entry;
    entry.Write(kNoNextEntry);
    entry.Write(static_cast<BYTE>(name.size()));
    entry.WriteText(name);
    Bytes names = MakeList(entry.View());

    for (ULONG room = status.cbList;; room += kListGrowth) {
        *answer = MakeList(Bytes(room));
        EAOP2 request{reinterpret_cast<GEA2LIST*>(names.data()), reinterpret_cast<FEA2LIST*>(answer->data())};
        APIRET result = QueryInfo(file, path, FIL_QUERYEASFROMLIST, &request, sizeof request);
        if (result != ERROR_BUFFER_OVERFLOW)
            return result;
    }
}

struct EntryHead {
    std::string_view name;
    USHORT valueLength;
};

EntryHead ReadEntryHead(ByteReader& reader)
{
    reader.ReadBytes(offsetof(FEA2, cbName));
    auto nameLength = reader.Read<BYTE>();
    auto valueLength = reader.Read<USHORT>();
    return {reader.ReadField(nameLength + 1), valueLength};
}

APIRET WriteCounted(HFILE file, const char* path, const char* name, USHORT type, ByteView bytes, std::size_t limit)
{
    if (bytes.size() > limit)
        return ERROR_BUFFER_OVERFLOW;
    ByteWriter value;
    value.Write(static_cast<USHORT>(bytes.size()));
    value.WriteBytes(bytes);
    return RyWriteEA(file, path, name, type, value.View().data(), static_cast<ULONG>(value.Size()));
}

SEAItem MakeItem(USHORT type, ByteView bytes)
{
    return {type, static_cast<USHORT>(bytes.size()), bytes.data()};
}

ULONG ReadListCount(ByteReader& reader)
{
    [[maybe_unused]] auto codePage = reader.Read<USHORT>();
    return reader.Read<USHORT>();
}

// Both list readers end at the first item that is not wholly there, whatever the count says.
std::vector<SEAItem> ReadMultiTyped(ByteReader& reader)
{
    std::vector<SEAItem> items;
    for (ULONG left = ReadListCount(reader); left > 0 && !reader.Failed(); --left) {
        auto type = reader.Read<USHORT>();
        if (type == EAT_MVMT)
            left += ReadListCount(reader);
        else if (ByteView bytes = reader.ReadBytes(reader.Read<USHORT>()); !reader.Failed())
            items.push_back(MakeItem(type, bytes));
    }
    return items;
}

std::vector<SEAItem> ReadSingleTyped(ByteReader& reader)
{
    std::vector<SEAItem> items;
    ULONG count = ReadListCount(reader);
    [[maybe_unused]] auto commonType = reader.Read<USHORT>();
    while (items.size() < count) {
        ByteView bytes = reader.ReadBytes(reader.Read<USHORT>());
        if (reader.Failed())
            break;
        items.push_back(MakeItem(EAT_MVST, bytes));
    }
    return items;
}

std::vector<SEAItem> ReadSingle(USHORT type, ByteReader& reader)
{
    std::size_t length = reader.Read<USHORT>();
    if (reader.Failed())
        return {};
    return {MakeItem(type, reader.ReadBytes(std::min(length, reader.Remaining())))};
}

std::vector<SEAItem> ItemsOf(const SEAValue& value)
{
    ByteReader reader({value.data, value.length});
    switch (value.type) {
    case EAT_ASCII:
    case EAT_BINARY:
    case EAT_BITMAP:
    case EAT_METAFILE:
    case EAT_ICON:
    case EAT_EA:
    case EAT_ASN1: return ReadSingle(value.type, reader);
    case EAT_MVMT: return ReadMultiTyped(reader);
    case EAT_MVST: return ReadSingleTyped(reader);
    default: return {{value.type, value.length, value.data}};
    }
}

} // namespace

APIRET RyWriteEA(HFILE file, const char* path, const char* name, USHORT type, const void* data, ULONG length)
{
    CRyTrapFrame frame("RyWriteEA");
    std::string_view nameText = name;
    if (nameText.size() > kMaxNameLength)
        return ERROR_INVALID_EA_NAME;
    if (length > kMaxDataLength)
        return ERROR_BUFFER_OVERFLOW;

    ByteWriter entry;
    entry.Write(kNoNextEntry);
    entry.Write<BYTE>(0);
    entry.Write(static_cast<BYTE>(nameText.size()));
    entry.Write(static_cast<USHORT>(length ? sizeof type + length : 0));
    entry.WriteText(nameText);
    if (length) {
        entry.Write(type);
        entry.WriteBytes(platform::AsBytes(data, length));
    }

    Bytes list = MakeList(entry.View());
    EAOP2 request{nullptr, reinterpret_cast<FEA2LIST*>(list.data())};
    return path ? DosSetPathInfo(path, FIL_QUERYEASIZE, &request, sizeof request, 0)
                : DosSetFileInfo(file, FIL_QUERYEASIZE, &request, sizeof request);
}

APIRET RyReadEA(HFILE file, const char* path, const char* name, SEAValue* value)
{
    CRyTrapFrame frame("RyReadEA");
    *value = {};
    if (std::string_view(name).size() > kMaxNameLength)
        return ERROR_INVALID_EA_NAME;
    Bytes list;
    if (APIRET error = QueryList(file, path, name, &list))
        return error;

    ByteReader reader(list);
    reader.Seek(offsetof(FEA2LIST, list));
    ByteReader stored(reader.ReadBytes(ReadEntryHead(reader).valueLength));
    value->type = stored.Read<USHORT>();
    value->length = static_cast<USHORT>(stored.Remaining());
    value->data = static_cast<BYTE*>(RyMalloc(nullptr, value->length));
    RyMemMove(value->data, stored.ReadBytes(value->length).data(), value->length);
    return NO_ERROR;
}

void RyFreeEA(SEAValue* value)
{
    RyFree(&value->data);
    value->length = 0;
}

APIRET RySetFileType(HFILE file, const char* path, const char* type)
{
    return WriteCounted(file, path, ".TYPE", EAT_ASCII, platform::AsBytes(type), kMaxTextLength);
}

APIRET RySetLongname(HFILE file, const char* path, const char* name)
{
    return WriteCounted(file, path, ".LONGNAME", EAT_ASCII, platform::AsBytes(name), kMaxTextLength);
}

APIRET RySetFileIcon(HFILE file, const char* path, const void* icon, ULONG length)
{
    return WriteCounted(file, path, ".ICON", EAT_ICON, platform::AsBytes(icon, length), kMaxDataLength);
}

APIRET RyQueryFileType(HFILE file, const char* path, char* buffer, ULONG size)
{
    CRyTrapFrame frame("RyQueryFileType");
    SEAValue value;
    if (APIRET error = RyReadEA(file, path, ".TYPE", &value))
        return error;
    RyPointer<BYTE> owner(value.data);

    std::vector<SEAItem> items = ItemsOf(value);
    auto text = std::find_if(items.begin(), items.end(), [](const SEAItem& item) { return item.type == EAT_ASCII; });
    if (text != items.end())
        RyCopyString({buffer, size}, platform::AsText({text->data, text->length}));
    return NO_ERROR;
}

ULONG RyQueryEAValueSize(const SEAValue* value, ULONG index, SEAItem* item)
{
    std::vector<SEAItem> items = ItemsOf(*value);
    if (index >= items.size())
        return 0;
    *item = items[index];
    return static_cast<ULONG>(items.size() - index);
}

ULONG RyGetEAList(HFILE file, const char* path, ULONG ordinal, char* buffer, ULONG size)
{
    CRyTrapFrame frame("RyGetEAList");
    alignas(DENA2) BYTE entry[kListedEntrySize] = {};
    ULONG count = 1;
    ULONG referenceType = path ? ENUMEA_REFTYPE_PATH : ENUMEA_REFTYPE_FHANDLE;
    const void* reference = path ? static_cast<const void*>(path) : &file;
    APIRET error =
        DosEnumAttribute(referenceType, reference, ordinal, entry, sizeof entry, &count, ENUMEA_LEVEL_NO_VALUE);
    if (error || count == 0 || size == 0)
        return 0;

    ByteReader reader(entry);
    EntryHead head = ReadEntryHead(reader);
    RyMemSet(buffer, 0, size);
    RyCopyString({buffer, size}, head.name);
    return head.valueLength;
}
