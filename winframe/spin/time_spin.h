// The spin object for a time of day. Its value counts seconds, and its arrows change the field at the cursor.
#pragma once

#include "winframe/spin/spin.h"

class CSpinTime : public CSpin {
public:
    CSpinTime();

    void SetHandle(HWND owner, USHORT id);
    void SetSeparator(char separator) { m_separator = separator; }
    void SetWithSeconds(bool withSeconds) { m_withSeconds = withSeconds; }
    void SetText() override;
    void Ctrl(USHORT id, USHORT code, MPARAM mp2) override { CSpin::Ctrl(id, code, mp2); }

private:
    void Arrow(USHORT id, LONG direction) override;
    void Parse() override;
    LONG Moved(LONG increment, LONG direction) const;

    HWND m_field = NULLHANDLE;
    char m_separator = ':';
    bool m_withSeconds = true;
};
