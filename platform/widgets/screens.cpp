// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens.h"

#include "foreground.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

#ifdef PAUSARO_HAVE_XCB
#include "xcb.h"

#include <cstdlib>
#endif

namespace pausaro::widgets {

namespace {

// The middle of the window in front, when the platform tells where it is.
std::optional<QPoint> activeWindowCentre()
{
    if (const QWindow *w = QGuiApplication::focusWindow())
        return w->frameGeometry().center();
#ifdef PAUSARO_HAVE_XCB
    xcb_connection_t *c = xcb::connection();
    const ForegroundWindow front = c ? foregroundWindow() : ForegroundWindow{};
    if (!front.known || !front.id)
        return std::nullopt;
    const auto window = xcb_window_t(front.id);
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!g)
        return std::nullopt;
    const QSize size(g->width, g->height);
    xcb_translate_coordinates_reply_t *t = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, g->root, 0, 0), nullptr);
    free(g);
    if (!t)
        return std::nullopt;
    // X gives device pixels; screens are in Qt's scaled coordinates.
    const qreal ratio = qGuiApp->devicePixelRatio();
    const QPoint centre((t->dst_x + size.width() / 2) / ratio, (t->dst_y + size.height() / 2) / ratio);
    free(t);
    return centre;
#else
    return std::nullopt;
#endif
}

const char FrameFitName[] = "pausaro_frame_fit";

// A window placed before the window manager framed it is placed by its client area, so its title
// bar may end up past the room's top edge: once the frame is known (at the window's next move,
// resize or paint), the frame goes to the place asked for, kept inside the room with its real
// size. Ends when the window hides.
class FrameFit : public QObject
{
public:
    FrameFit(QWidget *window, QPoint topLeft, const QRect &room)
        : QObject(window)
        , m_topLeft(topLeft)
        , m_room(room)
    {
        setObjectName(QLatin1String(FrameFitName));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Hide:
            end(window);
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
            if (window->frameGeometry() != window->geometry()) {
                end(window);
                const QPoint at = fitInside(QRect(m_topLeft, window->frameGeometry().size()), m_room).topLeft();
                if (at != window->frameGeometry().topLeft())
                    window->move(at);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void end(QWidget *window)
    {
        window->removeEventFilter(this);
        deleteLater();
    }

    QPoint m_topLeft;
    QRect m_room;
};

// Moves the window's frame to frame's place kept inside room (move() places a window's frame).
void moveFrame(QWidget *window, const QRect &frame, const QRect &room)
{
    delete window->findChild<FrameFit *>(QLatin1String(FrameFitName), Qt::FindDirectChildrenOnly);
    const QPoint at = fitInside(frame, room).topLeft();
    window->move(at);
    if (window->frameGeometry() == window->geometry())
        new FrameFit(window, at, room);
}

} // namespace

QScreen *workScreen()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() <= 1)
        return QGuiApplication::primaryScreen();
    if (QScreen *s = QGuiApplication::screenAt(QCursor::pos()))
        return s;
    if (const std::optional<QPoint> centre = activeWindowCentre())
        if (QScreen *s = QGuiApplication::screenAt(*centre))
            return s;
    return QGuiApplication::primaryScreen();
}

QRect screenArea(const QScreen *screen, Area area)
{
    if (!screen)
        return QRect(0, 0, 1024, 768);
    return area == Area::Available ? screen->availableGeometry() : screen->geometry();
}

QRect fitInside(QRect frame, const QRect &room)
{
    if (frame.right() > room.right())
        frame.moveRight(room.right());
    if (frame.bottom() > room.bottom())
        frame.moveBottom(room.bottom());
    if (frame.left() < room.left())
        frame.moveLeft(room.left());
    if (frame.top() < room.top())
        frame.moveTop(room.top());
    return frame;
}

void centreOn(QWidget *window, const QScreen *screen, Area area)
{
    const QRect s = screenArea(screen, area);
    QRect frame = window->frameGeometry();
    frame.moveTopLeft(QPoint(s.left() + (s.width() - frame.width()) / 2, s.top() + (s.height() - frame.height()) / 2));
    moveFrame(window, frame, screenArea(screen, Area::Available));
}

void placeAt(QWidget *window, QPoint topLeft)
{
    const QScreen *screen = QGuiApplication::screenAt(topLeft);
    QRect frame = window->frameGeometry();
    frame.moveTopLeft(topLeft);
    moveFrame(window, frame, screenArea(screen ? screen : workScreen(), Area::Available));
}

void keepOnScreen(QWidget *window)
{
    placeAt(window, window->frameGeometry().topLeft());
}

} // namespace pausaro::widgets
