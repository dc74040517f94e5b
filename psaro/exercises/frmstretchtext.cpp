// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmstretchtext.h"

#include "exercisetable.h"

#include "psaro/core/reminder.h"
#include "psaro/core/settingskeys.h"

#include "platform/desktop/desktop.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/helpviewer.h"
#include "platform/widgets/pictures.h"
#include "platform/widgets/raise.h"
#include "platform/widgets/screens.h"
#include "platform/widgets/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QTimer>

namespace pausaro::exercises {

using widgets::toTwips;
using widgets::twips;
using widgets::twipsRect;

namespace {

const QString ExerciseHelpRoot = QStringLiteral(":/help/exercise");

// Looked up on each call, so the text follows the translation in force at that moment.
QString defaultTitle()
{
    return QCoreApplication::translate("pausaro::exercises::frmStretchText",
                                       "Do this short set of exercises to protect you from pain and injury:");
}

// Client area of the window; the frame with the exercises fits inside it whatever the window
// manager adds around it.
constexpr int WindowWidth = 9540;
constexpr int WindowHeight = 6855;
constexpr int FrameWidth = 9405;
constexpr int FrameHeight = 6780;
// The resize rule is measured on the outer window: a sizable window's border and caption add this
// much to the client area.
constexpr int OuterExtraWidth = 120;
// At the design size placeFrames() gets 9540 + 120 = 9660 by 6855 + 405 = 7260 twips. The frame
// then lies at left (9660 - 9405) / 2 - 30 = 97 and top (7260 - 6780) / 2 - 240 = 0, and its right
// edge at 9502 is still inside the client area.
constexpr int OuterExtraHeight = 405;

// Left edges in twips, indexed by Exercise::column; the rows below are indexed by Exercise::row.
// The step of 1905 leaves 390 twips between neighbouring borders, which are 1515 wide.
constexpr int PictureColumns[4] = {1200, 3105, 5010, 6915};
constexpr int PictureRows[2] = {810, 3045};
constexpr int NameRows[2] = {2505, 4725};
constexpr int PictureWidth = 1125;
constexpr int PictureHeight = 1620;
constexpr int NameWidth = 1395;
constexpr int NameHeight = 210;

// Without the company picture the time area and the buttons move into its place.
constexpr int CompanyShift = 2300;
constexpr int ExitShift = 1700;
// The picture's place starts at 855 and so ends at 5430, 120 twips before the border of the time
// area. This size is also the limit loadCompanyPicture() scales to.
constexpr int CompanyWidth = 4575;
constexpr int CompanyHeight = 1260;

const QColor QuestionBlue(0x1d, 0x5c, 0x8a);

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(align);
    // The title comes from the administrator file: shown as typed, never as markup.
    l->setTextFormat(Qt::PlainText);
    // No accessible name of its own: a label is read by its text, which follows every change.
    return l;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // The ampersand only marks the shortcut letter, so the name read aloud must not hold it:
    // "E&xit" becomes "Exit".
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    // Enter presses the focused button, as on the platform the window was designed for.
    b->setAutoDefault(true);
    return b;
}

// Object names carry the array index: "Picture1" and 3 give "Picture1[3]".
QString indexed(const char *name, size_t i)
{
    return QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i);
}

// The text as at most `lines` lines of `width` pixels, the last one cut with "..." when the text
// is longer; a word longer than a line is broken.
QString fitToLines(const QString &text, const QFont &font, int width, int lines)
{
    const QFontMetrics metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList shown;
    int start = 0;
    layout.beginLayout();
    // Only the lines before the last are laid out here; the last is made from whatever text
    // remains, so that it can be cut. With lines equal to 1 the loop does not run and the whole
    // text goes to the cutting step.
    for (int i = 0; i < lines - 1; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        shown << text.mid(line.textStart(), line.textLength()).trimmed();
        // Counted from the untrimmed line, so the space at the break belongs to the line above and
        // no character is shown twice.
        start = line.textStart() + line.textLength();
    }
    layout.endLayout();
    const QString rest = text.mid(start).trimmed();
    // A text that ended early leaves nothing over, and the result then has fewer lines than
    // allowed, without an empty one at the end.
    if (!rest.isEmpty())
        shown << metrics.elidedText(rest, Qt::ElideRight, width);
    return shown.join(QLatin1Char('\n'));
}

} // namespace

