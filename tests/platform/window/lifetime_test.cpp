/*
 * Follows windows from creation to destruction and checks the rules for handles, window words and
 * the window tree. A MessageRecorder creates most of the windows and notes the messages it was
 * told to watch, so a test can compare one ordered list of window names and messages; a handler
 * set on it can answer messages in the window's place. Failures are judged by the result of the
 * call and by the error id that LastError fetches afterwards.
 */
#include "platform/display/memory_display.h"
#include "platform/kernel/clock.h"
#include "platform/window/system_classes.h"
#include "tests/support/message_recorder.h"
#include "tests/support/window_test.h"

#include <gmock/gmock.h>

#include <thread>

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using WindowLifetime = WindowTest;
using WindowTree = WindowTest;
using Answer = std::optional<MRESULT>;

constexpr RECTL kRect{10, 10, 110, 60};

// WinGetLastError also resets the error, so this must be called once, straight after the failing
// call; a second call would no longer see it. ERRORIDERROR drops the severity held in the upper
// half.
USHORT LastError()
{
    return ERRORIDERROR(WinGetLastError(NULLHANDLE));
}

TEST_F(WindowLifetime, CreationComesFirstThenTheSizeThenThePaint)
{
    MessageRecorder recorder({WM_CREATE, WM_ADJUSTWINDOWPOS, WM_SIZE, WM_PAINT});
    HWND top = recorder.Create("top", HWND_DESKTOP, kRect);
    // Without a size this window gets WM_CREATE but no WM_SIZE or WM_PAINT. It is created before
    // Pump, so its WM_CREATE still comes ahead of the paint of its parent.
    recorder.Create("empty", top, {});
    Pump();
    EXPECT_THAT(recorder.TakeNames(),
        ElementsAre("top WM_CREATE", "top WM_ADJUSTWINDOWPOS", "top WM_SIZE", "empty WM_CREATE", "top WM_PAINT"));
}

TEST_F(WindowLifetime, ARefusedCreationLeavesNothingAndSaysWhy)
{
    MessageRecorder recorder({WM_DESTROY});
    // A nonzero answer to WM_CREATE refuses the window, while an empty Answer decides nothing. The
    // handler gets to see WM_CREATE although only WM_DESTROY is recorded.
    recorder.SetHandler([](const RecordedMessage& got) { return got.message == WM_CREATE ? Answer(1) : Answer(); });
    EXPECT_EQ(recorder.Create("", HWND_DESKTOP, kRect), NULLHANDLE);
    EXPECT_EQ(LastError(), PMERR_CREATION_REFUSED);
    EXPECT_THAT(recorder.Take(), IsEmpty());
    EXPECT_THAT(Display().Windows(), IsEmpty());

    EXPECT_FALSE(WinCreateWindow(HWND_DESKTOP, "Unknown", "", 0, 0, 0, 0, 0, 0, HWND_TOP, 0, nullptr, nullptr));
    // The block holds offsets from its own start: offaoffszMsg leads to an array of offsets, and
    // the first of these leads to the text. Fetching the block leaves the error in place.
    // LastError then clears it, which is why the last WinGetErrorInfo finds nothing.
    ERRINFO* info = WinGetErrorInfo(Anchor());
    ASSERT_TRUE(info && info->cDetailLevel == 1);
    const auto* bytes = reinterpret_cast<const char*>(info);
    EXPECT_STREQ(bytes + *reinterpret_cast<const USHORT*>(bytes + info->offaoffszMsg), "Unknown");
    EXPECT_TRUE(WinFreeErrorInfo(info));
    EXPECT_EQ(LastError(), PMERR_CLASS_NOT_FOUND);
    EXPECT_EQ(WinGetErrorInfo(Anchor()), nullptr);
}

