/*
 * Buffers report text and writes it to files through POSIX descriptors, with a list of open
 * connections that keeps two of them from using one name. Text gathers in the buffer until that is
 * full or the connection is closed. A rewritten file loses its old text at the first write, not at
 * opening, so a connection that writes nothing leaves it as it was. A failed write or close goes
 * to KESALAHANFATAL, except in the destructor, which drops it.
 */
#include "report/report.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace quilmar {
namespace {

constexpr std::size_t maxNameLength = 81;
constexpr std::size_t freeLineLength = 79;

int openFlags(OpenMode mode) {
    // TIMPA gets no O_TRUNC, because startWriting drops the old text later. In the two extending
    // modes O_APPEND puts each write at the end of the file.
    return O_RDWR | O_CLOEXEC | (mode == TIMPA ? 0 : O_APPEND) | (mode == TAMBAHADA ? 0 : O_CREAT);
}

bool isWriteProtection(int errorNumber) {
    return errorNumber == EACCES || errorNumber == EPERM || errorNumber == EROFS ||
           errorNumber == ETXTBSY;
}

} // namespace

LAPORAN::~LAPORAN() {
    // A failure here has nobody to tell: another fatal error is already on its way.
    if (isOpen())
        static_cast<void>(disconnect());
}

void LAPORAN::write(std::string_view text) {
    if (!written_)
        startWriting();
    // A full buffer is flushed at once, so fill_ is below the buffer size between calls and the
    // copy has room. With 1000 of 1024 bytes taken, a text of 50 goes in as 24, a flush, then 26.
    while (!text.empty()) {
        const std::size_t copied = text.copy(&buffer_[fill_], buffer_.size() - fill_);
        text.remove_prefix(copied);
        fill_ += copied;
        if (fill_ == buffer_.size() && !flush())
            KESALAHANFATAL(fileErrorFor(errno), Statement::Write, name_);
    }
}

void LAPORAN::write(const TextField& field) {
    for (int i = 0; i < field.blanks; ++i)
        write(" ");
    write(field.text);
}

void LAPORAN::startWriting() {
    if (readOnly_)
        KESALAHANFATAL(FileError::ReadOnly, Statement::Write, name_);
    // EINVAL: the name leads to a device, which has no old text to drop.
    if (mode_ == TIMPA && ::ftruncate(descriptor_, 0) != 0 && errno != EINVAL)
        KESALAHANFATAL(fileErrorFor(errno), Statement::Write, name_);
    written_ = true;
}

bool LAPORAN::flush() {
    // fill_ drops to 0 before the writing, so text that fails here is not tried again when the
    // destructor disconnects.
    std::string_view pending(buffer_.data(), std::exchange(fill_, 0));
    while (!pending.empty()) {
        const ssize_t count = ::write(descriptor_, pending.data(), pending.size());
        if (count >= 0)
            pending.remove_prefix(count);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

bool LAPORAN::disconnect() {
    // The connection must be open, and therefore in the list, or the search would run past its
    // end.
    LAPORAN** link = &firstOpen_;
    while (*link != this)
        link = &(*link)->nextOpen_;
    *link = nextOpen_;

    const bool flushed = flush();
    const bool closed = ::close(std::exchange(descriptor_, -1)) == 0;
    written_ = false;
    return flushed && closed;
}

void BUKALAPORAN(LAPORAN& laporan, std::string_view name, OpenMode mode) {
    name = trimBlanks(name).substr(0, maxNameLength);
    // The mode is not compared: a connection already open on this name keeps the mode it has.
    if (laporan.isOpen() && laporan.name_ == name)
        return;
    TUTUPLAPORAN(laporan);
    for (const LAPORAN* other = LAPORAN::firstOpen_; other != nullptr; other = other->nextOpen_) {
        if (other->name_ == name)
            KESALAHANFATAL(FileError::AlreadyConnected, Statement::Open, name);
    }

    laporan.name_ = name;
    laporan.mode_ = mode;
    laporan.descriptor_ = ::open(laporan.name_.c_str(), openFlags(mode), 0666);
    // Saved because the second open below can overwrite errno; the error reported is the one from
    // opening for writing.
    const int openError = errno;
    // A file that can only be read does open; it is the first write that fails.
    laporan.readOnly_ = !laporan.isOpen() && isWriteProtection(openError);
    if (laporan.readOnly_)
        laporan.descriptor_ = ::open(laporan.name_.c_str(), O_RDONLY | O_CLOEXEC);
    if (!laporan.isOpen())
        KESALAHANFATAL(fileErrorFor(openError), Statement::Open, name);
    // Linked only once it is open, which is what disconnect relies on.
    laporan.nextOpen_ = std::exchange(LAPORAN::firstOpen_, &laporan);
}

void TUTUPLAPORAN(LAPORAN& laporan) {
    if (laporan.isOpen() && !laporan.disconnect())
        KESALAHANFATAL(fileErrorFor(errno), Statement::Close, laporan.name_);
}

void TULISBEBAS(LAPORAN& laporan, std::string_view text) {
    // A text of 100 characters makes lines of 79 and 21; one of exactly 79 makes a full line and
    // then a line with the blank alone.
    for (; text.size() >= freeLineLength; text.remove_prefix(freeLineLength))
        TULISFORMAT(laporan, KOLOMTEKS(" "), KOLOMTEKS(text.substr(0, freeLineLength)));
    TULISFORMAT(laporan, KOLOMTEKS(" "), KOLOMTEKS(text));
}

void writeHead(LAPORAN& laporan, const Head& head) {
    TULISBEBAS(laporan, head.title);
    if (head.dashCount > 0)
        TULISBEBAS(laporan, dashes(head.dashCount));
}

void startReport(LAPORAN& laporan, std::string_view name, OpenMode mode, const Head& head) {
    BUKALAPORAN(laporan, name, mode);
    writeHead(laporan, head);
}

Reports::Reports(const Head& listingHead, const Head& summaryHead, OpenMode listingMode) {
    startReport(listing, listingFile, listingMode, listingHead);
    startReport(summary, summaryFile, TIMPA, summaryHead);
}

void Reports::close(Order order) {
    // The second close of the summary below then does nothing, as it is no longer open.
    if (order == Order::SummaryFirst)
        TUTUPLAPORAN(summary);
    TUTUPLAPORAN(listing);
    TUTUPLAPORAN(summary);
}

std::string_view trimBlanks(std::string_view name) {
    // For a name of blanks alone the search gives npos, which min turns into the size; below, npos
    // + 1 is 0, so the result is empty.
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

} // namespace quilmar
