// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmsettings.h"

#include "platform/widgets/colours.h"
#include "platform/widgets/raise.h"
#include "platform/widgets/screens.h"
#include "platform/widgets/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace pausaro::settings {

using widgets::twips;
using widgets::twipsRect;

namespace {

// The two rows of options below the suspend line make the options frame, and with it the dialog and
// the colour frame over it, this much taller than the design's 6000 twips.
constexpr int ExtraRows = 945;

// Names a new widget and sets its geometry in twips, relative to the parent it was created with.
// It returns the widget's own type, so creation, placing and assignment fit in one expression.
template<typename T>
T *place(T *w, const char *name, int l, int t, int width, int h)
{
    w->setObjectName(QLatin1String(name));
    w->setGeometry(twipsRect(l, t, width, h));
    return w;
}

} // namespace

// Builds the controls but does not fill them from the model; open() does that through refresh().
// The reminder, host and message boxes are references that have to outlive the window.
frmSettings::frmSettings(core::Reminder &reminder, SettingsHost &host, desktop::Messages &messages)
    // A plain window, not a dialog window: on X11 a dialog without a parent is still marked transient
    // for the program's other windows, and the window manager hides it with them.
    : QDialog(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_reminder(reminder)
    , m_logic(reminder, host, messages)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(tr("Pausaro Settings (Press F1 for help)"));
    // The height comes to 6945 twips, and the size is fixed because the controls are placed by
    // coordinates and not by a layout.
    setFixedSize(twips(6480), twips(6000 + ExtraRows));
    // The layout's measures are made for an 8-point dialog font.
    QFont small = font();
    // Has to come before createControls(), whose layOutPauseLine() measures captions in the font
    // they inherit from this window.
    small.setPointSize(8);
    setFont(small);
    createControls();

    // Load: the palette for this display, and the default colour the stored one may replace.
    const QScreen *screen = widgets::workScreen();
    // Without a screen a depth of 24 bits is assumed, so the palette is filled in either case.
    m_logic.FillWithRightColours(numberOfColours(screen ? screen->depth() : 24));
}

