// The main window: it runs the driver, owns the model and the settings, and shows them in one of several layouts. The
// object outlives its frames, of which each layout has its own.
//
// Driver threads only write to the pipe. The status thread reads it and hands the records to the window thread, so the
// model changes only there and needs no lock. Unless a comment says otherwise, an operation is for the window thread.
#pragma once

#include "app/entry/command_line.h"
#include "app/main_window/channel_list.h"
#include "app/model/line_model.h"
#include "app/model/settings_record.h"
#include "app/status/status_line.h"
#include "app/status/status_pipe.h"
#include "app/support/list_view.h"
#include "app/support/mailbox.h"
#include "base/thread/thread.h"
#include "winframe/winframe.h"

#include <atomic>
#include <functional>
#include <memory>

class CSettings;
class CTrace;

enum class TraceFileMode : ULONG { Off, Write, Append };

class CMain : public CRyDlg {
public:
    static constexpr const char* kProfileApplication = "Morvex";
    // Keys in that application, which the init options page writes.
    static constexpr const char* kConfigPathKey = "Isdn.Cfg";
    static constexpr const char* kLibraryKey = "Zendrik.dll";
    static constexpr const char* kDefaultUserKey = "DefaultUser";

    CMain(std::string quotedHelpPath, SCommandLine commandLine);
    ~CMain() override;

    SSettingsRec& Settings() { return m_settings; }
    CLineModel& Model() { return m_model; }
    const CLineModel& Model() const { return m_model; }
    CTrace* TraceWindow() const { return m_trace; }
    SByteFormat ByteFormat() const { return {m_settings.mainScale, National()}; }
    ULONG ExitCode() const { return m_exitCode; }

    // store.cpp. A profile that cannot be read or written is reported once, and the program runs on.
    void OpenStore();
    void FlushStore();
    CProfileApplication OwnValues() const { return {Profile(), kProfileApplication}; }
    void LoadSettings();
    void LoadStatistics();
    void SaveApplication() override;

    // layouts.cpp
    HWND CreateMain();
    MRESULT InitDlg(HWND focus) override;
    void Destroy() override;

    // driver_control.cpp
    const std::string& DriverLibrary() const { return m_driver.library; }
    bool IsDriverStarting() const { return m_driver.state == DriverState::Starting; }
    bool IsDriverStarted() const { return m_driver.state == DriverState::Started && !m_closing; }
    // From the moment the close is agreed to until the window object goes.
    bool IsClosing() const { return m_closing; }
    // Refused, with the answer of an unbound driver, while the driver is starting and once the window is closing.
    ULONG SendToDriver(const char* command, const char* argument = nullptr) const;
    TraceFileMode DriverTraceMode() const { return m_driver.traceMode; }
    const std::string& DriverTraceFile() const { return m_driver.traceFile; }
    void SetDriverTraceMode(TraceFileMode mode);
    ULONG PreClose(ULONG reason) override;

    // status.cpp; these three are for any thread.
    void IsdnMsg(const char* text, ULONG flags);
    void ParseStatusLine(std::string_view line);
    void Write(ULONG code, ULONG value, const char* text);

    // commands.cpp
    void Command(USHORT id, USHORT source, bool byPointer) override;
    void CtrlButton(USHORT id, USHORT code, MPARAM mp2) override;
    void About(LONG displayTime);

    // pointer.cpp
    MRESULT Default(ULONG message, MPARAM mp1, MPARAM mp2) override;
    MRESULT ContextMenu(MPARAM mp1, MPARAM mp2) override;
    MRESULT CtrlOvList(USHORT id, USHORT code, MPARAM mp2) override;
    void CtrlListBox(USHORT id, USHORT code, MPARAM mp2) override;
    // Default has answered the frame's request for a bubble text already, so nothing is left to add here.
    void QueryBubbleText(USHORT /*controlId*/, USHORT /*parentId*/, char* /*text*/) override { }

