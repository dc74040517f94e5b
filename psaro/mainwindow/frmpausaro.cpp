// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmpausaro.h"

#include "statusnotifier.h"
#include "traywatch.h"

#include "psaro/core/settingskeys.h"

#include "psaro/log/breaklog.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/messages.h"
#include "platform/link/names.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/foreground.h"
#include "platform/widgets/pictures.h"
#include "platform/widgets/raise.h"
#include "platform/widgets/screens.h"
#include "platform/widgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTimer>

namespace pausaro::mainwindow {

namespace keys = core::keys;
using core::RuntimeState;
using core::Shape;
using widgets::twips;
using widgets::twipsRect;

namespace {

// Outer size of the window in the normal shape, and width of the strip.
constexpr int NormalWidth = 3600;
constexpr int NormalHeight = 4770;
constexpr int StripWidth = 1680;
// The logo's box: a larger LOGO.ICO is scaled down into it.
constexpr int LogoSide = 480;

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, Qt::Alignment align = Qt::AlignHCenter)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(align | Qt::AlignTop);
    // Names and numbers from the administrator file are shown as typed, never as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

void setPointSize(QWidget *w, int pt)
{
    QFont f = w->font();
    f.setPointSize(pt);
    w->setFont(f);
}

// One element of a shape's layout: left, top, width, height in twips, and the font size.
struct Place
{
    QWidget *w;
    int l, t, width, h, pt;
};

template<size_t N>
void placeAll(const Place (&places)[N])
{
    for (const Place &p : places) {
        p.w->setGeometry(twipsRect(p.l, p.t, p.width, p.h));
        setPointSize(p.w, p.pt);
    }
}

// The picture, scaled down to fit room (when room is valid) keeping its aspect.
bool readPicture(const QString &path, QPixmap *out, QSize room = QSize())
{
    QImage image = widgets::readBoundedPicture(path);
    if (image.isNull())
        return false;
    if (room.isValid() && (image.width() > room.width() || image.height() > room.height()))
        image = image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    *out = QPixmap::fromImage(image);
    return !out->isNull();
}

// Keys that only change what the next key types.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

const QString DefaultExitCode = QStringLiteral("%%%%");

} // namespace