// Creates the widgets first, then installs event filters and connects signals, since both need the
// widgets to exist. Signals carry the user's input to the model or to m_logic; the way back is
// refresh() and showColourState().
void frmSettings::createControls()
{
    fmeTiming = place(new QGroupBox(tr("Timing and duration of prompts"), this), "fmeTiming", 120, 120, 6255, 2535);
    optHierarchy[0] = place(new QRadioButton(tr("Breaks at regular intervals"), fmeTiming), "optHierarchy[0]", 120, 320,
                            2655, 255);
    optHierarchy[1] = place(new QRadioButton(tr("Increasingly long breaks"), fmeTiming), "optHierarchy[1]", 3360, 315,
                            2535, 255);
    lblRecoTime = place(new QLabel(tr("Enter a break frequency and duration here (mins):"), fmeTiming), "lblRecoTime",
                        360, 840, 2295, 615);
    lblRecoTime->setWordWrap(true);
    lblOwnValue = place(new QLabel(tr("Time between breaks:"), fmeTiming), "lblOwnValue", 130, 1530, 1900, 225);
    TimeSelect = place(new QLineEdit(fmeTiming), "TimeSelect", 2200, 1500, 570, 315);
    // Three characters allow up to 999 minutes between breaks, while the duration box below stops
    // at two, so at 99.
    TimeSelect->setMaxLength(3);
    TimeSelect->setAccessibleName(tr("Time between breaks"));
    lblDuration = place(new QLabel(tr("Duration of break:"), fmeTiming), "lblDuration", 130, 2060, 1900, 255);
    txtTime = place(new QLineEdit(fmeTiming), "txtTime", 2200, 2040, 570, 315);
    txtTime->setMaxLength(2);
    txtTime->setAccessibleName(tr("Duration of break"));
    // The buddy link ties the caption to its box for assistive technology; these captions have no
    // shortcut letter.
    lblOwnValue->setBuddy(TimeSelect);
    lblDuration->setBuddy(txtTime);

    // These name tables and the position and text tables below run in parallel: index i describes
    // one row, so a row moved in one has to move in the others.
    static const char *const hierarchyNames[4] = {"txtHierarchy[0]", "txtHierarchy[1]", "txtHierarchy[2]",
                                                  "txtHierarchy[3]"};
    static const char *const hierarchyLabels[4] = {"lblHierarchy[0]", "lblHierarchy[1]", "lblHierarchy[2]",
                                                   "lblHierarchy[3]"};
    static const char *const andNames[3] = {"Label1[0]", "Label1[1]", "Label1[2]"};
    const int boxTops[4] = {960, 1320, 1680, 2040};
    const int labelTops[4] = {984, 1356, 1692, 2060};
    const QString labelTexts[4] = {tr("minutes every 20 mins"), tr("minutes every hour"), tr("minutes every 2 hours"),
                                   tr("minutes every 4 hours")};
    for (int i = 0; i < 4; ++i) {
        txtHierarchy[size_t(i)] = place(new QLineEdit(fmeTiming), hierarchyNames[i], 3600, boxTops[i], 375, 285);
        txtHierarchy[size_t(i)]->setMaxLength(2);
        lblHierarchy[size_t(i)] = place(new QLabel(labelTexts[i], fmeTiming), hierarchyLabels[i], 4080, labelTops[i],
                                        2100, 255);
        lblHierarchy[size_t(i)]->setBuddy(txtHierarchy[size_t(i)]);
        txtHierarchy[size_t(i)]->setAccessibleName(tr("Break %1").arg(labelTexts[i]));
    }
    // The "and" captions stand at rows 1 to 3, hence i + 1: the first goes to 1356 beside the
    // second box, and the top row has none.
    for (int i = 0; i < 3; ++i)
        Label1[size_t(i)] = place(new QLabel(tr("and"), fmeTiming), andNames[i], 3200, labelTops[i + 1], 360, 255);

    Line1[0] = place(new QFrame(fmeTiming), "Line1[0]", 120, 690, 6015, 15);
    Line1[0]->setFrameShape(QFrame::HLine);
    Line1[1] = place(new QFrame(fmeTiming), "Line1[1]", 3000, 780, 15, 1600);
    Line1[1]->setFrameShape(QFrame::VLine);
    for (QFrame *l : Line1)
        l->setFrameShadow(QFrame::Sunken);

    // Reaches from 2760 down to 6180 twips: the design's 2475 plus the 945 of the added rows.
    fmeOptions = place(new QGroupBox(tr("Other settings"), this), "fmeOptions", 120, 2760, 6255, 2475 + ExtraRows);
    chkExercise = place(new QCheckBox(tr("View exercises"), fmeOptions), "chkExercise", 240, 360, 2900, 285);
    chkBeep = place(new QCheckBox(tr("Use warning sounds"), fmeOptions), "chkBeep", 3300, 360, 2900, 285);
    chkMinimise = place(new QCheckBox(tr("Hide immediately on start up"), fmeOptions), "chkMinimise", 240, 830, 2960,
                        285);
    chkOnTop = place(new QCheckBox(tr("Appear on Top"), fmeOptions), "chkOnTop", 3300, 830, 2900, 285);
    chkMaximise = place(new QCheckBox(tr("Maximise when activated"), fmeOptions), "chkMaximise", 240, 1300, 2900, 285);
    // Lies behind the button created next and is 60 twips larger on each side, so the colour that
    // applyColour() paints on it shows as a border around the button.
    lblShowColour = place(new QLabel(fmeOptions), "lblShowColour", 3300, 1240, 2655, 495);
    cmdColour = place(new QPushButton(tr("Change Screen Colour"), fmeOptions), "cmdColour", 3360, 1300, 2535, 375);
    // The sentence around txtPause is two captions, before and after the box (layOutPauseLine).
    lblPause = new QLabel(tr("De-activate for"), fmeOptions);
    lblPause->setObjectName(QStringLiteral("lblPause"));
    lblPauseEnd = new QLabel(tr("minutes when \"Suspend\" option is pressed"), fmeOptions);
    lblPauseEnd->setObjectName(QStringLiteral("lblPauseEnd"));
    // A provisional place: layOutPauseLine() moves the box once both captions exist, and keeps its
    // size.
    txtPause = place(new QLineEdit(fmeOptions), "txtPause", 1575, 1960, 495, 285);
    txtPause->setMaxLength(2);
    txtPause->setAccessibleName(tr("Minutes to de-activate when Suspend is pressed"));
    lblPause->setBuddy(txtPause);
    layOutPauseLine();
    chkHoldFullScreen = place(new QCheckBox(tr("Hold breaks during full-screen programs"), fmeOptions),
                              "chkHoldFullScreen", 240, 2470, 5880, 285);
    chkHoldFullScreen->setToolTip(tr("While a presentation, video or game fills the screen, a break "
                                     "that falls due waits until it ends, at most 30 minutes."));
    chkNotifications = place(new QCheckBox(tr("Announce breaks with desktop notifications"), fmeOptions),
                             "chkNotifications", 240, 2940, 5880, 285);
    chkNotifications->setToolTip(tr("A desktop notification one minute before each break and when it "
                                    "starts, seen on every monitor and workspace."));
    // The tool tip is repeated as the accessible description, so the explanation does not depend
    // on hovering with the mouse.
    for (QCheckBox *c : {chkHoldFullScreen, chkNotifications})
        c->setAccessibleDescription(c->toolTip());

    // Gives 6285 twips, which leaves 105 below the options frame that ends at 6180.
    const int buttonsTop = 5340 + ExtraRows;
    cmdStartUp = place(new QPushButton(tr("Auto Start"), this), "cmdStartUp", 120, buttonsTop, 1500, 495);
    cmdOKSettings = place(new QPushButton(tr("O&K"), this), "cmdOKSettings", 4875, buttonsTop, 1500, 495);
    cmdOKSettings->setDefault(true);
    cmdOKSettings->setAccessibleName(tr("OK"));

    // A child of the window like the two other frames, and large enough to lie over them, so the
    // colour choice takes over the dialog without a second window.
    fmeColour = place(new QGroupBox(tr("Please select a colour:"), this), "fmeColour", 60, 0, 6360, 5910 + ExtraRows);
    // Without a filled background the controls underneath would show through the frame.
    fmeColour->setAutoFillBackground(true);
    Label2 = place(new QLabel(tr("Select a colour either by double-clicking it with the mouse or by pressing the "
                                 "appropriate number and selecting the OK button."),
                              fmeColour),
                   "Label2", 480, 345, 5460, 510);
    Label2->setWordWrap(true);
    const int cols[4] = {930, 2130, 3330, 4530};
    const int rows[3] = {1050, 2340, 3630};
    // Fills the grid row by row, four to a row: swatch 6 has 6 % 4 = 2 and 6 / 4 = 1, so it goes
    // to 3330, 2340. The index is also the one that m_logic uses for its palette and captions.
    for (int i = 0; i < 12; ++i) {
        const QByteArray name = "lblColour[" + QByteArray::number(i) + "]";
        auto *swatch = new QLabel(fmeColour);
        swatch->setObjectName(QString::fromLatin1(name));
        swatch->setGeometry(twipsRect(cols[i % 4], rows[i / 4], 1005, 1005));
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setFrameShape(QFrame::Box);
        // A QLabel has no click signal, so eventFilter() watches the mouse events of the swatches.
        swatch->installEventFilter(this);
        lblColour[size_t(i)] = swatch;
    }
    cmdColourOK = place(new QPushButton(tr("O&K"), fmeColour), "cmdColourOK", 2505, 4965, 1500, 500);
    cmdColourOK->setAccessibleName(tr("OK, apply the colour"));
    // While the colour choice is open this button holds the focus, so the number keys that pick a
    // colour arrive here.
    cmdColourOK->installEventFilter(this);
    fmeColour->hide();
    // Puts the frame above the siblings created before it; it stays hidden until showColourState()
    // finds the choice open.
    fmeColour->raise();

    // Keyboard rules of the boxes and the option buttons.
    for (QLineEdit *e :
         {TimeSelect, txtTime, txtHierarchy[0], txtHierarchy[1], txtHierarchy[2], txtHierarchy[3], txtPause})
        e->installEventFilter(this);
    // For these two the filter handles Enter, which would otherwise press the default button.
    for (QRadioButton *o : optHierarchy)
        o->installEventFilter(this);

    // Copies a box's text into the model as it changes, so the model holds what was typed before
    // OK is pressed. When refresh() sets a text this writes the same value back, which changes
    // nothing.
    auto bindText = [this](QLineEdit *e, Box b) {
        connect(e, &QLineEdit::textChanged, this, [this, b](const QString &t) { modelBox(b).text = t; });
    };
    bindText(TimeSelect, Box::TimeSelect);
    bindText(txtTime, Box::txtTime);
    bindText(txtHierarchy[0], Box::txtHierarchy0);
    bindText(txtHierarchy[1], Box::txtHierarchy1);
    bindText(txtHierarchy[2], Box::txtHierarchy2);
    bindText(txtHierarchy[3], Box::txtHierarchy3);
    bindText(txtPause, Box::txtPause);

    for (int i = 0; i < 2; ++i) {
        // One change makes both buttons emit toggled. Going from 0 to 1, button 0 reports false
        // and is skipped, and button 1 reports true and differs from the stored 0, so the mode is
        // switched once. The refresh shows which controls the new mode enables.
        connect(optHierarchy[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && m_reminder.settings.optHierarchySelected != i) {
                m_logic.timingModeSelected(i);
                refresh();
            }
        });
    }

    // toggled: by mouse, keyboard or assistive technology alike; the program's own setChecked in
    // refresh() is blocked, since showing the stored value is no choice of the user's.
    const std::pair<QCheckBox *, Check> checks[] = {{chkExercise, Check::chkExercise},
                                                    {chkBeep, Check::chkBeep},
                                                    {chkMinimise, Check::chkMinimise},
                                                    {chkOnTop, Check::chkOnTop},
                                                    {chkMaximise, Check::chkMaximise},
                                                    {chkHoldFullScreen, Check::chkHoldFullScreen},
                                                    {chkNotifications, Check::chkNotifications}};
    for (const auto &[box, which] : checks) {
        // A lambda cannot capture a structured binding in C++17, so the value is copied into a
        // plain variable first.
        const Check c = which;
        connect(box, &QCheckBox::toggled, this, [this, c](bool checked) {
            m_logic.checkToggled(c, checked);
            if (c == Check::chkOnTop && checked)
                QCoreApplication::processEvents();
        });
    }

    // Here and in the next handler m_logic changes its state first and showColourState() then
    // mirrors it; the widgets are not switched by hand.
    connect(cmdColour, &QPushButton::clicked, this, [this] {
        m_logic.openColourChoice();
        showColourState();
    });
    connect(cmdColourOK, &QPushButton::clicked, this, [this] {
        m_logic.applyColour();
        showColourState();
    });
    connect(cmdOKSettings, &QPushButton::clicked, this, &frmSettings::confirm);
    // With a direct connection the whole start-up dialogue runs inside the emit, so the focus
    // moves to OK after it has ended.
    connect(cmdStartUp, &QPushButton::clicked, this, [this] {
        emit autoStartRequested();
        QCoreApplication::processEvents();
        cmdOKSettings->setFocus();
    });
}

