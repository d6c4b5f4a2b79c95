#pragma once
// Answers the modal dialogs that one action of a test opens, in their order,
// as a user would: each step waits until a dialog it knows is the active
// modal window, then acts on it. A step's act runs from the event queue, so
// a dialog it opens in turn (the print dialog over the preview, the save
// dialog over it) is answered by the next step while the first is still
// open. Should a step's dialog never come, every open dialog is rejected
// at the deadline, so the test fails instead of waiting for a person.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

class ModalAnswers : public QObject
{
public:
    struct Step {
        QString dialog; // the dialog's objectName, or its class name
        std::function<void(QDialog *)> act;
    };

    explicit ModalAnswers(std::deque<Step> steps, int deadlineMs = 30000)
        : m_steps(std::move(steps)), m_deadline(deadlineMs)
    {
        m_clock.start();
        connect(&m_poll, &QTimer::timeout, this, &ModalAnswers::poll);
        m_poll.start(50);
    }

    // Whether every step found its dialog.
    bool done() const { return m_steps.empty(); }
    // The modal dialogs seen, by objectName or class, in order.
    QStringList seen() const { return m_seen; }

private:
    void poll()
    {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (m_clock.elapsed() > m_deadline) {
            if (modal)
                modal->reject();
            return;
        }
        if (!modal || modal == m_last || !modal->isVisible())
            return;
        const QString name = modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                                            : modal->objectName();
        if (m_steps.empty() || !(name == m_steps.front().dialog || modal->inherits(qPrintable(m_steps.front().dialog))))
            return;
        m_last = modal;
        m_seen << name;
        auto act = std::move(m_steps.front().act);
        m_steps.pop_front();
        QMetaObject::invokeMethod(this, [act, modal] { act(modal); }, Qt::QueuedConnection);
    }

    std::deque<Step> m_steps;
    QStringList m_seen;
    QDialog *m_last = nullptr;
    QTimer m_poll;
    QElapsedTimer m_clock;
    int m_deadline;
};

// The print preview's answer: its "حفظ بصيغة PDF" pressed, which asks where
// to save (answered by saveAs).
inline ModalAnswers::Step savePdfFromPreview()
{
    return {QStringLiteral("PrintPreview"), [](QDialog *preview) {
                if (auto *save = preview->findChild<QAction *>(QStringLiteral("SavePdf")))
                    save->trigger();
            }};
}

// A save dialog's answer: the file name it proposed, then `path` typed in
// its place and Save pressed. `otherFilter` first moves the file type one
// down with the keyboard, as a user picks PDF after CSV.
inline ModalAnswers::Step saveAs(const QString &path, QString *proposed, bool otherFilter = false,
                                 QString *proposedAfter = nullptr)
{
    return {QStringLiteral("SaveDialog"), [=](QDialog *dialog) {
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                if (!name) {
                    dialog->reject();
                    return;
                }
                if (proposed)
                    *proposed = name->text();
                if (otherFilter) {
                    if (auto *types = dialog->findChild<QWidget *>(QStringLiteral("fileTypeCombo")))
                        QTest::keyClick(types, Qt::Key_Down);
                    if (proposedAfter)
                        *proposedAfter = name->text();
                }
                name->setText(path);
                dialog->accept();
            }};
}
