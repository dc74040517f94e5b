// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart of the statistics window: hours used per day of a month or per month of a year as bars,
// or the runs of one day on a 0-24 h line, with a mark for each break taken and each break cancelled.
// It draws the chart data of the same computation that fills the figures; it reads nothing itself.

#include "statistics.h"

#include <QColor>
#include <QWidget>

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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChartData m_data;
    QColor m_background = Qt::white;
};

} // namespace pausaro::log
