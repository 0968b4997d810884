// The report writer. Every failure is a fatal error in the file form.
#pragma once

#include "report/fatal.h"
#include "report/fields.h"
#include "report/interface.h"

#include <array>
#include <string>
#include <string_view>

namespace quilmar {

enum OpenMode {
    TIMPA,     ///< Rewrite. The old text stays until something is written.
    TAMBAH,    ///< Extend, creating a missing file.
    TAMBAHADA, ///< Extend a file that must exist.
};

/// A connection to a report file. A routine closes it with TUTUPLAPORAN, which reports a failed
/// write; when a fatal error unwinds the routine instead, the destructor saves what it can.
class LAPORAN {
public:
    LAPORAN() = default;
    LAPORAN(const LAPORAN&) = delete;
    LAPORAN& operator=(const LAPORAN&) = delete;
    ~LAPORAN();

    void write(std::string_view text);
    void write(const TextField& field);
    void write(const NumberField& field) { write(field.text()); }

    friend void BUKALAPORAN(LAPORAN& laporan, std::string_view name, OpenMode mode);
    friend void TUTUPLAPORAN(LAPORAN& laporan);

private:
    [[nodiscard]] bool isOpen() const { return descriptor_ >= 0; }
    void startWriting();
    [[nodiscard]] bool flush();
    [[nodiscard]] bool disconnect();

    /// The open connections of this library, as a list.
    static inline LAPORAN* firstOpen_ = nullptr;
    LAPORAN* nextOpen_ = nullptr;

    int descriptor_ = -1;
    std::string name_;
    OpenMode mode_ = TIMPA;
    bool readOnly_ = false;
    bool written_ = false;
    std::array<char, 1024> buffer_{};
    std::size_t fill_ = 0;
};

/// Opens the file `name`. If the connection is already open on that name, nothing happens; if on
/// another, that file is closed first.
void BUKALAPORAN(LAPORAN& laporan, std::string_view name, OpenMode mode);

/// Writes out what is buffered and closes the file, if it is open.
void TUTUPLAPORAN(LAPORAN& laporan);

/// A free-form line: one blank, then the text. A long text goes on in further lines.
void TULISBEBAS(LAPORAN& laporan, std::string_view text = {});

/// As the last argument of TULISFORMAT, leaves the line open for the next write to continue.
inline constexpr struct OpenLine {
} BARISTERBUKA;

/// A line of fields. Without any, it ends the open line or writes an empty one.
inline void TULISFORMAT(LAPORAN& laporan) {
    laporan.write("\r\n");
}

inline void TULISFORMAT(LAPORAN& /*laporan*/, OpenLine /*last*/) {}

template <typename Field, typename... Rest>
void TULISFORMAT(LAPORAN& laporan, const Field& field, const Rest&... rest) {
    laporan.write(field);
    TULISFORMAT(laporan, rest...);
}

/// The head of a report: a title over a line of dashes, or alone when their count is 0.
struct Head {
    std::string_view title;
    int dashCount;
};

void writeHead(LAPORAN& laporan, const Head& head);

/// Opens a report and writes its head.
void startReport(LAPORAN& laporan, std::string_view name, OpenMode mode, const Head& head);

/// The two reports of a routine that writes them side by side.
struct Reports {
    LAPORAN listing;
    LAPORAN summary;

    /// Opens and heads both. The summary is rewritten whatever the mode of the listing.
    Reports(const Head& listingHead, const Head& summaryHead, OpenMode listingMode = TIMPA);

    /// On a full disk, the error names the file that is closed first.
    enum class Order { ListingFirst, SummaryFirst };
    void close(Order order = Order::ListingFirst);
};

/// `name` without its leading and trailing blanks.
std::string_view trimBlanks(std::string_view name);

} // namespace quilmar
