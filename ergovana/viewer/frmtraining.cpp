// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmtraining.h"

#include "ergovana/training/registration.h"

#include "platform/widgets/colours.h"
#include "platform/widgets/pictures.h"
#include "platform/widgets/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

#include <cmath>

namespace pausaro::viewer {

using training::Navigator;
using training::TrainingSession;
using widgets::svgPixmap;
using widgets::twips;
using widgets::twipsRect;

namespace {

// The window's drawn panel and its border, in twips.
constexpr int PanelWidth = 9160;
// fmeAll has this size, and the controls keep 120 twips free at either side: the Exit button, for
// example, ends at 8180 + 860 = 9040 of 9160.
constexpr int PanelHeight = 6660;
// The size resizeEvent() centres in the window, panel, border and shadow taken together.
constexpr int BorderWidth = 9600;
constexpr int BorderHeight = 7200;
// The page text and its picture, from below the title to above the slogan.
constexpr int ContentHeight = 3760;

const QString IconPath = QStringLiteral(":/ergovana/ergovana.svg");

// The illustrations are numbered from 1; the callers keep n between 1 and 8.
QString picturePath(int n)
{
    return QStringLiteral(":/ergovana/pictures/picture%1.svg").arg(n);
}

// What a label shows of a caption: "&&" is one ampersand.
QString captionText(QString caption)
{
    return caption.replace(QLatin1String("&&"), QLatin1String("&"));
}

// Applies a typing rule to everything that reaches the box, pasted or dropped text included.
class RuleValidator : public QValidator
{
public:
    // The filter is a plain function pointer, so it can hold no state. The parent owns the
    // validator.
    RuleValidator(QString (*filter)(const QString &), QObject *parent)
        : QValidator(parent)
        , m_filter(filter)
    {
    }
    // Always answers Acceptable and corrects the text in place instead, so unwanted characters
    // vanish while the rest of a paste is kept.
    State validate(QString &input, int &pos) const override
    {
        const QString kept = m_filter(input);
        // A change is noticed by length alone, so the filter may only remove characters; one that
        // swapped a character for another would have no effect here.
        if (kept.size() != input.size()) {
            // The caret moves back by as many places as were removed: if a comma is dropped from
            // "An,n" with the caret at 3, the text is "Ann" and the caret at 2. The bound below
            // keeps it inside the text when more was removed than stood before it.
            pos -= int(input.size() - kept.size());
            pos = qBound(0, pos, int(kept.size()));
            input = kept;
        }
        return Acceptable;
    }

private:
    QString (*m_filter)(const QString &);
};

// The parent owns the label. Callers that number their labels in a loop pass an empty name and set
// the object name themselves.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry, bool wrap = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setWordWrap(wrap);
    return l;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    // The accessible name without the mnemonic mark, as a screen reader says it.
    b->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    return b;
}

// A caption that needs more room than the design gives (a longer translation, a wider font) widens
// its button to the left, with a little air at both ends; the right edge stays where it is.
void widenToTheLeft(QPushButton *b)
{
    b->ensurePolished(); // the style's font
    const int need = widgets::captionWidth(b);
    // QRect::right() is the last pixel inside, hence the + 1. A button at x 100 and 60 wide that
    // needs 80 moves to x 80 and still ends at 160. A button that is wide enough is left alone.
    if (need > b->width())
        b->setGeometry(b->geometry().right() + 1 - need, b->y(), need, b->height());
}

// A plain rectangle: the panel's border, its shadow, the gauge and the picture frames.
QLabel *rectangle(QWidget *parent, const QString &name, const QColor &colour, const QRect &geometry)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    // A label does not fill its ground by itself; without this the Window colour set below would
    // not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, colour);
    l->setPalette(p);
    return l;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &title)
{
    auto *f = new QGroupBox(title, parent);
    f->setObjectName(QLatin1String(name));
    // The start, finish and registration frames all take this same rectangle over the page text,
    // so showPage() must show one at most.
    f->setGeometry(twipsRect(120, 850, 8920, 4750));
    // The start frame has no title to be read out, so it gets a name of its own. The translation
    // context is spelled out because tr() belongs to the class and this is a free function.
    f->setAccessibleName(title.isEmpty() ? QCoreApplication::translate("pausaro::viewer::frmTraining", "Start")
                                         : title);
    return f;
}

} // namespace

