#pragma once
// The colours of the program's windows, each named once. A style sheet
// takes a colour as its name() ("#0000c0"), which Qt reads as it reads
// "rgb(0, 0, 192)". The SVG pictures of ui/main/icons draw in Navy and
// White too, written in the files themselves.

#include <QColor>

namespace ui::colours {

// The program's blue: the focus marks of pictures, figures and links, the
// frame of the teacher dialog, the lists and values of the further-scales
// window, the cells of the incentives table, the thanks and hovered links of
// the about window; the main window's frame around a panel button under
// the pointer and its links under the pointer.
inline constexpr QColor DarkBlue(0, 0, 192);
// The about window's texts, an incentives tab's caption under the pointer,
// the main window's mark around the scale under the pointer.
inline constexpr QColor Blue(0, 0, 255);
// A figure or link with the focus is tinted with it, as a chosen cell.
inline constexpr QColor FocusTint(222, 231, 252);

// The paper of every window and of its buttons, as the application sets
// them; the buttons' paper is also that of the further-scales value cells
// and of the main window's panel buttons at rest.
inline constexpr QColor WindowPaper(238, 242, 248);
inline constexpr QColor ButtonPaper(241, 244, 252);
// The chosen row of a list, the border of an incentives page, the lines of
// the pictures.
inline constexpr QColor Navy(43, 76, 126);
// The paper of the about, incentives and further-scales windows, and of a
// main-window panel button under the pointer.
inline constexpr QColor PaleBlue(226, 238, 252);
// The bands behind the incentives headings and the about window's date.
inline constexpr QColor BandBlue(43, 87, 151);
// The about window's frames and dashed lines.
inline constexpr QColor LineBlue(18, 46, 237);
// The grid of the incentives table.
inline constexpr QColor GridBlue(120, 150, 200);
// The caption cells of the further-scales details.
inline constexpr QColor CaptionBlue(81, 117, 201);
// The further-scales lists.
inline constexpr QColor ListPaper(250, 251, 254);

// Texts on the blue bands and caption cells, and the incentives pages.
inline constexpr QColor White(255, 255, 255);
// The lines between the incentives headings, faint on their band.
inline constexpr QColor FaintWhite(255, 255, 255, 110);
// The links of the about and main windows at rest.
inline constexpr QColor Black(0, 0, 0);

// The frame around a picture under the pointer, edged in dark gold so that
// it stands out on the pale blue windows.
inline constexpr QColor Yellow(255, 255, 0);
inline constexpr QColor DarkGold(176, 136, 0);

// The about window's credit link.
inline constexpr QColor DarkGreen(0, 110, 0);
// The further-scales calculator's note and the pension panel's warning.
inline constexpr QColor DarkRed(192, 0, 0);

// The calculators' additions, green, and deductions, pink: the group's paper
// and its fields' paper, in the further-scales and main windows alike.
inline constexpr QColor AdditionPaper(239, 251, 227);
inline constexpr QColor AdditionFields(192, 255, 192);
inline constexpr QColor DeductionPaper(255, 234, 232);
inline constexpr QColor DeductionFields(255, 192, 192);

} // namespace ui::colours
