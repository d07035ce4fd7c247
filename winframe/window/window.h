// A frame window's object, which is also its window data record.
//
//     auto* settings = new (CRyWin::NewChild(this, "Settings")) CSettings();
//     settings->CreateFrameWin(...);
//
// The object starts with one reference, which its frame gives back when it is destroyed for good. The client, the
// dialogs and every message being handled hold references of their own, so the object outlasts them all.
#pragma once

#include "base/text/national.h"
#include "platform/controls/controls.h"
#include "winframe/bubble/bubble.h"
#include "winframe/help/help_instance.h"
#include "winframe/loop/close_protocol.h"
#include "winframe/thread/thread_list.h"
#include "winframe/window/global_window.h"
#include "winframe/window/window_data.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CRyPrf;

inline constexpr ULONG kCountryGermany = 49;
inline constexpr ULONG kCountryUnitedStates = 1;

// Bit 0 of the top flags and of the bubble flags.
inline constexpr ULONG kFlagOn = 0x1;
// In the mask of CRyWin::Bubble: show the switch as it stands.
inline constexpr ULONG kFlagRefresh = 0x2;

// What a new window object starts from. Whatever is null or 0 is taken from the parent.
struct SWinOrigin {
    const CRyWin* parent = nullptr;
    HAB anchorBlock = NULLHANDLE;
    HMODULE module = NULLHANDLE;
    const char* profileApplication = nullptr;
    const char* windowName = nullptr;
};

// Memory for a window object of `size` bytes; the CRyWin constructed in it next starts from `origin`.
void* RyAllocWinDat(std::size_t size, const SWinOrigin& origin);

struct SFrameHelp {
    const char* library = nullptr; // null keeps the object's library and table
    ULONG tableId = 0;
    ULONG flags = 0; // kHelpReportFailures, kHelpShowPanelIds
};

struct SFrameSetup {
    HWND owner = NULLHANDLE;
    ULONG flags = 0; // FCF_...
    const char* title = nullptr;
    USHORT frameId = 0;
    USHORT iconId = 0;
    SFrameHelp help = {};
    const char* windowName = nullptr; // null keeps the object's
};

class CRyWin : public CRyGlobWin {
public:
    static SWinOrigin NewRoot(HAB anchorBlock, HMODULE module, const char* application, const char* windowName)
    {
        return {nullptr, anchorBlock, module, application, windowName};
    }
    static SWinOrigin NewChild(const CRyWin* parent, const char* windowName)
    {
        return {parent, NULLHANDLE, NULLHANDLE, nullptr, windowName};
    }
    static SWinOrigin NewTop(
        const CRyWin* parent, HAB anchorBlock, HMODULE module, const char* application, const char* windowName)
    {
        return {parent, anchorBlock, module, application, windowName};
    }

    static void* operator new(std::size_t size, const SWinOrigin& origin) { return RyAllocWinDat(size, origin); }
    static void operator delete(void* memory, const SWinOrigin&) { operator delete(memory); }
    static void operator delete(void* memory);

    CRyWin();
    ~CRyWin() override;
    void RyFreeWinDat() override;
    MRESULT Default(ULONG message, MPARAM mp1, MPARAM mp2) override;

    // The last source of bubble texts; the buffer holds kBubbleQuerySize bytes.
    virtual void QueryBubbleText(USHORT /*controlId*/, USHORT /*parentId*/, char* /*text*/) { }
    virtual void InitHelp(const char* title, ULONG flags);
    virtual void LanguageChanged(ULONG /*country*/, ULONG /*oldCountry*/) { }
    // The two marks in front of the min/max buttons.
    virtual MRESULT MeasureMItem(MPARAM mp1, OWNERITEM& item);
    virtual MRESULT DrawMItemB(MPARAM mp1, OWNERITEM& item);
    virtual void DrawMItem(MPARAM mp1, OWNERITEM& item, LONG background, LONG firstShade, LONG secondShade);

