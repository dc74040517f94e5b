// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saver window Mosaiko: eight exercise pictures drifting over the screen, the message panel
// scrolling down and the password prompt, painted by the window itself (only what moved is
// repainted). Its Tick timer drives the motion and the prompt; key strokes and mouse moves go to
// the input rules, and ended() tells the composition root to run the end procedure.

#include "psaroscr/core/motion.h"

#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>

#include <memory>

namespace pausaro::desktop {
class KeyboardLayout;
}
namespace pausaro::widgets {
class X11SizeWatch;
}

namespace pausaro::saver {

class MessageSource;
class SaverInput;

class Mosaiko : public QWidget
{
    Q_OBJECT
public:
    struct Parts
    {
        MessageSource &messages;
        Random &random;
        SaverInput &input;
        const desktop::KeyboardLayout &layout;
        QImage replacement;    // SCRNSVR.BMP for Picture1(7), null when none
        bool ownsInput = true; // false inside XScreenSaver's window, which owns input and ending
    };

    explicit Mosaiko(const Parts &parts, QWidget *parent = nullptr);
    ~Mosaiko() override;

    // The start-up until the timer runs: the message, the size (the given area; in front, top-most
    // and without pointer unless the window is embedded), the pictures placed, the timer started.
    void start(const QRect &area);
    // The last start-up step, after "On" is sent: the panel centred with the message's height.
    void centrePanel();
    // Puts this window inside a window of another program (XScreenSaver's) and fills it, also
    // after that window changes its size.
    void embedInto(unsigned long windowId);
    // A new size of the display: the panel is laid out again and centred, and the pictures come
    // back inside by the edge rules.
    void setArea(const QSize &size);
    // One tick of Tick, public so tests can drive it.
    void tick();

    // Releases the pictures and gives the pointer and input back (end procedure steps 2 and 3).
    void releaseForEnd();

    Motion &motion() { return m_motion; }
    QString message() const { return m_message; }
    QRect panelRect() const;
    QRect promptRect() const;
    QRect pictureRect(int i) const;
    // Where the prompt's present caption lies when drawn, in the window.
    QRect promptTextRect() const;

    // A message laid out as the panel lays it out at the window's present width, in pixels from
    // the panel's top left: the panel's size, the area its text is drawn in and where the lines lie
    // (wider than the area when a word does not fit it).
    struct MessageLayout
    {
        QSize panel;
        QRect area;
        QRect text;
    };
    MessageLayout messageLayout(const QString &text) const;
    QTimer &tickTimer() { return Tick; }

signals:
    void ended();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void setMessage(const QString &text);
    void showFrame(const QRegion &dirty);
    void paintRegion(QPainter &painter, const QRegion &region, bool clipEach);
    const QPixmap &panelPixmap(const QSize &size);
    // Twips to pixels and back at one resolution for the whole run, taken when the window is made:
    // the many conversions of a tick ask no screen.
    int pixels(int twips) const;
    int twipsOf(int pixels) const;
    // The message panel's width at the window's present width.
    int panelWidthTwips() const;
    void updatePromptArea();
    void grabInput();
    // The key's character for the input rules and the character it typed (0 for none); true when
    // it ended the saver.
    bool typeKey(char32_t c, char32_t typed);
    void endNow();

    Parts m_parts;
    Motion m_motion;
    MessagePanel m_panel;
    QTimer Tick;
    // With a password the keyboard and pointer grabs are tried every GrabRetryTicks ticks until held.
    static constexpr int GrabRetryTicks = 5;
    bool m_wantGrab = false;
    bool m_grabbed = false;
    int m_grabWait = 0;
    std::array<QPixmap, PictureCount> m_pixmaps;
    double m_dpi;
    QSize m_promptSize;
    QString m_message;
    QPixmap m_panelPixmap;
    int m_panelHeight = 0; // twips
    int m_panelWidth = 0;  // twips
    int m_panelLeft = 0;   // twips
    bool m_endSent = false;
    bool m_released = false;
    std::unique_ptr<widgets::X11SizeWatch> m_hostWatch; // the window it is drawn in, when embedded
};

} // namespace pausaro::saver
