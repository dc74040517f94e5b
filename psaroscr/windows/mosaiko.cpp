// SPDX-License-Identifier: GPL-3.0-or-later
#include "mosaiko.h"

#include "psaroscr/core/saverfiles.h"
#include "psaroscr/core/saverinput.h"

#include "platform/desktop/keyboardlayout.h"
#include "platform/widgets/pictures.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/x11window.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QList>
#include <QPainter>
#include <QScreen>
#include <QStringView>
#include <QWindow>

#include <cmath>

namespace pausaro::saver {

namespace {

// Picture boxes of 1500 twips (100 pixels at 96 dots per inch).
constexpr int PictureTwips = 1500;
const char *const PictureNames[PictureCount] = {"posture", "fingers", "wrists",    "eyes",
                                                "back",    "neck",    "shoulders", "walk"};
const QColor Background(0, 0, 0);
const QColor PanelColour(0, 70, 90);
const QColor TextColour(255, 255, 255);
const QColor PromptColour(255, 220, 120);

// The message's lines in the panel: centred, wrapped at word boundaries, this far from its edges.
constexpr int MessageFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
constexpr QSize MessageMargin(12, 8);
// The prompt's caption in its box.
constexpr int PromptFlags = Qt::AlignCenter;

// Where the message's lines go in a panel of this size.
QRect messageArea(const QSize &panel)
{
    return QRect(QPoint(0, 0), panel)
        .adjusted(MessageMargin.width(), MessageMargin.height(), -MessageMargin.width(), -MessageMargin.height());
}

QFont panelFont()
{
    QFont f;
    f.setPointSize(16);
    return f;
}

QFont promptFont()
{
    QFont f;
    f.setPointSize(14);
    f.setBold(true);
    return f;
}

} // namespace

Mosaiko::Mosaiko(const Parts &parts, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | (parts.ownsInput ? Qt::WindowStaysOnTopHint : Qt::Widget))
    , m_parts(parts)
    , m_motion(parts.random)
    , m_dpi(widgets::logicalDpi())
{
    // Laid out once: the prompt moves every tick, its box does not change.
    const QFontMetrics fm(promptFont());
    m_promptSize = QSize(fm.horizontalAdvance(prompt(PromptPassword) + QString(MaxPasswordLength, QLatin1Char('*')))
                             + 24,
                         fm.height() + 12);
    setObjectName(QStringLiteral("Mosaiko"));
    setWindowTitle(tr("Pausaro screen saver"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    Tick.setObjectName(QStringLiteral("Tick"));
    connect(&Tick, &QTimer::timeout, this, &Mosaiko::tick);
    // With a password, keys go through the input method as in the password dialog's boxes, so dead
    // keys and compose sequences type the same characters in both.
    setAttribute(Qt::WA_InputMethodEnabled, parts.ownsInput && parts.input.hasPassword());
    // The answer of a password check that ran off the GUI thread.
    m_parts.input.onChecked([this](SaverInput::Result result) {
        if (m_endSent)
            return;
        if (result == SaverInput::End)
            endNow();
        else
            updatePromptArea();
    });
    setMessage(tr(" This is where the quotes and messages go "));
}

Mosaiko::~Mosaiko() = default;

void Mosaiko::setMessage(const QString &text)
{
    m_message = text;
    m_panelPixmap = QPixmap();
    m_panelWidth = panelWidthTwips();
    m_panelHeight = twipsOf(messageLayout(text).panel.height());
}

int Mosaiko::panelWidthTwips() const
{
    return qMin(twipsOf(width()) - 600, 9000);
}

Mosaiko::MessageLayout Mosaiko::messageLayout(const QString &text) const
{
    const QFontMetrics fm(panelFont());
    const int width = pixels(panelWidthTwips());
    const int textWidth = qMax(1, width - 2 * MessageMargin.width());
    const QRect bounds = fm.boundingRect(QRect(0, 0, textWidth, 100000), MessageFlags, text);
    MessageLayout layout;
    layout.panel = QSize(width, bounds.height() + 2 * MessageMargin.height());
    layout.area = messageArea(layout.panel);
    layout.text = fm.boundingRect(layout.area, MessageFlags, text);
    return layout;
}

void Mosaiko::start(const QRect &area)
{
    setGeometry(area);
    // 1. The first message (after the size, so it wraps to the panel's width).
    setMessage(m_parts.messages.NextMessage());
    m_motion.setArea(twipsOf(area.width()), twipsOf(area.height()));
    // 6. The pictures, Picture1(7) replaced by SCRNSVR.BMP when there is one.
    const int side = pixels(PictureTwips);
    for (int i = 0; i < PictureCount; ++i) {
        m_pixmaps[std::size_t(i)] = widgets::svgPixmap(
            QStringLiteral(":/assets/exercises/%1.svg").arg(QLatin1String(PictureNames[i])), QSize(side, side), 1.0,
            Qt::white);
    }
    if (!m_parts.replacement.isNull()) {
        const QImage scaled = m_parts.replacement.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!scaled.isNull())
            m_pixmaps[PictureCount - 1] = QPixmap::fromImage(scaled);
    }
    for (int i = 0; i < PictureCount; ++i) {
        const QPixmap &p = m_pixmaps[std::size_t(i)];
        m_motion.setPictureSize(i, twipsOf(p.width()), twipsOf(p.height()));
    }
    // 3. In front and top-most, without the pointer.
    if (m_parts.ownsInput) {
        setCursor(Qt::BlankCursor);
        show();
        raise();
        activateWindow();
    }
    // 5, 7, 8. The step timer, the pictures placed, the timer started.
    Tick.setInterval(10);
    m_motion.placePictures();
    Tick.start();
    update();
}

void Mosaiko::centrePanel()
{
    m_panelLeft = (twipsOf(width()) - m_panelWidth) / 2;
    update(panelRect());
}

void Mosaiko::embedInto(unsigned long windowId)
{
    QWindow *host = QWindow::fromWinId(WId(windowId));
    if (!host)
        return;
    host->setParent(nullptr);
    setAttribute(Qt::WA_NativeWindow);
    winId();
    windowHandle()->setParent(host);
    // Qt does not know a foreign window's size; the X server does.
    QSize size = widgets::x11WindowSize(windowId);
    if (size.isEmpty())
        size = host->geometry().size();
    if (size.isEmpty() && screen())
        size = screen()->geometry().size();
    start(QRect(QPoint(0, 0), size));
    show();
    m_hostWatch = std::make_unique<widgets::X11SizeWatch>(windowId);
    connect(m_hostWatch.get(), &widgets::X11SizeWatch::resized, this, &Mosaiko::setArea);
}

void Mosaiko::setArea(const QSize &size)
{
    if (size.isEmpty() || size == this->size())
        return;
    setGeometry(QRect(pos(), size));
    m_motion.setArea(twipsOf(size.width()), twipsOf(size.height()));
    setMessage(m_message);
    centrePanel();
    update();
}

QRect Mosaiko::pictureRect(int i) const
{
    const Sprite &s = m_motion.picture(i);
    const QPixmap &p = m_pixmaps[std::size_t(i)];
    return QRect(QPoint(pixels(s.x), pixels(s.y)), p.size());
}

QRect Mosaiko::panelRect() const
{
    return QRect(pixels(m_panelLeft), pixels(m_panel.top()), pixels(m_panelWidth), pixels(m_panelHeight));
}

QRect Mosaiko::promptRect() const
{
    return QRect(QPoint((width() - m_promptSize.width()) / 2, pixels(m_parts.input.promptTop())), m_promptSize);
}

QRect Mosaiko::promptTextRect() const
{
    return QFontMetrics(promptFont()).boundingRect(promptRect(), PromptFlags, m_parts.input.promptCaption());
}

int Mosaiko::pixels(int twips) const
{
    return int(std::lround(twips * m_dpi / 1440.0));
}

int Mosaiko::twipsOf(int pixels) const
{
    return int(std::lround(pixels * 1440.0 / m_dpi));
}

void Mosaiko::tick()
{
    if (m_wantGrab && !m_grabbed && ++m_grabWait % GrabRetryTicks == 0)
        grabInput();
    std::array<QRect, PictureCount> before;
    for (int i = 0; i < PictureCount; ++i)
        before[std::size_t(i)] = pictureRect(i);
    const QRect panelBefore = panelRect();
    const QRect promptBefore = promptRect();
    const bool promptWasVisible = m_parts.input.promptVisible();
    const QString captionBefore = promptWasVisible ? m_parts.input.promptCaption() : QString();

    m_motion.movePictures();
    m_parts.input.tick();
    bool newMessage = false;
    if (m_panel.tick(m_motion.height())) {
        setMessage(m_parts.messages.NextMessage());
        m_panelLeft = (twipsOf(width()) - m_panelWidth) / 2;
        newMessage = true;
    }

    // The steps are a few twips, so most ticks move nothing by a whole pixel: repaint only what did.
    QRegion dirty;
    for (int i = 0; i < PictureCount; ++i) {
        const QRect now = pictureRect(i);
        if (now != before[std::size_t(i)])
            dirty += before[std::size_t(i)].united(now);
    }
    if (const QRect now = panelRect(); newMessage || now != panelBefore) {
        dirty += panelBefore;
        dirty += now;
    }
    const bool promptVisible = m_parts.input.promptVisible();
    if (promptVisible != promptWasVisible || promptRect() != promptBefore
        || (promptVisible && m_parts.input.promptCaption() != captionBefore)) {
        dirty += promptBefore;
        dirty += promptRect();
    }
    if (!dirty.isEmpty())
        showFrame(dirty);
}

// A tick's frame is drawn straight into the window's backing store and shown at once, as a bare
// QBackingStore program draws: the widget's own repaint would add an event, a painter bound to a
// clip of many rectangles and its bookkeeping to every 10 ms step. Until the window is on the
// screen the widget paints as usual.
void Mosaiko::showFrame(const QRegion &dirty)
{
    QWindow *window = windowHandle();
    QBackingStore *store = backingStore();
    if (!window || !store || !window->isExposed() || !isVisible()) {
        update(dirty);
        return;
    }
    store->beginPaint(dirty);
    {
        QPainter painter(store->paintDevice());
        paintRegion(painter, dirty, false);
    }
    store->endPaint();
    store->flush(dirty, window);
}

void Mosaiko::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintRegion(painter, event->region(), true);
}

// Each rectangle on its own, black, then the parts of the pictures, the panel and the prompt inside
// it, in that order. Only a copy of the pixmaps' parts, no blending: under the widget's clip of many
// rectangles the painter would blend each picture line by line through Qt's own thread pool, so in
// a paint event each rectangle is clipped to itself.
void Mosaiko::paintRegion(QPainter &painter, const QRegion &region, bool clipEach)
{
    std::array<QRect, PictureCount> pictures;
    for (int i = 0; i < PictureCount; ++i)
        pictures[std::size_t(i)] = pictureRect(i);
    const QRect panel = panelRect();
    const QRect prompt = m_parts.input.promptVisible() ? promptRect() : QRect();
    for (const QRect &area : region) {
        if (clipEach)
            painter.setClipRect(area);
        painter.fillRect(area, Background);
        if (m_released)
            continue;
        for (int i = 0; i < PictureCount; ++i) {
            const QRect &picture = pictures[std::size_t(i)];
            if (const QRect part = area & picture; !part.isEmpty())
                painter.drawPixmap(part.topLeft(), m_pixmaps[std::size_t(i)], part.translated(-picture.topLeft()));
        }
        if (const QRect part = area & panel; !part.isEmpty())
            painter.drawPixmap(part.topLeft(), panelPixmap(panel.size()), part.translated(-panel.topLeft()));
        if (const QRect part = area & prompt; !part.isEmpty()) {
            painter.setClipRect(part);
            painter.fillRect(prompt, Background);
            painter.setPen(PromptColour);
            painter.setFont(promptFont());
            painter.drawText(prompt, PromptFlags, m_parts.input.promptCaption());
            if (!clipEach)
                painter.setClipping(false);
        }
    }
}

const QPixmap &Mosaiko::panelPixmap(const QSize &size)
{
    // Laid out once per message: the panel moves every tick, its text does not change.
    if (m_panelPixmap.size() != size) {
        m_panelPixmap = QPixmap(size);
        m_panelPixmap.fill(PanelColour);
        QPainter text(&m_panelPixmap);
        text.setPen(TextColour);
        text.setFont(panelFont());
        text.drawText(messageArea(size), MessageFlags, m_message);
    }
    return m_panelPixmap;
}

void Mosaiko::updatePromptArea()
{
    update(promptRect());
}

void Mosaiko::endNow()
{
    m_endSent = true;
    emit ended();
}

void Mosaiko::keyPressEvent(QKeyEvent *event)
{
    if (!m_parts.ownsInput || m_endSent)
        return;
    // The unshifted character of the key, as the layout types it.
    char32_t c = 0;
    switch (event->key()) {
    case Qt::Key_Escape:
        c = 27;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        c = 13;
        break;
    case Qt::Key_Backspace:
        c = 8;
        break;
    default: {
        const QList<uint> points = QStringView(event->text()).toUcs4();
        if (!points.isEmpty() && points.front() >= 32 && points.front() != 127)
            c = m_parts.layout.normalise(char32_t(points.front()));
        break;
    }
    }
    const QList<uint> typed = QStringView(event->text()).toUcs4();
    typeKey(c, typed.isEmpty() ? 0 : char32_t(typed.front()));
}

bool Mosaiko::typeKey(char32_t c, char32_t typed)
{
    raise();
    if (m_parts.input.keyDown(c) == SaverInput::End) {
        endNow();
        return true;
    }
    if (typed)
        m_parts.input.keyPress(typed);
    updatePromptArea();
    return false;
}

// What a dead key or a compose sequence made (the dead "^" then "a" gives "â" under a German layout):
// each character as if its key had typed it.
void Mosaiko::inputMethodEvent(QInputMethodEvent *event)
{
    event->accept();
    if (!m_parts.ownsInput || m_endSent)
        return;
    const QList<uint> chars = QStringView(event->commitString()).toUcs4();
    if (chars.isEmpty()) {
        // A sequence under way: a key was struck.
        typeKey(0, 0);
        return;
    }
    for (const uint ch : chars) {
        if (ch < 32 || ch == 127)
            continue;
        if (typeKey(m_parts.layout.normalise(char32_t(ch)), char32_t(ch)))
            return;
    }
}

QVariant Mosaiko::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return testAttribute(Qt::WA_InputMethodEnabled);
    case Qt::ImHints:
        // As a password box: no suggestions, nothing remembered.
        return int(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    case Qt::ImCursorRectangle:
        return promptRect();
    default:
        return QWidget::inputMethodQuery(query);
    }
}

