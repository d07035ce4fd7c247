#include "app/status/channel_report.h"

#include "app/model/name_list.h"
#include "app/status/tag_reader.h"

namespace {

constexpr std::size_t kAddressLimit = 15;

void ReadTag(const STag& tag, SChannelReport& report)
{
    auto store = [&](auto& field, auto number) {
        if (number)
            field = number;
        else
            report.dropped.push_back(tag.name);
    };

    std::string_view name = tag.name;
    if (name == "CN")
        report.user = tag.text.substr(0, kUserNameLimit);
    else if (name == "TT")
        store(report.seconds, tag.Number32());
    else if (name == "RX")
        store(report.received, tag.number);
    else if (name == "TX")
        store(report.sent, tag.number);
    else if (name == "RR")
        store(report.receiveRate, tag.Number32());
    else if (name == "TR")
        store(report.sendRate, tag.Number32());
    else if (name == "IP")
        report.ip = tag.text.substr(0, kAddressLimit);
    else if (name == "I2")
        report.ip2 = tag.text.substr(0, kAddressLimit);
    else if (name == "SE" || name == "SO")
        report.inBundle = true;
    else if (name == "MS" && tag.text == "CONNECTING")
        report.dials.push_back(SChannelReport::Dial::Connecting);
    else if (name == "MS" && tag.text == "DISCONNECTED")
        report.dials.push_back(SChannelReport::Dial::Disconnected);
}

} // namespace

SChannelReport ParseChannelReport(std::string_view tags)
{
    SChannelReport report;
    while (!tags.empty())
        ReadTag(DrvParseTag(tags), report);
    return report;
}
