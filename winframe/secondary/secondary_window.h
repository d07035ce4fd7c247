// The window in which every dialog of the framework lives. It scrolls a dialog that is too large, stretches one that
// is too small, and keeps the dialog's colours and fonts in the profile.
#pragma once

#include "platform/controls/controls.h"
#include "winframe/secondary/layout_rules.h"
#include "winframe/secondary/scroll_rules.h"
#include "winframe/window/window_data.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

inline constexpr char kSecondaryClass[] = "RySecClass";

// A flag of RyCreateDlg: the dialog always fills the window, however small.
inline constexpr ULONG kDlgNoScrollBars = 0x1;

// Flags of MoveControl: make base plus delta equal to the value, set the delta to it, or add it to the delta.
inline constexpr ULONG kMoveToWidth = 0x1;
inline constexpr ULONG kMoveToHeight = 0x2;
inline constexpr ULONG kMoveToX = 0x4;
inline constexpr ULONG kMoveToY = 0x8;
inline constexpr ULONG kMoveDeltaWidth = 0x10;
inline constexpr ULONG kMoveDeltaHeight = 0x20;
inline constexpr ULONG kMoveDeltaX = 0x40;
inline constexpr ULONG kMoveDeltaY = 0x80;
inline constexpr ULONG kMoveByWidth = 0x100;
inline constexpr ULONG kMoveByHeight = 0x200;
inline constexpr ULONG kMoveByX = 0x400;
inline constexpr ULONG kMoveByY = 0x800;

enum class ControlRect : ULONG { Base, Adjusted, Delta };

struct SControlBox {
    LONG x = 0;
    LONG y = 0;
    LONG cx = 0;
    LONG cy = 0;
};

struct SLayoutEntry {
    SControlBox base;  // as registered
    SControlBox delta; // see MoveControl
    USHORT id = 0;
    ULONG flags = 0;
    std::vector<ULONG> words;
};

struct SDialogSetup {
    ULONG flags = 0;
    PFNWP procedure = nullptr;
    const DLGTEMPLATE* dialogTemplate = nullptr;
    USHORT id = 0;
    const char* name = nullptr;
    void* creationParameters = nullptr;
};

// The record of a secondary window, for that window's thread only. The window shares it with each of its procedures
// that is running, because a dialog may destroy its own frame from a handler.
class CRySecWin : public std::enable_shared_from_this<CRySecWin> {
public:
    CRySecWin(HWND parent, HWND owner, const SDialogSetup& setup);
    CRySecWin(const CRySecWin&) = delete;
    CRySecWin& operator=(const CRySecWin&) = delete;
    ~CRySecWin();

    static void* operator new(std::size_t size);
    static void operator delete(void* memory);

    HWND Frame() const { return m_frame; }
    HWND Client() const { return m_client; }
    HWND Dialog() const { return m_dialog; }
    CRyWin* OwnerObject() const { return m_ownerObject.Get(); }
    // As created from the template.
    SIZEL DialogSize() const { return m_dialogSize; }

    // Registers the controls to lay out, in place of those registered before. See layout_rules.h for the words.
    bool SetControlFlags(HWND dialog, std::span<const ULONG> table);
    void Layout();
    static void CopyControlRect(const SLayoutEntry& entry, SWP& position, ControlRect mode);
    bool QueryControlRect(USHORT id, SWP& position, ControlRect mode);
    // `report`, if given, names a ControlRect in its flags and gets that rectangle.
    void MoveControl(USHORT id, const SControlBox& values, ULONG flags, SWP* report = nullptr);

    // Room that the frame's default size adds to the dialog's.
    void SetMinSize(LONG cx, LONG cy);
    LONG QueryFrameHeight() const;

    bool IsInitialising() const { return m_state.initialising; }
    bool IsClosing() const { return m_state.closing; }
    void KeepInitialising(bool keep);

private:
    friend HWND RyCreateDlg(HWND, HWND, ULONG, PFNWP, const DLGTEMPLATE*, USHORT, const char*, void*);
    friend MRESULT SecDlgProc(HWND, ULONG, MPARAM, MPARAM);
    friend MRESULT SecClientSubProc(HWND, ULONG, MPARAM, MPARAM);

    struct SScrolling {
        HWND horizontalBar = NULLHANDLE;
        HWND verticalBar = NULLHANDLE;
        SScrollAxis horizontal;
        SScrollAxis vertical{.position = 30000}; // a dialog that starts too large shows its lower end
        SIZEL barSize;
    };
    struct SState {
        bool initialising = false;
        bool keepInitialising = false;
        bool following = false; // the client's size; not before the dialog stands
        bool relaying = false;
        bool closing = false;
    };

