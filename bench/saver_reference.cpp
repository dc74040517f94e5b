// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of bench/saver.sh: the least a Qt program does to show the saver's motion. One
// window covering the screen, drawn through its own QBackingStore: eight 100x100 pictures drifting
// and bouncing off the edges at 1 to 4 tenths of 20 twips a step, and a 600-pixel message panel
// moving 20 twips down, one step every 10 ms. Each step repaints and flushes only what moved by a
// whole pixel. Runs until stopped.

#include <QBackingStore>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegion>
#include <QTimer>
#include <QWindow>

#include <array>

namespace {

// Positions are held in twips, 15 to a pixel, so slow motion can build up over several steps
// before a picture shifts on screen. Each timer tick calls step(), which moves the sprites and the
// panel, gathers the old and new rectangles of those that reached another pixel, and hands that
// region to paint(). paint() rebuilds the region in the backing store and flushes it;
// exposeEvent() takes the same path for the full window.
constexpr int TwipsPerPixel = 15;
constexpr int Step = 20; // twips
constexpr int Side = 100;

struct Sprite
{
    int x = 0; // twips
    int y = 0;
    int dx = 1;
    int dy = 1;
    // Integer division drops the fraction of a pixel: at 10 twips a step, x going 0, 10, 20 gives
    // pixel 0, 0, 1, so the first step leaves the rectangle unchanged.
    QRect rect() const { return QRect(x / TwipsPerPixel, y / TwipsPerPixel, Side, Side); }
};

class ReferenceWindow : public QWindow
{
public:
    ReferenceWindow()
        : m_store(this)
    {
        // The fixed seed repeats the same starting places and speeds from run to run.
        QRandomGenerator random(1);
        for (int i = 0; i < int(m_pictures.size()); ++i) {
            QImage image(Side, Side, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, 4));
            p.drawEllipse(QRect(38, 8, 24, 24));
            p.drawLine(50, 32, 50 + i * 3, 70);
            p.drawLine(50 + i * 3, 70, 30, 95);
            p.drawLine(50 + i * 3, 70, 70, 95);
            p.end();
            m_pictures[std::size_t(i)] = QPixmap::fromImage(image);
            Sprite &s = m_sprites[std::size_t(i)];
            s.x = random.bounded(1180 * TwipsPerPixel);
            s.y = random.bounded(920 * TwipsPerPixel);
            // Evaluated from left to right: a draw of 2 gives 20 * 3 / 2 = 30 twips, two pixels a
            // step. The possible sizes are 10, 20, 30 and 40, never 0, so no sprite stands still
            // on either axis.
            s.dx = (random.bounded(2) ? 1 : -1) * Step * (1 + random.bounded(4)) / 2;
            s.dy = (random.bounded(2) ? 1 : -1) * Step * (1 + random.bounded(4)) / 2;
        }
        QImage panel(600, 60, QImage::Format_RGB32);
        panel.fill(QColor(0, 70, 90));
        QPainter p(&panel);
        p.setPen(Qt::white);
        QFont font;
        font.setPointSize(16);
        p.setFont(font);
        p.drawText(panel.rect().adjusted(12, 8, -12, -8), Qt::AlignHCenter | Qt::TextWordWrap,
                   QStringLiteral("Stand up and stretch every half an hour"));
        p.end();
        m_panel = QPixmap::fromImage(panel);
        connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
        m_timer.start(10);
    }

protected:
    void exposeEvent(QExposeEvent *) override
    {
        if (isExposed())
            paint(QRegion(QRect(QPoint(0, 0), size())));
    }
    void resizeEvent(QResizeEvent *) override { m_store.resize(size()); }

private:
    QRect panelRect() const
    {
        return QRect((width() - m_panel.width()) / 2, m_panelTop / TwipsPerPixel, m_panel.width(), m_panel.height());
    }

    void step()
    {
        // While the window is hidden the timer keeps firing, but the positions stay where they
        // were.
        if (!isExposed())
            return;
        const int w = width() * TwipsPerPixel;
        const int h = height() * TwipsPerPixel;
        QRegion dirty;
        for (Sprite &s : m_sprites) {
            const QRect before = s.rect();
            // Tests the next position before moving. In a window 1920 pixels wide the limit is
            // 28800 - 1500 = 27300 twips: from 27290 at +20 the next would be 27310, so the sign
            // flips and the sprite goes to 27270.
            if (s.x + s.dx < 0 || s.x + s.dx > w - Side * TwipsPerPixel)
                s.dx = -s.dx;
            if (s.y + s.dy < 0 || s.y + s.dy > h - Side * TwipsPerPixel)
                s.dy = -s.dy;
            s.x += s.dx;
            s.y += s.dy;
            // The union covers both the place to clear and the place to draw.
            if (s.rect() != before)
                dirty += before.united(s.rect());
        }
        const QRect panelBefore = panelRect();
        m_panelTop += Step;
        if (m_panelTop > h)
            m_panelTop = 0;
        if (panelRect() != panelBefore)
            dirty += panelBefore.united(panelRect());
        if (!dirty.isEmpty())
            paint(dirty);
    }

    // Each dirty rectangle: black, then the parts of the pictures and the panel inside it.
    void paint(const QRegion &dirty)
    {
        m_store.beginPaint(dirty);
        QPainter p(m_store.paintDevice());
        for (const QRect &r : dirty) {
            p.fillRect(r, Qt::black);
            for (int i = 0; i < int(m_sprites.size()); ++i) {
                // The part is in window coordinates; taking away the sprite's corner turns it into
                // the matching area of the picture.
                const QRect part = r & m_sprites[std::size_t(i)].rect();
                if (!part.isEmpty())
                    p.drawPixmap(part.topLeft(), m_pictures[std::size_t(i)],
                                 part.translated(-m_sprites[std::size_t(i)].rect().topLeft()));
            }
            // Drawn after the sprites, so the panel lies over them.
            const QRect panel = panelRect();
            if (const QRect part = r & panel; !part.isEmpty())
                p.drawPixmap(part.topLeft(), m_panel, part.translated(-panel.topLeft()));
        }
        // The painter must end before endPaint() closes the store's device, and flush() comes last
        // to show the finished buffer.
        p.end();
        m_store.endPaint();
        m_store.flush(dirty);
    }

    QBackingStore m_store;
    QTimer m_timer;
    std::array<QPixmap, 8> m_pictures;
    std::array<Sprite, 8> m_sprites;
    QPixmap m_panel;
    int m_panelTop = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before the window, whose constructor makes pixmaps.
    QGuiApplication app(argc, argv);
    ReferenceWindow window;
    window.setTitle(QStringLiteral("Saver reference"));
    window.setFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(window.screen()->geometry());
    window.show();
    return app.exec();
}
