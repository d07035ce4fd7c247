/*
 * Lets instances of the program find and question each other over local sockets.
 * ServeOtherInstances binds a name made from the user, the display and the process id, and a
 * background thread then answers one request per connection. OtherInstances finds such names in
 * the system's socket list, and AskInstance connects to one of them for a single exchange. Both
 * sides build the name with NamePrefix, so a change there must reach all instances.
 */
#include "platform/window/internal/instance_channel.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace platform::win {

namespace {

constexpr std::size_t kLongestPacket = 16384;
// Two seconds, for each single wait and not for a whole exchange.
constexpr timeval kPatience{2, 0};

// Owns its descriptor and closes it once, hence no copies. A failed creation leaves -1, on which
// the later calls fail in turn. Packets keep their borders, so one Send is met by one Receive.
class Socket {
public:
    explicit Socket(int descriptor = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0))
        : m_descriptor(descriptor)
    {
    }
    ~Socket()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int Descriptor() const { return m_descriptor; }

    void LimitWaits() const
    {
        setsockopt(m_descriptor, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
        setsockopt(m_descriptor, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
    }

    // The process at the other end, if it is our user's.
    std::optional<PID> TrustedPeer() const
    {
        ucred peer{};
        socklen_t size = sizeof peer;
        // The credentials come from the kernel and not from the packet. A bad descriptor also ends
        // here with nothing.
        if (getsockopt(m_descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != geteuid())
            return std::nullopt;
        return peer.pid;
    }

    bool Send(const std::string& packet) const
    {
        // Without MSG_NOSIGNAL, a peer that has hung up could end this process with SIGPIPE.
        return send(m_descriptor, packet.data(), packet.size(), MSG_NOSIGNAL) >= 0;
    }

    std::optional<std::string> Receive() const
    {
        std::string packet(kLongestPacket, '\0');
        ssize_t size = TEMP_FAILURE_RETRY(recv(m_descriptor, packet.data(), packet.size(), 0));
        // A peer that closes without sending gives size 0 and thus an empty string, which is not
        // the same as a failure.
        return size < 0 ? std::nullopt : std::optional(packet.substr(0, size));
    }

private:
    int m_descriptor;
};

// The X server that DISPLAY names: ":1", ":1.0" and "unix:1.1" are all one display, with its screens.
std::string DisplayServer(std::string_view display)
{
    std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos)
        return std::string(display);
    std::string_view host = display.substr(0, colon);
    std::string_view number = display.substr(colon + 1);
    // "unix:1.1" has the number "1.1", cut to "1", and its host is dropped, so the result is ":1".
    // "box:0.0" gives "box:0".
    number = number.substr(0, number.find('.'));
    return std::string(host == "unix" ? "" : host) + ":" + std::string(number);
}

// An instance's name is this and its process id.
std::string NamePrefix()
{
    const char* display = std::getenv("DISPLAY");
    return "tarvolin-" + std::to_string(geteuid()) + "-"
        + std::to_string(std::hash<std::string>{}(DisplayServer(display ? display : ""))) + "-";
}

// Calls bind or connect.
bool WithAddressOf(PID instance, const Socket& socket, int (*call)(int, const sockaddr*, socklen_t))
{
    sockaddr_un address{.sun_family = AF_UNIX};
    std::size_t length =
        (NamePrefix() + std::to_string(instance)).copy(address.sun_path + 1, sizeof address.sun_path - 1);
    // Every byte within the length belongs to an abstract name, so trailing zeros must not be
    // counted. A name of 40 characters gives 2 + 1 + 40 = 43.
    auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    return call(socket.Descriptor(), reinterpret_cast<const sockaddr*>(&address), size) == 0;
}

void Serve(const Socket& listener, std::string (*answer)(const std::string&))
{
    while (true) {
        Socket client(accept4(listener.Descriptor(), nullptr, nullptr, SOCK_CLOEXEC));
        // An interrupted or aborted accept is no reason to stop. It leaves no descriptor, so the
        // peer check below sends the loop round again.
        if (client.Descriptor() < 0 && errno != EINTR && errno != ECONNABORTED)
            return;
        if (!client.TrustedPeer())
            continue;
        // Clients are served one after another, so a silent one must not hold up the rest for
        // long.
        client.LimitWaits();
        if (std::optional<std::string> request = client.Receive())
            client.Send(answer(*request));
    }
}

} // namespace

void ServeOtherInstances(std::string (*answer)(const std::string&))
{
    static std::once_flag once;
    std::call_once(once, [&] {
        auto listener = std::make_unique<Socket>();
        // The socket is listening before the thread starts, so others can connect as soon as this
        // returns. If binding or listening fails, no thread starts and later calls do not try
        // again.
        if (WithAddressOf(getpid(), *listener, bind) && listen(listener->Descriptor(), SOMAXCONN) == 0)
            std::thread([listener = std::move(listener), answer] { Serve(*listener, answer); }).detach();
    });
}

std::vector<PID> OtherInstances()
{
    // The system's list shows the leading zero byte as "@". The space before it ties the match to
    // the start of a name.
    const std::string marker = " @" + NamePrefix();
    std::set<PID> instances;
    std::ifstream sockets("/proc/net/unix");
    for (std::string line; std::getline(sockets, line);) {
        if (std::size_t found = line.find(marker); found != std::string::npos)
            instances.insert(static_cast<PID>(std::strtoul(line.c_str() + found + marker.size(), nullptr, 10)));
    }
    instances.erase(getpid());
    return {instances.begin(), instances.end()};
}

std::optional<std::string> AskInstance(PID instance, const std::string& request)
{
    Socket socket;
    // Set before connecting, since the send limit also bounds the wait for a busy listener.
    socket.LimitWaits();
    // The order matters: the request goes out only after the peer has proved to be the very
    // process asked for.
    if (!WithAddressOf(instance, socket, connect) || socket.TrustedPeer() != instance || !socket.Send(request))
        return std::nullopt;
    return socket.Receive();
}

} // namespace platform::win
