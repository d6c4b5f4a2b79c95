#include "ui/dialogs/form2.h"

#include "core/editions/editions.h"
#include "core/numbers/texts.h"
#include "ui/controls/colours.h"
#include "ui/controls/controls.h"
#include "ui/controls/twips.h"
#include "ui/controls/zoom.h"
#include "ui/dialogs/hoverframe.h"
#include "ui/dialogs/links.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <vector>

using ui::place;
namespace colours = ui::colours;

namespace {

// The window in twips: three framed areas, one above the other. The note
// on the edition the program opens on, and any others, takes
// EditionsHeight above the note on the base edition of the scales;
// everything under them moves down by as much.
constexpr double Width = 7200;
constexpr double EditionsTop = 1740, EditionsHeight = 3300;
constexpr double Below = EditionsHeight;
constexpr double Height = 7020 + Below;
constexpr ui::Column Frames{120, 6960};
constexpr double TextAreaTop = 120, TextAreaHeight = 4935 + Below;
constexpr double LinksRowTop = 5175 + Below, LinksRowHeight = 690;
constexpr double BottomRowTop = 5985 + Below, BottomRowHeight = 915;

// The text area: the logo and its caption at the top right, the version and
// the remarks beside them; under a line the notes on the editions across
// the area, the one the program opens on first; under another the thanks
// and the credit.
constexpr ui::Column Logo{5985, 960}, LogoCaption{5805, 1320};
constexpr double LogoTop = 255, LogoSize = 960, LogoCaptionTop = 1245, LogoCaptionHeight = 300;
constexpr ui::Column BesideLogo{300, 5520}, Across{300, 6600};
constexpr double VersionTop = 300, VersionHeight = 360, RemarksTop = 690, RemarksHeight = 840;
constexpr double LineHeight = 60, FirstLineTop = 1620, SecondLineTop = 3120 + Below;
constexpr double BaseEditionTop = EditionsTop + EditionsHeight + 15, BaseEditionHeight = 1320;
// The note on the base edition follows the text above it by this much, up
// to BaseEditionTop.
constexpr double ParagraphGap = 180;
constexpr double ThanksTop = 3270 + Below, ThanksHeight = 960, CreditTop = 4380 + Below;
constexpr double ZoomKeysTop = CreditTop + 345, ZoomKeysHeight = 300;

// The row of link pictures, right to left from the first; the bottom row:
// the download link over the date of the data, both ending at LinksRight,
// and the back picture at the left.
constexpr double PictureSize = 450, FirstPictureLeft = 4950, PicturePitch = 1050, PicturesTop = 5295 + Below;
constexpr double LinksRight = 6855, DownloadTop = 6075 + Below, DateTop = 6480 + Below, LinkHeight = 330;
constexpr ui::Column Back{345, PictureSize};
constexpr double BackTop = 6210 + Below;

static_assert(Frames.right() < Width && LogoCaption.right() < Width && BesideLogo.right() < Logo.left);
static_assert(VersionTop + VersionHeight < RemarksTop && RemarksTop + RemarksHeight < FirstLineTop);
static_assert(LogoTop + LogoSize < LogoCaptionTop && LogoCaptionTop + LogoCaptionHeight < FirstLineTop);
static_assert(FirstLineTop + LineHeight < EditionsTop && EditionsTop + EditionsHeight < BaseEditionTop);
static_assert(BaseEditionTop + BaseEditionHeight < SecondLineTop && SecondLineTop + LineHeight < ThanksTop);
static_assert(ThanksTop + ThanksHeight < CreditTop && CreditTop + LinkHeight < ZoomKeysTop
              && ZoomKeysTop + ZoomKeysHeight < TextAreaTop + TextAreaHeight);
static_assert(TextAreaTop + TextAreaHeight < LinksRowTop && LinksRowTop < PicturesTop
              && PicturesTop + PictureSize < LinksRowTop + LinksRowHeight);
static_assert(FirstPictureLeft - 3 * PicturePitch > Frames.left && FirstPictureLeft + PictureSize < Frames.right());
static_assert(LinksRowTop + LinksRowHeight < BottomRowTop && BottomRowTop < DownloadTop
              && DateTop + LinkHeight < BottomRowTop + BottomRowHeight && BottomRowTop + BottomRowHeight < Height);
static_assert(BackTop + PictureSize < BottomRowTop + BottomRowHeight && LinksRight < Frames.right());

// The program's own texts of the window.
const QString VersionLine = QStringLiteral("هذا هو الإصدار ") + version::Number + QStringLiteral(" لبرنامج Tarvelo");
const QString RemarksLine = QStringLiteral("نأمل موافاتنا بالملاحظات والاقتراحات لتداركها في الإصدارات المقبلة بإذن الله");
const QString TeamCredit = QStringLiteral("فريق تطوير برنامج Tarvelo");
const QString ProgramCredit = QStringLiteral("إعداد وبرمجة: فريق تطوير برنامج Tarvelo");
const QString ProgramName = texts::programName();
// Each key is kept apart, left to right, so that its + = - stay where they
// are typed inside the right-to-left line.
QString keyName(const char *key)
{
    return QChar(0x2066) + QString::fromLatin1(key) + QChar(0x2069);
}
const QString ZoomKeys = QStringLiteral("تكبير العرض وتصغيره: ") + keyName("Ctrl+=") + QStringLiteral(" و ")
                         + keyName("Ctrl+-") + QStringLiteral(" ، والحجم الأصلي: ") + keyName("Ctrl+0");

// What the window says of the editions after the base one, today's that
// the program opens on first: each, and under it its tables with their
// order and the date they were paid from, the tables of one order and date
// on one line.
QString otherEditions()
{
    QStringList about;
    for (const editions::Edition *edition : editions::all()) {
        if (edition == &editions::base())
            continue;
        about << edition->about.toString();
        std::vector<std::pair<QString, QStringList>> byOrder; // order and date, the tables' titles
        for (const editions::PayTable *table : edition->tables) {
            const QString order = table->decree.toString() + QStringLiteral("، المعمول به من ") + table->inForce.toString();
            auto line = std::find_if(byOrder.begin(), byOrder.end(), [&](const auto &l) { return l.first == order; });
            if (line == byOrder.end())
                line = byOrder.insert(byOrder.end(), {order, {}});
            line->second << table->title.toString();
        }
        for (const auto &[order, titles] : byOrder)
            about << QStringLiteral("• ") + titles.join(QStringLiteral("، ")) + QStringLiteral(": ") + order;
    }
    return about.join(u'\n');
}
const QString Thanks = QStringLiteral("الشكر والتقدير\r\nلكل من ساهم في هذا العمل برأي أو اقتراح أو تعديل\r\nليظهر البرنامج بهذه الدقة ويتحقق هذا التميز والنجاح");
const QString LastUpdate = QStringLiteral("آخر تحديث لهذه النسخة في :  1431/01/24هـ ");
const QString LatestVersionLink = QStringLiteral("اضغط هنا للحصول على آخر إصدار من البرنامج");
const QString LatestVersionTip = QStringLiteral("آخر إصدار من البرنامج ");
const QString RemarksTip = QStringLiteral("أرسل ملاحظاتك");
const QString ForumTip = QStringLiteral("منتدى برنامج Tarvelo");
const QString HomeSiteTip = QStringLiteral("موقع فريق تطوير برنامج Tarvelo");
const QString BackTip = QStringLiteral("رجـــوع");

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A thin frame drawn around one of the window's areas, across the window;
// it takes no pointer events.
QFrame *groupFrame(QWidget *parent, const char *name, double top, double height)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid %2; }").arg(frame->objectName(),
                                                                                   colours::LineBlue.name()));
    place(frame, Frames, top, height);
    return frame;
}