// Places caption, box and second caption from left to right, each from the end of the one before.
// It needs the three widgets and their final font, and has to run again if a caption or the font
// changes.
void frmSettings::layOutPauseLine()
{
    // The design places the box at 1575 twips, over blanks in one caption that runs from 180 to 6195;
    // how wide those blanks are depends on the font. The captions win over the twips: the box starts
    // a blank after "De-activate for" at the earliest, and the rest of the sentence a blank after it.
    const QFontMetrics fm(lblPause->font());
    const int blank = fm.horizontalAdvance(QLatin1Char(' '));
    const int left = twips(180);
    const int top = twips(2000);
    // A font taller than the design's 255 twips gets a taller label, so its letters are not cut
    // off.
    const int height = std::max(twips(255), fm.height());
    // Takes the design's place unless the caption needs more room. With left at 12 pixels, a
    // caption 100 wide and a blank of 4, the box starts at 116 even where the design asks for 105.
    const int boxLeft = std::max(twips(1575), left + fm.horizontalAdvance(lblPause->text()) + blank);
    // Ends the caption one blank before the box; in the example above that leaves 116 - 4 - 12 =
    // 100 pixels, just its text.
    lblPause->setGeometry(left, top, boxLeft - blank - left, height);
    txtPause->move(boxLeft, twips(1960));
    // QRect::right() is the last pixel inside the box, x + width - 1, so 1 is added to get the
    // first one after it.
    const int restLeft = txtPause->geometry().right() + 1 + blank;
    // Reaches to the design's right edge at 6195 twips, or further if the text needs it. A box
    // pushed to the right shrinks the first value, and the text width then takes over.
    const int restWidth = std::max(twips(180 + 6015) - restLeft, fm.horizontalAdvance(lblPauseEnd->text()));
    lblPauseEnd->setGeometry(restLeft, top, restWidth, height);
}