    // enabling.cpp
    void Refresh();
    // The trace window tells that it has been shown or hidden.
    void ShowTrace(bool shown);

    // menus.cpp. A name given becomes the default user.
    void FillDialMenu(const char* defaultUser = nullptr);
    void FillUserList(HWND listBox) const;
    void InitMenu(USHORT menuId, HWND menu) override;
    void MenuEnd(USHORT menuId, HWND menu) override;

    // lists.cpp. The four setters apply the active set of view options.
    CListView ChannelList() const;
    void SetChannelColumns();
    void SetChannelLines();
    void SetChannelTitles();
    void SetListScrollBars();
    // Null for a row that the channel list does not have.
    const SChannel* ChannelInRow(LONG row) const;
    MRESULT DrawItem(USHORT id, MPARAM mp2) override;

    // resets.cpp
    void ResetStatistics(const std::string& name, Counter which, ResetCause cause);
    void Timer(ULONG id) override;

    // settings.cpp
    // Null while it is closed.
    CSettings* SettingsWindow() const { return m_settingsWindow; }
    // Has the driver follow the trace file's check boxes on that page.
    void TraceFile(HWND page);

    // driver_control.cpp
    // Whether the window still takes what the start thread brings back from the driver. Shared with that thread, which
    // may come back when the window is gone.
    enum class StartReport { Awaited, Coming, GivenUp };
    using SharedStartReport = std::shared_ptr<std::atomic<StartReport>>;

private:
    enum class DriverState { Unloaded, Loaded, Starting, Started };

    // One of the driver's three on/off switches, with its check box and its menu item.
    struct SDriverSwitch {
        const char* command;
        ULONG pipeCode;
        USHORT box;
        USHORT item;
        bool on = false;
    };

    struct SDriver {
        DriverState state = DriverState::Unloaded;
        std::string library;
        std::string configPath;
        SDriverVersion version;
        TraceFileMode traceMode = TraceFileMode::Off;
        std::string traceFile;
        std::vector<SPipeMsg> heldRecords; // while it is starting and there are no channels yet
        SharedStartReport startReport;
    };

    struct SMenus {
        HWND dial = NULLHANDLE;
        HWND hangUpUser = NULLHANDLE;
        HWND hangUpChannel = NULLHANDLE;
        HWND userPopup = NULLHANDLE;
    };

    // By name, because records come and go.
    struct SChosenUsers {
        std::string byDefault;
        std::string selected;
        std::string inPopup;
        bool rowsMoving = false; // the list's selection is out of step with the model
    };

    struct SReplay {
        RyThreadId thread = 0;
        std::atomic<bool> hurry = false;
        std::atomic<bool> abandon = false;
    };

    // main_window.cpp
    SDriverSwitch* FindSwitch(const std::function<bool(const SDriverSwitch&)>& matches);
    void PrintToTrace(std::string_view text);
    // Serves the windows meanwhile. False when the thread still runs after the timeout.
    bool WaitFor(const RyThreadId& thread, LONG timeout = kWaitForever, const std::function<void()>& meanwhile = {});

    // store.cpp
    void ReportStoreFailure(const char* context, APIRET rc);
    void SaveListState(USHORT listId) const;
    void RestoreColumnWidths(USHORT listId, ULONG count) const;
    void RestoreScrollPositions() const;

    // layouts.cpp
    HWND CreateLayout(USHORT layoutId);
    bool IsCompact() const;
    void ShowModel();

    // driver_control.cpp
    void LoadDriver();
    // The report is for the start only.
    void InitThread(bool start, const SharedStartReport& report);
    void StartDriver(std::atomic<StartReport>& report);
    void RefreshChannels(ULONG count);
    bool UserAgreesToClose(ULONG reason);
    void StopDriver();
    // Gives the start/stop thread a minute, counting down in the trace, and then kills it unless `mayGiveUp` says no,
    // in which case it waits on. False when it was given up.
    bool AwaitStartStopThread(const std::function<bool()>& mayGiveUp);
    void NoteLineActivity() const;