// A dashed separator line.
class DashedLine : public QWidget
{
public:
    DashedLine(QWidget *parent, const char *name) : QWidget(parent)
    {
        setObjectName(QString::fromLatin1(name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(colours::LineBlue, 1, Qt::DashLine));
        const int y = height() / 2;
        painter.drawLine(0, y, width(), y);
    }
};

} // namespace

// A window of its own, standing for the main window while it is open, with
// a title and a close button, nothing to minimise or maximise; Windows shows
// the close button of a window only with its system menu.
Form2::Form2(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("حول برنامج Tarvelo"));
    ui::centreOnFirstShow(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colours::PaleBlue);
    setPalette(palette);
    setAutoFillBackground(true);
    ui::fixSize(this, Width, Height);
    createControls();
    connectHandlers();
    ui::zoom::onChange(this, [this] { placeSizedToText(); });
    // A screen too short for the window at a large size scrolls its areas.
    ui::zoom::scrollWhenShort(this);
}

// The window is laid out in twips: the text area with the logo at the top
// right, the row of link pictures, and the bottom row with the download
// link, the date of the data and the back picture.
void Form2::createControls()
{
    // Frames first, so that every control stands in front of them.
    groupFrame(this, "Shape1", TextAreaTop, TextAreaHeight);
    groupFrame(this, "Shape2", LinksRowTop, LinksRowHeight);
    groupFrame(this, "Shape3", BottomRowTop, BottomRowHeight);

    Image1 = new ui::Picture(this, QStringLiteral("Image1"), QStringLiteral(":/icons/logo.svg"), ForumTip);
    place(Image1, Logo, LogoTop, LogoSize);
    Label7 = new ui::Label(this, QStringLiteral("Label7"), ProgramName);
    Label7->setAlignment(Qt::AlignCenter);
    place(Label7, LogoCaption, LogoCaptionTop, LogoCaptionHeight);

    QFont bold = font();
    bold.setBold(true);
    Label9 = new ui::Label(this, QStringLiteral("Label9"));
    Label9->setFont(bold);
    place(Label9, BesideLogo, VersionTop, VersionHeight);

    Label2 = new ui::Label(this, QStringLiteral("Label2"),
                           ui::shownText(RemarksLine + QStringLiteral("\r\n") + ProgramCredit));
    Label2->setWordWrap(true);
    place(Label2, BesideLogo, RemarksTop, RemarksHeight);

    place(new DashedLine(this, "Line1"), Across, FirstLineTop, LineHeight);

    Label12 = new ui::Label(this, QStringLiteral("Label12"), otherEditions());
    Label12->setWordWrap(true);
    Label12->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(Label12, Across, EditionsTop, EditionsHeight);

    Label4 = new ui::Label(this, QStringLiteral("Label4"), editions::base().about.toString());
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(Label4, Across, BaseEditionTop, BaseEditionHeight);

    place(new DashedLine(this, "Line2"), Across, SecondLineTop, LineHeight);

    Label38 = new ui::Label(this, QStringLiteral("Label38"), ui::shownText(Thanks));
    Label38->setAlignment(Qt::AlignCenter);
    setTextColour(Label38, colours::DarkBlue);
    place(Label38, Across, ThanksTop, ThanksHeight);

    LabelZoomKeys = new ui::Label(this, QStringLiteral("LabelZoomKeys"), ZoomKeys);
    LabelZoomKeys->setAlignment(Qt::AlignCenter);
    place(LabelZoomKeys, Across, ZoomKeysTop, ZoomKeysHeight);

    Label11 = new ui::Label(this, QStringLiteral("Label11"), TeamCredit);
    Label11->setToolTip(TeamCredit);
    Label11->setAlignment(Qt::AlignCenter);
    setTextColour(Label11, colours::DarkGreen);

    // The link pictures, right to left: remarks, latest version, forum, web
    // site.
    struct Link {
        ui::Picture **member;
        const char *name;
        const char *resource;
        const QString &tooltip;
    };
    const Link pictures[] = {
        {&Image5, "Image5", ":/icons/mail.svg", RemarksTip},
        {&Image7, "Image7", ":/icons/latest.svg", LatestVersionTip},
        {&Image2, "Image2", ":/icons/forum.svg", ForumTip},
        {&Image4, "Image4", ":/icons/website.svg", HomeSiteTip},
    };
    double left = FirstPictureLeft;
    for (const Link &link : pictures) {
        *link.member = new ui::Picture(this, QString::fromLatin1(link.name), QString::fromLatin1(link.resource),
                                       link.tooltip);
        place(*link.member, left, PicturesTop, PictureSize, PictureSize);
        left -= PicturePitch;
    }

    Label8 = new ui::Label(this, QStringLiteral("Label8"), LatestVersionLink);
    Label8->setToolTip(LatestVersionTip);
    Label8->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    setTextColour(Label8, colours::Black);

    Label5 = new ui::Label(this, QStringLiteral("Label5"), LastUpdate);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setAutoFillBackground(true);
    QPalette band = Label5->palette();
    band.setColor(QPalette::Window, colours::BandBlue);
    band.setColor(QPalette::WindowText, colours::White);
    Label5->setPalette(band);
    placeSizedToText();

    Image3 = new ui::Picture(this, QStringLiteral("Image3"), QStringLiteral(":/icons/back.svg"), BackTip);
    place(Image3, Back, BackTop, PictureSize);

    for (ui::Label *blue : {Label9, Label2, Label7, Label4, Label12, LabelZoomKeys})
        setTextColour(blue, colours::Blue);
    for (ui::Label *link : {Label8, Label11}) {
        link->setCursor(Qt::PointingHandCursor);
        link->makeLink();
    }

    // Tab reads the window right to left and top to bottom: the logo, the
    // credit, the row of link pictures, the download link and the back
    // picture.
    ui::tabOrder({Image1, Label11, Image5, Image7, Image2, Image4, Label8, Image3});

    Shape6 = new ui::HoverFrame(this, QStringLiteral("Shape6"));

    // Set when the window loads.
    Label9->setCaption(VersionLine);
}

