// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While the Quick Tour runs, the windows it shows are illustrations only: clicks, keys, the wheel
// and their close boxes do nothing. The tour window, the help viewer and message boxes still work,
// which a modal tour window would not allow for the help it opens.
//
//   IllustrationGuard guard([&](QWidget *w) { return w == &mainWindow || w == &settings; });

#include <QObject>

#include <functional>

class QWidget;

namespace pausaro::tour {

class IllustrationGuard : public QObject
{
    Q_OBJECT
public:
    // isIllustration is asked for a top-level window; the guard works from its making to its end.
    explicit IllustrationGuard(std::function<bool(QWidget *)> isIllustration, QObject *parent = nullptr);
    ~IllustrationGuard() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool(QWidget *)> m_isIllustration;
};

} // namespace pausaro::tour
