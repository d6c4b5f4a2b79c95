#pragma once
// The special allowances text of a grade: the reference text on the
// allowances and bonuses that belong to the selected grade, shown read-only
// on the allowances panel of the main window. The health levels get their
// allowance figures and the description of their professional group, the
// officers and enlisted ranks their parallel civil grade, allowances and
// per diem abroad, the teachers their bonuses and the university teaching
// staff the regulations of their allowances.

#include <QString>
#include <QtGlobal>

namespace cat {

// The whole text for a grade key (the key the grade parameters are loaded
// with), lines separated by "\r\n". Empty for every key without a text: the
// general, workers', judges' and investigation scales, the daily wage (key 0)
// and the top officer rank 1010.
QString BuildAllowanceText(qint16 gradeKey);

} // namespace cat