    // The record.
    HAB AnchorBlock() const { return m_anchorBlock; }
    HMODULE ResourceModule() const { return m_module; }
    const CRyNational& National() const { return m_national; }
    ULONG Country() const { return m_country; }
    ULONG LogoDisplayTime() const { return m_logoDisplayTime; }
    HWND Frame() const { return m_frame.window; }
    HWND Client() const { return m_frame.client; }
    HWND Owner() const { return m_frame.owner; }
    const std::vector<HWND>& ChildFrames() const { return m_childFrames; }
    CRyThreadList& Threads() { return m_threads; }
    HWND Notebook() const { return m_notebook; }
    void SetNotebook(HWND notebook) { m_notebook = notebook; }
    // A template dialog's size as created; in the owner of a notebook, the smallest size that shows every page.
    SIZEL DialogSize() const { return m_dialogSize; }
    void SetDialogSize(SIZEL size) { m_dialogSize = size; }

    // Texts and language. A missing string is empty.
    const char* LoadString(ULONG id);
    ULONG LoadString(ULONG id, ULONG size, char* buffer) const;
    // Also for the owner and the owned frames.
    void SetLanguage(ULONG country);

    // Frames. Creating a second one replaces the first; the object, its owned frames and its help carry over.
    HWND CreateFrame(const SFrameSetup& setup);
    HWND CreateFrameWin(const SFrameSetup& setup, const char* clientClass = nullptr, ULONG clientStyle = WS_VISIBLE);
    void SetFrameStyle(ULONG style) { m_frame.style = style; }
    bool ShowFrame() const;
    void SetDefaultLayout();
    void WindowList(HWND frame, bool add);

    // Title bar.
    void SetTitle(const char* text = nullptr);
    void SetSubTitle(const char* text);
    // A title too long for its bar is shortened behind that many characters; -1 for never.
    void SetTitleShortPos(LONG position);
    bool ToggleTitlebar(bool show);
    bool IsTitleBarShown() const { return m_titleBar.shown; }
    HWND TitleBar() const { return m_titleBar.window; }
    LONG TitleBarHeight() const;

    // System menu.
    HWND SystemMenu() const { return m_menus.system; }
    HWND SystemSubmenu() const { return m_menus.pullDown; }
    HWND ExchangedMenu() const { return m_menus.exchanged; }
    // Makes a menu resource the system menu's pull-down and moves the former one under its item `itemId`.
    void ExchangeSysMenu(USHORT menuId, USHORT itemId);
    bool IsSystemMenuGerman() const;
    // Adds "Default size" or "Default layout" (kCommand...) in the system menu's language.
    bool InsertDefaultItem(USHORT command);
    // Both set the masked bits of their flags and bring the menu item and the title-bar mark up to date.
    void WindowTop(ULONG flags, ULONG mask);
    void Bubble(ULONG flags, ULONG mask);
    ULONG TopFlags() const { return m_topFlags; }
    ULONG BubbleFlags() const { return m_bubbleFlags; }

    // Bubble help.
    CRyBubble& BubbleHelp() { return m_bubble; }
    bool LoadBubbleTable(ULONG resourceId);
    void EnableBubbles(bool enable);
    void ShowBubble(HWND anchor, const char* text) { m_bubble.Show(text, anchor); }
    void HideBubble() { m_bubble.Hide(); }

    // Help. The flags are those of RyInitHelp.
    HWND HelpInstance() const { return m_help.instance; }
    const std::string& HelpLibrary() const { return m_help.library; }
    ULONG HelpTableId() const { return m_help.tableId; }
    HWND SetHelp(const char* library, ULONG tableId, const char* title, ULONG flags);
    void SetHelpInstance(HWND instance);
    void DestroyHelpInstance();
    void ShowHelpButtons() const;

