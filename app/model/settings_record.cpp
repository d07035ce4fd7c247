/*
 * Packs the options into a record of 14 bytes and unpacks them again. Pack and Unpack both walk
 * ForEachField, the one table of bit positions, so they cannot disagree about the format.
 * SettingsLoad packs the present values, lays the stored bytes over them and unpacks the result.
 * Only then can Upgrade replace the fields that an older version did not define, and
 * ResetImpossibleChoices check what is left.
 */
#include "app/model/settings_record.h"

#include "resources/main_window_ids.h"

#include <array>

namespace {

constexpr const char* kKey = "Settings";
// This is above every version that Upgrade tests for, so a record saved now is loaded without any
// upgrade.
constexpr USHORT kSavedVersion = 8;

// The record versions that brought new fields; an older record gets their defaults.
constexpr USHORT kJumpToRunningVersion = 3;
constexpr USHORT kScrollBarsAndScalesVersion = 4;
constexpr USHORT kSaveCyclicallyVersion = 5;
constexpr USHORT kTitlesAndColumnsVersion = 6;
constexpr USHORT kShutdownQuestionAndLinesVersion = 7;

// The defaults stand for a record that needs no upgrade.
constexpr USHORT kVersionOfDefaults = kShutdownQuestionAndLinesVersion;

// A version word and 96 bits of fields.
using Packed = std::array<BYTE, 14>;
constexpr int kVersionBits = 16;

// The oldest form was the first 15 bits alone.
constexpr std::size_t kLegacySize = 2;
// Treated as version 4, the oldest form keeps the caller's jumpToRunning, scroll bars and scales,
// and Upgrade sets only the later fields.
constexpr USHORT kLegacyVersion = 4;
constexpr int kLegacyBits = 15;

constexpr ULONG kFirstThreeColumns = 0x7;

constexpr USHORT kLayouts[kLayoutChoices] = {ids::kDefaultLayout, ids::kNormalLayout, ids::kChannelsOnlyLayout,
    ids::kBigLayout, ids::kMini1Layout, ids::kMini2Layout, ids::kMini3Layout};

// Calls visit(first bit, width, field) for every field.
template <typename Record, typename Visit>
void ForEachField(Record& record, Visit visit)
{
    // These positions are the stored format, so a field that moves or changes its width makes
    // existing records read wrongly. The fields fill bits 0 to 95 without gap or overlap: the mask
    // at 44 is 24 bits wide, and the next one starts at 68.
    visit(0, 1, record.trace.shown);
    visit(1, 1, record.trace.autoScroll);
    visit(2, 1, record.trace.extendedSelection);
    visit(3, 1, record.disableDeInit);
    visit(4, 1, record.miniMode);
    visit(5, 4, record.normal.layoutIndex);
    visit(9, 4, record.mini.layoutIndex);
    visit(13, 1, record.neverShowLogo);
    visit(14, 1, record.warnIfRunning);
    // The 15 bits of the oldest form end before this field.
    visit(15, 2, record.normal.channelScrollBars.horizontal);
    visit(17, 1, record.trace.jumpToEnd);
    visit(18, 1, record.jumpToRunning);
    visit(19, 2, record.mini.channelScrollBars.horizontal);
    visit(21, 2, record.normal.channelScrollBars.vertical);
    visit(23, 2, record.mini.channelScrollBars.vertical);
    visit(25, 3, record.statisticsScale.unit);
    visit(28, 1, record.statisticsScale.per1024);
    visit(29, 3, record.mainScale.unit);
    visit(32, 1, record.mainScale.per1024);
    visit(33, 2, record.normal.userScrollBars.horizontal);
    visit(35, 2, record.mini.userScrollBars.horizontal);
    visit(37, 2, record.normal.userScrollBars.vertical);
    visit(39, 2, record.mini.userScrollBars.vertical);
    visit(41, 1, record.saveCyclically);
    visit(42, 1, record.normal.showTitles);
    visit(43, 1, record.mini.showTitles);
    visit(44, 24, record.normal.columnMask);
    visit(68, 24, record.mini.columnMask);
    visit(92, 1, record.noShutdownQuestion);
    visit(93, 1, record.normal.showLines);
    visit(94, 1, record.mini.showLines);
    visit(95, 1, record.reservedFlag);
}

ULONG GetBits(platform::ByteView bytes, int first, int width)
{
    ULONG value = 0;
    // Going from the highest bit down leaves bit `first` as the lowest of the value. Bit 37, for
    // example, is bit 5 of byte 4.
    for (int bit = first + width - 1; bit >= first; --bit)
        value = value << 1 | (bytes[bit / 8] >> bit % 8 & 1);
    return value;
}

void SetBits(Packed& bytes, int first, int width, ULONG value)
{
    // Each bit is cleared before it is set, because SettingsLoad writes over bits that are already
    // filled. The lowest bit goes first, so version 8 is stored as the bytes 8 and 0. Bits of the
    // value beyond the width are lost.
    for (int bit = first; bit < first + width; ++bit, value >>= 1)
        bytes[bit / 8] = static_cast<BYTE>((bytes[bit / 8] & ~(1u << bit % 8)) | (value & 1) << bit % 8);
}

Packed Pack(const SSettingsRec& record, USHORT version)
{
    Packed bytes{};
    SetBits(bytes, 0, kVersionBits, version);
    ForEachField(record, [&](int first, int width, auto field) {
        SetBits(bytes, kVersionBits + first, width, static_cast<ULONG>(field));
    });
    return bytes;
}

void Unpack(const Packed& bytes, SSettingsRec& record)
{
    ForEachField(record, [&]<typename Field>(int first, int width, Field& field) {
        field = static_cast<Field>(GetBits(bytes, kVersionBits + first, width));
    });
}

void Upgrade(SSettingsRec& record, USHORT version)
{
    // The steps add up: a record of version 5 skips the first three and goes through the last two.
    if (version < kJumpToRunningVersion)
        record.jumpToRunning = true;
    if (version < kScrollBarsAndScalesVersion) {
        record.normal.channelScrollBars = record.mini.channelScrollBars = {ScrollBarMode::Never, ScrollBarMode::Never};
        record.normal.userScrollBars = record.mini.userScrollBars = {};
        record.mainScale = record.statisticsScale = {};
    }
    if (version < kSaveCyclicallyVersion)
        record.saveCyclically = false;
    if (version < kTitlesAndColumnsVersion) {
        record.normal.showTitles = record.mini.showTitles = false;
        record.normal.columnMask = kEveryColumn;
        record.mini.columnMask = kFirstThreeColumns;
    }
    if (version < kShutdownQuestionAndLinesVersion) {
        record.noShutdownQuestion = false;
        record.normal.showLines = record.mini.showLines = true;
    }
}

template <typename Choice>
void ResetIfBeyond(Choice& choice, Choice last)
{
    if (choice > last)
        choice = {};
}

void ResetImpossibleChoices(SSettingsRec& record)
{
    // The bits have room for more than the valid choices: a layout index can be up to 15 with only
    // 7 layouts, and a scroll bar mode can be 3. LayoutId uses the index without a check and
    // relies on this reset.
    for (SViewSet* set : {&record.normal, &record.mini}) {
        ResetIfBeyond<BYTE>(set->layoutIndex, kLayoutChoices - 1);
        for (SScrollBars* bars : {&set->channelScrollBars, &set->userScrollBars}) {
            ResetIfBeyond(bars->horizontal, ScrollBarMode::Always);
            ResetIfBeyond(bars->vertical, ScrollBarMode::Always);
        }
    }
    ResetIfBeyond(record.mainScale.unit, ByteUnit::Giga);
    ResetIfBeyond(record.statisticsScale.unit, ByteUnit::Giga);
}

} // namespace

