/*
 * Checks how window objects pass messages to their virtual operations, handle dialog items, share
 * settings with parents and owners, and live by counted references. The tests open sample windows
 * from the shared fixture, then send messages or call helpers and compare the answers or the
 * recorded events. Where an event list is checked, its order matters, because it shows when an
 * object is saved, destroyed and deleted in relation to its windows. The two tests at the end
 * exercise the thread list and the index table without a window.
 */
#include "tests/winframe/framework_test.h"

#include "base/memory/allocator.h"
#include "platform/controls/resource_tables.h"
#include "winframe/thread/index_table.h"
#include "winframe/window/spin_object.h"

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using WindowObject = FrameworkTest;

// Each override notes its own name, so a test can see where a notification went. The operations
// without a result cannot hand on the 7, and the sender then gets 0.
class Routing : public SampleDialog {
public:
    using SampleDialog::SampleDialog;

    MRESULT Control(USHORT, USHORT, MPARAM) override { return Heard("Control"); }
    MRESULT CtrlOvList(USHORT, USHORT, MPARAM) override { return Heard("OvList"); }
    MRESULT CtrlContainer(USHORT, USHORT, MPARAM) override { return Heard("Container"); }
    MRESULT CtrlEntryField(USHORT, USHORT, MPARAM) override { return Heard("EntryField"); }
    MRESULT CtrlNotebook(USHORT, USHORT, MPARAM) override { return Heard("Notebook"); }
    void CtrlComboBox(USHORT, USHORT, MPARAM) override { Heard("ComboBox"); }
    void CtrlButton(USHORT, USHORT, MPARAM) override { Heard("Button"); }
    void CtrlListBox(USHORT, USHORT, MPARAM) override { Heard("ListBox"); }

    std::string heard;

private:
    MRESULT Heard(const char* operation)
    {
        heard = operation;
        return 7;
    }
};

// Counts the notifications that reach a spin object itself instead of the dialog.
struct CountingSpin : CRySpinObject {
    void SetText() override { }
    void Ctrl(USHORT, USHORT, MPARAM) override { ++notifications; }
    int notifications = 0;
};

TEST_F(WindowObject, NotificationsGoToTheOperationForTheControlsClass)
{
    const CRyWinHolder main(NewMain<Routing>());
    Open(*main);

    const struct {
        const char* className;
        const char* operation;
        // Tells whether the result of the operation gets back to the sender. A plain spin button
        // goes to Control as well, but its answer is dropped, so 0 is expected although Heard
        // returns 7.
        MRESULT answer;
    } cases[] = {{"ovListC", "OvList", 7}, {"RyCnrX", "Container", 7}, {"RyListOfAnything", "ListBox", 0},
        {"RyEntryClass", "EntryField", 7}, {"RyNotebookClass", "Notebook", 7}, {WC_NOTEBOOK, "Control", 7},
        {WC_BUTTON, "Button", 0}, {WC_COMBOBOX, "ComboBox", 0}, {WC_SPINBUTTON, "Control", 0}, {"Other", "Control", 7}};
    // Counts up for each control, so that no two of them share an id in the dialog and the sender
    // can be told from the id.
    USHORT id = 500;
    for (const auto& row : cases) {
        // Names that begin with '#' are predefined window classes. The others have to be
        // registered before a control can be created from them.
        if (row.className[0] != '#')
            WinRegisterClass(Anchor(), row.className, WinDefWindowProc, 0, 0);
        const HWND control = CreateChild(main->Window(), row.className, {}, 0, ++id);
        // The message goes to the frame while the operations belong to the dialog inside it, so
        // this also covers the way from one to the other.
        EXPECT_EQ(WinSendMsg(main->Frame(), WM_CONTROL, MPFROM2SHORT(id, 1), control), row.answer) << row.className;
        EXPECT_EQ(main->heard, row.operation) << row.className;
    }
}