// Hands out a reference into the reminder's settings, so assigning to the result changes the model
// directly. A value outside the switch falls back to TimeSelect.
core::TextControl &frmSettings::modelBox(Box b)
{
    auto &s = m_reminder.settings;
    switch (b) {
    case Box::TimeSelect:
        return s.TimeSelect;
    case Box::txtTime:
        return s.txtTime;
    case Box::txtHierarchy0:
        return s.txtHierarchy[0];
    case Box::txtHierarchy1:
        return s.txtHierarchy[1];
    case Box::txtHierarchy2:
        return s.txtHierarchy[2];
    case Box::txtHierarchy3:
        return s.txtHierarchy[3];
    case Box::txtPause:
        return s.txtPause;
    }
    return s.TimeSelect;
}

// The widget side of modelBox(). A new box has to be added to both switches and to the list in
// boxOf(), or its text and its keys are handled by different rules.
QLineEdit *frmSettings::box(Box b) const
{
    switch (b) {
    case Box::TimeSelect:
        return TimeSelect;
    case Box::txtTime:
        return txtTime;
    case Box::txtHierarchy0:
        return txtHierarchy[0];
    case Box::txtHierarchy1:
        return txtHierarchy[1];
    case Box::txtHierarchy2:
        return txtHierarchy[2];
    case Box::txtHierarchy3:
        return txtHierarchy[3];
    case Box::txtPause:
        return txtPause;
    }
    return TimeSelect;
}

