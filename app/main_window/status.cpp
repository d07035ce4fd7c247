// The way of the driver's lines: from the callback into the pipe, through the status thread, into model and windows.

#include "app/main_window/main_window.h"

#include "base/trap/trap_frame.h"
#include "driver/isdn_driver.h"

void CMain::IsdnMsg(const char* text, ULONG flags)
{
    CRyTrapFrame frame("CMain::IsdnMsg");
    if (!text)
        return;
    if (flags & DRVMSG_STATUS)
        ParseStatusLine(text);
    if (flags & DRVMSG_TRACE)
        Write(PIPE_TRACE, 0, text);
}

void CMain::ParseStatusLine(std::string_view line)
{
    CRyTrapFrame frame("CMain::ParseStatusLine");
    if (std::optional<SPipeMsg> record = StatusLineToRecord(line))
        m_pipe.Write(*record);
}

void CMain::Write(ULONG code, ULONG value, const char* text)
{
    CRyTrapFrame frame("CMain::Write");
    m_pipe.Write({code, value, text ? std::optional<std::string>(text) : std::nullopt});
}

void CMain::StatusThread()
{
    DosSetPriority(PRTYS_THREAD, PRTYC_REGULAR, 0, 0);
    CRyTrapFrame frame("CMain::StatusThread");
    CRyMsgQueue queue(AnchorBlock());
    for (std::vector<SPipeMsg> records; !(records = m_pipe.ReadRecords()).empty();)
        m_mailbox.Call([&] { ApplyRecords(records); });
}

void CMain::ApplyRecords(const std::vector<SPipeMsg>& records)
{
    for (const SPipeMsg& record : records)
        Apply(record);
    ShowChanges();
}

void CMain::Apply(const SPipeMsg& record)
{
    if (record.IsTrace()) {
        TraceLine(record);
    } else if (record.code == PIPE_SHUTDOWN) {
        m_exitCode = record.value;
        // The driver has ended, so the program ends as when the system shuts it down: nobody is asked, and a question
        // or other box that is open ends. Without a window the WM_QUIT is for this thread's queue, so it is not lost
        // with the frame when a layout switch comes first.
        WinPostMsg(NULLHANDLE, WM_QUIT, 0, 0);
    } else if (record.code == PIPE_USERLIST) {
        UserList(record);
    } else if (record.code & kPipeChannelKind) {
        Status(record);
    } else if (auto* which = FindSwitch([&](const SDriverSwitch& each) { return each.pipeCode == record.code; })) {
        which->on = record.value != 0;
        ShowSwitches();
    }
}

void CMain::TraceLine(const SPipeMsg& record)
{
    std::optional<SDriverVersion> version = record.code == PIPE_TRACE ? ParseStartLine(record.Text()) : std::nullopt;
    if (version) {
        m_driver.version = *version;
        ShowChanges();
        Refresh();
    }
    PrintToTrace(record.Text());
}

void CMain::UserList(const SPipeMsg& record)
{
    CRyTrapFrame frame("CMain::UserList");
    m_model.Apply(record);
}

void CMain::Status(const SPipeMsg& record)
{
    CRyTrapFrame frame("CMain::Status");
    if (IsDriverStarting()) {
        m_driver.heldRecords.push_back(record);
        return;
    }
    // Without a driver the record is a replayed one, and nobody has said how many channels there are.
    if (m_driver.state != DriverState::Started && record.value > m_model.ChannelCount()) {
        ShowChanges();
        m_model.GrowChannels(record.value);
        InsertChannels();
    }
    m_model.Apply(record);
}

void CMain::ShowChanges()
{
    SModelChanges changes = m_model.TakeChanges();
    if (changes.userList) {
        InsertUsers();
        FillDialMenu();
    }
    for (const std::string& name : changes.userRows)
        UserListView().UpdateRows(m_model.Users().IndexOf(name), 1);
    for (ULONG row : changes.channelRows) {
        if (ChannelInRow(row))
            ChannelList().UpdateRows(row, 1);
    }

    if (changes.states) {
        FillHangUserMenu();
        FillHangChMenu();
        ShowUserFlags();
        WinSendMsg(Window(), MAINM_STATUSCOLORS, 0, 0);
        NoteLineActivity();
        Refresh();
    } else if (changes.lastTransfer) {
        ShowTransfer();
    }

    ShowStatistics(changes.counted);
    if (m_settings.saveCyclically) {
        for (const std::string& name : changes.ticked)
            SaveCounters(Profile(), *m_model.Transfers().Find(name));
    }
    for (const std::string& complaint : changes.complaints)
        PrintToTrace(complaint);
}
