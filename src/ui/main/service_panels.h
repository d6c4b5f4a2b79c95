#pragma once
// The two panels of one shape, years and months of service over a result:
// the final entitlement settlement ("تصفية الاستحقاقات") and the retirement
// pension ("الراتب التقاعدي"), which also shows the teachers' warning
// across its top.

#include "ui/main/calculator_panel.h"

class ServicePanel : public CalculatorPanel
{
    Q_OBJECT
public:
    // Design names and the rows of one panel, in twips from its top.
    struct Shape {
        CalculatorPanel::Frame frame;
        const char *years, *months, *result;
        int serviceHeading, yearsHeading, monthsHeading, resultHeading; // Label6(i)
        const char16_t *resultCaption;
        double serviceTop, captionsTop, listsTop, resultHeadingTop, resultTop;
    };

    ServicePanel(QWidget *window, const Shape &shape, const model::StepModel &model, ActionState &state);

    // Combo5, Combo9 and Label5 of the settlement; Combo6, Combo10 and
    // Label7 of the pension.
    ui::DropList *years = nullptr;
    ui::DropList *months = nullptr;
    ui::Label *result = nullptr;
};

class SettlementPanel : public ServicePanel
{
    Q_OBJECT
public:
    SettlementPanel(QWidget *window, const model::StepModel &model, ActionState &state);
    void draw() override;

private:
    void compute();
};

class PensionPanel : public ServicePanel
{
    Q_OBJECT
public:
    PensionPanel(QWidget *window, const model::StepModel &model, ActionState &state);
    void draw() override;

    ui::Label *Label11 = nullptr; // the teachers' warning

private:
    void compute();
};
