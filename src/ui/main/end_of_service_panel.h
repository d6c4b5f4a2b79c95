#pragma once
// The end-of-service gratuity panel ("مكافأة نهاية الخدمة"), in three
// variants in one place: the general civil service, the workers under the
// labour law, and everyone else (the teachers).

#include "ui/main/calculator_panel.h"

class QCheckBox;

class EndOfServicePanel : public CalculatorPanel
{
    Q_OBJECT
public:
    EndOfServicePanel(QWidget *window, const model::StepModel &model, ActionState &state);
    void draw() override;

    // The variant of the position's rule: the general civil service, the
    // workers, or else the teachers'.
    void showVariant(calc::EndOfServiceRule rule);

    // Controls, by their design names.
    QWidget *Picture1 = nullptr; // general civil service
    QWidget *Picture2 = nullptr; // workers
    QWidget *Picture3 = nullptr; // teachers
    ui::Field *Text4 = nullptr;  // leave balance
    ui::Label *Label27 = nullptr;
    ui::Label *Label28 = nullptr;
    ui::Label *Label24 = nullptr;
    ui::Field *Text05 = nullptr; // years
    ui::Field *Text04 = nullptr; // months
    ui::Label *Label027 = nullptr; // the step's basic salary
    ui::Field *Text10 = nullptr;   // leave balance
    ui::Label *Label43 = nullptr;
    ui::Label *Label028 = nullptr;
    QCheckBox *Check01 = nullptr;  // resigned
    ui::DropList *Combo7 = nullptr;
    ui::Label *Label8 = nullptr;

private:
    void civilGratuity();
    void workerGratuity();
    void teacherGratuity();
};