    // The profile, shared with the child objects. Without one, every query and write gives 0.
    APIRET OpenProfile(const char* fileName, bool useSystemProfile);
    CRyPrf* Profile() const { return m_profile.store.get(); }
    const std::string& ProfileApplication() const { return m_profile.application; }
    const std::string& WindowName() const { return m_profile.windowName; }
    ULONG WritePrfData(const char* key, const void* data, ULONG length);
    ULONG QueryPrfString(const char* key, char* buffer, ULONG size) const;
    ULONG QueryPrfData(const char* key, void* buffer, ULONG* length) const;
    ULONG QueryPrfDataV(const char* key, void* buffer, ULONG length) const;
    ULONG QueryPrfSize(const char* key, ULONG* size = nullptr) const;
    APIRET CopyProfile(const CRyWin& source, const char* targetApplication, const char* sourceApplication,
        const char* targetKey, const char* sourceKey, bool deleteSource);
    // Whole values: a missing one reads as empty, and writing an empty one deletes the key.
    platform::Bytes QueryPrfBytes(const std::string& key) const;
    bool WritePrfBytes(const std::string& key, platform::ByteView value);
    ULONG QueryPrfNumber(const std::string& key, ULONG fallback) const;

    // Placement.
    ULONG StoreFrameWindow(const std::string& name);
    bool IsPlacementStored() const { return m_profile.storePlacement; }
    void SetPlacementStored(bool stored) { m_profile.storePlacement = stored; }

    // Closing.
    bool EnableClose(CloseMode mode);
    LONG CloseDisableCount() const { return m_close.disableCount; }
    void SetCloseMessage(ULONG message) { m_close.message = message; }
    bool RyCloseWindowList(HWND window, HWND quitWindow, ULONG flags);
    // Destroys the frame without asking and gives back the first reference, whether or not there ever was a frame.
    void Discard();

protected:
    // The stages of a dialog frame once the frame exists.
    void InitFrameDlg(const SFrameSetup& setup, const DLGTEMPLATE* dialog, USHORT dialogId, ULONG secondaryFlags);
    void InitFrameDlg1(const SFrameSetup& setup);

private:
    friend class CRyWinRef;
    friend CRyWin* RyOpenWinDat(HWND);
    friend void RyFreeWinDat(CRyWin*);
    friend bool RyContextSysMenu(CRyWin*, HWND, HWND, HWND);
    friend MRESULT FrameSubWndProc(HWND, ULONG, MPARAM, MPARAM);
    friend MRESULT FrameSubDlgProc(HWND, ULONG, MPARAM, MPARAM);
    friend MRESULT SubClientMouseProc(HWND, ULONG, MPARAM, MPARAM);

    struct SFrame {
        std::atomic<HWND> window = NULLHANDLE; // worker threads post to it
        HWND client = NULLHANDLE;
        HWND owner = NULLHANDLE;
        PFNWP procedure = nullptr;  // before it was subclassed
        HPOINTER icon = NULLHANDLE; // loaded for the frame, which shows it without owning it
        ULONG style = WS_ANIMATE;
        bool rebuilding = false;
    };
    struct STitleBar {
        HWND window = NULLHANDLE;
        HWND minMax = NULLHANDLE;
        bool shown = false;
        std::string title;
        std::string subtitle;
        std::string composed;
        LONG shorteningPosition = -1;
        LONG lastWidth = 0;
    };
    struct SMenus {
        HWND system = NULLHANDLE;
        HWND pullDown = NULLHANDLE;
        HWND exchanged = NULLHANDLE;
        std::optional<ULONG> savedStyle; // while the exchanged menu is up as a context menu
    };
    struct SHelp {
        std::string library;
        ULONG tableId = 0;
        HWND instance = NULLHANDLE;
    };
    struct SProfile {
        std::shared_ptr<CRyPrf> store;
        std::string application;
        std::string windowName;
        bool storePlacement = true;
    };
    struct SClose {
        LONG disableCount = 0;
        ULONG message = 0;
        std::optional<SCloseRequest> deferred; // made again whenever a worker has ended
        PFNWP clientProcedure = nullptr;       // before the close was deferred
    };

    // window.cpp
    void StartFrom(const SWinOrigin& origin);
    void SetWindowName(const char* name);
    void ReleaseFirstReference();