    // status.cpp
    void StatusThread();
    void ApplyRecords(const std::vector<SPipeMsg>& records);
    void Apply(const SPipeMsg& record);
    void Status(const SPipeMsg& record);
    void UserList(const SPipeMsg& record);
    void TraceLine(const SPipeMsg& record);
    void ShowChanges();

    // commands.cpp
    bool LineCommand(USHORT id);
    bool WindowCommand(USHORT id);
    bool HelpCommand(USHORT id) const;
    void MenuEntryCommand(USHORT id);
    void Dial(const std::string& name);
    void HangUp(const SUser* user) const;
    void HangUp(const SChannel* channel) const;
    void ToggleUserFlag(USHORT id) const;
    void SendFreeCommand();
    void CopyAddressAtCursor() const;
    void CopyAddress(const SChannel* channel) const;
    void ToggleTitleBar();
    void ToggleMiniMode();

    // pointer.cpp
    void FollowSelection(USHORT listId);
    void ShowListMenu(USHORT listId, const SOVListCell& cell);
    MRESULT ShowMainMenu();
    bool ShowUserMenu(const SOVListCell& cell);
    void ShowCellBubble(USHORT listId, const SOVListCell& cell);
    void AnswerBubbleRequest(const SBubbleTextRequest& request) const;
    std::string BubbleText(ULONG controlId) const;

    // enabling.cpp
    bool CanDial() const;
    void EnableUser() const;
    void EnableChannel() const;
    void ShowTransfer() const;
    void ShowStatusColors() const;
    void ShowSwitches() const;
    void Trace(bool shown);
    void DisableClosing() const;

    // menus.cpp
    static std::string MenuText(std::string_view name);
    void SetUpMenus();
    void ReleaseMenus();
    void FillHangUserMenu() const;
    void FillHangChMenu() const;
    void ShowUserFlags() const;

    // lists.cpp
    CListView UserListView() const;
    std::span<const SChannel> ShownChannels() const;
    const SUser* SelectedUser() const;
    const SChannel* ChannelAtCursor() const;
    void SetUpChannelList();
    void SetUpUserList();
    void ApplyViewSet();
    void InsertChannels();
    void InsertUsers();

    // resets.cpp
    void StartResetTimer() const;
    // False when the user has cancelled the checks.
    bool ResetIfDue(const std::string& name, Counter which);

    // settings.cpp
    void OpenSettings();
    void OpenStatistics();
    void ShowStatistics(const std::set<std::string>& grown) const;
    void ShowReset() const;

    // replay.cpp
    void StartReplay();
    void StopReplay();
    void EnableReplayButtons(bool running) const;
    void DebugReplayThread();

    const std::string m_helpPath;
    const SCommandLine m_commandLine;
    SSettingsRec m_settings;
    USHORT m_loadedSettingsVersion = 0;
    bool m_storeFailureReported = false;

    CLineModel m_model;
    SDriver m_driver;
    std::array<SDriverSwitch, 3> m_switches;
    SChosenUsers m_users;
    SMenus m_menus;
    SCtrlCh m_channelControl;
    CTrace* m_trace = nullptr;
    CSettings* m_settingsWindow = nullptr;
    SReplay m_replay;
    bool m_askingForReset = false;
    bool m_closing = false;
    ULONG m_exitCode = 0;

    CStatusPipe m_pipe;
    CMailbox m_mailbox;
    RyThreadId m_statusThread = 0;
};

// What the main window posts and sends to itself.
inline constexpr ULONG MAINM_TITLEBAR = WM_USER + 1;
inline constexpr ULONG MAINM_STATUSCOLORS = WM_USER + 2;
inline constexpr ULONG MAINM_RESTORESCROLL = WM_USER + 4;

inline constexpr ULONG kQuestionStyle = MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_MOVEABLE;
