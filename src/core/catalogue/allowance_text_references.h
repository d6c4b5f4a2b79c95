#pragma once
// The long reference passages of the special allowances text: the
// descriptions of the health professional groups with their job titles, and
// the allowances of the university teaching staff. Each passage is one
// paragraph or one line without line breaks, except the university staff
// text, whose lines are separated by "\r\n" with no break at the end.

#include <QStringView>

namespace cat::ref {

// Physicians: what the group covers, then its three classes.
QStringView physiciansGroup();
// How a physician's specialisation and class are determined.
QStringView medicalSpecialisations();
QStringView pharmacistsGroup();
// Health specialists other than physicians, and their titles on one line,
// " - " between titles.
QStringView specialistsGroup();
QStringView specialistTitles();
// Health technicians, and their titles on one line, " - " between titles.
QStringView techniciansGroup();
QStringView technicianTitles();
// Health assistants, then how their titles and training are laid down.
QStringView healthAssistantsGroup();
QStringView assistantTitlesAndTraining();
// The university teaching staff's allowances in five numbered sections.
QStringView universityStaffAllowances();

} // namespace cat::ref