RectangleShape::RectangleShape(QWidget *parent)
    : QWidget(parent)
{
    // The shape covers the whole area of a picture and its name, so the mouse has to act as if it
    // were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void RectangleShape::setBorderStyle(int style)
{
    if (m_borderStyle == style)
        return;
    m_borderStyle = style;
    update();
}

void RectangleShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Style 3 is the thick border highlight() gives the focused picture: 45 twips, but no less
    // than 3 pixels. Other styles draw a line of one pixel.
    const int width = m_borderStyle == 3 ? qMax(3, twips(45)) : 1;
    QPen pen(palette().color(QPalette::WindowText));
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path: inset it so the whole line stays inside the widget.
    const qreal inset = width / 2.0;
    // With a 3 pixel pen in a widget 100 wide the path runs from 1.5 to 98.5, so the line covers 0
    // to 3 and 97 to 100. Without the inset half of it would be clipped.
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

// The renderer is a child of the box and is deleted with it.
PictureBox::PictureBox(const QString &resource, QWidget *parent)
    : QFrame(parent)
    , m_renderer(new QSvgRenderer(resource, this))
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    // Focus by click as well as by Tab: the highlight and the F1 help both depend on which picture
    // has the focus.
    setFocusPolicy(Qt::StrongFocus);
    widgets::paintBackground(this, Qt::white);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // A picture that failed to load leaves the empty frame on its background.
    if (!m_renderer->isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QSizeF picture = m_renderer->defaultSize();
    const QRectF room = contentsRect();
    // The largest size that fits without distortion, centred below. A 100 by 200 picture in a room
    // of 60 by 90 becomes 45 by 90 and starts 7.5 from the left.
    picture.scale(room.size(), Qt::KeepAspectRatio);
    const QRectF target(room.left() + (room.width() - picture.width()) / 2,
                        room.top() + (room.height() - picture.height()) / 2, picture.width(), picture.height());
    m_renderer->render(&painter, target);
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    emit focusChanged(true);
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    emit focusChanged(false);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QFrame::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

// The countdown receives this window as its view before any control exists. That works because its
// constructor only stores the references; the first call back comes from load(), long after
// createControls().
frmStretchText::frmStretchText(core::Reminder &reminder, ExerciseHost &host, QWidget *mainWindow)
    : QWidget(nullptr, Qt::Window)
    , m_reminder(reminder)
    , m_mainWindow(mainWindow)
    , m_countdown(reminder, host, *this)
{
    setObjectName(QStringLiteral("frmStretchText"));
    setWindowTitle(
        tr("Stretch with Pausaro%1 (Please do not look at your screen while stretching)").arg(QChar(0x00AE)));
    setAccessibleName(windowTitle());
    setWindowIcon(QIcon(QStringLiteral(":/assets/exercises/posture.svg")));
    QFont f = font();
    f.setPointSize(8);
    setFont(f);

    // Must come before the window can be resized or shown, since resizeEvent() moves frames that
    // are created here.
    createControls();

    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    // One minute, because minuteTick() adds one minute per call. The timer is not started here;
    // the countdown does that through startTimer() when it loads.
    Timer3->setInterval(60000);
    connect(Timer3, &QTimer::timeout, this, [this] { m_countdown.minuteTick(); });

    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // Works wherever the focus is inside this window; helpKey() then looks at the focus to choose
    // the page.
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &frmStretchText::helpKey);

    resize(twips(WindowWidth), twips(WindowHeight));
}

frmStretchText::~frmStretchText() = default;

void frmStretchText::createControls()
{
    fmeSimple = new QFrame(this);
    fmeSimple->setObjectName(QStringLiteral("fmeSimple"));
    fmeSimple->setFrameShape(QFrame::Box);
    fmeSimple->setFrameShadow(QFrame::Sunken);
    fmeSimple->setAccessibleName(tr("Exercises"));

    // Shapes first, so the pictures and names lie above them.
    for (size_t i = 0; i < Shape1.size(); ++i) {
        Shape1[i] = new RectangleShape(fmeSimple);
        Shape1[i]->setObjectName(indexed("Shape1", i));
        // Shape1 has one element more than there are exercises: index 8 frames the time remaining
        // and must not be used to look into Exercises.
        Shape1[i]->setAccessibleName(i < Exercises.size()
                                         ? tr("Border of %1").arg(exercises::exerciseName(Exercises[i]))
                                         : tr("Border of the time remaining"));
    }
    Shape2 = new RectangleShape(fmeSimple);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setAccessibleName(tr("Border of the details button"));

    Label15 = makeLabel(fmeSimple, QStringLiteral("Label15"), defaultTitle());
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    Label15->setFont(titleFont);

    for (size_t i = 0; i < Exercises.size(); ++i) {
        const Exercise &e = Exercises[i];
        const QString name = exercises::exerciseName(e);
        Picture1[i] = new PictureBox(QStringLiteral(":/assets/exercises/%1.svg").arg(QLatin1String(e.picture)),
                                     fmeSimple);
        Picture1[i]->setObjectName(indexed("Picture1", i));
        Picture1[i]->setAccessibleName(name);
        Picture1[i]->setAccessibleDescription(tr("Double-click or press F1 for details"));
        Picture1[i]->setToolTip(name);
        // The index is captured by value, so each picture keeps its own after the loop has moved
        // on.
        connect(Picture1[i], &PictureBox::focusChanged, this, [this, i](bool on) { highlight(int(i), on); });
        connect(Picture1[i], &PictureBox::doubleClicked, this, [this, i] { showHelpContext(helpContextOf(int(i))); });

        Label14[i] = makeLabel(fmeSimple, indexed("Label14", i), name, Qt::AlignHCenter | Qt::AlignTop);
        // A label has no double-click signal. The filter catches the event, so that a name opens
        // the same help as its picture.
        Label14[i]->installEventFilter(this);
    }

    lblDouble = makeLabel(fmeSimple, QStringLiteral("lblDouble"),
                          tr("Press 'F1'  or double-click on a picture for more information and details."),
                          Qt::AlignHCenter | Qt::AlignTop);

    imgCompanyAdvert = makeLabel(fmeSimple, QStringLiteral("imgCompanyAdvert"), QString());
    imgCompanyAdvert->setAccessibleName(tr("Company picture"));

    Label13 = makeLabel(fmeSimple, QStringLiteral("Label13"), tr("Time remaining for exercises:"));
    lblTimeLeft = makeLabel(fmeSimple, QStringLiteral("lblTimeLeft"), QString(), Qt::AlignHCenter | Qt::AlignVCenter);
    // The caption labels the time left, which a screen reader reads as it changes.
    Label13->setBuddy(lblTimeLeft);
    // White with black text, set here once: applyColour() leaves this label alone, so the time
    // stays readable on whatever screen colour is chosen.
    widgets::paintBackground(lblTimeLeft, Qt::white);
    {
        QPalette p = lblTimeLeft->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        lblTimeLeft->setPalette(p);
    }

    cmdMoreExercises = makeButton(fmeSimple, QStringLiteral("cmdMoreExercises"), tr("&More exercise details"));
    connect(cmdMoreExercises, &QPushButton::clicked, this, &frmStretchText::showHelpContents);
    cmdExit = makeButton(fmeSimple, QStringLiteral("cmdExit"), tr("E&xit"));
    // Goes through the countdown instead of hiding the window directly, because exit() also tells
    // the host that the exercises were closed.
    connect(cmdExit, &QPushButton::clicked, this, [this] { m_countdown.exit(); });

    // A child of the window, not of fmeSimple: showQuestion() disables fmeSimple, and a child of
    // it would be disabled too, leaving "Yes" and "No" dead.
    fmeStop = new QFrame(this);
    fmeStop->setObjectName(QStringLiteral("fmeStop"));
    fmeStop->setFrameShape(QFrame::Box);
    fmeStop->setFrameShadow(QFrame::Raised);
    fmeStop->setAccessibleName(tr("Exercise time is over"));
    widgets::paintBackground(fmeStop, QuestionBlue);
    // Fixes the size for good; placeFrames() later changes only the position.
    fmeStop->setGeometry(twipsRect(405, 480, 8640, 6195));

    Label3 = makeLabel(fmeStop, QStringLiteral("Label3"),
                       tr("Your exercise time is now over.  You may return to your work.  "
                          "Would you like to stop exercising?"));
    Label3->setWordWrap(true);
    {
        QPalette p = Label3->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        Label3->setPalette(p);
        QFont qf = Label3->font();
        qf.setPointSize(10);
        Label3->setFont(qf);
    }
    Label3->setGeometry(twipsRect(3570, 2070, 3285, 1035));

    Image1 = makeLabel(fmeStop, QStringLiteral("Image1"), QString());
    Image1->setAccessibleName(tr("Question"));
    Image1->setGeometry(twipsRect(2850, 2190, 480, 480));
    {
        QSvgRenderer question(QStringLiteral(":/assets/exercises/question.svg"));
        const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
        // Drawn in device pixels to stay sharp: at a ratio of 2 a label 32 pixels wide gets a
        // pixmap of 64, which the ratio set below shows at 32 again.
        QPixmap pixmap(Image1->size() * ratio);
        // A new pixmap has undefined contents. Filling it first also leaves a clear area when the
        // drawing cannot be loaded.
        pixmap.fill(Qt::transparent);
        if (question.isValid()) {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            question.render(&painter);
        }
        pixmap.setDevicePixelRatio(ratio);
        Image1->setPixmap(pixmap);
    }

    cmdYesNo[0] = makeButton(fmeStop, QStringLiteral("cmdYesNo[0]"), tr("&Yes"));
    cmdYesNo[1] = makeButton(fmeStop, QStringLiteral("cmdYesNo[1]"), tr("&No"));
    cmdYesNo[0]->setGeometry(twipsRect(3570, 3225, 1230, 480));
    cmdYesNo[1]->setGeometry(twipsRect(4845, 3225, 1230, 480));
    connect(cmdYesNo[0], &QPushButton::clicked, this, [this] { m_countdown.answerYes(); });
    connect(cmdYesNo[1], &QPushButton::clicked, this, [this] { m_countdown.answerNo(); });

    fmeStop->raise();
    fmeStop->hide();

    // Tab goes through the pictures as they stand on the screen, then the buttons.
    QWidget *previous = nullptr;
    // Table order is not screen order, so each place is searched for its exercise. The Tab
    // sequence by index is 4, 3, 1, 2 in the top row, then 0, 6, 5, 7 in the bottom row.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            for (size_t i = 0; i < Exercises.size(); ++i) {
                if (Exercises[i].row != row || Exercises[i].column != column)
                    continue;
                if (previous)
                    setTabOrder(previous, Picture1[i]);
                previous = Picture1[i];
            }
        }
    }
    // After the loops this is the last picture of the bottom row, so the table must fill at least
    // one place.
    setTabOrder(previous, cmdMoreExercises);
    setTabOrder(cmdMoreExercises, cmdExit);
    setTabOrder(cmdYesNo[0], cmdYesNo[1]);

    // Gives every control a size at once; setTitle() and loadCompanyPicture() measure their labels
    // and would otherwise work with meaningless ones.
    layOut(true);
}