// The reverse of box(): tries the boxes in turn and writes *b on a match alone, so the caller has
// to test the result before using it.
bool frmSettings::boxOf(QObject *o, Box *b) const
{
    for (Box candidate : {Box::TimeSelect, Box::txtTime, Box::txtHierarchy0, Box::txtHierarchy1, Box::txtHierarchy2,
                          Box::txtHierarchy3, Box::txtPause}) {
        if (box(candidate) == o) {
            *b = candidate;
            return true;
        }
    }
    return false;
}

// Shows the whole model in the widgets, in one direction. It runs when the window opens, after OK
// and after a change of timing mode, and has to be called after other changes made to the model
// outside the widgets.
void frmSettings::refresh()
{
    const core::SettingsModel &s = m_reminder.settings;
    auto show = [](QWidget *w, const core::ControlState &c) {
        w->setEnabled(c.enabled);
        w->setVisible(c.visible);
    };
    auto showText = [&show](QLineEdit *e, const core::TextControl &c) {
        // Setting an equal text again would still move the cursor to the end of the box, which
        // would disturb someone typing.
        if (e->text() != c.text)
            e->setText(c.text);
        show(e, c);
    };
    fmeTiming->setTitle(s.fmeTimingCaption);
    for (int i = 0; i < 2; ++i) {
        // Blocks the toggled signal, as hiding or checking the buttons here is no choice of the
        // user's.
        const QSignalBlocker block(optHierarchy[size_t(i)]);
        show(optHierarchy[size_t(i)], s.optHierarchy[size_t(i)]);
    }
    // No option is selected before the settings are loaded.
    for (QRadioButton *o : optHierarchy)
        o->setAutoExclusive(false);
    // Exclusive buttons refuse to let the last checked one be unchecked, hence the switch off and
    // on around this loop. With a stored value other than 0 or 1 both end up unchecked.
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker block(optHierarchy[size_t(i)]);
        optHierarchy[size_t(i)]->setChecked(s.optHierarchySelected == i);
    }
    // Back on before the user can click, so choosing one button unchecks the other.
    for (QRadioButton *o : optHierarchy)
        o->setAutoExclusive(true);
    showText(TimeSelect, s.TimeSelect);
    showText(txtTime, s.txtTime);
    for (int i = 0; i < 4; ++i) {
        showText(txtHierarchy[size_t(i)], s.txtHierarchy[size_t(i)]);
        show(lblHierarchy[size_t(i)], s.lblHierarchy[size_t(i)]);
    }
    for (int i = 0; i < 3; ++i)
        show(Label1[size_t(i)], s.Label1[size_t(i)]);
    show(lblOwnValue, s.lblOwnValue);
    show(lblDuration, s.lblDuration);
    show(lblRecoTime, s.lblRecoTime);
    showText(txtPause, s.txtPause);
    show(lblPause, s.lblPause);
    // The model knows one caption for the sentence, so its second half takes the state of the
    // first.
    show(lblPauseEnd, s.lblPause);
    const std::pair<QCheckBox *, const core::CheckControl *> checks[] = {{chkExercise, &s.chkExercise},
                                                                         {chkBeep, &s.chkBeep},
                                                                         {chkMinimise, &s.chkMinimise},
                                                                         {chkOnTop, &s.chkOnTop},
                                                                         {chkMaximise, &s.chkMaximise},
                                                                         {chkHoldFullScreen, &s.chkHoldFullScreen},
                                                                         {chkNotifications, &s.chkNotifications}};
    for (const auto &[box, model] : checks) {
        const QSignalBlocker block(box);
        box->setChecked(model->checked);
        show(box, *model);
    }
    cmdColour->setEnabled(s.cmdColour.enabled);
    // Enabled state alone; whether the button is visible also depends on the colour choice and is
    // settled in showColourState().
    cmdStartUp->setEnabled(s.cmdStartUp.enabled);
    showColourState();
    // showColourState() paints the current colour when the choice is closed; this call covers the
    // case where it is open.
    applyColour(m_reminder.state.CurrentColour);
}

