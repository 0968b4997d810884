/*
 * Turns an error value into the text of a FatalError and throws it. File and math errors carry the
 * number of their enumerator, so renumbering one changes the text; a floating-point fault has only
 * its message. fileErrorFor maps an errno to a FileError, which a caller can pass on with the
 * statement and the file name.
 */
#include "report/fatal.h"

#include "report/interface.h"

#include <cerrno>
#include <string>

namespace quilmar {
namespace {

std::string nameOf(Statement statement) {
    // Indexed by the enumerator's value, so the order must stay that of Statement, and a new
    // enumerator needs its name at the same place.
    constexpr std::array names{"OPEN", "READ", "WRITE", "CLOSE"};
    return names[static_cast<std::size_t>(statement)];
}

std::string messageOf(FloatingPointFault fault) {
    // In the order of FloatingPointFault: Overflow is 2 and picks the third message.
    constexpr std::array messages{"invalid", "divide by 0", "overflow"};
    return messages[static_cast<std::size_t>(fault)];
}

std::string messageOf(FileError error) {
    switch (error) {
    case FileError::InvalidInteger:
        return "invalid INTEGER";
    case FileError::IndefiniteReal:
        return "REAL indefinite ( uninitialized or previous error )";
    case FileError::InvalidReal:
        return "invalid REAL";
    case FileError::RealOverflow:
        return "REAL math overflow";
    case FileError::AlreadyConnected:
        return "file already connected to a different unit";
    case FileError::AccessDenied:
        return "access not allowed";
    case FileError::NotFound:
        return "file not found";
    case FileError::TooManyFiles:
        return "too many open files";
    case FileError::ReadOnly:
        return "file read-only or locked against writing";
    case FileError::DiskFull:
        return "no space left on device";
    case FileError::EndOfFile:
        return "end of file encountered";
    }
    // Reached only by a value that is none of the enumerators; the error text then ends after the
    // dash.
    return {};
}

} // namespace

void KESALAHANFATAL(FileError error, Statement statement, std::string_view fileName) {
    throw FatalError(FatalError::Form::File, "F" + std::to_string(static_cast<int>(error)) + ": " +
                                                 nameOf(statement) + "(" + std::string(fileName) +
                                                 ") - " + messageOf(error));
}

void KESALAHANFATAL(MathError error, std::string_view function) {
    throw FatalError(FatalError::Form::Math, "M" + std::to_string(static_cast<int>(error)) +
                                                 ": MATH - " + std::string(function));
}

void KESALAHANFATAL(FloatingPointFault fault) {
    throw FatalError(FatalError::Form::FloatingPoint, "floating-point error: " + messageOf(fault));
}

FileError fileErrorFor(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
        return FileError::NotFound;
    case EMFILE:
    case ENFILE:
        return FileError::TooManyFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileError::DiskFull;
    // Takes in every number not listed, EACCES as well as EIO, so there is always an error to
    // report.
    default:
        return FileError::AccessDenied;
    }
}

} // namespace quilmar
