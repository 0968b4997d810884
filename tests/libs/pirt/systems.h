/*
 * Sets up linear systems for the solver tests and extracts results from the report files. Systems
 * are written row by row while A is indexed column first, so the indices are swapped on the way in
 * and again on the way out. A, B and n together describe the current system and are replaced by
 * whichever loader ran last.
 */
#pragma once

#include "pirt/pirt.h"
#include "support/files.h"

namespace quilmar {

/// A system as it is written: each row of A followed by its element of B.
using Rows = std::vector<std::vector<double>>;

class WithSystem : public InScratchFolder {
protected:
    Matrix A{};
    Vector B{};
    std::int32_t n = 0;

    // Each row needs n + 1 elements, the last going to B. Only the leading n by n part of A is
    // written; entries beyond it keep their old values.
    void use(const Rows& system) {
        n = static_cast<std::int32_t>(system.size());
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                A[j][i] = system[i][j];
            B[i] = system[i][n];
        }
    }

    void useHilbert(int order) {
        n = order;
        ISIHILBERT(A, B, n);
    }

    // The buffer starts zeroed, and a name longer than it is cut to its size.
    void read(std::string_view name) {
        FileNameBuffer buffer{};
        name.copy(buffer.data(), buffer.size());
        BACA(A, B, n, buffer);
    }

    [[nodiscard]] Rows rows() const {
        Rows system(n);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                system[i].push_back(A[j][i]);
            system[i].push_back(B[i]);
        }
        return system;
    }

    /// The summary without its head.
    static Lines outcome() {
        // The head is two lines, so the summary must hold at least that many before this is
        // called.
        const Lines lines = readLines(summaryFile);
        return {lines.begin() + 2, lines.end()};
    }

    /// The values on the summary's solution lines.
    static std::vector<double> solution() {
        std::vector<double> x;
        for (const std::string& line : outcome()) {
            if (line.starts_with('X'))
                x.push_back(lastNumber(line));
        }
        return x;
    }

    // Each listed sweep has one heading with this text, searched for anywhere in the line because
    // the listing indents it.
    static int listedSteps() {
        int count = 0;
        for (const std::string& line : readLines(listingFile))
            count += line.find("Lelaran ke") != std::string::npos ? 1 : 0;
        return count;
    }
};

} // namespace quilmar
