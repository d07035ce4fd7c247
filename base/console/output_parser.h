// Cuts a stream of output into lines and prompts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A prompt is the text between ESC "[20h" and ESC "[21h", which may lie on different lines; the rest of those lines is
// dropped. One whose end does not come is given up, and its lines count as ordinary output.
class COutputParser {
public:
    // Longer lines arrive in pieces. It is also the most that is held back for a prompt.
    static constexpr std::size_t kMaxLineLength = 4095;

    using Receiver = std::function<void(std::string text)>;

    COutputParser(Receiver line, Receiver prompt);

    void Feed(std::string_view bytes);
    // At the end of the stream: delivers whatever is held back.
    void Finish();

    bool IsInPrompt() const { return !m_promptLines.empty(); }
    void GiveUpPrompt();

private:
    void TakeLine(std::string line);
    void DeliverLine(std::string line) const;

    Receiver m_receiveLine;
    Receiver m_receivePrompt;
    std::string m_partialLine;
    // With their line ends, from the one with the start marker on.
    std::vector<std::string> m_promptLines;
};