// Brings frames, buttons and swatches into line with m_logic's view of the colour choice. It can
// be called after a step that changed nothing, as it sets values from the state and toggles none.
void frmSettings::showColourState()
{
    const core::SettingsModel &s = m_reminder.settings;
    const bool open = m_logic.colourChoiceOpen();
    // The frames beneath are disabled as well as covered, so the keyboard cannot reach their
    // controls when m_logic locks them.
    fmeOptions->setEnabled(m_logic.fmeOptionsEnabled);
    fmeTiming->setEnabled(m_logic.fmeTimingEnabled);
    cmdOKSettings->setEnabled(m_logic.cmdOKSettingsEnabled);
    // Two conditions meet here: the model may hide the button for good, and m_logic hides it for
    // as long as the colour choice needs.
    cmdStartUp->setVisible(s.cmdStartUp.visible && m_logic.cmdStartUpShown);
    const Palette &palette = m_logic.palette();
    for (int i = 0; i < 12; ++i) {
        QLabel *swatch = lblColour[size_t(i)];
        widgets::paintBackground(swatch, widgets::colourFromRef(palette[size_t(i)]));
        // A carriage return in a caption shows as a line break.
        QString caption = m_logic.swatchCaptions()[size_t(i)];
        caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        swatch->setText(caption);
        const QColor c = widgets::colourFromRef(palette[size_t(i)]);
        // The name says what the swatch shows, the "Selected" mark included.
        swatch->setAccessibleName(tr("Colour %1: red %2, green %3, blue %4")
                                      .arg(QString(caption).replace(QLatin1Char('\n'), QStringLiteral(", ")))
                                      .arg(c.red())
                                      .arg(c.green())
                                      .arg(c.blue()));
    }
    fmeColour->setVisible(open);
    if (open) {
        // The default moves to the OK button of the colour frame, so Enter acts on what is
        // visible. The focus has to move as well: eventFilter() takes the number keys from this
        // button and from no other widget.
        fmeColour->raise();
        cmdOKSettings->setDefault(false);
        cmdColourOK->setDefault(true);
        cmdColourOK->setFocus();
    } else {
        cmdColourOK->setDefault(false);
        cmdOKSettings->setDefault(true);
        // Closing may have applied a new colour, so the window is painted again with the one now
        // in use.
        applyColour(m_reminder.state.CurrentColour);
    }
}

