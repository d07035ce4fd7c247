// The base of the objects that make a spin button the editor of one integer in a format of their own.
// Everything here runs on the spin button's thread.
#pragma once

#include "platform/controls/controls.h"
#include "winframe/window/spin_object.h"
#include "winframe/window/window_tree.h"

#include <optional>
#include <string>
#include <vector>

// WM_CONTROL to the owner for every value shown after binding; mp2 is the value.
inline constexpr USHORT RYSPN_VALUE = 0x211;

inline constexpr LONG kSpinOff = -1;
inline constexpr LONG kSpinNotSet = -2;

class CSpin : public CRySpinObject {
public:
    LONG Value() const { return m_value; }
    // Limits the value, moves it down to a multiple of the step and shows it, unless it is the current one.
    void Value(std::int64_t value);
    // The value plus its remainder by the step.
    LONG SnapUp() const { return m_value + m_value % m_step; }

    // These take effect with the next value.
    void SetLimits(LONG minimum, LONG maximum);
    void SetStep(LONG step) { m_step = std::max(step, 1); }
    // Whether the arrows wrap through kSpinOff, and not from one limit to the other.
    void SetOffAllowed(bool allowed) { m_offAllowed = allowed; }
    void SetSpecialTexts(bool shown) { m_specialTexts = shown; }
    // Null restores the default.
    void SetOffText(const char* text);

    LONG Minimum() const { return m_minimum; }
    LONG Maximum() const { return m_maximum; }

    // Which field of "00:00" or "00:00:00" holds the cursor.
    static ULONG FieldFromPos(bool threeParts, ULONG position);

    // An arrow goes to Arrow, a text the user changed to Parse; other notifications are ignored.
    void Ctrl(USHORT id, USHORT code, MPARAM mp2) override;

protected:
    CSpin() = default;

    // Moves the value one way for an arrow of the spin button with that id.
    virtual void Arrow(USHORT id, LONG direction) = 0;
    // Takes the value from the text the user typed.
    virtual void Parse() = 0;

    // What a notification means: 1 or -1 for an arrow, else 0; and whether the user, not this object, changed a text.
    static LONG ArrowDirection(USHORT code);
    bool IsEdit(USHORT code) const { return code == SPBN_CHANGE && !m_settingText; }

    // Makes the owner's spin button with that id report to this object, and gives it more styles.
    HWND Attach(HWND owner, USHORT id, ULONG styles);
    // Shows kSpinNotSet without telling the owner, who hears of values under `id` from then on.
    void FinishBinding(HWND owner, USHORT id);

    LONG Step() const { return m_step; }
    bool IsOffAllowed() const { return m_offAllowed; }
    bool ShowsSpecialTexts() const { return m_offAllowed || m_specialTexts; }
    // "???" or the off text; nothing for an ordinary value.
    std::optional<std::string> SpecialText() const;
    // Multiplies the maximum and a positive value by newFactor / oldFactor.
    void Rescale(LONG newFactor, LONG oldFactor);

    // The value that an arrow leads to when it would give `result`.
    LONG Wrapped(std::int64_t result, LONG direction) const;
    void Show(LONG value);
    // Shows the value and leaves the field's selection as it was.
    void ShowKeepingSelection(HWND field, LONG value);
    void SetIfChanged(HWND field, const std::string& text);
    void Report() const;

    // The cursor's position; nothing while more than one character is selected.
    static std::optional<ULONG> CursorOf(HWND field);
    // The numbers at the start of a text that have the separator between them. Those too large for a LONG become its
    // largest value.
    static std::vector<LONG> ParseNumbers(std::string_view text, char separator);

private:
    static constexpr const char* kDefaultOffText = "Aus";
    // The largest value until SetLimits gives another: all 24 bits set, 16777215.
    static constexpr LONG kDefaultMaximum = 0xFFFFFF;

    LONG m_maximum = kDefaultMaximum;
    LONG m_minimum = 0;
    LONG m_value = 0;
    LONG m_step = 1;
    HWND m_owner = NULLHANDLE; // none until the binding is done
    USHORT m_id = 0;
    bool m_offAllowed = true;
    bool m_specialTexts = true;
    bool m_settingText = false;
    std::string m_offText = kDefaultOffText;
};

// The spin button's entry field: its child with that id, else its first child.
HWND RyQueryEntryWindow(HWND spinButton, USHORT id);

// For exponents up to 9.
ULONG RyPow10(ULONG exponent);

// The name of a notification code, for debugging.
std::string RyQuerySpinNotifyName(ULONG code);