// Builds and connects the controls but shows nothing. load() must follow to fill them from the
// session, choose those of the mode and show the window.
frmTraining::frmTraining(TrainingSession &session, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
{
    setObjectName(QStringLiteral("frmTraining"));
    setWindowTitle(training::Title);
    // Drawn here rather than through the SVG icon plugin, whose loading would slow the start.
    setWindowIcon(QIcon(svgPixmap(IconPath, QSize(64, 64), 1.0)));
    resize(twips(BorderWidth + 300), twips(BorderHeight + 300));
    // Smaller than the panel on purpose of the layout: resizeEvent() then holds the panel at the
    // top left corner and the rest is cut off.
    setMinimumSize(twips(4000), twips(3000));
    // Laid out in twips for a font of up to 9 points: a larger desktop font (10 or 11 points are
    // common) would cut the captions off, so the window keeps 9 at most; the resolution still
    // scales both.
    if (QFont base = font(); base.pointSizeF() > 9) {
        base.setPointSizeF(9);
        setFont(base);
    }

    // Siblings stack in the order they are made, so the shadow lies lowest, the border over it and
    // the panel on top. Both rectangles stay empty until resizeEvent() places them.
    Label2[0] = rectangle(this, QStringLiteral("Label2[0]"), QColor(64, 64, 64), QRect());
    Label2[1] = rectangle(this, QStringLiteral("Label2[1]"), QColor(0, 0, 128), QRect());
    fmeAll = new QWidget(this);
    fmeAll->setObjectName(QStringLiteral("fmeAll"));
    fmeAll->resize(twips(PanelWidth), twips(PanelHeight));

    lblMainTitle = label(fmeAll, "lblMainTitle", training::Title, twipsRect(720, 120, 2800, 600));
    QFont big = lblMainTitle->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    lblMainTitle->setFont(big);
    Picture2[0] = label(fmeAll, "Picture2[0]", QString(), twipsRect(120, 120, 540, 540));
    Picture2[1] = label(fmeAll, "Picture2[1]", QString(), twipsRect(8500, 120, 540, 540));
    for (QLabel *p : Picture2)
        p->setAccessibleName(QStringLiteral("Ergovana"));

    // The white ground has the gauge's full width; the blue bar is made after it, so it lies over
    // it, and starts at width 0 for showProgress() to stretch.
    lblGaugeBack = rectangle(fmeAll, QStringLiteral("lblGaugeBack"), QColor(255, 255, 255),
                             twipsRect(5400, 180, training::GaugeTwips, 220));
    lblGauge = rectangle(fmeAll, QStringLiteral("lblGauge"), QColor(0, 0, 160), twipsRect(5400, 180, 0, 220));
    lblGaugeBack->setFrameShape(QFrame::Box);
    lblPerCent = label(fmeAll, "lblPerCent", tr("You are 0% through this training program"),
                       twipsRect(3600, 440, 4800, 300));
    lblPerCent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The page controls come first so that the frames, made after them, lie above. All four must
    // run before the connections below, which use cmdStart and Command1.
    buildContent();
    buildStart();
    buildFinish();
    buildRegister();

    cmdNext[0] = button(fmeAll, "cmdNext[0]", tr("Go back to the &Previous screen"), twipsRect(120, 6060, 3400, 480));
    cmdNext[1] = button(fmeAll, "cmdNext[1]", tr("Move to the &Next screen"), twipsRect(3580, 6060, 2800, 480));
    // The jump list has a row of its own above the buttons, wide enough for the page titles.
    lblGoto = label(fmeAll, "lblGoto", tr("&Jump to a specific page >>"), twipsRect(2400, 5640, 3200, 340));
    lblGoto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cboGoto = new QComboBox(fmeAll);
    cboGoto->setObjectName(QStringLiteral("cboGoto"));
    cboGoto->setGeometry(twipsRect(5660, 5620, 3380, 380));
    lblGoto->setBuddy(cboGoto);
    cboGoto->setAccessibleName(tr("Jump to a specific page"));
    cmdExit = button(fmeAll, "cmdExit", tr("E&xit"), twipsRect(8180, 6060, 860, 480));
    // There is room for this: the Next button ends at 3580 + 2800 = 6380 and Exit starts at 8180,
    // which leaves 1800 twips to grow into.
    widenToTheLeft(cmdExit);

    connect(cmdNext[0], &QPushButton::clicked, this, [this] { cmdNextClick(Navigator::Previous); });
    connect(cmdNext[1], &QPushButton::clicked, this, [this] { cmdNextClick(Navigator::Next); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdNextClick(Navigator::Next); });
    // Goes through closeEvent(), so the session still decides whether the window may close.
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    // activated comes only from the user's own choice, so filling the list and clearing its
    // selection in load() does not turn a page.
    connect(cboGoto, &QComboBox::activated, this, [this](int k) {
        m_session.navigator().jumpTo(k);
        showPage();
    });
    connect(cmdExit, &QPushButton::clicked, this, &frmTraining::cmdExitClick);
    setTabOrder(cmdStart, Command1);
}

void frmTraining::buildContent()
{
    lblTitle = label(fmeAll, "lblTitle", QString(), twipsRect(120, 850, 8920, 460), true);
    QFont f = lblTitle->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    lblTitle->setFont(f);
    Text1 = new QPlainTextEdit(fmeAll);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(120, 1380, 5560, ContentHeight));
    Text1->setReadOnly(true);
    Text1->setAccessibleName(tr("Page text"));
    // The blue rectangle stands out 30 twips on each side of the white one made after it, which
    // draws the picture's frame.
    lblFrame[0] = rectangle(fmeAll, QStringLiteral("lblFrame[0]"), QColor(0, 0, 128),
                            twipsRect(5830, 1380, 3210, ContentHeight));
    lblFrame[1] = rectangle(fmeAll, QStringLiteral("lblFrame[1]"), QColor(255, 255, 255),
                            twipsRect(5860, 1410, 3150, ContentHeight - 60));
    // The eight labels lie on the same spot and showPage() shows one at most. The index is the
    // picture's number from 1, since 0 stands for a page without a picture. They stay empty here;
    // each is drawn when its page is first shown.
    for (int n = 1; n <= 8; ++n) {
        Picture1[n] = label(fmeAll, "", QString(), twipsRect(5900, 1450, 3070, ContentHeight - 140));
        Picture1[n]->setObjectName(QStringLiteral("Picture1[%1]").arg(n));
        Picture1[n]->setAlignment(Qt::AlignCenter);
        Picture1[n]->setAccessibleName(tr("Illustration"));
        Picture1[n]->hide();
    }
    lblAdvert = label(fmeAll, "lblAdvert", QString(), twipsRect(120, 5200, 8920, 360));
    lblAdvert->setAlignment(Qt::AlignCenter);
    QFont a = lblAdvert->font();
    a.setItalic(true);
    a.setBold(true);
    lblAdvert->setFont(a);
}

