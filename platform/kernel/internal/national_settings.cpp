/*
 * Builds the national settings in two layers: a table of English or German defaults, then what the
 * host locale offers on top. LocaleReader writes into the map that already holds the defaults, and
 * Take turns down unusable values, so a key may be replaced but is not lost. The result is copied
 * into ini keys as null-terminated text.
 */
#include "platform/kernel/internal/national_settings.h"

#include "platform/kernel/code_page.h"
#include "platform/kernel/profile.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>

namespace platform {
namespace {

using Settings = std::map<std::string, std::string>;

struct Default {
    const char* key;
    const char* english;
    const char* german;
};

// Holds each key that LocaleReader may replace, and iLzero, which it leaves alone.
constexpr Default kDefaults[] = {
    {"iCountry", "1", "49"},
    {"iDate", "0", "1"},
    {"iCurrency", "0", "3"},
    {"iDigits", "2", "2"},
    {"iTime", "1", "1"},
    {"iLzero", "1", "1"},
    {"s1159", "AM", "AM"},
    {"s2359", "PM", "PM"},
    {"sCurrency", "$", "EUR"},
    {"sThousand", ",", "."},
    {"sDecimal", ".", ","},
    {"sDate", "/", "."},
    {"sTime", ":", ":"},
    {"sList", ",", ";"},
    {"iMeasurement", "1", "2"},
};

// A strftime format, reduced to its conversion letters and the first punctuation between them.
struct TimeFormat {
    // "%d.%m.%Y" gives the letters "dmY" and the separator "."; only a mark directly after the
    // first conversion counts.
    explicit TimeFormat(std::string_view format)
    {
        for (std::size_t mark = format.find('%'); mark != format.npos; mark = format.find('%', mark + 1)) {
            // Skips flags and modifiers, so that "%-d" counts as "d".
            std::size_t letter = format.find_first_not_of("-_0^EO", mark + 1);
            if (letter != format.npos)
                letters += format[letter];
            if (letters.size() == 1 && letter < format.size() - 1 && std::strchr("./-:", format[letter + 1]))
                separator = format[letter + 1];
        }
    }

    std::size_t PlaceOf(const char* anyOf) const { return letters.find_first_of(anyOf); }

    std::string letters;
    std::string separator;
};

// Replaces the defaults for which the locale has something that the code page can show.
class LocaleReader {
public:
    LocaleReader(locale_t locale, Settings& settings)
        : m_locale(locale)
        , m_settings(settings)
    {
    }

    void Read()
    {
        Take("iCountry", Text(_NL_TELEPHONE_INT_PREFIX));
        Take("iMeasurement", Number(_NL_MEASUREMENT_MEASUREMENT) == 1 ? "2" : "1");
        ReadNumbers();
        ReadCurrency();
        ReadDate();
        ReadTime();
    }

private:
    void ReadNumbers()
    {
        Take("sDecimal", Text(RADIXCHAR));
        // Read back from the map, since the default stands if the locale had no usable decimal
        // sign.
        bool hasDecimalComma = m_settings["sDecimal"] == ",";
        Take("sList", hasDecimalComma ? ";" : ",");
        // Set first to a sign that differs from the decimal one, and then replaced if the locale
        // names its own. Otherwise a default chosen by language could clash with the locale's
        // decimal sign.
        Take("sThousand", hasDecimalComma ? "." : ",");
        Take("sThousand", Text(THOUSEP));
    }

    void ReadCurrency()
    {
        // Falls back from the symbol to the three letters of the international code, which is
        // followed by a separator character: "EUR " gives "EUR". If neither is usable, the default
        // symbol keeps its own default layout and digits.
        if (!Take("sCurrency", Text(CURRENCY_SYMBOL)) && !Take("sCurrency", Text(INT_CURR_SYMBOL).substr(0, 3)))
            return;
        // A symbol behind the amount adds 1 and a space between them adds 2, so "5 EUR" is 3 and
        // "$5" is 0.
        Take("iCurrency", std::to_string((Number(P_CS_PRECEDES) ? 0 : 1) + (Number(P_SEP_BY_SPACE) ? 2 : 0)));
        Take("iDigits", std::to_string(std::clamp(Number(FRAC_DIGITS), 0, 3)));
    }

    void ReadDate()
    {
        TimeFormat format(Text(D_FMT));
        bool isYearFirst = format.PlaceOf("yYF") == 0;
        // A letter that is absent is at npos, behind all others. "%d.%m.%Y" gives 1, "%Y-%m-%d"
        // gives 2, and "%F", with neither letter, also gives 2.
        bool isDayBeforeMonth = format.PlaceOf("de") < format.PlaceOf("mbB");
        Take("iDate", std::to_string((isYearFirst ? 2 : 0) + (isDayBeforeMonth ? 1 : 0)));
        // "%F" stands for a whole date with dashes, which the format itself does not show.
        Take("sDate", format.letters == "F" ? "-" : format.separator);
    }

    void ReadTime()
    {
        TimeFormat format(Text(T_FMT));
        Take("iTime", format.PlaceOf("Ilr") == std::string::npos ? "1" : "0");
        Take("sTime", format.separator);
        Take("s1159", Text(AM_STR));
        Take("s2359", Text(PM_STR));
    }

    std::string Text(nl_item item) const { return FromUtf8(nl_langinfo_l(item, m_locale)); }
    // The host stores these items as a raw byte and not as digits, so the first character is
    // itself the number.
    int Number(nl_item item) const { return *nl_langinfo_l(item, m_locale); }

    bool Take(const char* key, const std::string& value)
    {
        // A question mark is taken as the sign of a character that the code page lacks.
        bool isUsable = !value.empty() && value.find('?') == value.npos;
        if (isUsable)
            m_settings[key] = value;
        return isUsable;
    }

    locale_t m_locale;
    Settings& m_settings;
};

} // namespace

bool IsGermanLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is not empty decides, even against a later one: LC_ALL=C wins
        // over LANG=de_DE.UTF-8. The language is cut off before the territory, so "de_DE.UTF-8"
        // gives "de".
        if (std::string_view name = value ? value : ""; !name.empty())
            return name.substr(0, name.find_first_of("_.@")) == "de";
    }
    return false;
}

ini::Keys ReadNationalSettings()
{
    Settings settings;
    for (const Default& setting : kDefaults)
        settings[setting.key] = IsGermanLocale() ? setting.german : setting.english;
    // The empty name selects the locale from the environment, without changing the one the process
    // uses. A null result leaves the defaults.
    if (locale_t locale = newlocale(LC_ALL_MASK, "", nullptr)) {
        LocaleReader(locale, settings).Read();
        freelocale(locale);
    }

    ini::Keys keys;
    // The extra byte is the terminating null, so "49" is stored as three bytes.
    for (const auto& [key, text] : settings)
        keys[key].assign(text.c_str(), text.c_str() + text.size() + 1);
    return keys;
}

} // namespace platform
