#pragma once
// Who an employee is: the kind of employee a pay table names for each
// category it covers. The rules that follow from a position's figures (its
// retirement law, the reward its service ends with, what its net adds, the
// per diem it takes) go by its kind and by the rules its table states,
// never by a catalogue code, a grade key or a place in a list.

#include <QtGlobal>

namespace employee {

enum class Kind : qint8 {
    CivilServant,       // the general scale's ranks, "موظف رسمي"
    Staff,              // "مستخدم"
    Worker,             // "عمال"
    DailyWage,          // "بند 105"
    Teacher,            // the teachers' levels and ranks
    Faculty,            // university teaching staff
    Officer,
    Enlisted,
    Judge,
    Prosecutor,         // the public prosecution, paid as the judges
    Physician,          // the old health scale: consultants, specialists, residents
    Pharmacist,         // the old health scale's pharmacists
    HealthStaff,        // the old health scale's other categories
    HealthPractitioner, // the health jobs scale
    MosqueStaff,        // imams, muezzins and mosque servants, paid a reward
    Khuwaya,            // the khuwaya and mujahideen, paid a reward
    PostEmployee,       // the Saudi Post
    RoyalCommissionEmployee,
    KiswaFactoryEmployee,
    ReviewBoardEmployee,
    TourismEmployee,
};

// Officers and enlisted men: the military retirement law governs them.
constexpr bool isMilitary(Kind kind)
{
    return kind == Kind::Officer || kind == Kind::Enlisted;
}

} // namespace employee