// Paints the window and the sample behind the colour button. It changes no setting; the choice
// itself is made in m_logic, whose method of the same name runs first.
void frmSettings::applyColour(qint32 colourRef)
{
    const QColor c = widgets::colourFromRef(colourRef);
    widgets::paintBackground(this, c);
    widgets::paintBackground(lblShowColour, c);
    // The box shows the colour in use, and its name says which, as the swatches' names do.
    lblShowColour->setAccessibleName(
        tr("Current screen colour: red %1, green %2, blue %3").arg(c.red()).arg(c.green()).arg(c.blue()));
}

void frmSettings::open(bool stayOnTop)
{
    // Filled before it is shown, so values from the last use do not appear for a moment.
    refresh();
    widgets::centreOn(this, widgets::workScreen());
    show();
    widgets::raiseWindow(this, nullptr, stayOnTop);
    show();
    // The colour choice can still be open from before the window was hidden, and its number keys
    // work only with the focus on its own button.
    if (m_logic.colourChoiceOpen())
        cmdColourOK->setFocus();
    else
        cmdOKSettings->setFocus();
}

// m_logic decides whether the settings are accepted. Both outcomes refresh the widgets, since the
// check may have changed the model; on a refusal the window stays open for correction.
void frmSettings::confirm()
{
    if (m_logic.confirm()) {
        refresh();
        hide();
        return;
    }
    refresh();
    // The message box belongs to the main window, which is left active when it closes: take the
    // keyboard back, so what the user types next goes to the box and not to the main window.
    raise();
    activateWindow();
    // In the other timing mode the box is disabled and cannot take the focus, so the focus stays
    // where it was.
    if (TimeSelect->isEnabled()) {
        TimeSelect->setFocus(Qt::OtherFocusReason);
        TimeSelect->selectAll();
    }
}