// Places everything inside fmeSimple for one of two arrangements, with or without the company
// picture. Each call computes from the design values, not from the current positions, so it can be
// repeated and switched back without drifting.
void frmStretchText::layOut(bool company)
{
    struct Place
    {
        QWidget *w;
        int l, t, width, h;
    };
    const Place places[] = {
        {Label15, 100, 180, 9200, 450},
        {lblDouble, 1380, 5145, 6495, 225},
        {imgCompanyAdvert, 855, 5430, CompanyWidth, CompanyHeight},
        {Shape1[8], 5550, 5430, 2805, 690},
        {Shape2, 5730, 6180, 2505, 465},
        {Label13, 5685, 5505, 2535, 225},
        {lblTimeLeft, 6045, 5805, 1815, 255},
        {cmdMoreExercises, 5790, 6225, 2385, 375},
        {cmdExit, 8535, 5685, 705, 705},
    };
    for (const Place &p : places) {
        int left = p.l;
        int width = p.width;
        if (!company) {
            if (p.w == cmdExit) {
                // Exit moves less than the time area and grows from 705 to 1500. It then spans
                // 6835 to 8335, clear of the time border, which has moved from 5550 to 3250 and
                // ends at 6055.
                left -= ExitShift;
                width = 1500;
            } else if (p.w != Label15 && p.w != lblDouble && p.w != imgCompanyAdvert) {
                // The title and the help line span the window and stay, and so does the picture's
                // own place, which is hidden.
                left -= CompanyShift;
            }
        }
        p.w->setGeometry(twipsRect(left, p.t, width, p.h));
    }
    imgCompanyAdvert->setVisible(company);

    for (size_t i = 0; i < Exercises.size(); ++i) {
        const Exercise &e = Exercises[i];
        // The place comes from the table's row and column, not from the index: exercise 0 has row
        // 1 and column 0, so it stands at 1200, 3045.
        const int x = PictureColumns[e.column];
        const int y = PictureRows[e.row];
        const int nameTop = NameRows[e.row];
        Picture1[i]->setGeometry(twipsRect(x, y, PictureWidth, PictureHeight));
        // The name is 270 twips wider than the picture, so it starts 135 further left to be
        // centred under it.
        Label14[i]->setGeometry(twipsRect(x - (NameWidth - PictureWidth) / 2, nameTop, NameWidth, NameHeight));
        // Around the picture and its name, 60 twips clear of the name on each side.
        const int top = y - 90;
        // In the top row the border runs from 720 to 2505 + 210 + 75 = 2790. The bottom row's
        // starts at 2955, so the two do not touch.
        Shape1[i]->setGeometry(twipsRect(x - 195, top, NameWidth + 120, nameTop + NameHeight + 75 - top));
    }
}

