// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tour window of one section: title, words, Back, Cancel, Continue and the blinking arrow. It
// reads TourSection when it loads and writes it when it is left from a section's first page with
// "Back" or with "Cancel"; the close box and Escape count as "Cancel".
//
//   frmTour tour(sequence.TourSection, stayOnTop, placeFor, explainedWindow);
//   tour.run();   // returns once the window is unloaded

#include "tourlogic.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace pausaro::tour {

class frmTour : public QDialog
{
    Q_OBJECT
public:
    // The outer top-left corner, in pixels, of the tour window at a placement.
    using PlaceFunction = std::function<QPoint(Placement)>;

    // Loads the window for TourSection (top-most when stayOnTop) and shows its first page. The
    // explained window, when given, owns it, so the window manager keeps the tour above it.
    frmTour(qint16 &TourSection, bool stayOnTop, PlaceFunction place, QWidget *explained = nullptr);

    // Shows the window and waits until it is unloaded. When the program is quitting meanwhile, the
    // tour counts as cancelled.
    void run();
    bool unloaded() const { return m_unloaded; }

    void ShowPage();
    void SetArrow(int position, int picture);
    // tmrArrow's tick.
    void arrowTick();

    const TourPages &pages() const { return m_pages; }
    // The arrow picture shown (1 to 4), 0 before one is loaded.
    int arrowPicture() const { return m_picture; }

    QLabel *lblTitle = nullptr;
    QLabel *lblWords = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdOK = nullptr;
    QLabel *imgArrow = nullptr;
    QTimer *tmrArrow = nullptr;

signals:
    void helpRequested();
    void unloadedSignal();

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void unload();
    void fitButtons();

    TourPages m_pages;
    ArrowBlink m_blink;
    PlaceFunction m_place;
    bool m_stayOnTop = false;
    bool m_unloaded = false;
    int m_picture = 0;
};

} // namespace pausaro::tour
