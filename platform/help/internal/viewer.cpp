/*
 * Builds the window in which help is read: a frame whose client holds a list of topics, a panel
 * view and three buttons. Buttons and their keys go through Command, a selection in the list
 * through FollowSelection, and both lead to Display, which fills the panel view and notes the
 * shown id. The topics point into the viewer's own copy of the library, and their order must match
 * the rows of the list box.
 */
#include "platform/help/internal/viewer.h"

#include "platform/controls/controls.h"
#include "platform/controls/internal/windows.h"
#include "platform/help/internal/panel_view.h"
#include "platform/kernel/code_page.h"
#include "platform/window/system_classes.h"

#include <atomic>

namespace platform {

namespace {

constexpr const char* kClassName = "HelpViewer";

constexpr SIZEL kFirstSize{700, 480};
constexpr SIZEL kButtonSize{92, 26};
constexpr LONG kGap = 6;
// As wide as two buttons and the gap between them, 190, so that Contents and Index fit exactly
// below the list.
constexpr LONG kListWidth = 2 * kButtonSize.cx + kGap;

struct PartRow {
    USHORT id;
    const char* windowClass;
    const char* text;
    ULONG style;
};

// The order of the rows is the Tab order. MoveFocus takes an id less kTopicList as the index of
// its row, so the ids have to follow one another in this order.
constexpr PartRow kParts[] = {
    {HelpViewer::kTopicList, WC_LISTBOX, "", LS_NOADJUSTPOS},
    {HelpViewer::kPanel, PanelView::kClassName, "", 0},
    {HelpViewer::kContentsButton, WC_BUTTON, "~Contents", BS_PUSHBUTTON},
    {HelpViewer::kIndexButton, WC_BUTTON, "~Index", BS_PUSHBUTTON},
    {HelpViewer::kCloseButton, WC_BUTTON, "Close", BS_PUSHBUTTON},
};

// Holds what FrameProcedure replaced and passes on to. It is shared by the frames of all viewers.
std::atomic<PFNWP> plainFrameProcedure;

// The frame closes by itself. A WM_CLOSE for its client would look to the application's hooks like one for a part of
// the window that owns it. Help on help is not asked for either: the request would replace what is being read.
MRESULT FrameProcedure(HWND frame, ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (message == WM_CLOSE || (message == WM_SYSCOMMAND && SHORT1FROMMP(mp1) == SC_CLOSE))
        return WinDestroyWindow(frame);
    return message == WM_HELP ? 0 : plainFrameProcedure.load()(frame, message, mp1, mp2);
}

// Centers the window in the work area and makes it no larger than that: in an area of 640 by 440
// it fills the whole.
RECTL FirstPlace()
{
    const RECTL screen = WorkArea();
    const SIZEL size{std::min(kFirstSize.cx, screen.Width()), std::min(kFirstSize.cy, screen.Height())};
    return RECTL::At(screen.Center() - POINTL{size.cx / 2, size.cy / 2}, size);
}

} // namespace

HWND HelpViewer::Open(HWND owner, const Setup& setup)
{
    RegisterSystemClass(kClassName, Procedure<HelpViewer>, CS_SIZEREDRAW | CS_CLIPCHILDREN);
    RegisterSystemClass(PanelView::kClassName, Procedure<PanelView>, CS_SIZEREDRAW | CS_CLIPCHILDREN);

    FRAMECDATA parts{.flCreateFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MAXBUTTON};
    const std::string title = setup.title.empty() ? "Help" : "Help - " + setup.title;
    const HWND frame =
        WinCreateWindow(HWND_DESKTOP, WC_FRAME, title.c_str(), 0, 0, 0, 0, 0, owner, HWND_TOP, 0, &parts, nullptr);
    WinCreateWindow(frame, kClassName, "", WS_VISIBLE, 0, 0, 0, 0, frame, HWND_BOTTOM, FID_CLIENT, nullptr, nullptr);
    if (const auto viewer = Of(frame)) {
        plainFrameProcedure = WinSubclassWindow(frame, FrameProcedure);
        PlaceWindow(frame, FirstPlace());
        // ListTopics takes pointers to the panels of this copy, so the setup has to be in place
        // before the call, and must not change while the topics are in use.
        viewer->m_setup = setup;
        viewer->ListTopics(Topics::Contents);
    }
    return frame;
}

// Callers keep the frame's handle after the user may have closed it, so the handle is tested
// before the client is looked up. The result is null for a viewer that is gone.
std::shared_ptr<HelpViewer> HelpViewer::Of(HWND frame)
{
    return frame && WinIsWindow(NULLHANDLE, frame) ? From<HelpViewer>(WinWindowFromID(frame, FID_CLIENT)) : nullptr;
}

void HelpViewer::ShowPanel(const HelpPanel& panel)
{
    Display(panel);
    // Selecting the topic can notify FollowSelection. As Display has set the shown id by then, the
    // panel is not displayed a second time, which would scroll it back to the top.
    MarkShownTopic();
    WinSetFocus(HWND_DESKTOP, Child(kPanel));
}

void HelpViewer::ShowTopics(Topics topics)
{
    ListTopics(topics);
    // A viewer that has shown nothing yet starts with the first topic, so that the panel view is
    // not left empty beside the list.
    if (!m_shownPanel && !m_topics.empty())
        Display(*m_topics.front().panel);
    MarkShownTopic();
    WinSetFocus(HWND_DESKTOP, Child(kTopicList));
}

bool HelpViewer::Create(const void*, const CREATESTRUCT&)
{
    // Stops at the first part that cannot be created and reports the failure.
    return std::all_of(std::begin(kParts), std::end(kParts), [this](const PartRow& part) {
        return WinCreateWindow(Window(), part.windowClass, part.text, WS_VISIBLE | part.style, 0, 0, 0, 0, Window(),
            HWND_BOTTOM, part.id, nullptr, nullptr);
    });
}

MRESULT HelpViewer::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_COMMAND: Command(SHORT1FROMMP(mp1)); return 0;
    case WM_CONTROL: FollowSelection(SHORT2FROMMP(mp1)); return 0;
    default: return Control::Handle(message, mp1, mp2);
    }
}

