#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <string>

// A session bus of the test's own (a dbus-daemon with a configuration of
// ours), so nothing of the machine's bus is seen or touched. Services
// described in serviceDir are started on demand, as the desktop's bus does.
class PrivateBus {
public:
    explicit PrivateBus(const std::string &serviceDir = std::string());
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // The address to connect to; empty when no bus could be started.
    const std::string &Address() const { return address_; }

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    std::string address_;
};

// Runs a gdbus call on the bus at address to the given object and method
// with the arguments in GVariant text ("['file:///a']", "''"), while this
// program's event loop goes on serving. Returns gdbus's output, and its
// exit code in exitCode.
std::string CallWithGdbus(const std::string &address, const std::string &destination, const std::string &object,
                          const std::string &method, const std::vector<std::string> &arguments, int &exitCode);