void frmTraining::buildStart()
{
    fmeStart = frame(fmeAll, "fmeStart", QString());
    // Framed as on the content pages: blue below, white 30 twips smaller on each side above it.
    lblFrame[2] = rectangle(fmeStart, QStringLiteral("lblFrame[2]"), QColor(0, 0, 128),
                            twipsRect(150, 250, 3000, 4300));
    lblFrame[3] = rectangle(fmeStart, QStringLiteral("lblFrame[3]"), QColor(255, 255, 255),
                            twipsRect(180, 280, 2940, 4240));
    MainPicture = label(fmeStart, "MainPicture", QString(), twipsRect(220, 320, 2860, 4160));
    MainPicture->setAlignment(Qt::AlignCenter);
    MainPicture->setAccessibleName(tr("Illustration"));
    Label4 = label(fmeStart, "Label4",
                   tr("Please work through this short training package on computer safety. This training "
                      "will tell you how you can protect yourself from computer related injuries and "
                      "discomforts. You will learn how to use computer in a safe way so that you feel "
                      "and work better."),
                   twipsRect(3400, 250, 5350, 1500), true);
    // Only a first text; load() replaces it with the session's notice and hides the label outside
    // registration mode.
    Label3 = label(fmeStart, "Label3", training::texts::translated(training::texts::Notice),
                   twipsRect(3400, 1800, 5350, 1600), true);
    cmdStart = button(fmeStart, "cmdStart", tr("Press here to &start the training"), twipsRect(3400, 3500, 5350, 520));
    Command1 = button(fmeStart, "Command1", tr("Press here to do the training &later"),
                      twipsRect(3400, 4120, 5350, 520));
}

