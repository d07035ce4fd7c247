// The window class and the plain functions.

#include "base/trap/trap_frame.h"
#include "ovlist/list.h"

namespace {

constexpr ULONG kWindowWordBytes = 12;
constexpr MRESULT kRefuseCreation = 1;

} // namespace

MRESULT OvListWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("OvListWndProc", 0, window, message, mp1, mp2);
    if (message == WM_CREATE) {
        try {
            const auto list = std::make_shared<COVList>(window, *PointerFromMp<const CREATESTRUCT>(mp2));
            list->m_self = list;
            return 0;
        } catch (const platform::ThreadTermination&) {
            throw;
        } catch (...) {
            return kRefuseCreation;
        }
    }

    auto* list = static_cast<COVList*>(WinQueryWindowPtr(window, COVList::kObjectWord));
    if (!list)
        return WinDefWindowProc(window, message, mp1, mp2);
    const std::shared_ptr<COVList> keepAlive = list->m_self;
    if (message == WM_DESTROY) {
        list->Close();
        return 0;
    }
    return message >= OVLM_FIRST ? list->CtlProc(message, mp1, mp2) : list->WndProc(message, mp1, mp2);
}

bool ovListRegister(HAB anchorBlock)
{
    CRyTrapFrame frame("ovListRegister");
    return WinRegisterClass(anchorBlock, WC_OVLIST, OvListWndProc, CS_CLIPCHILDREN | CS_SIZEREDRAW, kWindowWordBytes);
}

ULONG ovListVersion()
{
    CRyTrapFrame frame("ovListVersion");
    return OVL_VERSION;
}

ULONG ovListRowFromBodyRow(HWND list, ULONG row, ULONG areaFlags)
{
    CRyTrapFrame frame("ovListRowFromBodyRow");
    const COVList* object = COVList::FromWindow(list);
    return object ? object->Snapshot().rows.RowFromBodyRow(row, areaFlags) : OVLE_NOLIST;
}

ULONG ovListBodyRowFromRow(HWND list, ULONG row, ULONG* area)
{
    CRyTrapFrame frame("ovListBodyRowFromRow");
    const COVList* object = COVList::FromWindow(list);
    return object ? object->BodyRowFromRow(row, area) : OVLE_NOLIST;
}

ULONG ovListSendData(SOVListData* answer)
{
    CRyTrapFrame frame("ovListSendData");
    COVList* object = COVList::FromWindow(answer->hwnd);
    return object ? object->ListSendData(*answer) : OVLE_NOLIST;
}

ULONG ovListSendText(SOVListData* request, std::string_view markup)
{
    request->pData = markup.data();
    request->ulLen = static_cast<ULONG>(markup.size());
    return ovListSendData(request);
}

ULONG COVList::BodyRowFromRow(ULONG row, ULONG* area) const
{
    const ovlist::RowCounts rows = Snapshot().rows;
    if (area)
        *area = rows.AreaOf(static_cast<LONG>(row));
    return rows.BodyRowFromRow(row);
}
