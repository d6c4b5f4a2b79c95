/*
 * Serves the planner's table from its own copy of the last plan and, while the headings stay the
 * same, reports just the rows that changed, so the view keeps its selection and place. Plans come
 * in through show, and the other methods read what it stored. A tick is not stored by setData: it
 * goes out as promotionSet, and the cell changes when a new plan comes back through show.
 */
#include "ui/plan/plan_model.h"

#include "core/plan/plan_tables.h"

#include <QFont>

namespace {

const QString PresentYear = QStringLiteral("السنة الحالية: ترقية هذه السنة تُختار في النافذة الرئيسية");
const QString NoHigherGrade = QStringLiteral("لا مرتبة أو رتبة أو مستوى أعلى للترقية إليه");
const QString PromotionCaption = QStringLiteral("ترقية");

} // namespace

PlanModel::PlanModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

namespace {

// Decides which rows show redraws. A cell drawn from a further field of the row needs that field
// compared here too, or it may keep its old look.
bool sameRow(const plan::Row &a, const plan::Row &b)
{
    return a.year == b.year && a.grade == b.grade && a.step == b.step && a.basic.text == b.basic.text
           && a.basic.how == b.basic.how && a.transport.how == b.transport.how && a.net.how == b.net.how
           && a.netWithCostOfLiving.how == b.netWithCostOfLiving.how && a.yearNet.how == b.yearNet.how
           && a.retirement.how == b.retirement.how && a.promotable == b.promotable && a.promoted == b.promoted
           && a.note == b.note && a.startGregorian == b.startGregorian && a.startHijri == b.startHijri;
}

} // namespace

void PlanModel::show(const plan::Plan &plan, const QStringList &headings)
{
    // Other headings mean another table, so the view is reset and drops its selection; the first
    // plan with headings comes this way too.
    if (headings != m_headings) {
        beginResetModel();
        m_plan = plan;
        m_headings = headings;
        endResetModel();
        return;
    }
    // Only what changed is redrawn: the rows that differ, and the rows
    // added or taken away at the end.
    const int before = rowCount(), after = int(plan.rows.size()), common = std::min(before, after);
    // Starts as an empty range, which stays empty if no row differs. If rows 1 and 3 of 5 differ
    // it becomes 1 to 3, and row 2 is redrawn with them.
    int first = common, last = -1;
    for (int r = 0; r < common; ++r) {
        if (!sameRow(m_plan.rows[std::size_t(r)], plan.rows[std::size_t(r)])) {
            first = std::min(first, r);
            last = r;
        }
    }
    // Compared before m_plan is replaced below, while the old reason is still there.
    const bool reasons = plan.noPromotion != m_plan.noPromotion;
    // Qt needs the begin call before the row count changes and the end call after it, and rowCount
    // reads m_plan, so the assignment stands between them. Going from 10 rows to 12 inserts 10 to
    // 11; going back removes the same two.
    if (after > before)
        beginInsertRows({}, before, after - 1);
    else if (after < before)
        beginRemoveRows({}, after, before - 1);
    m_plan = plan;
    if (after > before)
        endInsertRows();
    else if (after < before)
        endRemoveRows();
    // The reason is the tooltip of the ticks that can't be set, in whichever row, so all the kept
    // rows are reported; added rows are drawn anew anyway.
    if (reasons)
        first = 0, last = common - 1;
    if (last >= first)
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
}

int PlanModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_plan.rows.size());
}

int PlanModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// The first answer that applies wins: the row's own note where it can be ticked, then the reason
// that holds for the whole plan, and only then the row's place in it.
QString PlanModel::tickTip(int row) const
{
    const plan::Row &r = m_plan.rows[std::size_t(row)];
    if (r.promotable)
        return r.note;
    if (!m_plan.noPromotion.isEmpty())
        return m_plan.noPromotion;
    return row == 0 ? PresentYear : NoHigherGrade;
}

QVariant PlanModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const plan::Row &row = m_plan.rows[std::size_t(index.row())];
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    // The tick's column is answered completely here, so planCell is asked only for the columns
    // before it.
    if (index.column() == Promotion) {
        switch (role) {
        case Qt::DisplayRole:
            return PromotionCaption;
        case Qt::CheckStateRole:
            return row.promoted ? Qt::Checked : Qt::Unchecked;
        case Qt::ToolTipRole:
            return tickTip(index.row());
        default:
            return {};
        }
    }
    // A row whose first day moved him to another grade or rank is marked
    // where the move shows, its grade and step in bold.
    if (role == Qt::FontRole) {
        if (!row.moved || (index.column() != Grade && index.column() != Step))
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    // Views ask for many other roles as they paint; these leave before the cell's figure is worked
    // out.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleDescriptionRole)
        return {};
    const calc::Figure cell = plan::planCell(row, index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::ToolTipRole:
        // The grade and step are explained by the row's note, the other columns by how their
        // figure was reached.
        if (index.column() == Grade || index.column() == Step)
            return row.note.isEmpty() ? QVariant() : row.note;
        return cell.how.isEmpty() ? QVariant() : calc::toolTipOf(cell.how);
    case Qt::AccessibleDescriptionRole:
        return index.column() == Grade || index.column() == Step ? row.note : cell.how;
    default:
        return {};
    }
}

QVariant PlanModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headings.size())
        return m_headings[section];
    // The base class numbers the rows from 1, and any column beyond the headings likewise.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags PlanModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() != Promotion)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Without the enabled flag the tick is drawn dimmed and setData refuses it.
    return m_plan.rows[std::size_t(index.row())].promotable
               ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
               : Qt::ItemIsSelectable;
}

bool PlanModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != Promotion || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    // The window replans during this signal, and show replaces m_plan before it returns, so
    // nothing of the row may be read afterwards. The year is sent rather than the row number, as
    // the window keeps its ticks by year.
    emit promotionSet(m_plan.rows[std::size_t(index.row())].year, value.toInt() == Qt::Checked);
    return true;
}