// A close request from the window manager or any program (WM_DELETE_WINDOW, _NET_CLOSE_WINDOW,
// Alt+F4) is input like any other: without a password it ends the saver by the end procedure, with
// one it shows the prompt. The window never closes by itself; the end procedure hides it.
void Mosaiko::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (!m_parts.ownsInput || m_endSent)
        return;
    raise();
    if (m_parts.input.closeRequest() == SaverInput::End) {
        endNow();
        return;
    }
    updatePromptArea();
}

void Mosaiko::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // The grab may be gone with the focus (the window unmapped, another client's grab ended ours):
    // the next ticks take it again, which costs nothing while it is still held.
    m_grabbed = false;
}

void Mosaiko::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_parts.ownsInput || m_endSent)
        return;
    const QPoint p = event->position().toPoint();
    if (m_parts.input.mouseMove(twipsOf(p.x()), twipsOf(p.y())) == SaverInput::End) {
        endNow();
        return;
    }
    updatePromptArea();
}

void Mosaiko::mousePressEvent(QMouseEvent *event)
{
    // Clicks alone do not end the saver.
    event->accept();
}

void Mosaiko::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_parts.ownsInput && m_parts.input.hasPassword() && !m_released) {
        m_wantGrab = true;
        grabInput();
    }
}

// Alt+Tab and the like reach the saver only while it holds the keyboard and the pointer. Another
// client may hold them (an open menu, a drag, a screenshot tool) and the window manager may refuse
// them until the window is mapped, so the ticks try again for as long as the saver runs.
void Mosaiko::grabInput()
{
    QWindow *w = windowHandle();
    const bool keyboard = w && w->setKeyboardGrabEnabled(true);
    const bool mouse = w && w->setMouseGrabEnabled(true);
    m_grabbed = keyboard && mouse;
}

void Mosaiko::releaseForEnd()
{
    Tick.stop();
    m_wantGrab = false;
    if (QWindow *w = windowHandle()) {
        w->setKeyboardGrabEnabled(false);
        w->setMouseGrabEnabled(false);
    }
    for (QPixmap &p : m_pixmaps)
        p = QPixmap();
    m_released = true;
    unsetCursor();
}

} // namespace pausaro::saver