    // frame/frame_creation.cpp
    void TakeDownFrame();
    void AdoptFrame(HWND frame);
    void AttachHelp(const SFrameSetup& setup);
    void AdoptChildFrames();
    void SubclassFrame(PFNWP procedure);
    void RestoreSwitches(HWND owner);
    void CreateClient(const char* className, ULONG style);
    void DropTabSizeRequest() const;
    void StoreFirstLooks();
    bool RestorePlacement();
    void JoinOwner(HWND owner);
    void ReportNotCreated(const std::string& what) const;

    // frame/frame_procedures.cpp
    MRESULT FrameSubWndProc(HWND frame, ULONG message, MPARAM mp1, MPARAM mp2);
    MRESULT FrameSubDlgProc(HWND frame, ULONG message, MPARAM mp1, MPARAM mp2);
    bool ToggleSwitch(USHORT command);
    void RequestDefaultLayout() const;
    MRESULT FrameCommand(HWND frame, MPARAM mp1, MPARAM mp2);
    MRESULT DialogFrameCommand(HWND frame, MPARAM mp1, MPARAM mp2);
    MRESULT DialogFrameInitMenu(HWND frame, MPARAM mp1, MPARAM mp2);
    MRESULT FrameMoved(HWND frame, MPARAM mp1, MPARAM mp2);
    MRESULT DialogFrameMoved(HWND frame, MPARAM mp1, MPARAM mp2);
    void SaveFrame();
    void MenuEnded(MPARAM menuId, HWND menu);
    bool ChangeCloseMode(CloseMode mode);
    void WorkerEnded(TID thread);
    void FrameDestroyed(HWND frame);
    void SetIcon(HMODULE module, USHORT iconId);
    void CloseWhatRemains(HWND frame);

    // frame/title_bar.cpp
    std::array<HWND, 3> TitleRow() const { return {m_titleBar.window, m_titleBar.minMax, m_menus.system}; }
    void ReparentTitleRow(HWND parent) const;
    MRESULT BareFrameCommand(HWND frame, MPARAM mp1, MPARAM mp2);

    // frame/system_menu.cpp
    struct SSwitch;
    void ShowSwitch(const SSwitch& item, bool on);

    // frame/marks.cpp
    static void DrawMItem1(const OWNERITEM& item, LONG background, LONG firstShade, LONG secondShade);

    // loop/close_protocol.cpp
    bool AgreesToClose(HWND window, HWND quitWindow, ULONG flags);
    void DeferClose(HWND quitWindow, ULONG flags);
    void EndDeferral();
    bool CloseChildFrames(HWND quitWindow, ULONG flags);

    ULONG m_references = 1; // under the window-list mutex
    bool m_hasFirstReference = true;
    HAB m_anchorBlock = NULLHANDLE;
    HMODULE m_module = NULLHANDLE;
    CRyNational m_national;
    ULONG m_country = kCountryGermany;
    ULONG m_logoDisplayTime = 0;
    char m_string[256] = "";
    ULONG m_topFlags = 0;
    ULONG m_bubbleFlags = 0;
    HWND m_notebook = NULLHANDLE;
    SIZEL m_dialogSize;
    SFrame m_frame;
    STitleBar m_titleBar;
    SMenus m_menus;
    SHelp m_help;
    SProfile m_profile;
    SClose m_close;
    std::vector<HWND> m_childFrames; // sorted
    CRyThreadList m_threads;
    CRyBubble m_bubble{this};
};

// Keeps a new window object alive beyond its frame, and at the end of its scope destroys both:
//
//     CRyWinHolder main(new (CRyWin::NewTop(...)) CMain());
template <typename T>
class CRyWinHolder {
public:
    explicit CRyWinHolder(T* object)
        : m_reference(object)
    {
    }
    ~CRyWinHolder() { m_reference->Discard(); }

    T* Get() const { return static_cast<T*>(m_reference.Get()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    CRyWinRef m_reference;
};