void frmTraining::buildFinish()
{
    fmeFinish = frame(fmeAll, "fmeFinish", tr("Training complete, thank you."));
    // Kept in a local variable because nothing changes it later; the frame owns it.
    auto *label5 = label(fmeFinish, "Label5", tr("Thank you for completing this training"),
                         twipsRect(300, 400, 8300, 500));
    QFont f = label5->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    label5->setFont(f);
    label(fmeFinish, "Label6", tr("Please press the 'Exit' button to return to your work."),
          twipsRect(300, 1000, 8300, 400), true);
    label(fmeFinish, "Label8", tr("Pausaro - active protection from computer injuries"),
          twipsRect(300, 1500, 8300, 400), true);
    // The maker's three products, each with its trademark sign.
    const QString logos[3] = {QStringLiteral(":/ergovana/logos/logo.svg"), QStringLiteral(":/ergovana/logos/psaro.svg"),
                              IconPath};
    const QString names[3] = {QStringLiteral("Pausaro"), QStringLiteral("Psaro"), QStringLiteral("Ergovana")};
    for (int i = 0; i < 3; ++i) {
        // The logos stand 2400 twips apart, at 1200, 3600 and 6000, each with its sign 20 twips to
        // the right of its edge.
        QLabel *image = label(fmeFinish, "", QString(), twipsRect(1200 + i * 2400, 2100, 900, 900));
        image->setObjectName(QStringLiteral("Image1[%1]").arg(i));
        // The path is only noted on the label. showPage() looks for this property and draws the
        // logo when the frame is first shown.
        image->setProperty("svg", logos[i]);
        image->setAccessibleName(names[i]);
        QLabel *mark = label(fmeFinish, "", QString(QChar(0x2122)), twipsRect(2120 + i * 2400, 2100, 300, 300));
        mark->setObjectName(QStringLiteral("lblTrademark[%1]").arg(i));
    }
    // The built-in contact text stands here until load() puts in the session's, as it does for the
    // same label of the registration frame.
    lblContact[1] = label(fmeFinish, "lblContact[1]", training::texts::translated(training::texts::BuiltInContact),
                          twipsRect(300, 3300, 8300, 700), true);
    lblVersion = label(fmeFinish, "lblVersion", QString(), twipsRect(300, 4300, 3000, 400));
}

