/*
 * Gives a test a temporary current directory, and reads, writes and parses files in it. Relative
 * names resolve against that directory while an InScratchFolder exists. A file that cannot be
 * opened fails the test through EXPECT, which lets it continue.
 */
#include "support/files.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace quilmar {

namespace fs = std::filesystem;

InScratchFolder::InScratchFolder() : previous_(fs::current_path()) {
    std::string pattern = fs::temp_directory_path() / "quilmar-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern must be writable and afterwards holds the
    // real name.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create " + pattern);
    folder_ = pattern;
    fs::current_path(folder_);
}

InScratchFolder::~InScratchFolder() {
    std::error_code ignored;
    // The process leaves the folder before it is removed, and the error codes keep the destructor
    // from throwing.
    fs::current_path(previous_, ignored);
    fs::remove_all(folder_, ignored);
}

void copyDataFiles() {
    fs::copy(QUILMAR_DATA, ".");
}

std::string readFile(const fs::path& name) {
    const std::ifstream file(name, std::ios::binary);
    EXPECT_TRUE(file.is_open()) << name;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& name, std::string_view bytes) {
    std::ofstream file(name, std::ios::binary);
    EXPECT_TRUE(file << bytes << std::flush) << name;
}

Lines readLines(const fs::path& name) {
    const std::string text = readFile(name);
    Lines lines;
    std::size_t start = 0;
    for (std::size_t end = 0; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // "a\r\nb" gives the one line "a" and fails here on "b"; an empty file gives no lines.
    EXPECT_EQ(text.substr(start), "") << name << " ends in an open line";
    return lines;
}

std::string dashLine(int count) {
    return " " + std::string(count, '-');
}

double lastNumber(const std::string& line) {
    const std::string last = line.substr(line.find_last_of(" =") + 1);
    // from_chars leaves this NaN when it finds no number; "x = 1.5" gives 1.5.
    double number = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(last.data(), last.data() + last.size(), number);
    return number;
}

std::string fatalText(const std::function<void()>& action) {
    try {
        action();
    } catch (const FatalError& error) {
        return error.what();
    }
    return {};
}

} // namespace quilmar