// The notes on the editions are as high as their texts, the base
// edition's a paragraph under the others'; the credit link is as wide as
// its text, centred under the thanks; the download link and the date of the
// data end at the frame's right edge, as wide as their texts. Their sizes
// follow the font, so they are worked out again at each size of the zoom.
void Form2::placeSizedToText()
{
    const double twipsPerPixel = ui::TwipsPerPixel / ui::zoom::factor();
    ui::setHeight(Label12, EditionsHeight);
    const double editions = std::min(EditionsHeight, (Label12->heightForWidth(Label12->width()) + 1) * twipsPerPixel);
    ui::setHeight(Label12, editions);
    ui::moveTo(Label4, Across.left, std::min(BaseEditionTop, EditionsTop + editions + ParagraphGap));

    const int creditWidth = Label11->sizeHint().width() + 8;
    Label11->setGeometry((Label11->parentWidget()->width() - creditWidth) / 2, ui::px(CreditTop), creditWidth,
                         ui::px(LinkHeight));
    const int linkWidth = Label8->sizeHint().width();
    Label8->setGeometry(ui::px(LinksRight) - linkWidth, ui::px(DownloadTop), linkWidth, ui::px(LinkHeight));
    const int dateWidth = Label5->sizeHint().width() + 24;
    Label5->setGeometry(ui::px(LinksRight) - dateWidth, ui::px(DateTop), dateWidth, ui::px(LinkHeight));
}

