#pragma once
// The about window: the version and date of the data, thanks, an invitation
// to send remarks, the keys that make the windows larger and smaller, and
// the links to the makers' download page, web site,
// forum and mail box.
//
// The main window hides itself while this window is open and creates it
// afresh at each opening; closing it, by the back picture Image3 or by the
// window manager, emits closed() and destroys it.

#include <QWidget>

namespace ui {
class HoverFrame;
class Label;
class Picture;
} // namespace ui

class Form2 : public QWidget
{
    Q_OBJECT
public:
    explicit Form2(QWidget *parent = nullptr);

    // Controls, by their design names.
    ui::Picture *Image1 = nullptr;
    ui::Picture *Image2 = nullptr;
    ui::Picture *Image3 = nullptr;
    ui::Picture *Image4 = nullptr;
    ui::Picture *Image5 = nullptr;
    ui::Picture *Image7 = nullptr;
    ui::Label *Label2 = nullptr;
    ui::Label *Label4 = nullptr;  // the base edition, the scales of 1426
    ui::Label *Label5 = nullptr;
    ui::Label *Label7 = nullptr;
    ui::Label *Label8 = nullptr;
    ui::Label *Label9 = nullptr;
    ui::Label *Label11 = nullptr;
    ui::Label *Label12 = nullptr; // today's tables, which the program opens on
    ui::Label *Label38 = nullptr;
    ui::Label *LabelZoomKeys = nullptr; // the keys of the zoom
    ui::HoverFrame *Shape6 = nullptr;

signals:
    // The window is closing: the main window shows itself again.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void connectHandlers();
    void placeSizedToText();
    void pointerOverLink(ui::Label *link);
    void resetLinks();
    void pointerOverBackground();

};