USHORT SSettingsRec::LayoutId() const
{
    // Index 0 means a template of its own in mini mode; the other indexes mean the same in both
    // modes.
    BYTE index = ActiveSet().layoutIndex;
    return miniMode && index == 0 ? ids::kMiniLayout : kLayouts[index];
}

USHORT SettingsLoad(SSettingsRec& record, const CProfileApplication& profile)
{
    platform::Bytes stored = profile.Read(kKey);
    // With fewer than two bytes stored, these bytes remain, and their version keeps Upgrade from
    // changing anything.
    Packed bytes = Pack(record, kVersionOfDefaults);
    if (stored.size() == kLegacySize) {
        // The oldest form has no bit for this, so it must be off before the record is packed.
        record.trace.jumpToEnd = false;
        bytes = Pack(record, kLegacyVersion);
        SetBits(bytes, kVersionBits, kLegacyBits, GetBits(stored, 0, kLegacyBits));
    } else if (stored.size() > kLegacySize) {
        // A shorter record leaves the present values in the bytes it lacks, and a longer one is
        // cut to 14 bytes.
        std::copy_n(stored.begin(), std::min(stored.size(), bytes.size()), bytes.begin());
    }

    auto version = static_cast<USHORT>(GetBits(bytes, 0, kVersionBits));
    Unpack(bytes, record);
    Upgrade(record, version);
    ResetImpossibleChoices(record);
    return version;
}

void SettingsSave(const SSettingsRec& record, const CProfileApplication& profile)
{
    profile.Write(kKey, Pack(record, kSavedVersion));
}
