#pragma once

#include <QProcess>

namespace quilmar {

/// A real CUPS server on a socket in the current directory. While it lives, it is the print system.
class PrintServer {
public:
    PrintServer();
    ~PrintServer();

    /// Adds a queue that takes any job and puts nothing on paper.
    void addQueue(const QString& name) const;

    /// Runs one of the server's commands, as "cupsreject lab", and returns its output.
    QString command(const QString& line) const;

    /// The number of jobs that a queue has taken.
    [[nodiscard]] int jobsOn(const QString& queue) const;

private:
    QString socket_;
    QProcess daemon_;
};

} // namespace quilmar