// Centres the exercises in the window and lets the question follow at a fixed offset. Sizes are
// computed in twips and turned into pixels only when set. Called on loading and after each resize,
// for instance when the window is maximised.
void frmStretchText::placeFrames()
{
    const int width = toTwips(this->width()) + OuterExtraWidth;
    const int height = toTwips(this->height()) + OuterExtraHeight;
    const int left = (width - FrameWidth) / 2 - 30;
    const int top = (height - FrameHeight) / 2 - 240;
    fmeSimple->setGeometry(twipsRect(left, top, FrameWidth, FrameHeight));
    fmeStop->move(fmeSimple->pos() + QPoint(twips(380), twips(495)));
}

// Returns false when there is nothing to show, and the caller then switches to the other
// arrangement. The label must already have its full size, since that is the limit for the picture.
bool frmStretchText::loadCompanyPicture(const QString &path)
{
    QImage image = widgets::readBoundedPicture(path);
    if (image.isNull())
        return false;
    const QSize room = imgCompanyAdvert->size();
    // Only shrinks; a smaller picture keeps its size. In a room of 305 by 84 a picture of 610 by
    // 100 becomes 305 by 50.
    if (image.width() > room.width() || image.height() > room.height())
        image = image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPixmap pixmap = QPixmap::fromImage(image);
    if (pixmap.isNull())
        return false;
    imgCompanyAdvert->setPixmap(pixmap);
    return true;
}

