// Two spin buttons side by side that edit one value. For a special text the first is hidden and the second takes the
// room of both.
#pragma once

#include "platform/window/win.h"

class CSpinPair {
public:
    // The first becomes the servant of the second.
    void Bind(HWND first, HWND second);
    // A window that is shown and hidden with the first, such as the separator between the two.
    void SetCompanion(HWND window) { m_companion = window; }

    bool IsBound() const { return m_first.button != NULLHANDLE; }
    bool IsFirst(USHORT id) const { return IsBound() && id == m_first.id; }
    HWND FirstField() const { return m_first.field; }
    HWND SecondField() const { return m_second.field; }

    void SetOnOff(bool visible);
    // Notes where the layout puts either button, and widens the second one's place while the first is hidden.
    void AdjustPos(SWP& position, USHORT id);

private:
    struct SHalf {
        HWND button = NULLHANDLE;
        HWND field = NULLHANDLE;
        USHORT id = 0;
        RECTL place;
    };

    static SHalf Describe(HWND button);
    RECTL SecondPlace() const;

    SHalf m_first;
    SHalf m_second;
    HWND m_companion = NULLHANDLE;
    bool m_visible = true;
};