void frmTraining::buildRegister()
{
    fmeRegister = frame(fmeAll, "fmeRegister", tr("Registering your completion of this training"));
    lblEnd = label(fmeRegister, "lblEnd", tr("Thank you for completing this training"), twipsRect(240, 300, 8400, 400));
    QFont f = lblEnd->font();
    f.setBold(true);
    lblEnd->setFont(f);
    Label1 = label(fmeRegister, "Label1",
                   tr("You should now register that you have completed and understood this training, "
                      "please enter your name in the box below. It is important that you register or you "
                      "may be asked to repeat the training."),
                   twipsRect(240, 720, 8400, 900), true);
    lblYourName = label(fmeRegister, "lblYourName", tr("I have completed and understood this computer training."),
                        twipsRect(240, 1650, 8400, 360));
    lblName = label(fmeRegister, "lblName", tr("Your &name:"), twipsRect(240, 2100, 3100, 360));
    txtYourName = new QLineEdit(fmeRegister);
    txtYourName->setObjectName(QStringLiteral("txtYourName"));
    txtYourName->setGeometry(twipsRect(3400, 2080, 5200, 380));
    // The validator belongs to the box and goes with it.
    txtYourName->setValidator(new RuleValidator(&training::registration::filterName, txtYourName));
    lblName->setBuddy(txtYourName);
    txtYourName->setAccessibleName(tr("Your name"));
    lblUserName = label(fmeRegister, "lblUserName", tr("Your &user ID (log on name):"),
                        twipsRect(240, 2580, 3100, 360));
    txtUserName = new QLineEdit(fmeRegister);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setGeometry(twipsRect(3400, 2560, 5200, 380));
    // load() takes this validator off again when the log-on name is filled in.
    txtUserName->setValidator(new RuleValidator(&training::registration::filterUserId, txtUserName));
    lblUserName->setBuddy(txtUserName);
    txtUserName->setAccessibleName(tr("Your user ID (log on name)"));
    lblGroup = label(fmeRegister, "lblGroup", tr("&Your group/department:"), twipsRect(240, 3060, 3100, 360));
    cboGroup = new QComboBox(fmeRegister);
    cboGroup->setObjectName(QStringLiteral("cboGroup"));
    cboGroup->setGeometry(twipsRect(3400, 3040, 5200, 380));
    lblGroup->setBuddy(cboGroup);
    cboGroup->setAccessibleName(tr("Your group/department"));
    cmdRegister = button(fmeRegister, "cmdRegister", tr("Register and exit"), twipsRect(3400, 3600, 3000, 520));
    lblContact[0] = label(fmeRegister, "lblContact[0]", training::texts::translated(training::texts::BuiltInContact),
                          twipsRect(240, 4180, 8400, 540), true);

    // Any change to the three entries decides afresh whether Register can be pressed.
    connect(txtYourName, &QLineEdit::textChanged, this, &frmTraining::UpdateRegisterButton);
    connect(txtUserName, &QLineEdit::textChanged, this, &frmTraining::UpdateRegisterButton);
    connect(cboGroup, &QComboBox::currentIndexChanged, this, &frmTraining::UpdateRegisterButton);
    // Return leads through the form: from the name to the user id, then to the group if one is
    // asked for, then to the Register button.
    connect(txtYourName, &QLineEdit::returnPressed, this, [this] { txtUserName->setFocus(); });
    connect(txtUserName, &QLineEdit::returnPressed, this, [this] {
        // isHidden() tells whether the list itself was hidden for want of groups; isVisible()
        // would also be false whenever the frame around it is not shown.
        if (!cboGroup->isHidden())
            cboGroup->setFocus();
        else
            focusIfEnabled(cmdRegister);
    });
    // A combo box that is not editable has no signal for Return, so eventFilter() catches the key.
    cboGroup->installEventFilter(this);
    connect(cmdRegister, &QPushButton::clicked, this, &frmTraining::cmdRegisterClick);
}

QColor frmTraining::panelColour(int bitsPerPixel)
{
    // 4 bits give 16 colours and 8 bits 256, and both get the green; 24 bits give 16777216 and the
    // pale blue. Worked out as a double because 2 to the 32nd does not fit an int.
    const double colours = std::pow(2.0, bitsPerPixel);
    return colours == 16 || colours == 256 ? QColor(128, 255, 128) : QColor(192, 192, 255);
}

int frmTraining::GetNumberOfColors() const
{
    const QScreen *s = screen();
    const int depth = s ? s->depth() : 24;
    // Shifting by 31 or more would overflow an int, so a depth of 32 gives INT_MAX instead.
    // Without a screen 24 bits are assumed.
    return depth >= 31 ? INT_MAX : 1 << depth;
}

void frmTraining::FillWithRightColours(int bitsPerPixel)
{
    // A plain child widget paints no background of its own unless it is told to.
    fmeAll->setAutoFillBackground(true);
    widgets::paintBackground(fmeAll, panelColour(bitsPerPixel));
    // The text box and the pictures keep their own white ground.
    Text1->setPalette(QPalette());
}

