#pragma once
// The planner's table as a model for its view: one row per planned year,
// each cell's text as display text, its explanation as tooltip and as
// accessible description, and the promotion tick as the checkable cell of
// the last column. Setting a tick asks the window for a new plan.

#include "core/plan/career_plan.h"

#include <QAbstractTableModel>
#include <QStringList>

class PlanModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The columns, right to left; the promotion tick is the last.
    enum Column {
        Year, Muharram, Gregorian, Grade, Step, Basic, Transport, Retirement, Net, NetWithCostOfLiving, YearNet,
        Promotion, ColumnCount
    };

    explicit PlanModel(QObject *parent = nullptr);

    // A new plan: the rows' figures change in place; a new number of rows
    // or new headings lay the table out again.
    void show(const plan::Plan &plan, const QStringList &headings);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

signals:
    // The user ticked or unticked the promotion of a Hijri year.
    void promotionSet(int year, bool promoted);

private:
    QString tickTip(int row) const;

    plan::Plan m_plan;
    QStringList m_headings;
};
