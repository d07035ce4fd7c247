// The simulated driver's configuration file: the number of B channels and the dial-up users.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zendrik {

struct User {
    std::string name;
    std::string number;
    std::string comment;
    std::string address = "0.0.0.0";
    std::string remoteAddress = "0.0.0.0";
    bool autodial = false;
    bool multilink = false;
};

struct Config {
    std::uint32_t channels = 2;
    std::vector<User> users;
    // What was wrong with the file, each with its place. Everything else in it still counts.
    std::vector<std::string> complaints;
};

// A relative path is tried in the current directory, then beside this library.
Config ReadConfig(const std::string& path);

// User names are compared without regard to case.
bool SameName(const std::string& left, const std::string& right);

} // namespace zendrik