frmPausaro::frmPausaro(Reminder &reminder, BreakCycle &cycle, desktop::Messages &messages, QWidget *parent)
    : QMainWindow(parent)
    , m_reminder(reminder)
    , m_messages(messages)
    , m_cycle(cycle)
{
    m_cycle.setView(*this);
    setObjectName(QStringLiteral("frmPausaro"));
    setWindowTitle(tr("Pausaro"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/psaro.svg")));
    createControls();
    createMenus();
    createTrayMenu();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(60000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(60000);
    connect(Timer1, &QTimer::timeout, this, [this] { m_cycle.minuteTick(); });
    connect(Timer2, &QTimer::timeout, this, [this] { m_cycle.attentionTick(); });
    connect(Timer3, &QTimer::timeout, this, [this] { m_cycle.countdownTick(); });
    // The minute tick runs from the moment the window is loaded.
    Timer1->start();

    connect(Text1, &QLineEdit::textChanged, this, [this](const QString &text) { m_cycle.linkTextChanged(text); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { m_cycle.restartTimer(); });
    cmdReset->installEventFilter(this);

    auto *restartKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F7), this);
    restartKey->setContext(Qt::WindowShortcut);
    connect(restartKey, &QShortcut::activated, this, [this] { m_cycle.restartTimer(); });
    auto *helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setContext(Qt::WindowShortcut);
    connect(helpKey, &QShortcut::activated, this, &frmPausaro::showHelp);
}

frmPausaro::~frmPausaro() = default;

void frmPausaro::createControls()
{
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("panel"));
    m_panel->setAutoFillBackground(true);
    setCentralWidget(m_panel);

    // Receives the screen saver's "On"/"Off"; never shown.
    Text1 = new QLineEdit(link::names::SaverOff, m_panel);
    Text1->setObjectName(link::names::LinkItem);
    Text1->setProperty("tag", QStringLiteral("Used for linking with screeNsaver"));
    Text1->hide();

    fmeMain = new QFrame(m_panel);
    fmeMain->setObjectName(QStringLiteral("fmeMain"));
    fmeMain->setFrameShape(QFrame::Box);
    fmeMain->setFrameShadow(QFrame::Sunken);
    fmeMain->setAutoFillBackground(true);

    cmdReset = new QPushButton(tr("&Restart Timer"), fmeMain);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    cmdReset->setAccessibleName(tr("Restart Timer"));

    cmdPolicy = new QPushButton(tr("&Link to Safety document"), fmeMain);
    cmdPolicy->setObjectName(QStringLiteral("cmdPolicy"));
    cmdPolicy->setVisible(false);
    cmdPolicy->setEnabled(false);

    Image2 = makeLabel(fmeMain, "Image2", QString());
    Image2->setPixmap(QIcon(QStringLiteral(":/assets/psaro.svg")).pixmap(32, 32));
    Image2->setAccessibleName(tr("Pausaro"));

    lblWarning = makeLabel(fmeMain, "lblWarning", tr("Taking breaks protects from injury"));
    lblTrademark[0] = makeLabel(fmeMain, "lblTrademark[0]", QStringLiteral("\u2122"), Qt::AlignLeft);
    lblSetTime = makeLabel(fmeMain, "lblSetTime", tr("Timer set to 600 minutes."));
    lblHelp = makeLabel(fmeMain, "lblHelp", tr("Press 'F1' for Help"));
    imgLogo[0] = makeLabel(fmeMain, "imgLogo[0]", QString(), Qt::AlignLeft);
    imgLogo[0]->setPixmap(QIcon(QStringLiteral(":/assets/logo.svg")).pixmap(32, 32));

    Label2 = makeLabel(m_panel, "Label2", tr("Welcome"));
    lblTrademark[1] = makeLabel(m_panel, "lblTrademark[1]", QStringLiteral("\u00AE"), Qt::AlignLeft);
    lblCopyright = makeLabel(m_panel, "lblCopyright", m_reminder.window.lblCopyright);
    lblPausaro = makeLabel(m_panel, "lblPausaro", tr("Pausaro"));
    imgAdvert = makeLabel(m_panel, "imgAdvert", QString(), Qt::AlignHCenter);
    imgAdvert->hide();
    // The product name's box reaches under the registered sign: the signs are painted on top.
    lblTrademark[0]->raise();
    lblTrademark[1]->raise();

    connect(cmdPolicy, &QPushButton::clicked, this, [this] {
        const QString tag = cmdPolicy->property("tag").toString();
        if (tag.isEmpty()) {
            m_messages.show(tr("When set up on a network, this button will provide a link to your company "
                               "safety document. Alternatively this button can be hidden. Please use the "
                               "Administrator program to set this up."),
                            tr("No current link set up"), desktop::MessageIcon::Information);
        } else if (!desktop::startCommandLine(tag)) {
            m_messages.show(tr("The program link to see additional information is invalid, Please contact "
                               "your network administrator to correct it."),
                            tr("Bad program link"), desktop::MessageIcon::Information);
        }
    });
}

void frmPausaro::createMenus()
{
    auto action = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key = {}) {
        auto *a = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        return a;
    };
    auto separator = [](QMenu *menu, const char *name) {
        auto *a = menu->addSeparator();
        a->setObjectName(QLatin1String(name));
        return a;
    };

    // The panel is narrow: a compact bar keeps all five menus on it.
    menuBar()->setStyleSheet(QStringLiteral("QMenuBar { font-size: 8pt; } QMenuBar::item { padding: 2px 3px; }"));

    mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuMinimise = action(mnuFile, "mnuMinimise", tr("Hide &Me"));
    mnuRestart = action(mnuFile, "mnuRestart", tr("&Restart Timer"));
    Spacer3 = separator(mnuFile, "Spacer3");
    mnuTrainingFile = action(mnuFile, "mnuTrainingFile", tr("Ergovana"), QKeySequence(Qt::CTRL | Qt::Key_C));
    AlignSpacer = separator(mnuFile, "AlignSpacer");
    mnuStrip = action(mnuFile, "mnuStrip", core::shapeMenuCaption(Shape::Normal), QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuStretchStrip = action(mnuFile, "mnuStretchStrip", tr("Stretch"), QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuNaturalBreaksStrip = action(mnuFile, "mnuNaturalBreaksStrip", tr("Count time &away as a break"));
    mnuspace3 = separator(mnuFile, "mnuspace3");
    mnuExit = action(mnuFile, "mnuExit", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));

    mnuSettingTop = menuBar()->addMenu(tr("&Settings"));
    mnuSettingTop->setObjectName(QStringLiteral("mnuSettingTop"));
    mnuSettings = action(mnuSettingTop, "mnuSettings", tr("&Change Settings"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuLogging = action(mnuSettingTop, "mnuLogging", tr("Breaks statistics"), QKeySequence(Qt::CTRL | Qt::Key_B));
    mnuNaturalBreaks = action(mnuSettingTop, "mnuNaturalBreaks", tr("Count time &away as a break"));
    mnuSpacerTraining = separator(mnuSettingTop, "mnuSpacerTraining");
    mnuTrainingSettings = action(mnuSettingTop, "mnuTrainingSettings", tr("Ergovana"));

    mnuStretch = action(nullptr, "mnuStretch", tr("S&tretch"));
    mnuPause = action(nullptr, "mnuPause", core::texts::suspendCaption());

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp2 = action(mnuHelp, "mnuHelp2", tr("Help on Pausaro"));
    mnuTraining = action(mnuHelp, "mnuTraining", tr("Ergovana"));
    mnuAbout = action(mnuHelp, "mnuAbout", tr("About Pausaro"));
    mnuSpacerTour = separator(mnuHelp, "mnuSpacerTour");
    mnuQuickTour = action(mnuHelp, "mnuQuickTour", tr("Quick Tour"));

    // Shortcuts of the hidden menus still work in the strip shape: keep their actions on the window.
    for (QAction *a : {mnuSettings, mnuLogging})
        addAction(a);

    for (QAction *a : {Spacer3, mnuTrainingFile, mnuSpacerTraining, mnuTrainingSettings, mnuTraining})
        a->setVisible(false);

    for (QAction *a : {mnuNaturalBreaks, mnuNaturalBreaksStrip}) {
        a->setCheckable(true);
        // triggered, not toggled: showing the loaded value is no choice of the user's.
        connect(a, &QAction::triggered, this, &frmPausaro::setNaturalBreaks);
    }
    mnuNaturalBreaksStrip->setVisible(false);
    connect(mnuExit, &QAction::triggered, this, &frmPausaro::requestExit);
    connect(mnuMinimise, &QAction::triggered, this, &frmPausaro::hideMe);
    connect(mnuRestart, &QAction::triggered, this, [this] { m_cycle.restartTimer(); });
    connect(mnuStrip, &QAction::triggered, this, &frmPausaro::cycleShape);
    connect(mnuStretch, &QAction::triggered, this, [this] { m_cycle.stretchByHand(); });
    connect(mnuStretchStrip, &QAction::triggered, this, [this] { m_cycle.stretchByHand(); });
    connect(mnuPause, &QAction::triggered, this, [this] { m_cycle.suspend(); });
    connect(mnuSettings, &QAction::triggered, this, &frmPausaro::settingsRequested);
    connect(mnuLogging, &QAction::triggered, this, &frmPausaro::statisticsRequested);
    connect(mnuAbout, &QAction::triggered, this, &frmPausaro::aboutRequested);
    connect(mnuHelp2, &QAction::triggered, this, &frmPausaro::showHelp);
    for (QAction *a : {mnuTrainingFile, mnuTrainingSettings, mnuTraining})
        connect(a, &QAction::triggered, this, &frmPausaro::startTraining);
    connect(mnuQuickTour, &QAction::triggered, this, [this] {
        if (m_reminder.tourDue(true))
            runQuickTour(false);
    });
}

void frmPausaro::load()
{
    Reminder &r = m_reminder;
    m_screen = widgets::workScreen();
    const QScreen *screen = m_screen;
    const int depth = screen ? screen->depth() : 24;
    const qint64 colours = depth >= 63 ? std::numeric_limits<qint64>::max() : (qint64(1) << depth);

    // Step 3: centred; steps 2 and 4 to 7 in the logic.
    layOutNormal(true);
    r.loadSettings(colours, this);

    const QString code = r.administratorValue(keys::ExitCode).trimmed();
    m_exitCode = code.isEmpty() ? DefaultExitCode : code;

    // Show what the files set on the window.
    const MainWindowState &w = r.window;
    lblPausaro->setText(w.lblPausaro);
    lblTrademark[1]->setVisible(w.lblTrademark1Visible);
    lblCopyright->setText(w.lblCopyright);
    lblTrademark[0]->setVisible(w.lblTrademark0Visible);
    cmdPolicy->setText(w.cmdPolicyCaption);
    cmdPolicy->setProperty("tag", w.cmdPolicyTag);
    cmdPolicy->setVisible(w.cmdPolicyVisible);
    cmdPolicy->setEnabled(w.cmdPolicyEnabled);
    mnuExit->setEnabled(w.mnuExitEnabled);
    mnuLogging->setVisible(w.mnuLoggingVisible);
    for (QAction *a : {Spacer3, mnuTrainingFile, mnuSpacerTraining, mnuTrainingSettings, mnuTraining})
        a->setVisible(w.trainingItemsVisible);
    for (QAction *a : {mnuNaturalBreaks, mnuNaturalBreaksStrip}) {
        a->setChecked(r.settings.chkNaturalBreaks.checked);
        a->setEnabled(r.settings.chkNaturalBreaks.enabled);
    }
    mnuStrip->setText(core::shapeMenuCaption(r.state.shape));
    lblSetTime->setText(w.lblSetTime);
    Label2->setText(w.Label2);

    // Step 8.
    applyShape();
    show();
    cmdReset->setFocus();

    // Step 9: hide at once when asked to.
    if (r.settings.chkMinimise.checked) {
        lower();
        QCoreApplication::processEvents();
        showMinimized();
    }

    // Step 10.
    r.logEvent(log::ProgramStarted);
    // Step 11.
    applyScreenColour();
    // Step 12.
    if (r.tourDue(false))
        runQuickTour(true);
    // Step 13.
    addTrayIcon();
}

QSize frmPausaro::frameExtra() const
{
    // The window manager's frame is known some time after the window is first shown.
    if (isVisible() && frameGeometry().size().isValid())
        return frameGeometry().size() - size();
    return QSize(0, 0);
}

QSize frmPausaro::outerToClient(int outerWidthTwips, int outerHeightTwips)
{
    // The outer size of the layout includes the window frame.
    m_frameUsed = frameExtra();
    return QSize(qMax(1, twips(outerWidthTwips) - m_frameUsed.width()),
                 qMax(1, twips(outerHeightTwips) - m_frameUsed.height()));
}

void frmPausaro::keepPlace()
{
    m_placing = false;
    m_keepPlace = true;
    if (frameExtra().isEmpty())
        m_keptPlace = frameGeometry().topLeft();
}

void frmPausaro::fitToFrame()
{
    if (!m_placed || m_ended || !isVisible() || isMinimized() || isMaximized())
        return;
    const QSize frame = frameExtra();
    if (frame == m_frameUsed)
        return;
    // The first frame the window manager adds completes the start-up placement; later changes
    // (a new native window, other decorations) keep the place the window has.
    const bool centre = m_placing;
    if (!frame.isEmpty())
        m_placing = false;
    if (m_reminder.state.shape != Shape::Normal)
        layOutStrip();
    else
        layOutNormal(centre);
    if (m_keptPlace && !frame.isEmpty())
        move(*std::exchange(m_keptPlace, std::nullopt));
}

void frmPausaro::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    fitToFrame();
}

void frmPausaro::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    fitToFrame();
}

void frmPausaro::layOutNormal(bool centre, bool sizeWindow)
{
    // clang-format off
    const Place places[] = {
        {fmeMain, 135, 400, 3210, 2895, 8},     {Label2, -60, 45, 3480, 405, 12},
        {lblSetTime, 480, 1680, 2295, 270, 8},  {cmdReset, 900, 555, 1455, 375, 8},
        {lblWarning, 60, 225, 3135, 225, 8},    {lblPausaro, 105, 3375, 3255, 255, 10},
        {lblCopyright, 105, 3645, 3255, 225, 8}, {cmdPolicy, 780, 1200, 1695, 375, 8},
        {lblHelp, 480, 2160, 2295, 225, 8},      {Image2, 270, 675, 480, 480, 8},
        {imgLogo[0], 2430, 675, 480, 480, 8},    {lblTrademark[0], 2970, 675, 200, 240, 8},
        {lblTrademark[1], 2460, 3360, 200, 240, 8},
    };
    // clang-format on
    placeAll(places);
    for (QLabel *l : {Label2, lblSetTime, lblWarning, lblPausaro, lblCopyright})
        l->setWordWrap(false);
    imgAdvert->setGeometry(twipsRect(135, 400, 3210, 2895));

    for (QMenu *m : {mnuSettingTop, mnuHelp})
        m->menuAction()->setVisible(true);
    mnuStretch->setVisible(true);
    mnuPause->setVisible(true);
    mnuNaturalBreaksStrip->setVisible(false);
    lblHelp->setVisible(true);
    cmdPolicy->setVisible(cmdPolicy->isEnabled());

    if (!sizeWindow)
        return;
    const QSize client = outerToClient(NormalWidth, NormalHeight);
    setFixedSize(client);
    if (centre) {
        // Centred on the monitor, with the title bar kept below the top of the room between its panels.
        const QRect s = widgets::screenArea(placeScreen());
        const QSize outer(twips(NormalWidth), twips(NormalHeight));
        const QPoint centred(s.left() + (s.width() - outer.width()) / 2, s.top() + (s.height() - outer.height()) / 2);
        const QRect frame(centred, outer);
        move(widgets::fitInside(frame, widgets::screenArea(placeScreen(), widgets::Area::Available)).topLeft());
    }
    fitMenuBar();
}

QScreen *frmPausaro::placeScreen() const
{
    return m_screen ? m_screen.data() : widgets::workScreen();
}

void frmPausaro::fitMenuBar()
{
    // Every menu of the normal shape, Help included, on the bar at the window's width: the item
    // padding, then the font, shrinks until the items fit (8 points fit the usual desktop fonts).
    QMenuBar *bar = menuBar();
    const int room = width();
    for (const char *sheet : {"QMenuBar { font-size: 8pt; } QMenuBar::item { padding: 2px 3px; }",
                              "QMenuBar { font-size: 8pt; } QMenuBar::item { padding: 2px 1px; }",
                              "QMenuBar { font-size: 7.5pt; } QMenuBar::item { padding: 2px 1px; }",
                              "QMenuBar { font-size: 7pt; } QMenuBar::item { padding: 2px 1px; }"}) {
        if (bar->styleSheet() != QLatin1String(sheet))
            bar->setStyleSheet(QLatin1String(sheet));
        if (bar->sizeHint().width() <= room)
            return;
    }
}

void frmPausaro::layOutStrip()
{
    for (QMenu *m : {mnuSettingTop, mnuHelp})
        m->menuAction()->setVisible(false);
    mnuStretch->setVisible(false);
    mnuPause->setVisible(false);
    mnuNaturalBreaksStrip->setVisible(true);
    lblHelp->setVisible(false);
    cmdPolicy->setVisible(false);

    // clang-format off
    const Place places[] = {
        {fmeMain, -100, 465, 3210, 4600, 8},    {Label2, 45, 60, 1580, 495, 8},
        {lblSetTime, 160, 1200, 1500, 270, 8},  {cmdReset, 160, 1920, 1500, 375, 8},
        {lblWarning, 160, 3120, 1500, 225, 8},  {lblPausaro, 0, 5205, 1680, 255, 8},
        {lblCopyright, 30, 5625, 1530, 225, 8}, {Image2, 640, 480, 480, 480, 8},
        {imgLogo[0], 640, 3930, 480, 480, 8},   {lblTrademark[0], 1240, 3930, 200, 240, 8},
        {lblTrademark[1], 1460, 5105, 200, 240, 8},
    };
    // clang-format on
    placeAll(places);
    // Automatic sizing with word wrap: each label grows downwards to fit its text.
    for (QLabel *l : {Label2, lblSetTime, lblWarning, lblPausaro, lblCopyright}) {
        l->setWordWrap(true);
        l->resize(l->width(), qMax(l->height(), l->heightForWidth(l->width())));
    }

    const QRect s = widgets::screenArea(placeScreen());
    m_frameUsed = frameExtra();
    const int outerWidth = twips(StripWidth);
    setFixedSize(qMax(1, outerWidth - m_frameUsed.width()), qMax(1, s.height() - m_frameUsed.height()));
    move(m_reminder.state.shape == Shape::StripLeft ? s.left() : s.left() + s.width() - outerWidth, s.top());
}

void frmPausaro::applyShape(bool centre)
{
    if (m_reminder.state.shape != Shape::Normal)
        layOutStrip();
    else
        layOutNormal(centre);
}

void frmPausaro::applyScreenColour()
{
    const QColor colour = widgets::colourFromRef(m_reminder.state.CurrentColour);
    for (QWidget *w : std::initializer_list<QWidget *>{m_panel, Label2, fmeMain, lblPausaro, lblCopyright, lblHelp,
                                                       lblTrademark[0], lblTrademark[1], lblWarning})
        widgets::paintBackground(w, colour);
}

bool frmPausaro::loadLogo(const QString &path)
{
    QPixmap pixmap;
    if (!readPicture(path, &pixmap, twipsRect(0, 0, LogoSide, LogoSide).size()))
        return false;
    imgLogo[0]->setPixmap(pixmap);
    return true;
}

bool frmPausaro::loadAdvert(const QString &path)
{
    QPixmap pixmap;
    // The advert covers the frame during the attention phase; larger pictures are scaled to fit it.
    if (!readPicture(path, &pixmap, twipsRect(0, 0, 3210, 2895).size()))
        return false;
    imgAdvert->setPixmap(pixmap);
    return true;
}

void frmPausaro::createTrayMenu()
{
    // The File menu's own actions where they are the same, so its locks hold here too (Exit
    // disabled, Breaks statistics hidden). Suspend is a command of the menu bar, which the strip
    // shape hides; the tray keeps an action of its own for it.
    trayMenu = new QMenu(this);
    trayMenu->setObjectName(QStringLiteral("trayMenu"));
    trayShow = trayMenu->addAction(tr("&Show Pausaro"));
    trayShow->setObjectName(QStringLiteral("trayShow"));
    trayMenu->addAction(mnuRestart);
    trayPause = trayMenu->addAction(mnuPause->text());
    trayPause->setObjectName(QStringLiteral("trayPause"));
    trayMenu->addSeparator();
    trayMenu->addAction(mnuSettings);
    trayMenu->addAction(mnuLogging);
    trayMenu->addSeparator();
    trayMenu->addAction(mnuExit);
    connect(trayShow, &QAction::triggered, this, &frmPausaro::comeForward);
    connect(trayPause, &QAction::triggered, this, [this] { m_cycle.suspend(); });
}

bool frmPausaro::trayIconShown() const
{
    return (m_tray && m_tray->isVisible()) || (m_notifier && m_notifier->isShown());
}

void frmPausaro::updateTrayToolTip()
{
    // Asked for in the middle of the cycle's steps (a heading set before the count is reset):
    // the text is made once they are over.
    if (!m_notifier || m_toolTipPending)
        return;
    m_toolTipPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_toolTipPending = false;
            if (m_notifier)
                setTrayToolTip();
        },
        Qt::QueuedConnection);
}

