// The client of the help window: the contents or the index on the left, the chosen panel on the right.
#pragma once

#include "platform/controls/internal/control.h"
#include "platform/help/help_library.h"

namespace platform {

class HelpViewer final : public Control {
public:
    enum class Topics { Contents, Index };

    // The ids of its children, in tab order.
    enum Part : USHORT { kTopicList = 100, kPanel, kContentsButton, kIndexButton, kCloseButton };

    struct Setup {
        std::string title;
        bool showsIds = false;
        HelpLibrary library;
    };

    // Returns the frame, still hidden.
    static HWND Open(HWND owner, const Setup& setup);
    // Null once the frame is gone.
    static std::shared_ptr<HelpViewer> Of(HWND frame);

    using Control::Control;

    void ShowPanel(const HelpPanel& panel);
    void ShowTopics(Topics topics);

protected:
    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) override;
    bool Create(const void* controlData, const CREATESTRUCT& creation) override;
    void Paint(HPS hps) override;
    void Resized() override;
    bool Key(const KeyEvent& key) override;

private:
    struct Topic {
        std::string text;
        const HelpPanel* panel;
    };

    HWND Child(USHORT id) const { return WinWindowFromID(Window(), id); }
    void Command(USHORT id);
    void MoveFocus(int step);
    void ListTopics(Topics topics);
    void MarkShownTopic();
    void FollowSelection(USHORT notification);
    void Display(HelpPanel panel);

    Setup m_setup;
    std::vector<Topic> m_topics;
    std::optional<USHORT> m_shownPanel;
};

} // namespace platform
