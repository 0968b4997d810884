/*
 * Runs a private CUPS server for the tests and points the CUPS library at it. The constructor
 * writes the settings, starts the daemon and waits for its socket before it redirects the library;
 * the destructor goes the other way. The commands reach the same server through the socket's path.
 */
#include "app/print_server.h"

#include "support/files.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
#include <cups/cups.h>
#include <sys/prctl.h>

namespace quilmar {
namespace {

// The policy asks for no login, so lpadmin can add queues without a password.
constexpr const char* serverSettings = R"(Listen %1
Browsing No
PreserveJobFiles Yes
<Policy default>
<Limit All>
Order deny,allow
</Limit>
</Policy>
)";

// FileDevice permits queues that print to a file, which addQueue() needs for /dev/null.
constexpr const char* fileSettings = R"(FileDevice Yes
ServerRoot %1
StateDir %1
CacheDir %1
RequestRoot %1/spool
TempDir %1/spool
AccessLog %1/access_log
ErrorLog %1/error_log
PageLog %1/page_log
Printcap %1/printcap
)";

/// These folders need not be on a user's path.
QString programPath(const QString& name) {
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin"});
}

} // namespace

PrintServer::PrintServer() : socket_(QDir::current().filePath("cups.sock")) {
    const QDir folder(QDir::current().filePath("cups"));
    // This makes the folder "cups" along with "spool", so it exists when the settings are written
    // into it.
    folder.mkpath("spool");
    writeFile("cups/cupsd.conf", QString(serverSettings).arg(socket_).toStdString());
    writeFile("cups/cups-files.conf", QString(fileSettings).arg(folder.path()).toStdString());

    // Not even a test that crashes may leave it running.
    daemon_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // With -f the server stays in the foreground, as the very process that daemon_ started, so
    // terminate() reaches it.
    daemon_.start(programPath("cupsd"), {"-f", "-c", folder.filePath("cupsd.conf"), "-s",
                                         folder.filePath("cups-files.conf")});
    EXPECT_TRUE(QTest::qWaitFor([this] { return QFile::exists(socket_); }, 60'000))
        << daemon_.readAllStandardError().toStdString() << readFile("cups/error_log");

    cupsSetServer(qPrintable(socket_));
    cupsSetUser("student"); // CUPS shows root more queues than it shows others.
    // Either would override the server's default queue.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
}

PrintServer::~PrintServer() {
    cupsSetServer(nullptr);
    cupsSetUser(nullptr);
    daemon_.terminate();
    daemon_.waitForFinished();
}

void PrintServer::addQueue(const QString& name) const {
    // After -p, -E enables the queue and lets it accept jobs; before -p it would ask for
    // encryption instead.
    command("lpadmin -p " + name + " -E -v file:///dev/null");
}

QString PrintServer::command(const QString& line) const {
    // The line is cut at every space, so no argument can contain one.
    QStringList words = line.split(' ');
    const QString program = programPath(words.takeFirst());
    QProcess process;
    process.start(program, QStringList{"-h", socket_} + words);
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0)
        << line.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

int PrintServer::jobsOn(const QString& queue) const {
    // "-W all" counts finished jobs too and must stand before -o. Each job takes one line of
    // output.
    return command("lpstat -W all -o " + queue).count('\n');
}

} // namespace quilmar