// Puts the session's state into the controls the constructor built, then shows the first page and
// the window. The visibility of the group list and the filled-in user id have to be settled before
// the Register button is worked out.
void frmTraining::load()
{
    const QScreen *s = screen();
    FillWithRightColours(s ? s->depth() : 24);

    const Navigator &nav = m_session.navigator();
    cboGoto->clear();
    cboGoto->addItems(nav.gotoEntries());
    // A combo box selects its first entry when it is filled, which would look like a page already
    // chosen.
    cboGoto->setCurrentIndex(-1);

    // The mode's controls.
    const bool registering = m_session.RegisterMode();
    // There is no jumping in registration mode: the pages are gone through with the buttons.
    lblGoto->setVisible(!registering);
    cboGoto->setVisible(!registering);
    Command1->setVisible(registering);
    Label3->setVisible(registering);
    Label3->setText(m_session.noticeText());
    // Whether postponing and leaving are allowed is the session's decision; the window only shows
    // it.
    Command1->setEnabled(m_session.postponeEnabled());
    cmdExit->setEnabled(m_session.exitEnabled());

    // The administrator may have the user id be the log-on name: filled in, and not to be changed.
    if (const QString account = training::logOnName(); m_session.settings().UserIdFromAccount && !account.isEmpty()) {
        // With the validator left on, the user id's typing rule would also be applied to the
        // account name. If the system gives no name, this block is skipped and the box stays open
        // for typing.
        txtUserName->setValidator(nullptr);
        txtUserName->setText(account);
        txtUserName->setReadOnly(true);
        txtUserName->setAccessibleDescription(tr("Filled in with your log-on name"));
    }
    const QStringList groups = m_session.settings().groups;
    cboGroup->addItems(groups);
    // No group is chosen beforehand, so the user has to pick one. Without groups the label and the
    // list are hidden and no choice is asked for.
    cboGroup->setCurrentIndex(-1);
    lblGroup->setVisible(!groups.isEmpty());
    cboGroup->setVisible(!groups.isEmpty());
    for (QLabel *c : lblContact)
        c->setText(m_session.contactText());
    lblVersion->setText(TrainingSession::versionText());

    // Needed here because showPage() returns from the start page without touching the gauge.
    showProgress();
    fmeRegister->hide();
    fmeFinish->raise();
    fmeStart->raise();
    showPage();
    // The signals sent while the boxes were being filled saw an unfinished form, so the button is
    // worked out once more.
    UpdateRegisterButton();

    // Changing window flags hides a window, so all flags are set before show().
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (mustStayShown()) {
        // No minimise button on the fifth day; a window manager that minimises it anyway (a key,
        // the taskbar) sees it come back at once (changeEvent).
        setWindowFlags((windowFlags() & ~Qt::WindowMinimizeButtonHint) | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    }
    show();
    raise();
    activateWindow();
    // The start screen's pictures are drawn while the window manager maps the window, before its
    // first paint; the illustrations and logos when they are first shown.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Read when the queued call runs, after show(), so it is the ratio of the screen the
            // window is on. With the window as context the call is dropped if the window is gone
            // by then.
            const qreal ratio = devicePixelRatioF();
            for (QLabel *p : Picture2)
                p->setPixmap(svgPixmap(IconPath, p->size(), ratio));
            MainPicture->setPixmap(svgPixmap(picturePath(1), MainPicture->size(), ratio));
        },
        Qt::QueuedConnection);
}

void frmTraining::cmdNextClick(int index)
{
    // The navigator decides where the step leads; showPage() then reads the new place from it, so
    // the two calls belong together in this order.
    m_session.navigator().next(Navigator::Step(index));
    showPage();
}