// Handles swatches, then key presses, then the release in txtPause, then loss of focus. Returning
// true swallows the event, so the watched widget does not see it; false or the base class lets it
// through.
bool frmSettings::eventFilter(QObject *watched, QEvent *event)
{
    // Swatches: a click marks, a double-click applies.
    for (int i = 0; i < 12; ++i) {
        if (watched != lblColour[size_t(i)])
            continue;
        if (event->type() == QEvent::MouseButtonRelease) {
            m_logic.swatchClicked(i);
            showColourState();
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // Qt delivers the first release before the double-click, so the swatch has already
            // been marked by a click when this runs.
            m_logic.swatchDoubleClicked(i);
            showColourState();
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }

    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;

        if (watched == cmdColourOK && m_logic.colourChoiceOpen()) {
            int code = key->key();
            // Moves the keypad digits to a range of their own, starting at 97, so m_logic can tell
            // them from the top row: keypad 3 becomes 99, while the 3 above the letters keeps its
            // Qt code.
            if (code >= Qt::Key_1 && code <= Qt::Key_9 && key->modifiers().testFlag(Qt::KeypadModifier))
                code = 97 + (code - Qt::Key_1);
            if (m_logic.colourKey(code)) {
                showColourState();
                QCoreApplication::processEvents();
                return true;
            }
            // Keys that m_logic does not use go on to the button, so Tab and Space keep working
            // there.
            return false;
        }

        for (int i = 0; i < 2; ++i) {
            if (watched == optHierarchy[size_t(i)] && enter) {
                // The focus lands on the first box of the mode in use: a disabled box refuses it.
                if (TimeSelect->isEnabled())
                    TimeSelect->setFocus();
                if (txtHierarchy[0]->isEnabled())
                    txtHierarchy[0]->setFocus();
                // Swallowed, because an Enter that reached the dialog would press its default
                // button.
                return true;
            }
        }

        Box b;
        // b has no value until boxOf() succeeds, so it may be read inside this branch alone.
        if (boxOf(watched, &b)) {
            if (enter) {
                bool toOk = false;
                // The rule gives either the OK button through toOk or the next box. Getting the
                // same box back means the focus stays.
                const Box next = SettingsLogic::enterTarget(b, &toOk);
                if (toOk)
                    cmdOKSettings->setFocus();
                else if (next != b)
                    box(next)->setFocus();
                // Swallowed in the three cases, so Enter moves through the boxes instead of
                // confirming the dialog.
                return true;
            }
            // Typed characters only; editing keys and shortcuts (paste) pass untouched.
            const QString text = key->text();
            if (key->key() == Qt::Key_Backspace || text.isEmpty()
                || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                return false;
            // Esc, Tab and Delete carry a control character as their text; letting them pass keeps
            // leaving, moving on and deleting possible.
            if (!text.at(0).isPrint())
                return false;
            // The answer is inverted: a character the box does not accept returns true and is
            // swallowed before the box sees it.
            return !SettingsLogic::accepts(b, text.at(0));
        }
    } else if (event->type() == QEvent::KeyRelease && watched == txtPause) {
        // On release the typed character is already in the box and, through textChanged, in the
        // model, so the check works on the new value.
        m_logic.pauseKeyReleased();
    } else if (event->type() == QEvent::FocusOut) {
        // Applies to the first two boxes alone. Their rule runs once the user leaves the box and
        // may correct the model, so the text is copied back. The event then still goes to the box,
        // which needs it to end its own focus state.
        for (int i = 0; i < 2; ++i) {
            if (watched == txtHierarchy[size_t(i)]) {
                m_logic.hierarchyBoxLeft(i);
                txtHierarchy[size_t(i)]->setText(m_reminder.settings.txtHierarchy[size_t(i)].text);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSettings::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        // The page name goes out as a signal and the key stops here, so the base class does not
        // handle F1.
        emit helpRequested(QStringLiteral("settings"));
        return;
    }
    // Esc would close the dialog: like the close box, it only hides it.
    QDialog::keyPressEvent(event);
}

// Refusing the close keeps the window and its widgets for the next open(), which fills them from
// the model again.
void frmSettings::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
}

} // namespace pausaro::settings