TEST_F(WindowObject, AnOperationThatIsNotOverriddenHandsItsMessageToDefault)
{
    const CRyWinHolder main(NewMain());
    Open(*main);
    using Message = std::tuple<ULONG, MPARAM, MPARAM>;
    Message seen;
    // Answers 7 to everything. A case that expects 0 thereby shows that the operation for that
    // message has no result to pass on.
    main->onMessage = [&seen](ULONG message, MPARAM mp1, MPARAM mp2) {
        seen = {message, mp1, mp2};
        return 7;
    };

    const std::pair<Message, MRESULT> cases[] = {{{DM_RENDERPREPARE, 1, 0}, 7}, {{DM_RENDERCOMPLETE, 1, 2}, 0},
        {{DM_RENDER, 1, 0}, 7}, {{DM_ENDCONVERSATION, 1, 0}, 0}, {{DM_DRAGLEAVE, 1, 0}, 0}, {{WM_DRAWITEM, 1, 2}, 7},
        {{WM_MEASUREITEM, 1, 2}, 7}, {{WM_TIMER, 1, 0}, 0}, {{WM_COMMAND, 1, MPFROM2SHORT(2, true)}, 0},
        {{WM_CHAR, MPFROMSH2CH(KC_CHAR, 2, 3), MPFROM2SHORT(4, 5)}, 7}};
    for (const auto& [message, answer] : cases) {
        const auto [id, mp1, mp2] = message;
        EXPECT_EQ(WinSendMsg(main->Window(), id, mp1, mp2), answer) << std::hex << id;
        // The operations may take the parameters apart, so equality shows that they were put
        // together again unchanged, as with the packed halves of WM_CHAR.
        EXPECT_EQ(seen, message);
    }
    // The handler refers to a local that is destroyed before the holder. Closing the window would
    // otherwise write into it after its end.
    main->onMessage = nullptr;
}

TEST_F(WindowObject, ASpinObjectGetsTheChangesOfItsButtonForAsLongAsItLives)
{
    const CRyWinHolder main(NewMain<Routing>());
    Open(*main);
    const HWND button = CreateChild(main->Window(), WC_SPINBUTTON, {}, 0, 500);
    const auto reachesControl = [&](USHORT code) {
        // Cleared first, since a notification that the spin object takes leaves the old name in
        // place.
        main->heard.clear();
        WinSendMsg(main->Window(), WM_CONTROL, MPFROM2SHORT(500, code), button);
        return main->heard == "Control";
    };

    auto spin = std::make_unique<CountingSpin>();
    // The window keeps an untyped pointer, so it has to be converted to the base class that the
    // reader expects before it is stored.
    RySetWindowPtr(button, static_cast<CRySpinObject*>(spin.get()));
    // The arrow goes to the spin object and stops there, whereas the end of spinning still reaches
    // the dialog and is not counted.
    EXPECT_FALSE(reachesControl(SPBN_UPARROW));
    EXPECT_TRUE(reachesControl(SPBN_ENDSPIN));
    EXPECT_EQ(spin->notifications, 1);
    // The button outlives its spin object. Once the object is gone the same arrow must reach the
    // dialog again instead of a dead pointer.
    spin.reset();
    EXPECT_TRUE(reachesControl(SPBN_UPARROW));
}