// Brings every control in line with the navigator's present page: on each path the controls of the
// other kinds of page are hidden, because they share the same space.
void frmTraining::showPage()
{
    const Navigator &nav = m_session.navigator();
    const auto hideContent = [this] {
        lblTitle->hide();
        Text1->hide();
        for (int n = 1; n <= 8; ++n)
            Picture1[n]->hide();
        lblFrame[0]->hide();
        lblFrame[1]->hide();
        lblAdvert->hide();
    };
    switch (nav.kind()) {
    case Navigator::Kind::Start:
        // Nothing comes before the start page and, below, nothing after the end, so the button for
        // that direction is switched off.
        cmdNext[0]->setEnabled(false);
        cmdNext[1]->setEnabled(true);
        hideContent();
        fmeFinish->hide();
        fmeRegister->hide();
        fmeStart->show();
        fmeStart->raise();
        cmdStart->setFocus();
        return;
    case Navigator::Kind::End:
        cmdNext[0]->setEnabled(true);
        cmdNext[1]->setEnabled(false);
        fmeStart->hide();
        hideContent();
        if (!m_session.RegisterMode()) {
            // The logos are found by the property buildFinish() set; the other labels have none
            // and are passed over. A logo already drawn is kept. In registration mode this frame
            // is not shown, so the drawing is spared.
            for (QLabel *image : fmeFinish->findChildren<QLabel *>()) {
                const QString svg = image->property("svg").toString();
                if (!svg.isEmpty() && image->pixmap().isNull())
                    image->setPixmap(svgPixmap(svg, image->size(), devicePixelRatioF()));
            }
        }
        // In registration mode the training ends with the form and the focus in the name box; when
        // browsing, with the thanks and the focus on Exit.
        if (m_session.RegisterMode()) {
            fmeRegister->show();
            fmeRegister->raise();
            txtYourName->setFocus();
        } else {
            fmeFinish->show();
            fmeFinish->raise();
            cmdExit->setFocus();
        }
        showProgress();
        return;
    case Navigator::Kind::Content:
        break;
    }
    cmdNext[0]->setEnabled(true);
    cmdNext[1]->setEnabled(true);
    fmeStart->hide();
    fmeFinish->hide();
    fmeRegister->hide();
    lblTitle->show();
    Text1->show();
    lblAdvert->show();
    showProgress();
    const training::TrainingPage &page = nav.page();
    // The number is checked before it is used as an index, and a picture is drawn only once;
    // coming back to the page finds it ready.
    if (page.picture >= 1 && page.picture <= 8 && Picture1[page.picture]->pixmap().isNull())
        Picture1[page.picture]->setPixmap(
            svgPixmap(picturePath(page.picture), Picture1[page.picture]->size(), devicePixelRatioF()));
    // Picture 0 matches no label, so all eight are hidden, and the two frame rectangles below go
    // with them.
    for (int n = 1; n <= 8; ++n)
        Picture1[n]->setVisible(n == page.picture);
    lblFrame[0]->setVisible(page.picture != 0);
    lblFrame[1]->setVisible(page.picture != 0);
    // The text box breaks lines at LF; the page keeps its CR LF text.
    Text1->setPlainText(nav.bodyText().replace(QLatin1String("\r\n"), QLatin1String("\n")));
    lblTitle->setText(page.title);
    // The slogan is written as a caption with doubled ampersands and has to be converted; the
    // title is shown as it stands.
    lblAdvert->setText(captionText(page.slogan));
    // Text wider than the box without its picture would run under the frame.
    Text1->setGeometry(twipsRect(120, 1380, page.picture != 0 ? 5560 : 8920, ContentHeight));
}

void frmTraining::showProgress()
{
    const training::Progress &p = m_session.navigator().progress();
    // The bar's length is rounded to whole twips and then turned into pixels; only its width
    // changes.
    lblGauge->resize(twips(int(std::lround(p.gaugeTwips))), lblGauge->height());
    lblPerCent->setText(p.caption);
}

void frmTraining::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = widgets::toTwips(width());
    const int h = widgets::toTwips(height());
    // Worked out in twips, like the layout. At the first size of 9900 by 7500, left is 300 / 2 +
    // 15 = 165 and top 150, give or take the rounding to pixels.
    int left = (w - BorderWidth) / 2 + 15;
    int top = (h - BorderHeight) / 2;
    // In a window too small to centre in, the values turn small or negative (4000 wide gives
    // -2785), and the panel is held at the left and top edges so that its beginning stays in
    // sight.
    if (left < 100)
        left = 15;
    if (top < 100)
        top = 0;
    // The border is 400 twips larger than the panel, which sits 200 inside it, so 200 show all
    // round. The shadow has the same size, moved 90 right and down.
    Label2[1]->setGeometry(twipsRect(left, top, PanelWidth + 400, PanelHeight + 400));
    Label2[0]->setGeometry(twipsRect(left + 90, top + 90, PanelWidth + 400, PanelHeight + 400));
    fmeAll->move(twips(left + 200), twips(top + 200));
}