void HelpViewer::Paint(HPS hps)
{
    painter::Fill(hps, Bounds(), painter::kFace);
}

void HelpViewer::Resized()
{
    const RECTL inside = Bounds().Inflated(-kGap, -kGap);
    const LONG bottom = inside.yBottom + kButtonSize.cy + kGap;
    // In a very low window the list and the panel shrink to no height instead of turning upside
    // down.
    const LONG top = std::max(bottom, inside.yTop);
    const LONG listRight = inside.xLeft + kListWidth;
    // The panel stays at least as wide as a button, so Close keeps clear of Index. With the left
    // edge at 6 the list ends at 196, and the right edge is no less than 294; a narrower window
    // cuts the parts off.
    const LONG right = std::max(inside.xRight, listRight + kGap + kButtonSize.cx);
    PlaceWindow(Child(kTopicList), {inside.xLeft, bottom, listRight, top});
    PlaceWindow(Child(kPanel), {listRight + kGap, bottom, right, top});
    PlaceWindow(Child(kContentsButton), RECTL::At(inside.Origin(), kButtonSize));
    PlaceWindow(Child(kIndexButton), RECTL::At({listRight - kButtonSize.cx, inside.yBottom}, kButtonSize));
    PlaceWindow(Child(kCloseButton), RECTL::At({right - kButtonSize.cx, inside.yBottom}, kButtonSize));
}

