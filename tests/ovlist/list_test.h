// The fixture of the tests that need a list window: an owner that takes notes, and a data handler that can be replaced.
#pragma once

#include "base/text/string.h"
#include "base/trap/trap_frame.h"
#include "ovlist/list.h"
#include "platform/display/memory_display.h"
#include "tests/support/message_recorder.h"
#include "tests/support/window_test.h"

#include <gmock/gmock.h>

#include <mutex>

namespace test {

using Notes = std::vector<std::string>;

class ListTest : public WindowTest {
public:
    static constexpr ULONG kListId = 7;
    static constexpr RECTL kListRect{10, 10, 410, 260};

    ListTest();
    ~ListTest() override;

    // Columns of 60 pixels.
    static ovlist::ListTemplate Table(ULONG bodyRows, std::size_t columns, ULONG columnFlags = 0);

    // Replaces the list under test by one with the fixture's data handler.
    void Create(ovlist::ListTemplate table, ULONG style = OVLS_NOTITLE, const char* text = "");
    HWND CreateList(ovlist::ListTemplate table, ULONG style, RECTL rect, ULONG id, const char* text = "");
    COVList& List() const { return *COVList::FromWindow(m_list); }

    // Parameters are numbers or pointers.
    template <typename First = int, typename Second = int>
    LONG Send(ULONG message, First mp1 = 0, Second mp2 = 0)
    {
        return LONGFROMMR(WinSendMsg(m_list, message, ToWord(mp1), ToWord(mp2)));
    }
    void SetStyle(ULONG bits, ULONG mask);
    LONG SetEmphasis(SRegion range, USHORT kind, bool on = true);

    RECTL CellRect(LONG row, LONG col) const { return List().QueryCellRect({row, col}); }
    POINTL Center(LONG row, LONG col) const { return CellRect(row, col).Center(); }
    int CountIn(LONG row, LONG col, LONG color) { return CountPixels(m_list, CellRect(row, col), color); }
    platform::Image Picture();

    LONG CursorRow() { return Send(OVLM_QUERYEMPHASIS, nullptr, OVLK_CURSOR); }
    LONG TopRow() { return Send(OVLM_QUERYTOPROW); }
    LONG ScrollX() { return Send(OVLM_QUERYSCROLLPOS, false); }
    LONG ScrollY() { return Send(OVLM_QUERYSCROLLPOS, true); }
    SIZEL Size(ULONG which);
    std::vector<LONG> Widths();
    std::string Selection(); // such as "1-3 7"

    // The notifications with these codes since the last call, such as "enter 3,1 mouse".
    Notes TakeNotes(std::initializer_list<USHORT> codes);
    std::vector<SOVListData> TakeRequests();

protected:
    HWND m_owner;
    HWND m_list = NULLHANDLE;

    // The markup of a cell, such as "r3 c1". When m_handler is set, it answers instead.
    std::function<std::string(const SOVListData&, ULONG col)> m_cellText;
    std::function<ULONG(SOVListData*)> m_handler;
    std::function<MRESULT(USHORT code, MPARAM mp2)> m_onNotify;
    std::function<bool(const SOVListDrawItem&)> m_onDraw;

private:
    static ULONG Handle(SOVListData* request);
    std::optional<MRESULT> OnOwnerMessage(const RecordedMessage& message);

    MessageRecorder m_recorder{WM_NULL};
    std::vector<std::pair<USHORT, std::string>> m_notes;
    std::mutex m_requestsMutex;
    std::vector<SOVListData> m_requests;
};

} // namespace test
