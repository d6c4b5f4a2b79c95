/*
 * Holds the wording of the two incentive pages as compile-time tables and picks which wording
 * applies under a given edition. The base cells are never altered: changes sit in a separate list
 * of revisions, keyed by page, first line, column and part. A caller takes a grid from page(), a
 * set of texts from textsUnder(), and passes each cell through cellText(), which returns the
 * revised wording or falls back to the cell's own. A check during the build ties the two tables
 * together, so moving a cell means moving its revision too.
 */
#include "ui/dialogs/form4_texts.h"

#include "core/editions/editions.h"

#include <algorithm>
#include <array>

namespace incentives {

namespace {

// The conditions of payment shared by the nature-of-work, profession,
// hazard, danger and remote-area allowances (rows 1 to 5), one a line.
constexpr QStringView SharedConditions =
    u"ـ أن يكون الموظف مثبتاً على الوظيفة المقر لها البدل.\r\n"
    u"ـ أن يباشر الموظف فعلاً أعمال الوظيفة المقر لها البدل، فلا يصرف لمن لا يقوم بأعمالها.\r\n"
    u"ـ يوقف صرف البدل عند نقل الموظف أو تكليفه بالعمل في وظيفة أخرى لا يقرر لها البدل.\r\n"
    u"ـ يشترط لصرف بدل المناطق النائية أن تكون الوظيفة معتمدة في القرية أو الهجرة النائية التي يعمل فيها الموظف.";

constexpr std::array<Cell, 41> Page1Cells{{
    {0, 1, Column::Number, Part::Whole, u"1"},
    {0, 1, Column::Name, Part::Whole, u"بدل طبيعة عمل :\r\nأ ـ صعوبة العمل .\r\nب ـ الخسارة المادية \r\n"},
    {0, 1, Column::Amount, Part::Whole, u"20% كحد أقصى من أول مربوط المرتبة."},
    {0, 1, Column::Beneficiaries, Part::Whole, u"للوظائف التي تتسم بصعوبة العمل كوظائف النسخ ..الخ\r\nوالوظائف التي من شأنها أن تعرض شاغلها لخسارة مادية كوظائف أمناء الصناديق، أمناء المستودعات ..ألخ\r\n"},
    {0, 5, Column::Conditions, Part::Whole, SharedConditions},
    {1, 1, Column::Number, Part::Whole, u"2"},
    {1, 1, Column::Name, Part::Whole, u"بدل المهنة"},
    {1, 1, Column::Amount, Part::Whole, u"20ـ 30% من أول مربوط المرتبة"},
    {1, 1, Column::Beneficiaries, Part::Whole, u"العاملون في مجال التدريس والتدريب غير المشمولين بلائحة الوظائف التعليمية ."},
    {2, 1, Column::Number, Part::Whole, u"3"},
    {2, 1, Column::Name, Part::Whole, u"بدل ضرر وعدوى"},
    {2, 1, Column::Amount, Part::Whole, u"240 ريال شهرياً"},
    {2, 1, Column::Beneficiaries, Part::Whole, u"للموظفين الذين يتعرضون بحكم عملهم وبصورة مباشرة للضرر أو للعدوى"},
    {3, 1, Column::Number, Part::Whole, u"4"},
    {3, 1, Column::Name, Part::Whole, u"بدل خطر"},
    {3, 1, Column::Amount, Part::Whole, u"200 ريال شهرياً ."},
    {3, 1, Column::Beneficiaries, Part::Whole, u"لمن يتعرضون للخطر نتيجة العمل في محطات الكهرباء ذات الضغط العالي"},
    {4, 1, Column::Number, Part::Whole, u"5"},
    {4, 1, Column::Name, Part::Whole, u"بدل المناطق النائية"},
    {4, 1, Column::Amount, Part::Whole, u"5 %ـ 10% من أول مربوط المرتبة"},
    {4, 1, Column::Beneficiaries, Part::Whole, u"العاملون في القرى والهجر النائية"},
    {5, 1, Column::Number, Part::Whole, u"6"},
    {5, 1, Column::Name, Part::Whole, u"بدل انتقال شهري"},
    {5, 1, Column::Amount, Part::Whole, u"400 ـ 600 ريال"},
    {5, 1, Column::Beneficiaries, Part::Whole, u"400 ريال للمرتبة 31 حتى5.\r\n600 ريال للمرتبة 6 حتى 14.\r\nسيارة لشاغلي المرتبة 15.\r\n"},
    {5, 1, Column::Conditions, Part::Whole, u""},
    {6, 1, Column::Number, Part::Whole, u"7"},
    {6, 1, Column::Name, Part::Whole, u"بدل انتقال إضافي"},
    {6, 1, Column::Amount, Part::Whole, u"1/30 من بدل الانتقال الشهري "},
    {6, 1, Column::Beneficiaries, Part::Whole, u"للموظف المنتدب والمكلف بالعمل الإضافي في غير أوقات الدوام الرسمي والمتدرب"},
    {6, 1, Column::Conditions, Part::Whole, u""},
    {7, 1, Column::Number, Part::Whole, u"8"},
    {7, 1, Column::Name, Part::Whole, u"بدل تعيين"},
    {7, 1, Column::Amount, Part::Whole, u"راتب شهر"},
    {7, 1, Column::Beneficiaries, Part::Whole, u"للمعين في الوظائف الحكومية لأول مرة"},
    {7, 1, Column::Conditions, Part::Whole, u"ـ ألا يكون سبق أن صرف له البدل."},
    {8, 1, Column::Number, Part::Whole, u"9"},
    {8, 1, Column::Name, Part::Whole, u"بدل ترحيل"},
    {8, 1, Column::Amount, Part::Whole, u"راتب شهرين"},
    {8, 1, Column::Beneficiaries, Part::Whole, u"لمن ينقل من بلد إلى بلد آخر"},
    {8, 1, Column::Conditions, Part::Whole, u"أن يكون النقل بناء على مصلحة العمل، وألا يصرف أكثر من مرة خلال سنة."},
}};

constexpr std::array<Cell, 48> Page2Cells{{
    {0, 2, Column::Number, Part::Whole, u"10"},
    {0, 2, Column::Name, Part::Whole, u"بدل انتداب"},
    {0, 1, Column::Amount, Part::Whole, u"113 ـ 600"},
    {1, 1, Column::Amount, Part::Whole, u"169 ـ 900"},
    {0, 1, Column::Beneficiaries, Part::Whole, u"لمن ينتدب داخل المملكة"},
    {1, 1, Column::Beneficiaries, Part::Whole, u"لمن ينتدب خارج المملكة"},
    {0, 2, Column::Conditions, Part::Whole, u"ـ ألا يتجاوز أكثر من ( 60 ) يوماً في السنة."},
    {2, 1, Column::Number, Part::Whole, u"11"},
    {2, 1, Column::Name, Part::Whole, u"بدل سفر متواصل"},
    {2, 1, Column::Amount, Part::Whole, u"( سدس ) الراتب"},
    {2, 1, Column::Beneficiaries, Part::Whole, u"عوضاً عن بدل الانتداب لمن يتطلب عمله سفراً متواصلاً ."},
    {2, 1, Column::Conditions, Part::Whole, u"ألا يجمع بينه وبين بدل الانتداب وبدل المناطق النائية."},
    {3, 2, Column::Number, Part::Whole, u"12"},
    {3, 2, Column::Name, Part::Right, u"مكافأة العمل الإضافي"},
    {3, 1, Column::Name, Part::Left, u"للأيام العادية"},
    {4, 1, Column::Name, Part::Left, u"أيام العطل الرسمية"},
    {3, 1, Column::Amount, Part::Whole, u"25 % من الراتب بحد أقصى"},
    {4, 1, Column::Amount, Part::Whole, u"50 % من الراتب بحد أقصى"},
    {3, 1, Column::Beneficiaries, Part::Whole, u"للمكلف بالعمل الإضافي أيام الأسبوع"},
    {4, 1, Column::Beneficiaries, Part::Whole, u"للمكلف بالعمل أيام العطل الأسبوعية والأعياد"},
    {3, 2, Column::Conditions, Part::Whole, u"ـ ألا يجمع بينه وبين بدل الانتداب. "},
    {5, 1, Column::Number, Part::Whole, u"13"},
    {5, 1, Column::Name, Part::Whole, u"مكافأة تدريب"},
    {5, 1, Column::Amount, Part::Whole, u"100% من الراتب الشهري"},
    {5, 1, Column::Beneficiaries, Part::Whole, u"للموظف الموفد للتدريب في الداخل في غير البلد الذي يعمل فيه، وذلك للثلاثة الأشهر الأولى فقط."},
    {5, 1, Column::Conditions, Part::Whole, u""},
    {6, 2, Column::Number, Part::Whole, u"14"},
    {6, 2, Column::Name, Part::Whole, u"مكافأة الأطباء البيطريين"},
    {6, 1, Column::Amount, Part::Whole, u"مكافأة سنوية تعادل راتب شهرين ."},
    {7, 1, Column::Amount, Part::Whole, u"مكافأة تعادل نصف الراتب الشهري"},
    {6, 1, Column::Beneficiaries, Part::Whole, u"للأطباء البيطريين."},
    {7, 1, Column::Beneficiaries, Part::Whole, u"لمن يشرفون على الذبح واللحوم خارج وقت الدوام الرسمي"},
    {6, 2, Column::Conditions, Part::Whole, u""},
    {8, 1, Column::Number, Part::Whole, u"15"},
    {8, 1, Column::Name, Part::Whole, u"مكافأة نهاية الخدمة"},
    {8, 1, Column::Amount, Part::Whole, u"راتب ثلاثة أشهر"},
    {8, 1, Column::Beneficiaries, Part::Whole, u"عند التنسيق من الخدمة أو التقاعد لبلوغ السن النظامي أو بسبب العجز عن العمل أو الوفاة ."},
    {8, 1, Column::Conditions, Part::Whole, u""},
    {9, 3, Column::Number, Part::Whole, u"16"},
    {9, 3, Column::Name, Part::Whole, u"التعويضات"},
    {9, 1, Column::Amount, Part::Whole, u"60.000 ريال"},
    {10, 1, Column::Amount, Part::Whole, u"راتب ستة أشهر"},
    {11, 1, Column::Amount, Part::Whole, u"كامل رصيده من الإجازات"},
    {9, 1, Column::Beneficiaries, Part::Whole, u"إذا كانت الوفاة أو العجز تمنعه عن العمل بصورة قطعية."},
    {10, 1, Column::Beneficiaries, Part::Whole, u"تعويضاً عن الإجازات التي لم يتمتع بها أثناء الخدمة بحد أقصى 180 يوماً من الإجازات العادية."},
    {11, 1, Column::Beneficiaries, Part::Whole, u"لمن انتهت خدمته بسبب الوفاة أو العجز الصحي"},
    {9, 2, Column::Conditions, Part::Whole, u"ـ أن تكون الوفاة أو الإصابة بسبب العمل."},
    {11, 1, Column::Conditions, Part::Whole, u""},
}};

// The first figure is the number of grid lines, not of incentives, and has to be one more than the
// last line the cells cover: 8 gives 9, and 11 gives 12. The cells are held as spans over the
// arrays above, which stay valid because those arrays live as long as the program.
constexpr std::array<Page, 2> Pages{{
    {9, u"ضوابط الصرف", Page1Cells},
    {12, u"الضوابط", Page2Cells},
}};

// The cells that لائحة الحقوق والمزايا المالية in force today words anew:
// the monthly transport and the extra daily transport by the bands of art 36
// (the amounts the general scale of 1432 pays, and a thirtieth of them a
// day), the per diem of art 6 inside the Kingdom and abroad by the country's
// category, and the length of a mission of art 22. What the articles do not
// settle keeps its 1426 wording and says so.
constexpr auto RevisionsInForce = std::to_array<Revision>({
    {0, 5, Column::Amount, Part::Whole, u"500 ـ 1200 ريال"},
    {0, 5, Column::Beneficiaries, Part::Whole,
     u"500 ريال للمرتبة 1 حتى 5.\r\n700 ريال للمرتبة 6 حتى 10.\r\n900 ريال للمرتبة 11 حتى 13.\r\n"
     u"1200 ريال للمرتبة 14.\r\nلا بدل شهرياً للمرتبة 15، ولشاغليها سيارة كما في سلم 1426هـ، ولم نجد ما يغيّره."},
    {0, 5, Column::Conditions, Part::Whole,
     u"ـ مبلغ مقطوع بحسب المرتبة لا يتغير بالعلاوة السنوية (المادة 36 من لائحة الحقوق والمزايا المالية)."},
    {0, 6, Column::Amount, Part::Whole,
     u"1/30 من بدل الانتقال الشهري عن كل يوم:\r\n16.67 ريال للمرتبة 1 حتى 5\r\n23.33 ريال للمرتبة 6 حتى 10\r\n"
     u"30 ريال للمرتبة 11 حتى 13\r\n40 ريال للمرتبة 14"},
    {0, 6, Column::Beneficiaries, Part::Whole,
     u"للموظف المنتدب والمكلف بالعمل الإضافي في غير أوقات الدوام الرسمي (المادة 36)، "
     u"وللمتدرب كما في سلم 1426هـ، ولم نجد ما يغيّره."},
    {0, 6, Column::Conditions, Part::Whole, u"ـ للمرتبتين 14 و15 في الانتداب خارج المملكة 300 ريال يومياً بدلاً منه."},
    {1, 0, Column::Amount, Part::Whole, u"150 ـ 800"},
    {1, 1, Column::Amount, Part::Whole, u"248 ـ 1680"},
    {1, 0, Column::Beneficiaries, Part::Whole, u"لمن ينتدب داخل المملكة (المادة 6)"},
    {1, 1, Column::Beneficiaries, Part::Whole, u"لمن ينتدب خارج المملكة، بحسب فئة البلد (المادة 6)"},
    {1, 0, Column::Conditions, Part::Whole,
     u"ـ ألا يتجاوز ( 60 ) يوماً متصلة، وللوزير أن يزيدها ( 30 ) يوماً للضرورة القصوى (المادة 22)."},
});

// Each revision stands for a cell of its page.
constexpr bool revisionsHaveTheirCells()
{
    for (const Revision &r : RevisionsInForce) {
        // The range is tested before the page number is used as an index; a negative number cast
        // to std::size_t would become a huge one.
        if (r.page < 0 || r.page >= int(Pages.size()))
            return false;
        const auto &cells = Pages[std::size_t(r.page)].cells;
        if (std::none_of(cells.begin(), cells.end(), [&r](const Cell &c) {
                return c.line == r.line && c.column == r.column && c.part == r.part;
            }))
            return false;
    }
    return true;
}
// Stops the build when a revision matches no cell. Without it the mismatch would go unnoticed,
// since cellText() starts from a cell and would simply return the old wording.
static_assert(revisionsHaveTheirCells());

// With no revisions to find, cellText() gives back each cell's own text.
constexpr Texts Of1426{{}, {}};
// The daily transport amounts among these revisions are written out, not computed: 500, 700, 900
// and 1200 divided by 30 give 16.67, 23.33, 30 and 40. A change to the monthly amounts has to be
// carried into them by hand.
constexpr Texts InForce{
    RevisionsInForce,
    u"ما ذُكرت مادته فمن لائحة الحقوق والمزايا المالية، وما سواه كما في سلم 1426هـ، ولم نجد ما يغيّره",
};

} // namespace

const Page &page(int index)
{
    // Any index other than 0 or 1 throws std::out_of_range, including a negative one, which the
    // cast turns into a very large number. The reference returned stays valid for the whole run.
    return Pages.at(static_cast<std::size_t>(index));
}

// The scales of 1426 came with the regulations the pages were written
// from; an edition paid under the regulations in force says so.
const Texts &textsUnder(const editions::Edition &edition)
{
    // Both choices are constants of the same type, so the reference is to one of them and not to a
    // temporary.
    return edition.regulationsOfToday ? InForce : Of1426;
}

QStringView cellText(const Texts &texts, int page, const Cell &cell)
{
    // Uses the same key as the build check, leaving the number of lines out. If two revisions
    // shared a key, the first in the list would win.
    const auto revised = std::find_if(texts.revisions.begin(), texts.revisions.end(), [&](const Revision &r) {
        return r.page == page && r.line == cell.line && r.column == cell.column && r.part == cell.part;
    });
    return revised == texts.revisions.end() ? cell.text : revised->text;
}

} // namespace incentives