void frmPausaro::setTrayToolTip()
{
    const BreakCycle::Status s = m_cycle.status();
    m_notifier->setToolTip(tr("Pausaro"),
                           trayToolTipText(s.minutesToBreak, s.breakOn, s.suspended, s.suspendedMinutesLeft));
}

void frmPausaro::addTrayIcon()
{
    if (m_ended)
        return;
    if (!m_notifier) {
        // The icon offered to a StatusNotifierItem host: a click comes forward, as a double-click
        // on a docked icon does, and the host's watcher coming and going moves the icon between
        // the two kinds of tray.
        m_notifier = new StatusNotifier(trayMenu, this);
        m_notifier->setObjectName(QStringLiteral("statusNotifier"));
        connect(m_notifier, &StatusNotifier::activated, this, &frmPausaro::comeForward);
        connect(m_notifier, &StatusNotifier::shownChanged, this, &frmPausaro::addTrayIcon);
        // The minutes change with the minute ticks, which run anyway.
        for (QTimer *t : {Timer1, Timer3})
            connect(t, &QTimer::timeout, this, &frmPausaro::updateTrayToolTip);
        setTrayToolTip();
    }
    if (m_notifier->isShown()) {
        // A host that shows the item would show a docked icon as a second one (Xfce's panel
        // docks both kinds, KDE Plasma turns docked icons into items).
        if (m_tray) {
            m_tray->hide();
            delete m_tray;
            m_tray = nullptr;
        }
        if (m_trayWatch) {
            m_trayWatch->deleteLater();
            m_trayWatch = nullptr;
        }
        return;
    }
    if (m_tray)
        return;
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // The notification area may start after us: add the icon when it announces itself.
        if (!m_trayWatch) {
            m_trayWatch = new TrayWatch(this);
            connect(m_trayWatch, &TrayWatch::trayMayHaveAppeared, this, &frmPausaro::addTrayIcon);
        }
        return;
    }
    if (m_trayWatch) {
        // Once added, Qt itself docks the icon again in a tray that restarts.
        m_trayWatch->deleteLater();
        m_trayWatch = nullptr;
    }
    m_tray = new QSystemTrayIcon(QIcon(QStringLiteral(":/assets/psaro.svg")), this);
    m_tray->setObjectName(QStringLiteral("trayIcon"));
    m_tray->setToolTip(tr("Pausaro"));
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a double-click restores the window; every other action on the icon is ignored.
        if (reason == QSystemTrayIcon::DoubleClick)
            comeForward();
    });
    m_tray->show();
}

