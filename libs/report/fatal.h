// The three forms of the fatal error. Each throws FatalError.
#pragma once

#include <string_view>

namespace quilmar {

enum class Statement { Open, Read, Write, Close };

enum class FileError {
    InvalidInteger = 6101,
    IndefiniteReal = 6102,
    InvalidReal = 6103,
    RealOverflow = 6104,
    AlreadyConnected = 6413,
    AccessDenied = 6414,
    NotFound = 6416,
    TooManyFiles = 6417,
    ReadOnly = 6421,
    DiskFull = 6422,
    EndOfFile = 6501,
};

enum class MathError { Domain = 6201, Singularity = 6202, Overflow = 6203, PrecisionLost = 6205 };

enum class FloatingPointFault { Invalid, DivideByZero, Overflow };

[[noreturn]] void KESALAHANFATAL(FileError error, Statement statement, std::string_view fileName);
[[noreturn]] void KESALAHANFATAL(MathError error, std::string_view function);
[[noreturn]] void KESALAHANFATAL(FloatingPointFault fault);

/// The file error that stands for the `errno` of a failed system call.
FileError fileErrorFor(int errorNumber);

} // namespace quilmar
