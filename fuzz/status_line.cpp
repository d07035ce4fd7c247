// Lines as a driver might send them, through the parsers and into the model.

#include "app/status/status_line.h"
#include "app/model/line_model.h"

#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One model takes all lines of the input, so a line meets the state that the earlier ones
    // left.
    CLineModel model;
    model.MakeChannels(2);
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(lines, line);) {
        // Cuts the line at its first null; without one, find returns npos and the length stays.
        line.resize(std::min(line.size(), line.find('\0')));
        ParseStartLine(line);
        if (std::optional<SPipeMsg> record = StatusLineToRecord(line))
            model.Apply(*record);

        for (const SUser* user : model.Users().All()) {
            auto channels = model.Channels();
            auto carriesUser = [&](const SChannel& channel) {
                return channel.IsOpen(ChannelLevel::High) && channel.IsUsedBy(user->name);
            };
            // Checked after every line, even one that gave no record: a user is connected exactly
            // when an open high channel is theirs.
            if (user->connected != std::any_of(channels.begin(), channels.end(), carriesUser))
                std::abort();
        }
    }
    return 0;
}