bool HelpViewer::Key(const KeyEvent& key)
{
    if (!key.IsDown())
        return false;
    // Letters act only together with Alt; without it the mnemonic is a zero, which matches none of
    // them.
    const char mnemonic = key.Alt() ? ToUpper(static_cast<char>(key.character)) : '\0';
    if (key.virtualKey == VK_TAB || key.virtualKey == VK_BACKTAB)
        MoveFocus(key.virtualKey == VK_TAB ? 1 : -1);
    else if (key.virtualKey == VK_ESC)
        Command(kCloseButton);
    else if (mnemonic == 'C' || mnemonic == 'I')
        Command(mnemonic == 'C' ? kContentsButton : kIndexButton);
    else
        return false;
    return true;
}

void HelpViewer::Command(USHORT id)
{
    switch (id) {
    case kContentsButton: ShowTopics(Topics::Contents); break;
    case kIndexButton: ShowTopics(Topics::Index); break;
    // Destroying the frame takes this client and its parts with it.
    case kCloseButton: WinDestroyWindow(Parent()); break;
    }
}

void HelpViewer::MoveFocus(int step)
{
    constexpr int kCount = std::size(kParts);
    const int current = WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID) - kTopicList;
    // Focus outside the parts is limited to the nearest row. Adding the count keeps the remainder
    // from being negative: back from the first part is (0 - 1 + 5) % 5 = 4, and on from the last
    // is (4 + 1 + 5) % 5 = 0.
    WinSetFocus(HWND_DESKTOP, Child(kParts[(std::clamp(current, 0, kCount - 1) + step + kCount) % kCount].id));
}

void HelpViewer::ListTopics(Topics topics)
{
    m_topics.clear();
    for (const HelpPanel& panel : m_setup.library) {
        // Its text has to be asked from the application, which a selection in the list does not
        // do.
        if (panel.dynamic)
            continue;
        m_topics.push_back({panel.title, &panel});
        for (const std::string& keyword : panel.keywords) {
            if (topics == Topics::Index)
                m_topics.push_back({keyword, &panel});
        }
    }
    if (topics == Topics::Index) {
        // Equal texts keep the order of the library, as the sort is stable.
        std::stable_sort(m_topics.begin(), m_topics.end(),
            [](const Topic& first, const Topic& second) { return ToUpper(first.text) < ToUpper(second.text); });
    }

    WinSendMsg(Child(kTopicList), LM_DELETEALL, 0, 0);
    // Adding at the end gives each row the index of its entry in m_topics. MarkShownTopic and
    // FollowSelection both rely on that.
    for (const Topic& topic : m_topics)
        WinSendMsg(Child(kTopicList), LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(topic.text.c_str()));
}

void HelpViewer::MarkShownTopic()
{
    // Several index rows can lead to one panel, so the text must match as well, which picks the
    // title and not a keyword. A dynamic panel has no row, and LIT_NONE then clears the selection.
    const auto found = std::find_if(m_topics.begin(), m_topics.end(),
        [this](const Topic& topic) { return topic.panel->id == m_shownPanel && topic.text == topic.panel->title; });
    const auto index = found == m_topics.end() ? LIT_NONE : static_cast<SHORT>(found - m_topics.begin());
    WinSendMsg(Child(kTopicList), LM_SELECTITEM, MPFROMSHORT(index), true);
}

void HelpViewer::FollowSelection(USHORT notification)
{
    if (notification != LN_SELECT)
        return;
    const auto index = static_cast<SHORT>(WinSendMsg(Child(kTopicList), LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0));
    // The index is negative when nothing is selected. A row for the panel already on view, such as
    // another of its keywords, changes nothing, so the reader's place is kept.
    if (index >= 0 && index < std::ssize(m_topics) && m_topics[index].panel->id != m_shownPanel)
        Display(*m_topics[index].panel);
}

// Works on a copy, so the id is added to the displayed title alone, as in "Channels [100]"; the
// titles that MarkShownTopic compares stay as they are.
void HelpViewer::Display(HelpPanel panel)
{
    m_shownPanel = panel.id;
    if (m_setup.showsIds)
        panel.title += " [" + std::to_string(panel.id) + "]";
    if (const auto view = From<PanelView>(Child(kPanel)))
        view->SetPanel(std::move(panel));
}

} // namespace platform
