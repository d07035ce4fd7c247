// The spin object for a date. Its value is a day number or, without the year, the day of a leap year counted from 0.
#pragma once

#include "winframe/spin/spin.h"
#include "winframe/spin/spin_pair.h"

class CSpinDate : public CSpin {
public:
    // Two spin buttons, for a date without year. Values are reported under the month's id.
    void SetHandle(HWND owner, USHORT dayId, USHORT monthId);
    // One spin button, whose arrows change the field at the cursor.
    void SetHandle(HWND owner, USHORT id);

    void SetSeparator(char separator) { m_separator = separator; }
    void SetWithYear(bool withYear) { m_withYear = withYear; }
    void SetOnOff(bool visible) { m_pair.SetOnOff(visible); }
    void SetText() override;
    void Ctrl(USHORT id, USHORT code, MPARAM mp2) override { CSpin::Ctrl(id, code, mp2); }
    void AdjustPos(SWP& position, USHORT id, HWND) override { m_pair.AdjustPos(position, id); }

private:
    struct SDate {
        ULONG day = 0;
        ULONG month = 0;
        ULONG year = 0;
    };

    void Arrow(USHORT id, LONG direction) override;
    void Parse() override;

    ULONG FirstDay() const;
    SDate Date() const;
    std::int64_t Moved(ULONG field, LONG direction) const;

    CSpinPair m_pair;
    HWND m_field = NULLHANDLE; // of the single spin button
    char m_separator = '.';
    bool m_withYear = true;
};