void frmPausaro::removeTrayIcon()
{
    if (m_tray) {
        m_tray->hide();
        delete m_tray;
        m_tray = nullptr;
    }
    // Leaving the bus takes the item out of the host's tray.
    delete m_notifier;
    m_notifier = nullptr;
}

void frmPausaro::comeForward()
{
    showNormal();
    show();
    raiseMain();
}

void frmPausaro::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_placed) {
        // Fit the outer size to the layout's measures with the frame known so far; fitToFrame()
        // fits it again when the window manager's frame arrives.
        m_placed = true;
        m_placing = !m_keepPlace;
        QTimer::singleShot(0, this, [this] { applyShape(!m_keepPlace); });
    }
}

void frmPausaro::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || m_ended)
        return;
    if (isMinimized()) {
        // The panel's elements go back to their home places.
        movePanel(0, 0);
        // Minimised means gone to the tray; without a tray the window stays in the task bar, so the
        // user can always get it back. This runs once the minimising call has returned: it lets
        // events run, and showMinimized() shows the window again after changing its state.
        QTimer::singleShot(0, this, [this] {
            if (!isMinimized() || m_ended)
                return;
            if (trayIconShown())
                hide();
            m_cycle.windowMinimised();
        });
    } else if (isMaximized()) {
        layOutMaximised();
    } else {
        // Shown again in the normal shape: centred on the monitor the user works on, wherever the
        // user had moved it.
        m_screen = widgets::workScreen();
        applyShape(true);
    }
}

