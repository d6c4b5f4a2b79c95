#include "ui/dialogs/form4.h"

#include "core/editions/editions.h"
#include "ui/controls/appearance.h"
#include "ui/controls/colours.h"
#include "ui/controls/controls.h"
#include "ui/controls/twips.h"
#include "ui/controls/zoom.h"
#include "ui/dialogs/form4_texts.h"
#include "ui/dialogs/hoverframe.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <numeric>
#include <vector>

using incentives::Column;
using incentives::Part;
using ui::place;
namespace colours = ui::colours;

namespace {

// Geometry of a page in twips. The grid is laid out in pixels at the size
// shown (the window is modal, so the zoom cannot change while it is open),
// because each line's height follows from the wrapped text of its cells.
constexpr double PagePaddingTwips = 120;
constexpr double BandHeightTwips = 480;
constexpr double MinimumLineHeightTwips = 450;
constexpr double CellMarginWidth = 90, CellMarginHeight = 60;
// Column widths, right to left: number, name, amount, beneficiaries,
// conditions.
constexpr std::array<double, incentives::ColumnCount> ColumnWidths{600, 3075, 2625, 4800, 4500};
// Share of the name column that a name split into kinds keeps on the right.
constexpr double SplitNameShare = 0.45;

int pagePadding()
{
    return ui::px(PagePaddingTwips);
}

int bandHeight()
{
    return ui::px(BandHeightTwips);
}

int columnWidth(std::size_t column)
{
    return ui::px(ColumnWidths[column]);
}

int gridWidth()
{
    int sum = 0;
    for (std::size_t c = 0; c < ColumnWidths.size(); ++c)
        sum += columnWidth(c);
    return sum;
}

int pageWidth()
{
    return gridWidth() + 2 * pagePadding() + 1;
}

// Window geometry in twips: the back picture and the tabs above the pages,
// and between them the note on the texts.
constexpr double Margin = 150;
constexpr double PageTop = 600;
constexpr double TabWidth = 1500;
constexpr double TabHeight = 420;
constexpr double CaptionWidth = 1020;
constexpr double CaptionHeight = 300;
constexpr double BackLeft = Margin, BackTop = 90, BackSize = 450;
constexpr double NoteTop = 120, NoteHeight = 420, NoteGap = 150;

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The left edge and width of a column, counted from the page's left.
std::pair<int, int> columnSpan(Column column)
{
    const int index = static_cast<int>(column);
    int right = pagePadding() + gridWidth();
    for (int i = 0; i < index; ++i)
        right -= columnWidth(static_cast<std::size_t>(i));
    const int width = columnWidth(static_cast<std::size_t>(index));
    return {right - width, width};
}

// The blue band of the column headings, with a light line between columns.
class HeadingBand : public QWidget
{
public:
    HeadingBand(QWidget *parent, const QString &name) : QWidget(parent) { setObjectName(name); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), colours::BandBlue);
        painter.setPen(colours::FaintWhite);
        // Each column but the leftmost ends on its left edge.
        for (int c = 0; c + 1 < incentives::ColumnCount; ++c) {
            const int x = columnSpan(static_cast<Column>(c)).first - pagePadding();
            painter.drawLine(x, 4, x, height() - 5);
        }
    }
};

// A page of the table: white, framed, the heading band on top and the cells
// in a grid of lines below it.
class GridPage : public QWidget
{
public:
    GridPage(QWidget *parent, int index, const incentives::Texts &texts, QWidget *&band);

    // The height the page needs to show every text whole.
    int naturalHeight() const;
    // Lays the grid out on a page of this height, sharing any room beyond
    // the natural height evenly among the lines.
    void fitTo(int height);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect cellColumns(const incentives::Cell &cell) const;
    std::vector<int> lineHeights() const;

    const incentives::Page &m_page;
    std::vector<QLabel *> m_cells; // one per cell of the page, in its order
    std::vector<QRect> m_rects;
};

GridPage::GridPage(QWidget *parent, int index, const incentives::Texts &texts, QWidget *&band)
    : QWidget(parent), m_page(incentives::page(index))
{
    setObjectName(ui::designName("Picture1", index));
    setMouseTracking(true);

    auto *heading = new HeadingBand(this, ui::designName("Shape1", index));
    heading->setGeometry(pagePadding(), pagePadding(), gridWidth() + 1, bandHeight());
    QFont bold = font();
    bold.setBold(true);
    for (int c = 0; c < incentives::ColumnCount; ++c) {
        const QStringView text = c < 4 ? incentives::Headings[c] : m_page.conditionsHeading;
        auto *label = new QLabel(text.toString(), heading);
        label->setFont(bold);
        label->setAlignment(Qt::AlignCenter);
        setTextColour(label, colours::White);
        const auto [left, width] = columnSpan(static_cast<Column>(c));
        label->setGeometry(left - pagePadding(), 0, width, bandHeight());
    }
    band = heading;

    for (const incentives::Cell &cell : m_page.cells) {
        auto *label = new QLabel(ui::shownText(incentives::cellText(texts, index, cell)), this);
        label->setWordWrap(true);
        const int across = ui::px(CellMarginWidth), down = ui::px(CellMarginHeight);
        label->setContentsMargins(across, down, across, down);
        const bool centred = cell.column == Column::Number || cell.column == Column::Amount;
        label->setAlignment(centred ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter));
        setTextColour(label, colours::DarkBlue);
        m_cells.push_back(label);
    }
}

