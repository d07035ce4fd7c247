// The fixture of the standard controls' tests: an owner window that notes what its controls tell it.
#pragma once

#include "platform/controls/controls.h"
#include "tests/support/message_recorder.h"
#include "tests/support/window_test.h"

#include <gmock/gmock.h>

namespace test {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlTest : public WindowTest {
protected:
    ControlTest() { m_recorder.Watch(m_owner); }

    HWND Add(const char* className, RECTL rect, ULONG style = 0, const char* text = "", void* controlData = nullptr)
    {
        return WinCreateWindow(m_owner, className, text, WS_VISIBLE | style, rect.xLeft, rect.yBottom, rect.Width(),
            rect.Height(), m_owner, HWND_BOTTOM, ++m_lastId, controlData, nullptr);
    }

    static LONG Send(HWND window, ULONG message, MPARAM mp1 = 0, MPARAM mp2 = 0)
    {
        return LONGFROMMR(WinSendMsg(window, message, mp1, mp2));
    }

    // Gives the focus and forgets what was noted so far.
    void Focus(HWND window)
    {
        WinSetFocus(HWND_DESKTOP, window);
        Pump();
        m_recorder.Take();
    }

    // The codes of the notifications since the last call.
    std::vector<USHORT> Notifications()
    {
        std::vector<USHORT> codes;
        for (const RecordedMessage& noted : m_recorder.Take()) {
            if (noted.message == WM_CONTROL)
                codes.push_back(SHORT2FROMMP(noted.mp1));
        }
        return codes;
    }

    HWND m_owner = CreateTopLevel();
    MessageRecorder m_recorder{{WM_CONTROL, WM_COMMAND, WM_HELP, WM_VSCROLL, WM_HSCROLL}};

private:
    USHORT m_lastId = 0;
};

} // namespace test