void frmPausaro::layOutMaximised()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layOutNormal(false, false);
    // Maximised on the monitor it is on.
    const QRect s = widgets::screenArea(screen());
    const int dx = (widgets::toTwips(s.width()) - NormalWidth) / 2;
    const int dy = (widgets::toTwips(s.height()) - NormalHeight) / 2;
    movePanel(dx, dy);
    imgAdvert->move(fmeMain->pos());
}

void frmPausaro::movePanel(int dx, int dy)
{
    Label2->move(twips(55 + dx), twips(45 + dy));
    fmeMain->move(twips(105 + dx), twips(400 + dy));
    lblPausaro->move(twips(105 + dx), twips(3375 + dy));
    lblCopyright->move(twips(105 + dx), twips(3645 + dy));
    lblTrademark[1]->move(twips(2460 + dx), twips(3360 + dy));
}

void frmPausaro::startTraining()
{
    desktop::startProgram(QDir(m_reminder.programDir()).filePath(keys::TrainingProgram));
}

void frmPausaro::runQuickTour(bool firstRun)
{
    // The first-run tour waits until the start-up is over and the event loop runs, so the settings
    // dialog it shows holds the loaded values and the link listens meanwhile.
    if (firstRun)
        QMetaObject::invokeMethod(
            this, [this] { emit quickTourRequested(false); }, Qt::QueuedConnection);
    else
        emit quickTourRequested(true);
}

