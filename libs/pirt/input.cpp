/*
 * Fills a system from a file or with the Hilbert matrix. Matrices are stored by column: A[j][i] is
 * row i, column j.
 */
#include "pirt/matrix_file.h"
#include "pirt/system.h"
#include "report/report.h"

namespace quilmar {
namespace {

// Without a terminating zero, find returns npos and the whole buffer is taken.
std::string_view nameIn(const FileNameBuffer& buffer) {
    const std::string_view text(buffer.data(), buffer.size());
    return trimBlanks(text.substr(0, text.find('\0')));
}

} // namespace

void BACA(Matrix& A, Vector& B, std::int32_t& UKURAN, const FileNameBuffer& NAMAFILE) {
    MatrixFile file(nameIn(NAMAFILE));
    const int n = file.readOrder();
    if (isValidOrder(n)) {
        // Copies, so that a damaged file does not leave half a system behind.
        Matrix matrix = A;
        Vector rightSide = B;
        for (int i = 0; i < n; ++i) {
            file.nextLine();
            for (int j = 0; j < n; ++j)
                matrix[j][i] = file.readReal();
            rightSide[i] = file.readReal();
        }
        A = matrix;
        B = rightSide;
    }
    // Set for an invalid order too, in which case A and B keep their old contents.
    UKURAN = n;
}

void ISIHILBERT(Matrix& A, Vector& B, const std::int32_t& UKURAN) {
    if (!isValidOrder(UKURAN))
        return;
    for (int i = 0; i < UKURAN; ++i) {
        // With i = 1 and j = 2 the element is 1 / 4.
        for (int j = 0; j < UKURAN; ++j)
            A[j][i] = store(Extended{1} / (i + j + 1));
        B[i] = 1;
    }
}

} // namespace quilmar
