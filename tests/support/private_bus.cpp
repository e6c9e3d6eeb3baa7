#include "tests/support/private_bus.h"

#include <QFile>
#include <QTest>

PrivateBus::PrivateBus(const std::string &serviceDir)
{
    const QString config = dir_.filePath("bus.conf");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    std::string text = "<busconfig><type>session</type><listen>unix:dir=" + dir_.path().toStdString() +
                       "</listen>" + (serviceDir.empty() ? "" : "<servicedir>" + serviceDir + "</servicedir>") +
                       "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                       "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
    file.write(text.data(), qint64(text.size()));
    file.close();
    daemon_.start("dbus-daemon", {"--config-file=" + config, "--nofork", "--print-address=1"});
    if (!daemon_.waitForStarted(5000))
        return;
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
    }
    address_ = daemon_.readLine().trimmed().toStdString();
}

PrivateBus::~PrivateBus()
{
    daemon_.terminate();
    if (!daemon_.waitForFinished(5000))
        daemon_.kill();
}

std::string CallWithGdbus(const std::string &address, const std::string &destination, const std::string &object,
                          const std::string &method, const std::vector<std::string> &arguments, int &exitCode)
{
    QStringList args = {"call",          "--address", QString::fromStdString(address), "--dest",
                        QString::fromStdString(destination), "--object-path", QString::fromStdString(object),
                        "--method",      QString::fromStdString(method)};
    for (const std::string &argument : arguments)
        args << QString::fromStdString(argument);
    QProcess gdbus;
    gdbus.start("gdbus", args);
    exitCode = -1;
    if (!gdbus.waitForStarted(5000))
        return "gdbus did not start";
    if (!QTest::qWaitFor([&] { return gdbus.state() == QProcess::NotRunning; }, 20000))
        return "gdbus did not end";
    exitCode = gdbus.exitStatus() == QProcess::NormalExit ? gdbus.exitCode() : -1;
    return (gdbus.readAllStandardOutput() + gdbus.readAllStandardError()).toStdString();
}
