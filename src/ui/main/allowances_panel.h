#pragma once
// The special allowances panel ("البدلات والمكافآت"): the allowances and
// rewards of the selected grade, right-aligned, or a line saying it has
// none. Closed, only its edge with the open picture shows at the window's
// left, and its text is hidden; opened, it slides in over the calculator
// panels, and what its text covers is hidden (ui/controls/unseen.h).

#include "core/model/step_model.h"
#include "ui/controls/controls.h"

#include <array>

class QPlainTextEdit;
class QTimer;

class AllowancesPanel : public ui::Frame
{
    Q_OBJECT
public:
    AllowancesPanel(QWidget *window, const model::StepModel &model, ui::UnseenParts &unseen);

    // An open panel follows the grade; a closed one gets the text when it
    // opens.
    void draw();

    // Open or sliding open.
    bool isOpen() const;

    // Controls, by their design names.
    QPlainTextEdit *Text1 = nullptr;
    std::array<ui::Picture *, 2> Image2{}; // close, open: one shows at a time
    QTimer *Timer2 = nullptr;              // slides the panel in

private:
    void pictureClicked(int index);
    void slide();
    void showText();
    void moveTo(double left);

    const model::StepModel &m_model;
    ui::UnseenParts &m_unseen;
    qint16 m_shownKey = -1;
};
