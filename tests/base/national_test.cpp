/*
 * Checks how numbers, money, dates and times follow the national settings of the user profile.
 * Each case writes a full set of settings with With, which then returns a formatter built
 * afterwards, and compares the text put into the fixture's buffer.
 */
#include "base/text/national.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace {

using Settings = std::map<std::string, const char*>;

class National : public testing::Test {
protected:
    // German settings but for the changes.
    static CRyNational With(Settings changes = {})
    {
        // insert keeps keys that are already present, so the changes win over the defaults.
        // Writing the full set each time also undoes what an earlier case changed.
        changes.insert({{"iDate", "1"}, {"iCurrency", "3"}, {"iDigits", "2"}, {"iTime", "1"}, {"iLzero", "1"},
            {"s1159", "AM"}, {"s2359", "PM"}, {"sCurrency", "DM"}, {"sThousand", "."}, {"sDecimal", ","},
            {"sDate", "."}, {"sTime", ":"}});
        for (const auto& [key, value] : changes) {
            // A null value has size zero and deletes the key, which tests a missing setting.
            auto size = static_cast<ULONG>(value ? std::strlen(value) + 1 : 0);
            PrfWriteProfileData(HINI_USERPROFILE, "PM_National", key.c_str(), value, size);
        }
        return {};
    }

    char m_buffer[40];
};

TEST_F(National, FormatsNumbers)
{
    ULONG length = 0;
    EXPECT_STREQ(With().FormatNumber(m_buffer, 4294967295), "4.294.967.295");
    EXPECT_STREQ(With().FormatNumber(m_buffer, 0, 4, &length), "   0");
    EXPECT_EQ(length, 4u);
    EXPECT_STREQ(With({{"sThousand", ""}}).FormatNumber(m_buffer, 1234567), "1234567");
    // Four bytes hold the first three characters and the zero.
    EXPECT_STREQ(With().FormatNumber(std::span(m_buffer, 4), 1234567), "1.2");
}

TEST_F(National, FormatsMoney)
{
    // Amounts are in thousandths and surplus digits are cut, not rounded: 1234567 gives 1.234,56.
    // The width applies to the part before the decimal sign, so 5000 with width 3 becomes "  5"
    // and ",00". Currency names are cut to five characters.
    const std::tuple<Settings, ULONG, ULONG, const char*> cases[] = {
        {{}, 1234567, 0, "1.234,56 DM"},
        {{{"iCurrency", "0"}}, 5000, 3, "DM  5,00"},
        {{{"iCurrency", "1"}, {"iDigits", "3"}}, 7, 3, "  0,007DM"},
        {{{"iCurrency", "2"}, {"iLzero", "0"}}, 500, 0, "DM ,50"},
        {{{"iCurrency", nullptr}, {"iDigits", "0"}}, 5000, 0, "5,"},
        {{{"sDecimal", ""}, {"sCurrency", "Taler!"}}, 5000, 0, "500 Taler"},
    };
    for (const auto& [settings, thousandths, width, expected] : cases)
        EXPECT_STREQ(With(settings).FormatMoney(m_buffer, thousandths, width), expected);

    // 2.01 times 1000 falls just below 2010 in binary and must not become 2,00.
    EXPECT_STREQ(With().FormatMoney(m_buffer, 2.01), "2,01 DM");
    // Rounding to whole thousandths would be wrong as well, as 2019.9 would become 2020 and print
    // as 2,02.
    EXPECT_STREQ(With().FormatMoney(m_buffer, 2.0199), "2,01 DM");
    // Five million is 5e9 thousandths, more than a ULONG holds.
    EXPECT_STREQ(With().FormatMoney(m_buffer, 5e6), "5.000.000,00 DM");
}

TEST_F(National, FormatsDates)
{
    // A missing iDate gives day, month, year. The values 0, 2 and 3 give month first,
    // year-month-day and year-day-month. The separator may have several characters.
    const std::pair<Settings, const char*> cases[] = {
        {{{"iDate", nullptr}}, "03.04.1997"},
        {{{"iDate", "0"}, {"sDate", "/"}, {"iLzero", "0"}}, "4/3/1997"},
        {{{"iDate", "2"}, {"sDate", " - "}}, "1997 - 04 - 03"},
        {{{"iDate", "3"}}, "1997.03.04"},
    };
    const DATETIME date{.day = 3, .month = 4, .year = 1997};
    for (const auto& [settings, expected] : cases)
        EXPECT_STREQ(With(settings).FormatDate(m_buffer, &date), expected);
}

TEST_F(National, FormatsTimes)
{
    CRyNational twelveHours = With({{"iTime", "0"}, {"iLzero", "0"}});
    // In twelve-hour form hour 0 is 12 AM and hour 12 is 12 PM.
    EXPECT_STREQ(twelveHours.FormatTime(m_buffer, 0, 5, CRyNational::kNoSeconds), "12:05 AM");
    EXPECT_STREQ(twelveHours.FormatTime(m_buffer, 12, 30, CRyNational::kNoSeconds), "12:30 PM");
    EXPECT_STREQ(twelveHours.FormatTime(m_buffer, 13, 0, 9), "1:00:09 PM");
    // The last argument forces 24 hours and leading zeros against the settings.
    EXPECT_STREQ(twelveHours.FormatTime(m_buffer, 7, 0, 9, nullptr, true), "07:00:09");
    EXPECT_STREQ(With({{"iTime", "0"}}).FormatTime(m_buffer, 13, 0, 9), "01:00:09 PM");
    EXPECT_STREQ(With().FormatTime(m_buffer, 13, 0, CRyNational::kNoSeconds), "13:00");
}

} // namespace