QRect GridPage::cellColumns(const incentives::Cell &cell) const
{
    auto [left, width] = columnSpan(cell.column);
    const int rightPart = static_cast<int>(width * SplitNameShare);
    if (cell.part == Part::Right) {
        left += width - rightPart;
        width = rightPart;
    } else if (cell.part == Part::Left) {
        width -= rightPart;
    }
    return {left, 0, width, 0};
}

std::vector<int> GridPage::lineHeights() const
{
    std::vector<int> heights(static_cast<std::size_t>(m_page.lines), ui::px(MinimumLineHeightTwips));
    auto need = [this](std::size_t i) {
        return m_cells[i]->heightForWidth(cellColumns(m_page.cells[i]).width() - 1) + 1;
    };
    // Cells of one line first; a cell over several lines then widens them
    // evenly where they are still too low for it.
    for (std::size_t i = 0; i < m_page.cells.size(); ++i) {
        const incentives::Cell &cell = m_page.cells[i];
        if (cell.lines == 1)
            heights[static_cast<std::size_t>(cell.line)] =
                std::max(heights[static_cast<std::size_t>(cell.line)], need(i));
    }
    for (std::size_t i = 0; i < m_page.cells.size(); ++i) {
        const incentives::Cell &cell = m_page.cells[i];
        if (cell.lines == 1)
            continue;
        const auto first = heights.begin() + cell.line;
        const int missing = need(i) - std::accumulate(first, first + cell.lines, 0);
        for (int k = 0; k < cell.lines && missing > 0; ++k)
            first[k] += missing / cell.lines + (k < missing % cell.lines ? 1 : 0);
    }
    return heights;
}

int GridPage::naturalHeight() const
{
    const std::vector<int> heights = lineHeights();
    return pagePadding() + bandHeight() + std::accumulate(heights.begin(), heights.end(), 0) + pagePadding() + 1;
}

void GridPage::fitTo(int height)
{
    std::vector<int> heights = lineHeights();
    const int room = height - naturalHeight();
    const int lines = static_cast<int>(heights.size());
    for (int k = 0; k < lines && room > 0; ++k)
        heights[static_cast<std::size_t>(k)] += room / lines + (k < room % lines ? 1 : 0);

    std::vector<int> tops(heights.size() + 1, pagePadding() + bandHeight());
    for (std::size_t k = 0; k < heights.size(); ++k)
        tops[k + 1] = tops[k] + heights[k];

    m_rects.clear();
    for (std::size_t i = 0; i < m_page.cells.size(); ++i) {
        const incentives::Cell &cell = m_page.cells[i];
        QRect rect = cellColumns(cell);
        const int top = tops[static_cast<std::size_t>(cell.line)];
        rect.setTop(top);
        rect.setHeight(tops[static_cast<std::size_t>(cell.line + cell.lines)] - top);
        m_rects.push_back(rect);
        m_cells[i]->setGeometry(rect.adjusted(1, 1, 0, 0));
    }
    resize(pageWidth(), height);
    update();
}

void GridPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), colours::White);
    painter.setPen(colours::GridBlue);
    for (const QRect &cell : m_rects)
        painter.drawRect(cell);
    painter.setPen(colours::Navy);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace

Form4::Form4(QWidget *parent) : Form4(editions::base(), parent)
{
}

