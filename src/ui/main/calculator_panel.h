#pragma once
// A calculator panel of the main window: a frame that waits hidden until
// its button shows it left of the window and slides it in. It computes from the model of the
// selection and from its own fields: all of it when the model changes
// (draw), and again whenever the user changes one of its fields.

#include "core/model/step_model.h"
#include "ui/controls/controls.h"
#include "ui/controls/figures.h"
#include "ui/output/clipboard.h"
#include "ui/main/action_state.h"

class CalculatorPanel : public ui::Frame
{
    Q_OBJECT
public:
    // The frame's design name and caption, and its top, width and height in
    // twips.
    struct Frame {
        const char *name;
        const char16_t *caption;
        double top, width, height;
    };

    CalculatorPanel(QWidget *window, const Frame &frame, const model::StepModel &model, ActionState &state);

    // The panel follows a new model of the selection.
    virtual void draw() = 0;

protected:
    const model::StepModel &model() const { return m_model; }

    // A figure of the panel, its explanation naming the scale it comes from.
    template <typename Control>
    void showFigure(Control *control, const QString &text, const QString &how)
    {
        ui::showFigure(control, text, model::explanationOn(m_model.selection, how));
    }
    template <typename Control>
    void showFigure(Control *control, const calc::Figure &figure)
    {
        showFigure(control, figure.text, figure.how);
    }

    // A change of the control by the user runs `work`; a change the
    // program makes while it computes or draws runs nothing.
    template <typename Control, typename Signal, typename Work>
    void recomputeOn(Control *control, Signal signal, Work work)
    {
        connect(control, signal, this, [this, work] { m_state.recompute(work); });
    }

private:
    const model::StepModel &m_model;
    ActionState &m_state;
};

// A field or list read as a number, by its leading number.
double numberOf(const ui::Field *field);
double numberOf(const ui::DropList *list);
