// Spin objects for a number with a fixed count of decimals. The value counts in units of the last decimal.
//
//     m_limit.SetDecimals(3);
//     m_limit.SetLimits(1, 12'500'000);
//     m_limit.SetOffAllowed(false);
//     m_limit.SetHandle(Window(), kLimitSpin);
//     m_limit.Value(8000); // shows 8,000
#pragma once

#include "winframe/spin/spin.h"
#include "winframe/spin/spin_pair.h"

class CDecimalSpin : public CSpin {
public:
    // From 1 to 8. The maximum and the value are scaled to mean what they meant before, so set the limits afterwards.
    void SetDecimals(ULONG decimals);

protected:
    ULONG Decimals() const { return m_decimals; }
    LONG Factor() const { return static_cast<LONG>(RyPow10(m_decimals)); }
    std::string WholeText() const;
    std::string FractionText() const;

private:
    ULONG m_decimals = 0;
};

// In one spin button. An arrow changes the decimal at the cursor, or else the whole part.
class CSpin1 : public CDecimalSpin {
public:
    void SetHandle(HWND owner, USHORT id);
    void SetSeparator(char separator) { m_separator = separator; }
    void SetText() override;
    void Ctrl(USHORT id, USHORT code, MPARAM mp2) override { CSpin::Ctrl(id, code, mp2); }

private:
    void Arrow(USHORT id, LONG direction) override;
    void Parse() override;
    void ParseInteger(std::string_view text);

    HWND m_field = NULLHANDLE;
    char m_separator = ',';
};

// In two spin buttons, for the whole part and the fraction. Values are reported under the fraction's id.
class CSpin2 : public CDecimalSpin {
public:
    // The companion is shown and hidden with the whole part.
    void SetHandle(HWND owner, USHORT wholeId, USHORT fractionId, HWND companion = NULLHANDLE);
    void SetOnOff(bool visible) { m_pair.SetOnOff(visible); }
    void SetText() override;
    void Ctrl(USHORT id, USHORT code, MPARAM mp2) override { CSpin::Ctrl(id, code, mp2); }
    void AdjustPos(SWP& position, USHORT id, HWND) override { m_pair.AdjustPos(position, id); }

private:
    void Arrow(USHORT id, LONG direction) override;
    void Parse() override;

    CSpinPair m_pair;
};
