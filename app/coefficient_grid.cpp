#include "coefficient_grid.h"

namespace quilmar {
namespace {

int degreeIn(const Edit& field) {
    return parseInteger(field.text()).value_or(0);
}

} // namespace

CoefficientGrid::CoefficientGrid(QWidget* parent) : Grid(parent) {
    setHeadings("Derajat ke-", "Koefisien", 0);
    showRows(6);
    hide();
    setEnabled(false);
}

void CoefficientGrid::followDegree(const Edit& field) {
    if (!isValidDegree(degreeIn(field)))
        throw Refusal("Derajat harus >0 dan <=50");
    showRows(degreeIn(field) + 1);
}

void CoefficientGrid::activate(bool shown, const Edit& degreeField) {
    setVisible(shown);
    setEnabled(shown);
    // Enter closes the dialog without leaving the degree field, so the rows may be behind it.
    if (isValidDegree(degreeIn(degreeField)))
        followDegree(degreeField);
}

bool CoefficientGrid::read(int degree, CoefficientVector& coefficients) const {
    return Grid::read(std::span(coefficients).first(degree + 1));
}

} // namespace quilmar
