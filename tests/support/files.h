#pragma once

#include "report/interface.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace quilmar {

/// Runs a test in an empty current directory of its own.
class InScratchFolder : public testing::Test {
protected:
    InScratchFolder();
    ~InScratchFolder() override;

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

using Lines = std::vector<std::string>;

/// Copies the program's data files into the current directory.
void copyDataFiles();

std::string readFile(const std::filesystem::path& name);
void writeFile(const std::filesystem::path& name, std::string_view bytes);

/// The lines of a report. The test fails unless every one ends in CR LF.
Lines readLines(const std::filesystem::path& name);

/// The free-form line of `count` dashes.
std::string dashLine(int count);

/// The number with which a report line ends.
double lastNumber(const std::string& line);

/// The text of the fatal error that `action` ends in; empty if it returns.
std::string fatalText(const std::function<void()>& action);

} // namespace quilmar
