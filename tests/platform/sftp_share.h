#pragma once

// Tests beside the SFTP share of tests/support/with_sftp_share.sh; skipped
// when they run without it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>

struct SftpShare : ::testing::Test {
    void SetUp() override
    {
        const char *uri = std::getenv("ORVANTO_TEST_SFTP_URI");
        if (!uri)
            GTEST_SKIP() << "runs beside an SFTP share of its own (tests/support/with_sftp_share.sh)";
        address = uri;
        share = std::getenv("ORVANTO_TEST_SHARE");
    }

    // "sftp://user@127.0.0.1:port/", the mount's root.
    std::string Server() const { return address.substr(0, address.find('/', std::string("sftp://").size()) + 1); }
    // The share's address on another host name of the server ("localhost",
    // "127.0.0.2" ... "127.0.0.11"): another mount of the same share. (GVfs's
    // file bridge answers a mount ended and made again under the same name
    // with input/output errors, so each test mounts under a name of its own.)
    std::string AddressOn(const std::string &host) const
    {
        const size_t at = address.find('@') + 1;
        return address.substr(0, at) + host + address.substr(address.find(':', at));
    }
    std::string User() const
    {
        const size_t start = std::string("sftp://").size();
        return address.substr(start, address.find('@') - start);
    }

    // Runs the event loop until done or time runs out.
    static bool WaitFor(const std::function<bool()> &done, int milliseconds = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return done();
    }

    std::string address;  // the share's directory on the server
    std::string share;    // the same directory on this machine's disk
};
