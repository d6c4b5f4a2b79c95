// The base edition's further scales: the tables of 1426 the window has
// always shown, one for every body of the list (one for each reward list),
// with the figures each gives. Their figures are never named in the window.
//
// Every table pays the cost-of-living allowance and deducts 9% for
// retirement. A table's lookup writes a 0 for a figure it has no column for
// (scales.cpp); the figures it gives are those it has a column for. The
// full-time allowance belongs to the health jobs regulation: the other
// bodies' tables give it as none, and the tourism commission's gives its
// transport as none, its scale paying none.

#include "core/further_scales/edition_scales.h"
#include "core/further_scales/rewards.h"

#include <array>

namespace further {
namespace {

constexpr QStringView Name1426 = u"سلم 1426هـ";
// As the base edition names its tables.
constexpr QStringView Order1426 = u"سلالم الرواتب بعد الأمر الملكي رقم (أ/227) وتاريخ 16/7/1426هـ، المعمول بها من "
                                  u"1/9/1426هـ، وآخر تحديث لها في 1431/01/24هـ";

using namespace item;
using employee::Kind;

constexpr Table kImams{
    .body = body::Rewards, .category = 1, .kind = Kind::MosqueStaff, .name = Name1426,
    .title = u"مكافأة الأئمة والمؤذنين وخدم المساجد", .order = Order1426, .namedInFigures = false,
    .rewards = ImamRewards1426,
};
constexpr Table kKhuwaya{
    .body = body::Rewards, .category = 2, .kind = Kind::Khuwaya, .name = Name1426,
    .title = u"مكافآت الخويا والمجاهدين", .order = Order1426, .namedInFigures = false,
    .rewards = KhuwayaRewards1426,
};
constexpr Table kPost{
    .body = body::Post, .category = 0, .kind = Kind::PostEmployee, .name = Name1426,
    .title = u"سلم رواتب البريد السعودي والتأمينات الاجتماعية", .order = Order1426, .namedInFigures = false,
    .lookup = LoadPostScale, .gives = Steps | Transport | InternalPerDiem | FullTimeAllowance,
};
constexpr Table kRoyalCommission{
    .body = body::RoyalCommission, .category = 0, .kind = Kind::RoyalCommissionEmployee, .name = Name1426,
    .title = u"سلم رواتب السعوديين في الهيئة الملكية بالجبيل وينبع", .order = Order1426, .namedInFigures = false,
    .lookup = LoadRoyalCommissionScale, .gives = All,
};
constexpr Table kKiswaFactory{
    .body = body::KiswaFactory, .category = 0, .kind = Kind::KiswaFactoryEmployee, .name = Name1426,
    .title = u"سلم رواتب العاملين في مصنع كسوة الكعبة", .order = Order1426, .namedInFigures = false,
    .lookup = LoadKiswaFactoryScale,
    .gives = Steps | Transport | InternalPerDiem | ExternalPerDiem | FullTimeAllowance,
};
constexpr Table kReviewBoard{
    .body = body::ReviewBoard, .category = 0, .kind = Kind::ReviewBoardEmployee, .name = Name1426,
    .title = u"سلم رواتب أعضاء هيئة النظر", .order = Order1426, .namedInFigures = false,
    .lookup = LoadReviewBoardScale, .gives = Steps | Transport | InternalPerDiem | FullTimeAllowance,
};
constexpr Table kTourism{
    .body = body::Tourism, .category = 0, .kind = Kind::TourismEmployee, .name = Name1426,
    .title = u"سلم رواتب الهيئة العليا للسياحة", .order = Order1426, .namedInFigures = false,
    .lookup = LoadTourismScale,
    .gives = Steps | Transport | InternalPerDiem | ExternalPerDiem | FullTimeAllowance,
};
// Its levels have no per diem column.
constexpr Table kHealth{
    .body = body::Health, .category = 0, .kind = Kind::HealthPractitioner, .name = Name1426,
    .title = u"سلم رواتب الوظائف الصحية الجديد", .order = Order1426, .namedInFigures = false,
    .lookup = LoadHealthScale, .gives = Steps | Transport | FullTimeAllowance,
};

constexpr std::array<const Table *, 8> kTables{
    &kImams, &kKhuwaya, &kPost, &kRoyalCommission, &kKiswaFactory, &kReviewBoard, &kTourism, &kHealth,
};

} // namespace

const Scales Scales1426{
    .tables = kTables,
    .uncoveredNote = {},
    .uncoveredWhy = {},
    .zeroForNone = true,
};

} // namespace further