bool frmPausaro::confirmClose()
{
    if (!m_reminder.state.ExitAllowed) {
        m_messages.show(tr("Pausaro has been set up so that you cannot stop it from running.  Please "
                           "contact your network administrator if this causes you a problem."),
                        tr("Cannot stop Pausaro"), desktop::MessageIcon::Information);
        return false;
    }
    return m_messages.show(tr("Do you want to exit Pausaro?"), tr("Please confirm"), desktop::MessageIcon::Question,
                           desktop::MessageButtons::YesNoCancel)
        == desktop::MessageAnswer::Yes;
}

void frmPausaro::requestExit()
{
    close();
}

void frmPausaro::closeEvent(QCloseEvent *event)
{
    if (m_ended) {
        event->accept();
        return;
    }
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    event->accept();
    shutDown();
}

void frmPausaro::endSession()
{
    shutDown();
}

void frmPausaro::shutDown()
{
    if (m_ended)
        return;
    m_ended = true;
    m_reminder.logEvent(log::ProgramStopped);
    QCoreApplication::processEvents();
    removeTrayIcon();
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    // exit(), not quit(): quit() asks every window to close first, and the settings dialog only
    // hides itself when asked, which would cancel the stop.
    QCoreApplication::exit(0);
}

bool frmPausaro::poke(const QString &item, const QString &text)
{
    if (item != link::names::LinkItem)
        return false;
    Text1->setText(text);
    return true;
}

