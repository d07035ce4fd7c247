/*
 * Gives a test its own Xvfb server and openbox, starts programs on that display and plays the user
 * through xdotool. The server's display number goes into a shared environment, which Launch merges
 * into that of the programs it starts, while a Screen looks at the result from outside. Launched
 * processes live in one list that the destructor empties before it stops the server. Input helpers
 * return once xdotool has exited, so the effect on a program has to be awaited by polling.
 */
#include "tests/desktop/harness/desktop_test.h"

#include <csignal>

namespace test {

namespace {

// No bindings of its own: they would take Alt+click and Alt+Space, and to watch for clicks it holds each one back,
// which now and then loses the second of a fast double click.
constexpr const char* kManagerSettings =
    R"(<openbox_config xmlns="http://openbox.org/3.4/rc"><mouse/><keyboard/></openbox_config>)";

// The server finds a free display itself, and prints its number once it takes connections.
Command ServerCommand()
{
    const std::string size = std::to_string(Screen::kArea.width) + "x" + std::to_string(Screen::kArea.height);
    // Without -noreset the server would reset itself whenever its last client disconnects, and the
    // harness connects and disconnects for its queries.
    return {"Xvfb", "-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"};
}

std::string DisplayOf(const Process& server)
{
    // The newline shows that the number is complete. Output "12\n" becomes ":12", as stoi stops at
    // the newline.
    if (!server.Prints("\n"))
        throw std::runtime_error("Xvfb does not start: " + server.Errors());
    return ":" + std::to_string(std::stoi(server.Output()));
}

Environment EnvironmentFor(const Process& server, const std::string& home)
{
    // HOME points into the scratch directory and the XDG overrides are removed, so programs fall
    // back to paths below that home instead of the developer's own settings.
    return {{"DISPLAY", DisplayOf(server)}, {"HOME", home}, {"XDG_RUNTIME_DIR", home}, {"XDG_CONFIG_HOME", ""},
        {"XDG_CACHE_HOME", ""}, {"LC_ALL", "C.UTF-8"}, {"XMODIFIERS", ""}, {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
        {"SDL_AUDIODRIVER", "dummy"}};
}

} // namespace

// Members are initialised in the order of their declaration, and the later ones need the earlier:
// the environment takes the home's path and the server's display, and the screen takes the display
// from the environment.
DesktopTest::DesktopTest()
    : m_server(ServerCommand())
    , m_environment(EnvironmentFor(m_server, m_home.Path()))
    , m_screen(m_environment.at("DISPLAY"))
{
    WriteFile(m_home.File(".openbox.xml"), kManagerSettings);
    StartManager({});
}

void DesktopTest::StartManager(const Environment& environment)
{
    // openbox runs the startup command once it manages the screen, so the echoed word is the sign
    // that windows opened from now on will be managed.
    const Process& manager =
        Launch({"openbox", "--sm-disable", "--config-file", m_home.File(".openbox.xml"), "--startup", "echo managing"},
            environment);
    if (!manager.Prints("managing"))
        throw std::runtime_error("openbox does not start: " + manager.Errors());
}

std::string DesktopTest::StartOtherDesktop()
{
    const std::string display = DisplayOf(m_processes.emplace_back(ServerCommand()));
    // Launch keeps a caller's value over the fixture's, so this DISPLAY replaces that of the main
    // server.
    StartManager({{"DISPLAY", display}});
    return display;
}

DesktopTest::~DesktopTest()
{
    if (HasFailure()) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test.name();
        // The name of a parameterised test has a slash, which would be taken for a directory:
        // "Name/0" is saved as "Name-0.png".
        std::replace(name.begin(), name.end(), '/', '-');
        // A test may have stopped the server itself. Taking a picture would then throw inside a
        // destructor and end the whole run.
        if (m_server.IsRunning())
            m_screen.SavePng(m_startDirectory / (name + ".png"));
        for (const Process& process : m_processes)
            std::cerr << process.Output() << process.Errors();
    }
    // Programs go first, so that they do not lose their display while still running.
    m_processes.clear();
    StopServer();
}

void DesktopTest::StopServer()
{
    // SIGTERM lets the server remove its lock file and socket, which the SIGKILL in Process's
    // destructor would not. A second call does nothing, since Signal skips a process that has
    // ended.
    m_server.Signal(SIGTERM);
    m_server.Wait();
}

Process& DesktopTest::Launch(const Command& command, Environment environment)
{
    // insert leaves existing keys alone, so what the caller passed wins over the shared
    // environment.
    environment.insert(m_environment.begin(), m_environment.end());
    // A list never moves its elements, so references returned earlier stay valid as more processes
    // are added.
    return m_processes.emplace_back(command, environment);
}

ShownWindow DesktopTest::ActiveWindow(const std::string& title) const
{
    std::optional<ShownWindow> window;
    // Each try looks the window up afresh, so the area returned is the one seen together with the
    // focus.
    if (!Eventually([&] { return (window = m_screen.Find(title)) && window->focused; }))
        throw std::runtime_error("no active window \"" + title + "\"");
    return *window;
}

bool DesktopTest::Disappears(const std::string& title) const
{
    return Eventually([&] { return !m_screen.Find(title); });
}

bool DesktopTest::Shows(Point point, Rgb color) const
{
    return Eventually([&] { return m_screen.Pixel(point) == color; });
}

std::string DesktopTest::Xdotool(Command arguments) const
{
    arguments.insert(arguments.begin(), "xdotool");
    Process xdotool(arguments, m_environment);
    EXPECT_EQ(xdotool.Wait(), 0) << xdotool.Errors();
    return xdotool.Output();
}

void DesktopTest::UseKeyboardLayout(const std::string& layout) const
{
    Process setxkbmap({"setxkbmap", "-layout", layout}, m_environment);
    EXPECT_EQ(setxkbmap.Wait(), 0) << setxkbmap.Errors();
}

void DesktopTest::MoveMouse(Point point) const
{
    Xdotool({"mousemove", std::to_string(point.x), std::to_string(point.y)});
}

void DesktopTest::PressButton(Button button) const
{
    Xdotool({"mousedown", std::to_string(button)});
}

void DesktopTest::ReleaseButton(Button button) const
{
    Xdotool({"mouseup", std::to_string(button)});
}

void DesktopTest::Click(Point point, Button button) const
{
    MoveMouse(point);
    Xdotool({"click", "--delay", "0", std::to_string(button)});
}

void DesktopTest::DoubleClick(Point point) const
{
    MoveMouse(point);
    // One xdotool run makes both clicks. Two runs would put the start of a process between them
    // and could exceed the double click time.
    Xdotool({"click", "--repeat", "2", "--delay", "1", std::to_string(kLeft)});
}

void DesktopTest::PressKeys(const Command& keys) const
{
    Command arguments{"key"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    Xdotool(arguments);
}

void DesktopTest::Type(const std::string& text) const
{
    // The "--" ends the options, so a text that begins with a dash is typed and not parsed.
    Xdotool({"type", "--", text});
}

std::string DesktopTest::Clipboard() const
{
    Process xclip({"xclip", "-selection", "clipboard", "-out"}, m_environment);
    // The exit code is ignored: with no owner of the clipboard xclip fails and the result is
    // simply empty, which lets SetClipboard poll this.
    xclip.Wait();
    return xclip.Output();
}

void DesktopTest::SetClipboard(const std::string& text)
{
    // It stays in the foreground, and so in this list, for as long as it owns the clipboard.
    m_processes.emplace_back(Command{"xclip", "-selection", "clipboard", "-quiet"}, m_environment, text);
    EXPECT_TRUE(Eventually([&] { return Clipboard() == text; }));
}

} // namespace test
