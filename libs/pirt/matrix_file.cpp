#include "pirt/matrix_file.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace quilmar {
namespace {

constexpr int orderWidth = 3;
constexpr int realWidth = 10;
constexpr int impliedDecimals = 4;

/// Far beyond any remark after the fields. A line that goes on longer may never end.
constexpr int maxIgnoredCharacters = 1 << 20;

// Each `take` removes what it recognises from the front of the text.

bool takeOneOf(std::string_view& text, std::string_view characters) {
    const bool found = text.find_first_of(characters) == 0;
    text.remove_prefix(found ? 1 : 0);
    return found;
}

int takeSign(std::string_view& text) {
    const int sign = text.starts_with('-') ? -1 : 1;
    takeOneOf(text, "+-");
    return sign;
}

std::string takeDigits(std::string_view& text) {
    std::string digits(text.substr(0, text.find_first_not_of("0123456789")));
    text.remove_prefix(digits.size());
    return digits;
}

/// Whether the field holds no more than a sign and a point.
bool isVacant(std::string_view field) {
    takeSign(field);
    return field.empty() || field == ".";
}

/// The integer that makes up the whole text. No field has room for one that overflows.
std::optional<int> parseInteger(std::string_view text) {
    const int sign = takeSign(text);
    const std::string digits = takeDigits(text);
    if (digits.empty() || !text.empty())
        return std::nullopt;
    return sign * std::stoi(digits);
}

/// The exponent in what follows the digits of a real: a letter, a sign or both lead to it.
std::optional<int> parseExponent(std::string_view text) {
    if (text.empty())
        return 0;
    takeOneOf(text, "EeDd");
    return parseInteger(text);
}

/// The real nearest to `digits` times 10 to the `power`, unless it overflows.
std::optional<double> nearestReal(const std::string& digits, int power) {
    const std::string text = digits + "e" + std::to_string(power);
    double value = 0;
    const bool inRange =
        std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{};
    if (!inRange && power > 0)
        return std::nullopt;
    return value;
}

std::FILE* openForReading(const std::string& name) {
    std::error_code ignored;
    if (std::filesystem::is_directory(name, ignored))
        KESALAHANFATAL(FileError::AccessDenied, Statement::Open, name);
    // Without O_NONBLOCK a pipe or a terminal could keep the caller waiting for ever.
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        KESALAHANFATAL(fileErrorFor(errno), Statement::Open, name);
    std::FILE* const file = ::fdopen(descriptor, "rb");
    if (file == nullptr) {
        ::close(descriptor);
        KESALAHANFATAL(FileError::TooManyFiles, Statement::Open, name);
    }
    return file;
}

} // namespace

MatrixFile::MatrixFile(std::string_view name) : name_(name), file_(openForReading(name_)) {
    advance();
    requireLine();
}

int MatrixFile::readOrder() {
    const std::string field = readField(orderWidth);
    const std::optional<int> order = isVacant(field) ? 0 : parseInteger(field);
    if (!order)
        fail(FileError::InvalidInteger);
    return *order;
}

double MatrixFile::readReal() {
    const std::string field = readField(realWidth);
    if (isVacant(field))
        return 0;

    std::string_view rest = field;
    const int sign = takeSign(rest);
    if (rest.starts_with(".."))
        fail(FileError::IndefiniteReal);
    const std::string whole = takeDigits(rest);
    const bool hasPoint = takeOneOf(rest, ".");
    const std::string fraction = takeDigits(rest);
    const std::optional<int> exponent = parseExponent(rest);
    if ((whole.empty() && fraction.empty()) || !exponent)
        fail(FileError::InvalidReal);

    const int decimals = hasPoint ? static_cast<int>(fraction.size()) : impliedDecimals;
    const std::optional<double> magnitude = nearestReal(whole + fraction, *exponent - decimals);
    if (!magnitude)
        fail(FileError::RealOverflow);
    return sign * *magnitude;
}

void MatrixFile::nextLine() {
    for (int ignored = 0; current_ != '\n'; ++ignored) {
        if (current_ == EOF || ignored == maxIgnoredCharacters)
            fail(FileError::EndOfFile);
        advance();
    }
    advance();
    requireLine();
}

void MatrixFile::fail(FileError error) const {
    KESALAHANFATAL(error, Statement::Read, name_);
}

void MatrixFile::advance() {
    current_ = std::getc(file_.get());
    if (std::ferror(file_.get()) != 0)
        fail(fileErrorFor(errno));
}

void MatrixFile::requireLine() const {
    if (current_ == EOF)
        fail(FileError::EndOfFile);
}

std::string MatrixFile::readField(int width) {
    std::string field;
    for (; width > 0 && current_ != '\r' && current_ != '\n' && current_ != EOF; --width) {
        const auto character = static_cast<char>(current_);
        advance();
        if (character == ',')
            break;
        if (character != ' ' && character != '\t')
            field += character;
    }
    return field;
}

} // namespace quilmar