void frmStretchText::setTitle(const QString &text)
{
    const int room = Label15->width() - 2 * Label15->margin();
    // As many whole lines as the label's height holds: 30 pixels with a line spacing of 19 give 1.
    // The inner qMax prevents a division by zero, the outer one keeps at least one line for a very
    // low label.
    const int lines = qMax(1, Label15->height() / qMax(1, QFontMetrics(Label15->font()).lineSpacing()));
    const QString shown = fitToLines(text, Label15->font(), room, lines);
    Label15->setText(shown);
}

void frmStretchText::applyColour()
{
    const QColor colour = widgets::colourFromRef(m_reminder.state.CurrentColour);
    // The time left, the pictures and the question frame are not in the list and keep the
    // backgrounds they were created with.
    for (QWidget *w : std::initializer_list<QWidget *>{this, fmeSimple, Label15, lblDouble})
        widgets::paintBackground(w, colour);
}

// Brings the window back to its starting state and fills it, without showing it. The order
// matters: the layout comes before the picture and the title, which are fitted to their labels,
// and the maximised state comes last, so the resize above does not work against it.
void frmStretchText::loadWindow()
{
    // A window used before starts again from its design.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    resize(twips(WindowWidth), twips(WindowHeight));
    widgets::centreOn(this, widgets::workScreen(), widgets::Area::Available);

    // A question that went unanswered closes the window with fmeSimple still disabled; without
    // this the exercises would come back dead under the old question.
    hideQuestion();
    for (size_t i = 0; i < Exercises.size(); ++i)
        Shape1[i]->setBorderStyle(1);
    imgCompanyAdvert->clear();
    const QString companyFile = desktop::administratorFile(m_reminder.programDir(), core::keys::CompanyFile);
    // A picture that cannot be read counts as missing.
    m_companyShown = !companyFile.isEmpty();
    // Undoes a shifted layout from an earlier opening and makes the picture's label visible before
    // it is filled. Only when no picture can be shown does the second call shift the controls.
    layOut(true);
    if (m_companyShown)
        m_companyShown = loadCompanyPicture(companyFile);
    if (!m_companyShown)
        layOut(false);

    const QString title = m_reminder.administratorValue(core::keys::ExerciseTitle);
    // An empty administrator value counts as not set.
    setTitle(title.isEmpty() ? defaultTitle() : title);

    // This marks the countdown as open, so the call to its open() that follows in open() does not
    // load it a second time.
    m_countdown.load();
    applyColour();
    placeFrames();
    if (m_reminder.settings.chkMaximise.checked)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void frmStretchText::open(const QString &timeLabel, bool onTop)
{
    // Read before loadWindow(), which opens the countdown and would make this false.
    const bool loading = !m_countdown.isOpen();
    if (loading)
        loadWindow();
    // On a window already open this only resets the count: after 3 of 5 minutes the next tick
    // shows 4 minutes left, not 1. Timer3 keeps running, so that tick can come in less than a
    // minute.
    m_countdown.open(timeLabel);
    if (loading) {
        if (windowState() & Qt::WindowMaximized)
            showMaximized();
        else
            show();
        // Only a window just shown gets its focus set; one already open keeps the user's place.
        cmdExit->setFocus(Qt::OtherFocusReason);
    }
    if (onTop) {
        widgets::raiseWindow(this, m_mainWindow, true);
    } else {
        widgets::raiseWindow(this, nullptr, false);
    }
}

void frmStretchText::highlight(int index, bool focused)
{
    if (index < 0 || index >= int(Exercises.size()))
        return;
    Shape1[size_t(index)]->setBorderStyle(focused ? 3 : 1);
    // The help line turns red while a picture has the focus. Moving between pictures sends the
    // loss first and the gain second, so it ends up red.
    widgets::paintBackground(lblDouble, focused ? QColor(Qt::red) : fmeSimple->palette().color(QPalette::Window));
}

void frmStretchText::setDefaultButton(QPushButton *button)
{
    for (QPushButton *b : {cmdExit, cmdYesNo[0], cmdYesNo[1]})
        b->setDefault(b == button);
    // Remembered because a plain window, unlike a dialog, does not press its default button on
    // Enter; keyPressEvent() does it with this pointer.
    m_default = button;
}

void frmStretchText::showHelpContext(int context)
{
    // Two steps lead to the page: exercise 1 has context 6, which opens "hands". Wrist stretches
    // share that context and so that page.
    widgets::HelpViewer::instance().showTopic(ExerciseHelpRoot, helpTopicOf(context), this);
}

void frmStretchText::showHelpContents()
{
    widgets::HelpViewer::instance().showTopic(ExerciseHelpRoot, helpContentsTopic(), this);
}

void frmStretchText::helpKey()
{
    for (size_t i = 0; i < Picture1.size(); ++i) {
        if (Picture1[i]->hasFocus()) {
            showHelpContext(helpContextOf(int(i)));
            return;
        }
    }
    // With the focus on a button or nowhere, F1 opens the contents page.
    showHelpContents();
}

void frmStretchText::setTimeLeft(const QString &text)
{
    lblTimeLeft->setText(text);
}

// Called by the countdown when the time is up. The focus is set last: the button must be visible
// to take it, and disabling fmeSimple takes the focus from the control that had it.
void frmStretchText::showQuestion()
{
    fmeStop->show();
    fmeStop->raise();
    setDefaultButton(cmdYesNo[0]);
    fmeSimple->setEnabled(false);
    cmdYesNo[0]->setFocus(Qt::OtherFocusReason);
}

void frmStretchText::hideQuestion()
{
    fmeStop->hide();
    fmeSimple->setEnabled(true);
    // Enter must not reach the hidden "Yes" any more.
    setDefaultButton(cmdExit);
}

void frmStretchText::startTimer()
{
    // Starting a running timer begins a new full interval, so after "No" the first minute is a
    // whole one.
    Timer3->start();
}
void frmStretchText::stopTimer()
{
    Timer3->stop();
}

// Hides the window instead of closing it, so closeEvent() does not run and exit() is not entered
// again. The object stays and loadWindow() prepares it for the next opening.
void frmStretchText::closeWindow()
{
    finishClose();
    hide();
}

void frmStretchText::letEventsRun()
{
    // exit() calls this between hiding the window and telling the host, so the window can vanish
    // from the screen before the main countdown reacts. Other handlers may run during this call.
    QCoreApplication::processEvents();
}

void frmStretchText::finishClose()
{
    // The countdown marks itself closed before it calls closeWindow(), so on that path there is
    // nothing left to tell it.
    if (m_countdown.isOpen())
        m_countdown.windowClosed();
    Timer3->stop();
}

void frmStretchText::closeEvent(QCloseEvent *event)
{
    // The close box leaves the exercises as "Exit" does: a break's countdown starts again, so the
    // heading does not stay on the break (which would stop every later increasingly-long break).
    if (m_countdown.isOpen())
        m_countdown.exit();
    else
        finishClose();
    // If the exercises were open, exit() has already stopped the timer, hidden the window and told
    // the host by the time this line is reached.
    event->accept();
}

void frmStretchText::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A minimised window keeps the last positions of its frames.
    if (!isMinimized())
        placeFrames();
}

void frmStretchText::keyPressEvent(QKeyEvent *event)
{
    // A focused button takes Enter itself, so this serves a focused picture, where Enter presses
    // "Exit". The checks keep a hidden or disabled default button from being pressed.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_default && m_default->isVisible()
        && m_default->isEnabled()) {
        m_default->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmStretchText::eventFilter(QObject *watched, QEvent *event)
{
    // Only the names under the pictures have this filter. Returning true ends the handling of the
    // double-click there; other events go on as usual.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (size_t i = 0; i < Label14.size(); ++i) {
            if (watched == Label14[i]) {
                showHelpContext(helpContextOf(int(i)));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pausaro::exercises