    // secondary_window.cpp
    HWND Init();
    bool CreateOwnFrame();
    bool CreateClient();
    bool CreateDialog();
    void AdjustDialogStyle();
    void TakeDialogSize();
    MRESULT SecDlgProc(HWND client, ULONG message, MPARAM mp1, MPARAM mp2);
    MRESULT PassOn(HWND client, ULONG message, MPARAM mp1, MPARAM mp2);
    MRESULT ToDialog(ULONG message, MPARAM mp1, MPARAM mp2) const;
    MRESULT ReportCloseMode(MPARAM mp1, MPARAM mp2) const;
    void Paint() const;
    void ReportFailure(const char* text) const;

    // dialog_procedure.cpp
    MRESULT SecSubDlgProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2);
    void FollowUp(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2);
    MRESULT InitDialog(HWND dialog, MPARAM mp1, MPARAM mp2);
    MRESULT DestroyDialog(HWND dialog);
    void RememberFirstFocus(HWND focus);

    // dialog_looks.cpp
    bool HasProfileKeys() const { return m_ownerObject && !m_name.empty(); }
    std::string FirstLooksKey() const;
    std::string LooksKey() const;
    void LoadLooks();
    void SaveLooks();
    void RestoreFirstLooks();
    void RelayPresParam(ULONG id, HWND source);

    // scrolling.cpp
    bool Scrolls() const { return !(m_setup.flags & kDlgNoScrollBars); }
    void CreateScrollBars();
    void MakeRoomForBars(SWP& offered) const;
    void FollowClient(ULONG changes);
    void PlaceScrollBars(const RECTL& client);
    POINTL Offset() const;
    void ApplyScrollPositions();
    void Scroll(SScrollAxis& axis, LONG page, MPARAM request);
    MRESULT ScrollBy(MPARAM amounts, MPARAM absolute);
    void RevealFocus();

    // default_size.cpp
    bool FitFrame(ULONG flags) const;

    // layout_engine.cpp
    SLayoutEntry* FindEntry(USHORT id);
    void LayoutEntry(const SLayoutEntry& entry);
    SLayoutSpan LayoutAxis(SLayoutSpan span, SLayoutRule rule, LONG growth, MPARAM question);

    SDialogSetup m_setup;
    std::string m_name;
    HWND m_parent;
    HWND m_owner;
    HWND m_frame;
    HWND m_client = NULLHANDLE;
    HWND m_dialog = NULLHANDLE;
    HWND m_topFrame = NULLHANDLE;
    HWND m_focus = NULLHANDLE;
    CRyWinRef m_ownerObject;
    LONG m_averageCharWidth = 0;
    SIZEL m_dialogSize;
    SIZEL m_extraSize;
    SIZEL m_visibleSize;
    SScrolling m_scrolling;
    SState m_state;
    std::vector<SLayoutEntry> m_entries;
};

// With an owner the secondary window gets a frame of its own, which is returned; without, it becomes the parent's
// client and is returned itself. With a name, the dialog's colours and fonts are kept in the profile. Without creation
// parameters, the dialog is bound to the parent's window object.
HWND RyCreateDlg(HWND parent, HWND owner, ULONG flags, PFNWP procedure, const DLGTEMPLATE* dialogTemplate,
    USHORT dialogId, const char* name, void* creationParameters);

CRySecWin* RyQuerySecWin(HWND window);

// The record's operations for a window of the dialog. They do nothing when there is no record.
bool RySetControlFlags(HWND dialog, std::span<const ULONG> table);
bool RyQueryControlRect(HWND window, USHORT id, SWP& position, ControlRect mode);
void RyMoveControl(HWND window, USHORT id, const SControlBox& values, ULONG flags, SWP* report = nullptr);
void RySetDlgMinSize(HWND window, LONG cx, LONG cy);
LONG RyQueryDlgFrameHeight(HWND window);
bool RyIfRunInitDlg(HWND dialog);
// Keeps RyIfRunInitDlg true beyond WM_INITDLG, or ends it now.
void RySetInitDlgFlag(HWND dialog, bool keep);
bool RyIsDlgClosing(HWND window);

// Fits the frame around a client of that size, on the screen, and shows it. The flags are the kDefaultSize... ones.
// Returns whether it was too large and has been centred.
bool SetDefaultSize(HWND frame, LONG cx, LONG cy, ULONG flags);

// Has a control report its changed colours and fonts to its dialog (RYM_PPCHANGED). The control's window pointer keeps
// its previous procedure; one that is in use is left alone. Returns the window pointer.
void* RySubclassPresParamNotify(HWND control, bool on);
