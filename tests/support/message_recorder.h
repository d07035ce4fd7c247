// Notes the messages that windows get, in order, for tests of sequences and notifications.
#pragma once

#include "platform/window/win.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct RecordedMessage {
    HWND window = NULLHANDLE;
    ULONG message = 0;
    MPARAM mp1 = 0;
    MPARAM mp2 = 0;
};

// For the windows of one thread.
class MessageRecorder {
public:
    // Runs after a message is noted. A result answers it; without one it goes on to the window's own procedure.
    using Handler = std::function<std::optional<MRESULT>(const RecordedMessage&)>;

    // Only the messages listed are noted; all of them if there is no list.
    explicit MessageRecorder(std::initializer_list<ULONG> wanted = {});
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // Subclasses a window. Only one recorder can watch it.
    void Watch(HWND window, std::string name = "");

    // A plain window, watched from WM_CREATE on. A child is owned by its parent.
    HWND Create(std::string name, HWND parent, RECTL rect, ULONG style = WS_VISIBLE, ULONG classStyle = 0);

    // The handler sees every message, wanted or not.
    void SetHandler(Handler handler) { m_handler = std::move(handler); }

    // Each of these returns what was noted since the last one.
    std::vector<RecordedMessage> Take();
    std::vector<std::string> TakeNames(); // such as "child WM_SIZE", or "WM_SIZE" for a window without a name

private:
    static MRESULT Procedure(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);

    std::vector<ULONG> m_wanted;
    std::vector<RecordedMessage> m_messages;
    std::map<HWND, std::string> m_names;
    Handler m_handler;
};

} // namespace test
