// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart of the statistics window. For a month, a year or several years: a bar per day, month or
// year of the hours a day used, over a stack of the breaks taken and the breaks cancelled. For one
// day: its runs on a 0-24 h line with a mark for each break taken and each break cancelled. It draws
// the chart data of the same computation that fills the figures; it reads nothing itself.

#include "statistics.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace pausaro::log {

class UsageChart : public QWidget
{
    Q_OBJECT
public:
    explicit UsageChart(QWidget *parent = nullptr);

    void setData(const ChartData &data);
    const ChartData &data() const { return m_data; }
    // The window's screen colour; the text, bars and marks are chosen to stay readable on it.
    void setBackground(const QColor &colour);

    struct DrawnText
    {
        QString text;
        QRectF rect; // where its letters went, in the chart's coordinates
    };
    // The texts the last painting drew (legend, scales, labels, the empty chart's hint), so that
    // checks of the layout can see whether each is whole and apart from the others.
    const QList<DrawnText> &drawnTexts() const { return m_drawnTexts; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawText(QPainter &p, const QRectF &rect, int flags, const QString &text);

    ChartData m_data;
    QList<DrawnText> m_drawnTexts;
    QColor m_background = Qt::white;
};

} // namespace pausaro::log