TEST_F(WindowObject, ItemOperations)
{
    const CRyWinHolder main(NewMain());
    Open(*main);

    char text[16];
    WinSetDlgItemText(main->Window(), kField, "12a3b");
    // Each query here drops one letter from the numeric text. The first takes out the a but still
    // returns 5, the length before that, so the result can exceed the length of the text. The
    // second, without a buffer, takes out the b.
    EXPECT_EQ(main->QueryItemText(kField, text, sizeof text), 5U);
    EXPECT_STREQ(text, "123b");
    main->QueryItemText(kField, nullptr, 0);
    EXPECT_EQ(TextOf(main->Item(kField)), "123");
    WinSetDlgItemText(main->Window(), kField, "");
    // The limit includes the terminating zero, so 3 leaves room for two characters.
    main->SetTextLimit(kField, 3);
    Type("456");
    EXPECT_EQ(TextOf(main->Item(kField)), "45");

    // The empty string ends the list, so two handles are enough for three array elements.
    const char* const texts[] = {"a", "b", ""};
    const UWORD handles[] = {70, 80};
    main->FillList(kList, texts, handles);
    // Without handles the items get their index, which is why 1 selects "b" below. An unknown
    // handle fails and also clears the selection.
    main->FillList(kCombo, texts);
    EXPECT_TRUE(main->SelectHandleItem(kList, 80));
    EXPECT_EQ(main->QuerySelectHandle(kList, LIT_FIRST), 80U);
    EXPECT_TRUE(main->SelectHandleItem(kCombo, 1));
    EXPECT_EQ(TextOf(main->Item(kCombo)), "b");
    EXPECT_FALSE(main->SelectHandleItem(kCombo, 2));
    EXPECT_EQ(TextOf(main->Item(kCombo)), "");

    // A long typed text that only starts with an item is no item.
    const std::string item(255, 'x');
    const char* const longTexts[] = {item.c_str(), ""};
    main->FillList(kCombo, longTexts);
    // The entry field must accept the 257 characters set next, or the text would be cut and the
    // test would prove nothing.
    WinSendMsg(WinWindowFromID(main->Item(kCombo), CBID_EDIT), EM_SETTEXTLIMIT, MPFROMSHORT(400), 0);
    WinSetDlgItemText(main->Window(), kCombo, (item + "xy").c_str());
    ASSERT_EQ(TextOf(main->Item(kCombo)).size(), item.size() + 2);
    main->Unselect(kCombo);
    EXPECT_EQ(TextOf(main->Item(kCombo)), "");
}

TEST_F(WindowObject, AChildInheritsFromItsParentAndNamesAreCut)
{
    const CRyWinHolder main(NewMain());
    main->SetLanguage(33);
    // Parent and name travel through the placement arguments of new and not through the
    // constructor. The name is cut from 80 to 63 characters.
    const CRyWinHolder child(new (CRyWin::NewChild(main.Get(), std::string(80, 'n').c_str())) SampleWindow(events));
    EXPECT_EQ(child->WindowName(), std::string(63, 'n'));
    EXPECT_EQ(child->AnchorBlock(), Anchor());
    EXPECT_EQ(child->Country(), 33U);

    char text[8];
    // Written through the child and read through its parent, as both use the same part of the
    // profile. A buffer size of 4 gives three characters and the zero.
    EXPECT_EQ(child->WritePrfData("key", "value", 5), 5U);
    EXPECT_EQ(main->QueryPrfString("key", text, 4), 3U);
    EXPECT_STREQ(text, "val");

    const CRyWinHolder other(new (CRyWin::NewTop(main.Get(), 0, 0, "Other", "Top")) SampleWindow(events));
    EXPECT_EQ(other->QueryPrfSize("key"), 0U);
    // The last argument turns the copy into a move: afterwards the key is found under "Other" and
    // is gone from "Sample".
    EXPECT_EQ(other->CopyProfile(*main, "Other", "Sample", nullptr, nullptr, true), NO_ERROR);
    EXPECT_EQ(other->QueryPrfSize("key"), 5U);
    EXPECT_EQ(main->QueryPrfSize("key"), 0U);

    // This root window has no profile to write to. A failed query leaves the buffer alone, so the
    // "val" from above is still there.
    const CRyWinHolder bare(new (CRyWin::NewRoot(Anchor(), 0, "Sample", "Bare")) SampleWindow(events));
    EXPECT_EQ(bare->WritePrfData("key", "value", 5), 0U);
    EXPECT_EQ(bare->QueryPrfString("key", text, sizeof text), 0U);
    EXPECT_STREQ(text, "val");
}