void frmPausaro::conversationEnded(const QString &item, const QString &lastText)
{
    if (item == link::names::LinkItem && lastText == link::names::SaverOn && Text1->text() == link::names::SaverOn)
        poke(item, link::names::SaverOff);
}

void frmPausaro::hideMe()
{
    widgets::sendToBottom(this);
    QCoreApplication::processEvents();
    showNormal();
    QCoreApplication::processEvents();
    showMinimized();
    QCoreApplication::processEvents();
}

void frmPausaro::cycleShape()
{
    RuntimeState &s = m_reminder.state;
    s.shape = core::nextShape(s.shape);
    m_reminder.storeValue(keys::Align, core::shapeAlignValue(s.shape));
    mnuStrip->setText(core::shapeMenuCaption(s.shape));
    if (isMaximized())
        showNormal();
    // The new shape stays on the monitor the window is on.
    m_screen = screen();
    applyShape();
    if (s.shape == Shape::Normal)
        layOutNormal(true);
}

void frmPausaro::setNaturalBreaks(bool on)
{
    core::CheckControl &option = m_reminder.settings.chkNaturalBreaks;
    if (!option.enabled)
        return; // fixed by the administrator
    option.checked = on;
    for (QAction *a : {mnuNaturalBreaks, mnuNaturalBreaksStrip})
        a->setChecked(on);
    m_reminder.storeValue(keys::NaturalBreaks, on ? QStringLiteral("Yes") : QStringLiteral("No"));
    emit naturalBreaksToggled(on);
}

