#include "app/model/settings_record.h"
#include "app/model/statistics.h"
#include "base/text/national.h"
#include "base/time/calendar.h"
#include "tests/support/scratch_directory.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace testing;
using platform::Bytes;

namespace {

constexpr SNationalSettings kGerman{.sThousand = ".", .sDecimal = ","};

DATETIME Date(UCHAR day, UCHAR month, USHORT year = 2024)
{
    return {.hours = 9, .minutes = 5, .seconds = 7, .day = day, .month = month, .year = year};
}

double PointInTime(DATETIME date)
{
    return RyDateTimeToDouble(&date);
}

class StoredValues : public Test {
protected:
    StoredValues() { profile.Open(NULLHANDLE, "test.ini"); }

    SSettingsRec LoadSettings(const Bytes& stored, USHORT expectedVersion)
    {
        SSettingsRec record;
        settings.Write("Settings", stored);
        EXPECT_EQ(SettingsLoad(record, settings), expectedVersion);
        return record;
    }

    test::ScratchDirectory directory;
    CRyPrf profile;
    CProfileApplication settings{&profile, "Morvex"};
    CProfileApplication transfers{&profile, "Isdn::Transfers"};
};

TEST_F(StoredValues, SettingsKeepTheirBits)
{
    SettingsSave(LoadSettings({}, 7), settings);
    EXPECT_EQ(settings.Read("Settings"), (Bytes{8, 0, 4, 0, 4, 0x10, 1, 0xF4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x6F}));

    const Bytes unusual{8, 0, 0xDB, 0xAA, 0x52, 0x89, 0x2C, 0x5B, 1, 2, 3, 4, 5, 0x96};
    SSettingsRec record = LoadSettings(unusual, 8);
    EXPECT_EQ(record.LayoutId(), 1200);
    EXPECT_EQ(record.mainScale.unit, ByteUnit::Giga);
    SettingsSave(record, settings);
    EXPECT_EQ(settings.Read("Settings"), unusual);
}

TEST_F(StoredValues, OldSettingsAreUpgradedAndAbsurdOnesReset)
{
    SSettingsRec legacy = LoadSettings({0x21, 0}, 4);
    EXPECT_TRUE(legacy.trace.shown && !legacy.normal.showTitles && legacy.mini.showLines);
    EXPECT_EQ(legacy.LayoutId(), 900);
    EXPECT_EQ(legacy.mini.columnMask, 7u);

    SSettingsRec third = LoadSettings({3, 0, 0, 0, 0, 0}, 3);
    EXPECT_EQ(third.mini.channelScrollBars.vertical, ScrollBarMode::Never);
    EXPECT_TRUE(third.statisticsScale.per1024 && !third.jumpToRunning);

    SSettingsRec absurd = LoadSettings(Bytes(20, 0xFF), 0xFFFF);
    EXPECT_EQ(absurd.LayoutId(), 600);
    EXPECT_EQ(absurd.statisticsScale.unit, ByteUnit::Automatic);
    EXPECT_EQ(absurd.normal.userScrollBars.horizontal, ScrollBarMode::Automatic);
}

TEST_F(StoredValues, StatisticsOfEveryGenerationAreRead)
{
    platform::StoppedClock clock;
    platform::SetClockDate(Date(1, 5));
    const double now = PointInTime(Date(1, 5));
    auto stored = [](std::initializer_list<double> times, std::optional<BYTE> flags) {
        platform::ByteWriter writer;
        for (double time : times) {
            writer.Write(time);
            writer.Write<ULONG>(1);
            writer.Write<std::uint64_t>(2);
            writer.Write<std::uint64_t>(3);
            if (flags)
                writer.Write(*flags);
        }
        return writer.Take();
    };
    transfers.Write("both", stored({5, 6}, 0x7D));
    transfers.Write("flagless", stored({5, NAN}, std::nullopt));
    transfers.Write("odd", Bytes(30, 1));
    transfers.Write("single", stored({5}, 0x02));
    transfers.Write(std::string(64, 'x'), stored({5}, 0));
    CProfileApplication(&profile, "Isdn::StatSett").WriteText("both:Log1", "month.log");

    CTransferList list;
    list.Load(&profile);
    ASSERT_EQ(list.Count(), 4u);
    const STransferRec expected[] = {
        {6, {1, 2, 3}, true, false, true, 15}, {now, {1, 2, 3}, false, false, false, 1}, {now, {}, false, true}, {now}};
    for (const STransferStat* record : list.All())
        EXPECT_TRUE(expected[record->index] == STransferRec((*record)[Counter::Monthly])) << record->name;
    EXPECT_EQ((*list.At(0))[Counter::Monthly].logFile, "month.log");

    transfers.Delete("both");
    list.Save(&profile);
    EXPECT_EQ(transfers.Read("both"), stored({5, 6}, 0x7D));
}

TEST_F(StoredValues, ResetLeavesALogLine)
{
    platform::StoppedClock clock;
    platform::SetClockDate(Date(1, 5));
    STransferStat record{"Ann"};
    record[Counter::Total] = {{PointInTime(Date(14, 3)), {3700, 1234567, 89}}, ".\\total.log"};
    ResetCounter(record, Counter::Total, ResetCause::ByHand, kGerman);
    EXPECT_EQ(test::ReadFile("total.log"),
        "01.05.2024 09:05:07; Ann        total;   manually; last reset 14.03.2024 09:05:07; "
        "dur:      3.700 sec; RX:    1.234.567 byte; TX:           89 byte\n");
    EXPECT_TRUE(STransferRec(record[Counter::Total]) == STransferRec{PointInTime(Date(1, 5))});
}

TEST(Statistics, ResetFallsDueOnceAMonth)
{
    const std::tuple<DATETIME, BYTE, DATETIME, bool> cases[] = {
        {Date(14, 3), 15, Date(2, 4), false},
        {Date(14, 3), 15, Date(15, 4), true},
        {Date(15, 4), 15, Date(30, 4), false},
        {Date(31, 1), 31, Date(29, 2), false},
        {Date(31, 1), 31, Date(31, 3), true},
        {Date(1, 4, 2023), 0, Date(1, 4), true},
        {Date(1, 6), 1, Date(1, 4), false},
    };
    for (const auto& [last, day, now, due] : cases) {
        STransferRec counter{.resetTime = PointInTime(last), .periodicReset = true, .resetDay = day};
        EXPECT_EQ(counter.IsResetDue(now), due) << int(now.day) << "." << int(now.month);
    }
}

TEST(ByteText, ScalesAndRounds)
{
    const std::tuple<std::uint64_t, SByteScale, const char*> cases[] = {
        {1000, {}, "1.000"},
        {1536, {}, "1,5K"},
        {2047, {}, "2,0K"},
        {2500000, {ByteUnit::Automatic, false}, "2,5M"},
        {2500000, {ByteUnit::Byte}, "2.500.000"},
        {500, {ByteUnit::Kilo}, "0,5K"},
        {3ull << 30, {ByteUnit::Giga}, "3,0G"},
        {UINT64_MAX, {}, "16,0E"},
    };
    for (const auto& [value, scale, text] : cases)
        EXPECT_EQ(Ulong2Text0(value, {scale, kGerman}), text);
}

} // namespace