Form4::Form4(const editions::Edition &edition, QWidget *parent)
    : QWidget(parent, ui::DialogFrame)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(incentives::WindowTitle.toString());
    ui::centreOnFirstShow(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowModality(Qt::ApplicationModal);
    setMouseTracking(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colours::PaleBlue);
    setPalette(palette);
    setAutoFillBackground(true);

    // Both pages take the height of the taller one.
    const incentives::Texts &texts = incentives::textsUnder(edition);
    std::array<GridPage *, 2> pages{};
    for (int i = 0; i < 2; ++i) {
        QWidget *band = nullptr;
        pages[static_cast<std::size_t>(i)] = new GridPage(this, i, texts, band);
        Picture1[static_cast<std::size_t>(i)] = pages[static_cast<std::size_t>(i)];
        Shape1[static_cast<std::size_t>(i)] = band;
    }
    const int pageHeight = std::max(pages[0]->naturalHeight(), pages[1]->naturalHeight());
    const int pageTop = ui::px(PageTop);
    const int margin = ui::px(Margin);
    for (GridPage *page : pages) {
        page->fitTo(pageHeight);
        page->move(margin, pageTop);
        page->installEventFilter(this);
    }
    const int windowWidth = pageWidth() + 2 * margin;
    setFixedSize(windowWidth, pageTop + pageHeight + margin);

    Image3 = new ui::Picture(this, QStringLiteral("Image3"), QStringLiteral(":/icons/back.svg"),
                             incentives::BackTooltip.toString());
    place(Image3, BackLeft, BackTop, BackSize, BackSize);

    // The tabs stand on the pages' top edge from the right, page 1 first; the
    // current tab overlaps that edge by a pixel, so it opens into its page.
    const double windowTwips = windowWidth * ui::TwipsPerPixel / ui::zoom::factor();
    for (int i = 0; i < 2; ++i) {
        const double left = windowTwips - Margin - TabWidth * (i + 1) - 60 * i;
        auto *tab = new ui::Picture(this, ui::designName("tab_Image1", i), OtherTabPicture.toString(), QString());
        tab->setGeometry(ui::px(left), pageTop - ui::px(TabHeight) + 1, ui::px(TabWidth), ui::px(TabHeight));
        auto *caption = new ui::Label(this, ui::designName("tab_Label1", i), incentives::TabCaptions[i].toString());
        caption->setAlignment(Qt::AlignCenter);
        caption->setCursor(Qt::PointingHandCursor);
        const QRect face = tab->geometry();
        caption->setGeometry(face.x() + (face.width() - ui::px(CaptionWidth)) / 2,
                             face.y() + (face.height() - ui::px(CaptionHeight)) / 2 + 1, ui::px(CaptionWidth),
                             ui::px(CaptionHeight));
        setTextColour(caption, palette.color(QPalette::ButtonText));
        // The tab picture is what the keyboard reaches, named by its caption.
        ui::nameAfter(tab, {caption});
        tab_Image1[static_cast<std::size_t>(i)] = tab;
        tab_Label1[static_cast<std::size_t>(i)] = caption;
        connect(tab, &ui::Picture::clicked, this, [this, i] { tabImage1Click(i); });
        connect(caption, &ui::Label::clicked, this, [this, i] { tabImage1Click(i); });
    }

    // The note stands between the back picture and the tabs, read from the
    // right as the tabs are.
    if (!texts.note.isEmpty()) {
        Label1 = new ui::Label(this, QStringLiteral("Label1"), texts.note.toString());
        Label1->setWordWrap(true);
        Label1->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        setTextColour(Label1, colours::DarkBlue);
        const double noteLeft = BackLeft + BackSize + NoteGap;
        const double noteRight = windowTwips - Margin - 2 * TabWidth - 60 - NoteGap;
        place(Label1, noteLeft, NoteTop, noteRight - noteLeft, NoteHeight);
    }

    Shape6 = new ui::HoverFrame(this, QStringLiteral("Shape6"));
    // The pages are wide at a large size; a narrower screen scrolls them.
    ui::zoom::scrollWhenShort(this);
    connect(Image3, &ui::Picture::clicked, this, &QWidget::close);
    ui::escapeClicks(this, Image3);
    ui::tabOrder({tab_Image1[0], tab_Image1[1], Image3});
    tab_Image1[0]->setFocus();

    for (QWidget *watched : {static_cast<QWidget *>(Image3), static_cast<QWidget *>(tab_Image1[0]),
                             static_cast<QWidget *>(tab_Image1[1]), static_cast<QWidget *>(tab_Label1[0]),
                             static_cast<QWidget *>(tab_Label1[1])}) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }

    tabImage1Click(0);
}

Form4 *Form4::open(QWidget *mainWindow, const editions::Edition &edition)
{
    auto *window = new Form4(edition, mainWindow);
    window->show();
    return window;
}

void Form4::tabImage1Click(int index)
{
    const auto i = static_cast<std::size_t>(index);
    Picture1[i]->raise();
    tab_Image1[i]->raise();
    tab_Label1[i]->raise();
    for (ui::Picture *tab : tab_Image1)
        tab->setResource(OtherTabPicture.toString());
    tab_Image1[i]->setResource(CurrentTabPicture.toString());
}

void Form4::tabLabel1MouseMove(int index)
{
    setTextColour(tab_Label1[static_cast<std::size_t>(index)], colours::Blue);
}

void Form4::tabImage1MouseMove(int index)
{
    setTextColour(tab_Label1[static_cast<std::size_t>(index)], palette().color(QPalette::ButtonText));
}

void Form4::pointerOverBackground()
{
    Shape6->hide();
}

void Form4::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    pointerOverBackground();
}

bool Form4::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Enter)
        return QWidget::eventFilter(watched, event);
    const bool move = event->type() == QEvent::MouseMove;
    if (watched == Image3) {
        Shape6->showOn(Image3);
        return move;
    }
    for (int i = 0; i < 2; ++i) {
        if (watched == tab_Label1[static_cast<std::size_t>(i)]) {
            tabLabel1MouseMove(i);
            return move;
        }
        if (watched == tab_Image1[static_cast<std::size_t>(i)]) {
            tabImage1MouseMove(i);
            return move;
        }
    }
    // The pages count as the window's background.
    if (watched == Picture1[0] || watched == Picture1[1]) {
        pointerOverBackground();
        return move;
    }
    return QWidget::eventFilter(watched, event);
}