void frmPausaro::showHelp()
{
    emit helpRequested(QStringLiteral("mainwindow"));
}

bool frmPausaro::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cmdReset && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shift and the like on their own neither type nor break the code: "%" needs Shift.
        if (isModifierKey(key->key()))
            return QMainWindow::eventFilter(watched, event);
        const QString typed = key->text();
        // The code is collected one character at a time; any other key starts again.
        if (typed.size() == 1 && m_typedCode.size() < m_exitCode.size()
            && m_exitCode.at(m_typedCode.size()) == typed.at(0)) {
            m_typedCode += typed;
            lblHelp->setProperty("tag", m_typedCode);
            if (m_typedCode == m_exitCode) {
                m_typedCode.clear();
                lblHelp->setProperty("tag", QString());
                mnuExit->setEnabled(true);
                m_reminder.state.ExitAllowed = true;
                requestExit();
            }
            return true;
        }
        m_typedCode.clear();
        lblHelp->setProperty("tag", QString());
    }
    return QMainWindow::eventFilter(watched, event);
}

QTimer *frmPausaro::timer(CycleTimer t) const
{
    switch (t) {
    case CycleTimer::Timer1:
        return Timer1;
    case CycleTimer::Timer2:
        return Timer2;
    case CycleTimer::Timer3:
        return Timer3;
    }
    return Timer1;
}

QString frmPausaro::heading() const
{
    return Label2->text();
}
void frmPausaro::setHeading(const QString &text)
{
    Label2->setText(text);
    updateTrayToolTip();
}
void frmPausaro::setWarning(const QString &text)
{
    lblWarning->setText(text);
}
bool frmPausaro::resetEnabled() const
{
    return cmdReset->isEnabled();
}
bool frmPausaro::resetVisible() const
{
    return !cmdReset->isHidden();
}
void frmPausaro::setResetEnabled(bool enabled)
{
    cmdReset->setEnabled(enabled);
}
void frmPausaro::focusReset()
{
    cmdReset->setFocus(Qt::OtherFocusReason);
}
bool frmPausaro::policyVisible() const
{
    return !cmdPolicy->isHidden();
}
void frmPausaro::setPolicyEnabled(bool enabled)
{
    cmdPolicy->setEnabled(enabled);
}

void frmPausaro::showAdvert(bool shown)
{
    imgAdvert->setVisible(shown);
    imgAdvert->raise();
    fmeMain->setVisible(!shown);
    Label2->setVisible(!shown);
}

void frmPausaro::startTimer(CycleTimer t)
{
    timer(t)->start();
}
void frmPausaro::stopTimer(CycleTimer t)
{
    timer(t)->stop();
}

void frmPausaro::raiseMain()
{
    // The prompt comes up on the monitor the user works on: a window shown on another one moves
    // there, centred or docked as its shape says; on the same monitor it keeps its place. A hidden
    // window is placed there as it is shown again.
    QScreen *work = widgets::workScreen();
    if (work && work != screen() && isVisible() && !isMinimized() && !isMaximized()) {
        m_screen = work;
        applyShape(true);
    }
    widgets::raiseWindow(this, this, m_reminder.state.StayOnTop);
}

void frmPausaro::maximiseMain()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showMaximized();
}

void frmPausaro::sendToTray()
{
    hideMe();
}
void frmPausaro::minimiseMain()
{
    showMinimized();
}
bool frmPausaro::isMinimised() const
{
    return isMinimized() || isHidden();
}
void frmPausaro::letEventsRun()
{
    QCoreApplication::processEvents();
}

void frmPausaro::beep()
{
    widgets::beep();
}

void frmPausaro::openExercises(const QString &timeLabel, bool onTop)
{
    emit exercisesRequested(timeLabel, onTop);
}

QString frmPausaro::linkText() const
{
    return Text1->text();
}
void frmPausaro::setLinkText(const QString &text)
{
    Text1->setText(text);
}
void frmPausaro::setPauseCaption(const QString &caption)
{
    mnuPause->setText(caption);
    trayPause->setText(caption);
    updateTrayToolTip();
}
bool frmPausaro::runCommand(const QString &commandLine)
{
    return desktop::startCommandLine(commandLine);
}

} // namespace pausaro::mainwindow