void Form2::connectHandlers()
{
    const std::pair<ui::Picture *, QStringView> pictureLinks[] = {
        {Image1, links::ForumLink},         {Image2, links::ForumLink},         {Image4, links::HomeSiteLink},
        {Image5, links::FeedbackMailLink}, {Image7, links::DownloadPageLink},
    };
    for (const auto &[picture, link] : pictureLinks)
        connect(picture, &ui::Picture::clicked, this, [this, link] { links::openLink(this, link); });
    const std::pair<ui::Label *, QStringView> labelLinks[] = {
        {Label8, links::DownloadPageLink},
        {Label11, links::FeedbackMailLink},
    };
    for (const auto &[label, link] : labelLinks)
        connect(label, &ui::Label::clicked, this, [this, link] { links::openLink(this, link); });
    connect(Image3, &ui::Picture::clicked, this, &QWidget::close);
    ui::escapeClicks(this, Image3); // Escape goes back as the back picture does

    for (QWidget *watched : {static_cast<QWidget *>(Image2), static_cast<QWidget *>(Image3),
                             static_cast<QWidget *>(Image4), static_cast<QWidget *>(Image5),
                             static_cast<QWidget *>(Image7), static_cast<QWidget *>(Label8),
                             static_cast<QWidget *>(Label11), static_cast<QWidget *>(Label2)}) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
}

void Form2::pointerOverLink(ui::Label *link)
{
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    setTextColour(link, colours::DarkBlue);
}

void Form2::resetLinks()
{
    for (ui::Label *link : {Label8, Label11}) {
        if (link->palette().color(QPalette::WindowText) == colours::Black)
            continue;
        QFont font = link->font();
        font.setUnderline(false);
        link->setFont(font);
        setTextColour(link, colours::Black);
    }
}

void Form2::pointerOverBackground()
{
    resetLinks();
    Shape6->hide();
}

void Form2::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    pointerOverBackground();
}

bool Form2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Enter)
        return QWidget::eventFilter(watched, event);
    const bool move = event->type() == QEvent::MouseMove;
    if (watched == Label2)
        resetLinks();
    else if (watched == Label8 || watched == Label11)
        pointerOverLink(static_cast<ui::Label *>(watched));
    else if (auto *picture = qobject_cast<ui::Picture *>(watched))
        Shape6->showOn(picture);
    else
        return QWidget::eventFilter(watched, event);
    return move;
}

void Form2::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // The main window shows itself before this one is gone, so the program
    // never finds itself without a window.
    emit closed();
}
