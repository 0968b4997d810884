#pragma once

#include "report/fatal.h"

#include <cstdio>
#include <memory>
#include <string>

namespace quilmar {

/// A matrix file, read field by field in the format that BACA describes. Every failure is a fatal
/// error in the file form. No line is kept in memory, since the user may have picked any file.
class MatrixFile {
public:
    explicit MatrixFile(std::string_view name);

    int readOrder();
    double readReal();

    /// Moves to the start of the next line, which must exist.
    void nextLine();

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    [[noreturn]] void fail(FileError error) const;
    void advance();
    void requireLine() const;
    std::string readField(int width);

    std::string name_;
    std::unique_ptr<std::FILE, Closer> file_;
    int current_ = EOF;
};

} // namespace quilmar