TEST_F(WindowLifetime, AFrameSavesThenTakesItsOwnedFramesAndItsChildrenAlong)
{
    MessageRecorder recorder({WM_SAVEAPPLICATION, WM_DESTROY, WM_SHOW});
    HWND frame = recorder.Create("frame", HWND_DESKTOP, kRect, WS_VISIBLE, CS_FRAME);
    HWND child = recorder.Create("child", frame, kRect, WS_VISIBLE, CS_FRAME);
    recorder.Create("grandchild", child, kRect);
    // The owner is the child, not the frame that is destroyed, so owned frames are looked for
    // below the destroyed window too. This one is saved and gone before the frame gets its own
    // WM_DESTROY. The child is also a frame, yet it is not asked to save.
    WinSetOwner(recorder.Create("owned", HWND_DESKTOP, kRect, WS_VISIBLE, CS_FRAME), child);

    EXPECT_TRUE(WinDestroyWindow(frame));
    EXPECT_THAT(recorder.TakeNames(),
        ElementsAre("frame WM_SAVEAPPLICATION", "owned WM_SAVEAPPLICATION", "owned WM_DESTROY", "frame WM_DESTROY",
            "child WM_DESTROY", "grandchild WM_DESTROY"));
    EXPECT_THAT(Display().Windows(), IsEmpty());
}

TEST_F(WindowLifetime, DestructionFromInsideDestructionTellsEachWindowOnce)
{
    MessageRecorder recorder({WM_DESTROY});
    HWND top = recorder.Create("top", HWND_DESKTOP, kRect);
    HWND child = recorder.Create("child", top, kRect);
    recorder.Create("grandchild", child, kRect);
    auto data = std::make_shared<int>();
    platform::AttachClassData(child, data);
    // Set only after the windows exist, since answering WM_CREATE with 7 would refuse them.
    // WM_USER destroys the child; its WM_DESTROY asks again for the child, which is already on its
    // way out, and then for top, so the destructions nest inside each other.
    recorder.SetHandler([&](const RecordedMessage& got) {
        if (got.message == WM_USER || got.message == WM_DESTROY) {
            WinDestroyWindow(child);
            WinDestroyWindow(top);
        }
        return Answer(7);
    });

    // The sender still gets the handler's 7, though the window is gone by the time the handler
    // returns.
    EXPECT_EQ(WinSendMsg(child, WM_USER, 0, 0), 7U);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("child WM_DESTROY", "top WM_DESTROY", "grandchild WM_DESTROY"));
    EXPECT_FALSE(WinIsWindow(Anchor(), top));
    // One reference is left, the test's own, so the destroyed child has let go of its class data.
    EXPECT_EQ(data.use_count(), 1);
}

TEST_F(WindowLifetime, TimersAndQueuedMessagesGoWithTheWindow)
{
    HWND window = CreateTopLevel();
    WinPostMsg(window, WM_USER, 0, 0);
    WinStartTimer(Anchor(), window, 1, 10);
    WinDestroyWindow(window);
    // One second is well past the 10 ms interval, so a surviving timer would be due at the peek.
    platform::AdvanceClock(std::chrono::seconds(1));
    QMSG message;
    EXPECT_FALSE(WinPeekMsg(Anchor(), &message, NULLHANDLE, 0, 0, PM_REMOVE));
}

TEST_F(WindowLifetime, StaleAndInventedHandlesFailWithAnErrorId)
{
    HWND stale = CreateTopLevel();
    WinDestroyWindow(stale);
    const std::function<bool(HWND)> calls[] = {
        [](HWND window) { return WinSendMsg(window, WM_CONTROLPOINTER, 0, 1); },
        [](HWND window) { return WinPostMsg(window, WM_USER, 0, 0); },
        [](HWND window) { return WinDestroyWindow(window); },
        [](HWND window) { return WinShowWindow(window, true); },
        [](HWND window) { return WinSetFocus(HWND_DESKTOP, window); },
        [](HWND window) { return WinSetWindowText(window, "x"); },
        [](HWND window) { return WinQueryWindowULong(window, QWL_STYLE); },
        [](HWND window) { return WinGetPS(window); },
        [](HWND window) { return WinBeginPaint(window, NULLHANDLE, nullptr); },
        [](HWND window) { return WinStartTimer(NULLHANDLE, window, 1, 1); },
    };
    // The first handle was valid once, the second never came from a creation. LastError resets the
    // error after each call, so an id cannot be left over from the call before; the printed
    // pointer difference is the index of the failing call.
    for (HWND handle : {stale, HWND{0x12345678}}) {
        for (const auto& call : calls) {
            EXPECT_FALSE(call(handle)) << &call - calls;
            EXPECT_EQ(LastError(), PMERR_INVALID_HWND) << &call - calls;
        }
    }
}