TEST_F(WindowObject, IsFoundFromItsWindowsAndLivesUntilTheLastReferenceIsGivenBack)
{
    // A bare pointer instead of a holder, because the test gives back the references itself.
    SampleDialog* main = NewMain();
    const HWND frame = Open(*main);
    const HWND bystander = CreateTopLevel();
    EXPECT_EQ(RyFindWinDat(main->Item(kField)), main);
    EXPECT_EQ(RyFindWinDat(WinQueryDesktopWindow()), nullptr);
    // A window pointer may lead to something other than a window object, and the lookup has to
    // recognise that instead of returning it.
    RySetWindowPtr(bystander, &events);
    EXPECT_EQ(RyFindWinDat(bystander), nullptr);

    RySetWindowPtr(bystander, main);
    // Takes a further reference. Destroying the frame therefore saves and destroys the window, but
    // the object is not deleted until this reference is given back through the bystander.
    EXPECT_EQ(RyOpenWinDat(frame), main);
    WinDestroyWindow(frame);
    EXPECT_THAT(TakeEvents(), ElementsAre("Main.save", "Main.destroy"));
    EXPECT_TRUE(RyFreeWinDatOfWindow(bystander));
    EXPECT_THAT(TakeEvents(), ElementsAre("Main.deleted"));

    // The bystander still carries the old pointer. Both the lookup and another release must notice
    // that the object is gone, and no second deletion may be recorded.
    EXPECT_EQ(RyFindWinDat(bystander), nullptr);
    RyFreeWinDat(main);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(WindowObject, OutlivesEverythingInsideItsClientAndLeavesNoBlockBehind)
{
    // Switched on before the windows are created, so that their blocks are tracked and any left
    // over would show up in ClearMem.dbg.
    RySetMemDebug(true);
    // The class outlives the test, so each run points it at the list of its own.
    static Events* s_events = nullptr;
    s_events = &events;
    WinRegisterClass(
        Anchor(), "Inner",
        [](HWND window, ULONG message, MPARAM mp1, MPARAM mp2) {
            if (message == WM_DESTROY)
                s_events->push_back("inner.destroy");
            return WinDefWindowProc(window, message, mp1, mp2);
        },
        0, 0);

    SampleWindow* main = NewMain<SampleWindow>();
    const HWND frame = main->CreateFrameWin({.flags = kStandardFrame, .title = "Plain"});
    CreateChild(main->Window(), "Inner", {});
    OpenChild(*main, "Child");
    WinDestroyWindow(frame);
    // Both windows save before either is destroyed, and the owned child is gone completely before
    // its owner is destroyed. The main object is deleted after the inner control has had
    // WM_DESTROY, so controls can use it to their end.
    EXPECT_THAT(events,
        ElementsAre("Main.save", "Child.save", "Child.destroy", "Child.deleted", "Main.destroy", "inner.destroy",
            "Main.deleted"));

    RyClearDebugMem();
    RySetMemDebug(false);
    EXPECT_EQ(ReadFile("ClearMem.dbg"), "");
}

TEST_F(WindowObject, ALanguageSwitchReachesOwnerAndOwnedFrames)
{
    const CRyWinHolder main(NewMain());
    Open(*main);
    SampleDialog* first = OpenChild(*main, "First");
    SampleDialog* second = OpenChild(*main, "Second");
    std::vector<std::pair<MPARAM, MPARAM>> notices;
    first->onMessage = [&](ULONG message, MPARAM mp1, MPARAM mp2) {
        if (message == RYM_LANGUAGE)
            notices.emplace_back(mp1, mp2);
        // No answer of its own, so the message takes its normal course after it has been noted.
        return std::nullopt;
    };

    // The language is already the one of the United States, so nothing changes and no notice goes
    // out.
    second->SetLanguage(kCountryUnitedStates);
    EXPECT_THAT(notices, IsEmpty());
    // A switch made on one owned window reaches the owner and, through it, the other owned window.
    // The notice carries the new country first and the old one second.
    second->SetLanguage(kCountryGermany);
    EXPECT_EQ(main->Country(), kCountryGermany);
    EXPECT_THAT(notices, testing::Contains(testing::Pair(kCountryGermany, kCountryUnitedStates)));
    first->onMessage = nullptr;

    platform::table::AddString(5, "five");
    EXPECT_STREQ(main->LoadString(5), "five");
    EXPECT_STREQ(main->LoadString(6), "");
}

TEST_F(WindowObject, AKillWaitsForAMessageThatMustComplete)
{
    const CRyWinHolder main(NewMain());
    Open(*main);
    std::atomic<MRESULT> answer = 0;
    std::atomic<bool> ranOn = false;
    // Runs on the receiving thread and kills the sender while that one is still waiting for its
    // answer.
    main->onMessage = [](ULONG message, MPARAM sender, MPARAM) -> std::optional<MRESULT> {
        if (message != WM_USER)
            return std::nullopt;
        DosKillThread(static_cast<TID>(sender));
        return 7;
    };
    HEV never = NULLHANDLE;
    DosCreateEventSem(nullptr, &never, 0, false);

    RyThreadId sender = 0;
    RyCreateThread(
        &sender,
        [&] {
            // A thread needs its own anchor block and message queue before it can send messages to
            // a window of another thread.
            const CRyAnchorBlock anchorBlock;
            const CRyMsgQueue queue(anchorBlock.Handle());
            answer = RySendMustComplete(main->Window(), WM_USER, RyGetThreadID(), 0);
            // Nothing posts this event, so the thread can leave the wait just by being killed. If
            // it got past it, ranOn would give that away.
            DosWaitEventSem(never, SEM_INDEFINITE_WAIT);
            ranOn = true;
        },
        0x10000);
    // The window belongs to this thread, so messages must be pumped here for the sent one to be
    // delivered. The id turns 0 when the worker has ended, and from then on its references to the
    // locals are no longer in use.
    ASSERT_TRUE(PumpUntil([&] { return sender == 0; }));
    // The kill came before the reply, yet the answer was stored: it had to wait until the send was
    // complete.
    EXPECT_EQ(answer, 7U);
    EXPECT_FALSE(ranOn);
    DosCloseEventSem(never);
}

TEST(ThreadList, TheEndOfAWorkerLeavesASuccessorWithItsIdListed)
{
    constexpr TID kReusedId = 5;
    CRyThreadList list;
    list.Add(1, kReusedId);
    // The system may hand out the id of an ended thread again before its entry is removed. Two
    // entries then share the id, and each Remove may take out one of them, so the third finds
    // nothing.
    list.MarkEnded(kReusedId);
    list.Add(2, kReusedId);
    EXPECT_TRUE(list.Remove(kReusedId));
    EXPECT_TRUE(list.Remove(kReusedId));
    EXPECT_FALSE(list.Remove(kReusedId));
}

TEST(IndexTable, GrowsAtBothEnds)
{
    // The table is shared by the whole process, so the test relies on the indexes 6 to 13 being
    // unused elsewhere.
    CRyIndexTable& table = RyGlobalIndexTable();
    table.Set(10, 5);
    // 7 lies below the first index and 12 above it, so the table has to grow both ways and keep
    // the 5 at index 10. Gaps such as 8 and 11, and indexes outside such as 6 and 13, read as 0.
    table.Set(7, 1);
    table.Set(12, 9);
    table.Set(12, 0);
    std::vector<UWORD> values;
    for (ULONG index = 6; index <= 13; ++index)
        values.push_back(RyGlobalIndexTable().Get(index));
    EXPECT_THAT(values, ElementsAre(0, 1, 0, 0, 5, 0, 0, 0));
}

} // namespace
