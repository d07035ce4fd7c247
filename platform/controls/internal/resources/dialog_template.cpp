/*
 * Turns a dialog table into one block of bytes and reads such a block back into items. The block
 * holds the header with the frame as its first item, then the controls as further items, then the
 * texts and records, to which the items refer by 16-bit offsets from the start of the block.
 * MakeItem and ReadItem are counterparts, so a change to one needs the matching change in the
 * other.
 */
#include "platform/controls/internal/resources/dialog_template.h"

#include "platform/kernel/code_page.h"

#include <limits>

namespace platform {
namespace {

constexpr USHORT kAbsent = 0xFFFF;
constexpr std::size_t kHeaderSize = offsetof(DLGTEMPLATE, adlgti);

// The texts and records that follow the items.
class Attachments {
public:
    // The zeros hold the place of the header and the items, so that offsets taken from the writer
    // count from the start of the template.
    explicit Attachments(std::size_t start) { m_writer.WriteZeros(start); }

    USHORT AddText(std::string_view text)
    {
        // An offset too large for the cast means more than 65535 bytes in all, and
        // MakeDialogTemplate then discards the whole template.
        auto offset = static_cast<USHORT>(m_writer.Size());
        m_writer.WriteText(text);
        return offset;
    }

    // Records are used where they lie, so they are aligned.
    USHORT AddRecord(ByteView record)
    {
        if (record.empty())
            return kAbsent;
        // Negating the unsigned size gives the gap to the next multiple: with 8-byte pointers, a
        // size of 29 needs 3 zeros and the record starts at 32.
        m_writer.WriteZeros(-m_writer.Size() % alignof(void*));
        auto offset = static_cast<USHORT>(m_writer.Size());
        m_writer.WriteBytes(record);
        return offset;
    }

    Bytes Take() { return m_writer.Take(); }

private:
    ByteWriter m_writer;
};

Bytes PresParamBlock(ByteView records)
{
    ByteWriter block;
    if (!records.empty()) {
        block.Write(static_cast<ULONG>(records.size()));
        block.WriteBytes(records);
    }
    return block.Take();
}

DLGTITEM MakeItem(const table::Control& control, Attachments& attachments)
{
    DLGTITEM item{};
    if (std::string_view windowClass = control.windowClass; windowClass.starts_with('#')) {
        // A class written as "#3" is stored as the number 3 with a name length of 0, by which
        // ReadItem knows to put the '#' back. Digits must follow the '#', as std::stoi throws
        // without them.
        item.offClassName = static_cast<USHORT>(std::stoi(control.windowClass + 1));
    } else {
        item.cchClassName = static_cast<USHORT>(windowClass.size());
        item.offClassName = attachments.AddText(windowClass);
    }
    item.cchText = static_cast<USHORT>(control.text.size());
    item.offText = attachments.AddText(control.text);
    item.flStyle = control.style;
    item.x = control.box.x;
    item.y = control.box.y;
    item.cx = control.box.cx;
    item.cy = control.box.cy;
    item.id = control.id;
    item.offPresParams = attachments.AddRecord(PresParamBlock(control.presParams));
    item.offCtlData = attachments.AddRecord(control.controlData);
    return item;
}

table::Control FrameOf(const table::Dialog& dialog)
{
    table::Box box{0, 0, static_cast<SHORT>(dialog.size.cx), static_cast<SHORT>(dialog.size.cy)};
    table::Control frame{WC_FRAME, dialog.id, dialog.title, box, dialog.style};
    frame = frame.Data(AsBytes(&dialog.frameFlags, sizeof dialog.frameFlags));
    return dialog.font.empty() ? frame : frame.Font(dialog.font);
}

template <typename Record>
Record ReadRecord(ByteReader& reader)
{
    // The bytes are copied because they may lie unaligned for the struct. When the read yields
    // nothing, the record stays all zero.
    Record record{};
    if (ByteView bytes = reader.ReadBytes(sizeof record); !bytes.empty())
        std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

std::string ReadTextAt(ByteReader& reader, USHORT offset, USHORT length)
{
    reader.Seek(offset);
    return std::string(AsText(reader.ReadBytes(length)));
}

TemplateItem ReadItem(ByteReader& reader, std::size_t offset)
{
    reader.Seek(offset);
    auto stored = ReadRecord<DLGTITEM>(reader);
    // Both corners are converted, not the size, so that edges which meet in dialog units also meet
    // in pixels: a control at 10 with width 5 ends exactly where one at 15 begins, however the
    // units round.
    POINTL origin = DialogUnitsToPixels({stored.x, stored.y});
    POINTL corner = DialogUnitsToPixels({stored.x + stored.cx, stored.y + stored.cy});

    TemplateItem item{.style = stored.flStyle, .rect = {origin.x, origin.y, corner.x, corner.y}, .id = stored.id};
    item.windowClass = stored.cchClassName ? ReadTextAt(reader, stored.offClassName, stored.cchClassName)
                                           : '#' + std::to_string(stored.offClassName);
    item.text = ReadTextAt(reader, stored.offText, stored.cchText);
    if (stored.offPresParams != kAbsent) {
        // PresParamBlock puts the length of the records in front of them. It is read first, and
        // the second seek goes back so that the view begins with it.
        reader.Seek(stored.offPresParams);
        std::size_t size = sizeof(PRESPARAMS) + reader.Read<ULONG>();
        reader.Seek(stored.offPresParams);
        item.presParams = reader.ReadBytes(size);
    }
    if (stored.offCtlData != kAbsent) {
        reader.Seek(stored.offCtlData);
        item.controlData = reader.ReadBytes(reader.Remaining());
    }
    return item;
}

} // namespace

Bytes table::MakeDialogTemplate(const Dialog& dialog)
{
    Attachments attachments(sizeof(DLGTEMPLATE) + dialog.controls.size() * sizeof(DLGTITEM));
    DLGTEMPLATE head{.codepage = kCodePage, .offadlgti = kHeaderSize, .iItemFocus = kAbsent};
    head.adlgti[0] = MakeItem(FrameOf(dialog), attachments);
    head.adlgti[0].cChildren = static_cast<USHORT>(dialog.controls.size());
    std::vector<DLGTITEM> items;
    for (const Control& control : dialog.controls)
        items.push_back(MakeItem(control, attachments));

    Bytes bytes = attachments.Take();
    // The size and the offsets are stored in 16 bits, so a longer template cannot be expressed and
    // gives an empty result.
    if (bytes.size() > std::numeric_limits<USHORT>::max())
        return {};
    head.cbTemplate = static_cast<USHORT>(bytes.size());
    std::memcpy(bytes.data(), &head, sizeof head);
    ByteView itemBytes = AsBytes(items.data(), items.size() * sizeof(DLGTITEM));
    std::copy(itemBytes.begin(), itemBytes.end(), bytes.begin() + sizeof head);
    return bytes;
}

std::vector<TemplateItem> ReadDialogTemplate(ByteView bytes)
{
    ByteReader reader(bytes);
    auto head = ReadRecord<DLGTEMPLATE>(reader);
    std::vector<TemplateItem> items;
    // Item 0 is the frame, which cChildren does not count; hence `<=`, and a dialog without
    // controls still gives one item.
    for (std::size_t i = 0; i <= head.adlgti[0].cChildren && !reader.Failed(); ++i)
        items.push_back(ReadItem(reader, kHeaderSize + i * sizeof(DLGTITEM)));
    // The order of the tests matters: a reader that failed on the header leaves no items, and
    // front() needs one.
    if (reader.Failed() || items.front().windowClass != WC_FRAME)
        return {};
    return items;
}

} // namespace platform