TEST_F(WindowLifetime, AThreadWithoutAQueueMayPostButNotSendOrCreate)
{
    HWND window = CreateTopLevel();
    // The window's thread is stuck in join() and serves nothing meanwhile, so a send that waited
    // for it would hang. The refusals must therefore come at once, on the calling thread.
    std::thread([&] {
        EXPECT_EQ(WinSendMsg(window, WM_CONTROLPOINTER, 0, 1), 0U);
        EXPECT_EQ(LastError(), PMERR_NO_MSG_QUEUE);
        EXPECT_FALSE(MessageRecorder().Create("", HWND_DESKTOP, kRect));
        EXPECT_EQ(LastError(), PMERR_NO_MSG_QUEUE);
        EXPECT_TRUE(WinPostMsg(window, WM_USER, 0, 0));

        HMQ queue = WinCreateMsgQueue(Anchor(), 0);
        EXPECT_FALSE(WinCreateMsgQueue(Anchor(), 0));
        EXPECT_EQ(LastError(), PMERR_MSG_QUEUE_ALREADY_EXISTS);
        // Having a queue is not enough: a window can be destroyed only by the thread that created
        // it.
        EXPECT_FALSE(WinDestroyWindow(window));
        EXPECT_EQ(LastError(), PMERR_NOT_CREATING_THREAD);
        WinDestroyMsgQueue(queue);
    }).join();
}

TEST_F(WindowTree, EveryFourBytesOfWordsHoldAPointer)
{
    WinRegisterClass(Anchor(), "Words", WinDefWindowProc, CS_CLIPCHILDREN, 12);
    HWND window = CreateChild(CreateTopLevel(), "Words", kRect, 0x0F, 42, "Long text");
    int first = 0;
    int second = 0;
    // The class reserves 12 bytes, so pointers fit at 4 and 8, but one at 12 would start past the
    // end. Both are read back after both were written, which shows that neighbours do not
    // overwrite each other even where a pointer is wider than four bytes.
    WinSetWindowPtr(window, 4, &first);
    WinSetWindowPtr(window, 8, &second);
    EXPECT_EQ(WinQueryWindowPtr(window, 4), &first);
    EXPECT_EQ(WinQueryWindowPtr(window, 8), &second);
    EXPECT_FALSE(WinSetWindowPtr(window, 12, &first));

    // Bits inside the mask 0x13 come from 0x30, the others stay: 0x0F keeps 0x0C and gains 0x10,
    // which makes 0x1C. The 0x20 lies outside the mask and is dropped.
    WinSetWindowBits(window, QWL_STYLE, 0x30, 0x13);
    EXPECT_EQ(WinQueryWindowULong(window, QWL_STYLE), WS_VISIBLE | WS_CLIPCHILDREN | 0x1C);
    EXPECT_EQ(WinQueryWindowUShort(window, QWS_ID), 42);
    char text[5];
    EXPECT_EQ(WinQueryWindowText(window, sizeof text, text), 4);
    EXPECT_STREQ(text, "Long");
}

TEST_F(WindowTree, OrderParentsAndOwnersChangeButNeverFormACircle)
{
    MessageRecorder recorder;
    HWND top = CreateTopLevel();
    HWND a = recorder.Create("a", top, kRect);
    HWND b = recorder.Create("b", top, kRect);
    HWND c = recorder.Create("c", top, kRect);
    // New windows go on top, so the order was c, b, a. Putting c behind b makes it b, c, a.
    WinSetWindowPos(c, b, 0, 0, 0, 0, SWP_ZORDER);
    HENUM children = WinBeginEnumWindows(top);
    for (HWND expected : {b, c, a, NULLHANDLE})
        EXPECT_EQ(WinGetNextWindow(children), expected);
    EXPECT_TRUE(WinEndEnumWindows(children));
    EXPECT_EQ(WinQueryWindow(a, QW_PREV), c);
    EXPECT_EQ(WinQueryWindow(top, QW_PARENT), WinQueryDesktopWindow());

    // Top is the parent of a, so making a its parent or owner would close a circle.
    EXPECT_FALSE(WinSetParent(top, a, true));
    EXPECT_FALSE(WinSetOwner(top, a));
    // Below HWND_OBJECT a window is not visible; below the desktop it gets a host window of its
    // own, next to that of top.
    WinSetParent(a, HWND_OBJECT, false);
    EXPECT_FALSE(WinIsWindowVisible(a));
    WinSetParent(a, HWND_DESKTOP, false);
    EXPECT_EQ(Display().Windows().size(), 2U);
    EXPECT_EQ(WinQueryWindow(b, QW_NEXTTOP), a);
}

} // namespace