void frmTraining::UpdateRegisterButton()
{
    // The rule itself is in the registration code. A group counts as asked for when its list is
    // not hidden; isHidden() is used because this also runs while the whole form is out of sight.
    cmdRegister->setEnabled(training::registration::UpdateRegisterButton(txtYourName->text(), txtUserName->text(),
                                                                         !cboGroup->isHidden(),
                                                                         cboGroup->currentIndex() >= 0));
}

void frmTraining::focusIfEnabled(QWidget *w)
{
    // While the form is incomplete the Register button is disabled, and Return then leaves the
    // focus where it is.
    if (w->isEnabled())
        w->setFocus();
}

bool frmTraining::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cboGroup && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusIfEnabled(cmdRegister);
            // The key is used up here, so the list does not act on it as well; all other keys go
            // on to the list.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmTraining::keyPressEvent(QKeyEvent *event)
{
    // Key presses that the focused control does not use come up to the window, so F1 works from
    // there too.
    if (event->key() == Qt::Key_F1) {
        emit helpRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmTraining::cmdExitClick()
{
    using Frame = TrainingSession::EndFrame;
    // The session is told which end frame is on screen, because it is the window that knows.
    // Neither is visible on the start and content pages.
    const Frame shown = fmeRegister->isVisible() ? Frame::Register
        : fmeFinish->isVisible()                 ? Frame::Finish
                                                 : Frame::None;
    switch (m_session.exitClicked(shown)) {
    case TrainingSession::ExitAction::Stay:
        break;
    case TrainingSession::ExitAction::FocusName:
        txtYourName->setFocus();
        break;
    // Close still passes through closeEvent(), where the session may refuse; End does not ask
    // again.
    case TrainingSession::ExitAction::Close:
        close();
        break;
    case TrainingSession::ExitAction::End:
        endProgram();
        break;
    }
}

void frmTraining::cmdRegisterClick()
{
    // When the session answers false the window stays open with the entries as they were, so the
    // user can try again. Without a chosen group the group text is empty.
    if (m_session.registerClicked(txtYourName->text(), txtUserName->text(), cboGroup->currentText()))
        endProgram();
}

bool frmTraining::mustStayShown() const
{
    // Holds only under the forced close rule, and no longer once the session has ended or the
    // window is closing, so the window cannot pop up again on its way out.
    return m_session.closeRule() == training::CloseRule::Forced && !m_session.ended() && !m_closing;
}

void frmTraining::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Restored after the state change has run its course, so the window manager sees the request.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && mustStayShown())
        QMetaObject::invokeMethod(this, &frmTraining::restoreFromMinimised, Qt::QueuedConnection);
}

void frmTraining::restoreFromMinimised()
{
    // Checked again because this runs later, from the event queue: the window may have been
    // restored or the session ended in the meantime.
    if (!isMinimized() || !mustStayShown())
        return;
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void frmTraining::closeEvent(QCloseEvent *event)
{
    // The session is asked only if the end is not already settled. The order matters: endProgram()
    // sets m_closing first, so its own close() is accepted without a question.
    if (m_closing || m_session.ended() || m_session.requestClose()) {
        event->accept();
        if (!m_closing) {
            // Set before the signal goes out, so a close or endProgram() called in answer to it
            // does not send it again.
            m_closing = true;
            emit programEnded();
        }
        return;
    }
    // The session refused, so the window stays open and nothing has changed here.
    event->ignore();
}

void frmTraining::endSession()
{
    // The session is ended before the window, so a close that follows is no longer open to
    // refusal.
    m_session.endSession();
    endProgram();
}

void frmTraining::endProgram()
{
    // A window closes once: whether closeEvent() or this function got there first, programEnded is
    // sent a single time.
    if (m_closing)
        return;
    // Must come before close(). With it set, closeEvent() accepts at once and leaves the signal to
    // the last line here.
    m_closing = true;
    close();
    emit programEnded();
}

} // namespace pausaro::viewer
