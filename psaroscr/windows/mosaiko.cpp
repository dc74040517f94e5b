// SPDX-License-Identifier: GPL-3.0-or-later
#include "mosaiko.h"

#include "psaroscr/core/saverfiles.h"
#include "psaroscr/core/saverinput.h"

#include "platform/desktop/keyboardlayout.h"
#include "platform/widgets/pictures.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/x11window.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QList>
#include <QPainter>
#include <QScreen>
#include <QStringView>
#include <QWindow>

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

QRect twipRect(int left, int top, int width, int height)
{
    return QRect(widgets::twips(left), widgets::twips(top), widgets::twips(width), widgets::twips(height));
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
{
    setObjectName(QStringLiteral("Mosaiko"));
    setWindowTitle(QStringLiteral("Pausaro screen saver"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    Tick.setObjectName(QStringLiteral("Tick"));
    connect(&Tick, &QTimer::timeout, this, &Mosaiko::tick);
    m_grabRetry.setInterval(50);
    connect(&m_grabRetry, &QTimer::timeout, this, &Mosaiko::grabInput);
    setMessage(QStringLiteral(" This is where the quotes and messages go "));
}

Mosaiko::~Mosaiko() = default;

void Mosaiko::setMessage(const QString &text)
{
    m_message = text;
    m_panelPixmap = QPixmap();
    m_panelWidth = qMin(widgets::toTwips(width()) - 600, 9000);
    const QFontMetrics fm(panelFont());
    const int textWidth = qMax(1, widgets::twips(m_panelWidth) - 24);
    const QRect bounds = fm.boundingRect(QRect(0, 0, textWidth, 100000), Qt::AlignHCenter | Qt::TextWordWrap, text);
    m_panelHeight = widgets::toTwips(bounds.height() + 16);
}

void Mosaiko::start(const QRect &area)
{
    setGeometry(area);
    // 1. The first message (after the size, so it wraps to the panel's width).
    setMessage(m_parts.messages.NextMessage());
    m_motion.setArea(widgets::toTwips(area.width()), widgets::toTwips(area.height()));
    // 6. The pictures, Picture1(7) replaced by SCRNSVR.BMP when there is one.
    const int side = widgets::twips(PictureTwips);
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
        m_motion.setPictureSize(i, widgets::toTwips(p.width()), widgets::toTwips(p.height()));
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
    m_panelLeft = (widgets::toTwips(width()) - m_panelWidth) / 2;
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
    m_motion.setArea(widgets::toTwips(size.width()), widgets::toTwips(size.height()));
    setMessage(m_message);
    centrePanel();
    update();
}

QRect Mosaiko::pictureRect(int i) const
{
    const Sprite &s = m_motion.picture(i);
    const QPixmap &p = m_pixmaps[std::size_t(i)];
    return QRect(QPoint(widgets::twips(s.x), widgets::twips(s.y)), p.size());
}

QRect Mosaiko::panelRect() const
{
    return twipRect(m_panelLeft, m_panel.top(), m_panelWidth, m_panelHeight);
}

QRect Mosaiko::promptRect() const
{
    const QFontMetrics fm(promptFont());
    const int w = fm.horizontalAdvance(PromptPassword + QString(MaxPasswordLength, QLatin1Char('*'))) + 24;
    const int h = fm.height() + 12;
    return QRect((width() - w) / 2, widgets::twips(m_parts.input.promptTop()), w, h);
}

void Mosaiko::tick()
{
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
        m_panelLeft = (widgets::toTwips(width()) - m_panelWidth) / 2;
        newMessage = true;
    }

    // The steps are a few twips, so most ticks move nothing by a whole pixel: repaint only what did.
    for (int i = 0; i < PictureCount; ++i) {
        const QRect now = pictureRect(i);
        if (now != before[std::size_t(i)])
            update(before[std::size_t(i)].united(now));
    }
    if (const QRect now = panelRect(); newMessage || now != panelBefore) {
        update(panelBefore);
        update(now);
    }
    const bool promptVisible = m_parts.input.promptVisible();
    if (promptVisible != promptWasVisible || promptRect() != promptBefore
        || (promptVisible && m_parts.input.promptCaption() != captionBefore)) {
        update(promptBefore);
        update(promptRect());
    }
}

void Mosaiko::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Only the region that changed: its bounding rectangle would be most of the screen.
    const QRegion dirty = event->region();
    for (const QRect &r : dirty)
        painter.fillRect(r, Background);
    if (m_released)
        return;
    for (int i = 0; i < PictureCount; ++i) {
        const QRect r = pictureRect(i);
        if (dirty.intersects(r))
            painter.drawPixmap(r.topLeft(), m_pixmaps[std::size_t(i)]);
    }
    const QRect panel = panelRect();
    if (dirty.intersects(panel)) {
        // Laid out once per message: the panel moves every tick, its text does not change.
        if (m_panelPixmap.size() != panel.size()) {
            m_panelPixmap = QPixmap(panel.size());
            m_panelPixmap.fill(PanelColour);
            QPainter text(&m_panelPixmap);
            text.setPen(TextColour);
            text.setFont(panelFont());
            text.drawText(QRect(QPoint(0, 0), panel.size()).adjusted(12, 8, -12, -8),
                          Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_message);
        }
        painter.drawPixmap(panel.topLeft(), m_panelPixmap);
    }
    if (m_parts.input.promptVisible()) {
        const QRect prompt = promptRect();
        if (dirty.intersects(prompt)) {
            painter.fillRect(prompt, Background);
            painter.setPen(PromptColour);
            painter.setFont(promptFont());
            painter.drawText(prompt, Qt::AlignCenter, m_parts.input.promptCaption());
        }
    }
}

void Mosaiko::updatePromptArea()
{
    update(promptRect());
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
    raise();
    if (m_parts.input.keyDown(c) == SaverInput::End) {
        m_endSent = true;
        emit ended();
        return;
    }
    const QList<uint> typed = QStringView(event->text()).toUcs4();
    if (!typed.isEmpty())
        m_parts.input.keyPress(char32_t(typed.front()));
    updatePromptArea();
}

void Mosaiko::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_parts.ownsInput || m_endSent)
        return;
    const QPoint p = event->position().toPoint();
    if (m_parts.input.mouseMove(widgets::toTwips(p.x()), widgets::toTwips(p.y())) == SaverInput::End) {
        m_endSent = true;
        emit ended();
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
    if (m_parts.ownsInput && m_parts.input.hasPassword()) {
        m_grabTries = 0;
        grabInput();
    }
}

// Alt+Tab and the like reach the saver only while it holds the keyboard; the window manager may
// refuse the grab until the window is mapped, so it is tried again for a while.
void Mosaiko::grabInput()
{
    QWindow *w = windowHandle();
    const bool keyboard = w && w->setKeyboardGrabEnabled(true);
    const bool mouse = w && w->setMouseGrabEnabled(true);
    if ((keyboard && mouse) || ++m_grabTries > 100)
        m_grabRetry.stop();
    else if (!m_grabRetry.isActive())
        m_grabRetry.start();
}

void Mosaiko::releaseForEnd()
{
    Tick.stop();
    m_grabRetry.stop();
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
