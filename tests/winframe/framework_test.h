// The fixture of the framework's tests: a sample dialog, window classes that note what happens to them, a profile in a
// scratch directory, and a message loop that a test can script.
#pragma once

#include "tests/support/scratch_directory.h"
#include "tests/support/window_test.h"
#include "winframe/window/window_tree.h"
#include "winframe/winframe.h"

#include <gmock/gmock.h>

#include <functional>

namespace test {

inline constexpr USHORT kSampleDialog = 100; // 200 by 150 pixels
inline constexpr USHORT kOtherDialog = 200;
inline constexpr SIZEL kSampleSize{200, 150};

inline constexpr USHORT kField = 10;  // along the top
inline constexpr USHORT kList = 11;   // in the middle
inline constexpr USHORT kButton = 12; // at the lower right
inline constexpr USHORT kCombo = 13;  // at the lower left

inline constexpr ULONG kStandardFrame = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX | FCF_SHELLPOSITION;

using Events = std::vector<std::string>;

// Notes its life as "name.event".
template <typename Base>
class Noting : public Base {
public:
    explicit Noting(Events& events)
        : m_events(events)
        , m_name(Base::WindowName())
    {
    }
    ~Noting() override { Note("deleted"); }

    void Note(const std::string& event) { m_events.push_back(m_name + "." + event); }
    HWND Item(USHORT id) const { return WinWindowFromID(Base::Window(), id); }

    void SaveApplication() override { Note("save"); }
    void Destroy() override { Note("destroy"); }
    ULONG PreClose(ULONG reason) override
    {
        Note(reason == kCloseFromSystem ? "asked by system" : "asked");
        return onPreClose ? onPreClose() : 0;
    }
    MRESULT InitDlg(HWND) override
    {
        RySetControlFlags(Base::Window(), layout);
        return 0;
    }
    MRESULT Default(ULONG message, MPARAM mp1, MPARAM mp2) override
    {
        const std::optional<MRESULT> answer = onMessage ? onMessage(message, mp1, mp2) : std::nullopt;
        return answer ? *answer : Base::Default(message, mp1, mp2);
    }

    std::vector<ULONG> layout;
    std::function<ULONG()> onPreClose;
    std::function<std::optional<MRESULT>(ULONG, MPARAM, MPARAM)> onMessage;

private:
    Events& m_events;
    std::string m_name;
};

using SampleDialog = Noting<CRyDlg>;
using SampleWindow = Noting<CRyWin>;

class FrameworkTest : public WindowTest {
public:
    FrameworkTest();

    // The object "Main", with the profile but no frame yet.
    template <typename T = SampleDialog>
    T* NewMain()
    {
        T* object = new (CRyWin::NewRoot(Anchor(), NULLHANDLE, "Sample", "Main")) T(events);
        EXPECT_EQ(object->OpenProfile(m_directory.File("sample.ini").c_str(), true), NO_ERROR);
        return object;
    }

    HWND Open(CRyDlg& dialog, ULONG secondaryFlags = 0);
    SampleDialog* OpenChild(CRyWin& owner, const char* name);

    // Runs the message loop until it ends; each step runs when the thread has nothing else to do.
    void RunLoop(HWND frame, const std::vector<std::function<void()>>& steps);

    // Sizes the frame so that it offers its client that much.
    void ResizeClient(const CRyWin& window, SIZEL size);

    Events TakeEvents() { return std::exchange(events, {}); }

    // The active message box.
    static HWND Box() { return WinQueryActiveWindow(HWND_DESKTOP); }
    static std::string BoxText() { return TextOf(WinWindowFromID(Box(), kMessageBoxTextId)); }
    static void Answer(USHORT button) { WinSendDlgItemMsg(Box(), button, BM_CLICK, true, 0); }

    static void SetColor(HWND window, ULONG id, ULONG rgb) { WinSetPresParam(window, id, sizeof rgb, &rgb); }
    static std::optional<ULONG> OwnColor(HWND window, ULONG id);
    static std::string OwnFont(HWND window);
    static std::string MenuText(HWND menu, USHORT id);

    Events events;

private:
    ScratchDirectory m_directory;
};

} // namespace test
